/*
 * Runs routines and timed calls for the frame loop. Each started routine has a slot entry that
 * holds its outermost frame, the innermost frame to resume next and the wait it is suspended on.
 * ResumeEntry makes the entry current while it runs, so that a co_await inside it can record its
 * wait there; ResumePhase later polls that wait and resumes the routine. Slots are reused, and a
 * generation count tells an old handle from the new occupant. Timers sit in a separate list that
 * RunTimers works through.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
// The entry whose routine is executing now, or null. ResumeEntry saves and restores it because a
// routine may start another one, which runs nested inside it.
RoutineEntry* g_current = nullptr;

// Fills the gap with the last element instead of shifting, so the order changes: removing 4 from
// {4, 7, 9} leaves {9, 7}.
void RemoveSlot(std::vector<uint32_t>& slots, uint32_t slot) {
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it != slots.end()) {
        *it = slots.back();
        slots.pop_back();
    }
}
}  // namespace

// ---------------------------------------------------------------- Routine

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing the exception in flight is how its type is found. Once this handler returns,
        // the coroutine goes on to its final suspend, so an awaiting parent resumes as if the
        // child had ended normally.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    RoutineEntry* e = entry;
    Log::Error("routine '{}' of '{}' ended by an exception: {}", e ? e->name : std::string("?"),
               e && e->owner && e->owner->gameObject() ? e->owner->gameObject()->name() : std::string("?"), what);
}

// An ended child passes control straight to the routine awaiting it, in the same resume call. Only
// the outermost routine, which has no continuation, marks the entry done.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    p.finished = true;
    if (p.continuation) {
        if (p.entry) p.entry->current = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

// The child shares the parent's entry and becomes its current frame, so the next resume goes to
// the innermost routine. Returning its handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) {
    promise_type& p = handle_.promise();
    p.continuation = parent;
    p.entry = Scheduler::Current();
    if (p.entry) p.entry->current = handle_;
    return handle_;
}

void WaitBase::await_suspend(std::coroutine_handle<> h) { App::Get().scheduler().RegisterWait(this, h); }

void WaitForSeconds::Begin() { until_ = App::Get().time.time + seconds_; }
// The small margin keeps rounding in the sum from delaying the wait by another frame.
bool WaitForSeconds::Ready() { return App::Get().time.time + 1e-9 >= until_; }

void WaitForSecondsRealtime::Begin() { until_ = App::Get().time.realtime + seconds_; }
bool WaitForSecondsRealtime::Ready() { return App::Get().time.realtime + 1e-9 >= until_; }

// ---------------------------------------------------------------- Scheduler

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { StopEverything(); }

RoutineEntry* Scheduler::Current() { return g_current; }

RoutineHandle Scheduler::Start(Routine routine, Behaviour* owner, std::string name) {
    if (!routine.valid()) return {};
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.push_back(std::make_unique<RoutineEntry>());
    }
    RoutineEntry& e = Entry(slot);
    e.root = std::move(routine);
    e.current = e.root.handle_;
    e.wait = nullptr;
    e.owner = owner;
    e.name = std::move(name);
    e.live = true;
    e.running = false;
    e.stopRequested = false;
    e.done = false;
    e.root.handle_.promise().entry = &e;
    ++live_;
    if (owner) owner->routineSlots_.push_back(slot);
    RoutineHandle h{slot, e.generation};
    order_.push_back(h);
    ResumeEntry(slot);
    // The routine has already run to its first wait. If it ended on the way its slot is free
    // again, and the caller gets an invalid handle.
    return IsRunning(h) ? h : RoutineHandle{};
}

const RoutineEntry* Scheduler::Find(RoutineHandle h) const {
    if (!h.valid() || h.slot >= entries_.size()) return nullptr;
    const RoutineEntry& e = *entries_[h.slot];
    // The generation must match too: a slot freed and reused by another routine would otherwise
    // answer to the old handle.
    return (e.live && e.generation == h.generation) ? &e : nullptr;
}

bool Scheduler::IsRunning(RoutineHandle h) const {
    const RoutineEntry* e = Find(h);
    return e && !e->done && !e->stopRequested;
}

void Scheduler::Stop(RoutineHandle h) {
    if (!Find(h)) return;
    RoutineEntry& e = Entry(h.slot);
    // A frame that is executing cannot be destroyed, so a routine that stops itself is only
    // marked, and ResumeEntry frees it.
    if (e.running) {
        e.stopRequested = true;  // freed as soon as it suspends
    } else {
        Free(h.slot);
    }
}

void Scheduler::StopAll(Behaviour* owner) {
    if (!owner || owner->routineSlots_.empty()) return;
    // A copy, because Free removes slots from the owner's list during the loop. Destroying one
    // routine can also run code that ends others, hence the check on each entry below.
    std::vector<uint32_t> slots = owner->routineSlots_;
    for (uint32_t slot : slots) {
        RoutineEntry& e = Entry(slot);
        if (!e.live || e.owner != owner) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            Free(slot);
        }
    }
}

void Scheduler::StopEverything() {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        RoutineEntry& e = Entry(slot);
        if (!e.live) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            Free(slot);
        }
    }
    timers_.clear();
}

// Ends a routine that is not executing. The entry is marked dead and its generation raised before
// the frame is destroyed, so destructors that ask about the routine find it stopped and a second
// Free returns at once.
void Scheduler::Free(uint32_t slot) {
    RoutineEntry& e = Entry(slot);
    if (!e.live) return;
    e.live = false;
    ++e.generation;
    --live_;
    if (e.owner) RemoveSlot(e.owner->routineSlots_, slot);
    e.owner = nullptr;
    e.wait = nullptr;
    e.current = {};
    // Destroying the outermost frame runs the locals' destructors of every frame in the chain.
    Routine dead = std::move(e.root);
    freeSlots_.push_back(slot);
    RoutineEntry* previous = g_current;
    // No routine counts as current while the destructors run, even if this call came from inside
    // another one.
    g_current = nullptr;
    dead = Routine();
    g_current = previous;
    e.name.clear();
}

void Scheduler::RegisterWait(WaitBase* wait, std::coroutine_handle<> h) {
    RoutineEntry* e = g_current;
    if (!e) {
        Log::Error("co_await of a wait outside a routine started with StartRoutine");
        return;
    }
    // This may be the frame of a nested child rather than the outermost one.
    e->current = h;
    e->wait = wait;
    // Stamped before Begin. ResumePhase compares both stamps so as not to poll a wait too early.
    wait->serial_ = passSerial_;
    wait->frame_ = App::Get().time.frameCount;
    wait->Begin();
}

void Scheduler::ResumeEntry(uint32_t slot) {
    RoutineEntry& e = Entry(slot);
    RoutineEntry* previous = g_current;
    g_current = &e;
    e.running = true;
    // Cleared so that a wait found here after the resume must have been registered during it.
    e.wait = nullptr;
    std::coroutine_handle<> h = e.current;
    h.resume();
    RoutineEntry& after = Entry(slot);  // entries_ may have grown
    after.running = false;
    g_current = previous;
    // Suspended without a registered wait, the routine could never be polled again, so it is
    // logged here and freed below.
    if (!after.done && !after.stopRequested && !after.wait) {
        Log::Error("routine '{}' suspended on something that is not an engine wait; it is ended", after.name);
    }
    if (after.done || after.stopRequested || !after.wait) Free(slot);
}

void Scheduler::ResumePhase(WaitBase::Phase phase) {
    // A wait registered during pass 7 carries serial 7 and is skipped by that pass, since 7 >= 7;
    // pass 8 may poll it. This stops a routine that waits in a loop from running twice in one
    // pass.
    const uint64_t serial = ++passSerial_;
    const int frame = App::Get().time.frameCount;
    // Routines started during the pass are appended beyond n and are not visited until a later
    // one.
    const size_t n = order_.size();
    bool stale = false;
    for (size_t i = 0; i < n; ++i) {
        RoutineHandle h = order_[i];
        if (h.slot >= entries_.size()) {
            stale = true;
            continue;
        }
        RoutineEntry& e = Entry(h.slot);
        if (!e.live || e.generation != h.generation) {
            stale = true;
            continue;
        }
        WaitBase* w = e.wait;
        if (!w || e.running || w->phase_ != phase || w->serial_ >= serial) continue;
        // The serial alone is not enough here: a wait registered in an earlier pass of frame 10,
        // such as a fixed one, must still hold until frame 11.
        if (phase == WaitBase::Phase::Frame && w->frame_ >= frame) continue;
        if (!w->Ready()) continue;
        ResumeEntry(h.slot);
    }
    if (stale) Compact();
}

// Drops handles of ended routines and keeps the rest in order, so routines go on being resumed in
// the order they were started.
void Scheduler::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        RoutineHandle h = order_[i];
        if (h.slot < entries_.size()) {
            const RoutineEntry& e = *entries_[h.slot];
            if (e.live && e.generation == h.generation) order_[out++] = h;
        }
    }
    order_.resize(out);
}

// ---------------------------------------------------------------- timed calls

void Scheduler::Invoke(Behaviour* owner, std::string key, double delay, double period, bool repeat,
                       std::function<void()> fn, bool unscaled) {
    const auto& t = App::Get().time;
    // The clock is chosen once per timer, and RunTimers must compare against the same one, which
    // is why the flag is stored.
    double now = unscaled ? t.unscaledTime : t.time;
    // A period of 0 would never move the next call time forward.
    if (repeat && period <= 0) {
        Log::Warning("InvokeRepeating '{}': period must be positive", key);
        return;
    }
    timers_.push_back(Timer{owner, std::move(key), now + delay, period, repeat, unscaled, false, std::move(fn)});
}

void Scheduler::CancelInvoke(Behaviour* owner, const std::string& key) {
    for (auto& t : timers_) {
        if (t.owner == owner && t.key == key && !t.cancelled) {
            // Only marked, because the cancel may come from a call made while RunTimers is walking
            // the list by index; the entry is erased at the end of that pass.
            t.cancelled = true;
            timersDirty_ = true;
        }
    }
}

void Scheduler::CancelInvokes(Behaviour* owner) {
    for (auto& t : timers_) {
        if (t.owner == owner && !t.cancelled) {
            t.cancelled = true;
            timersDirty_ = true;
        }
    }
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string& key) const {
    for (const auto& t : timers_) {
        if (t.owner == owner && t.key == key && !t.cancelled) return true;
    }
    return false;
}

void Scheduler::RunTimers() {
    const auto& time = App::Get().time;
    // Timers added by the calls land beyond n and wait for the next pass.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        // A bounded catch-up after a long frame; each call re-reads the slot since calls may add timers.
        for (int calls = 0; calls < 100; ++calls) {
            // With next at 1.0, a period of 0.5 and the clock at 3.0, five calls are made, for 1.0
            // to 3.0, and next ends at 3.5. If 100 calls do not catch up, the rest follow in the
            // next pass.
            Timer& t = timers_[i];
            double now = t.unscaled ? time.unscaledTime : time.time;
            if (t.cancelled || now + 1e-9 < t.next) break;
            if (t.repeat) {
                // Stepping from the planned time rather than from now keeps late frames from
                // shifting the rhythm.
                t.next += t.period;
            } else {
                // Marked before the call, so the function already sees itself as no longer pending
                // and can schedule itself again under the same key.
                t.cancelled = true;
                timersDirty_ = true;
            }
            // Called through a copy, since adding a timer may move the storage that holds the
            // original.
            auto fn = t.fn;
            fn();
        }
    }
    if (timersDirty_) {
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                      timers_.end());
        timersDirty_ = false;
    }
}

}  // namespace engine
