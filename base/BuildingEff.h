#pragma once
// The rings turning on a busy building site, neighbours the opposite way round. The spin stops by
// itself once the effect is hidden and starts again when it is shown (when isStart is set).
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class Transform;
}

class BuildingEff : public engine::Behaviour {
public:
    // The rings, in order: even positions turn by +speed, odd ones by -speed, each second.
    std::vector<engine::Transform*> _Circles;
    float speed = 30;
    engine::RoutineHandle effect;
    bool isStart = true;

    void StartAni();
    // Every ring back to no turn (a production started or a construction cancelled).
    void SetInitRotate();

protected:
    void OnEnable() override;

private:
    engine::Routine Spin();
};
