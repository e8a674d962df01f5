/*
 * Owns an SDL renderer, either on a memory surface or on a window, and reads finished frames back
 * from it. Both factories return null on failure and fill the error text if one was asked for.
 * SavePng builds on ReadPixels, which uses Letterbox to find the canvas inside the output and
 * leave the bars out.
 */
#include "engine/sdl/RenderTarget.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

namespace engine::sdl {
namespace {

std::string DriverOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::Offscreen(int width, int height, std::string* error) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    // This one test covers both steps, since a failed surface leaves renderer_ null. Returning
    // drops t, whose destructor frees whatever was created.
    if (!t->renderer_) {
        if (error) *error = std::string("offscreen renderer: ") + SDL_GetError();
        return nullptr;
    }
    t->logicalWidth_ = width;
    t->logicalHeight_ = height;
    t->driver_ = DriverOf(t->renderer_);
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::ForWindow(SDL_Window* window, int logicalWidth, int logicalHeight,
                                                      std::string* error) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    // SDL looks at this hint when a texture is created, so it has to be set before any textures
    // are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    t->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!t->renderer_) {
        Log::Info("no accelerated renderer ({}); drawing in software", SDL_GetError());
        t->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!t->renderer_) {
        if (error) *error = std::string("renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(t->renderer_, logicalWidth, logicalHeight);
    t->logicalWidth_ = logicalWidth;
    t->logicalHeight_ = logicalHeight;
    t->driver_ = DriverOf(t->renderer_);
    return t;
}

RenderTarget::~RenderTarget() {
    // The software renderer draws into surface_, so it has to go before the surface does.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

float RenderTarget::outputScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // The logical size scales both axes alike, so the horizontal factor stands for both.
    return sx > 0 ? sx : 1.0f;
}

RenderTarget::Area RenderTarget::Letterbox(int outW, int outH, int logicalW, int logicalH) {
    if (outW <= 0 || outH <= 0 || logicalW <= 0 || logicalH <= 0) return {0, 0, outW, outH};
    // As SDL_RenderSetLogicalSize lays it out: the scale of the tighter axis, the other one floored.
    const float want = static_cast<float>(logicalW) / logicalH, have = static_cast<float>(outW) / outH;
    if (std::fabs(want - have) < 0.0001f) return {0, 0, outW, outH};  // near enough: no bars
    if (want > have) {
        const int h = static_cast<int>(std::floor(logicalH * (static_cast<float>(outW) / logicalW)));
        return {0, (outH - h) / 2, outW, h};
    }
    // A 100 × 100 canvas in a 300 × 200 output is scaled by 2, giving {50, 0, 200, 200} with a bar
    // of 50 on either side.
    const int w = static_cast<int>(std::floor(logicalW * (static_cast<float>(outH) / logicalH)));
    return {(outW - w) / 2, 0, w, outH};
}

// The width and height are written only on success, though rgba may already have been resized when
// a read fails.
bool RenderTarget::ReadPixels(std::vector<unsigned char>& rgba, int* width, int* height) const {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
    const Area a = Letterbox(outW, outH, logicalWidth_, logicalHeight_);
    if (a.width <= 0 || a.height <= 0) return false;
    // Widening before the multiplication keeps a large frame's byte count from overflowing int.
    rgba.assign(static_cast<size_t>(a.width) * static_cast<size_t>(a.height) * 4, 0);
    // SDL reads in output pixels and cuts the request to its own viewport (the same area).
    const SDL_Rect area{a.x, a.y, a.width, a.height};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, rgba.data(), a.width * 4) != 0) {
        Log::Error("reading the frame failed: {}", SDL_GetError());
        return false;
    }
    *width = a.width;
    *height = a.height;
    return true;
}

bool RenderTarget::SavePng(const std::filesystem::path& file) const {
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    if (!ReadPixels(px, &w, &h)) return false;
    // The surface borrows the pixels without copying them, so px must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::Error("screenshot {} not written: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

// SDL leaves the back buffer undefined after presenting, so a frame has to be read or saved before
// this call.
void RenderTarget::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine::sdl
