/*
 * Reports stored numbers as layout sizes, so nothing has to be calculated and the interface's
 * empty calculate calls are kept. Changes go through setters that mark the layout for a rebuild,
 * and so do enabling and disabling, since the element then starts or stops counting.
 */
#pragma once
// Sizes set by hand for an object in a layout, overriding what its graphics report.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Values below 0 are unset and leave the other elements' sizes in place.
class LayoutElement final : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int p);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // Takes the field by reference so that the six size setters share one change test.
    void Set(float& field, float v);
    void SetDirty();
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the interface's default of 0, so a size set here beats that of an element which
    // keeps the default, even if it is smaller.
    int priority_ = 1;
};

}  // namespace engine
