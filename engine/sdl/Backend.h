#pragma once
// The desktop back end of a running App: a window (or, headless, nothing on screen), events fed
// to Input every frame, the frame drawn at the end of every frame, and screenshots.
#include "engine/sdl/EventTranslator.h"
#include "engine/sdl/Window.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class App;
}

namespace engine::sdl {

class FrameRenderer;
class RenderTarget;

struct BackendOptions {
    // No window and no events; a screenshot is still drawn, in software, off screen.
    bool headless = false;
    WindowOptions window;
    // Written with the frame during which the app was asked to quit.
    std::filesystem::path screenshot;
};

class Backend {
public:
    // The size of the game's canvas, which is what Screen reports.
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    // Hooks into `app` (the running one): events before the input state settles, drawing
    // after the UI's draw lists are built. Null, with `error` set, when no window can be made.
    static std::unique_ptr<Backend> Start(App& app, const BackendOptions& options, std::string* error);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Window* window() const { return window_.get(); }
    // Null when headless without a screenshot to take.
    FrameRenderer* renderer() const { return frame_.get(); }
    bool screenshotTaken() const { return screenshotTaken_; }
    // Draws the current state and writes it now.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Frame hook orders: the input state applies queued events at -1000.
    static constexpr int kEventHookOrder = -2000;
    static constexpr int kDrawHookOrder = 1000;

private:
    explicit Backend(App& app);
    void OnInput();
    void OnRender();

    App& app_;
    BackendOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderTarget> offscreen_;
    std::unique_ptr<FrameRenderer> frame_;
    EventTranslator events_{kCanvasWidth, kCanvasHeight};
    int inputHook_ = 0;
    int renderHook_ = 0;
    bool screenshotTaken_ = false;
};

}  // namespace engine::sdl
