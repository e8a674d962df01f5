#pragma once
// A state machine of timed animation states, kept as a model: it plays states with their lengths
// and loop flags, takes triggers through transitions and reports the current state and its
// normalised time (0 at the start, 1 at the end of one play; it keeps growing past 1).
//
// A single layer (0). Whenever the object becomes active the animator starts again from its
// default state at time 0, with no trigger set.
#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float length = 0;  // seconds of one play at speed 1
    bool loop = false;
    float normalizedTime = 0;
    float speed = 1;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour {
public:
    // Multiplies every state's speed; 0 holds the current pose.
    float speed = 1;
    bool useUnscaledTime = false;

    // The first state added is the default one.
    void AddState(std::string name, float length, bool loop = false, float stateSpeed = 1);
    bool HasState(std::string_view name) const;
    void SetDefaultState(std::string_view name);
    // Taken when `trigger` is set while in `from` ("" for any state).
    void AddTransition(std::string from, std::string to, std::string trigger);
    // Taken when the non-looping `from` has played to its end.
    void AddExitTransition(std::string from, std::string to);
    // Called each time the state's normalised time passes `normalizedTime` (0..1, every cycle of
    // a looping state).
    void AddEvent(std::string state, float normalizedTime, std::function<void()> fn);
    // Called with the state's name each time one of its plays ends (normalised time reaches a
    // whole number).
    std::function<void(const std::string& state)> onStateEnd;

    // layer -1 or 0: the only layer. Unknown states are logged and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool hasState() const { return current_ >= 0; }

    // Advances by `seconds` before the speeds apply (Update does this every frame).
    void Tick(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    struct Event {
        float at;
        std::function<void()> fn;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
        float speed;
        std::vector<Event> events;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::string trigger;  // empty: on exit
    };
    int IndexOf(std::string_view name) const;
    void Enter(int state, float normalizedTime);
    bool TakeTriggeredTransition();
    float Normalized() const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    int default_ = -1;
    int current_ = -1;
    double time_ = 0;     // seconds into the current state, speeds applied
    uint32_t entered_ = 0;  // bumped by every change of state, so callbacks can redirect it
    bool fresh_ = false;    // entered and not stepped yet
};

}  // namespace engine
