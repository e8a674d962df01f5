#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A component with lifecycle hooks, routines and timed calls.
//
// Awake runs once, at the object's first activation in the hierarchy, then OnEnable; both run
// inside the SetActive/AddComponent/scene load that causes them. OnEnable/OnDisable follow
// activeInHierarchy && enabled. Start runs once before the first Update. Update/LateUpdate run on
// every active, enabled behaviour in creation order.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine up to its first wait before returning. Refused (logged) while the object
    // is inactive in the hierarchy.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Calls after game seconds; keyed so they can be cancelled. They keep running while the
    // object is inactive and end when the behaviour is destroyed.
    void Invoke(std::string key, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string key, float firstDelay, float period, std::function<void()> fn);
    // The same on unscaled time: neither a time scale of 0 nor a sped-up one changes its rate.
    void InvokeRepeatingUnscaled(std::string key, float firstDelay, float period, std::function<void()> fn);
    void CancelInvoke(const std::string& key);
    void CancelInvoke();
    bool IsInvoking(const std::string& key) const;

    // Parameterless handlers callable by name (GameObject::SendMessage).
    void RegisterHandler(std::string name, std::function<void()> handler);
    bool CallHandler(std::string_view name);

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not
    bool destroyed_ = false;
    int updateIndex_ = -1;  // slot in the world's update list
    std::vector<uint32_t> routineSlots_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
};

}  // namespace engine
