#pragma once
// Texts rendered to textures with SDL2_ttf, kept until the text changes: a text that stays the
// same costs its draw calls and nothing else. Pieces are white (the painter tints them), one per
// segment of the text's layout, so colours, alpha and alignment never need a new rendering.
#include "engine/core/Object.h"
#include "engine/sdl/Painter.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine {
class Font;
class TextBase;
}  // namespace engine

namespace engine::sdl {

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One rendered segment of a text, in the text's local units.
    struct Piece {
        TextureRef fill;
        TextureRef outline;    // null texture without an outline
        int line = 0;          // line of the text's layout
        int run = 0;           // styled run it belongs to
        float x = 0;           // from the line's left end
        float ascent = 0;      // from the top of the piece down to the baseline
        float width = 0, height = 0;
        float outlinePad = 0;  // how far the outline reaches past the fill on each side
    };

    // The pieces of `text` rendered at `scale` output pixels per local unit, with an outline of
    // `outlinePixels` (0: none). Rendered again only when the layout, scale or outline changed.
    const std::vector<Piece>& Pieces(const TextBase& text, float scale, int outlinePixels);

    // One line of plain text in the default face at `pixels` (the placeholder's labels).
    const TextureRef* Label(const std::string& text, int pixels);

    // The frame being drawn; entries not used for a while are dropped by Sweep.
    void SetFrame(uint64_t frame) { frame_ = frame; }
    void Sweep();

    // Pieces and labels rendered so far (what the cache saves).
    long renderCount() const { return renders_; }
    size_t textCount() const { return texts_.size(); }

private:
    struct Entry {
        Handle<TextBase> owner;
        long builds = -1;
        float scale = 0;
        int outline = 0;
        const Font* font = nullptr;
        uint64_t lastUsed = 0;
        std::vector<Piece> pieces;
    };
    struct LabelEntry {
        int pixels = 0;
        TextureRef ref;
        uint64_t lastUsed = 0;
    };
    struct Face {
        _TTF_Font* font = nullptr;
        int pixels = 0;
        int style = 0;
        int outline = 0;
        bool syntheticBold = false;
    };

    void Render(const TextBase& text, Entry& e);
    // The face of `font` for a run, sized and styled; null when the font cannot render.
    _TTF_Font* Prepare(const Font& font, bool bold, bool italic, int pixels, int outline);
    TextureRef Upload(void* surface);
    static void FreePieces(Entry& e);

    SDL_Renderer* renderer_;
    bool ttf_ = false;
    std::unordered_map<const TextBase*, Entry> texts_;
    std::unordered_map<std::string, LabelEntry> labels_;
    std::map<std::pair<const Font*, bool>, Face> faces_;
    std::string scratch_;
    uint64_t frame_ = 0;
    long renders_ = 0;
};

}  // namespace engine::sdl
