/*
 * Offsets an object by a random vector scaled by an intensity that each update lowers, until it
 * reaches zero.
 */
#include "ui/effects/ObjectShake.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void ObjectShake::Shake() {
    originPosition = transform()->position();
    shake_intensity = coef_shake_intensity;
}

void ObjectShake::Update() {
    if (shake_intensity <= 0) return;
    transform()->SetPosition(originPosition + engine::Random::insideUnitSphere() * shake_intensity);
    // Taken off per update, not per second: with the defaults, 0.4 falling by 0.02 lasts about 20
    // updates at any frame rate.
    shake_intensity -= shake_decay;
}

void ObjectLocalShake::Awake() { originPosition = transform()->localPosition(); }

void ObjectLocalShake::Update() {
    if (shake_intensity <= 0) return;
    const engine::Vec3 r = engine::Random::insideUnitSphere();
    transform()->SetLocalPosition(
        {originPosition.x + r.x * shake_intensity, originPosition.y, originPosition.z + r.z * shake_intensity});
    shake_intensity -= shake_decay;
}
