/*
 * Drives particle systems through simulated time and checks when they emit, stop, restart and
 * collide. The fixture builds each system on an inactive object, the test sets its fields, and
 * activating the object starts playback unless playOnAwake is off. The harness then advances in
 * steps of 0.025 s, so the expected counts and times follow from rate, duration and lifetime. A
 * fixed seed and equal minimum and maximum values keep the runs repeatable.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    // Declared before the harness and so destroyed after it: a callback that runs while the
    // harness is torn down still finds a live vector.
    std::vector<GameObject*> hits;  // written by the collision callback
    engine::testing::Harness h;

    ParticleSystem* Make(bool loop, float duration, float lifetime) {
        GameObject* go = GameObject::Create("fx");
        go->SetActive(false);  // configured before it plays
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->loop = loop;
        ps->duration = duration;
        ps->startLifetimeMin = ps->startLifetimeMax = lifetime;
        ps->startSpeedMin = ps->startSpeedMax = 10;
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 7;
        return ps;
    }
};

TEST_F(Particles, ANonLoopingSystemStopsPlayingOnceItsDurationAndLastParticleAreOver) {
    ParticleSystem* ps = Make(false, 1.0f, 0.5f);
    ps->rateOverTime = 20;
    ps->gameObject()->SetActive(true);  // plays on activation
    EXPECT_TRUE(ps->isPlaying());
    // This is 39 steps, one short of the 1 s duration; the single step after it lands exactly on
    // 1.
    h.StepSeconds(0.975);
    EXPECT_TRUE(ps->isEmitting());
    h.Step();
    EXPECT_EQ(ps->time(), 1.0f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // its last particles are still on screen
    EXPECT_GT(ps->particleCount(), 0);
    // Particles live 0.5 s, so those emitted near the end are still alive at 1.475 s and gone by
    // 1.525 s.
    h.StepSeconds(0.475);
    EXPECT_TRUE(ps->isPlaying());
    h.StepSeconds(0.05);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Particles, EmissionFollowsRateBurstsDelayAndMaximum) {
    ParticleSystem* ps = Make(false, 1.0f, 10.0f);
    ps->rateOverTime = 30;
    ps->startDelay = 0.5f;
    ps->bursts = {{0, 5}, {0.5f, 7}};
    ps->gameObject()->SetActive(true);
    h.StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());
    // The first step after the delay adds 30 * 0.025 = 0.75 of a particle from the rate, which is
    // not yet a whole one.
    h.Step();
    EXPECT_EQ(ps->particleCount(), 5);  // the first burst; under one particle from the rate yet
    // This runs well past the 1 s duration, so emission is complete, while the 10 s lifetime means
    // that none has died.
    h.StepSeconds(1.5);
    EXPECT_EQ(ps->particleCount(), 30 + 5 + 7);
    ps->maxParticles = 40;
    ps->Clear();
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(Particles, ALoopingSystemEmitsEveryCycleUntilStopped) {
    // The 0.2 s lifetime is shorter than the 0.5 s cycle, so each burst is gone before the next
    // one. Otherwise the rises in the count could not be added up as 4 * 3 = 12.
    ParticleSystem* ps = Make(true, 0.5f, 0.2f);
    ps->rateOverTime = 0;
    ps->bursts = {{0.25f, 3}};
    ps->gameObject()->SetActive(true);
    int seen = 0;
    int prev = 0;
    for (int f = 0; f < 80; ++f) {  // 2 s: four cycles
        h.Step();
        if (ps->particleCount() > prev) seen += ps->particleCount() - prev;
        prev = ps->particleCount();
    }
    EXPECT_EQ(seen, 12);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    h.StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, TheSameSeedReplaysTheSameParticlesWithoutTouchingTheGlobalStream) {
    auto run = [this](uint32_t seed) {
        ParticleSystem* ps = Make(true, 1.0f, 5.0f);
        ps->randomSeed = seed;
        ps->startSpeedMin = 1;
        ps->startSpeedMax = 20;
        ps->shapeRadius = 3;
        ps->gameObject()->SetActive(true);
        h.StepSeconds(0.5);
        std::vector<float> xs;
        for (const auto& p : ps->particles()) xs.push_back(p.position.x);
        Destroy(ps->gameObject());
        return xs;
    };
    Random::InitState(99);
    // Takes the first value after seeding as the reference. The same seed is then set again, and a
    // run must leave that value next in line.
    const uint32_t expected = Random::NextRaw();
    Random::InitState(99);
    const auto a = run(7);
    EXPECT_EQ(Random::NextRaw(), expected);
    const auto b = run(7);
    const auto c = run(8);
    // Also makes sure that the comparisons below are not between empty lists.
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Particles, PlaybackSpeedAndTimeScaleSetItsClock) {
    ParticleSystem* ps = Make(false, 1.0f, 0.1f);
    ps->simulationSpeed = 2;
    ps->gameObject()->SetActive(true);
    // 0.25 s at double speed moves the system's clock by 0.5 s.
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
    Time::SetTimeScale(0);
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
    ps->useUnscaledTime = true;
    // With scaled time still frozen, 0.3 s of unscaled time adds 0.6, enough for the rest of the
    // duration and the last 0.1 s lifetime.
    h.StepSeconds(0.3);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, HidingClearsAndShowingPlaysFromTheStart) {
    ParticleSystem* ps = Make(true, 1.0f, 5.0f);
    ps->gameObject()->SetActive(true);
    h.StepSeconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    // No step is taken in between: deactivation itself drops the particles.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0);
}

TEST_F(Particles, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = Make(true, 1.0f, 1.0f);
    // Switched off on both systems, so that only the explicit Play can start the child.
    parent->playOnAwake = false;
    GameObject* childGo = GameObject::Create("child", parent->transform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    parent->gameObject()->SetActive(true);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // False limits the stop to the parent; the call without an argument reaches the child as well.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, AParticleThatHitsACollidersLayerDiesAndReportsIt) {
    const int walls = 11;
    LayerMask::SetLayerName(walls, "Walls");
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetPosition({0, 5, 0});
    // Centred on y 5 with height 2, the wall begins at y 4. The glass below it spans 1.5 to 2.5.
    wall->AddComponent<BoxCollider2D>()->size = {100, 2};
    SetLayer(wall, walls);
    GameObject* glass = GameObject::Create("glass");
    glass->transform()->SetPosition({0, 2, 0});
    glass->AddComponent<BoxCollider2D>()->size = {100, 1};  // Default layer: not collided with

    ParticleSystem* ps = Make(false, 0.1f, 5.0f);
    ps->spreadDegrees = 0;  // straight up at 10 units per second
    ps->rateOverTime = 0;
    ps->bursts = {{0, 3}};
    ps->collisionEnabled = true;
    ps->collidesWith = LayerMask::GetMask({"Walls"});
    ps->onParticleCollision = [this](GameObject* other) { hits.push_back(other); };
    ps->gameObject()->SetActive(true);
    // 10 units per second for 0.375 s is 3.75 units; another 0.05 s makes 4.25, inside the wall.
    h.StepSeconds(0.375);  // through the glass, short of the wall
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(ps->particleCount(), 3);
    h.StepSeconds(0.05);
    EXPECT_EQ(hits, (std::vector<GameObject*>{wall, wall, wall}));
    EXPECT_EQ(ps->particleCount(), 0);
    // With the 0.1 s duration over, losing the last particle ends playback long before the 5 s
    // lifetime.
    EXPECT_FALSE(ps->isPlaying());
    LayerMask::SetLayerName(walls, "");
}

}  // namespace
