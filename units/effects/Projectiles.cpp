/*
 * Flies shells along a ballistic arc and trails smoke behind missiles. Fire solves the launch
 * velocity and stores target, callback and flight time; each fixed step then moves the shell until
 * Arrive ends the flight and runs the callback. The smoke routine shares nothing with the shells
 * and draws its puffs from the battle's effect pool.
 */
#include "units/effects/Projectiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "units/effects/EffectPool.h"

#include <cmath>

namespace units {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 180.0f / 3.1415927f;
}  // namespace

void BallisticBullet::Awake() { prevPosition = transform()->localPosition(); }

// At equal height, a target 980 units away at 45 degrees under gravity 980 gives sqrt(980 * 980 /
// 1) = 980 units per second.
std::optional<engine::Vec3> BallisticBullet::BallisticVel(engine::Vec3 target_pos, float angle) const {
    const float g = gravity.magnitude();
    if (g <= 0) return std::nullopt;
    const engine::Vec3 up = gravity * (-1.0f / g);
    engine::Vec3 d = target_pos - transform()->localPosition();
    const float h = engine::Vec3::Dot(d, up);
    d = d - up * h;
    float dist = d.magnitude();
    const float a = angle * kDegToRad;
    const float tanA = std::tan(a);
    const float sin2A = std::sin(2 * a);
    // A target straight above or below leaves no horizontal direction, and an angle such as 0 or
    // 120 would break the division or the root.
    if (dist <= 0 || tanA <= 0 || sin2A <= 0) return std::nullopt;
    d = d + up * (dist * tanA);
    dist += h / tanA;
    if (dist <= 0) return std::nullopt;
    const float speed = std::sqrt(dist * g / sin2A);
    return d.normalized() * speed;
}

bool BallisticBullet::Fire(engine::Vec3 target_pos, float angle, std::function<void()> on_complete) {
    const auto v = BallisticVel(target_pos, angle);
    // Returns before any field changes, so a refused shot leaves a running flight and its callback
    // as they were.
    if (!v) return false;
    targetPos = target_pos;
    onComplete = std::move(on_complete);
    velocity = *v;
    prevPosition = transform()->localPosition();
    flown = 0;
    // The time the arc takes over its horizontal distance; the time-out lands the shell then.
    const engine::Vec3 up = gravity.normalized() * -1.0f;
    engine::Vec3 horizontal = target_pos - prevPosition;
    horizontal = horizontal - up * engine::Vec3::Dot(horizontal, up);
    const engine::Vec3 vh = velocity - up * engine::Vec3::Dot(velocity, up);
    flightTime = vh.magnitude() > 0 ? horizontal.magnitude() / vh.magnitude() : 0;
    isPlay = true;
    return true;
}

void BallisticBullet::FixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void BallisticBullet::Step(float dt) {
    if (!isPlay) return;
    // Velocity changes before position, so the move already includes this step's gravity.
    velocity += gravity * dt;
    transform()->SetLocalPosition(transform()->localPosition() + velocity * dt);
    flown += dt;
    const engine::Vec3 pos = transform()->localPosition();
    const engine::Vec3 delta = pos - prevPosition;
    const engine::Vec3 up = gravity.normalized() * -1.0f;
    const float rise = engine::Vec3::Dot(delta, up);
    const float across = (delta - up * rise).magnitude();
    // A climb of 1 over 1 across gives -45, stored as 315; the same fall gives 45.
    pitch = std::atan2(-rise, across) * kRadToDeg;
    if (pitch < 0) pitch += 360;
    prevPosition = pos;
    if (engine::Vec3::Distance(targetPos, pos) < kArrival || flown >= flightTime) Arrive();
}

void BallisticBullet::Arrive() {
    // Cleared first, so the callback may fire the shell again.
    isPlay = false;
    // Moved to a local because Fire, called from the callback, assigns onComplete while the
    // callback is still running.
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
}

// Pooled missiles are reused, so the trail starts at every activation.
void MissileBullet::OnEnable() { StartRoutine(InstantiateSmoke(), "InstantiateSmoke"); }

engine::Routine MissileBullet::InstantiateSmoke() {
    while (gameObject()->activeInHierarchy()) {
        engine::Transform* at = _Smoke_Pos ? _Smoke_Pos : transform();
        if (EffectPool::Instance) {
            // The puff goes under the missile's parent, not the missile, so it stays behind as the
            // missile flies on.
            if (engine::GameObject* puff = EffectPool::Instance->PopFromPool("MissileSmoke", transform()->parent())) {
                puff->SetActive(true);
                puff->transform()->SetPosition(at->position());
                puff->transform()->SetRotation(at->rotation());
                if (auto* effect = puff->GetComponent<B_BaseEffect>()) effect->Init();
            }
        }
        engine::EndOfFrame endOfFrame;
        co_await endOfFrame;
    }
}

}  // namespace units
