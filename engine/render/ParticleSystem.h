#pragma once
// A particle emitter kept as a model: it keeps time, emits and ages particles and tells whether it
// is still playing; the window back end draws the particles.
//
// Particles draw from the system's own seeded generator, never from engine::Random's stream, so
// effects on screen cannot change the outcome of anything else. With useAutoRandomSeed the seed
// is taken from engine::Random once per Play.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec3 position;  // local to the system, or world with worldSpace
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };
    struct Burst {
        float time;  // seconds into each cycle
        int count;
    };

    // ---- main ----
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetimeMin = 5, startLifetimeMax = 5;
    float startSpeedMin = 5, startSpeedMax = 5;
    float startSize = 1;
    Color startColor = Color::white();
    int maxParticles = 1000;
    float simulationSpeed = 1;  // playback speed
    bool useUnscaledTime = false;
    bool playOnAwake = true;  // plays whenever the object becomes active
    bool worldSpace = false;
    float gravity = 0;  // world units per second squared, downwards

    // ---- emission and shape ----
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    float shapeRadius = 0;      // particles start inside this circle
    float spreadDegrees = 360;  // directions around local up

    // ---- randomness ----
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    // ---- collision ----
    // A particle inside an enabled 2D collider on a layer of `collidesWith` dies and reports the
    // collider's object.
    bool collisionEnabled = false;
    int collidesWith = -1;
    std::function<void(GameObject* other)> onParticleCollision;

    // Children's particle systems follow when withChildren is set.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // Playing from Play until Stop, or for a system that does not loop, until its duration is
    // over and its last particle has died.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    // Playing, or particles still on screen.
    bool IsAlive() const { return isPlaying() || isPaused() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds since Play, delay included.
    float time() const { return static_cast<float>(time_); }

    // Advances by `seconds` of the system's own time (Update does this every frame).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    bool HasContent() const override { return !particles_.empty(); }

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    float NextFloat();  // [0, 1)
    float Between(float a, float b) { return a + (b - a) * NextFloat(); }
    void Spawn(int count);
    void Collide();

    State state_ = State::Stopped;
    double time_ = 0;
    double emitCarry_ = 0;
    uint32_t rng_ = 1;
    std::vector<Particle> particles_;
    std::vector<GameObject*> hits_;
};

}  // namespace engine
