#pragma once
// Breaks styled runs into lines for a width, measuring with a font.
#include "engine/ui/RichText.h"

#include <cstdint>
#include <vector>

namespace engine {

class Font;

// A piece of one run on one line.
struct TextSegment {
    int run = 0;
    uint32_t begin = 0, end = 0;  // bytes of the run's text
    float x = 0;                  // from the line's left end
    float width = 0;
};

struct TextLine {
    int firstSegment = 0;
    int segmentCount = 0;
    float y = 0;       // top of the line, downwards from the top of the text block
    float width = 0;   // without trailing spaces
    float height = 0;  // baseline-to-baseline height of its largest size
    float ascent = 0;
};

// Lines break at '\n', and when wrapping, after spaces; Chinese and Japanese characters may break
// anywhere (except before closing punctuation), Hangul breaks between words like Latin, and a word
// longer than the width breaks between characters.
class TextLayout {
public:
    // maxWidth <= 0 (or wrap off): lines break only at '\n'.
    void Build(const std::vector<TextRun>& runs, const Font& font, float baseSize, float lineSpacing, bool wrap,
               float maxWidth);

    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<TextSegment>& segments() const { return segments_; }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    struct Glyph {
        int run;
        uint32_t begin, end;
        char32_t cp;
        float advance;
        float size;
    };
    void EmitLine(int from, int to, float baseSize, float lineSpacing, const Font& font);

    std::vector<Glyph> glyphs_;
    std::vector<TextLine> lines_;
    std::vector<TextSegment> segments_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace engine
