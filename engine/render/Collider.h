#pragma once
// Solid shapes in space that a ray can hit: what picks objects of a perspective scene under a
// touch. Shapes follow their object's transform (a box turns and stretches with it; a sphere
// grows with the largest scale axis and stays round).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <optional>
#include <vector>

namespace engine {

class Collider : public Behaviour {
public:
    ~Collider() override;

    Vec3 center{};

    // Distance along the ray to where it enters the shape (0 when it starts inside), or nothing.
    // `ray.direction` is unit length.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    // Enabled colliders on active objects, in enabling order.
    static const std::vector<Collider*>& enabledColliders();

    // Derived colliders that override these call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listed_ = false;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    std::optional<float> Intersect(const Ray& ray) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
