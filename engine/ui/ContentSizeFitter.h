#pragma once
// Sizes its own rectangle to what its layout elements ask for (a list's content, a label).
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class ContentSizeFitter final : public UiBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
