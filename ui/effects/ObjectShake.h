#pragma once
// Shakes of an object around a centre, the intensity falling by the decay every frame; no shake at
// an intensity of 0 or below. ObjectShake works in world space and takes its centre at each
// Shake(); ObjectLocalShake stays in the local horizontal plane around the local position it had
// when it was created (the battle camera's explosions).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ObjectShake : public engine::Behaviour {
public:
    engine::Vec3 originPosition{};
    float shake_decay = 0.02f;
    float shake_intensity = 0;
    float coef_shake_intensity = 0.4f;

    float ShakeDecay() const { return shake_decay; }
    void SetShakeDecay(float v) { shake_decay = v; }
    float ShakeIntensity() const { return shake_intensity; }
    void SetShakeIntensity(float v) { shake_intensity = v; }
    float CoefShakeIntensity() const { return coef_shake_intensity; }
    void SetCoefShakeIntensity(float v) { coef_shake_intensity = v; }

    // Centres on where the object is now, at the default intensity.
    void Shake();

    void Update() override;
};

class ObjectLocalShake : public engine::Behaviour {
public:
    engine::Vec3 originPosition{};
    float shake_decay = 0.02f;
    float shake_intensity = 0;
    float coef_shake_intensity = 0.4f;

    void Shake() { shake_intensity = coef_shake_intensity; }
    void Shake(float intensity, float decay) {
        shake_decay = decay;
        shake_intensity = intensity;
    }

    void Awake() override;
    void Update() override;
};
