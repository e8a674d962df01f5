/*
 * Draws a whole frame in a fixed order: clear, background, world, then UI. Both painters share one
 * Painter and the same texture and text caches, which are swept from time to time.
 */
#include "engine/sdl/FrameRenderer.h"

#include "engine/sdl/RenderTarget.h"

#include <SDL2/SDL.h>

namespace engine::sdl {
namespace {
// Caches drop what is gone this often.
constexpr uint64_t kSweepFrames = 120;
}  // namespace

FrameRenderer::FrameRenderer(RenderTarget& target)
    : target_(target),
      painter_(target.renderer(), target.logicalWidth(), target.logicalHeight()),
      textures_(target.renderer()),
      texts_(target.renderer()),
      world_(painter_, textures_, texts_),
      ui_(painter_, textures_, texts_) {
    // Lets the UI painter have a camera drawn inside its own pass. The lambda keeps `this`, so the
    // object must not move.
    ui_.SetCameraDrawer([this](const Camera& camera, const Rect* clip) { world_.DrawCamera(camera, clip); });
}

void FrameRenderer::DropTextures() {
    textures_.Clear();
    texts_.Clear();
}

void FrameRenderer::Draw() {
    ++frames_;
    const float scale = target_.outputScale();
    texts_.SetFrame(frames_);
    world_.SetOutputScale(scale);
    ui_.SetOutputScale(scale);

    SDL_Renderer* r = target_.renderer();
    // A clip left from earlier drawing would cut the background.
    painter_.SetClip(nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(r);
    // Collect runs before DrawAll, and its result decides whether the background is filled.
    if (!world_.Collect()) painter_.FillRect(painter_.bounds(), kBackground);
    world_.DrawAll();
    ui_.DrawAll();

    // Frames 120, 240 and so on.
    if (frames_ % kSweepFrames == 0) {
        textures_.Sweep();
        texts_.Sweep();
    }
}

}  // namespace engine::sdl
