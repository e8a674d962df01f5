/*
 * Computes a mask's world clip rectangle and tests touches against its own rectangle alone.
 * Turning it on or off marks the draw list dirty at its transform.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

Rect RectMask2D::clipRect() const {
    Rect r = rectTransform()->worldRect();
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        const auto& masks = RectTransform::UiOf(t).rectMasks;
        const RectMask2D* above = masks.empty() ? nullptr : masks.front();
        // An object without an active mask is passed over but the walk goes on, so masks higher up
        // still cut the result.
        if (!above || !above->isActiveAndEnabled()) continue;
        Rect o = above->rectTransform()->worldRect();
        float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        float x1 = std::min(r.x + r.width, o.x + o.width), y1 = std::min(r.y + r.height, o.y + o.height);
        // Sizes stop at 0 when the rectangles miss each other: spans 0..10 and 30..40 give x0 30,
        // x1 10 and width 0.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return r;
}

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

void RectMask2D::OnEnable() {
    rectTransform();
    UiSystem::Get().MarkDrawListDirtyAt(transform());
}

void RectMask2D::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->MarkDrawListDirtyAt(transform());
}

}  // namespace engine
