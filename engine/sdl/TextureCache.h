#pragma once
// Renderer copies of engine textures: uploaded on first use and again only when the texture's
// revision changes; dropped once the engine texture is gone.
#include "engine/render/Texture.h"
#include "engine/sdl/Painter.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The renderer's copy, current with the texture's pixels; null when there is nothing to
    // draw (an empty texture, or one larger than the renderer takes).
    const TextureRef* Get(const std::shared_ptr<Texture2D>& texture);

    // Frees the copies of textures that no longer exist (a walk over the table: call it now and then).
    void Sweep();
    // Forgets every copy (the renderer lost its textures); they upload again when next drawn.
    void Clear();

    long uploadCount() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture2D> source;
        TextureRef ref;
        uint64_t revision = 0;
        FilterMode filter = FilterMode::Bilinear;
    };
    bool Upload(const Texture2D& texture, Entry& e);
    int ScaleMode(FilterMode f) const;
    static void Free(Entry& e);

    SDL_Renderer* renderer_;
    int maxWidth_ = 0, maxHeight_ = 0;
    bool software_ = false;
    std::vector<uint8_t> converted_;
    std::unordered_map<const Texture2D*, Entry> entries_;
    long uploads_ = 0;
};

}  // namespace engine::sdl
