#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

// The short vertical pop of a popup's box each time the popup is shown.
class PopupEffect : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.08f;

    engine::RectTransform* _Popup = nullptr;
    // A popup that stops the game's time pops on unscaled time, or it would never open.
    bool _IgnoreTimeScale = false;

    void OpenEffect();
    void ResetEffect();

    void OnEnable() override { OpenEffect(); }
    void OnDisable() override { ResetEffect(); }
};
