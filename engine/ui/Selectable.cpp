/*
 * Reduces pointer, selection and interactable flags to one state and shows it as a tint on a
 * graphic. Input handlers only change their flag and call UpdateState, which picks the state
 * through currentState and paints it in DoStateTransition. Nothing is painted while the component
 * is inactive, so OnEnable repaints.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    rectTransform();
    // A target chosen before Awake is kept, even if it was set to null.
    if (!targetSet_) target_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (!on) {
        // Gives up the selection so that a control that was switched off does not keep it.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    UpdateState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

Graphic* Selectable::targetGraphic() const {
    // Looks again when no default was found earlier, which picks up a Graphic added after Awake.
    if (!targetSet_ && !target_) return GetComponent<Graphic>();
    return target_.Get();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // Otherwise the old graphic would keep the tint of the last state.
    if (Graphic* old = target_.Get(); old && old != g) old->SetTint({1, 1, 1, 1});
    target_ = g;
    targetSet_ = true;
    UpdateState();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    if (t == Transition::None) {
        // Must be reset here, because DoStateTransition does nothing for None.
        if (Graphic* g = targetGraphic()) g->SetTint({1, 1, 1, 1});
    }
    UpdateState();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    UpdateState();
}

// The order of the tests is the priority: a control both pressed and selected shows Pressed, and
// Disabled beats everything.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; currentState still reports Disabled then.
    pointerDown_ = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateState();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    UpdateState();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    UpdateState();
}

void Selectable::OnEnable() { UpdateState(); }

void Selectable::OnDisable() {
    // Clears the flags so that a control enabled again does not come back pressed or highlighted.
    // The tint is reset directly because UpdateState skips inactive components.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->SetTint({1, 1, 1, 1});
}

void Selectable::UpdateState() {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentState());
}

void Selectable::DoStateTransition(State state) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors_.normal;
    switch (state) {
        case State::Normal: c = colors_.normal; break;
        case State::Highlighted: c = colors_.highlighted; break;
        case State::Pressed: c = colors_.pressed; break;
        case State::Selected: c = colors_.selected; break;
        case State::Disabled: c = colors_.disabled; break;
    }
    float m = colors_.colorMultiplier;
    // The multiplier scales alpha too: 0.5 with a multiplier of 2 becomes 1. Nothing is clamped
    // here.
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace engine
