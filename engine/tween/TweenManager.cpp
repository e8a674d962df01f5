/*
 * Keeps a pool of tween records and advances the live roots once per frame. Update hands each due
 * root its time step; a plain tween is stepped directly, while a sequence moves a playhead and
 * steps its children from it. A handle is a slot plus a generation, and the generation changes
 * when the record dies, which makes old handles stale at once. Dead records are recycled only in
 * Sweep, when depth_ is back to 0, because a callback stored in one may still be running. User
 * code can kill the very tween that called it, so the stepping code checks for survival before it
 * goes on.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<TweenManager*>& Registry() {
    static std::vector<TweenManager*> managers;
    return managers;
}
// Counts managers, so that each starts its generations in a range of its own.
uint32_t g_epoch = 0;

// Durations come in as floats while time adds up in doubles: a tween of 0.1 s must end on the
// fourth 0.025 s frame, not the fifth.
double Eps(double span) { return 1e-6 + span * 1e-7; }

// Shortest signed turn in degrees, from -180 to 180. From 350 to 10 the remainder is -340, which
// becomes +20.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

// ---------------------------------------------------------------- lifetime

TweenManager* TweenManager::Find() {
    App* app = App::Current();
    if (!app) return nullptr;
    for (TweenManager* m : Registry()) {
        if (m->app_ == app) return m;
    }
    return nullptr;
}

TweenManager& TweenManager::Get() {
    // The constructor registers the manager, so later calls find it here and the frame hook is
    // added once per App.
    if (TweenManager* m = Find()) return *m;
    App& app = App::Get();
    auto owned = std::make_shared<TweenManager>(app);
    TweenManager* m = owned.get();
    // The App owns the manager through its hook, so the two end together.
    app.AddFrameHook(FramePhase::Tweens, [owned] { owned->Update(); });
    return *m;
}

// The first manager starts at generation 1048576 and the second at 2097152, so a handle kept from
// an earlier App does not match a young record in the same slot of a later one.
TweenManager::TweenManager(App& app) : app_(&app), generationBase_(++g_epoch << 20) {
    Registry().push_back(this);
    pendingFree_.reserve(64);
}

TweenManager::~TweenManager() {
    auto& r = Registry();
    // Find walks this list, so a destroyed manager must not stay in it.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// ---------------------------------------------------------------- records

uint32_t TweenManager::Allocate(Object* target, bool root) {
    // Reuses a free slot or grows the pool, then resets the record to defaults. Records are held
    // by pointer, so references to other records stay valid when slots_ grows.
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Core>());
        slots_.back()->generation = generationBase_;
        // No list of slots holds more entries than there are slots: growing them with the slots
        // keeps the start and end of a tween, in a frame that allocates nothing else, from
        // allocating.
        for (std::vector<uint32_t>* list : {&free_, &roots_, &pendingFree_}) {
            if (list->capacity() < slots_.capacity()) list->reserve(slots_.capacity());
        }
    }
    Core& c = *slots_[slot];
    std::vector<Child> children = std::move(c.children);  // keeps its capacity
    children.clear();
    // The generation must outlive the reset; starting again from a default would let handles of
    // earlier tweens in this slot match the new one.
    const uint32_t generation = c.generation;
    c = Core();
    c.generation = generation;
    c.children = std::move(children);
    c.state = State::Alive;
    c.createdFrame = app_->time.frameCount;
    if (target) {
        c.target = Handle<Object>(target);
        // A component is tied to its GameObject, so its tweens also end when that object is about
        // to be destroyed. Targets without a GameObject are checked through their own handle
        // alone.
        GameObject* owner = dynamic_cast<GameObject*>(target);
        if (!owner) {
            if (auto* comp = dynamic_cast<Component*>(target)) owner = comp->gameObject();
        }
        c.owner = Handle<GameObject>(owner);
        c.targetKind = owner ? TargetKind::Bound : TargetKind::Other;
    }
    if (root) roots_.push_back(slot);
    return slot;
}

Tween TweenManager::NewTweener(Object* target, int dims, const float* from, const float* to, float duration,
                               std::function<void(float*)> get, std::function<void(const float*)> set, bool angular) {
    uint32_t slot = Allocate(target, true);
    Core& c = *slots_[slot];
    // The value arrays hold four floats, so larger counts are cut to fit.
    c.dims = std::clamp(dims, 0, 4);
    for (int i = 0; i < c.dims; ++i) {
        c.from[i] = from ? from[i] : 0.0f;
        // This is the end value as given. CaptureStart turns it into the real one in `to`, once
        // the start value is known.
        c.end[i] = to[i];
    }
    c.duration = duration > 0 ? duration : 0;
    c.get = std::move(get);
    c.set = std::move(set);
    c.angular = angular;
    return Tween(slot, c.generation);
}

Tween TweenManager::NewCall(Object* target, float delay, std::function<void()> fn) {
    // A delayed call is a tween with no duration and no setter: once the delay has passed it is
    // already at its end, and Finish runs the function.
    uint32_t slot = Allocate(target, true);
    Core& c = *slots_[slot];
    c.delay = delay > 0 ? delay : 0;
    c.onComplete = std::move(fn);
    return Tween(slot, c.generation);
}

Sequence TweenManager::NewSequence(Object* target) {
    uint32_t slot = Allocate(target, true);
    Core& c = *slots_[slot];
    c.isSequence = true;
    // The ease of a sequence bends its whole playhead, so the default curve would distort the
    // timing of the children.
    c.ease = Ease::Linear;
    return Sequence(slot, c.generation);
}

TweenManager::Core* TweenManager::Resolve(const Tween& t) {
    // A default-constructed handle has slot UINT32_MAX and fails this range check.
    if (t.slot_ >= slots_.size()) return nullptr;
    Core& c = *slots_[t.slot_];
    return c.state == State::Alive && c.generation == t.generation_ ? &c : nullptr;
}

const TweenManager::Core* TweenManager::Resolve(const Tween& t) const {
    return const_cast<TweenManager*>(this)->Resolve(t);
}

bool TweenManager::Alive(uint32_t slot, uint32_t generation) const {
    // There is no range check here, unlike in Resolve; the slot must come from the pool.
    const Core& c = *slots_[slot];
    return c.state == State::Alive && c.generation == generation;
}

bool TweenManager::TargetAlive(const Core& c) const {
    // A bound target counts as gone as soon as its GameObject is marked for destruction, before
    // the handle itself goes null.
    switch (c.targetKind) {
        case TargetKind::None: return true;
        case TargetKind::Other: return c.target.Get() != nullptr;
        case TargetKind::Bound: {
            if (!c.target.Get()) return false;
            GameObject* go = c.owner.Get();
            return go && !go->isDestroyPending();
        }
    }
    return false;
}

double TweenManager::ChildSpan(const Core& c) {
    if (c.isSequence) return c.delay;  // not nested; kept for completeness
    // With a delay of 0.5, a duration of 1 and 3 loops the span is 3.5. An endless tween counts as
    // one pass, since it would otherwise give the timeline no end.
    return c.delay + static_cast<double>(c.duration) * std::max(c.loops, 1);
}

void TweenManager::MarkDead(uint32_t slot) {
    // Ends a record without freeing it. Handles go stale at once, but the callbacks stay in place
    // because one of them may be on the stack. A second call does nothing.
    Core& c = *slots_[slot];
    if (c.state != State::Alive) return;
    c.state = State::Dead;
    ++c.generation;
    if (c.isSequence) {
        for (const Child& ch : c.children) {
            Core& k = *slots_[ch.slot];
            if (k.state == State::Alive) {
                k.state = State::Dead;
                ++k.generation;
            }
        }
    }
    // Children are not queued: they stay in their sequence's list and are freed along with it,
    // even when they died earlier.
    if (c.parent == kNone) pendingFree_.push_back(slot);
}

void TweenManager::Free(uint32_t slot) {
    Core& c = *slots_[slot];
    if (c.state == State::Free) return;
    if (c.isSequence) {
        for (const Child& ch : c.children) Free(ch.slot);
        c.children.clear();
    }
    if (c.state == State::Alive) ++c.generation;
    c.state = State::Free;
    // Clearing the functions releases whatever they captured, which can run destructors of user
    // objects.
    c.get = nullptr;
    c.set = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onComplete = nullptr;
    c.target.Reset();
    c.owner.Reset();
    // The slot is offered for reuse last, so a tween created by one of those destructors cannot
    // land in a half-cleared record.
    free_.push_back(slot);
}

void TweenManager::Sweep() {
    if (depth_ > 0) return;
    ++depth_;  // a destroyed callback may own something that kills tweens
    // The size is read again on each round because freeing a callback may kill further tweens,
    // which then join this list.
    for (size_t i = 0; i < pendingFree_.size(); ++i) Free(pendingFree_[i]);
    pendingFree_.clear();
    --depth_;
    // Drops roots that died or moved into a sequence. The others keep their order, which is the
    // order Update runs them in.
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                [this](uint32_t s) {
                                    const Core& c = *slots_[s];
                                    return c.state != State::Alive || c.parent != kNone;
                                }),
                 roots_.end());
}

bool TweenManager::Call(uint32_t slot, const std::function<void()>& fn) {
    // An empty function counts as survived. Otherwise the generation is compared after the call,
    // so the result is false if the callback killed its own tween.
    Core& c = *slots_[slot];
    if (c.state != State::Alive) return false;
    if (!fn) return true;
    const uint32_t generation = c.generation;
    fn();
    return Alive(slot, generation);
}

// ---------------------------------------------------------------- values

void TweenManager::CaptureStart(Core& c) {
    // Runs once, when the tween first gets past its delay. A child of a sequence thus reads its
    // start value only when the playhead reaches it, and can continue from where an earlier child
    // left off.
    c.started = true;
    if (c.get) c.get(c.from);
    for (int i = 0; i < c.dims; ++i) {
        // Relative wins over angular, so a relative turn of 720 keeps its two full rounds. An
        // angular tween from 350 to 10 gets 370 as its end.
        if (c.relative) {
            c.to[i] = c.from[i] + c.end[i];
        } else if (c.angular) {
            c.to[i] = c.from[i] + DeltaAngle(c.from[i], c.end[i]);
        } else {
            c.to[i] = c.end[i];
        }
    }
}

void TweenManager::ApplyProgress(Core& c, float s) {
    if (!c.set) return;
    const float e = ApplyEase(c.ease, s);
    float v[4];
    for (int i = 0; i < c.dims; ++i) {
        // The ends are copied rather than interpolated, so the target receives the exact value
        // without rounding. This relies on ApplyEase returning exactly 0 and 1 there.
        if (e == 1.0f) {
            v[i] = c.to[i];
        } else if (e == 0.0f) {
            v[i] = c.from[i];
        } else {
            v[i] = c.from[i] + (c.to[i] - c.from[i]) * e;
        }
    }
    c.set(v);
}

void TweenManager::ApplyAtTime(Core& c, double t) {
    // Takes the time since the delay ended. With no duration there is nothing to divide by, so the
    // end value is applied.
    if (c.duration <= 0) {
        ApplyEnd(c);
        return;
    }
    const double q = t / c.duration;
    // The small bias counts a time just short of a boundary as the next pass; the clamp below then
    // absorbs the slightly negative remainder. For a 0.5 s yoyo at 0.7 s, q is 1.4, so pass 1 runs
    // backwards at progress 0.6.
    const double loop = std::floor(q + 1e-7);
    const double frac = std::clamp(q - loop, 0.0, 1.0);
    c.completedLoops = static_cast<int>(loop);
    const bool forward = IsForward(c, static_cast<int>(loop));
    ApplyProgress(c, static_cast<float>(forward ? frac : 1.0 - frac));
}

void TweenManager::ApplyEnd(Core& c) {
    // The direction of the last pass decides the final value: a yoyo of 2 loops ends on pass 1,
    // back at the start, and one of 3 loops on pass 2, at the end. An endless tween is treated as
    // being in pass 0.
    const int last = c.loops < 0 ? 0 : std::max(c.loops, 1) - 1;
    ApplyProgress(c, IsForward(c, last) ? 1.0f : 0.0f);
}

// ---------------------------------------------------------------- the frame

void TweenManager::Update() {
    const App::TimeState& time = app_->time;
    const int frame = time.frameCount;
    // Holds Sweep back, so callbacks can kill tweens without roots_ shrinking under the loop.
    ++depth_;
    const size_t n = roots_.size();  // tweens started by callbacks begin next frame
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = roots_[i];
        Core& c = *slots_[slot];
        // A tween created earlier in this same frame also waits for the next one, so it does not
        // receive a time step that began before it existed.
        if (c.state != State::Alive || c.parent != kNone || c.paused || c.createdFrame == frame) continue;
        if (!TargetAlive(c)) {
            // Losing the target ends the tween without running its OnComplete.
            MarkDead(slot);
            continue;
        }
        AdvanceRoot(slot, c.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    --depth_;
    Sweep();
}

void TweenManager::AdvanceRoot(uint32_t slot, double dt) {
    Core& c = *slots_[slot];
    // While this is set, a request to complete from inside a callback is only noted in
    // completeRequested and served below, so the stepping code is not entered twice for one
    // record.
    c.busy = true;
    c.elapsed += dt;
    const double t = c.elapsed - c.delay;
    if (c.isSequence) {
        StepSequence(slot, t);
    } else {
        StepTweener(slot, t, false, true);
    }
    c.busy = false;
    if (c.state == State::Alive && c.completeRequested) CompleteNow(slot);
}

void TweenManager::StepTweener(uint32_t slot, double t, bool asChild, bool forward) {
    Core& c = *slots_[slot];
    if (t + Eps(0) < 0) {  // still waiting out its delay
        // A sequence playing backwards can jump in one frame from the middle of this tween into
        // its delay, so the start value has to be put back here.
        if (asChild && !forward && c.started) {
            ApplyAtTime(c, 0);
            Call(slot, c.onUpdate);
        }
        return;
    }
    if (t < 0) t = 0;
    const uint32_t generation = c.generation;
    if (!c.started) {
        CaptureStart(c);
        if (!Alive(slot, generation)) return;
    }
    // Inside a sequence an endless tween plays one pass, matching ChildSpan.
    const bool endless = c.loops < 0 && !asChild;
    const int loops = std::max(c.loops, 1);
    const double total = static_cast<double>(c.duration) * loops;
    // Read before the value is applied, because ApplyAtTime overwrites completedLoops.
    const int before = c.completedLoops;
    if (!endless && t + Eps(total) >= total) {
        ApplyEnd(c);
        c.completedLoops = loops;
        if (!Alive(slot, generation) || !Call(slot, c.onUpdate)) return;
        // Played backwards, a child only updates its value; its step and completion callbacks
        // belong to forward play.
        if (asChild && !forward) return;
        if (c.onStepComplete) {
            // A long frame can finish several passes at once: with 1 of 3 passes done before, the
            // callback runs twice.
            for (int k = before; k < loops; ++k) {
                if (!Call(slot, c.onStepComplete)) return;
            }
        }
        // A child stays alive after its end because the sequence may loop and play it again; only
        // a root is finished here.
        if (asChild) {
            Call(slot, c.onComplete);
        } else {
            Finish(slot);
        }
        return;
    }
    ApplyAtTime(c, t);
    if (!Alive(slot, generation) || !Call(slot, c.onUpdate)) return;
    if (forward && c.onStepComplete) {
        for (int k = before; k < c.completedLoops; ++k) {
            if (!Call(slot, c.onStepComplete)) return;
        }
    }
}

void TweenManager::StepSequence(uint32_t slot, double t) {
    Core& c = *slots_[slot];
    if (t + Eps(0) < 0) return;
    if (t < 0) t = 0;
    const uint32_t generation = c.generation;
    if (!c.started) {
        // From here on the timeline is fixed. A position of -1 lies before time 0, so callbacks
        // placed at exactly 0 count as crossed by the first step.
        c.started = true;
        double span = c.timelineEnd;
        for (const Child& ch : c.children) span = std::max(span, ch.start + ChildSpan(*slots_[ch.slot]));
        c.seqDuration = static_cast<float>(span);
        c.seqLoop = 0;
        c.seqPos = -1;
    }
    const double d = c.seqDuration;
    // A timeline without length would divide by zero below. Its callbacks run once, whatever the
    // loop count, and the sequence finishes.
    if (d <= 0) {
        if (!RunSegment(slot, c.seqPos, 0, true)) return;
        c.seqPos = 0;
        c.completedLoops = std::max(c.loops, 1);
        if (Call(slot, c.onUpdate)) Finish(slot);
        return;
    }

    const bool endless = c.loops < 0;
    const int loops = std::max(c.loops, 1);
    const double total = d * loops;
    bool ending = false;
    int target;
    double pos;
    if (!endless && t + Eps(total) >= total) {
        // On the final step the playhead goes to the exact end of the last pass: the full length,
        // or 0 when a yoyo ends backwards.
        ending = true;
        target = loops - 1;
        pos = IsForward(c, target) ? d : 0;
    } else {
        const double q = t / d;
        target = static_cast<int>(std::floor(q + 1e-7));
        const double frac = std::clamp(q - target, 0.0, 1.0);
        // For a yoyo of 2 s at t = 3, q is 1.5, so pass 1 runs backwards and the position is 1 s.
        pos = IsForward(c, target) ? frac * d : (1.0 - frac) * d;
    }
    // The ease acts on the position within the pass. Back curves overshoot, so the result is
    // clamped to the timeline.
    pos = std::clamp(d * ApplyEase(c.ease, static_cast<float>(pos / d)), 0.0, d);

    // A huge step over a short looping sequence: skip whole passes, keeping the direction.
    if (target - c.seqLoop > 4) c.seqLoop += ((target - c.seqLoop - 2) / 2) * 2;
    // At most four passes are left to play here: going from pass 0 to 10 skips 8 and plays 8 and
    // 9. Callbacks of skipped passes do not run.
    while (c.seqLoop < target) {
        const bool fwd = IsForward(c, c.seqLoop);
        if (!RunSegment(slot, c.seqPos, fwd ? d : 0, fwd)) return;
        c.completedLoops = ++c.seqLoop;
        if (!Call(slot, c.onStepComplete)) return;
        // `done` applies to one pass in one direction, so it is cleared before the next pass.
        for (Child& ch : c.children) ch.done = false;
        if (c.loopType == LoopType::Restart) {
            RewindChildren(c);
            if (!Alive(slot, generation)) return;
            c.seqPos = -1;
        } else {
            // A yoyo turns on the spot. Starting exactly at the end it just reached keeps a
            // callback placed there from running twice, since StepChild leaves the starting point
            // out.
            c.seqPos = IsForward(c, c.seqLoop) ? 0 : d;
        }
    }
    if (!RunSegment(slot, c.seqPos, pos, IsForward(c, target))) return;
    c.seqPos = pos;
    if (!Call(slot, c.onUpdate)) return;
    // The loop above stops before the last pass, so that pass reports its completion here.
    if (ending) {
        c.completedLoops = loops;
        if (!Call(slot, c.onStepComplete)) return;
        Finish(slot);
    }
}

bool TweenManager::RunSegment(uint32_t slot, double a, double b, bool forward) {
    Core& seq = *slots_[slot];
    const uint32_t generation = seq.generation;
    const size_t n = seq.children.size();
    // Children added later are stepped last going forward, so they win where two write the same
    // value. Going backwards the order is reversed, so the changes are undone from last to first.
    if (forward) {
        for (size_t i = 0; i < n; ++i) {
            if (!StepChild(slot, generation, i, a, b, true)) return false;
        }
    } else {
        for (size_t i = n; i-- > 0;) {
            if (!StepChild(slot, generation, i, a, b, false)) return false;
        }
    }
    return true;
}

bool TweenManager::StepChild(uint32_t seqSlot, uint32_t seqGeneration, size_t index, double a, double b,
                             bool forward) {
    Core& seq = *slots_[seqSlot];
    const uint32_t slot = seq.children[index].slot;
    Core& c = *slots_[slot];
    // A pending request to complete also stops the pass; AdvanceRoot then runs the sequence to its
    // end.
    auto sequenceGoesOn = [&] { return Alive(seqSlot, seqGeneration) && !seq.completeRequested; };
    if (c.state != State::Alive) return true;
    // Only this child ends; returning true lets the rest of the sequence play on.
    if (!TargetAlive(c)) {
        MarkDead(slot);
        return true;
    }
    const double span = ChildSpan(c);
    const double cs = seq.children[index].start;
    if (span <= 0) {
        // With no span there is only an instant to cross. The point left is excluded and the point
        // reached included, so a callback at 0.5 runs for a step from 0.4 to 0.5 but not again
        // from 0.5 to 0.6.
        const bool crossed = forward ? (a < cs && cs <= b) : (b <= cs && cs < a);
        if (!crossed) return true;
        if (c.set) {
            if (!c.started) CaptureStart(c);
            ApplyProgress(c, forward ? 1.0f : 0.0f);
            if (!sequenceGoesOn()) return false;
        }
        // A plain callback runs in both directions, a zero-length tween reports completion only
        // going forward.
        if (forward || !c.set) Call(slot, c.onComplete);
        return sequenceGoesOn();
    }
    if (seq.children[index].done) return true;
    if (forward) {
        if (b < cs) return true;
        double local = std::min(b - cs, span);
        if (local + Eps(span) >= span) {
            local = span;
            // Once marked, the child is left alone for the rest of the pass, so its end value does
            // not overwrite what a later child writes.
            seq.children[index].done = true;
        }
        StepTweener(slot, local - c.delay, true, true);
    } else {
        // Going backwards, the playhead has not yet come down to this child's end.
        if (b > cs + span) return true;
        const double local = std::max(b - cs, 0.0);
        if (local <= 0) seq.children[index].done = true;
        StepTweener(slot, local - c.delay, true, false);
    }
    return sequenceGoesOn();
}

void TweenManager::RewindChildren(Core& seq) {
    // Goes from last to first, so where several children write the same value the earliest one's
    // start value remains. `started` stays set, so the next pass replays from the values captured
    // the first time.
    for (size_t i = seq.children.size(); i-- > 0;) {
        Core& c = *slots_[seq.children[i].slot];
        if (c.state != State::Alive || !c.started || !c.set) continue;
        ApplyAtTime(c, 0);
        if (seq.state != State::Alive) return;
    }
}

void TweenManager::Finish(uint32_t slot) {
    Core& c = *slots_[slot];
    // Dead before its callback runs, so the callback can start a new tween on the same target and
    // reads this one as over. The function itself lives until the record is recycled.
    MarkDead(slot);
    if (c.onComplete) c.onComplete();
}

void TweenManager::CompleteNow(uint32_t slot) {
    Core& c = *slots_[slot];
    c.completeRequested = false;
    c.busy = true;
    if (!c.isSequence) {
        // An endless tween has no last pass, so it jumps straight to its end value whichever way
        // it was running.
        if (c.loops < 0) {
            const uint32_t generation = c.generation;
            if (!c.started) CaptureStart(c);
            ApplyProgress(c, 1.0f);
            if (Alive(slot, generation) && Call(slot, c.onUpdate)) Finish(slot);
        } else {
            StepTweener(slot, static_cast<double>(c.duration) * std::max(c.loops, 1), false, true);
        }
    } else {
        if (c.loops < 0) {
            // An endless sequence is given an end at the current pass, or at the next if this one
            // runs backwards. A yoyo in pass 3 gets 5 loops and so ends on pass 4, going forward.
            int last = c.started ? c.seqLoop : 0;
            if (!IsForward(c, last)) ++last;
            c.loops = last + 1;
        }
        // Any time beyond the total selects the final step, so the delay does not matter.
        StepSequence(slot, 1e18);
    }
    c.busy = false;
}

// ---------------------------------------------------------------- handle operations

bool TweenManager::AddToSequence(const Sequence& seq, const Tween& t, float at, bool join) {
    Core* s = Resolve(seq);
    Core* c = Resolve(t);
    if (!s || !s->isSequence || !c) return false;
    if (s->started) {
        Log::Error("tween: a sequence cannot take tweens once it has started");
        return false;
    }
    // Sequences do not nest, and the tween must be untouched: its time will now come from the
    // playhead, not from its own clock.
    if (c == s || c->isSequence || c->parent != kNone || c->started || c->elapsed > 0) {
        Log::Error("tween: only a tween that has not started and is in no sequence can join a sequence");
        return false;
    }
    const double span = ChildSpan(*c);
    float start;
    // Appending 1 s and then 2 s tweens gives starts of 0 and 1 and an end of 3; joining a 3 s
    // tween then starts it at 1 and moves the end to 4.
    if (join) {
        start = s->lastStart;
    } else if (at >= 0) {
        start = at;
    } else {
        start = s->timelineEnd;
    }
    s->lastStart = start;
    s->timelineEnd = std::max(s->timelineEnd, static_cast<float>(start + span));
    // From now on Update passes over this tween as a root; its entry in roots_ goes at the next
    // Sweep.
    c->parent = seq.slot_;
    s->children.push_back(Child{t.slot_, start, false});
    return true;
}

void TweenManager::AddCallback(const Sequence& seq, float at, std::function<void()> fn) {
    Core* s = Resolve(seq);
    if (!s || !s->isSequence) return;
    if (s->started) {
        Log::Error("tween: a sequence cannot take callbacks once it has started");
        return;
    }
    // The callback becomes a child with no duration and is not listed as a root. It leaves
    // timelineEnd and lastStart alone, so it does not affect where the next tween goes.
    const uint32_t slot = Allocate(nullptr, false);
    Core& c = *slots_[slot];
    s = Resolve(seq);  // the allocation may have grown the pool
    c.onComplete = std::move(fn);
    c.parent = seq.slot_;
    s->children.push_back(Child{slot, at >= 0 ? at : s->timelineEnd, false});
}

void TweenManager::Prepend(const Sequence& seq, float seconds) {
    Core* s = Resolve(seq);
    if (!s || !s->isSequence || s->started || seconds <= 0) return;
    // Shifts the whole timeline, including the point Join uses, so the distances between children
    // stay the same.
    for (Child& ch : s->children) ch.start += seconds;
    s->timelineEnd += seconds;
    s->lastStart += seconds;
}

void TweenManager::Kill(const Tween& t, bool complete) {
    Core* c = Resolve(t);
    if (!c) return;
    const uint32_t slot = t.slot_;
    // Keeps the record from being recycled while its callbacks run. Nested inside Update or
    // another callback, the Sweep at the end does nothing and the outermost level cleans up.
    ++depth_;
    if (!complete) {
        MarkDead(slot);
    } else if (c->parent != kNone) {  // driven by its sequence: only its end value
        if (!c->started) CaptureStart(*c);
        // Reading the start value runs user code, which may already have killed this tween.
        if (Alive(slot, t.generation_)) ApplyEnd(*c);
        MarkDead(slot);
    } else if (c->busy) {  // inside one of its own callbacks
        c->completeRequested = true;
    } else {
        CompleteNow(slot);
    }
    --depth_;
    Sweep();
}

int TweenManager::Kill(Object* target, bool complete) {
    if (!target) return 0;
    const Handle<Object> h(target);
    // A component is widened to its GameObject, so this reaches the tweens of the object and of
    // its other components too.
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        if (auto* comp = dynamic_cast<Component*>(target)) go = comp->gameObject();
    }
    const Handle<GameObject> owner(go);
    int killed = 0;
    ++depth_;
    const size_t n = slots_.size();
    // Goes through the pool rather than the roots, so tweens inside sequences are found as well.
    // Slots added by callbacks on the way lie beyond n and are not visited.
    for (size_t i = 0; i < n; ++i) {
        Core& c = *slots_[i];
        if (c.state != State::Alive) continue;
        const bool match = go ? (c.targetKind == TargetKind::Bound && c.owner == owner) : c.target == h;
        if (!match) continue;
        ++killed;
        Kill(Tween(static_cast<uint32_t>(i), c.generation), complete);
    }
    --depth_;
    Sweep();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    ++depth_;
    // Only roots are killed directly; the tweens in a sequence die with it.
    const size_t n = roots_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = roots_[i];
        Core& c = *slots_[slot];
        if (c.state != State::Alive || c.parent != kNone) continue;
        ++killed;
        Kill(Tween(slot, c.generation), complete);
    }
    --depth_;
    Sweep();
    return killed;
}

bool TweenManager::IsTweening(Object* target) const {
    if (!target) return false;
    const Handle<Object> h(target);
    const GameObject* go = dynamic_cast<const GameObject*>(target);
    if (!go) {
        if (auto* comp = dynamic_cast<const Component*>(target)) go = comp->gameObject();
    }
    const Handle<GameObject> owner(const_cast<GameObject*>(go));
    // Uses the same matching as Kill by target. Paused and delayed tweens count, as do those
    // inside sequences.
    for (const auto& p : slots_) {
        const Core& c = *p;
        if (c.state != State::Alive) continue;
        if (go ? (c.targetKind == TargetKind::Bound && c.owner == owner) : c.target == h) return true;
    }
    return false;
}

int TweenManager::activeCount() const {
    int n = 0;
    for (uint32_t slot : roots_) {
        const Core& c = *slots_[slot];
        // Between sweeps the list can still hold dead tweens and ones moved into a sequence, so
        // both are filtered out.
        if (c.state == State::Alive && c.parent == kNone) ++n;
    }
    return n;
}

}  // namespace engine
