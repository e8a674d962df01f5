#pragma once
// Texts rendered to textures with SDL2_ttf, kept until the text changes: a text that stays the
// same costs its draw calls and nothing else. One piece per segment of the text's layout, in its
// colour (SDL's software blitter tints a texture at several times the cost of copying it); alpha
// and alignment are applied when drawing, so fades and moves never need a new rendering.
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

    // One rendered segment of a text. Textures are cut to the ink they hold; their boxes are in
    // the text's local units from the segment's start on the line's baseline (y up).
    struct Piece {
        TextureRef fill;
        TextureRef outline;  // null texture without an outline
        Rect fillBox, outlineBox;
        float alpha = 1;  // of the run's own colour
        int line = 0;     // line of the text's layout
        float x = 0;      // segment start from the line's left end
    };

    // The pieces of `text` rendered at `scale` output pixels per local unit in `color` (runs with
    // a colour of their own keep it), with an outline of `outlinePixels` in `outlineColor`
    // (0: none). Rendered again only when one of those, or the layout, changed; alpha is ignored.
    const std::vector<Piece>& Pieces(const TextBase& text, float scale, Color color, int outlinePixels,
                                     Color outlineColor);

    // One line of plain text in the default face at `pixels` (the placeholder's labels).
    const TextureRef* Label(const std::string& text, int pixels, Color color);

    // The frame being drawn; entries not used for a while are dropped by Sweep.
    void SetFrame(uint64_t frame) { frame_ = frame; }
    void Sweep();
    // Forgets every rendering (the renderer lost its textures).
    void Clear();

    // Pieces and labels rendered so far (what the cache saves).
    long renderCount() const { return renders_; }
    size_t textCount() const { return texts_.size(); }

private:
    struct Entry {
        Handle<TextBase> owner;
        long builds = -1;
        float scale = 0;
        int outline = 0;
        uint32_t color = 0, outlineColor = 0;
        const Font* font = nullptr;
        uint64_t lastUsed = 0;
        std::vector<Piece> pieces;
    };
    struct LabelEntry {
        int pixels = 0;
        uint32_t color = 0;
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
    // The surface's inked part as a texture, and where that part lies: `originX`, `baseline` are
    // the surface pixel at the segment's start on the baseline.
    TextureRef Upload(void* surface, float scale, int originX, int baseline, Rect* box);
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
