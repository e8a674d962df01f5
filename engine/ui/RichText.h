#pragma once
// Rich-text tags parsed into styled runs. Tags are data, never code: <b>, <i>, <color=…> and
// <size=…> are understood when they open and close properly; anything else stays as text.
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    bool hasColor = false;
    Color color{1, 1, 1, 1};
    float size = 0;  // pixels; 0 keeps the text's own size
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // Appends the runs of `text` to `out` (cleared first). Adjacent text of one style is one run.
    static void Parse(std::string_view text, std::vector<TextRun>& out);
    static std::vector<TextRun> Parse(std::string_view text);
    // The whole text as one unstyled run (rich text switched off).
    static void Plain(std::string_view text, std::vector<TextRun>& out);
    // "red", "#f00", "#ff0000", "#ff0000ff", optionally in quotes.
    static bool ParseColor(std::string_view value, Color* out);
};

}  // namespace engine
