#pragma once
// Runs routines and timed calls. Owned by the App; game code reaches it through Behaviour.
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

struct RoutineEntry {
    Routine root;                     // owns the outermost frame (and through it every child)
    std::coroutine_handle<> current;  // innermost frame, resumed when `wait` is over
    WaitBase* wait = nullptr;
    Behaviour* owner = nullptr;
    std::string name;
    uint32_t generation = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Runs the routine up to its first wait. Returns an invalid handle if it ended there.
    RoutineHandle Start(Routine routine, Behaviour* owner, std::string name = {});
    void Stop(RoutineHandle h);
    bool IsRunning(RoutineHandle h) const;
    // Stops every routine of the owner (its object went inactive or is being destroyed).
    void StopAll(Behaviour* owner);
    void StopEverything();
    int liveCount() const { return live_; }

    // Timed calls keyed by (owner, key); they end with their owner.
    void Invoke(Behaviour* owner, std::string key, double delay, double period, bool repeat, std::function<void()> fn,
                bool unscaled = false);
    void CancelInvoke(Behaviour* owner, const std::string& key);
    void CancelInvokes(Behaviour* owner);
    bool IsInvoking(const Behaviour* owner, const std::string& key) const;

    void ResumePhase(WaitBase::Phase phase);
    void RunTimers();

    // The routine being run right now (for awaitables to register on).
    static RoutineEntry* Current();
    void RegisterWait(WaitBase* wait, std::coroutine_handle<> h);

private:
    struct Timer {
        Behaviour* owner;
        std::string key;
        double next;
        double period;
        bool repeat;
        bool unscaled;
        bool cancelled;
        std::function<void()> fn;
    };
    RoutineEntry& Entry(uint32_t slot) { return *entries_[slot]; }
    const RoutineEntry* Find(RoutineHandle h) const;
    void ResumeEntry(uint32_t slot);
    void Free(uint32_t slot);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineHandle> order_;  // start order; stale handles removed lazily
    std::vector<Timer> timers_;
    bool timersDirty_ = false;
    uint64_t passSerial_ = 1;
    int live_ = 0;
    int runningTimers_ = 0;
};

}  // namespace engine
