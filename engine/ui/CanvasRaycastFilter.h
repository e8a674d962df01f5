#pragma once
#include "engine/core/Math.h"

namespace engine {

// A component that can refuse a touch at a screen point for its object and everything below it.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace engine
