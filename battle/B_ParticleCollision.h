#pragma once
// Forwards the collisions of the particle system on its object to a callback, so an effect's
// owner learns when its particles strike.
#include "engine/core/Behaviour.h"

#include <functional>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace battle {

class B_ParticleCollision : public engine::Behaviour {
public:
    // Called once for each particle that strikes; none: nothing happens.
    std::function<void()> OnHit;

    // What the particle system reports for one particle's collision.
    void OnParticleCollision(engine::GameObject* other);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* system_ = nullptr;
};

}  // namespace battle
