/*
 * Maps a value and a size to the anchors of a handle inside its parent track, and maps presses and
 * drags back to a value. Input goes through Set, which clamps, redraws the handle and notifies
 * listeners only if the visible value changed. value_ keeps the unsnapped number, while value()
 * applies the steps on reading.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float old = value();
    value_ = Clamp01(v);
    // Compares snapped values, so dragging within one step raises no event.
    if (value() == old) {
        UpdateVisuals();
        return;
    }
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    size_ = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handle_.Get();
    if (!h) return;
    Vec2 mn{0, 0}, mx{1, 1};
    // The handle travels only the part of the track it does not cover: value 0.5 and size 0.2 give
    // anchors 0.4 to 0.6. The other axis stays at 0..1 and spans the track.
    float movement = value() * (1 - size_);
    float& lo = axis() == 0 ? mn.x : mn.y;
    float& hi = axis() == 0 ? mx.x : mx.y;
    if (reversed()) {
        lo = 1 - movement - size_;
        hi = 1 - movement;
    } else {
        lo = movement;
        hi = movement + size_;
    }
    h->SetAnchors(mn, mx);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    offset_ = {};
    RectTransform* h = handle_.Get();
    if (!MayDrag(e) || !h) return;
    if (RectTransformUtility::RectangleContainsScreenPoint(h, e.position)) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, &local)) return;
    // Below or left of the handle (in value terms) pages back, otherwise forward.
    float along = axis() == 0 ? local.x : local.y;
    bool forward = (along > 0) != reversed();
    // Pages from the unsnapped value_, so pages smaller than a step still add up to one.
    SetValue(value_ + (forward ? size_ : -size_));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    RectTransform* h = handle_.Get();
    if (!MayDrag(e) || !h) return;
    offset_ = {};
    Vec2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(h, e.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, &local)) {
        // Remembers where the handle was grabbed so it does not jump to center itself on the
        // pointer.
        offset_ = local - h->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* h = handle_.Get();
    RectTransform* track = h ? h->parentRect() : nullptr;
    if (!track) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, &local)) return;
    Rect tr = track->rect();
    // Size minus sizeDelta is the span given by the anchors; half of it leads from the handle's
    // center to its lower corner. On a track of 100 with size 0.2, sizeDelta 0 and the pointer at
    // 50, the corner is 40 and the value 40 / 80 = 0.5.
    Vec2 handleCorner = local - offset_ - Vec2{tr.x, tr.y} - (h->rect().size() - h->sizeDelta()) * 0.5f;
    float parentSize = axis() == 0 ? tr.width : tr.height;
    float remaining = parentSize * (1 - size_);
    // A handle that fills the track has no room to move, and the division below would be by zero.
    if (remaining <= 0) return;
    float along = axis() == 0 ? handleCorner.x : handleCorner.y;
    float v = along / remaining;
    SetValue(reversed() ? 1 - v : v);
}

}  // namespace engine
