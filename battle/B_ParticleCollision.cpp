/*
 * Hooks into the particle system on the same object and passes each reported strike on to OnHit,
 * without the object that was struck.
 */
#include "battle/B_ParticleCollision.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace battle {

void B_ParticleCollision::Awake() {
    system_ = GetComponent<engine::ParticleSystem>();
    if (!system_) return;
    system_->collisionEnabled = true;
    // The callback holds a handle, not this: Get() gives null once the component is gone.
    engine::Handle<B_ParticleCollision> self(this);
    system_->onParticleCollision = [self](engine::GameObject* other) {
        if (B_ParticleCollision* forwarder = self.Get()) forwarder->OnParticleCollision(other);
    };
}

void B_ParticleCollision::OnDestroy() {
    if (system_) system_->onParticleCollision = nullptr;
}

void B_ParticleCollision::OnParticleCollision(engine::GameObject*) {
    if (OnHit) OnHit();
}

}  // namespace battle
