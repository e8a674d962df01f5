/*
 * Runs a particle emitter step by step: Play seeds the generator and resets the clock, and Update
 * scales the frame time and passes it to Simulate. One Simulate step ages and moves the particles,
 * spawns what the elapsed span calls for, removes those that hit colliders and then decides
 * whether a system that does not loop is done. A stopped system keeps stepping while it has
 * particles left, so they can finish. Emit spawns at once, whatever the state.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Layers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kEps = 1e-6;
}  // namespace

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) return;
        // Resuming keeps the clock, the emission carry and the generator where they were; a start
        // from Stopped resets them but leaves live particles alone.
        if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
            return;
        }
        ps.state_ = State::Playing;
        ps.time_ = 0;
        ps.emitCarry_ = 0;
        if (ps.useAutoRandomSeed) ps.randomSeed = Random::NextRaw();
        uint32_t s = ps.randomSeed * 2654435761u ^ 0x6C8E9CF5u;
        // Xorshift never leaves zero, so a zero state is replaced by 1.
        ps.rng_ = s ? s : 1;
        // Room for what the settings keep alive at once, so a steady system never grows in a frame.
        double alive = std::ceil(std::max(ps.rateOverTime, 0.0f) * std::max(ps.startLifetimeMax, 0.0f)) + 1;
        for (const Burst& b : ps.bursts) alive += std::max(b.count, 0);
        ps.particles_.reserve(static_cast<size_t>(std::min(alive, static_cast<double>(std::max(ps.maxParticles, 0)))));
        ps.hits_.reserve(16);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.state_ = State::Stopped;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::isEmitting() const {
    if (state_ != State::Playing) return false;
    // Emission covers startDelay up to, but not including, startDelay + duration: a delay of 1 and
    // a duration of 5 emit from second 1 to second 6.
    const double t = time_ - startDelay - kEps;
    return t >= 0 && (loop || t < duration - kEps);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    Renderer::OnDisable();
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    if (state_ == State::Stopped && particles_.empty()) return;
    const App::TimeState& t = App::Get().time;
    Simulate(static_cast<float>((useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * simulationSpeed));
}

// Xorshift step; the top 24 bits are scaled by 2 to the power -24, so the largest result is
// 16777215/16777216, still below 1.
float ParticleSystem::NextFloat() {
    uint32_t x = rng_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    rng_ = x;
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

// The random draws come in a fixed order (direction, radius, position angle, speed, lifetime), so
// reordering them changes what a fixed randomSeed produces.
void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    const int room = maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    const Mat4 toWorld = transform()->localToWorldMatrix();
    for (int i = 0; i < count; ++i) {
        // A spread of 60 gives angles from 60 up to 120 degrees, centred on local up.
        const float angle = (90.0f + (NextFloat() - 0.5f) * spreadDegrees) * kDeg2Rad;
        const Vec3 dir{std::cos(angle), std::sin(angle), 0};
        // The square root spreads the points evenly over the disc; a plain factor would crowd them
        // at the centre.
        const float r = shapeRadius * std::sqrt(NextFloat());
        const float a = NextFloat() * 2 * kPi;
        Vec3 pos{r * std::cos(a), r * std::sin(a), 0};
        Vec3 vel = dir * Between(startSpeedMin, startSpeedMax);
        // World particles are converted once at birth, so later moves of the emitter do not carry
        // them along.
        if (worldSpace) {
            pos = toWorld.MultiplyPoint(pos);
            vel = toWorld.MultiplyVector(vel);
        }
        particles_.push_back(Particle{pos, vel, 0, Between(startLifetimeMin, startLifetimeMax), startSize, startColor});
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds < 0) return;

    // Particles already out age first; those born in this step start at age 0.
    size_t out = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
        particles_[out++] = p;
    }
    particles_.resize(out);

    if (state_ == State::Playing) {
        const double before = time_;
        time_ += seconds;
        // Spans are half-open and nudged by kEps, so an event at an exact second is seen in one
        // frame only, whichever way the float sums round.
        const double t0 = std::max(before - startDelay, 0.0) - kEps;
        const double t1 = time_ - startDelay - kEps;
        const double end = loop ? t1 : std::min(t1, static_cast<double>(duration) - kEps);
        if (end > t0) {
            // The fraction carries over: at 10 per second, a 0.25 s step adds 2.5, spawns 2 and
            // leaves 0.5, so the next such step spawns 3.
            emitCarry_ += rateOverTime * (end - t0);
            const int n = static_cast<int>(std::floor(emitCarry_ + kEps));
            emitCarry_ -= n;
            Spawn(n);
            const double d = duration > 0 ? duration : 0;
            for (const Burst& b : bursts) {
                if (d <= 0 || !loop) {
                    if (t0 <= b.time && b.time < end) Spawn(b.count);
                    continue;
                }
                // Every cycle that starts before the end of the span is tried, so a long step can
                // fire a burst more than once. With duration 5, a burst at 0 and a span of 4.9 to
                // 5.1, k runs over 0 and 1 and only second 5 fires.
                for (double k = std::floor(std::max(t0, 0.0) / d); k * d < end; k += 1) {
                    const double at = k * d + b.time;
                    if (t0 <= at && at < end) Spawn(b.count);
                }
            }
        }
    }
    Collide();

    // Checked after collisions, since a hit may have removed the last particle.
    if (state_ == State::Playing && !loop && time_ - startDelay + kEps >= duration && particles_.empty()) {
        state_ = State::Stopped;
    }
}

void ParticleSystem::Collide() {
    if (!collisionEnabled || particles_.empty()) return;
    hits_.clear();
    const Mat4 toWorld = transform()->localToWorldMatrix();
    const auto& colliders = Collider2D::enabledColliders();
    size_t out = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const Vec3 w = worldSpace ? p.position : toWorld.MultiplyPoint(p.position);
        GameObject* hit = nullptr;
        for (const Collider2D* c : colliders) {
            if (c->gameObject() == gameObject() || !(collidesWith & (1 << GetLayer(c->gameObject())))) continue;
            if (c->OverlapPoint({w.x, w.y})) {
                hit = c->gameObject();
                break;
            }
        }
        if (hit) {
            hits_.push_back(hit);
            continue;
        }
        particles_[out++] = p;
    }
    particles_.resize(out);
    if (!onParticleCollision) return;
    // Callbacks run after the particle list is compacted, because one that emits or clears would
    // otherwise change the list under the loop above.
    for (size_t i = 0; i < hits_.size(); ++i) onParticleCollision(hits_[i]);
}

}  // namespace engine
