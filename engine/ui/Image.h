#pragma once
// A sprite (or a flat colour without one), optionally filled in part like a gauge.
#include "engine/render/Texture.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace engine {

class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // Which edge (or corner) the fill grows from; the meaning depends on the fill method.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    // A touch counts only where the sprite's alpha is at least this (0: anywhere in the rect).
    float alphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float t) { alphaThreshold_ = t; }

    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaThreshold_ = 0;
};

}  // namespace engine
