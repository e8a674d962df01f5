/*
 * Keeps a list of enabled toggles and switches the others off when one goes on. Toggle::Set calls
 * NotifyToggleOn, which calls Set(false) on the other members. Both loops over Set walk a copy of
 * the list, since change handlers may alter it.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    allowSwitchOff_ = true;
    // Copy: a change handler may rearrange the group.
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) t->Set(false, notify);
    allowSwitchOff_ = old;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (t == on || !t->isOn()) continue;
        // Switching off is the group's doing here, so the member's own refusal does not apply.
        bool old = allowSwitchOff_;
        // Besides permitting the change, this keeps Toggle::Set from calling NotifyToggleOn again.
        allowSwitchOff_ = true;
        t->Set(false, notify);
        allowSwitchOff_ = old;
    }
}

void ToggleGroup::EnsureValidState() {
    // An empty group is left alone, so enabling the group before its toggles is fine.
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    Toggle* first = GetFirstActiveToggle();
    if (first) NotifyToggleOn(first);
}

void ToggleGroup::OnDestroy() {
    // Only registered toggles are reached here; they must not keep referring to a destroyed group.
    for (Toggle* t : toggles_) t->group_.Reset();
    toggles_.clear();
}

}  // namespace engine
