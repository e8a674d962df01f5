/*
 * Drives tweens and sequences through a test harness frame by frame and checks values, callbacks
 * and handle states at known times. A frame lasts 25 ms, so 0.1 s is 4 frames and 1 s is 40, and
 * the expected numbers follow from that. A tween made before a step advances in that step's frame.
 * Callbacks record themselves with the frame number, which lets one comparison check both their
 * order and their timing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs a test's code inside a frame's Update.
struct Host : Behaviour {
    // May be empty, in which case Update does nothing.
    std::function<void()> onUpdate;
    float value = 0;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class Tweens : public ::testing::Test {
protected:
    // Written by callbacks that may still run while the harness tears down.
    std::vector<std::string> log;
    int completed = 0;
    // Members are built in order and destroyed in reverse, so the harness exists before go is
    // created and is gone before log and completed are.
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();

    float x() const { return tr->localPosition().x; }
    // Stamps the entry with the current frame: "y" marked in the tenth frame reads "y@10".
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

TEST_F(Tweens, EndsOnTheFrameItsDurationIsReachedAndCompletesOnce) {
    // Four frames of 25 ms make up the duration, so three give 75. The last frame must land on
    // exactly 100 with no rounding left over.
    Tween t = tween::LocalMoveX(tr, 100, 0.1f).SetEase(Ease::Linear).OnComplete([this] { ++completed; });
    h.StepFrames(3);
    EXPECT_FLOAT_EQ(x(), 75);
    EXPECT_TRUE(t.IsActive());
    h.Step();
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    h.StepFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, WithoutAnEaseATweenEasesOutQuadratically) {
    tween::LocalMoveX(tr, 100, 1.0f);
    h.StepSeconds(0.5);
    // Half way, the quadratic ease out gives 1 - 0.5² = 0.75.
    EXPECT_NEAR(x(), 75, 1e-3);
}

TEST_F(Tweens, TakesItsStartValueWhenItStartsAfterItsDelay) {
    tween::LocalMoveX(tr, 100, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    h.StepFrames(2);
    EXPECT_EQ(x(), 0);  // still waiting
    // Moved during the delay, so the tween must run from 50: half way to 100 is 75. Had the start
    // been read at creation, it would be 50.
    tr->SetLocalPosition({50, 0, 0});
    h.StepFrames(4);  // 0.05 s into the tween
    EXPECT_NEAR(x(), 75, 1e-3);
}

TEST_F(Tweens, PingPongReturnsToItsStartAfterTwoPeriods) {
    tr->SetLocalPosition({20, 0, 0});
    // A loop count of -1 never ends, so the tween is still playing after four passes in 2 s.
    Tween t = tween::LocalMoveX(tr, 100, 0.5f).SetLoops(-1, LoopType::Yoyo);
    h.StepSeconds(0.5);
    EXPECT_NEAR(x(), 100, 1e-3);
    h.StepSeconds(0.5);
    EXPECT_NEAR(x(), 20, 1e-3);
    h.StepSeconds(1.0);
    EXPECT_NEAR(x(), 20, 1e-3);
    EXPECT_TRUE(t.IsPlaying());  // endless
    EXPECT_EQ(t.CompletedLoops(), 4);
}

TEST_F(Tweens, YoyoBackwardPassMirrorsTheForwardOne) {
    tween::LocalMoveX(tr, 100, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InCubic);
    h.StepSeconds(0.25);
    const float forward = x();
    // The backward pass runs the eased curve in reverse: three quarters through it equals a
    // quarter of the forward pass, 0.25³ = 0.015625. Easing the backward progress separately would
    // give about 0.58 instead.
    h.StepSeconds(1.5);  // 1.75 s: a quarter before the end of the backward pass
    EXPECT_NEAR(x(), forward, 1e-3);
    EXPECT_NEAR(forward, 100 * 0.015625f, 1e-3);
}

struct LoopCase {
    int loops;
    LoopType type;
    float end;
};

// A yoyo ends at its start after an even number of passes and at its end value after an odd one; a
// restart ends at the end value.
TEST_F(Tweens, LoopsCountPassesAndEndWhereTheLastPassEnds) {
    const LoopCase cases[] = {
        {1, LoopType::Restart, 10}, {3, LoopType::Restart, 10}, {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 10}};
    for (const LoopCase& c : cases) {
        tr->SetLocalPosition({0, 0, 0});
        int steps = 0;
        int done = 0;
        Tween t = tween::LocalMoveX(tr, 10, 0.2f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&steps] { ++steps; })
                      .OnComplete([&done] { ++done; });
        // This is one and a half passes, where both loop types stand at 5, one rising and the
        // other falling.
        h.StepSeconds(0.3);
        if (c.loops > 1) {
            EXPECT_EQ(t.CompletedLoops(), 1) << c.loops;
            EXPECT_NEAR(x(), 5, 1e-3) << c.loops;
            EXPECT_EQ(done, 0);
        }
        // Brings the total to 0.1 s past the last pass. For a single loop this comes to about
        // zero, because the step above already covered it.
        h.StepSeconds(0.2 * c.loops - 0.3 + 0.1);
        EXPECT_EQ(steps, c.loops) << c.loops;
        EXPECT_EQ(done, 1) << c.loops;
        EXPECT_EQ(x(), c.end) << c.loops;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tweens, RestartJumpsBackToTheStartEachPass) {
    tween::LocalMoveX(tr, 10, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    h.StepFrames(2);
    EXPECT_NEAR(x(), 2.5f, 1e-4);
    // Ten frames are 0.25 s, so the second pass is 0.05 s old and a quarter done, the same value
    // as after two frames.
    h.StepFrames(8);  // 0.25 s: one pass and a quarter
    EXPECT_NEAR(x(), 2.5f, 1e-4);
}

TEST_F(Tweens, ATweenOnADestroyedObjectIsKilledNotRun) {
    int sets = 0;
    Tween t = tween::To(
                  tr, [this] { return tr->localPosition().x; },
                  [this, &sets](float v) {
                      ++sets;
                      tr->SetLocalPosition({v, 0, 0});
                  },
                  100.0f, 1.0f)
                  .OnComplete([this] { ++completed; });
    h.StepFrames(2);
    // The setter runs once per frame, so the count shows exactly when the tween stops writing.
    EXPECT_EQ(sets, 2);
    Destroy(go);  // goes at the end of the next frame; the tween must not touch it in that frame
    h.Step();
    EXPECT_EQ(sets, 2);
    EXPECT_FALSE(t.IsActive());
    h.StepSeconds(2);
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, ATweenOnADestroyedComponentNeverTouchesIt) {
    Host* host = go->AddComponent<Host>();
    int sets = 0;
    Tween t = tween::Value(host, 0.0f, 1.0f, 1.0f, [host, &sets](float v) {
        ++sets;
        host->value = v;  // a dangling write here is an ASan report
    });
    h.Step();
    Destroy(host);
    h.StepFrames(3);
    const int afterDestroy = sets;
    h.StepSeconds(1);
    EXPECT_EQ(sets, afterDestroy);
    // One write came before Destroy, and at most one more is accepted while the component is still
    // going away.
    EXPECT_LE(afterDestroy, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, ASequenceDiesWithItsTarget) {
    // The sequence is tied to go, so destroying the object ends it before its callback is due at
    // 0.1 s.
    Sequence s = tween::NewSequence(go);
    s.AppendInterval(0.1f).AppendCallback([this] { Mark("late"); });
    h.Step();
    Destroy(go);
    h.StepSeconds(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, ASequenceChildWhoseTargetDiesIsSkippedAndTheTimelineGoesOn) {
    GameObject* other = GameObject::Create("other");
    int sets = 0;
    Sequence s = tween::NewSequence();
    s.Append(tween::Value(other, 0.0f, 1.0f, 0.2f, [&sets](float) { ++sets; }))
        .AppendCallback([this] { Mark("after"); });
    h.Step();
    const int before = sets;
    Destroy(other);
    h.StepSeconds(0.5);
    EXPECT_EQ(sets, before);
    // The dead child keeps its 0.2 s slot on the timeline, so the callback still comes at frame 8
    // and not earlier.
    EXPECT_EQ(log, std::vector<std::string>{"after@8"});
}

TEST_F(Tweens, KillOfASequenceStopsItsCallbacksAndTweens) {
    // The handle is kept after the tween joins the sequence, to show that killing the sequence
    // kills the child too.
    Tween child = tween::LocalMoveX(tr, 10, 0.1f).SetEase(Ease::Linear);
    Sequence s = tween::NewSequence(go);
    s.AppendCallback([this] { Mark("a"); })
        .AppendInterval(0.1f)
        .AppendCallback([this] { Mark("b"); })
        .Append(child)
        .AppendCallback([this] { Mark("c"); })
        .OnComplete([this] { ++completed; });
    h.StepFrames(6);  // 0.15 s: half way through the child
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@4"}));
    EXPECT_NEAR(x(), 5, 1e-3);
    // A plain kill leaves x where it is and does not report completion.
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive());
    h.StepSeconds(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NEAR(x(), 5, 1e-3);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, SequencesPlaceAppendedJoinedAndInsertedStepsOnOneTimeline) {
    Sequence s = tween::NewSequence(go);
    // Join starts with the step appended before it, at 0, and its 0.25 s does not lengthen that
    // step. The next appended items follow at 0.5 s, while the inserted callback uses an absolute
    // time.
    s.Append(tween::LocalMoveX(tr, 10, 0.5f).SetEase(Ease::Linear))
        .Join(tween::LocalMoveY(tr, 10, 0.25f).SetEase(Ease::Linear).OnComplete([this] { Mark("y"); }))
        .AppendCallback([this] { Mark("A"); })
        .Append(tween::LocalMoveX(tr, 0, 0.5f).SetEase(Ease::Linear))  // starts from 10
        .InsertCallback(0.25f, [this] { Mark("I"); })
        .OnComplete([this] { Mark("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    h.StepFrames(10);
    EXPECT_EQ(tr->localPosition().y, 10);
    h.StepFrames(20);  // 0.75 s
    EXPECT_NEAR(x(), 5, 1e-3);
    h.StepFrames(20);
    EXPECT_EQ(x(), 0);
    // y ends at 0.25 s, the same frame as I, and comes first. A falls at 0.5 s and done at 1 s.
    EXPECT_EQ(log, (std::vector<std::string>{"y@10", "I@10", "A@20", "done@40"}));
}

TEST_F(Tweens, PrependedIntervalAndSequenceDelayPushTheTimelineBack) {
    Sequence s = tween::NewSequence();
    // The interval moves the callback to 0.1 s and the delay adds another 0.1 s, which is frame 8.
    s.AppendCallback([this] { Mark("start"); }).PrependInterval(0.1f).SetDelay(0.1f);
    h.StepFrames(10);
    EXPECT_EQ(log, std::vector<std::string>{"start@8"});
}

TEST_F(Tweens, ARestartingSequenceRewindsItsTweensAndRepeatsItsCallbacks) {
    int calls = 0;
    Sequence s = tween::NewSequence(go);
    s.AppendCallback([&calls] { ++calls; })
        .Append(tween::LocalMoveX(tr, 10, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete([this] { ++completed; });
    h.StepFrames(12);  // 0.3 s: half way through the second pass
    EXPECT_NEAR(x(), 5, 1e-3);
    EXPECT_EQ(calls, 2);
    h.StepFrames(4);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(completed, 1);
    h.StepFrames(10);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, AYoyoSequencePlaysBackToItsStart) {
    Sequence s = tween::NewSequence(go);
    s.Append(tween::LocalMoveX(tr, 10, 0.2f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // This is half way through the backward pass, which then finishes at 0 and ends the sequence.
    h.StepFrames(12);
    EXPECT_NEAR(x(), 5, 1e-3);
    h.StepFrames(4);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, ACallbackThatKillsEverythingStopsTheRestOfItsFrame) {
    Sequence s = tween::NewSequence();
    s.AppendCallback([this] {
         Mark("first");
         tween::KillAll();
     })
        .InsertCallback(0, [this] { Mark("second"); });
    Tween other = tween::LocalMoveX(tr, 10, 1.0f);
    h.StepFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"first@1"});
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(Tweens, CompletingItselfFromItsOwnUpdateEndsOnTheEndValue) {
    // Declared before it is assigned, so that OnUpdate can capture it by reference and later see
    // the real handle.
    Tween t;
    t = tween::LocalMoveX(tr, 100, 1.0f)
            .SetEase(Ease::Linear)
            .OnUpdate([this, &t] {
                if (x() > 50) t.Complete();
            })
            .OnComplete([this] { ++completed; });
    h.StepSeconds(0.6);
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    GameObject* other = GameObject::Create("other");
    Tween scaled = tween::LocalMoveX(tr, 100, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time, so it goes on while the time scale is
    // 0.
    tween::LocalMoveX(other->transform(), 100, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    h.StepSeconds(0.5);
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_NEAR(other->transform()->localPosition().x, 50, 1e-3);
    Time::SetTimeScale(2);
    // At scale 2, a quarter second moves the scaled tween by half its length and the unscaled one
    // by a quarter.
    h.StepSeconds(0.25);
    EXPECT_NEAR(x(), 50, 1e-3);
    EXPECT_NEAR(other->transform()->localPosition().x, 75, 1e-3);
}

TEST_F(Tweens, ADelayedCallFiresOnceOnTheFrameItsTimeIsUp) {
    tween::DelayedCall(nullptr, 1.0f, [this] { Mark("call"); });
    h.StepFrames(39);
    EXPECT_TRUE(log.empty());
    h.Step();
    EXPECT_EQ(log, std::vector<std::string>{"call@40"});
    h.StepFrames(80);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Tweens, ADelayedCallStartedInAFrameCountsFromTheNextOne) {
    Host* host = go->AddComponent<Host>();
    host->onUpdate = [this, host] {
        // Created inside frame 5, the call does not count that frame: 20 full frames follow, which
        // gives 25 and not 24.
        if (Time::frameCount() == 5) tween::DelayedCall(host, 0.5f, [this] { Mark("call"); });
    };
    h.StepFrames(30);
    EXPECT_EQ(log, std::vector<std::string>{"call@25"});
}

TEST_F(Tweens, ATweenStartedOnCompletionChainsWithoutLosingAFrame) {
    tr->SetLocalPosition({800, 0, 0});
    tween::LocalMoveX(tr, 0, 0.1f).OnComplete([this] {
        // The move completes in frame 4 and the delayed call needs 40 more frames, so it fires in
        // frame 44.
        tween::DelayedCall(tr, 1.0f, [this] { Mark("end"); });
    });
    h.StepSeconds(1.5);
    EXPECT_EQ(log, std::vector<std::string>{"end@44"});  // 1.1 s after the start
}

TEST_F(Tweens, KillCanJumpToTheEndFirst) {
    GameObject* other = GameObject::Create("other");
    int otherDone = 0;
    Tween a = tween::LocalMoveX(tr, 100, 1.0f).OnComplete([this] { ++completed; });
    Tween b = tween::LocalMoveX(other->transform(), 100, 1.0f).OnComplete([&otherDone] { ++otherDone; });
    h.StepSeconds(0.25);
    const float bAt = other->transform()->localPosition().x;
    // Kill(true) jumps to the end value and reports completion, while the plain kill on b does
    // neither.
    a.Kill(true);
    b.Kill();
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(completed, 1);
    h.StepSeconds(1);
    EXPECT_EQ(other->transform()->localPosition().x, bAt);
    EXPECT_EQ(otherDone, 0);
}

TEST_F(Tweens, CompletingAnEndlessPingPongLeavesItOnTheEndValue) {
    Tween t = tween::LocalMoveX(tr, 100, 0.5f).SetLoops(-1, LoopType::Yoyo);
    h.StepSeconds(0.75);  // on the way back
    // An endless tween has no last pass, so Complete picks the end value even while x is heading
    // back to the start.
    t.Complete();
    EXPECT_EQ(x(), 100);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, KillByObjectEndsTheTweensOfTheObjectAndItsComponentsOnly) {
    Host* host = go->AddComponent<Host>();
    GameObject* other = GameObject::Create("other");
    tween::LocalMoveX(tr, 100, 1.0f);
    tween::Value(host, 0.0f, 1.0f, 1.0f, [host](float v) { host->value = v; });
    tween::DelayedCall(go, 0.5f, [this] { Mark("call"); });
    Tween keep = tween::LocalMoveX(other->transform(), 100, 1.0f);
    h.Step();
    EXPECT_TRUE(tween::IsTweening(host));
    // The transform, the component and the object itself were each a target, and killing through
    // one of them ends all three. The tween on the other object finishes normally.
    EXPECT_EQ(tween::Kill(tr), 3);
    EXPECT_FALSE(tween::IsTweening(go));
    h.StepSeconds(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other->transform()->localPosition().x, 100);
    EXPECT_FALSE(keep.IsActive());
}

TEST_F(Tweens, PauseHoldsATweenAndPlayGoesOn) {
    Tween t = tween::LocalMoveX(tr, 100, 1.0f).SetEase(Ease::Linear);
    h.StepSeconds(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    h.StepSeconds(1);
    // The paused second does not count: x stays at 25, then half a second more makes 75.
    EXPECT_NEAR(x(), 25, 1e-3);
    t.Play();
    h.StepSeconds(0.5);
    EXPECT_NEAR(x(), 75, 1e-3);
}

TEST_F(Tweens, RotationsTurnTheShortWayUnlessRelative) {
    tr->SetLocalEulerAngles({0, 0, 350});
    tween::LocalRotateZ(tr, 10, 1.0f).SetEase(Ease::Linear);
    h.StepSeconds(0.5);
    const float mid = tr->localEulerAngles().z;
    // From 350 to 10 the short way is 20 degrees, so the middle is at the wrap, which may read as
    // 0 or 360.
    EXPECT_TRUE(std::fabs(mid) < 0.01f || std::fabs(mid - 360) < 0.01f) << mid;

    tween::Kill(tr);
    tr->SetLocalEulerAngles({0, 0, 0});
    // Relative keeps the full turn. Taken the short way, 0 to 360 would be no rotation at all.
    Tween spin = tween::LocalRotateZ(tr, 360, 1.0f).SetEase(Ease::Linear).SetRelative();
    h.StepSeconds(0.5);
    EXPECT_NEAR(tr->localEulerAngles().z, 180, 0.01f);
    h.StepSeconds(0.5);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(Tweens, SeparateAxisTweensRunSideBySide) {
    tr->SetPosition({0, 0, 7});
    // Each tween may write only its own axis. If one put back a whole position, it would undo the
    // other's progress or lose the z of 7.
    tween::MoveX(tr, 30, 0.5f);
    tween::MoveY(tr, -20, 0.25f);
    tween::ScaleY(tr, 2, 0.25f);
    h.StepSeconds(0.5);
    EXPECT_EQ(tr->position().x, 30);
    EXPECT_EQ(tr->position().y, -20);
    EXPECT_EQ(tr->position().z, 7);
    EXPECT_EQ(tr->localScale().x, 1);
    EXPECT_EQ(tr->localScale().y, 2);
}

TEST_F(Tweens, RelativeTweensAddToTheStartValue) {
    tr->SetLocalPosition({0, 5, 0});
    tween::LocalMoveY(tr, 30, 0.5f).SetRelative();
    h.StepSeconds(0.5);
    EXPECT_EQ(tr->localPosition().y, 35);
}

TEST_F(Tweens, CountTweensDeliverWholeNumbersUpToTheEnd) {
    std::vector<int> seen;
    // The value is delivered as an integer, so the same number may repeat between frames but must
    // never go down.
    tween::Count(go, 0, 10, 1.0f, [&seen](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    h.StepSeconds(0.5);
    EXPECT_EQ(seen.back(), 5);
    h.StepSeconds(0.6);
    EXPECT_EQ(seen.back(), 10);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(Tweens, ColourTweensThroughAGetterAndSetter) {
    Color c = Color::black();
    // All four channels are interpolated, alpha included, from the colour the getter returns.
    tween::To(
        go, [&c] { return c; }, [&c](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 0.5f)
        .SetEase(Ease::Linear);
    h.StepSeconds(0.25);
    EXPECT_NEAR(c.r, 0.5f, 1e-4);
    EXPECT_NEAR(c.g, 0.25f, 1e-4);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    h.StepSeconds(0.25);
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
}

TEST_F(Tweens, RendererShortcutsFadeTintAndScrollTextures) {
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color = Color(1, 0, 0, 1);
    tween::Fade(sprite, 0, 0.5f).SetEase(Ease::Linear);
    GameObject* lineGo = GameObject::Create("line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    // The offset runs from 0 to -1 each second and starts over, so after 1.25 s in total it is at
    // -0.25.
    tween::TextureOffset(line, {-1, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    h.StepSeconds(0.25);
    EXPECT_EQ(sprite->color.r, 1);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
    h.StepSeconds(1.0);
    EXPECT_EQ(sprite->color.a, 0);
    EXPECT_NEAR(line->textureOffset.x, -0.25f, 1e-4);  // restarted at -0 after one second
    // The fade left alpha at 0, so the tint must bring alpha back to 1 as well as change the hue.
    tween::Tint(sprite, Color(0, 0, 1, 1), 0.5f);
    h.StepSeconds(0.5);
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 1));
}

TEST(TweenHandles, AHandleFromAnEarlierAppReadsDead) {
    // Lives outside the inner block so that it outlasts the first harness and is tested against
    // the second.
    Tween old;
    {
        engine::testing::Harness first;
        GameObject* go = GameObject::Create("a");
        old = tween::LocalMoveX(go->transform(), 1, 10.0f);
        EXPECT_TRUE(old.IsActive());
    }
    engine::testing::Harness second;
    GameObject* go = GameObject::Create("b");
    Tween fresh = tween::LocalMoveX(go->transform(), 1, 10.0f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    old.Kill();  // a no-op, not a kill of the new tween in the same slot
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
