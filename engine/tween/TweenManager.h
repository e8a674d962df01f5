#pragma once
// The tweens of one App: a pool of tween records advanced once per frame in the Tweens phase.
// Game code reaches it through engine/tween/Tweens.h and the Tween handles.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class App;
class GameObject;

class TweenManager {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The manager of the running App; created (and hooked into its frame) on first use.
    static TweenManager& Get();
    // Null when the running App has not used tweens yet.
    static TweenManager* Find();

    explicit TweenManager(App& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // `dims` floats go through `set`; `get` (optional) reads the start value when the tween
    // starts, otherwise `from` is used.
    Tween NewTweener(Object* target, int dims, const float* from, const float* to, float duration,
                     std::function<void(float*)> get, std::function<void(const float*)> set, bool angular = false);
    Tween NewCall(Object* target, float delay, std::function<void()> fn);
    Sequence NewSequence(Object* target);

    int Kill(Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(Object* target) const;
    // Running tweens and sequences, not counting the tweens inside sequences.
    int activeCount() const;

    void Update();

private:
    friend class Tween;
    friend class Sequence;

    enum class State : uint8_t { Free, Alive, Dead };
    enum class TargetKind : uint8_t { None, Bound, Other };
    struct Child {
        uint32_t slot;
        float start;
        bool done;  // reached its end in the direction of the current pass
    };
    struct Core {
        uint32_t generation = 0;
        State state = State::Free;
        bool isSequence = false;
        TargetKind targetKind = TargetKind::None;
        Handle<Object> target;
        Handle<GameObject> owner;  // the object a target component belongs to
        uint32_t parent = kNone;

        float duration = 0;
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        bool unscaled = false;
        bool paused = false;
        bool relative = false;
        bool angular = false;  // values are degrees; turn the short way round
        bool started = false;
        bool busy = false;
        bool completeRequested = false;
        int createdFrame = 0;
        double elapsed = 0;
        int completedLoops = 0;

        int dims = 0;
        float from[4] = {};
        float end[4] = {};
        float to[4] = {};
        std::function<void(float*)> get;
        std::function<void(const float*)> set;
        std::function<void()> onUpdate, onStepComplete, onComplete;

        // sequences
        std::vector<Child> children;
        float timelineEnd = 0;   // where Append puts the next tween
        float lastStart = 0;     // where Join puts the next tween
        float seqDuration = 0;
        double seqPos = -1;      // -1: before the first instant of the pass
        int seqLoop = 0;
    };

    // The record behind a handle in the running App, or null.
    static Core* CoreOf(const Tween& t) {
        TweenManager* m = Find();
        return m ? m->Resolve(t) : nullptr;
    }
    Core* Resolve(const Tween& t);
    const Core* Resolve(const Tween& t) const;
    uint32_t Allocate(Object* target, bool root);
    static double ChildSpan(const Core& c);
    bool IsForward(const Core& c, int loop) const { return c.loopType == LoopType::Restart || loop % 2 == 0; }
    bool TargetAlive(const Core& c) const;
    bool Alive(uint32_t slot, uint32_t generation) const;

    void AdvanceRoot(uint32_t slot, double dt);
    void StepTweener(uint32_t slot, double t, bool asChild, bool forward);
    void StepSequence(uint32_t slot, double t);
    // Moves the sequence's playhead from a to b within one pass; false if it must stop.
    bool RunSegment(uint32_t slot, double a, double b, bool forward);
    bool StepChild(uint32_t seqSlot, uint32_t seqGeneration, size_t index, double a, double b, bool forward);
    void RewindChildren(Core& seq);
    void CaptureStart(Core& c);
    void ApplyProgress(Core& c, float s);
    void ApplyAtTime(Core& c, double t);
    void ApplyEnd(Core& c);
    void Finish(uint32_t slot);
    void CompleteNow(uint32_t slot);
    void MarkDead(uint32_t slot);
    void Free(uint32_t slot);
    void Sweep();
    // Runs a callback of the record in `slot`; false if the record did not survive it.
    bool Call(uint32_t slot, const std::function<void()>& fn);

    // Handle operations.
    bool AddToSequence(const Sequence& seq, const Tween& t, float at, bool join);
    void AddCallback(const Sequence& seq, float at, std::function<void()> fn);
    void Prepend(const Sequence& seq, float seconds);
    void Kill(const Tween& t, bool complete);

    App* app_;
    uint32_t generationBase_;
    std::vector<std::unique_ptr<Core>> slots_;  // stable addresses: callbacks may add tweens
    std::vector<uint32_t> free_;
    std::vector<uint32_t> roots_;        // standalone tweens and sequences, in start order
    std::vector<uint32_t> pendingFree_;  // dead roots, recycled once no callback is running
    int depth_ = 0;
};

}  // namespace engine
