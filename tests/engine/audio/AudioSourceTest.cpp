/*
 * Checks how an AudioSource keeps time on the silent back end, where the harness's frames move
 * playback and no sound device is involved. The tests start a clip, step to one frame before its
 * expected end and then to one frame after it, which leaves out the exact boundary where rounding
 * would decide. Around this they cover seeking, pitch, pausing, one-shots, and what destroying or
 * switching off a source does. AudioSystem belongs to the running app, so it is looked up again
 * after a restart.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/testing/WavBytes.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::MakeClip;

namespace {

// Frames of 1/40 s; a clip of 0.5 s is 20 frames long.
class AudioSourceTest : public ::testing::Test {
protected:
    // The GameObject owns the source, so callers get a plain pointer that is valid only until the
    // object is destroyed or the harness restarts.
    AudioSource* NewSource(const char* name = "holder") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    AudioSystem& audio() { return AudioSystem::Get(); }

    engine::testing::Harness h;
    std::shared_ptr<AudioClip> half = MakeClip("half", 0.5);
    std::shared_ptr<AudioClip> second = MakeClip("second", 1.0);
};

TEST_F(AudioSourceTest, TestsRunSilent) { EXPECT_EQ(audio().backend(), AudioBackend::Silent); }

TEST_F(AudioSourceTest, OneShotClipStopsAfterItsLengthWhileALoopGoesOn) {
    AudioSource* once = NewSource("once");
    AudioSource* looped = NewSource("looped");
    once->SetClip(half);
    looped->SetClip(half);
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    EXPECT_TRUE(once->isPlaying());

    h.StepFrames(19);  // 0.475 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.475, 1e-4);

    h.StepFrames(2);  // 0.525 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looped->isPlaying());
    // The loop has wrapped once: 0.525 s played minus the 0.5 s length leaves 0.025 s.
    EXPECT_NEAR(looped->time(), 0.025, 1e-4);
    EXPECT_EQ(audio().playingSourceCount(), 1);

    h.StepSeconds(5);
    EXPECT_TRUE(looped->isPlaying());
}

TEST_F(AudioSourceTest, StartPositionShortensThePlayOnceThenPlayStartsOver) {
    AudioSource* s = NewSource();
    s->SetClip(second);
    // Starting at 0.6 s leaves 0.4 s of the 1 s clip, which is 16 frames: it still plays after 15
    // and has ended after 17.
    s->SetTime(0.6f);
    EXPECT_NEAR(s->time(), 0.6, 1e-6);
    s->Play();
    EXPECT_NEAR(s->time(), 0.6, 1e-6);
    h.StepFrames(15);  // 0.375 s
    EXPECT_TRUE(s->isPlaying());
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    h.StepFrames(38);  // 0.95 s: the position set before applied to one play only
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, SeekingWhilePlayingMovesTheEnd) {
    AudioSource* s = NewSource();
    s->SetClip(second);
    s->Play();
    h.StepFrames(8);
    // Eight frames have brought it to 0.2 s. From 0.9 s three more reach 0.975 s, and the next two
    // pass the end at 1 s, far earlier than without the jump.
    s->SetTime(0.9f);
    h.StepFrames(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.975, 1e-4);
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

// Runs the same play at several time scales, including 0, where game time stands still but sound
// must go on at its normal rate.
class AudioTimeScale : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

TEST_P(AudioTimeScale, PlaysInUnscaledTime) {
    Time::SetTimeScale(GetParam());
    AudioSource* s = NewSource();
    s->SetClip(half);
    s->Play();
    h.StepFrames(19);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.475, 1e-4);
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Scales, AudioTimeScale, ::testing::Values(0.0f, 0.5f, 1.0f, 3.0f));

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* s = NewSource();
    s->SetClip(half);
    s->Play();
    h.StepFrames(10);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Two seconds are far more than the clip has left, so they would end it if paused time
    // counted. After the pause, 9 frames on top of the first 10 make 0.475 s, and 2 more pass the
    // end.
    h.StepSeconds(2);
    EXPECT_NEAR(s->time(), 0.25, 1e-4);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    h.StepFrames(9);
    EXPECT_TRUE(s->isPlaying());
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAndRewinds) {
    AudioSource* s = NewSource();
    s->SetClip(second);
    s->Play();
    h.StepFrames(10);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // Unlike Pause, Stop gives up the position, so the next Play would begin at the start.
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(audio().playingSourceCount(), 0);
}

TEST_F(AudioSourceTest, BackwardsFromTheLastSampleAfterADelay) {
    AudioSource* s = NewSource();
    s->SetClip(half);
    // The pitch is negative, so playback runs towards zero and needs a starting point at the far
    // end; the last valid sample index is one below the count.
    s->SetTimeSamples(half->samples() - 1);
    s->SetPitch(-1.0f);
    s->PlayDelayed(0.2f);
    EXPECT_EQ(s->timeSamples(), half->samples() - 1);

    // Eight frames are exactly the 0.2 s delay. During it the source counts as playing although
    // its position has not moved.
    h.StepFrames(8);  // the delay is over, nothing played yet
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), half->samples() - 1);
    h.StepFrames(4);  // 0.1 s backwards
    EXPECT_NEAR(s->time(), 0.4, 1e-3);
    // Together with the 4 frames before, 19 frames or 0.475 s have run backwards, leaving 0.025 s;
    // two more frames pass the beginning, which is where a reversed clip ends.
    h.StepFrames(15);  // 0.475 s backwards
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.025, 1e-3);
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, BackwardsWithNoPositionStartsAtTheEnd) {
    AudioSource* s = NewSource();
    s->SetClip(half);
    s->SetPitch(-1.0f);
    s->Play();
    // With no position set, a negative pitch begins at the last sample; beginning at 0 would end
    // the clip at once.
    EXPECT_EQ(s->timeSamples(), half->samples() - 1);
    h.StepFrames(19);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PitchScalesThePlayTime) {
    AudioSource* fast = NewSource();
    AudioSource* slow = NewSource();
    fast->SetClip(second);
    slow->SetClip(half);
    // Play time is length divided by pitch: 1 s at pitch 2 takes 0.5 s or 20 frames, and 0.5 s at
    // pitch 0.5 takes 1 s or 40 frames. The checks fall at 19, 21, 39 and 41 frames.
    fast->SetPitch(2.0f);
    slow->SetPitch(0.5f);
    fast->Play();
    slow->Play();
    h.StepFrames(19);
    EXPECT_TRUE(fast->isPlaying());
    h.StepFrames(2);
    EXPECT_FALSE(fast->isPlaying());
    EXPECT_TRUE(slow->isPlaying());
    h.StepFrames(18);  // 0.975 s
    EXPECT_TRUE(slow->isPlaying());
    h.StepFrames(2);
    EXPECT_FALSE(slow->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceStopsAtTheEndOfTheFrame) {
    GameObject* holder = GameObject::Create("holder");
    AudioSource* s = holder->AddComponent<AudioSource>();
    s->SetClip(second);
    s->SetLoop(true);
    s->Play();
    AudioSource* other = NewSource("other");
    other->SetClip(second);
    other->Play();
    // The handle can be tested after the object is gone, when the plain pointer must no longer be
    // used.
    Handle<AudioSource> handle(s);
    Destroy(holder);
    h.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(audio().playingSourceCount(), 1);
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsForGood) {
    GameObject* holder = GameObject::Create("holder");
    AudioSource* s = holder->AddComponent<AudioSource>();
    s->SetClip(second);
    s->Play();
    h.StepFrames(4);
    holder->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Switching the object on again must not resume the clip: deactivation counts as a stop, so
    // the position is back at 0 as well.
    holder->SetActive(true);
    h.Step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayIsRefusedWhileInactiveOrWithoutAClip) {
    GameObject* holder = GameObject::Create("holder");
    AudioSource* s = holder->AddComponent<AudioSource>();
    // Three refusals follow in turn: no clip, an inactive object, and a disabled component on an
    // active object. None of them may leave a playing source behind in the system.
    s->Play();
    EXPECT_FALSE(s->isPlaying());

    s->SetClip(half);
    holder->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    holder->SetActive(true);
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().playingSourceCount(), 0);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheOldOne) {
    AudioSource* s = NewSource();
    s->SetClip(second);
    s->Play();
    h.StepFrames(4);
    s->SetClip(half);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    // The 21 frames are counted from the second Play and fit the new 0.5 s clip; the old 1 s clip
    // would still be playing.
    h.StepFrames(21);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutMovingThePosition) {
    AudioSource* s = NewSource();
    s->SetClip(second);
    s->SetTime(0.3f);
    // The first shot ends 20 frames from here and the second, started 4 frames later, at frame 24.
    // So at frame 21 one of them still sounds, and at frame 25 both are over.
    s->PlayOneShot(half, 0.5f);
    h.StepFrames(4);
    s->PlayOneShot(half);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.3, 1e-6);  // one-shots leave the clip's position alone
    h.StepFrames(17);                   // first shot over, second still on
    EXPECT_TRUE(s->isPlaying());
    h.StepFrames(4);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(half);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().playingSourceCount(), 0);
}

TEST_F(AudioSourceTest, AClipDroppedWhilePlayingPlaysOut) {
    AudioSource* s = NewSource();
    s->SetClip(MakeClip("temporary", 0.5));
    s->Play();
    // The test keeps no pointer to this clip, so the playing shot has to hold it until it ends.
    s->PlayOneShot(MakeClip("shot", 0.25));
    h.StepFrames(19);
    EXPECT_TRUE(s->isPlaying());
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

// Input dispatch runs from a frame hook, so a click may bring up the audio system from there;
// the hook goes on using its own state after the click.
TEST_F(AudioSourceTest, FirstSoundStartedFromInsideAFrameHookKeepsTime) {
    AudioSource* s = NewSource();
    s->SetClip(half);
    bool started = false;
    for (int i = 0; i < 7; ++i) h.app().AddFrameHook(FramePhase::Input, [] {}, i);  // a full hook list
    h.app().AddFrameHook(FramePhase::Input, [s, &started] {
        // Starts the sound in the second frame and in no other, from inside the pass over the
        // hooks.
        if (Time::frameCount() != 2) return;
        s->Play();
        started = s->isPlaying();
    });
    h.StepFrames(2);
    EXPECT_TRUE(started);
    // The frame in which Play was called adds nothing to the position: 19 further frames give
    // 0.475 s.
    h.StepFrames(19);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.475, 1e-4);
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SystemsAreOnePerAppAndEndWithIt) {
    AudioSystem* first = &audio();
    EXPECT_EQ(AudioSystem::Find(), first);
    AudioSource* s = NewSource();
    s->SetClip(half);
    s->Play();
    // The restart ends the old app together with its sources and audio system, so neither first
    // nor s may be used after it. Find reports no system until the new app first needs one.
    h.Restart();
    EXPECT_EQ(AudioSystem::Find(), nullptr);
    AudioSource* again = NewSource();
    again->SetClip(half);
    again->Play();
    EXPECT_EQ(AudioSystem::Get().playingSourceCount(), 1);
}

}  // namespace
