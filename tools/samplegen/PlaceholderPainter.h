#pragma once
// Placeholder pictures: a coloured card with its asset name written on it, so a missing or
// misplaced picture is obvious on screen.
#include <cstdint>
#include <string>
#include <vector>

struct _TTF_Font;

namespace samplegen {

class PlaceholderPainter {
public:
    // Opens the engine's CJK font; ok() is false when it cannot be read.
    PlaceholderPainter();
    ~PlaceholderPainter();
    PlaceholderPainter(const PlaceholderPainter&) = delete;
    PlaceholderPainter& operator=(const PlaceholderPainter&) = delete;

    bool ok() const { return font_ != nullptr; }
    // PNG bytes of a width x height card showing `label`; its colour follows from the label.
    // Empty on failure.
    std::vector<std::uint8_t> Paint(const std::string& label, int width, int height) const;

private:
    _TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
};

}  // namespace samplegen
