/*
 * Setters and dimension changes only request a rebuild; the size is written in Fit, reached
 * through SetLayoutHorizontal for axis 0 and SetLayoutVertical for axis 1.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/App.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == horizontal_) return;
    horizontal_ = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == vertical_) return;
    vertical_ = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // A request made while inactive is dropped, not remembered; OnEnable makes a new one.
    if (!App::Current() || !IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    // Returning before any write leaves an unconstrained axis at its present size.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
