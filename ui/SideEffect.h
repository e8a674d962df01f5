#pragma once
// The slide of a side panel: in from the right when shown, parked off-screen when hidden.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class SideEffect : public engine::Behaviour {
public:
    static constexpr float kOffX = 650;
    static constexpr float kSlideSeconds = 0.2f;

    engine::Handle<engine::Transform> _Side;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
