/*
 * Finds the obstacle's collider on waking and answers point queries with its ground level, or 0
 * without a collider or hit.
 */
#include "battle/fog/VisionObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Collider2D.h"

namespace Fog::Vision {

void VisionObstacleCollider2D::Awake() {
    if (!_collider) _collider = GetComponentInChildren<engine::Collider2D>(true);
}

int16_t VisionObstacleCollider2D::GetGroundLevel(engine::Vec2 worldPosition) const {
    return _collider && _collider->OverlapPoint(worldPosition) ? groundLevel : int16_t{0};
}

}  // namespace Fog::Vision
