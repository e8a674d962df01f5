#pragma once
#include "engine/core/Behaviour.h"

// The abstract popup. A popup is shown and hidden by switching its object in Open and Dismiss;
// the engine's enable and disable callbacks then run Resume and Pause, so a popup refreshes itself
// on every show, also when a closing popup uncovers it. Init runs once, at the first activation.
class BasePopup : public engine::Behaviour {
public:
    // Where the account popups were opened from, so they can return there.
    enum class From { None = 0, GameInfo = 1, Setting = 2 };

    virtual void Init() = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    virtual void Open() = 0;
    virtual void Dismiss() = 0;

    void Awake() override { Init(); }
    void OnEnable() override { Resume(); }
    void OnDisable() override { Pause(); }
};
