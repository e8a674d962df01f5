#pragma once
// The behaviours of pooled bullets: a shell flying a ballistic arc to a point (our own fixed-step
// integrator: gravity, a set launch velocity, arrival within 40 units, and a time-out so a shell
// that never passes close enough still lands when its flight time is over), and the smoke trail a
// missile leaves while it is out.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>

namespace engine {
class Transform;
}

namespace units {

class BallisticBullet : public engine::Behaviour {
public:
    // Shared by every shell. The battle's "up" is towards the viewer: the map lies in x and y,
    // so a shell climbs along z (drawn as a growing shell) and lands on the map.
    static inline engine::Vec3 gravity{0, 0, -980};
    static constexpr float kArrival = 40;

    engine::Vec3 prevPosition{};
    engine::Vec3 velocity{};
    engine::Vec3 targetPos{};
    std::function<void()> onComplete;
    bool isPlay = false;
    // The nose's angle below the horizontal, 0..360 (a rising shell reads 270..360).
    float pitch = 0;
    // Seconds flown since Fire, and the flight time of the arc fired.
    float flown = 0;
    float flightTime = 0;

    // False, firing nothing, when no arc at that angle reaches the point.
    bool Fire(engine::Vec3 target_pos, float angle, std::function<void()> on_complete);
    // The launch velocity from where the shell stands; none when unreachable at that angle.
    std::optional<engine::Vec3> BallisticVel(engine::Vec3 target_pos, float angle) const;
    // One integration step of `dt` seconds (the fixed step calls it).
    void Step(float dt);

    void Awake() override;
    void FixedUpdate() override;

private:
    void Arrive();
};

class MissileBullet : public engine::Behaviour {
public:
    engine::Transform* _Smoke_Pos = nullptr;

    void OnEnable() override;
    engine::Routine InstantiateSmoke();
};

}  // namespace units
