/*
 * Checks B_SoundManager with fake clips of known length, stepping the clock to see what sounds and
 * for how long. Music has a single player, while effects and voices each get a holder object under
 * se_parent or voice_parent. The tests compare three things that can disagree: whether a source
 * still sounds, whether its holder still exists, and play_count. Stopping silences a source at
 * once, its holder goes with the next frame, and the count drops only when the clip's full length
 * has passed.
 */
#include "UiTestSupport.h"

#include "data/PlayerPrefsKey.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/GameAudioMixer.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/WavBytes.h"
#include "ui/B_SoundManager.h"

using namespace uitest;
using engine::AudioSource;
using engine::testing::MakeClip;
using SFX = B_SoundManager::SFX_Type;

namespace {

// Frames of 1/40 s.
class SoundManager : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"M02", "M03", "000se"}) Add(name, "wav", 2.0);
        Add("long", "ogg", 5.0);
        Add("short", "mp3", 1.0);
        Add("v_ch0001", "wav", 3.0);
        Add("v_ch0002", "wav", 3.0);
        // ch0003 leads to a name that no clip has, for the case of a voice that is listed but
        // cannot be loaded.
        voices.Use({{"ch0001", "v_ch0001"}, {"ch0002", "v_ch0002"}, {"ch0003", "nothing"}});
        sound = B_SoundManager::Create();
    }
    // The extension is part of the stored name, which lets a test put the same clip in under
    // several extensions.
    void Add(const std::string& name, const std::string& ext, double seconds) {
        clips.Add(name + "." + ext, seconds);
    }
    AudioSource* Music() { return sound->GetAudioSource(); }
    int Holders(engine::GameObject* parent) { return parent->transform()->childCount(); }
    // The index must be below the holder count. New holders come last, so index 21 is the one made
    // after 21 others.
    AudioSource* SourceOf(engine::GameObject* parent, int i) {
        return parent->transform()->GetChild(i)->gameObject()->GetComponent<AudioSource>();
    }
    // The sources still sounding under a holder parent (a stopped holder waits for its destroy).
    int Sounding(engine::GameObject* parent) {
        int n = 0;
        for (engine::Transform* t : parent->transform()->children()) {
            auto* s = t->gameObject()->GetComponent<AudioSource>();
            // The condition covers the whole of "s && isPlaying", so a holder without a source
            // counts as 0.
            n += s && s->isPlaying() ? 1 : 0;
        }
        return n;
    }
    std::string GroupOf(AudioSource* s) {
        // A missing source or group gives an empty name, so a comparison fails with a readable
        // message instead of a crash.
        return s && s->outputAudioMixerGroup() ? s->outputAudioMixerGroup()->name() : std::string{};
    }

    FakeClips clips;
    FakeVoices voices;
    engine::testing::Harness h;
    B_SoundManager* sound = nullptr;
};

TEST_F(SoundManager, TheSameMusicIsNotRestartedButAStoppedOneIs) {
    sound->PlayBGM("M02", 0);
    AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(GroupOf(music), "BGM");
    h.StepFrames(20);
    sound->PlayBGM("M02", 0);
    EXPECT_EQ(Music(), music);
    // 20 frames of 1/40 s make 0.5 s; a restarted track would be near 0.
    EXPECT_NEAR(music->time(), 0.5, 0.03) << "it played on";

    sound->StopBGM();
    EXPECT_FALSE(music->isPlaying());
    // Stopping keeps the name, so a matching name is not enough to ignore a request: the same
    // music is skipped only while it is playing.
    EXPECT_EQ(sound->cur_bgm, "M02");
    sound->PlayBGM("M02", 0);
    EXPECT_EQ(Music(), music);
    EXPECT_TRUE(music->isPlaying());

    // Changing the music replaces the player object, so the raw pointer must not be used after the
    // next step; the handle can still be asked.
    engine::Handle<AudioSource> old(music);
    sound->PlayBGM("M03", 0.5f);
    EXPECT_FALSE(old->isPlaying()) << "the old music stops at once";
    EXPECT_EQ(Music()->clip()->name(), "M03");
    EXPECT_NEAR(Music()->time(), 0.5, 1e-3);
    h.Step();
    EXPECT_FALSE(old) << "and its player is replaced";

    sound->PlayBGM("없는 곡", 0);
    EXPECT_EQ(sound->cur_bgm, "없는 곡");
    EXPECT_EQ(Music()->clip(), nullptr);
    EXPECT_FALSE(Music()->isPlaying()) << "a missing clip gives a silent player";
}

TEST_F(SoundManager, WithMusicOffPlayBgmIsIgnoredAndSwitchingOnPlaysTheLastMusic) {
    sound->PlayBGM("M02", 0);
    // Values other than 1 count as off here. The refused M03 does not overwrite cur_bgm, which is
    // why switching on brings M02 back.
    for (int off : {0, 2, -1}) {
        sound->SetBGM(off);
        sound->PlayBGM("M03", 0);
        EXPECT_EQ(sound->cur_bgm, "M02") << off;
        EXPECT_EQ(Music()->clip()->name(), "M02") << off;
    }
    EXPECT_FALSE(Music()->isPlaying()) << "0 stopped it";
    sound->SetBGM(1);
    EXPECT_EQ(engine::Prefs::GetInt(Define::PlayerPrefsKey::BGM, 1), 1);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(Music()->clip()->name(), "M02");
}

TEST_F(SoundManager, SwitchingMusicOnWithNoMusicYetPlaysNothing) {
    sound->SetBGM(1);
    EXPECT_EQ(sound->cur_bgm, "");
    // No player exists until some music has been asked for.
    EXPECT_EQ(Music(), nullptr);
}

TEST_F(SoundManager, TheEffectLimitDropsEffectsButNeverSkillSoundsOrVoices) {
    // 21 effects get through and the 22nd is dropped without a holder. Skill sounds and voices
    // skip the limit but raise the same count, to 22 and then 23.
    for (int i = 0; i < 21; ++i) sound->PlaySE(SFX::Effect, "long", "Bullet", 0);
    EXPECT_EQ(sound->play_count, 21);
    sound->PlaySE(SFX::Effect, "long", "Bullet", 0);
    EXPECT_EQ(sound->play_count, 21);
    EXPECT_EQ(Holders(sound->se_parent), 21);

    sound->PlaySE(SFX::Skill, "short", "Explosion", 0);
    EXPECT_EQ(sound->play_count, 22);
    sound->PlayVoice("ch0001", Define::VoiceType::Select, 0);
    EXPECT_EQ(sound->play_count, 23);
    EXPECT_EQ(Sounding(sound->voice_parent), 1);
    // Holders 0 to 20 are the effects, so 21 is the skill sound.
    EXPECT_EQ(GroupOf(SourceOf(sound->se_parent, 21)), "Explosion");
    EXPECT_EQ(GroupOf(SourceOf(sound->se_parent, 0)), "Bullet");

    h.StepSeconds(1.1);
    EXPECT_EQ(sound->play_count, 22) << "the skill sound's second is over";
    // 5.1 s after the start, the 5 s effects and the 3 s voice are over too. The count is back at
    // 0, so a further effect is accepted.
    h.StepSeconds(4.0);
    EXPECT_EQ(sound->play_count, 0);
    EXPECT_EQ(Holders(sound->se_parent), 0);
    EXPECT_EQ(Holders(sound->voice_parent), 0);
    sound->PlaySE(SFX::Effect, "long", "Bullet", 0);
    EXPECT_EQ(sound->play_count, 1);
}

TEST_F(SoundManager, AMissingClipPlaysNothingAndCountsNothing) {
    sound->PlaySE(SFX::Effect, "nothing/here", "Bullet", 0);
    EXPECT_EQ(sound->play_count, 0);
    EXPECT_EQ(Sounding(sound->se_parent), 0);
    // A destroyed holder leaves with the next frame, so the holders are counted only after a step.
    h.Step();
    EXPECT_EQ(Holders(sound->se_parent), 0);
    sound->PlayVoice("ch0003", Define::VoiceType::Deploy, 0);
    EXPECT_EQ(sound->play_count, 0);
}

TEST_F(SoundManager, AHolderIsNamedAfterTheClipsFirstPartAndWaitsTheFullLength) {
    Add("fx/boom", "wav", 1.0);
    // The holder takes the part before the slash, "fx". The start of 6.5 lies beyond the 1 s clip
    // and does not shorten the count, which lasts until 1 s has passed.
    sound->PlaySE(SFX::Effect, "fx/boom", "Bullet", 6.5f);
    ASSERT_EQ(Holders(sound->se_parent), 1);
    EXPECT_EQ(sound->se_parent->transform()->GetChild(0)->gameObject()->name(), "fx");
    h.StepSeconds(0.9);
    EXPECT_EQ(sound->play_count, 1) << "a start past the end still counts the whole clip";
    h.StepSeconds(0.2);
    EXPECT_EQ(sound->play_count, 0);
}

TEST_F(SoundManager, ANewVoiceCutsThePreviousOne) {
    sound->PlayVoice("ch0001", Define::VoiceType::Select, 0);
    AudioSource* first = SourceOf(sound->voice_parent, 0);
    ASSERT_TRUE(first && first->isPlaying());
    h.StepFrames(4);
    sound->PlayVoice("ch0002", Define::VoiceType::Victory, 0);
    EXPECT_FALSE(first->isPlaying()) << "cut off at once";
    EXPECT_EQ(Sounding(sound->voice_parent), 1);
    EXPECT_EQ(sound->play_count, 2) << "a cut voice counts until its length has passed";
    // The cut voice's holder is gone after this step, so index 0 now means the new voice.
    h.Step();
    ASSERT_EQ(Holders(sound->voice_parent), 1);
    EXPECT_EQ(SourceOf(sound->voice_parent, 0)->clip()->name(), "v_ch0002");
    EXPECT_EQ(GroupOf(SourceOf(sound->voice_parent, 0)), "Explosion");
}

TEST_F(SoundManager, EffectsOffStopsEffectsButNotAVoiceInProgress) {
    sound->PlaySE(SFX::Effect, "long", "Bullet", 0);
    sound->PlaySE(SFX::Skill, "long", "Explosion", 0);
    sound->PlayVoice("ch0001", Define::VoiceType::Select, 0);
    // Silences ordinary effects and skill sounds alike, as both live under se_parent.
    sound->SetSE(0);
    EXPECT_EQ(Sounding(sound->se_parent), 0);
    EXPECT_EQ(Sounding(sound->voice_parent), 1);
    h.Step();
    EXPECT_EQ(Holders(sound->se_parent), 0);

    // The request is refused before it can cut the voice in progress, so ch0001 goes on.
    sound->PlayVoice("ch0002", Define::VoiceType::Select, 0);
    sound->PlaySE(SFX::Skill, "short", "Explosion", 0);
    EXPECT_EQ(SourceOf(sound->voice_parent, 0)->clip()->name(), "v_ch0001") << "later voices are not played";
    EXPECT_EQ(Holders(sound->se_parent), 0);
    // The two long effects and the first voice make 3; the two refused requests add nothing.
    EXPECT_EQ(sound->play_count, 3) << "the stopped clips count until their length has passed";
    sound->SetSE(1);
    sound->PlaySE(SFX::Effect, "short", "Bullet", 0);
    // Just the new clip sounds: switching effects on again does not revive the stopped ones.
    EXPECT_EQ(Sounding(sound->se_parent), 1);
}

TEST_F(SoundManager, FadeOutLowersTheMusicToSilenceThenStopsItAtItsFormerVolume) {
    sound->FadeOutBGM();
    // A live count of 0 shows that no fade routine was started at all.
    EXPECT_EQ(h.app().scheduler().liveCount(), 0) << "no music: nothing to fade";

    sound->PlayBGM("M02", 0);
    sound->StopBGM();
    sound->FadeOutBGM();
    EXPECT_EQ(h.app().scheduler().liveCount(), 0) << "stopped music: nothing to fade";
    EXPECT_EQ(Music()->volume(), 1.0f);

    sound->PlayBGM("M02", 0);
    // A volume other than the usual 1 tells a return to the former volume from a reset to full.
    Music()->SetVolume(0.8f);
    h.Step();
    sound->FadeOutBGM();
    h.StepSeconds(0.25);
    EXPECT_GT(Music()->volume(), 0.2f);
    EXPECT_LT(Music()->volume(), 0.6f);
    EXPECT_TRUE(Music()->isPlaying());
    // 0.6 s into the fade the music has stopped and its volume is 0.8 again, so the next play is
    // not silent.
    h.StepSeconds(0.35);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume(), 0.8f);
}

TEST_F(SoundManager, TheLowPassMixMufflesTheMusicAtOnceAndReleasesOverHalfASecond) {
    // The mix changes the volume of the whole group, not of the music's own source, so the group
    // is what is watched.
    engine::AudioMixerGroup* bgm = sound->audioMixer->FindMatchingGroups("BGM").front().get();
    sound->SetBGMLowpass();
    EXPECT_TRUE(sound->is_lowpass);
    EXPECT_FLOAT_EQ(bgm->volume(), engine::kBgmDownVolume);
    sound->ReleaseBGMLowpass();
    EXPECT_FALSE(sound->is_lowpass);
    // 0.25 s is half of the release, so the volume lies between the two ends; at 0.55 s it is back
    // at 1.
    h.StepSeconds(0.25);
    EXPECT_GT(bgm->volume(), engine::kBgmDownVolume);
    EXPECT_LT(bgm->volume(), 1.0f);
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bgm->volume(), 1.0f);
}

TEST_F(SoundManager, ClipsAreLookedUpAsWavThenOggThenMp3) {
    // The ogg is added first, so getting the 2 s wav shows that the lookup order decides and not
    // the order of adding.
    Add("both", "ogg", 1.0);
    Add("both", "wav", 2.0);
    EXPECT_FLOAT_EQ(B_SoundManager::LoadClip("both")->length(), 2.0f);
    EXPECT_FLOAT_EQ(B_SoundManager::LoadClip("short")->length(), 1.0f);
    // The clip exists under exactly this name, yet the lookup finds nothing.
    EXPECT_EQ(B_SoundManager::LoadClip("M02.wav"), nullptr) << "names carry no extension";
}

TEST_F(SoundManager, AButtonPressPlaysTheClickOnTheBulletGroup) {
    PopupManager* m = MakeMenuScreen().popups;
    engine::testing::UiDriver driver(h);
    m->OpenOneButtonAlert("", "확인해 주세요");
    Settle(h);
    ASSERT_TRUE(driver.Tap(ButtonIn(m->_Obj_OneButtonAlert, "_Button_OK")));
    // The test asks for no sound itself, so this one holder comes from the button press.
    ASSERT_EQ(Holders(sound->se_parent), 1);
    EXPECT_EQ(SourceOf(sound->se_parent, 0)->clip()->name(), "000se");
    EXPECT_EQ(GroupOf(SourceOf(sound->se_parent, 0)), "Bullet");
}

}  // namespace
