/*
 * Checks how mixer groups are found, how their volumes reach the sources routed to them, and how
 * snapshots move those volumes. A source's effective volume is its own volume times that of its
 * group and the groups above it, while an unrouted source keeps its own. Transitions advance with
 * the harness's frames, so the tests step a known number of them and compare the volume with a
 * value worked out by linear interpolation. Lifetime is covered too: a group reference holds its
 * mixer, a running transition does not.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/GameAudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/testing/WavBytes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AudioMixer, FindMatchingGroupsGivesTheGroupFirstAndNothingForAnUnknownName) {
    auto mixer = CreateGameAudioMixer();
    auto bgm = mixer->FindMatchingGroups("BGM");
    ASSERT_FALSE(bgm.empty());
    EXPECT_EQ(bgm[0]->name(), "BGM");
    EXPECT_EQ(bgm[0]->path(), "Master/BGM");
    EXPECT_EQ(mixer->FindMatchingGroups("Explosion").at(0)->name(), "Explosion");
    EXPECT_EQ(mixer->FindMatchingGroups("Bullet").at(0)->name(), "Bullet");
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    auto all = mixer->FindMatchingGroups("Master");
    // A search matches the path and not just the name, and the paths all begin with "Master", so
    // this finds the master group and its three children, the master first.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->name(), "Master");
}

TEST(AudioMixer, MatchesAnywhereInThePathInCreationOrder) {
    auto mixer = AudioMixer::Create("m");
    AudioMixerGroup* sfx = mixer->AddGroup("SFX");
    // The child matches through its own name and through its parent's part of the path, yet must
    // be listed once; "Master/Music" contains no "SFX" and stays out.
    mixer->AddGroup("SFX Loud", sfx);
    mixer->AddGroup("Music");
    auto found = mixer->FindMatchingGroups("SFX");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->path(), "Master/SFX");
    EXPECT_EQ(found[1]->path(), "Master/SFX/SFX Loud");
}

TEST(AudioMixer, AGroupReferenceKeepsItsMixerAlive) {
    // The mixer's own pointer is a temporary that ends with this statement, so from here on the
    // group reference is all that keeps the mixer alive.
    std::shared_ptr<AudioMixerGroup> group = CreateGameAudioMixer()->FindMatchingGroups("BGM").at(0);
    group->audioMixer()->FindSnapshot(kSnapshotBgmDown)->TransitionTo(0);
    EXPECT_FLOAT_EQ(group->volume(), kBgmDownVolume);
}

class MixerInApp : public ::testing::Test {
protected:
    // Looping keeps the source playing however many frames a test steps.
    AudioSource* Routed(const char* groupName, float volume) {
        AudioSource* s = GameObject::Create(groupName)->AddComponent<AudioSource>();
        s->SetOutputAudioMixerGroup(mixer->FindMatchingGroups(groupName).at(0));
        s->SetVolume(volume);
        s->SetClip(clip);
        s->SetLoop(true);
        s->Play();
        return s;
    }
    AudioMixerSnapshot* Snapshot(const char* name) { return mixer->FindSnapshot(name); }
    float GroupVolume(const char* name) { return mixer->FindMatchingGroups(name).at(0)->volume(); }

    engine::testing::Harness h;
    std::shared_ptr<AudioMixer> mixer = CreateGameAudioMixer();
    std::shared_ptr<AudioClip> clip = engine::testing::MakeClip("loop", 0.5);
};

TEST_F(MixerInApp, GroupVolumesMultiplyIntoTheSource) {
    AudioSource* music = Routed("BGM", 0.8f);
    AudioSource* click = Routed("Bullet", 1.0f);
    AudioSource* unrouted = GameObject::Create("plain")->AddComponent<AudioSource>();
    unrouted->SetVolume(0.7f);
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.8f);

    mixer->FindMatchingGroups("BGM").at(0)->SetVolume(0.5f);
    // 0.8 × 0.5 = 0.4 for the music. Halving the master as well gives 0.2 and takes the click from
    // 1 to 0.5, while the unrouted source stays at 0.7.
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.4f);
    EXPECT_FLOAT_EQ(click->effectiveVolume(), 1.0f);

    mixer->master()->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.2f);
    EXPECT_FLOAT_EQ(click->effectiveVolume(), 0.5f);
    EXPECT_FLOAT_EQ(unrouted->effectiveVolume(), 0.7f);

    music->SetMute(true);
    EXPECT_EQ(music->effectiveVolume(), 0.0f);
}

TEST_F(MixerInApp, SnapshotsMoveAtOnceOrOverTheirTransition) {
    AudioSource* music = Routed("BGM", 1.0f);
    AudioSource* click = Routed("Bullet", 1.0f);
    EXPECT_EQ(mixer->currentSnapshot(), Snapshot(kSnapshotMain));

    Snapshot(kSnapshotBgmDown)->TransitionTo(0);  // no frame needed
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.3f);
    EXPECT_FLOAT_EQ(click->effectiveVolume(), 1.0f);
    EXPECT_FALSE(mixer->isTransitioning());

    Snapshot(kSnapshotMain)->TransitionTo(0.5f);
    // Starting a timed transition changes nothing yet; the volume moves with the frames that
    // follow.
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.3f);
    h.StepFrames(4);  // 0.1 s
    // Four frames are 0.1 s of 0.5 s, a fifth of the way from 0.3 to 1, which gives 0.44.
    EXPECT_NEAR(music->effectiveVolume(), 0.3f + 0.7f * 0.2f, 1e-5);
    h.StepFrames(6);  // halfway
    EXPECT_NEAR(music->effectiveVolume(), 0.65f, 1e-5);
    EXPECT_FLOAT_EQ(click->effectiveVolume(), 1.0f);
    EXPECT_TRUE(mixer->isTransitioning());
    h.StepFrames(10);
    EXPECT_NEAR(music->effectiveVolume(), 1.0f, 1e-6);
    EXPECT_FALSE(mixer->isTransitioning());
    EXPECT_EQ(mixer->currentSnapshot(), Snapshot(kSnapshotMain));
}

// Ten frames are half of the 0.5 s transition, so the volume falls from 1 to 0.65. The way back
// starts there and is at 0.825 after half its time; starting from the snapshot's 0.3 would give
// 0.65 again.
TEST_F(MixerInApp, AMoveMidwayStartsFromWhereTheGroupsStand) {
    Snapshot(kSnapshotBgmDown)->TransitionTo(0.5f);
    h.StepFrames(10);
    EXPECT_NEAR(GroupVolume("BGM"), 0.65f, 1e-5);
    Snapshot(kSnapshotMain)->TransitionTo(0.5f);
    h.StepFrames(10);
    EXPECT_NEAR(GroupVolume("BGM"), 0.825f, 1e-5);
    h.StepFrames(10);
    EXPECT_FLOAT_EQ(GroupVolume("BGM"), 1.0f);
}

// A clock mode and time scale with the BGM volume expected after ten frames, 0.25 s of real time,
// of a 0.5 s fade from 1 to 0.3.
struct ModeCase {
    const char* what;
    AudioMixerUpdateMode mode;
    float timeScale;
    float bgmAfterQuarterSecond;
};

class MixerTime : public MixerInApp, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MixerTime, TransitionsFollowTheMixersClock) {
    const ModeCase& c = GetParam();
    mixer->updateMode = c.mode;
    Time::SetTimeScale(c.timeScale);
    Snapshot(kSnapshotBgmDown)->TransitionTo(0.5f);
    h.StepFrames(10);
    EXPECT_NEAR(GroupVolume("BGM"), c.bgmAfterQuarterSecond, 1e-5);
}

// At scale 2 the quarter second counts as 0.5 s and the fade is complete at 0.3. At scale 0 game
// time stands still and the volume stays 1, while the unscaled clock still gets halfway, to 0.65.
INSTANTIATE_TEST_SUITE_P(Modes, MixerTime,
                         ::testing::Values(ModeCase{"gameTime", AudioMixerUpdateMode::Normal, 1.0f, 0.65f},
                                           ModeCase{"gameTimeFrozen", AudioMixerUpdateMode::Normal, 0.0f, 1.0f},
                                           ModeCase{"gameTimeFast", AudioMixerUpdateMode::Normal, 2.0f, 0.3f},
                                           ModeCase{"unscaledFrozen", AudioMixerUpdateMode::UnscaledTime, 0.0f, 0.65f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MixerInApp, ATransitionDoesNotKeepItsMixerAlive) {
    Snapshot(kSnapshotBgmDown)->TransitionTo(0.5f);
    h.StepFrames(2);
    // A weak pointer observes the mixer without holding it, so expiry after the reset shows that
    // the running transition owns no reference.
    std::weak_ptr<AudioMixer> watched = mixer;
    mixer.reset();
    EXPECT_TRUE(watched.expired());
    h.StepFrames(30);  // the frame hook meets the expired mixer
}

TEST_F(MixerInApp, GroupsAddedLaterJoinEverySnapshotAtFullVolume) {
    AudioMixerGroup* voice = mixer->AddGroup("Voice", mixer->FindMatchingGroups("Explosion").at(0).get());
    EXPECT_EQ(voice->path(), "Master/Explosion/Voice");
    voice->SetVolume(0.2f);
    Snapshot(kSnapshotBgmDown)->TransitionTo(0);
    // The 0.2 set on the group itself is not stored in a snapshot, so the transition replaces it
    // with the snapshot's value, 1 for a group added later.
    EXPECT_FLOAT_EQ(voice->volume(), 1.0f);
    Snapshot(kSnapshotBgmDown)->SetVolume(*voice, 0.4f);
    // Goes to the other snapshot first, so that returning has to apply the 0.4 stored for this
    // group.
    Snapshot(kSnapshotMain)->TransitionTo(0);
    Snapshot(kSnapshotBgmDown)->TransitionTo(0);
    EXPECT_FLOAT_EQ(voice->volume(), 0.4f);
}

}  // namespace
