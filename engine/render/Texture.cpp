/*
 * Holds pictures as RGBA bytes in memory and lets sprites sample regions of them. The bytes start
 * with the top row, while pixel and UV lookups count y from the bottom, so the row is flipped on
 * the way in. A sprite shares ownership of its texture and turns a point of its rect into texture
 * UVs before asking for alpha. A successful write raises the revision.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

// Negative sizes become 0. width_ and height_ are declared before pixels_, so they are already set
// when its size is computed from them.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL_image close the stream, on failure too. The stream reads the caller's bytes
    // in place, without a copy.
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) {
        Log::Warning("texture '{}' could not be decoded: {}", name, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
    tex->name_ = std::move(name);
    SDL_LockSurface(rgba);
    // Copied row by row because pitch, the surface's own stride, may be larger than the w * 4
    // bytes a row takes in pixels_.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(tex->pixels_.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // In a 10x4 texture, (2, 0) lies in the last stored row: (3 * 10 + 2) * 4 = byte 128.
    size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    // The clamp keeps the cast in range and the added half rounds: 0.5 becomes 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    pixels_[i] = b(c.r);
    pixels_[i + 1] = b(c.g);
    pixels_[i + 2] = b(c.b);
    pixels_[i + 3] = b(c.a);
    ++revision_;
}

void Texture2D::SetPixels(std::vector<uint8_t> rgba) {
    // A wrong size leaves pixels and revision alone, as the index arithmetic relies on width *
    // height * 4 bytes.
    if (rgba.size() != pixels_.size()) {
        Log::Error("SetPixels: {} bytes for a {}x{} texture", rgba.size(), width_, height_);
        return;
    }
    pixels_ = std::move(rgba);
    ++revision_;
}

float Texture2D::AlphaAt(float u, float v) const {
    if (width_ == 0 || height_ == 0) return 0;
    // u = 1 gives x = width_, one past the last column, so it is clamped back.
    int x = std::clamp(static_cast<int>(u * width_), 0, width_ - 1);
    int y = std::clamp(static_cast<int>(v * height_), 0, height_ - 1);
    return GetPixel(x, y).a;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    if (s->texture_) s->name_ = s->texture_->name();
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    // The size is read before the texture is moved into Create.
    Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0, texture ? static_cast<float>(texture->height()) : 0};
    return Create(std::move(texture), r);
}

float Sprite::AlphaAt(Vec2 n) const {
    // With no pixels to ask, the sprite counts as opaque.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return 1.0f;
    // A rect at x = 64, 32 wide, in a 128 wide texture: n.x = 0.5 gives 80 / 128 = 0.625.
    float u = (rect_.x + n.x * rect_.width) / texture_->width();
    float v = (rect_.y + n.y * rect_.height) / texture_->height();
    return texture_->AlphaAt(u, v);
}

}  // namespace engine
