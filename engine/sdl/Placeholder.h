#pragma once
// What stands in for a picture that is missing: a panel-coloured rectangle with a border and the
// asset's name, so the gap is visible on screen and nothing fails.
#include "engine/sdl/Painter.h"

#include <string>

namespace engine::sdl {

class TextCache;

struct PlaceholderStyle {
    static constexpr Color kFill = Color::FromHex(0x2E3B4A);
    static constexpr Color kBorder = Color::FromHex(0x4A5D73);
    static constexpr Color kLabel = Color::FromHex(0xA9B4C2);
};

// `local` is the rectangle in the plane `toScreen` maps; `unitPixels` is the size of a reference
// unit on screen (border and label sizes follow it) and `outputScale` the output pixels per
// screen pixel, for a sharp label.
void DrawPlaceholder(Painter& painter, TextCache& texts, const std::string& name, const Affine& toScreen, Rect local,
                     float unitPixels, float outputScale, float alpha);

}  // namespace engine::sdl
