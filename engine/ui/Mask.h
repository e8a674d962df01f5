#pragma once
// Stencil clipping by the shape of the graphic on the same object (drawn by the window back end);
// touches outside the mask's rectangle do not reach what it clips.
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

class Mask final : public UiBehaviour, public ICanvasRaycastFilter {
public:
    // Whether the masking graphic itself is drawn, or only clips.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on);
    Graphic* graphic() const;

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
