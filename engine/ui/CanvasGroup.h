#pragma once
// Alpha, interactivity and touch blocking for a whole subtree.
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Transform;

// Nested groups combine: alphas multiply, and a subtree is interactable (or takes touches) only
// when every group above allows it, up to the first group that ignores its parents.
class CanvasGroup final : public UiBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Off: touches pass through everything below (to whatever lies behind).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

    // Combined alpha of the enabled groups on `t` and above.
    static float AlphaAt(const Transform* t);
    // Whether the enabled groups on `t` and above let its selectables be used.
    static bool AllowsInteraction(const Transform* t);

protected:
    void OnEnable() override {
        rectTransform();
        NotifyChanged();
    }
    void OnDisable() override { NotifyChanged(); }

private:
    void NotifyChanged();
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
