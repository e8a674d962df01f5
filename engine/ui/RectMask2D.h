#pragma once
// Rectangular clipping of everything below the object, for drawing and for touches.
#include "engine/render/Texture.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask2D final : public UiBehaviour, public ICanvasRaycastFilter {
public:
    // World-space clip rectangle: this rectangle's bounds, cut by the rectangular clips above.
    Rect clipRect() const;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
