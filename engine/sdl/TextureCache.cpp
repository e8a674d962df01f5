/*
 * Keeps one SDL texture per engine texture, keyed by the engine texture's address and checked
 * against its owner, its revision and its filter on each request. A request finds or makes the
 * entry, uploads pixels only when the copy is missing or out of date, then brings the scale mode
 * up to date. Entries hold weak references, so the cache never keeps an engine texture alive. All
 * copies belong to the renderer given at construction, so the cache must be destroyed before that
 * renderer.
 */
#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

namespace engine::sdl {
namespace {

// Compares control blocks, not addresses, so it still tells owners apart after `a` has expired and
// a new texture was allocated at the same address.
bool SameOwner(const std::weak_ptr<Texture2D>& a, const std::shared_ptr<Texture2D>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // If the query fails, the limits stay 0, which Upload reads as no limit.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxWidth_ = info.max_texture_width;
        maxHeight_ = info.max_texture_height;
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    entries_.reserve(256);
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) Free(e);
}

void TextureCache::Free(Entry& e) {
    if (e.ref.texture) SDL_DestroyTexture(e.ref.texture);
    e.ref.texture = nullptr;
}

int TextureCache::ScaleMode(FilterMode f) const {
    // Filtered scaling costs SDL's software blitter about four times as much as picking pixels.
    return f == FilterMode::Point || software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// The pointer leads into the map's entry: it survives rehashing, but not a Clear or the erasing of
// that entry.
const TextureRef* TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && !SameOwner(it->second.source, texture)) {
        Free(it->second);  // a new texture where a dead one lived
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_.emplace(texture.get(), Entry{}).first;
        it->second.source = texture;
    }
    Entry& e = it->second;
    if (!e.ref.texture || e.revision != texture->revision()) {
        if (!Upload(*texture, e)) return nullptr;
    }
    if (e.filter != texture->filterMode) {
        e.filter = texture->filterMode;
        SDL_SetTextureScaleMode(e.ref.texture, static_cast<SDL_ScaleMode>(ScaleMode(e.filter)));
    }
    return &e.ref;
}

bool TextureCache::Upload(const Texture2D& texture, Entry& e) {
    const int w = texture.width(), h = texture.height();
    if ((maxWidth_ > 0 && w > maxWidth_) || (maxHeight_ > 0 && h > maxHeight_)) {
        // Get comes back here on each request while there is no copy; the stored revision keeps
        // the warning from repeating until the pixels change.
        if (e.revision != texture.revision()) {
            Log::Warning("texture '{}' ({}x{}) is larger than the renderer takes", texture.name(), w, h);
        }
        e.revision = texture.revision();
        return false;
    }
    // New pixels of the same size go into the existing texture; only a change of size needs
    // another one.
    if (!e.ref.texture || e.ref.width != w || e.ref.height != h) {
        Free(e);
        // The renderers' own layout: SDL's software blits copy it without converting each pixel.
        e.ref.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.ref.texture) {
            Log::Error("texture '{}' could not be created: {}", texture.name(), SDL_GetError());
            e.revision = texture.revision();
            return false;
        }
        e.ref.width = w;
        e.ref.height = h;
        e.filter = texture.filterMode;
        SDL_SetTextureScaleMode(e.ref.texture, static_cast<SDL_ScaleMode>(ScaleMode(e.filter)));
    }
    const auto& px = texture.pixels();
    converted_.resize(px.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4, SDL_PIXELFORMAT_ARGB8888, converted_.data(), w * 4);
    SDL_UpdateTexture(e.ref.texture, nullptr, converted_.data(), w * 4);
    bool opaque = true;
    // Alpha is the fourth byte of each RGBA pixel, so a 2x1 texture is tested at bytes 3 and 7.
    for (size_t i = 3; i < px.size(); i += 4) {
        if (px[i] != 255) {
            opaque = false;
            break;
        }
    }
    e.ref.opaque = opaque;
    e.revision = texture.revision();
    ++uploads_;
    return true;
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries_) Free(e);
    entries_.clear();
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
