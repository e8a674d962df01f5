#pragma once
#include "engine/core/Behaviour.h"

// The popup that tells the player the session is gone; its confirmation restarts the game from the
// start scene. Its entry in the popup stack and its close button come with the popup framework,
// which binds the button to PopupClick.
class SessionErrorPopup : public engine::Behaviour {
public:
    void Open();
    void Dismiss();
    void Resume() {}
    void Pause() {}

    // Closes the popup, unloads the bundles, ends the server object and loads scene 0.
    void PopupClick();

    void OnEnable() override { Resume(); }
    void OnDisable() override { Pause(); }
};
