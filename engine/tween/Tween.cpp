/*
 * Turns calls on a handle into reads and writes of the record it refers to. A call looks the
 * record up again through the running App's manager, so with no App, no manager or a stale handle
 * a query returns false or zero and a setter does nothing. Plain settings go straight into the
 * record, while killing and adding to a timeline are passed to TweenManager, which owns the pool.
 * Delay, relative mode and the timeline can change only until the record has started, because its
 * playhead and end values are worked out from them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

bool Tween::IsActive() const {
    auto* c = TweenManager::CoreOf(*this);
    return c != nullptr;
}

bool Tween::IsPlaying() const {
    TweenManager* m = TweenManager::Find();
    auto* c = m ? m->Resolve(*this) : nullptr;
    if (!c) return false;
    // A tween inside a sequence is driven by its parent, so its own paused flag has no say here.
    if (c->parent != TweenManager::kNone) {
        const auto& parent = *m->slots_[c->parent];
        return parent.state == TweenManager::State::Alive && !parent.paused;
    }
    return !c->paused;
}

float Tween::Duration() const {
    TweenManager* m = TweenManager::Find();
    auto* c = m ? m->Resolve(*this) : nullptr;
    if (!c) return 0;
    if (!c->isSequence) return c->duration;
    if (c->started) return c->seqDuration;
    // This is the same span StepSequence fixes at the start. Callbacks do not move timelineEnd, so
    // a 1 s tween with a callback inserted at 2 s gives 2.
    double span = c->timelineEnd;
    for (const auto& ch : c->children) span = std::max(span, ch.start + TweenManager::ChildSpan(*m->slots_[ch.slot]));
    return static_cast<float>(span);
}

float Tween::Elapsed() const {
    auto* c = TweenManager::CoreOf(*this);
    // Only roots accumulate elapsed time; a tween inside a sequence stays at 0.
    return c ? static_cast<float>(c->elapsed) : 0.0f;
}

int Tween::CompletedLoops() const {
    auto* c = TweenManager::CoreOf(*this);
    return c ? c->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* c = TweenManager::CoreOf(*this);
    if (c && !c->started) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto* c = TweenManager::CoreOf(*this);
    if (c) {
        // Any negative count becomes -1 and 0 becomes a single pass, so later code only has to
        // test for below zero.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    auto* c = TweenManager::CoreOf(*this);
    if (c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->onComplete = std::move(fn);
    return *this;
}

void Tween::Pause() {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->paused = true;
}

void Tween::Play() {
    auto* c = TweenManager::CoreOf(*this);
    if (c) c->paused = false;
}

void Tween::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Find()) m->Kill(*this, complete);
}

// ---------------------------------------------------------------- sequences

Sequence& Sequence::Append(Tween tween) {
    if (TweenManager* m = TweenManager::Find()) m->AddToSequence(*this, tween, -1, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenManager* m = TweenManager::Find()) m->AddToSequence(*this, tween, -1, true);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    // A negative time means "at the end" to AddToSequence, so it is clamped to 0 here.
    if (TweenManager* m = TweenManager::Find()) m->AddToSequence(*this, tween, seconds > 0 ? seconds : 0, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* c = TweenManager::CoreOf(*this);
    // Only the end moves. lastStart stays, so a Join after the interval still lines up with the
    // previous tween.
    if (c && c->isSequence && !c->started && seconds > 0) c->timelineEnd += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenManager* m = TweenManager::Find()) m->Prepend(*this, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenManager* m = TweenManager::Find()) m->AddCallback(*this, -1, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    if (TweenManager* m = TweenManager::Find()) m->AddCallback(*this, seconds > 0 ? seconds : 0, std::move(fn));
    return *this;
}

}  // namespace engine
