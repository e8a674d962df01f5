/*
 * Works out a subtree's opacity and usability by walking the parents afresh on every query, so no
 * combined value is stored that could go stale. Changing a flag, enabling or disabling tells the
 * UiBehaviours at and below this object; SetAlpha only stores the value.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <typename Fn>
void ForEachGroupAbove(const Transform* t, Fn fn) {
    for (; t; t = t->parent()) {
        for (const auto& f : RectTransform::UiOf(t).filters) {
            const CanvasGroup* g = f.group;
            if (!g || !g->isActiveAndEnabled()) continue;
            // A group that ignores its parents is still passed to fn before the walk ends there.
            // Disabled groups were skipped above, so their ignore flag cuts nothing off.
            if (!fn(*g) || g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Clamp01(a); }

void CanvasGroup::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (on == blocksRaycasts_) return;
    blocksRaycasts_ = on;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == ignoreParentGroups_) return;
    ignoreParentGroups_ = on;
    NotifyChanged();
}

bool CanvasGroup::IsRaycastLocationValid(Vec2) const { return blocksRaycasts_; }

float CanvasGroup::AlphaAt(const Transform* t) {
    float a = 1;
    ForEachGroupAbove(t, [&](const CanvasGroup& g) {
        // Nested alphas of 0.5 and 0.5 give 0.25; with no enabled group the result stays 1.
        a *= g.alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool allowed = true;
    ForEachGroupAbove(t, [&](const CanvasGroup& g) {
        if (!g.interactable_) allowed = false;
        return allowed;
    });
    return allowed;
}

void CanvasGroup::NotifyChanged() {
    if (!gameObject()) return;
    for (UiBehaviour* ui : gameObject()->GetComponentsInChildren<UiBehaviour>(true)) ui->OnCanvasGroupChanged();
}

}  // namespace engine
