#pragma once
// Conversions between screen points and rectangles of screen-space canvases.
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // Screen pixels (lower-left origin, y up) to a point in the rectangle's local space, on the
    // rectangle's plane. False when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint, Vec2* localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, Vec3* worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint);
    // Screen-space canvases share world space with the screen, so this is the point's x and y.
    static Vec2 WorldToScreenPoint(Vec3 world) { return {world.x, world.y}; }
};

}  // namespace engine
