/*
 * Supplies glyph advances and line metrics as fractions of the font size. Load keeps one Font per
 * path, family and bold path in a registry shared by the whole process, with a regular and a bold
 * face opened at one reference size. Advance measures a character once per weight, caches the
 * fraction and multiplies it by the requested size. If the library or the file can't be opened,
 * Load still returns a Font, which falls back to fixed widths.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <tuple>

namespace engine {
namespace {

struct Registry {
    bool inited = false;
    // Remembers the failure, so initialization is tried and logged only once.
    bool initFailed = false;
    std::map<std::tuple<std::string, std::string, std::string>, std::shared_ptr<Font>> fonts;

    bool EnsureInit() {
        if (inited) return true;
        if (initFailed) return false;
        if (TTF_Init() != 0) {
            Log::Error("Font: TTF_Init failed ({}); text is measured with fixed advances", TTF_GetError());
            initFailed = true;
            return false;
        }
        inited = true;
        return true;
    }
    ~Registry() {
        // Members would otherwise be destroyed after this body, when TTF_Quit has already run and
        // faces can no longer be closed.
        fonts.clear();
        if (inited) TTF_Quit();
    }
};

Registry& Fonts() {
    static Registry r;
    return r;
}

// Opens the face of `path` whose family is `family`, or its first face. Null when none fits.
TTF_Font* OpenFace(const std::string& path, const std::string& family, int size, int* index, std::string* name) {
    // Face 0 is opened first because the face count can only be read from an open face. Faces that
    // don't match are closed again; the one returned belongs to the caller, and index and name are
    // written only on success.
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), size, 0);
    if (!first) return nullptr;
    long faces = TTF_FontFaces(first);
    const char* fam0 = TTF_FontFaceFamilyName(first);
    if (family.empty() || (fam0 && family == fam0)) {
        *index = 0;
        *name = fam0 ? fam0 : path;
        return first;
    }
    TTF_CloseFont(first);
    for (long i = 1; i < faces; ++i) {
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), size, i);
        if (!f) continue;
        const char* fam = TTF_FontFaceFamilyName(f);
        if (fam && family == fam) {
            *index = static_cast<int>(i);
            *name = fam;
            return f;
        }
        TTF_CloseFont(f);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Font> Font::Korean() {
    static const std::string family = "Noto Sans CJK KR";
    // Uses the same files as Japanese; the family name alone selects the face inside them.
    return Load(kCjkRegularPath, family, kCjkBoldPath);
}

std::shared_ptr<Font> Font::Japanese() {
    static const std::string family = "Noto Sans CJK JP";
    return Load(kCjkRegularPath, family, kCjkBoldPath);
}

std::shared_ptr<Font> Font::Load(const std::string& path, const std::string& family, const std::string& boldPath) {
    Registry& reg = Fonts();
    auto key = std::make_tuple(path, family, boldPath);
    // Failed loads are stored too, so a missing file is not tried again on later calls.
    if (auto it = reg.fonts.find(key); it != reg.fonts.end()) return it->second;

    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    font->name_ = family.empty() ? path : family;
    if (reg.EnsureInit()) {
        font->regular_ = OpenFace(path, family, kReferenceSize, &font->faceIndex_, &font->name_);
        if (!font->regular_) {
            Log::Error("Font: cannot open '{}'{}{} ({}); text is measured with fixed advances", path,
                       family.empty() ? "" : " face ", family, TTF_GetError());
        }
    }
    if (font->regular_) {
        // Hinting fits glyphs to the pixel grid of one size, while these advances are scaled to
        // others.
        TTF_SetFontHinting(font->regular_, TTF_HINTING_NONE);
        float ref = kReferenceSize;
        font->lineSkip_ = TTF_FontLineSkip(font->regular_) / ref;
        font->ascent_ = TTF_FontAscent(font->regular_) / ref;
        // The library reports the descent as negative below the baseline; the sign is turned to
        // store a positive depth.
        font->descent_ = -TTF_FontDescent(font->regular_) / ref;
        int boldIndex = -1;
        std::string boldName;
        // Searches by the name read from the regular face, so the bold match works even when no
        // family was given.
        if (!boldPath.empty()) font->bold_ = OpenFace(boldPath, font->name_, kReferenceSize, &boldIndex, &boldName);
        if (!font->bold_) {
            // Opens the regular face a second time, because the bold style is set on the whole
            // TTF_Font and would otherwise change the regular one too.
            font->bold_ = TTF_OpenFontIndex(path.c_str(), kReferenceSize, font->faceIndex_);
            if (font->bold_) TTF_SetFontStyle(font->bold_, TTF_STYLE_BOLD);
            font->syntheticBold_ = true;
        }
        if (font->bold_) TTF_SetFontHinting(font->bold_, TTF_HINTING_NONE);
    }
    reg.fonts.emplace(key, font);
    return font;
}

Font::~Font() {
    // A Font still held elsewhere can outlive the registry; once the library has shut down its
    // faces must not be closed.
    if (!TTF_WasInit()) return;
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

float Font::Measure(char32_t cp, bool bold) const {
    if (cp < 0x20 || cp == 0x200B) return 0;  // controls and zero-width space take no room
    TTF_Font* f = bold && bold_ ? bold_ : regular_;
    // Without a face, characters below U+1100 count as 0.55 of the size and the rest as a full
    // square. The same widths serve when a single glyph can't be measured.
    if (!f) return cp < 0x1100 ? 0.55f : 1.0f;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) {
        return cp < 0x1100 ? 0.55f : 1.0f;
    }
    return static_cast<float>(advance) / kReferenceSize;
}

float Font::Advance(char32_t cp, float size, bool bold) const {
    auto& table = advances_[bold ? 1 : 0];
    auto it = table.find(cp);
    // The cached value does not depend on size: if the reference were 64 and a glyph advanced 32,
    // 0.5 is stored and size 20 gives 10. Fallback widths are cached as well.
    if (it == table.end()) it = table.emplace(cp, Measure(cp, bold)).first;
    return it->second * size;
}

}  // namespace engine
