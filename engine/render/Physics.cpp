/*
 * Casts a ray by testing the enabled colliders in turn and keeping the nearest hit found so far.
 */
#include "engine/render/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Collider.h"
#include "engine/render/Layers.h"

namespace engine {

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit best;
    for (Collider* c : Collider::enabledColliders()) {
        const int layer = GetLayer(c->gameObject());
        // The range check comes first because shifting by a layer outside 0 to 31 would be
        // undefined.
        if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) continue;
        const std::optional<float> t = c->Intersect(ray);
        if (!t || *t > maxDistance) continue;
        if (!best || *t < best.distance) {
            best.collider = c;
            best.transform = c->transform();
            best.distance = *t;
            best.point = ray.GetPoint(*t);
        }
    }
    return best;
}

}  // namespace engine
