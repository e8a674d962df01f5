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

float BaseSize(const TextBase& t) {
    if (auto* m = dynamic_cast<const MeshText*>(&t)) return m->fontSize();
    if (auto* x = dynamic_cast<const Text*>(&t)) return static_cast<float>(x->fontSize());
    return 24;
}

_TTF_Font* OpenFamily(const char* path, const std::string& family, int pixels) {
    TTF_Font* first = TTF_OpenFontIndex(path, pixels, 0);
    if (!first) return nullptr;
    const long faces = TTF_FontFaces(first);
    for (long i = 0; i < faces; ++i) {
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
    auto key = std::make_pair(&font, bold);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        Face face;
        if (bold && font.path() == Font::kCjkRegularPath) face.font = OpenFamily(Font::kCjkBoldPath, font.name(), pixels);
        if (!face.font) {
            face.font = TTF_OpenFontIndex(font.path().c_str(), pixels, font.faceIndex());
            face.syntheticBold = bold;
        }
        if (!face.font) Log::Error("TextCache: cannot open '{}' ({})", font.path(), TTF_GetError());
        face.pixels = pixels;
        if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        it = faces_.emplace(key, face).first;
    }
    Face& f = it->second;
    if (!f.font) return nullptr;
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

TextureRef TextCache::Upload(void* surface) {
    auto* s = static_cast<SDL_Surface*>(surface);
    TextureRef ref;
    if (!s) return ref;
    ref.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (ref.texture) {
        ref.width = s->w;
        ref.height = s->h;
        SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(s);
    return ref;
}

const std::vector<TextCache::Piece>& TextCache::Pieces(const TextBase& text, float scale, int outlinePixels) {
    text.layout();  // brings runs, lines and the build count up to date first
    Entry& e = texts_[&text];
    e.lastUsed = frame_;
    const bool same = e.owner.Get() == &text && e.builds == text.layoutBuildCount() && e.outline == outlinePixels &&
                      e.font == text.font().get() && std::fabs(e.scale - scale) <= 1e-3f * scale;
    if (!same) {
        FreePieces(e);
        e.owner = const_cast<TextBase*>(&text);
        e.builds = text.layoutBuildCount();
        e.outline = outlinePixels;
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
    const SDL_Color white{255, 255, 255, 255};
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
            if (scratch_.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            const float size = run.size > 0 ? run.size : base;
            const int px = std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixels);
            const bool bold = run.bold || baseBold, italic = run.italic || baseItalic;
            TTF_Font* f = Prepare(font, bold, italic, px, 0);
            if (!f) return;
            Piece p;
            p.fill = Upload(TTF_RenderUTF8_Blended(f, scratch_.c_str(), white));
            if (!p.fill.texture) continue;
            p.line = static_cast<int>(li);
            p.run = seg.run;
            p.x = seg.x;
            p.ascent = static_cast<float>(TTF_FontAscent(f)) / scale;
            p.width = static_cast<float>(p.fill.width) / scale;
            p.height = static_cast<float>(p.fill.height) / scale;
            if (e.outline > 0) {
                TTF_Font* o = Prepare(font, bold, italic, px, e.outline);
                if (o) p.outline = Upload(TTF_RenderUTF8_Blended(o, scratch_.c_str(), white));
                p.outlinePad = static_cast<float>(e.outline) / scale;
            }
            ++renders_;
            e.pieces.push_back(p);
        }
    }
}

const TextureRef* TextCache::Label(const std::string& text, int pixels) {
    if (text.empty()) return nullptr;
    pixels = std::clamp(pixels, 4, kMaxPixels);
    auto it = labels_.find(text);
    if (it == labels_.end()) it = labels_.emplace(text, LabelEntry{}).first;
    LabelEntry& l = it->second;
    l.lastUsed = frame_;
    if (!l.ref.texture || l.pixels != pixels) {
        if (l.ref.texture) SDL_DestroyTexture(l.ref.texture);
        l.ref = {};
        l.pixels = pixels;
        if (TTF_Font* f = Prepare(*Font::Default(), false, false, pixels, 0)) {
            l.ref = Upload(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
            ++renders_;
        }
    }
    return l.ref.texture ? &l.ref : nullptr;
}

void TextCache::Sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames || !it->second.owner.Get()) {
            FreePieces(it->second);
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
