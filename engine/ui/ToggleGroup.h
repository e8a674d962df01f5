#pragma once
#include "engine/ui/UiBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

// At most one member is on; unless switching off is allowed, exactly one (once any member is on,
// tapping the one that is on leaves it on).
class ToggleGroup : public UiBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    // Switches every member off (this is allowed even when switching off is not).
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches the other members off because `t` went on.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    // More than one on: keeps the first; none on and switching off not allowed: the first goes on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
