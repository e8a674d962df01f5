/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. World
 * and viewport points are related through the camera's local space and the half-height of the view
 * at a given distance; viewport and screen points through the pixel rectangle. The conversions
 * between world and screen, and the rays, are chained from these. The list holds plain pointers,
 * so enabling, disabling and destruction must all keep it in step with listed_.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;  // in enabling order
    return list;
}
}  // namespace

Camera::~Camera() {
    // Covers a camera destroyed while still listed, which would leave a dangling pointer behind.
    if (listed_) {
        auto& list = Enabled();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Camera::OnEnable() {
    if (!listed_) {
        Enabled().push_back(this);
        listed_ = true;
    }
}

void Camera::OnDisable() {
    if (listed_) {
        auto& list = Enabled();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        listed_ = false;
    }
}

// Returns null when no enabled camera is marked. Disabling and enabling a camera again moves it to
// the back of the list, which can change the answer when several are marked.
Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->isMainCamera) return c;
    }
    return nullptr;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    // The caller gets a copy, so cameras may be enabled or disabled while it is walked.
    out.assign(Enabled().begin(), Enabled().end());
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer.
    for (size_t i = 1; i < out.size(); ++i) {
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
    }
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The edges are clamped, not the size: x -0.25 with width 1 shows 0 to 0.75 of the screen.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::cameraToWorld() const {
    const Transform* t = transform();
    return Mat4::TRS(t->position(), t->rotation(), Vec3::one());
}

Rect Camera::visibleWorldRect() const {
    // With perspective the half-height at z 0 is 0, and both corners would fall on the eye.
    const Vec3 a = ViewportToWorldPoint({0, 0, 0});
    const Vec3 b = ViewportToWorldPoint({1, 1, 0});
    // A turned camera can swap the corners, so the smaller coordinates are picked.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

float Camera::halfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // Half the angle, in radians: 60 degrees at distance 10 gives 10 * tan(30°), about 5.77.
    // Behind the eye the result is negative.
    return distance * std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = cameraToWorld().inverse().MultiplyPoint(world);
    // With perspective the view widens with the distance; a point on the eye's plane has none.
    const float halfH = halfHeightAt(local.z);
    const float halfW = halfH * aspect();
    // Local -halfW..halfW maps to 0..1. Where the view has no extent, the centre 0.5 stands in for
    // a division by zero.
    return {halfW != 0 ? (local.x / halfW + 1) * 0.5f : 0.5f, halfH != 0 ? (local.y / halfH + 1) * 0.5f : 0.5f,
            local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const float halfH = halfHeightAt(v.z);
    const float halfW = halfH * aspect();
    return cameraToWorld().MultiplyPoint({(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z});
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect r = pixelRect();
    // An empty rectangle yields 0 instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 v) const {
    const Vec3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return {origin, (transform()->rotation() * Vec3{0, 0, 1}).normalized()};
    // The eye, the near-plane point and the point at distance 1 lie on one line, so eye to this
    // point gives the direction even if nearClipPlane is 0.
    const Vec3 through = ViewportToWorldPoint({v.x, v.y, 1});
    return {origin, (through - transform()->position()).normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    const Vec3 v = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
