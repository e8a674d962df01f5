/*
 * Casts a screen point along z onto a rectangle's plane, takes the hit into local space and tests
 * it there, so rotated rectangles work too. Each step builds on the one before, and a null rect or
 * an edge-on plane comes back as false through all of them.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              Vec3* worldPoint) {
    if (!rect) return false;
    // The ray runs along z through the screen point; meet it with the rectangle's plane.
    Vec3 origin = rect->position();
    Vec3 normal = rect->rotation() * Vec3{0, 0, 1};
    if (std::fabs(normal.z) < 1e-6f) return false;
    Vec3 p{screenPoint.x, screenPoint.y, 0};
    // The ray starts at z 0 and runs along z, so t is itself the world z of the hit: an unrotated
    // rectangle at z 5 gives 5.
    float t = Vec3::Dot(origin - p, normal) / normal.z;
    if (worldPoint) *worldPoint = {p.x, p.y, t};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              Vec2* localPoint) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, &world)) return false;
    Vec3 local = rect->InverseTransformPoint(world);
    if (localPoint) *localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, &local)) return false;
    return rect->rect().Contains(local);
}

}  // namespace engine
