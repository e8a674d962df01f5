/*
 * Works out a sprite's size and bounds from its pixel rectangle, pivot and transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Vec2 SpriteRenderer::size() const {
    if (!sprite || sprite->pixelsPerUnit() <= 0) return {};
    const Rect& r = sprite->rect();
    return {r.width / sprite->pixelsPerUnit(), r.height / sprite->pixelsPerUnit()};
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vec2 s = size();
    const Vec2 p = sprite->pivot();
    // A 200 by 100 sprite at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}.
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::worldBounds() const {
    const Rect b = localBounds();
    const Mat4 m = transform()->localToWorldMatrix();
    // All four corners are needed because rotation can make a different one extreme on each side:
    // a unit square turned 45 degrees is about 1.41 wide.
    const Vec3 corners[4] = {m.MultiplyPoint({b.x, b.y, 0}), m.MultiplyPoint({b.x + b.width, b.y, 0}),
                             m.MultiplyPoint({b.x, b.y + b.height, 0}),
                             m.MultiplyPoint({b.x + b.width, b.y + b.height, 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
