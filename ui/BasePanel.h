#pragma once
// Base of the full-screen panels: showing and hiding run Resume and Pause, and the back key starts
// the panel's own routine when nothing else owns the input.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class BasePanel : public engine::Behaviour {
public:
    // Set just before the panel is replaced: its next hide and show skip Pause and Resume.
    bool isPreservation = false;

    virtual void Init() = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    virtual void Open() = 0;
    virtual void Dismiss() = 0;
    virtual engine::Routine BackKey() = 0;

    // Whether the back key may act now: input on, no popup or alert, the tutorial past step 7,
    // no tutorial go-to with a guide.
    static bool BackKeyAllowed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
