#pragma once
// One frame of the game onto a render target: the background, what the cameras see, then the
// UI on top. Owns the renderer-side caches, so it lives as long as its target.
#include "engine/core/Math.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/UiPainter.h"
#include "engine/sdl/WorldPainter.h"

#include <cstdint>

namespace engine::sdl {

class RenderTarget;

class FrameRenderer {
public:
    // Seen where no camera clears the screen.
    static constexpr Color kBackground = Color::FromHex(0x1B2430);

    explicit FrameRenderer(RenderTarget& target);

    void Draw();
    // After the renderer lost its textures (a device reset): everything uploads again.
    void DropTextures();

    RenderTarget& target() { return target_; }
    Painter& painter() { return painter_; }
    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    UiPainter& ui() { return ui_; }
    long framesDrawn() const { return frames_; }

private:
    RenderTarget& target_;
    Painter painter_;
    TextureCache textures_;
    TextCache texts_;
    WorldPainter world_;
    UiPainter ui_;
    uint64_t frames_ = 0;
};

}  // namespace engine::sdl
