/*
 * Connects a behaviour to the services of the current App. Enabling goes to the world, while
 * routines and timed calls go to the scheduler with this behaviour as their owner, which is what
 * lets them be stopped together when it dies. Named handlers are the exception: they are stored in
 * the behaviour itself and reached through CallHandler, which GameObject::SendMessage uses.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    // Normally the world has stopped these already; a behaviour freed with its App also ends here.
    if (App* app = App::Current()) {
        app->scheduler().StopAll(this);
        app->scheduler().CancelInvokes(this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the world is told, so code the world runs in response already sees the new
    // value.
    enabled_ = enabled;
    World& world = App::Get().world();
    if (enabled) {
        world.EnableBehaviour(this);
    } else {
        world.DisableBehaviour(this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    // A refused routine never runs and the caller gets a default handle. The name is moved only
    // after this check, so the warning can still print it.
    if (!gameObject() || !gameObject()->activeInHierarchy() || destroyed_) {
        Log::Warning("StartRoutine '{}' refused: '{}' is inactive", name,
                     gameObject() ? gameObject()->name() : std::string("?"));
        return {};
    }
    return App::Get().scheduler().Start(std::move(routine), this, std::move(name));
}

void Behaviour::StopRoutine(RoutineHandle handle) { App::Get().scheduler().Stop(handle); }

void Behaviour::StopAllRoutines() { App::Get().scheduler().StopAll(this); }

bool Behaviour::IsRunning(RoutineHandle handle) const { return App::Get().scheduler().IsRunning(handle); }

void Behaviour::Invoke(std::string key, float delay, std::function<void()> fn) {
    App::Get().scheduler().Invoke(this, std::move(key), delay, 0, false, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string key, float firstDelay, float period, std::function<void()> fn) {
    App::Get().scheduler().Invoke(this, std::move(key), firstDelay, period, true, std::move(fn));
}

void Behaviour::InvokeRepeatingUnscaled(std::string key, float firstDelay, float period, std::function<void()> fn) {
    // The last argument selects unscaled time; the other two variants leave it at its default.
    App::Get().scheduler().Invoke(this, std::move(key), firstDelay, period, true, std::move(fn), true);
}

void Behaviour::CancelInvoke(const std::string& key) { App::Get().scheduler().CancelInvoke(this, key); }

void Behaviour::CancelInvoke() { App::Get().scheduler().CancelInvokes(this); }

bool Behaviour::IsInvoking(const std::string& key) const { return App::Get().scheduler().IsInvoking(this, key); }

void Behaviour::RegisterHandler(std::string name, std::function<void()> handler) {
    // Registering a name again replaces its handler, so each name has at most one.
    for (auto& h : handlers_) {
        if (h.first == name) {
            h.second = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(name), std::move(handler));
}

bool Behaviour::CallHandler(std::string_view name) {
    for (auto& h : handlers_) {
        if (h.first == name) {
            auto fn = h.second;  // the handler may re-register itself
            fn();
            return true;
        }
    }
    // False tells SendMessage to try the object's next behaviour.
    return false;
}

}  // namespace engine
