/*
 * Keeps an on/off value, shows it through a graphic's alpha and reports changes. Taps and code
 * both end in Set, which consults the group before the change is final. The toggle is registered
 * with its group only while enabled, but remembers the group when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    ToggleGroup* old = group_.Get();
    if (old == group) return;
    if (old) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    bool before = isOn_;
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // isOn_ is already updated, so AnyTogglesOn counts this toggle's new state. Switching off
        // the last one is undone here, leaving isOn_ equal to before and firing no event.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::Start() { ShowGraphic(); }

}  // namespace engine
