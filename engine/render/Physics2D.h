#pragma once
// Picking world objects under a point: which enabled 2D colliders contain it, topmost first.
//
// Topmost is the reverse of the draw order of the renderer on the collider's object (or above
// it): higher sorting layer, then higher order in layer, then nearer the camera (lower z, or a
// shorter ray), then created later. A collider with no renderer sorts as "Default", order 0.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec3 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kDefaultRaycastLayers);

    // Colliders crossed by the ray where it meets each collider's plane.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
                                           int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           float distance = std::numeric_limits<float>::infinity(),
                                                           int layerMask = kDefaultRaycastLayers);
    // Through a screen point of the camera, within its far plane.
    static RaycastHit2D Raycast(const Camera& camera, Vec2 screenPoint, int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
