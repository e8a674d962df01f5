#pragma once
// Handles of running tweens and sequences.
//
// A handle is a small value; copies refer to the same tween. It reads as dead (IsActive false,
// every setter a no-op) once the tween has completed, been killed or lost its target.
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Object;

// Restart jumps back to the start value after each pass; Yoyo runs every second pass backwards
// (ping-pong), so two passes end where the tween began.
enum class LoopType : uint8_t { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay counts as playing).
    bool IsPlaying() const;
    // One pass, without delay or loops.
    float Duration() const;
    // Seconds since the tween started counting, delay included.
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: number of passes, -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time, so a time scale of 0 does not hold it.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is added to the start value captured when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);  // after every pass
    Tween& OnComplete(std::function<void()> fn);

    void Pause();
    void Play();
    // complete = true first jumps to the end value and runs OnComplete; a sequence also runs the
    // callbacks it passes on the way. A tween that loops for ever ends on the end value of a
    // forward pass. Inside its own OnComplete a tween already reads as dead.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = UINT32_MAX;
    uint32_t generation_ = 0;
};

// A timeline of tweens and callbacks that runs as one tween. Tweens added to it stop running on
// their own and cannot be added to a second sequence; set their delay and loops first and add
// them before the sequence starts. A tween whose target dies is skipped; the rest plays on.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline so far.
    Sequence& Append(Tween tween);
    // At the start of the most recently appended or inserted tween.
    Sequence& Join(Tween tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetUpdate(bool ignoreTimeScale) { Tween::SetUpdate(ignoreTimeScale); return *this; }
    Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
    Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
    Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }

private:
    friend class TweenManager;
    Sequence(uint32_t slot, uint32_t generation) : Tween(slot, generation) {}
};

}  // namespace engine
