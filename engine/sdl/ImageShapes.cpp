/*
 * Computes which parts of an image's rectangle to draw, and with which part of the sprite, for
 * fitted, sliced, tiled and filled images. The functions keep no state: sizes go in, and
 * normalised spans, patches or fans come out. Linear fills can start from a span that
 * PreserveAspect has narrowed. Radial fills instead build a polygon over the whole unit square
 * from rays that leave a centre.
 */
#include "engine/sdl/ImageShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::sdl {
namespace {

// Where a ray from `c` (inside the unit square) at `deg` leaves the square.
Vec2 Exit(Vec2 c, float deg) {
    // Takes the nearest side the ray reaches: from (0.5, 0.5) at 0 degrees t is 0.5, giving (1,
    // 0.5).
    const float a = deg * kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::max();
    // Skips sides the ray runs along. From (0, 0) at 90 degrees the cosine is a tiny negative
    // number instead of 0; without this t would be 0 and the ray would end where it began.
    constexpr float eps = 1e-6f;
    if (d.x > eps) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -eps) t = std::min(t, -c.x / d.x);
    if (d.y > eps) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -eps) t = std::min(t, -c.y / d.y);
    Vec2 p = c + d * t;
    return {Clamp01(p.x), Clamp01(p.y)};
}

// Angle in [0, 360) travelled from `from` to `to` in the direction of `sign`.
float Travel(float from, float to, float sign) {
    // fmod keeps the sign of its input, so negative results are moved up a turn: from -90 to 180
    // with sign -1 gives -270, hence 90.
    float rel = std::fmod((to - from) * sign, 360.0f);
    return rel < 0 ? rel + 360.0f : rel;
}

}  // namespace

Span PreserveAspect(Vec2 rectSize, Vec2 spriteSize, Vec2 pivot) {
    Span s;
    // With a size of zero or less there is no aspect to keep, and the full span is returned.
    if (rectSize.x <= 0 || rectSize.y <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0) return s;
    const float rectAspect = rectSize.x / rectSize.y;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    if (rectAspect > spriteAspect) {
        // A square sprite in a 200x100 rectangle gets w = 1 / 2 = 0.5; with pivot 0.5 it spans
        // 0.25 to 0.75.
        const float w = spriteAspect / rectAspect;  // of the rectangle's width
        s.x0 = (1 - w) * pivot.x;
        s.x1 = s.x0 + w;
    } else {
        const float h = rectAspect / spriteAspect;
        s.y0 = (1 - h) * pivot.y;
        s.y1 = s.y0 + h;
    }
    return s;
}

// Cuts both rectangle and sprite at the borders and pairs up the cells. Border and sprite size
// must be in the same units, since one is divided by the other for the uv.
void SlicedPatches(Vec2 rectSize, Vec2 spriteSize, SpriteBorder b, std::vector<Patch>& out) {
    out.clear();
    if (rectSize.x <= 0 || rectSize.y <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0) return;
    // Borders in local units; in sprite fractions for the uv side.
    const float uvL = b.left / spriteSize.x, uvR = b.right / spriteSize.x;
    const float uvB = b.bottom / spriteSize.y, uvT = b.top / spriteSize.y;
    float l = b.left, r = b.right, bo = b.bottom, t = b.top;
    if (l + r > rectSize.x && l + r > 0) {
        // Only the drawn borders shrink; the uv cuts stay put. Borders of 20 and 20 in a rectangle
        // 20 wide give k = 0.5, so both become 10 and the middle column has no width.
        const float k = rectSize.x / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > rectSize.y && bo + t > 0) {
        const float k = rectSize.y / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {0, l / rectSize.x, 1 - r / rectSize.x, 1};
    const float ys[4] = {0, bo / rectSize.y, 1 - t / rectSize.y, 1};
    const float us[4] = {0, uvL, 1 - uvR, 1};
    const float vs[4] = {0, uvB, 1 - uvT, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Patch p{{xs[i], ys[j], xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}};
            // Drops cells without area, as from a border of 0 or a squeezed-out middle.
            if (!p.area.empty()) out.push_back(p);
        }
    }
}

bool TiledPatches(Vec2 rectSize, Vec2 tileSize, int maxTiles, std::vector<Patch>& out) {
    out.clear();
    // Nothing to draw is not the same as too many tiles, so this returns true with no patches.
    if (rectSize.x <= 0 || rectSize.y <= 0 || tileSize.x <= 0 || tileSize.y <= 0) return true;
    // The slack keeps a rounding error from adding a sliver of a tile: a ratio of 3.00001 still
    // gives 3. The counts stay double so that a huge product can be compared before any cast to
    // int.
    const double nx = std::ceil(rectSize.x / tileSize.x - 1e-4);
    const double ny = std::ceil(rectSize.y / tileSize.y - 1e-4);
    if (nx * ny > maxTiles) return false;
    for (int j = 0; j < static_cast<int>(ny); ++j) {
        for (int i = 0; i < static_cast<int>(nx); ++i) {
            const float x0 = i * tileSize.x, y0 = j * tileSize.y;
            // The last tile is cut in area and uv alike: 250 wide with tiles of 100 gives a third
            // tile from 200 to 250 with uv up to 0.5.
            const float x1 = std::min(rectSize.x, x0 + tileSize.x), y1 = std::min(rectSize.y, y0 + tileSize.y);
            out.push_back({{x0 / rectSize.x, y0 / rectSize.y, x1 / rectSize.x, y1 / rectSize.y},
                           {0, 0, (x1 - x0) / tileSize.x, (y1 - y0) / tileSize.y}});
        }
    }
    return true;
}

// Trims area and uv by the same share, so the sprite is cut off and not squeezed. For an area from
// 0.25 to 0.75, amount 0.5 and origin 1, the area starts at 0.5 and so does the uv. Methods other
// than Horizontal fill vertically.
Patch LinearFill(Image::FillMethod method, int origin, float amount, Span area) {
    amount = Clamp01(amount);
    Patch p{area, {0, 0, 1, 1}};
    const bool fromEnd = origin == 1;
    if (method == Image::FillMethod::Horizontal) {
        const float w = (area.x1 - area.x0) * amount;
        if (fromEnd) {
            p.area.x0 = area.x1 - w;
            p.uv.x0 = 1 - amount;
        } else {
            p.area.x1 = area.x0 + w;
            p.uv.x1 = amount;
        }
    } else {
        const float h = (area.y1 - area.y0) * amount;
        if (fromEnd) {
            p.area.y0 = area.y1 - h;
            p.uv.y0 = 1 - amount;
        } else {
            p.area.y1 = area.y0 + h;
            p.uv.y1 = amount;
        }
    }
    return p;
}

// Builds the fan as centre, start of the sweep, square corners passed on the way, end of the
// sweep. Radial360 from origin 2, clockwise, amount 0.25: it starts at 90 degrees and sweeps 90,
// giving (0.5, 0.5), (0.5, 1), the corner (1, 1) and (1, 0.5). At most 1 + 1 + 4 + 1 = 7 points
// are used.
Fan RadialFill(Image::FillMethod method, int origin, float amount, bool clockwise) {
    Fan fan;
    amount = Clamp01(amount);
    if (amount <= 0) return fan;
    // Wraps the origin into 0..3, negatives included: -1 becomes 3.
    const int k = ((origin % 4) + 4) % 4;
    Vec2 center;
    float start, range;
    switch (method) {
        case Image::FillMethod::Radial90: {
            static constexpr Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            center = corners[k];
            range = 90;
            // Both directions cover the same quarter from opposite edges: at the upper-left corner
            // clockwise runs from 0 to -90, the other way from -90 to 0.
            start = clockwise ? 90.0f - 90.0f * k : -90.0f * k;
            break;
        }
        case Image::FillMethod::Radial180: {
            static constexpr Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            center = edges[k];
            range = 180;
            start = clockwise ? 180.0f - 90.0f * k : -90.0f * k;
            break;
        }
        default:
            center = {0.5f, 0.5f};
            range = 360;
            start = -90.0f + 90.0f * k;
            break;
    }
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = range * amount;
    fan.points[fan.count++] = center;
    fan.points[fan.count++] = Exit(center, start);
    struct Corner {
        float travel;
        Vec2 p;
    } inside[4];
    int n = 0;
    static constexpr Vec2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 c : square) {
        const Vec2 d = c - center;
        if (d.sqrMagnitude() < 1e-8f) continue;  // the corner the fill turns about
        const float t = Travel(start, std::atan2(d.y, d.x) * kRad2Deg, sign);
        // Corners at either end of the sweep are left out, because Exit already yields those
        // points.
        if (t > 1e-3f && t < sweep - 1e-3f) inside[n++] = {t, c};
    }
    // At most four: an insertion sort (std::sort on so small an array trips a false g++ warning).
    for (int i = 1; i < n; ++i) {
        // The fan needs its corners in the order the sweep meets them, not the order of `square`.
        for (int j = i; j > 0 && inside[j].travel < inside[j - 1].travel; --j) std::swap(inside[j], inside[j - 1]);
    }
    for (int i = 0; i < n; ++i) fan.points[fan.count++] = inside[i].p;
    fan.points[fan.count++] = Exit(center, start + sign * sweep);
    return fan;
}

}  // namespace engine::sdl
