/*
 * Tracks enabled colliders and finds where a ray enters a box or a sphere. The box is tested in
 * its own space, the sphere in world space, and both answer with a distance along the world ray,
 * so that hits on different shapes can be compared. Registration follows OnEnable and OnDisable,
 * with listed_ preventing double entries.
 */
#include "engine/render/Collider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<Collider*>& Enabled() {
    static std::vector<Collider*> list;  // in enabling order
    return list;
}
}  // namespace

Collider::~Collider() {
    // A collider destroyed while listed must not leave its pointer in the list.
    if (listed_) {
        auto& list = Enabled();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Collider::OnEnable() {
    if (!listed_) {
        Enabled().push_back(this);
        listed_ = true;
    }
}

void Collider::OnDisable() {
    if (listed_) {
        auto& list = Enabled();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        listed_ = false;
    }
}

// This is the live list: enabling or disabling a collider while walking it invalidates the
// iterators.
const std::vector<Collider*>& Collider::enabledColliders() { return Enabled(); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the box's own space the ray keeps its parameter, so the slab distances are world ones.
    const Mat4 toLocal = transform()->worldToLocalMatrix();
    const Vec3 o = toLocal.MultiplyPoint(ray.origin);
    // Must not be normalised: in a box scaled by 2 the direction has length 0.5, so a local gap of
    // 3 gives the world distance 6.
    const Vec3 d = toLocal.MultiplyVector(ray.direction);
    const float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
    const float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    // Starting at 0 yields 0 for a ray from inside and rules out boxes behind the origin, whose
    // tFar is negative.
    float tNear = 0, tFar = std::numeric_limits<float>::infinity();
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces: the ray is between them all along or misses.
        if (std::fabs(ds[a]) < 1e-9f) {
            if (os[a] < lo[a] || os[a] > hi[a]) return std::nullopt;
            continue;
        }
        float t0 = (lo[a] - os[a]) / ds[a], t1 = (hi[a] - os[a]) / ds[a];
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 s = transform()->lossyScale();
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vec3 c = transform()->TransformPoint(center);
    const Vec3 oc = ray.origin - c;
    const float b = Vec3::Dot(oc, ray.direction);
    const float q = Vec3::Dot(oc, oc) - r * r;
    if (q <= 0) return 0.0f;  // starts inside
    const float disc = b * b - q;
    // A positive b means the centre lies behind the origin, so the sphere is being left.
    if (disc < 0 || b > 0) return std::nullopt;
    // The nearer root: 5 units from the centre with radius 1, b is -5, q 24 and disc 1, giving 4.
    return -b - std::sqrt(disc);
}

}  // namespace engine
