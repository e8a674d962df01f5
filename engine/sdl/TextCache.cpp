/*
 * Keeps rendered text as cropped textures, so a string is rasterised again only when something
 * that affects its look changes. Pieces compares a text's cached entry with its present state and,
 * on a mismatch, has Render walk the lines and segments, with Prepare supplying the font and
 * Upload the texture. Label follows the same route for plain strings, keyed by their content. Both
 * stamp entries with frame_, which Sweep uses to drop those long unused. Open fonts are shared by
 * both and stay open until destruction.
 */
#include "engine/sdl/TextCache.h"

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Entries not drawn for this many frames are dropped.
constexpr uint64_t kKeepFrames = 600;
constexpr int kMaxPixels = 400;

// Opaque RGB, as a key and as SDL wants it.
uint32_t Rgb(Color c) {
    // Alpha is left out, so a fade alone does not change the key. The colour (1, 0.5, 0) packs to
    // 0xFF8000.
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}
SDL_Color ToSdl(uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

// A text of neither known kind falls back to size 24.
float BaseSize(const TextBase& t) {
    if (auto* m = dynamic_cast<const MeshText*>(&t)) return m->fontSize();
    if (auto* x = dynamic_cast<const Text*>(&t)) return static_cast<float>(x->fontSize());
    return 24;
}

// Searches the faces of a font collection for a family name. The caller owns the font returned;
// the others opened on the way are closed.
_TTF_Font* OpenFamily(const char* path, const std::string& family, int pixels) {
    TTF_Font* first = TTF_OpenFontIndex(path, pixels, 0);
    if (!first) return nullptr;
    const long faces = TTF_FontFaces(first);
    for (long i = 0; i < faces; ++i) {
        // Face 0 is already open from counting the faces, so it is reused and kept until the
        // search ends.
        TTF_Font* f = i == 0 ? first : TTF_OpenFontIndex(path, pixels, i);
        if (!f) continue;
        const char* name = TTF_FontFaceFamilyName(f);
        if (name && family == name) {
            if (f != first) TTF_CloseFont(first);
            return f;
        }
        if (f != first) TTF_CloseFont(f);
    }
    TTF_CloseFont(first);
    return nullptr;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Error("TextCache: TTF_Init failed ({}); texts are not drawn", TTF_GetError());
    texts_.reserve(512);
}

TextCache::~TextCache() {
    // The renderer must still exist at this point, because SDL destroys a renderer's textures
    // along with it. Fonts are closed before TTF_Quit for a similar reason.
    for (auto& [key, e] : texts_) FreePieces(e);
    for (auto& [key, l] : labels_) {
        if (l.ref.texture) SDL_DestroyTexture(l.ref.texture);
    }
    for (auto& [key, f] : faces_) {
        if (f.font) TTF_CloseFont(f.font);
    }
    if (ttf_) TTF_Quit();
}

void TextCache::FreePieces(Entry& e) {
    for (Piece& p : e.pieces) {
        if (p.fill.texture) SDL_DestroyTexture(p.fill.texture);
        if (p.outline.texture) SDL_DestroyTexture(p.outline.texture);
    }
    e.pieces.clear();
}

_TTF_Font* TextCache::Prepare(const Font& font, bool bold, bool italic, int pixels, int outline) {
    if (!ttf_ || font.isFallback() || font.faceIndex() < 0) return nullptr;
    // Size, italic and outline are not part of the key; they are switched on the shared face. A
    // returned font therefore keeps its settings only until the next Prepare for the same font and
    // weight.
    auto key = std::make_pair(&font, bold);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        Face face;
        // A real bold face is preferred where one is known; otherwise the regular face is opened
        // and SDL_ttf thickens it.
        if (bold && font.path() == Font::kCjkRegularPath) face.font = OpenFamily(Font::kCjkBoldPath, font.name(), pixels);
        if (!face.font) {
            face.font = TTF_OpenFontIndex(font.path().c_str(), pixels, font.faceIndex());
            face.syntheticBold = bold;
        }
        // The failed face is stored as well, so the error is logged once and the file is not tried
        // again.
        if (!face.font) Log::Error("TextCache: cannot open '{}' ({})", font.path(), TTF_GetError());
        face.pixels = pixels;
        if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        it = faces_.emplace(key, face).first;
    }
    Face& f = it->second;
    if (!f.font) return nullptr;
    // Changing these settings can make SDL_ttf discard its cached glyphs, so they are touched only
    // when they differ.
    if (f.pixels != pixels) {
        TTF_SetFontSize(f.font, pixels);
        f.pixels = pixels;
    }
    const int style = (italic ? TTF_STYLE_ITALIC : 0) | (f.syntheticBold ? TTF_STYLE_BOLD : 0);
    if (f.style != style) {
        TTF_SetFontStyle(f.font, style);
        f.style = style;
    }
    if (f.outline != outline) {
        TTF_SetFontOutline(f.font, outline);
        f.outline = outline;
    }
    return f.font;
}

// Takes ownership of the surface and frees it whether or not a texture results. With no ink or no
// texture, the reference comes back empty and box is left untouched.
TextureRef TextCache::Upload(void* surface, float scale, int originX, int baseline, Rect* box) {
    auto* s = static_cast<SDL_Surface*>(surface);
    TextureRef ref;
    if (!s) return ref;
    // Blending costs per pixel: keep only rows and columns with ink (a line's box is mostly air).
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    if (s->format->BytesPerPixel == 4 && SDL_LockSurface(s) == 0) {
        const Uint32 amask = s->format->Amask;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                if ((row[x] & amask) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        // The bounds start inverted, so this holds only if some pixel had ink.
        if (x1 >= x0) {
            ref.texture = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, x1 - x0 + 1, y1 - y0 + 1);
            if (ref.texture) {
                // The pointer starts at the first inked pixel, while the full surface pitch still
                // steps from row to row.
                SDL_UpdateTexture(ref.texture, nullptr,
                                  static_cast<const Uint8*>(s->pixels) + y0 * s->pitch + x0 * 4, s->pitch);
            }
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    if (!ref.texture) return ref;
    // Bounds are inclusive: rows 8 to 17 make a height of 10. With baseline 20 and scale 2, the
    // box then starts (20 - 17 - 1) / 2 = 1 unit above the baseline and is 5 units high.
    ref.width = x1 - x0 + 1;
    ref.height = y1 - y0 + 1;
    SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_BLEND);
    *box = {(x0 - originX) / scale, (baseline - y1 - 1) / scale, ref.width / scale, ref.height / scale};
    return ref;
}

// The result refers to the cache's own entry, so it must not be held across a rebuild, Clear or
// Sweep.
const std::vector<TextCache::Piece>& TextCache::Pieces(const TextBase& text, float scale, Color color,
                                                       int outlinePixels, Color outlineColor) {
    text.layout();  // brings runs, lines and the build count up to date first
    Entry& e = texts_[&text];
    e.lastUsed = frame_;
    // Without an outline its colour is stored as 0, so changing an unused colour causes no
    // rebuild.
    const uint32_t rgb = Rgb(color), outlineRgb = outlinePixels > 0 ? Rgb(outlineColor) : 0;
    // Entries are keyed by address, which a new text may inherit from a destroyed one; the owner
    // check catches that. Scale may drift by a thousandth, so an entry made at 2 still serves
    // 2.002.
    const bool same = e.owner.Get() == &text && e.builds == text.layoutBuildCount() && e.outline == outlinePixels &&
                      e.color == rgb && e.outlineColor == outlineRgb && e.font == text.font().get() &&
                      std::fabs(e.scale - scale) <= 1e-3f * scale;
    if (!same) {
        // Render only appends, so the old pieces have to be gone first.
        FreePieces(e);
        e.owner = const_cast<TextBase*>(&text);
        e.builds = text.layoutBuildCount();
        e.outline = outlinePixels;
        e.color = rgb;
        e.outlineColor = outlineRgb;
        e.font = text.font().get();
        e.scale = scale;
        Render(text, e);
    }
    return e.pieces;
}

void TextCache::Render(const TextBase& text, Entry& e) {
    const float scale = e.scale;
    const TextLayout& layout = text.layout();
    const std::vector<TextRun>& runs = text.runs();
    const Font& font = *text.font();
    const float base = BaseSize(text);
    const bool baseBold = text.fontStyle() == FontStyle::Bold || text.fontStyle() == FontStyle::BoldAndItalic;
    const bool baseItalic = text.fontStyle() == FontStyle::Italic || text.fontStyle() == FontStyle::BoldAndItalic;
    const auto& lines = layout.lines();
    const auto& segments = layout.segments();
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        for (int si = line.firstSegment; si < line.firstSegment + line.segmentCount; ++si) {
            const TextSegment& seg = segments[static_cast<size_t>(si)];
            if (seg.run < 0 || static_cast<size_t>(seg.run) >= runs.size()) continue;
            const TextRun& run = runs[static_cast<size_t>(seg.run)];
            if (seg.end <= seg.begin || seg.end > run.text.size()) continue;
            scratch_.assign(run.text, seg.begin, seg.end - seg.begin);
            // Blank segments have no ink to upload, so they are skipped before any rasterising.
            if (scratch_.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            const float size = run.size > 0 ? run.size : base;
            // Glyphs are rasterised at their final size: 18 units at a scale of 1.5 give 27
            // pixels.
            const int px = std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixels);
            const bool bold = run.bold || baseBold, italic = run.italic || baseItalic;
            TTF_Font* f = Prepare(font, bold, italic, px, 0);
            if (!f) return;
            Piece p;
            // The ascent and the fill must be taken before the outline pass, since that Prepare
            // call alters the very font f points to.
            const int ascent = TTF_FontAscent(f);
            p.fill = Upload(TTF_RenderUTF8_Blended(f, scratch_.c_str(), ToSdl(run.hasColor ? Rgb(run.color) : e.color)),
                            scale, 0, ascent, &p.fillBox);
            // The texture holds only RGB, so a run's own alpha is passed along separately.
            p.alpha = run.hasColor ? run.color.a : 1;
            if (!p.fill.texture) continue;
            p.line = static_cast<int>(li);
            p.x = seg.x;
            if (e.outline > 0) {
                // The outlined rendering is the plain one grown by the outline on every side.
                if (TTF_Font* o = Prepare(font, bold, italic, px, e.outline)) {
                    // Shifting the origin and baseline by the outline lines up both boxes: with
                    // ascent 20 and outline 2, the baseline is row 22 and the origin column 2.
                    p.outline = Upload(TTF_RenderUTF8_Blended(o, scratch_.c_str(), ToSdl(e.outlineColor)), scale,
                                       e.outline, ascent + e.outline, &p.outlineBox);
                }
            }
            ++renders_;
            e.pieces.push_back(p);
        }
    }
}

const TextureRef* TextCache::Label(const std::string& text, int pixels, Color color) {
    if (text.empty()) return nullptr;
    pixels = std::clamp(pixels, 4, kMaxPixels);
    // Each string has a single slot, so asking for it in another size or colour replaces the
    // earlier texture and empties the reference already handed out.
    auto it = labels_.find(text);
    if (it == labels_.end()) it = labels_.emplace(text, LabelEntry{}).first;
    LabelEntry& l = it->second;
    l.lastUsed = frame_;
    const uint32_t rgb = Rgb(color);
    // A label that failed to render has no texture and is therefore tried again on the next call.
    if (!l.ref.texture || l.pixels != pixels || l.color != rgb) {
        if (l.ref.texture) SDL_DestroyTexture(l.ref.texture);
        l.ref = {};
        l.pixels = pixels;
        l.color = rgb;
        if (TTF_Font* f = Prepare(*Font::Default(), false, false, pixels, 0)) {
            Rect box;
            l.ref = Upload(TTF_RenderUTF8_Blended(f, text.c_str(), ToSdl(rgb)), 1, 0, 0, &box);
            ++renders_;
        }
    }
    return l.ref.texture ? &l.ref : nullptr;
}

// Fonts stay open, so later requests only have to rasterise again.
void TextCache::Clear() {
    for (auto& [key, e] : texts_) FreePieces(e);
    texts_.clear();
    for (auto& [key, l] : labels_) {
        if (l.ref.texture) SDL_DestroyTexture(l.ref.texture);
    }
    labels_.clear();
}

void TextCache::Sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // An entry last used at frame 400 survives frame 1000 but goes at 1001. One whose text has
        // been destroyed goes at once, whatever its age.
        if (frame_ - it->second.lastUsed > kKeepFrames || !it->second.owner.Get()) {
            FreePieces(it->second);
            // erase returns the following entry, which keeps the walk valid after a removal.
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.ref.texture) SDL_DestroyTexture(it->second.ref.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
