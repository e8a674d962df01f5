#pragma once
// The parts of an image's rectangle that its type shows, in coordinates normalised to that
// rectangle, with the part of the sprite each one shows. Pure arithmetic: the painters map the
// results through the rectangle's world corners.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine::sdl {

// Normalised corners: x0, y0 lower-left, x1, y1 upper-right.
struct Span {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr bool operator==(const Span&) const = default;
};

// A rectangle of the image and the part of the sprite drawn into it (both normalised).
struct Patch {
    Span area;
    Span uv;
};

// A convex polygon in normalised image coordinates, as a fan around its first point.
struct Fan {
    Vec2 points[8];
    int count = 0;
};

// Where a sprite of `spriteSize` sits in a rectangle of `rectSize` when its aspect is kept: the
// spare room is split by the pivot, as the rectangle grows from it.
Span PreserveAspect(Vec2 rectSize, Vec2 spriteSize, Vec2 pivot);

// Nine patches (fewer where a border is 0) for a rectangle of `rectSize` local units, with the
// sprite's border converted to local units and shrunk in proportion when the rectangle is
// smaller than the two borders together.
void SlicedPatches(Vec2 rectSize, Vec2 spriteSize, SpriteBorder borderUnits, std::vector<Patch>& out);

// The sprite repeated at its size from the lower-left corner; the last row and column are cut.
// Returns false (and emits nothing) when it would take more than `maxTiles` tiles.
bool TiledPatches(Vec2 rectSize, Vec2 tileSize, int maxTiles, std::vector<Patch>& out);

// Horizontal (origin 0 left, 1 right) and vertical (0 bottom, 1 top) fills.
Patch LinearFill(Image::FillMethod method, int origin, float amount, Span area);

// Radial fills: the part of the unit square swept from the origin's start direction.
// Radial90 turns about a corner (0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right),
// Radial180 about the middle of an edge (0 bottom, 1 left, 2 top, 3 right), Radial360 about the
// centre starting towards an edge (0 bottom, 1 right, 2 top, 3 left).
Fan RadialFill(Image::FillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine::sdl
