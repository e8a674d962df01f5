/*
 * Moves and turns decorative pictures with coroutines that start short tweens and wait out their
 * length. For the hexagons, Update watches isStart: it spins them and keeps the orbit routine
 * alive while set, and freezes the step once it is cleared. The time left is kept in remainTime,
 * which the next run of the routine uses for its first step. The circles need no such bookkeeping,
 * since each turn starts from the angle they have.
 */
#include "ui/effects/OrbitEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace {

// Where each hexagon rests and which anchor it heads for first.
constexpr std::array<engine::Vec3, 4> kRestPositions = {{{41, 71, 0}, {-41, -71, 0}, {-41, 71, 0}, {41, -71, 0}}};
constexpr std::array<int, 4> kFirstTargets = {2, 5, 5, 2};

}  // namespace

// Kills the moves before placing the hexagons, as a running tween would pull them off their rest
// positions again. Targets are reset even for entries without an image.
void Effect_Hexa::ResetHexa() {
    for (size_t i = 0; i < _Hexa.size(); ++i) {
        engine::Transform* t = _Hexa[i]._Image;
        _Hexa[i].target_Idx = kFirstTargets[i];
        if (!t) continue;
        engine::tween::Kill(t);
        t->SetLocalPosition(kRestPositions[i]);
        t->SetLocalRotation(engine::Quat::identity());
    }
    remainTime = revolution_Speed;
}

void Effect_Hexa::OnEnable() { effect = StartRoutine(Orbit(), "Effect_Hexa"); }

void Effect_Hexa::OnDisable() {
    // The routine stops with the object; the next show starts from the rest positions.
    effect = {};
    ResetHexa();
}

void Effect_Hexa::Update() {
    if (isStart) {
        const float step = rotation_Speed * engine::Time::deltaTime();
        for (const Hexa& h : _Hexa) {
            if (h._Image) h._Image->SetLocalRotation(h._Image->localRotation() * engine::Quat::AngleAxis(step, {0, 0, 1}));
        }
        // After a pause the routine is gone, so it is started anew here and picks up the kept
        // targets and remainTime.
        if (!IsRunning(effect)) effect = StartRoutine(Orbit(), "Effect_Hexa");
        return;
    }
    // Past this point runs once per pause: clearing the handle below makes later frames return
    // here, so remainTime is shortened only once.
    if (!IsRunning(effect)) return;
    for (const Hexa& h : _Hexa) {
        if (h._Image) engine::tween::Kill(h._Image);
    }
    StopRoutine(effect);
    effect = {};
    if (_TimeCheck) {
        engine::tween::Kill(_TimeCheck);
        TimeVec = _TimeCheck->localPosition();
        _TimeCheck->SetLocalPosition({0, 0, 0});
    }
    // The marker covers 81 units in remainTime, so x / 81 is the share done. With 1 s and x at 27,
    // 1 - 27/81 leaves 0.67 s; a second pause halfway through that leaves 0.33 s.
    remainTime = remainTime + remainTime * (TimeVec.x / -kMarkerTravel);
}

engine::Routine Effect_Hexa::Orbit() {
    for (;;) {
        auto started = engine::WaitUntil([this] { return isStart; });
        co_await started;
        if (_TimeCheck) _TimeCheck->SetLocalPosition({0, 0, 0});
        for (const Hexa& h : _Hexa) {
            engine::Transform* anchor = _Pos[static_cast<size_t>(h.target_Idx)];
            if (h._Image && anchor) {
                engine::tween::LocalMove(h._Image, anchor->localPosition(), remainTime).SetEase(engine::Ease::Linear);
            }
        }
        // Linear, so the marker's x is the share of the step that has passed.
        if (_TimeCheck) {
            engine::tween::LocalMove(_TimeCheck, {kMarkerTravel, 0, 0}, remainTime).SetEase(engine::Ease::Linear);
        }
        co_await engine::WaitForSeconds(remainTime);
        // Only the resumed step is short; the following ones take the full time.
        remainTime = revolution_Speed;
        for (size_t i = 0; i < _Hexa.size(); ++i) {
            int& target = _Hexa[i].target_Idx;
            // Adding kAnchors - 1 steps back without going negative. From 2, 5, 5, 2 the next
            // targets are 3, 0, 4, 1.
            target = i < 2 ? (target + 1) % kAnchors : (target + kAnchors - 1) % kAnchors;
        }
    }
}

void Effect_Circle::OnEnable() {
    if (isStart) StartAni();
}

void Effect_Circle::StartAni() {
    // The check keeps repeated calls from running two turning loops on the same circles.
    if (!IsRunning(effect)) effect = StartRoutine(Turn(), "Effect_Circle");
}

void Effect_Circle::Colour(engine::Color c) {
    for (engine::Image* circle : _Circles) {
        if (circle) circle->SetColor(c);
    }
}

void Effect_Circle::NotReadyCompose() {
    // The loop is stopped first so that it starts no further turns after the kill.
    StopRoutine(effect);
    effect = {};
    for (engine::Image* circle : _Circles) {
        if (circle) engine::tween::Kill(circle->gameObject());
    }
    Colour(Is_Alpha);
}

void Effect_Circle::ReadyCompose() {
    StartAni();
    Colour(Middle_Alpha);
}

void Effect_Circle::SetNoneAlpha(float time) {
    for (engine::Image* circle : _Circles) {
        if (circle) engine::tween::Fade(circle, 1, time);
    }
}

engine::Routine Effect_Circle::Turn() {
    while (gameObject()->activeInHierarchy()) {
        for (size_t i = 0; i < _Circles.size(); ++i) {
            engine::Image* circle = _Circles[i];
            if (!circle) continue;
            // Even circles turn one way, odd ones the other.
            const int factor = i % 2 == 0 ? engine::Random::Range(1, 90) : -engine::Random::Range(1, 90);
            // Relative to the current angle and as long as the wait below, so one turn follows
            // another.
            engine::tween::LocalRotateZ(circle->gameObject()->transform(), static_cast<float>(factor) * speed, 1)
                .SetRelative();
        }
        co_await engine::WaitForSeconds(1);
    }
}
