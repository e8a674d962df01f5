/*
 * Checks coroutines that run on a behaviour: when they start, wait, resume and end. The free
 * routines at the top report through pointers, as a trace, a counter or the frame in which they
 * resumed, and the tests compare these with the frames they step. A routine runs at once up to its
 * first wait, and afterwards the harness's frames drive it. Stopping it, or disabling or
 * destroying its owner, destroys its frame and with it its locals.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

// Has no behaviour of its own and merely serves as an owner for routines.
struct Host : Behaviour {};

// Flags its own destruction, so a test can see that a stopped routine's locals were destroyed.
struct Sentinel {
    explicit Sentinel(bool* destroyed) : destroyed_(destroyed) {}
    ~Sentinel() { *destroyed_ = true; }
    bool* destroyed_;
};

// Counts once at the start and once per frame after that. The loop has no exit, so the sentinel
// goes off when the routine is stopped from outside.
Routine Ticker(int* ticks, bool* localsDestroyed) {
    Sentinel s(localsDestroyed);
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

// Leaves the output alone until the wait is over, so a caller that starts it at -1 can tell
// whether the routine has resumed.
Routine WaitSeconds(double seconds, int* resumedFrame) {
    co_await WaitForSeconds(seconds);
    *resumedFrame = Time::frameCount();
}

Routine WaitReal(double seconds, int* resumedFrame) {
    co_await WaitForSecondsRealtime(seconds);
    *resumedFrame = Time::frameCount();
}

Routine WaitFlag(const bool* flag, int* resumedFrame) {
    // The condition reads the flag through the pointer at each check, so the flag must outlive the
    // wait.
    auto wait = WaitUntil([flag] { return *flag; });
    co_await wait;
    *resumedFrame = Time::frameCount();
}

Routine Child(std::vector<int>* trace) {
    trace->push_back(2);
    co_await NextFrame();
    trace->push_back(3);
}

Routine Parent(std::vector<int>* trace) {
    trace->push_back(1);
    co_await Child(trace);
    trace->push_back(4);
}

// Throws after a wait, so the exception surfaces while a frame is being stepped and not inside
// StartRoutine.
Routine Throwing(std::vector<int>* trace) {
    trace->push_back(1);
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine SurvivesChildException(std::vector<int>* trace) {
    co_await Throwing(trace);
    // Reached after the child has failed, which shows that its exception is not rethrown into the
    // awaiting routine.
    trace->push_back(9);
}

class Routines : public ::testing::Test {
protected:
    // Declared before the harness: routines still alive at the end write here while it tears down.
    int ticks = 0;
    bool destroyed = false;
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
};

TEST_F(Routines, StartRunsSynchronouslyToTheFirstWait) {
    host->StartRoutine(Ticker(&ticks, &destroyed));
    EXPECT_EQ(ticks, 1);
    // One tick came from the start, and three frames bring it to 4.
    h.StepFrames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Routines, DeactivatingTheOwnerStopsTheRoutineForGood) {
    host->StartRoutine(Ticker(&ticks, &destroyed));
    h.Step();
    go->SetActive(false);
    EXPECT_TRUE(destroyed) << "the frame is destroyed at once, running the locals' destructors";
    int before = ticks;
    go->SetActive(true);
    h.StepFrames(5);
    EXPECT_EQ(ticks, before) << "a stopped routine never resumes, also after re-activation";
}

TEST_F(Routines, DestroyingTheOwnerStopsTheRoutine) {
    host->StartRoutine(Ticker(&ticks, &destroyed));
    // The owner lives until the end of the frame, so the routine is checked after a step and not
    // right here.
    Destroy(go);
    h.Step();
    EXPECT_TRUE(destroyed);
    int before = ticks;
    h.StepFrames(3);
    EXPECT_EQ(ticks, before);
}

TEST_F(Routines, DeactivatingAParentStopsRoutinesOfChildren) {
    GameObject* child = GameObject::Create("child", go->transform());
    auto* c = child->AddComponent<Host>();
    c->StartRoutine(Ticker(&ticks, &destroyed));
    // The routine's owner is the child, so the stop has to travel down the hierarchy from the
    // parent.
    go->SetActive(false);
    EXPECT_TRUE(destroyed);
}

TEST_F(Routines, StopRoutineByHandleAndStartOnInactiveIsRefused) {
    RoutineHandle r = host->StartRoutine(Ticker(&ticks, &destroyed));
    EXPECT_TRUE(host->IsRunning(r));
    host->StopRoutine(r);
    EXPECT_FALSE(host->IsRunning(r));
    EXPECT_TRUE(destroyed);

    go->SetActive(false);
    int before = ticks;
    // The refused routine gets its own flag, since destroyed is already true from the one stopped
    // above.
    bool unused = false;
    RoutineHandle refused = host->StartRoutine(Ticker(&ticks, &unused));
    EXPECT_FALSE(refused.valid());
    EXPECT_EQ(ticks, before) << "a refused routine never runs";
}

TEST_F(Routines, WaitForSecondsAtFortyFramesPerSecond) {
    int resumed = -1;
    int started = Time::frameCount();
    host->StartRoutine(WaitSeconds(0.5, &resumed));
    // 0.5 seconds at 0.025 a frame is 20 frames; after 19 just 0.475 have passed and the routine
    // must still wait.
    for (int i = 0; i < 19; ++i) h.Step(0.025);
    EXPECT_EQ(resumed, -1);
    h.Step(0.025);
    EXPECT_EQ(resumed, started + 20);
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsButNotRealtimeWaits) {
    int scaled = -1, real = -1;
    host->StartRoutine(WaitSeconds(0.1, &scaled));
    host->StartRoutine(WaitReal(0.1, &real));
    // Both waits have already begun, so this shows that a scaled wait follows later changes of the
    // time scale.
    Time::SetTimeScale(0);
    h.StepFrames(20);
    EXPECT_EQ(scaled, -1);
    EXPECT_NE(real, -1);
    // With time moving again the frozen wait runs out, so it was held back and not lost.
    Time::SetTimeScale(1);
    h.StepFrames(5);
    EXPECT_NE(scaled, -1);
}

TEST_F(Routines, WaitUntilResumesInTheFrameItsConditionHolds) {
    struct Setter : Behaviour {
        void Update() override {
            if (Time::frameCount() == fireAt) *flag = true;
        }
        bool* flag = nullptr;
        int fireAt = 0;
    };
    bool flag = false;
    int resumed = -1;
    host->StartRoutine(WaitFlag(&flag, &resumed));
    auto* setter = GameObject::Create("setter")->AddComponent<Setter>();
    setter->flag = &flag;
    setter->fireAt = Time::frameCount() + 4;
    h.StepFrames(6);
    // The flag is set in an Update of that very frame, so the condition must be checked after the
    // Updates for the frame numbers to match.
    EXPECT_EQ(resumed, setter->fireAt);
}

TEST_F(Routines, AwaitingAChildRunsItToItsEnd) {
    std::vector<int> trace;
    host->StartRoutine(Parent(&trace));
    // Starting the parent also runs the child up to the child's first wait, within the same call.
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    h.Step();
    // When the child ends, the parent carries on in the same frame, so one step adds both 3 and 4.
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Routines, StoppingAParentDestroysTheAwaitedChild) {
    struct Nest {
        static Routine Outer(int* ticks, bool* d) { co_await Ticker(ticks, d); }
    };
    RoutineHandle r = host->StartRoutine(Nest::Outer(&ticks, &destroyed));
    h.Step();
    // The handle names the outer routine, but the sentinel sits in the awaited one, so both frames
    // must go.
    host->StopRoutine(r);
    EXPECT_TRUE(destroyed);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    std::vector<int> trace;
    host->StartRoutine(SurvivesChildException(&trace));
    host->StartRoutine(Ticker(&ticks, &destroyed));
    h.StepFrames(2);
    // The 1 comes from the child before its failure and the 9 from the parent after it. The other
    // routine is undisturbed: one tick at the start and two from the frames make 3.
    EXPECT_EQ(trace, (std::vector<int>{1, 9}));
    EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, RoutineThatStopsItsOwnObjectIsEndedAtItsNextWait) {
    struct SelfStop {
        static Routine Run(GameObject* go, int* after) {
            co_await NextFrame();
            go->SetActive(false);
            ++*after;  // still runs: the frame cannot be destroyed under itself
            // The stop takes hold at this wait, so the second increment is not reached and after
            // stays at 1.
            co_await NextFrame();
            ++*after;
        }
    };
    int after = 0;
    host->StartRoutine(SelfStop::Run(go, &after));
    h.StepFrames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    struct Late : Behaviour {
        void LateUpdate() override { lateFrame = Time::frameCount(); }
        int lateFrame = -1;
    };
    auto* late = go->AddComponent<Late>();
    struct Eof {
        static Routine Run(Late* l, int* seen) {
            co_await EndOfFrame();
            *seen = l->lateFrame;
        }
    };
    // Starts the routine from Update, ahead of LateUpdate in the same frame. If it resumed too
    // early it would read the initial -1.
    struct Starter : Behaviour {
        void Update() override {
            if (!started) {
                started = true;
                StartRoutine(Eof::Run(late, seen));
            }
        }
        Late* late;
        int* seen;
        bool started = false;
    };
    int seen = -1;
    auto* st = go->AddComponent<Starter>();
    // Both pointers have no initial value and must be set before the step, whose Update passes
    // them on.
    st->late = late;
    st->seen = &seen;
    h.Step();
    EXPECT_EQ(seen, Time::frameCount());
}

TEST_F(Routines, InvokeRepeatingAndCancelByKey) {
    host->InvokeRepeating("clock", 1.0f, 1.0f, [this] { ++ticks; });
    // Calls fall due at 1, 2 and 3 seconds, and the next at 4 is out of reach.
    h.StepSeconds(3.5);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(host->IsInvoking("clock"));
    host->CancelInvoke("clock");
    h.StepSeconds(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(host->IsInvoking("clock"));

    int once = 0;
    host->Invoke("later", 0.5f, [&once] { ++once; });
    // Four times the delay leaves room for a repeat, so a count of 1 shows the call fired once.
    h.StepSeconds(2);
    EXPECT_EQ(once, 1);
}

TEST_F(Routines, TimedCallsEndWithTheirOwner) {
    host->InvokeRepeating("clock", 0.1f, 0.1f, [this] { ++ticks; });
    Destroy(go);
    // About ten calls would fit into this second if the owner's end did not cancel them.
    h.StepSeconds(1);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
