#pragma once
// Draws the running App's current state with the window back end's renderer into memory (SDL's
// software renderer, no display needed) and reads pixels back in screen coordinates.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine::sdl {
class FrameRenderer;
class RenderTarget;
}  // namespace engine::sdl

namespace engine::testing {

class OffscreenFrame {
public:
    explicit OffscreenFrame(int width = 720, int height = 1280);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Draws a frame now and keeps its pixels.
    void Draw();
    // The pixel that covers the screen point (lower-left origin, y up) in the last frame drawn.
    Color At(Vec2 screen) const;
    // Pixels whose centre lies in `r` and for which `pred` holds.
    int Count(Rect r, const std::function<bool(Color)>& pred) const;
    bool Save(const std::filesystem::path& file) const;

    sdl::FrameRenderer& renderer() { return *frame_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    std::unique_ptr<sdl::RenderTarget> target_;
    std::unique_ptr<sdl::FrameRenderer> frame_;
    std::vector<unsigned char> pixels_;
};

// Colour channels within `tolerance` (0..1) of each other, alpha ignored.
bool Near(Color a, Color b, float tolerance = 4.0f / 255.0f);

}  // namespace engine::testing
