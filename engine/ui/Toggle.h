#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch. onValueChanged fires whenever the value actually changes, whether by a tap
// or from code; in a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on (its canvas alpha follows the value).
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
};

}  // namespace engine
