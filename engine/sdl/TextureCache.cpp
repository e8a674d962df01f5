#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

namespace engine::sdl {
namespace {

bool SameOwner(const std::weak_ptr<Texture2D>& a, const std::shared_ptr<Texture2D>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxWidth_ = info.max_texture_width;
        maxHeight_ = info.max_texture_height;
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
        SDL_SetTextureScaleMode(e.ref.texture, e.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return &e.ref;
}

bool TextureCache::Upload(const Texture2D& texture, Entry& e) {
    const int w = texture.width(), h = texture.height();
    if ((maxWidth_ > 0 && w > maxWidth_) || (maxHeight_ > 0 && h > maxHeight_)) {
        if (e.revision != texture.revision()) {
            Log::Warning("texture '{}' ({}x{}) is larger than the renderer takes", texture.name(), w, h);
        }
        e.revision = texture.revision();
        return false;
    }
    if (!e.ref.texture || e.ref.width != w || e.ref.height != h) {
        Free(e);
        e.ref.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.ref.texture) {
            Log::Error("texture '{}' could not be created: {}", texture.name(), SDL_GetError());
            e.revision = texture.revision();
            return false;
        }
        e.ref.width = w;
        e.ref.height = h;
        e.filter = texture.filterMode;
        SDL_SetTextureScaleMode(e.ref.texture, e.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    const auto& px = texture.pixels();
    SDL_UpdateTexture(e.ref.texture, nullptr, px.data(), w * 4);
    bool opaque = true;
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
