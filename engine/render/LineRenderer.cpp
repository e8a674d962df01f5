/*
 * Stores the points of a line and hands them out by index, raw or in world space; bad indexes are
 * tolerated rather than fatal.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { points_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: point {} of {}", index, positionCount());
        return;
    }
    points_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // A bad index reads as the zero vector without a log line, while SetPosition reports it.
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)];
}

Vec3 LineRenderer::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

}  // namespace engine
