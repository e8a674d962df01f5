#pragma once
// Flat shapes in their object's local xy plane, for picking objects under a touch.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vec2 offset{};
    bool isTrigger = false;

    // Whether the world point lies inside (the point's z is ignored; edges count as inside).
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

    // Enabled colliders on active objects, in no particular order.
    static const std::vector<Collider2D*>& enabledColliders();

    // Derived colliders that override these call them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The world point in the collider's local plane.
    Vec2 ToLocal(Vec2 worldPoint) const;

private:
    bool listed_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 worldPoint) const override;
};

// Stays round under non-uniform scale: the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 worldPoint) const override;
};

// A simple polygon, convex or not, through local points in order.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    bool OverlapPoint(Vec2 worldPoint) const override;
};

}  // namespace engine
