/*
 * Turns presses and drags into a value between two bounds and shows it through the anchors of a
 * fill and a handle. Pointer positions pass through UpdateDrag as a fraction from 0 to 1, then
 * through SetNormalizedValue to Set, which clamps, moves the visuals and notifies. A changed bound
 * or rounding mode also goes through Set, so the stored value follows the new limits.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = v < lo ? lo : (v > hi ? hi : v);
    return whole_ ? std::round(v) : v;
}

float Slider::value() const { return Clamp(value_); }

void Slider::Set(float v, bool notify) {
    float old = value_;
    value_ = Clamp(v);
    UpdateVisuals();
    // The comparison uses the clamped value, so asking for 12 while the value stands at a maximum
    // of 10 fires nothing. The visuals have already moved when listeners run.
    if (notify && value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (Approximately(min_, max_)) return 0;
    // Swapped bounds work too: min 10, max 0 and value 4 give (4 - 10) / (0 - 10) = 0.6.
    return Clamp01((value() - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* f = fill_.Get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // One end of the fill stays fixed: at 0.25 it spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed()) {
            (a == 0 ? mn.x : mn.y) = 1 - n;
        } else {
            (a == 0 ? mx.x : mx.y) = n;
        }
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handle_.Get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        float at = reversed() ? 1 - n : n;
        (a == 0 ? mn.x : mn.y) = at;
        (a == 0 ? mx.x : mx.y) = at;
        h->SetAnchors(mn, mx);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    // Checked on every drag event as well, so a slider disabled in mid-drag stops following the
    // pointer.
    return IsActive() && IsInteractable() && e.button == PointerButton::Left;
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!MayDrag(e)) return;
    offset_ = {};
    RectTransform* h = handle_.Get();
    Vec2 local;
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, e.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, &local)) {
        offset_ = local;  // grabbed the handle: keep the grip point under the finger
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = handle_ ? handle_->parentRect() : nullptr;
    if (!area && fill_) area = fill_->parentRect();
    if (!area) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, &local)) return;
    Rect r = area->rect();
    int a = axis();
    float extent = a == 0 ? r.width : r.height;
    if (extent <= 0) return;
    // Subtracting r.x measures from the area's edge: r.x = -100, width 200 and no offset turn a
    // local x of 50 into 0.75, which a reversed slider takes as 0.25.
    float along = (a == 0 ? local.x - r.x - offset_.x : local.y - r.y - offset_.y) / extent;
    float n = Clamp01(along);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

}  // namespace engine
