#pragma once
// Self-running decorations behind the targets of the growth, compose, craft and decompose screens.
//
// Effect_Hexa: four hexagons spin in place and step around six anchors, two forward through the
// anchor indexes and two backward. Pausing (isStart false) mid-step keeps them where they are and
// shortens the step to the share not yet travelled, read from a marker that crosses 81 units
// during every step; the next start finishes that step in the remaining time.
//
// Effect_Circle: circles that keep turning by random amounts, neighbours in opposite directions,
// with three alpha looks (not ready, ready, full).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class Effect_Hexa : public engine::Behaviour {
public:
    static constexpr float kMarkerTravel = 81;
    static constexpr int kAnchors = 6;

    struct Hexa {
        engine::Transform* _Image = nullptr;
        int target_Idx = 0;
    };

    std::array<Hexa, 4> _Hexa{};
    std::array<engine::Transform*, kAnchors> _Pos{};
    engine::Transform* _TimeCheck = nullptr;
    float rotation_Speed = 90;    // degrees per second
    float revolution_Speed = 1;   // seconds per step
    bool isStart = false;
    engine::RoutineHandle effect;
    engine::Vec3 TimeVec{};
    float remainTime = 1;

    bool IsOrbiting() const { return IsRunning(effect); }

    void Start() override { ResetHexa(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Rest positions, first targets, no spin, a full step ahead.
    void ResetHexa();

private:
    engine::Routine Orbit();
};

class Effect_Circle : public engine::Behaviour {
public:
    static constexpr engine::Color kNoneAlpha{1, 1, 1, 1};
    static constexpr engine::Color kMiddleAlpha{1, 1, 1, 150 / 255.0f};
    static constexpr engine::Color kIsAlpha{1, 1, 1, 80 / 255.0f};

    std::vector<engine::Image*> _Circles;
    float speed = 1;  // degrees per unit of the random factor
    engine::Color None_Alpha = kNoneAlpha;
    engine::Color Middle_Alpha = kMiddleAlpha;
    engine::Color Is_Alpha = kIsAlpha;
    engine::RoutineHandle effect;
    bool isStart = false;  // start turning when shown

    bool IsTurning() const { return IsRunning(effect); }

    void StartAni();
    // Still, at the not-ready alpha.
    void NotReadyCompose();
    // Turning again, at the ready alpha.
    void ReadyCompose();
    void SetNoneAlpha(float time);

    void OnEnable() override;

private:
    void Colour(engine::Color c);
    engine::Routine Turn();
};
