#pragma once
// The game's desktop window: portrait, resizable, HiDPI-aware, the game's canvas letterboxed
// in it. Owns the video subsystem for its lifetime.
#include "engine/sdl/RenderTarget.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace engine {
class App;
}

namespace engine::sdl {

class EventTranslator;

struct WindowOptions {
    bool fullscreen = false;  // the desktop's resolution, borderless
    int width = 0, height = 0;  // 0: 540 × 960, made smaller to fit the display
    std::string title = "gameclient";
};

// "WxH" with positive whole numbers, as in "540x960".
bool ParseResolution(std::string_view text, int* width, int* height);

class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static std::unique_ptr<Window> Open(const WindowOptions& options, int canvasWidth, int canvasHeight,
                                        std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    RenderTarget& target() { return *target_; }
    bool minimized() const { return minimized_; }
    // Whether the renderer lost its textures since the last call.
    bool TakeDeviceReset() { return std::exchange(deviceReset_, false); }

    // Reads every pending event: input goes to `events`, window changes are handled here.
    void PumpEvents(App& app, EventTranslator& events);
    // Turns the platform's text input (and IME) on while an input field has the focus.
    void FollowTextFocus();

private:
    Window() = default;
    void OnWindowEvent(App& app, const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderTarget> target_;
    bool videoUp_ = false;
    bool minimized_ = false;
    bool textInput_ = true;
    bool deviceReset_ = false;
};

}  // namespace engine::sdl
