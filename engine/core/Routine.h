#pragma once
// Routines: C++20 coroutines advanced by the frame loop.
//
// A routine is started by a behaviour (Behaviour::StartRoutine), runs synchronously to its first
// wait, and is resumed by the scheduler when that wait is over. It belongs to its owner: when the
// owner's object becomes inactive or is destroyed the routine's frame is destroyed and it never
// resumes. Every suspension lasts at least until the next frame, except the end-of-frame and
// fixed-tick waits and the return of an awaited child routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Behaviour;
class Scheduler;
struct RoutineEntry;

// What a suspended routine waits on. Lives in the routine's frame while it waits.
class WaitBase {
public:
    enum class Phase : uint8_t { Frame, Fixed, EndOfFrame };
    explicit WaitBase(Phase phase = Phase::Frame) : phase_(phase) {}
    virtual ~WaitBase() = default;
    // Polled by the scheduler once per pass of the wait's phase.
    virtual bool Ready() = 0;
    // Called once when the routine suspends on this wait.
    virtual void Begin() {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}

    Phase phase() const { return phase_; }

private:
    friend class Scheduler;
    Phase phase_;
    uint64_t serial_ = 0;  // pass in which it was registered
    int frame_ = 0;        // frame in which it was registered
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        RoutineEntry* entry = nullptr;
        bool finished = false;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.promise().finished; }

    // co_await child: the child starts now and the caller resumes when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Identifies a started routine; reads as stopped once it has ended.
struct RoutineHandle {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
    bool valid() const { return slot != UINT32_MAX; }
};

// ---- awaitables ----

// Resumes in the next frame.
class NextFrame final : public WaitBase {
public:
    NextFrame() : WaitBase(Phase::Frame) {}
    bool Ready() override { return true; }
};

// Resumes at the end of this frame, after layout and rendering.
class EndOfFrame final : public WaitBase {
public:
    EndOfFrame() : WaitBase(Phase::EndOfFrame) {}
    bool Ready() override { return true; }
};

// Resumes after the next fixed-rate step.
class NextFixedTick final : public WaitBase {
public:
    NextFixedTick() : WaitBase(Phase::Fixed) {}
    bool Ready() override { return true; }
};

// Game time, scaled by Time::timeScale: a time scale of 0 holds it.
class WaitForSeconds final : public WaitBase {
public:
    explicit WaitForSeconds(double seconds) : seconds_(seconds) {}
    void Begin() override;
    bool Ready() override;

private:
    double seconds_;
    double until_ = 0;
};

// Unscaled real time since start-up.
class WaitForSecondsRealtime final : public WaitBase {
public:
    explicit WaitForSecondsRealtime(double seconds) : seconds_(seconds) {}
    void Begin() override;
    bool Ready() override;

private:
    double seconds_;
    double until_ = 0;
};

// Tested once per frame; resumes in the frame in which the predicate holds.
template <typename Pred>
class WaitUntilT final : public WaitBase {
public:
    explicit WaitUntilT(Pred pred) : pred_(std::move(pred)) {}
    bool Ready() override { return static_cast<bool>(pred_()); }

private:
    Pred pred_;
};

template <typename Pred>
class WaitWhileT final : public WaitBase {
public:
    explicit WaitWhileT(Pred pred) : pred_(std::move(pred)) {}
    bool Ready() override { return !static_cast<bool>(pred_()); }

private:
    Pred pred_;
};

template <typename Pred>
WaitUntilT<Pred> WaitUntil(Pred pred) {
    return WaitUntilT<Pred>(std::move(pred));
}
template <typename Pred>
WaitWhileT<Pred> WaitWhile(Pred pred) {
    return WaitWhileT<Pred>(std::move(pred));
}

// Waits for anything with a `bool done() const` (an HTTP request, a scene operation).
template <typename T>
class WaitDone final : public WaitBase {
public:
    explicit WaitDone(const T& target) : target_(&target) {}
    bool Ready() override { return target_->done(); }

private:
    const T* target_;
};

}  // namespace engine
