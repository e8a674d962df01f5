/*
 * Stores how a sprite is drawn, reports its preferred size in canvas units, and filters touches by
 * the sprite's alpha. Setters return early when nothing changes and otherwise mark the graphic
 * dirty; only a new sprite also dirties the layout, because the preferred size comes from it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Sprite pixels per canvas unit: a sprite made at the reference density shows at pixel size.
float UnitsPerPixel(const Sprite& s) {
    // With a reference of 100, a sprite of 200 pixels per unit gives 0.5, so 64 pixels span 32
    // units. A density of zero or less counts as 1.
    return s.pixelsPerUnit() > 0 ? Canvas::referencePixelsPerUnit() / s.pixelsPerUnit() : 1.0f;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing.
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (on == fillClockwise_) return;
    fillClockwise_ = on;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = rectTransform();
    // With both anchors at one point the size delta is the whole size, not an addition to a
    // stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width * UnitsPerPixel(*sprite_) : 0; }

float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height * UnitsPerPixel(*sprite_) : 0; }

bool Image::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (alphaThreshold_ <= 0) return true;
    // No alpha exceeds 1, so such a threshold rejects every point, even without a sprite.
    if (alphaThreshold_ > 1) return false;
    if (!sprite_ || !sprite_->texture()) return true;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, &local)) return false;
    Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    // Maps the local point to 0..1 across the rectangle: with x = -50 and width 100, a local x of
    // 25 gives 0.75.
    Vec2 n{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    return sprite_->AlphaAt({Clamp01(n.x), Clamp01(n.y)}) >= alphaThreshold_;
}

}  // namespace engine
