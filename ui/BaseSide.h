#pragma once
// Base of the home screen's side panels: creation runs Init, showing Resume, hiding Pause. Three
// back buttons close the side.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class BaseSide : public engine::Behaviour {
public:
    struct SideBackButton {
        engine::Handle<engine::Button> _Button_Background;  // the dimmed area over the home screen
        engine::Handle<engine::Button> _Button_Arrow;
        engine::Handle<engine::Button> _Button_Bar;
    };
    SideBackButton _Button_Back;

    virtual void Init() = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    virtual void Open() = 0;
    virtual void Dismiss() = 0;

    // The click sound, the side's refresh of the home screen, then the side closes.
    void OnBack();

protected:
    void Awake() override;
    void OnEnable() override { Resume(); }
    void OnDisable() override { Pause(); }
    // What the home screen shows of this feature, redrawn as the side closes.
    virtual void RefreshHome() {}
    // Binds the back buttons and makes the transparent parts of the tab and the bar let touches
    // through; every side calls it from Init.
    void BindBackButtons();
};
