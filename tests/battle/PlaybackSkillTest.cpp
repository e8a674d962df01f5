// A skill order in the turn playback, with a unit whose skill takes a second of game time: the
// clock stands still while it runs, the cut-in is waited for unless it is skipped, and the skill's
// counters move.
#include "tests/battle/BattleRig.h"

#include "battle/PlaybackView.h"
#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"

namespace battle_test {
namespace {

using Play = battle::B_BattleManager::Step;

// A unit whose skill runs for a second and then hands the playback back.
class SkilledUnit : public battle::BattleUnit {
public:
    // Counts the calls to ExecuteSkill, so a test can tell a skill that waits for its cut-in (0)
    // from one that has fired (1).
    int runs = 0;
    bool ExecuteSkill(const std::shared_ptr<battle::Battle_Info>&) override {
        ++runs;
        // The delayed call may come due after the unit is destroyed, so it holds a handle and
        // checks it instead of capturing this.
        engine::Handle<SkilledUnit> self(this);
        // For this second nothing here touches NowSkill or the step, so the playback stays in
        // Play::Skill. The callback then clears the flag and sets the step back to Play::Play,
        // which lets the turn go on to its end.
        Invoke("SkillEnd", 1.0f, [self] {
            if (SkilledUnit* u = self.Get()) {
                u->NowSkill = false;
                battle::B_Controller::instance()->_BattleManager->cur_step = Play::Play;
            }
        });
        return true;
    }
};

// Stands in for the screen's cut-in: it records the ids it is asked to play, and the test decides
// when the clip reports its end and how long it claims to be.
class CutIn : public battle::PlaybackView {
public:
    std::vector<std::string> played;
    bool ended = false;
    // Longer than the two seconds the first test waits, so there only the ended flag can release
    // the playback.
    float length = 10;
    void PlaySkillCut(const std::string& id) override { played.push_back(id); }
    bool SkillCutEnded() const override { return ended; }
    float SkillCutLength() const override { return length; }
};

class PlaybackSkillTest : public BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        controller->cur_step = Step::StartBattle;
        // The view is registered as a plain pointer to a member of this fixture, so TearDown must
        // unregister it before the fixture goes away.
        battle::PlaybackView::Set(&cut);
        caster = engine::GameObject::Create("caster", root->transform())->AddComponent<SkilledUnit>();
        // The enemy row is null and the character row is filled in, so the id handed to the cut-in
        // comes from the character: ch0042.
        auto info = std::make_shared<Command_Info>(engine::Ref<Enemy_Info>());
        Character_Info ch;
        ch.id = "ch0042";
        info->char_info = Row(ch);
        caster->SetInfo(Tile(1, 2), info, Side::Alians, false);
        bm->AddUnit(caster);
        target = engine::GameObject::Create("target", root->transform())->AddComponent<battle::BattleUnit>();
        target->SetInfo(Tile(1, 0), nullptr, Side::Enemy, false);
        bm->AddUnit(target);
        Skill_Info s;
        s.id = "sk0004";
        // The order comes due at 4 on the battle clock, which starts the playback at 2. The turn
        // value of 3 is added to the battle turn to give cur_skill_turn.
        s.speed = 4;
        s.turn = 3;
        s.need_gage = 30;
        skill = Row(s);
    }
    void TearDown() override {
        battle::PlaybackView::Set(nullptr);
        // Preferences outlast a single test, so the skip flag is put back to 0 or later tests
        // would see no cut-in.
        engine::Prefs::SetInt(Define::PlayerPrefsKey::SkillSkip, 0);
        BattleRig::TearDown();
    }
    void Queue() { bm->list_battle.push_back(bm->MakeBattleSkillInfo(caster->tile, skill, target->tile, false)); }

    CutIn cut;
    SkilledUnit* caster = nullptr;
    battle::BattleUnit* target = nullptr;
    engine::Ref<Skill_Info> skill;
};

TEST_F(PlaybackSkillTest, TheClockStandsStillForTheCutInAndTheSkill) {
    Queue();
    caster->NowAttack = true;  // a skill fires even while its unit attacks
    bm->StartBattle();
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, 2);
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Play::Skill; }, 5, "the skill's second"));
    // The clock moves by frames and may stop slightly past 4, so the later checks compare with
    // this captured value and not with 4 itself.
    const float stopped = battle::B_BattleManager::battle_time;
    EXPECT_GE(stopped, 4);
    EXPECT_EQ(cut.played, std::vector<std::string>{"ch0042"});
    h.StepSeconds(2);
    EXPECT_EQ(caster->runs, 0) << "the cut-in is still playing";
    cut.ended = true;
    h.StepFrames(2);
    EXPECT_EQ(caster->runs, 1);
    EXPECT_TRUE(caster->NowSkill);
    EXPECT_EQ(caster->cur_skill_turn, bm->battle_turn + 3);
    EXPECT_EQ(caster->skill_Count, 1);
    EXPECT_TRUE(bm->list_battle.empty());
    // Half of the skill's one second, so the step must still be Skill and the clock unmoved.
    h.StepSeconds(0.5);
    EXPECT_EQ(bm->cur_step, Play::Skill) << "the skill is still running";
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, stopped);
    // The flag was raised by hand and nothing in this test lowers it, so it is cleared before the
    // turn is expected to end.
    caster->NowAttack = false;
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Play::End; }, 5, "the end of the turn"));
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, stopped);
}

TEST_F(PlaybackSkillTest, ACutInThatNeverReportsItsEndHoldsThePlaybackOnlyForItsClip) {
    // The ended flag stays false here, so the length alone frees the playback: 1.4 s is still
    // inside the clip, and 0.2 s more makes 1.6 s, just past it.
    cut.length = 1.5f;
    Queue();
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Play::Skill; }, 5, "the skill's second"));
    h.StepSeconds(1.4);
    EXPECT_EQ(caster->runs, 0) << "the clip is still playing";
    h.StepSeconds(0.2);
    EXPECT_EQ(caster->runs, 1) << "the wait outlasted the clip";
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Play::End; }, 5, "the end of the turn"));
}

TEST_F(PlaybackSkillTest, ASkippedCutInStillWaitsForTheSkill) {
    engine::Prefs::SetInt(Define::PlayerPrefsKey::SkillSkip, 1);
    Queue();
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return caster->runs == 1; }, 5, "the skill"));
    EXPECT_TRUE(cut.played.empty());
    EXPECT_EQ(bm->cur_step, Play::Skill);
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Play::End; }, 5, "the end of the turn"));
}

TEST_F(PlaybackSkillTest, ASkillWithoutAClassDoesNotHoldTheTurn) {
    auto* plain = engine::GameObject::Create("plain", root->transform())->AddComponent<battle::BattleUnit>();
    plain->SetInfo(Tile(2, 2), nullptr, Side::Alians, false);
    bm->AddUnit(plain);
    // The cut-in reports its end at once, so the turn could be held up only by the skill itself,
    // which this plain unit does not override.
    cut.ended = true;
    bm->list_battle.push_back(bm->MakeBattleSkillInfo(plain->tile, skill, target->tile, false));
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Play::End; }, 10, "the end of the turn"));
    EXPECT_FALSE(plain->NowSkill);
    EXPECT_EQ(plain->skill_Count, 1);
}

}  // namespace
}  // namespace battle_test
