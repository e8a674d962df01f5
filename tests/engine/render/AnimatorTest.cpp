/*
 * Drives an Animator frame by frame through the test harness and checks its states, events,
 * triggers and speed. Each test adds states, steps time, then reads the current state or the log
 * its callbacks wrote. The expected frame numbers rest on the harness advancing 0.025 seconds a
 * frame, so half a second is 20 frames. Changing that step would shift them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Waiter : Behaviour {};

// Waits for the current state to have played through once, as the cut-in does.
Routine WaitForEnd(Animator* anim, int* endedFrame) {
    // Compares with >= because a state that does not loop counts on past 1, and a frame may step
    // over the exact value.
    auto done = WaitUntil([anim] { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1; });
    co_await done;
    *endedFrame = Time::frameCount();
}

class Animators : public ::testing::Test {
protected:
    std::vector<std::string> log;  // written by animator callbacks
    int endedFrame = 0;
    // Members are built in declaration order and destroyed in reverse. The harness therefore
    // exists before the object is created, and log and endedFrame, which callbacks and the waiting
    // routine write to, outlive it.
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("anim");
    Animator* anim = go->AddComponent<Animator>();

    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
    float normalized() const { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(Animators, NormalisedTimeRunsWithStateAndAnimatorSpeedAndPassesOne) {
    // The first state added becomes current without a call to Play.
    anim->AddState("cut", 0.5f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("cut"));
    h.StepSeconds(0.25);
    EXPECT_NEAR(normalized(), 0.5f, 1e-5);
    anim->speed = 2;
    // At speed 2 these 0.125 seconds count as 0.25, half of the 0.5 second length, taking 0.5 to
    // 1.0.
    h.StepSeconds(0.125);
    EXPECT_NEAR(normalized(), 1.0f, 1e-5);
    h.StepSeconds(0.125);
    EXPECT_NEAR(normalized(), 1.5f, 1e-5);  // a non-looping state keeps counting
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("cut"));
}

TEST_F(Animators, TheEndEventFiresOnceForAPlayAndOnEveryCycleOfALoop) {
    anim->AddState("once", 0.5f);
    anim->AddState("loop", 0.25f, true);
    anim->onStateEnd = [this](const std::string& s) { Mark(s); };
    anim->AddEvent("loop", 0.5f, [this] { Mark("half"); });
    h.StepSeconds(1);
    EXPECT_EQ(log, std::vector<std::string>{"once@20"});
    log.clear();
    anim->Play("loop");
    h.StepSeconds(0.5);
    // Play came at frame 40. A 0.25 second loop takes 10 frames, so its middle falls on 45 and 55
    // and its end on 50 and 60.
    EXPECT_EQ(log, (std::vector<std::string>{"half@45", "loop@50", "half@55", "loop@60"}));
}

TEST_F(Animators, ARoutineWaitingForTheEndResumesOnThatFrame) {
    anim->AddState("cut", 1.0f);
    auto* waiter = go->AddComponent<Waiter>();
    waiter->StartRoutine(WaitForEnd(anim, &endedFrame));
    anim->speed = 2;  // the cut-scene speed setting
    h.StepSeconds(1);
    EXPECT_EQ(endedFrame, 20);
}

TEST_F(Animators, PlayingAtANormalisedTimeWithSpeedZeroHoldsThatPose) {
    anim->AddState("idle", 1.0f, true);
    anim->AddState("scroll", 2.0f);
    anim->speed = 0;
    // Play sets the position even at speed 0; only the advance afterwards is stopped.
    anim->Play("scroll", -1, 0.3f);
    h.StepSeconds(1);
    const auto info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("scroll"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.3f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
}

TEST_F(Animators, TriggersTakeTheirTransitionsAndWaitUntilOneMatches) {
    anim->AddState("idle", 1.0f, true);
    anim->AddState("play", 1.0f);
    anim->AddState("retreat", 0.5f);
    anim->AddState("done", 1.0f, true);
    anim->AddTransition("idle", "play", "Play");
    // An empty source name makes the transition available from whichever state is current.
    anim->AddTransition("", "retreat", "Retreat");
    anim->AddExitTransition("play", "done");
    anim->SetTrigger("Play");
    h.Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("play"));
    EXPECT_FALSE(anim->IsTriggerSet("Play"));
    anim->SetTrigger("Play");  // no transition from "play": it stays set
    // One second covers the whole length of "play", so its exit transition is taken without a
    // trigger.
    h.StepSeconds(1);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("done"));
    EXPECT_TRUE(anim->IsTriggerSet("Play"));
    anim->SetTrigger("Retreat");  // from any state
    h.Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("retreat"));
}

TEST_F(Animators, ShowingTheObjectAgainStartsOverFromTheDefaultState) {
    anim->AddState("idle", 1.0f, true);
    anim->AddState("cut", 1.0f);
    anim->Play("cut", 0, 0.5f);
    // No transition uses this trigger, so only hiding and showing the object can have cleared it.
    anim->SetTrigger("x");
    h.StepSeconds(0.25);
    go->SetActive(false);
    go->SetActive(true);
    const auto info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_EQ(info.normalizedTime, 0);
    EXPECT_FALSE(anim->IsTriggerSet("x"));
}

TEST_F(Animators, AnEventCanSwitchStatesAndTheOldStateSaysNoMore) {
    anim->AddState("a", 1.0f, true);
    anim->AddState("b", 1.0f, true);
    anim->AddEvent("a", 0.0f, [this] { Mark("a-start"); });
    anim->AddEvent("a", 0.5f, [this] {
        Mark("a-half");
        anim->Play("b");
    });
    anim->AddEvent("a", 0.75f, [this] { Mark("a-late"); });
    anim->AddEvent("b", 0.0f, [this] { Mark("b-start"); });
    h.StepSeconds(0.5);
    // At speed 10 a frame covers 0.25 seconds, which would carry "a" from 0.5 to 0.75 and fire
    // a-late had Play not left that state. The start event of "b" comes on this next frame, 21,
    // and not inside the Play call at 20.
    anim->speed = 10;  // one big step over the rest of "a"'s cycle
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a-start@1", "a-half@20", "b-start@21"}));
}

}  // namespace
