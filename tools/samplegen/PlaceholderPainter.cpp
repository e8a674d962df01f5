/*
 * Draws a label on a coloured card and returns the card as PNG bytes held in memory. The
 * constructor opens one font, which Paint resizes for each card until the label, wrapped at its
 * separators, fits. Paint is const but changes that shared font, so two calls on one painter must
 * not overlap. A font that did not open or a size that is not positive gives an empty result.
 */
#include "tools/samplegen/PlaceholderPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/ui/Font.h"

namespace samplegen {

namespace {

// 32-bit FNV-1a, where the multiplication wraps on purpose. The result depends on the bytes alone,
// so a label keeps its colour from run to run.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Splits at '_' and '/' into lines that fit `width` at the font's current size.
std::vector<std::string> Wrap(TTF_Font* font, const std::string& label, int width) {
    // The separator stays at the end of its part: "char_icon_12_1" becomes "char_", "icon_", "12_"
    // and "1", and joining the lines gives back the label.
    std::vector<std::string> parts;
    std::string part;
    for (char c : label) {
        part += c;
        if (c == '_' || c == '/') {
            parts.push_back(part);
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(part);
    std::vector<std::string> lines;
    std::string line;
    for (const auto& p : parts) {
        int w = 0;
        const std::string joined = line + p;
        TTF_SizeUTF8(font, joined.c_str(), &w, nullptr);
        // The first part of a line is accepted even if it is too wide by itself, so Paint still
        // has to measure the result.
        if (!line.empty() && w > width) {
            lines.push_back(line);
            line = p;
        } else {
            line = joined;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void Blit(SDL_Surface* text, SDL_Surface* card, int x, int y) {
    // SDL writes the clipped rectangle back into this argument, so it has to be a local variable.
    SDL_Rect at{x, y, text->w, text->h};
    SDL_BlitSurface(text, nullptr, card, &at);
}

}  // namespace

PlaceholderPainter::PlaceholderPainter() {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) return;
        ttfStarted_ = true;
    }
    font_ = TTF_OpenFontIndex(engine::Font::kCjkRegularPath, 16, 0);
}

PlaceholderPainter::~PlaceholderPainter() {
    // The font must be closed before the library shuts down, and the library is shut down only if
    // this painter started it.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

std::vector<std::uint8_t> PlaceholderPainter::Paint(const std::string& label, int width, int height) const {
    if (!font_ || width <= 0 || height <= 0) return {};
    SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!card) return {};
    const std::uint32_t h = Hash(label);
    // Seven bits per channel give 64 to 191, lighter than the border and darker than the white
    // text. With h = 0x1234, channel(0) is 64 + 52 = 116 and channel(8) is 64 + 18 = 82.
    const auto channel = [h](int shift) { return static_cast<Uint8>(64 + ((h >> shift) & 0x7f)); };
    SDL_FillRect(card, nullptr, SDL_MapRGBA(card->format, 24, 24, 24, 255));
    const int border = std::max(2, std::min(width, height) / 32);
    SDL_Rect inner{border, border, width - 2 * border, height - 2 * border};
    SDL_FillRect(card, &inner, SDL_MapRGBA(card->format, channel(0), channel(8), channel(16), 255));

    // The largest size at which the wrapped name fits the card.
    const int room = width - 4 * border;
    std::vector<std::string> lines;
    int size = std::clamp(height / 6, 8, 28);
    // If no size fits, the loop ends with the font and the lines of size 7, and SDL clips what
    // runs over the card.
    for (; size >= 7; --size) {
        TTF_SetFontSize(font_, size);
        lines = Wrap(font_, label, room);
        int widest = 0;
        for (const auto& l : lines) {
            int w = 0;
            TTF_SizeUTF8(font_, l.c_str(), &w, nullptr);
            widest = std::max(widest, w);
        }
        if (widest <= room && static_cast<int>(lines.size()) * TTF_FontLineSkip(font_) <= height - 4 * border) break;
    }
    const int skip = TTF_FontLineSkip(font_);
    int y = (height - static_cast<int>(lines.size()) * skip) / 2;
    for (const auto& l : lines) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font_, l.c_str(), SDL_Color{255, 255, 255, 255});
        if (text) {
            Blit(text, card, (width - text->w) / 2, y);
            SDL_FreeSurface(text);
        }
        y += skip;
    }

    // The memory stream cannot grow, so the buffer is larger than the raw four bytes per pixel. A
    // 128 x 128 card gets 86016 bytes, later cut to the length written.
    std::vector<std::uint8_t> out(static_cast<size_t>(width) * height * 5 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    const bool saved = rw && IMG_SavePNG_RW(card, rw, 0) == 0;
    out.resize(saved ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(card);
    return out;
}

}  // namespace samplegen
