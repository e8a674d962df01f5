#pragma once
// An order line left on the map from an attacker to its target while the order is queued: a
// straight strip whose texture flows towards the target, with an arrow head at the target.
//
// Points are in the space of the layer the line lies on (the map in x and y, z towards the
// viewer). The strip is the line's `renderer`; the head is turned by the heading of the line
// seen on the map.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {
class RawImage;
class RectTransform;
class Transform;
}  // namespace engine

namespace battle {

class Line : public engine::Behaviour {
public:
    static constexpr float kWidth = 14;
    static constexpr float kFlowSeconds = 1;
    // The standard order line and the yellow one of skill orders.
    static constexpr engine::Color kRed{1, 0.3f, 0.2f, 0.85f};
    static constexpr engine::Color kYellow{1, 0.92f, 0.1f, 0.85f};

    // The arrow head, part of the line's template.
    engine::Transform* _arrow = nullptr;
    // The strip drawn between the two points, taken from the line's own object when it wakes.
    engine::RawImage* renderer = nullptr;

    // Lays the line from a to b and starts the texture's flow.
    void SetLine(engine::Vec3 a, engine::Vec3 b);
    const std::array<engine::Vec3, 2>& points() const { return points_; }

    // The heading from a to b over the x and z axes (0 along +z, growing towards +x).
    static float AngleInRad(engine::Vec3 a, engine::Vec3 b);
    static float AngleInDeg(engine::Vec3 a, engine::Vec3 b);
    // The depth a point is drawn at: 5 nearer the viewer above 0, else 1 farther.
    static float LineDepth(float z);

    // A line object under `parent`: the strip in `color` and its head, hidden until laid.
    static Line* Build(engine::Transform* parent, engine::Color color);

    void Awake() override;

private:
    std::array<engine::Vec3, 2> points_{};
};

}  // namespace battle
