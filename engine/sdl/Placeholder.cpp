/*
 * Draws a filled box, four border strips and a centred name through the painter, back to front.
 * Sizes meant for the screen are divided by the transform's scale on each axis, so that mapping
 * them through toScreen restores them.
 */
#include "engine/sdl/Placeholder.h"

#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float kBorderUnits = 2;
constexpr float kLabelUnits = 18;  // small labels
constexpr float kLabelMarginUnits = 4;

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

}  // namespace

void DrawPlaceholder(Painter& painter, TextCache& texts, const std::string& name, const Affine& toScreen, Rect local,
                     float unitPixels, float outputScale, float alpha) {
    if (local.width <= 0 || local.height <= 0 || alpha <= 0) return;
    Vec2 q[4];
    toScreen.Corners(local, q);
    painter.Fill(q, WithAlpha(PlaceholderStyle::kFill, alpha));

    // Screen pixels per local unit along each axis, to keep the border even on a stretched rect.
    const float px = std::max(1e-4f, std::sqrt(toScreen.x.sqrMagnitude()));
    const float py = std::max(1e-4f, std::sqrt(toScreen.y.sqrMagnitude()));
    // When a local unit covers 2 screen pixels and unitPixels is 1, the strip is 1 local unit
    // thick. Half the side is the limit, so opposite strips cannot overlap.
    const float bx = std::min(local.width / 2, kBorderUnits * unitPixels / px);
    const float by = std::min(local.height / 2, kBorderUnits * unitPixels / py);
    const Color border = WithAlpha(PlaceholderStyle::kBorder, alpha);
    // The side strips stop short of the top and bottom ones; overlapping corners would look darker
    // or denser at partial alpha.
    const Rect edges[4] = {{local.x, local.y, local.width, by},
                           {local.x, local.y + local.height - by, local.width, by},
                           {local.x, local.y + by, bx, local.height - 2 * by},
                           {local.x + local.width - bx, local.y + by, bx, local.height - 2 * by}};
    for (const Rect& e : edges) {
        toScreen.Corners(e, q);
        painter.Fill(q, border);
    }

    if (name.empty()) return;
    const float labelScreen = kLabelUnits * unitPixels;
    const TextureRef* label =
        texts.Label(name, static_cast<int>(std::lround(labelScreen * outputScale)), PlaceholderStyle::kLabel);
    // Without a label texture, the box and its border still show.
    if (!label) return;
    // The label in local units, shrunk to fit inside the border with a margin.
    float w = label->width / outputScale / px;
    float h = label->height / outputScale / py;
    const float room = local.width - 2 * (bx + kLabelMarginUnits * unitPixels / px);
    const float roomH = local.height - 2 * by;
    if (room <= 0 || roomH <= 0) return;
    // The factor never exceeds 1, so short names keep their size; a label 100 wide with room for
    // 50 is halved on both axes.
    const float k = std::min({1.0f, room / w, roomH / h});
    w *= k;
    h *= k;
    const Rect box{local.x + (local.width - w) / 2, local.y + (local.height - h) / 2, w, h};
    toScreen.Corners(box, q);
    // The label's colour is already in its texture, so the tint carries only the fade.
    painter.Quad(q, *label, {}, {1, 1, 1, alpha});
}

}  // namespace engine::sdl
