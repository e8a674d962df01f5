// The commander's cut-in before a skill: it plays its clip once with the battle UI's effect groups
// hidden, raises its end as it hides, and the turn playback starts the skill only then; the
// cut-scene plays once at its speed.
#include "tests/units/SkillRig.h"

#include "data/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "units/effects/SkillCut.h"

namespace units_test {
namespace {

// Drives the real cut-in and the real playback view on the rig's battle. SetUp gives the battle UI
// a single effect group, so a test can tell from that group and from m_StackCount whether a
// showing hid the groups and gave them back. The cut-in is fetched after the group is in place,
// and the tests then step the clock around the end of its clip.
class SkillCutTest : public SkillRig {
protected:
    void SetUp() override {
        SkillRig::SetUp();
        group = engine::GameObject::Create("effects", ui->transform());
        ui->_EffectGroup = {group};
        cut = units::SkillCut::Ensure();
        ASSERT_NE(cut, nullptr);
        battle::PlaybackView::Set(&units::BattlePlaybackView::Instance());
    }
    // The playback view and the skip preference both outlive the fixture, so they are put back
    // here; a preference left at 1 would keep the cut-in from showing in the next test.
    void TearDown() override {
        battle::PlaybackView::Set(nullptr);
        engine::Prefs::SetInt(Define::PlayerPrefsKey::SkillSkip, 0);
        SkillRig::TearDown();
    }
    bool Shown() const { return cut->gameObject()->activeSelf(); }

    engine::GameObject* group = nullptr;
    units::SkillCut* cut = nullptr;
};

TEST_F(SkillCutTest, PlaysItsClipOnceWithTheEffectGroupsHiddenAndEndsAsItHides) {
    EXPECT_EQ(units::SkillCut::Ensure(), cut) << "one cut-in per battle";
    EXPECT_FALSE(Shown());
    const float clip = cut->ClipLength();
    ASSERT_GT(clip, 0);
    cut->Play("ch0001");
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(cut->_IsEnd);
    EXPECT_FALSE(group->activeSelf());
    // The two samples bracket the end of the clip: 0.1 s before it the cut-in still runs, and 0.2
    // s later, at clip + 0.1, it must have ended.
    h.StepSeconds(clip - 0.1);
    EXPECT_FALSE(cut->_IsEnd);
    h.StepSeconds(0.2);
    EXPECT_TRUE(cut->_IsEnd);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(ui->m_StackCount, 0);
}

TEST_F(SkillCutTest, ASecondPlayWhileShowingHidesTheGroupsOnceAndEndsWithTheRunningClip) {
    const float clip = cut->ClipLength();
    cut->Play("ch0001");
    h.StepSeconds(clip / 2);
    cut->Play("ch0002");
    // The second Play must not hide the groups again: with a count of 2, the single end of the
    // clip would leave them hidden.
    EXPECT_EQ(ui->m_StackCount, 1);
    EXPECT_FALSE(cut->_IsEnd);
    // This is clip + 0.1 after the first Play. A clip started again by the second Play would still
    // have almost half its length to run.
    h.StepSeconds(clip / 2 + 0.1);
    EXPECT_TRUE(cut->_IsEnd) << "the clip was not started again";
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(ui->m_StackCount, 0);
}

TEST_F(SkillCutTest, ThePlaybackStartsTheSkillOnceTheCutInHasEnded) {
    bm->list_battle.push_back(Order({"sk0001", 2, 0, 20, 1, 10, 1}));
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Step::Skill; }, 10, "the skill's second"));
    EXPECT_TRUE(Shown());
    const float clip = cut->ClipLength();
    // Cri_Up on the caster is the sign that sk0001 has run, so it must be missing just before the
    // clip ends and present just after.
    h.StepSeconds(clip - 0.1);
    EXPECT_FALSE(caster->HasBuff(BuffType1::Cri_Up)) << "the skill ran during the cut-in";
    h.StepSeconds(0.2);
    EXPECT_TRUE(cut->_IsEnd);
    EXPECT_TRUE(caster->HasBuff(BuffType1::Cri_Up));
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Step::End; }, 10, "the end of the turn"));
}

TEST_F(SkillCutTest, WithCutInsSkippedNoneIsShownAndTheSkillStartsAtOnce) {
    engine::Prefs::SetInt(Define::PlayerPrefsKey::SkillSkip, 1);
    bm->list_battle.push_back(Order({"sk0001", 2, 0, 20, 1, 10, 1}));
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Step::Skill; }, 10, "the skill's second"));
    h.StepFrames(1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(caster->HasBuff(BuffType1::Cri_Up));
}

TEST_F(SkillCutTest, TheCutSceneRunsAtItsSpeedAndHidesAfterOnePlay) {
    auto* scene = units::CutSceneControl::Create(root->transform(), 1.0f);
    scene->Play(nullptr, 2);
    // At speed 2 the 1 s clip lasts 0.5 s, so the scene still shows at 0.4 s and is hidden at 0.6
    // s. The particles take the same speed.
    EXPECT_TRUE(scene->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(scene->_AnimCon->speed, 2);
    EXPECT_FLOAT_EQ(scene->_BackSticks->simulationSpeed, 2);
    EXPECT_TRUE(scene->_BackSticks->isPlaying());
    h.StepSeconds(0.4);
    EXPECT_TRUE(scene->gameObject()->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(scene->gameObject()->activeSelf()) << "one play of a 1 s clip at double speed";
    EXPECT_FALSE(scene->_BackSticks->IsAlive());
}

}  // namespace
}  // namespace units_test
