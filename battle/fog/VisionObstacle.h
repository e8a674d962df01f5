#pragma once
// Raised ground of the fog: an obstacle gives the cells it covers a ground level when the fog
// starts; observers below that level cannot see into or past those cells.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {
class Collider2D;
}

namespace Fog::Vision {

class VisionObstacle : public engine::Behaviour {
public:
    int16_t groundLevel = 1;
    // The level this obstacle gives the world point, 0 where it does not cover it.
    virtual int16_t GetGroundLevel(engine::Vec2 worldPosition) const = 0;
};

// The obstacle's shape is a 2D collider, its own or the first one below it.
class VisionObstacleCollider2D : public VisionObstacle {
public:
    engine::Collider2D* _collider = nullptr;

    void Awake() override;
    int16_t GetGroundLevel(engine::Vec2 worldPosition) const override;
};

}  // namespace Fog::Vision
