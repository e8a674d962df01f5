#pragma once
// A button that also reports taps while it is not interactable, so a screen can say why.
#include "engine/ui/Button.h"

class DisableButton : public engine::Button {
public:
    engine::Event<> onDisableClick;

    void OnPointerClick(engine::PointerEventData& e) override;
};
