/*
 * Flattens styled runs into one list of measured glyphs and cuts it into lines. Build decides
 * where each line starts and ends, so a word may span several runs, and EmitLine turns each glyph
 * range into segments and adds the line's size to the totals. Lines must be emitted from top to
 * bottom, because each one takes its position from the height built up so far.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Scripts set without spaces between words.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF9F);
}

// Closing marks stay with the character before them.
bool NoBreakBefore(char32_t c) {
    // This only rules out ordinary break points. On a line that has none, Build splits at the
    // overflowing glyph, even before a closing mark.
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0x300D:
        case 0x300F: case 0x3011: case 0xFF09: case 0x30FC: case 0x30FB: case 0x3063: case 0x30C3:
        case ')': case ']': case '}': case ',': case '.': case '!': case '?': case ':': case ';':
            return true;
        default:
            return false;
    }
}

}  // namespace

void TextLayout::Build(const std::vector<TextRun>& runs, const Font& font, float baseSize, float lineSpacing,
                       bool wrap, float maxWidth) {
    glyphs_.clear();
    lines_.clear();
    segments_.clear();
    width_ = 0;
    height_ = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        float size = run.size > 0 ? run.size : baseSize;
        std::string_view s = run.text;
        for (size_t i = 0; i < s.size();) {
            size_t at = i;
            char32_t cp = utf8::Next(s, i);
            // The byte range from at to i refers to the run's own text, and the size is stored per
            // glyph so that EmitLine can find the tallest one on a line.
            glyphs_.push_back({static_cast<int>(r), static_cast<uint32_t>(at), static_cast<uint32_t>(i), cp,
                               cp == '\n' ? 0.0f : font.Advance(cp, size, run.bold), size});
        }
    }
    bool wrapping = wrap && maxWidth > 0;
    const int n = static_cast<int>(glyphs_.size());
    int lineStart = 0;
    float x = 0;
    int lastBreak = -1;  // a break may follow this glyph
    for (int i = 0; i < n; ++i) {
        const Glyph& g = glyphs_[static_cast<size_t>(i)];
        if (g.cp == '\n') {
            EmitLine(lineStart, i, baseSize, lineSpacing, font);
            lineStart = i + 1;
            x = 0;
            lastBreak = -1;
            continue;
        }
        // Requiring i > lineStart leaves at least one glyph on each line; without it a glyph wider
        // than maxWidth would loop forever. Spaces may hang over the edge, and the small tolerance
        // keeps rounding from wrapping text that just fits.
        if (wrapping && i > lineStart && !IsSpace(g.cp) && x + g.advance > maxWidth + 1e-3f) {
            // With advances of 10 and maxWidth 45, "ab cde" overflows at d (40 + 10). The last
            // break is the space at index 2, so the line takes glyphs 0 to 2 and c starts the next
            // one.
            int next = lastBreak >= lineStart ? lastBreak + 1 : i;
            EmitLine(lineStart, next, baseSize, lineSpacing, font);
            lineStart = next;
            while (lineStart < n && IsSpace(glyphs_[static_cast<size_t>(lineStart)].cp)) ++lineStart;
            x = 0;
            lastBreak = -1;
            i = lineStart - 1;  // measure the carried-over glyphs again on the new line
            continue;
        }
        x += g.advance;
        char32_t nextCp = i + 1 < n ? glyphs_[static_cast<size_t>(i) + 1].cp : 0;
        // In a row of spaces only the last allows a break, so the next line starts with a visible
        // character.
        bool breakAfter = IsSpace(g.cp) ? !IsSpace(nextCp)
                                        : (BreaksAnywhere(g.cp) || BreaksAnywhere(nextCp)) && !NoBreakBefore(nextCp) &&
                                              !IsSpace(nextCp);
        if (breakAfter) lastBreak = i;
    }
    // Empty text still gets one line, and "a\n" gets an empty second one.
    bool afterNewline = n > 0 && glyphs_[static_cast<size_t>(n) - 1].cp == '\n';
    if (lineStart < n || lines_.empty() || afterNewline) EmitLine(lineStart, n, baseSize, lineSpacing, font);
}

void TextLayout::EmitLine(int from, int to, float baseSize, float lineSpacing, const Font& font) {
    TextLine line;
    line.firstSegment = static_cast<int>(segments_.size());
    float maxSize = 0;
    int visibleEnd = to;
    while (visibleEnd > from && IsSpace(glyphs_[static_cast<size_t>(visibleEnd) - 1].cp)) --visibleEnd;
    float x = 0;
    for (int i = from; i < to; ++i) {
        const Glyph& g = glyphs_[static_cast<size_t>(i)];
        maxSize = std::max(maxSize, g.size);
        // The count check stops a wrapped line from extending the previous line's last segment,
        // which ends at the very byte where this one begins.
        if (!segments_.empty() && static_cast<int>(segments_.size()) > line.firstSegment && segments_.back().run == g.run &&
            segments_.back().end == g.begin) {
            segments_.back().end = g.end;
            segments_.back().width += g.advance;
        } else {
            segments_.push_back({g.run, g.begin, g.end, x, g.advance});
        }
        x += g.advance;
        if (i + 1 == visibleEnd) line.width = x;
    }
    if (maxSize == 0) maxSize = baseSize;
    line.segmentCount = static_cast<int>(segments_.size()) - line.firstSegment;
    line.height = font.LineHeight(maxSize);
    line.ascent = font.Ascent(maxSize);
    // Line spacing stretches the distance to each following line, not the first line itself.
    if (lines_.empty()) {
        height_ = line.height;
    } else {
        // With heights of 20 and a spacing of 1.5, the second line raises the total from 20 to 50
        // and its top lies at 30.
        height_ += line.height * lineSpacing;
    }
    line.y = height_ - line.height;
    width_ = std::max(width_, line.width);
    lines_.push_back(line);
}

}  // namespace engine
