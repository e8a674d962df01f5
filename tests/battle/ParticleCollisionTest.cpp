// The particle-hit forwarder: each particle striking a collider reaches the callback once; with no
// callback set a strike does nothing.
#include "battle/B_ParticleCollision.h"

#include "engine/core/GameObject.h"
#include "engine/render/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleCollisionTest, EachStrikingParticleCallsOnHitWhenSet) {
    engine::testing::Harness h;
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
    engine::GameObject* effect = engine::GameObject::Create("effect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->rateOverTime = 0;
    particles->startSpeedMin = particles->startSpeedMax = 0;
    auto* forwarder = effect->AddComponent<battle::B_ParticleCollision>();
    EXPECT_TRUE(particles->collisionEnabled);

    particles->Play();
    particles->Emit(3);
    h.Step();
    EXPECT_EQ(particles->particleCount(), 0) << "they struck the wall around them";

    int hits = 0;
    forwarder->OnHit = [&hits] { ++hits; };
    particles->Emit(3);
    h.Step();
    EXPECT_EQ(hits, 3);

    // Away from the wall nothing strikes.
    effect->transform()->SetPosition({500, 500, 0});
    particles->Emit(2);
    h.Step();
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(particles->particleCount(), 2);
}

}  // namespace
