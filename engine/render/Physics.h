#pragma once
// Rays against the solid colliders of a perspective scene.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <limits>

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's own object
    Vec3 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics {
public:
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // The nearest enabled collider on an active object that the ray enters within maxDistance
    // (ties go to the one enabled first); an empty hit when none.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                              int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
