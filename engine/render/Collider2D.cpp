/*
 * Tracks enabled flat colliders and tests whether a world point lies in them. Boxes and polygons
 * bring the point into their local plane with ToLocal, while circles compare distances in world
 * space. Small tolerances keep points on an edge inside despite rounding.
 */
#include "engine/render/Collider2D.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<Collider2D*>& Enabled() {
    static std::vector<Collider2D*> list;
    return list;
}
}  // namespace

Collider2D::~Collider2D() {
    if (listed_) {
        auto& list = Enabled();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Collider2D::OnEnable() {
    if (!listed_) {
        Enabled().push_back(this);
        listed_ = true;
    }
}

void Collider2D::OnDisable() {
    if (listed_) {
        auto& list = Enabled();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        listed_ = false;
    }
}

// A reference to the live list, which changes as soon as a collider is enabled or disabled.
const std::vector<Collider2D*>& Collider2D::enabledColliders() { return Enabled(); }

Vec2 Collider2D::ToLocal(Vec2 p) const {
    const Transform* t = transform();
    // The object's own z puts the point in its plane as long as the object is not tilted.
    const Vec3 local = t->InverseTransformPoint({p.x, p.y, t->position().z});
    return Vec2{local.x, local.y} - offset;
}

bool BoxCollider2D::OverlapPoint(Vec2 p) const {
    const Vec2 l = ToLocal(p);
    const float e = 1e-4f;
    return std::fabs(l.x) <= size.x * 0.5f + e && std::fabs(l.y) <= size.y * 0.5f + e;
}

bool CircleCollider2D::OverlapPoint(Vec2 p) const {
    const Transform* t = transform();
    // Local space would turn the circle into an ellipse under uneven scale; here scale (2, 1) and
    // radius 0.5 give a radius of 1.
    const Vec3 centre = t->TransformPoint({offset.x, offset.y, 0});
    const Vec3 s = t->lossyScale();
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    return dx * dx + dy * dy <= r * r * (1 + 1e-5f);
}

bool PolygonCollider2D::OverlapPoint(Vec2 p) const {
    if (points.size() < 3) return false;
    const Vec2 l = ToLocal(p);
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // On an edge counts as inside, like the box and circle.
        const float cross = (b.x - a.x) * (l.y - a.y) - (b.y - a.y) * (l.x - a.x);
        const bool between = std::min(a.x, b.x) - 1e-4f <= l.x && l.x <= std::max(a.x, b.x) + 1e-4f &&
                             std::min(a.y, b.y) - 1e-4f <= l.y && l.y <= std::max(a.y, b.y) + 1e-4f;
        // The cross product is the distance from the line times the edge's length, so the
        // tolerance grows with the length.
        if (between && std::fabs(cross) <= 1e-4f * std::max(1.0f, (b - a).magnitude())) return true;
        // Each edge crossed on the way towards +x flips the result; an odd number means inside.
        // Comparing the ends this way counts a shared corner properly and skips level edges, which
        // would divide by zero.
        if ((a.y > l.y) != (b.y > l.y) && l.x < (b.x - a.x) * (l.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace engine
