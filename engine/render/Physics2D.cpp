/*
 * Answers point and ray picks by gathering the matching enabled colliders as candidates, sorting
 * them topmost first and returning the front one or all of them. The point path tests x and y
 * directly; the ray path first finds where the ray crosses each collider's plane. Both share the
 * Above ordering, so a higher sorting layer or order wins over what is merely closer.
 */
#include "engine/render/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Layers.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Candidate {
    RaycastHit2D hit;
    int layerValue;
    int order;
    float nearness;  // smaller is nearer the camera
    int id;
};

Candidate MakeCandidate(Collider2D* c, Vec3 point, float distance, float nearness) {
    // Without a renderer the collider's own instance ID breaks ties; with one, the renderer's
    // does, as in the draw order.
    Candidate k{{c, point, distance}, 0, 0, nearness, c->GetInstanceID()};
    if (const Renderer* r = c->GetComponentInParent<Renderer>()) {
        k.layerValue = r->sortingLayerValue();
        k.order = r->sortingOrder;
        k.id = r->GetInstanceID();
    }
    return k;
}

// Has to use the keys of Renderer::DrawsBefore in reverse, or picks stop matching the picture.
// Within one layer, order 5 at z 3 ranks above order 2 at z 1.
bool Above(const Candidate& a, const Candidate& b) {
    if (a.layerValue != b.layerValue) return a.layerValue > b.layerValue;
    if (a.order != b.order) return a.order > b.order;
    if (a.nearness != b.nearness) return a.nearness < b.nearness;
    return a.id > b.id;
}

bool InMask(const Collider2D* c, int mask) {
    const int layer = GetLayer(c->gameObject());
    return (mask & (1 << layer)) != 0;
}

std::vector<Candidate> PointCandidates(Vec2 p, int mask) {
    std::vector<Candidate> out;
    for (Collider2D* c : Collider2D::enabledColliders()) {
        if (!InMask(c, mask) || !c->OverlapPoint(p)) continue;
        const float z = c->transform()->position().z;
        out.push_back(MakeCandidate(c, {p.x, p.y, z}, 0, z));
    }
    std::sort(out.begin(), out.end(), Above);
    return out;
}

std::vector<Candidate> RayCandidates(const Ray& ray, float distance, int mask) {
    std::vector<Candidate> out;
    for (Collider2D* c : Collider2D::enabledColliders()) {
        if (!InMask(c, mask)) continue;
        const Transform* t = c->transform();
        const Vec3 normal = t->rotation() * Vec3{0, 0, 1};
        const float denom = Vec3::Dot(normal, ray.direction);
        // A ray parallel to the plane has no single crossing, and dividing by a near-zero value
        // would give a huge distance.
        if (std::fabs(denom) < 1e-6f) continue;
        // For a plane at z 0 facing +z and a ray from z -10 along +z, this is (0 + 10) / 1 = 10; a
        // negative value lies behind the origin.
        const float d = Vec3::Dot(normal, t->position() - ray.origin) / denom;
        if (d < 0 || d > distance) continue;
        const Vec3 hit = ray.GetPoint(d);
        if (!c->OverlapPoint({hit.x, hit.y})) continue;
        out.push_back(MakeCandidate(c, hit, d, d));
    }
    std::sort(out.begin(), out.end(), Above);
    return out;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    auto all = PointCandidates(point, layerMask);
    return all.empty() ? nullptr : all.front().hit.collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (const Candidate& k : PointCandidates(point, layerMask)) out.push_back(k.hit.collider);
    return out;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    auto all = RayCandidates(ray, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front().hit;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    for (const Candidate& k : RayCandidates(ray, distance, layerMask)) out.push_back(k.hit);
    return out;
}

RaycastHit2D Physics2D::Raycast(const Camera& camera, Vec2 screenPoint, int layerMask) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    return GetRayIntersection(ray, camera.farClipPlane - camera.nearClipPlane, layerMask);
}

}  // namespace engine
