/*
 * Turns a list of rings with tweens that a looping routine starts anew each second while the
 * object is active in the hierarchy.
 */
#include "base/BuildingEff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void BuildingEff::OnEnable() {
    if (isStart) StartAni();
}

void BuildingEff::StartAni() {
    // A second spin beside the first would add its relative turns to the same rings.
    if (IsRunning(effect)) return;
    effect = StartRoutine(Spin(), "BuildingEff");
}

void BuildingEff::SetInitRotate() {
    for (engine::Transform* ring : _Circles) {
        if (!ring) continue;
        // A turn still under way would carry the ring off zero again.
        engine::tween::Kill(ring->gameObject());
        ring->SetLocalRotation(engine::Quat::identity());
    }
}

engine::Routine BuildingEff::Spin() {
    while (gameObject()->activeInHierarchy()) {
        for (size_t i = 0; i < _Circles.size(); ++i) {
            engine::Transform* ring = _Circles[i];
            if (!ring) continue;
            // With speed 30, ring 0 turns by +30 and ring 1 by -30; a null entry still counts
            // towards odd and even.
            const float turn = i % 2 == 0 ? speed : -speed;
            engine::tween::LocalRotateZ(ring, turn, 1).SetRelative();
        }
        co_await engine::WaitForSeconds(1);
    }
}
