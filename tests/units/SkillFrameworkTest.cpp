// The skill family's common parts: parameters as values or fractions, the factory's ids, a hit
// dealt in parts, and a skill order in the real turn playback, including one whose id gives no
// skill.
#include "tests/units/SkillRig.h"

#include "engine/core/Log.h"
#include "units/skills/ActiveSkill.h"
#include "units/skills/BuffSkills.h"
#include "units/skills/PassiveSkills.h"

namespace units_test {
namespace {

// Only a flag of exactly 1 divides by 100: 20 becomes 0.2 with flag 1 but stays 20 with flag 0 or
// 2. The sign is kept, so -50 gives -0.5.
TEST(SkillValueTest, APercentParameterIsAFractionAndAnyOtherStaysANumber) {
    struct Case {
        int is_percent, param;
        float value;
    };
    for (const Case& c : {Case{1, 20, 0.2f}, Case{0, 20, 20}, Case{2, 20, 20}, Case{1, -50, -0.5f}, Case{1, 0, 0}})
        EXPECT_FLOAT_EQ(units::BaseSkill::GetValue(c.is_percent, c.param), c.value) << c.is_percent << " " << c.param;
}

// MakeSkill reports through both its result and the flag. Each check starts the flag at the
// opposite of what it expects, so a call that left it untouched would fail.
TEST(SkillFactoryTest, KnowsEveryIdOfTheSkillTableAndNoOther) {
    auto id = [](int n) { return fmt::format("sk{:04}", n); };
    for (int n = 1; n <= 29; ++n) {
        bool known = false;
        units::MakeSkill(id(n), known);
        EXPECT_TRUE(known) << id(n);
    }
    for (int n = 1000; n <= 1013; ++n) {
        bool known = false;
        EXPECT_NE(std::dynamic_pointer_cast<units::PassiveSkill>(units::MakeSkill(id(n), known)), nullptr) << id(n);
        EXPECT_TRUE(known);
    }
    // The numbers just outside both ranges (0 and 30, 999 and 1014) are refused, as are another
    // prefix and a number of three digits.
    for (const char* other : {"sk0000", "sk0030", "sk0999", "sk1014", "", "ch0001", "sk001"}) {
        bool known = true;
        EXPECT_EQ(units::MakeSkill(other, known), nullptr) << other;
        EXPECT_FALSE(known) << other;
    }
    bool known = false;
    EXPECT_NE(std::dynamic_pointer_cast<units::Skill0007>(units::MakeSkill("sk0007", known)), nullptr);
}

class SkillFrameworkTest : public SkillRig {
protected:
    // The log sink is global and its lambda holds this fixture, so it has to be taken off before
    // the fixture goes away.
    void TearDown() override {
        engine::Log::SetSink({});
        SkillRig::TearDown();
    }
    void CaptureWarnings() {
        lines.clear();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    std::vector<std::string> lines;
};

// After the id and the turn count, the parameters come as a number followed by its percent flag:
// 25 with 1 gives cri_per 0.25, and 10 with 1 gives spd_per 0.1.
TEST_F(SkillFrameworkTest, GetSkillInitialisesTheSkillFromItsOrder) {
    auto order = Order({"sk0001", 3, 0, 25, 1, 10, 1});
    auto skill = std::dynamic_pointer_cast<units::Skill0001>(units::BaseSkill::GetSkill(order));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->battle_info, order);
    EXPECT_EQ(skill->skill_info, order->skill_info);
    EXPECT_EQ(skill->buff_id, "sk0001");
    EXPECT_EQ(skill->turn, 3);
    EXPECT_FLOAT_EQ(skill->cri_per, 0.25f);
    EXPECT_FLOAT_EQ(skill->spd_per, 0.1f);
    EXPECT_EQ(skill->Caster(), caster);
    // The array counts from 0 and the sound names from 1, so index 3 holds number 04.
    EXPECT_EQ(skill->str_sfx_explosion_small[3], "explosion_small_04");
}

TEST_F(SkillFrameworkTest, AHitInPartsLandsWholeInEqualHitsOnTheTargetOnly) {
    const Damage_Info whole(Damage_Info::Type::Hit, caster, nullptr, 1000);
    // The target gets more health than the whole hit, so it survives all twenty parts: 1000 / 20 =
    // 50 each, and 5000 falls to 4000.
    target->command_stat.armory_stat.hp = target->max_hp = 5000;
    for (int i = 0; i < 20; ++i) units::BaseSkill::DivisionDamage(20, whole, target);
    // A part without a target must do nothing; the count of exactly 20 damage texts below includes
    // this call.
    units::BaseSkill::DivisionDamage(20, whole, nullptr);
    ASSERT_EQ(view.damageTexts.size(), 20u);
    for (float part : view.damageTexts) EXPECT_FLOAT_EQ(part, 50);
    EXPECT_FLOAT_EQ(target->command_stat.armory_stat.hp, 4000);
    EXPECT_FLOAT_EQ(beside->command_stat.armory_stat.hp, 1000);
}

// The total is divided by the turns, 90 over 3 giving 30. Zero or negative turns give an empty
// result instead of a division, so callers have to check it before use.
TEST_F(SkillFrameworkTest, TheOverTimePortionNeedsAtLeastOneTurn) {
    EXPECT_FLOAT_EQ(*units::ActiveSkill::OverTimePortion(90, 3), 30);
    EXPECT_FLOAT_EQ(*units::ActiveSkill::OverTimePortion(90, 1), 90);
    EXPECT_FALSE(units::ActiveSkill::OverTimePortion(90, 0).has_value());
    EXPECT_FALSE(units::ActiveSkill::OverTimePortion(90, -2).has_value());
}

TEST_F(SkillFrameworkTest, TheTurnClockStandsStillUntilTheSkillsClosingStep) {
    bm->list_battle.push_back(Order({"sk0001", 2, 0, 20, 1, 10, 1}));
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Step::Skill; }, 10, "the skill's second"));
    // battle_time is the turn clock and engine::Time the running one: while the skill holds its
    // step the second moves on by about 4 s and the first must not move at all.
    const float stopped = battle::B_BattleManager::battle_time;
    const float start = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step != Step::Skill; }, 10, "the closing step"));
    EXPECT_NEAR(engine::Time::time() - start, 4, 0.1);
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, stopped);
    // NowSkill, the skill count and the buff are read only at the end of the turn, after the
    // playback has gone on from the skill.
    ASSERT_TRUE(h.RunUntil([&] { return bm->cur_step == Step::End; }, 10, "the end of the turn"));
    EXPECT_FALSE(caster->NowSkill);
    EXPECT_EQ(caster->skill_Count, 1);
    EXPECT_TRUE(caster->HasBuff(BuffType1::Cri_Up));
}

TEST_F(SkillFrameworkTest, AnOrderWhoseIdGivesNoSkillHandsThePlaybackBackWithALogLine) {
    CaptureWarnings();
    for (const char* id : {"sk0030", "sk1014", "ch0001"}) {
        lines.clear();
        // The step is set by hand, so the return to Play can only come from SkillProccess. No time
        // is stepped, so the turn must be handed back within the call itself, or the playback
        // would wait on a skill that does not exist.
        bm->cur_step = Step::Skill;
        auto order = bm->MakeBattleSkillInfo(caster->tile, Row({id}), target->tile, false);
        bm->SkillProccess(order);
        EXPECT_EQ(bm->cur_step, Step::Play) << id;
        EXPECT_FALSE(caster->NowSkill) << id;
        const bool logged = std::any_of(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(id) != std::string::npos; });
        EXPECT_TRUE(logged) << id;
    }
}

}  // namespace
}  // namespace units_test
