/*
 * Steps a single-layer state machine through time. Each Tick takes at most one triggered
 * transition, advances the clock of the current state, fires the events and end callbacks that the
 * step passed, and finally follows an exit transition if a non-looping state is over. States are
 * referred to by their index in states_, which stays valid because states are appended and not
 * removed. Enter starts a state and bumps a counter, by which Tick notices that a callback has
 * moved the animator elsewhere. States must be added before the transitions and events that name
 * them, since names are turned into indices on the spot.
 */
#include "engine/render/Animator.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::AddState(std::string name, float length, bool loop, float stateSpeed) {
    if (IndexOf(name) >= 0) {
        Log::Error("Animator: state '{}' added twice", name);
        return;
    }
    // A negative length becomes 0; such a state has no duration and reports a normalised time of
    // 1.
    states_.push_back(State{std::move(name), std::max(length, 0.0f), loop, stateSpeed, {}});
    if (default_ < 0) {
        default_ = 0;
        // On an active object the first state starts at once; otherwise OnEnable enters it later.
        if (current_ < 0 && isActiveAndEnabled()) Enter(0, 0);
    }
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) >= 0; }

// Only changes what the next OnEnable enters; the state now playing goes on. An unknown name is
// ignored without a log.
void Animator::SetDefaultState(std::string_view name) {
    const int i = IndexOf(name);
    if (i >= 0) default_ = i;
}

void Animator::AddTransition(std::string from, std::string to, std::string trigger) {
    const int f = from.empty() ? -1 : IndexOf(from);
    const int t = IndexOf(to);
    // An empty trigger is refused here because in transitions_ it marks an exit transition.
    if ((!from.empty() && f < 0) || t < 0 || trigger.empty()) {
        Log::Error("Animator: transition '{}' -> '{}' on '{}' names an unknown state", from, to, trigger);
        return;
    }
    transitions_.push_back(Transition{f, t, std::move(trigger)});
}

void Animator::AddExitTransition(std::string from, std::string to) {
    const int f = IndexOf(from);
    const int t = IndexOf(to);
    if (f < 0 || t < 0) {
        Log::Error("Animator: exit transition '{}' -> '{}' names an unknown state", from, to);
        return;
    }
    transitions_.push_back(Transition{f, t, {}});
}

void Animator::AddEvent(std::string state, float normalizedTime, std::function<void()> fn) {
    const int i = IndexOf(state);
    if (i < 0) {
        Log::Error("Animator: event on unknown state '{}'", state);
        return;
    }
    states_[static_cast<size_t>(i)].events.push_back(Event{std::clamp(normalizedTime, 0.0f, 1.0f), std::move(fn)});
}

// Playing the current state again restarts it, as this goes through Enter like any other change.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Error("Animator: no layer {}", layer);
        return;
    }
    const int i = IndexOf(state);
    if (i < 0) {
        Log::Error("Animator: no state '{}'", state);
        return;
    }
    Enter(i, normalizedTime);
}

void Animator::SetTrigger(std::string_view name) {
    // A name is held at most once. It stays set until a transition takes it, ResetTrigger removes
    // it or OnEnable clears the list.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    if (current_ < 0) return {};
    const State& s = states_[static_cast<size_t>(current_)];
    return AnimatorStateInfo{s.name, s.length, s.loop, Normalized(), s.speed};
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

float Animator::Normalized() const {
    if (current_ < 0) return 0;
    const State& s = states_[static_cast<size_t>(current_)];
    if (s.length <= 0) return 1;
    return static_cast<float>(time_ / s.length);
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    const State& s = states_[static_cast<size_t>(state)];
    // Not clamped: 1.5 on a 2 second state gives 3 seconds, halfway through the second cycle.
    time_ = static_cast<double>(normalizedTime) * s.length;
    fresh_ = true;
    // Counts re-entry into the same state too, which comparing current_ alone would miss.
    ++entered_;
}

void Animator::OnEnable() {
    triggers_.clear();
    current_ = -1;
    if (default_ >= 0) Enter(default_, 0);
}

void Animator::Update() {
    const App::TimeState& t = App::Get().time;
    Tick(static_cast<float>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime));
}

// Transitions are tried in the order they were added and the first match wins. Only its trigger is
// used up; other set triggers wait for a later call.
bool Animator::TakeTriggeredTransition() {
    for (const Transition& tr : transitions_) {
        if (tr.trigger.empty() || (tr.from >= 0 && tr.from != current_) || !IsTriggerSet(tr.trigger)) continue;
        ResetTrigger(tr.trigger);
        Enter(tr.to, 0);
        return true;
    }
    return false;
}

void Animator::Tick(float seconds) {
    if (current_ < 0) return;
    // Done before time moves, so the whole step is spent in the new state.
    TakeTriggeredTransition();
    const int state = current_;
    const uint32_t entered = entered_;
    const bool fresh = fresh_;
    // Cleared before any callback runs: a callback that enters a state sets it again, and clearing
    // it later would lose that state's events at time 0.
    fresh_ = false;
    // By index: a callback may add states and move the vector.
    auto st = [this, state]() -> const State& { return states_[static_cast<size_t>(state)]; };
    const double length = st().length;
    const bool loop = st().loop;
    // A state without length goes from 0 to 1 on its first step, so its end is reported once;
    // after that it stands at 1.
    const double before = length > 0 ? time_ / length : (fresh ? 0.0 : 1.0);
    time_ += static_cast<double>(seconds) * speed * st().speed;
    const double after = length > 0 ? time_ / length : 1.0;
    // Nothing is passed when time stands still or runs backwards. A fresh state carries on even
    // with a step of 0, so that its event at 0 fires.
    if (after < before || (after == before && !fresh)) return;

    // Events and ends, in time order, for every cycle passed in this step. An event at the very
    // start of a state fires on its first step.
    const double firstCycle = std::floor(before);
    // A non-looping state has only cycle 0, although its time keeps growing past the end.
    const double lastCycle = loop ? std::floor(after) : 0;
    // For a looping 2 second state at 1.8 and a step of 0.5, before is 0.9 and after 1.15: cycle 0
    // gives an event at 0.95 and the end, then cycle 1 gives an event at 0.1. A huge step runs
    // callbacks for at most 65 cycles, while time_ still advances in full.
    for (double k = firstCycle; k <= lastCycle && k - firstCycle <= 64; k += 1) {
        for (size_t e = 0; e < st().events.size(); ++e) {
            const double at = k + st().events[e].at;
            // The start of the step is excluded and its end included, so an event exactly between
            // two steps fires once.
            const bool passed = (fresh && at == before) || (at > before && at <= after);
            if (!passed) continue;
            if (st().events[e].fn) st().events[e].fn();
            // The callback changed the state: the remaining events and the exit transition belong
            // to the one that was left.
            if (entered_ != entered) return;
        }
        const double end = k + 1;
        if (end > before && end <= after) {
            if (onStateEnd) onStateEnd(st().name);
            if (entered_ != entered) return;
        }
    }

    if (!loop && after >= 1) {
        for (const Transition& tr : transitions_) {
            if (tr.trigger.empty() && tr.from == current_) {
                // The first exit transition added wins. Time played beyond the end is dropped, as
                // the next state starts at 0.
                Enter(tr.to, 0);
                break;
            }
        }
    }
}

}  // namespace engine
