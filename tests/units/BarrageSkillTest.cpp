// The skills that deal one power-based amount in parts: how the whole is split between the units
// and the hits, what the ticker reports, and an air raid whose plane never comes near its target.
#include "tests/units/SkillRig.h"

#include "engine/core/Transform.h"
#include "units/skills/BarrageSkills.h"

namespace units_test {
namespace {

class BarrageSkillTest : public SkillRig {
protected:
    void SetUp() override {
        SkillRig::SetUp();
        power = Power(*caster);
        ASSERT_GT(power, 0);
        // Room for every hit, so each lands whole.
        for (Command* u : All()) u->command_stat.armory_stat.hp = u->max_hp = 20000;
    }
    float Hp(const Command* u) const { return u->command_stat.armory_stat.hp; }
    // The amounts of the damage lines that name a unit.
    std::vector<float> Lines(const Command* u) const {
        std::vector<float> out;
        for (const auto& l : view.ticker)
            if ((l.id == "no0013" || l.id == "no0017") && std::get<std::string>(l.params[0]) == u->CharId().view())
                out.push_back(std::get<float>(l.params[1]));
        return out;
    }
    // Every part that landed on a unit, in order.
    std::vector<float> Parts() const { return view.damageTexts; }

    float power = 0;
};

TEST_F(BarrageSkillTest, TheParticleBarrageStrikesTheAimedUnitInNinthsOfTheWholeDamage) {
    ASSERT_GE(Cast(Order({"sk0011", 50, 1})), 0);
    const float whole = power * 0.5f;
    ASSERT_EQ(Parts().size(), 9u);
    for (float part : Parts()) EXPECT_FLOAT_EQ(part, whole / 9);
    EXPECT_NEAR(Hp(target), 20000 - whole, 0.01);
    EXPECT_EQ(Lines(target), std::vector<float>{whole});
    EXPECT_FLOAT_EQ(Hp(beside), 20000) << "only the aimed unit is struck";

    view.ticker.clear();
    view.damageTexts.clear();
    auto alone = Order({"sk0011", 50, 1});
    alone->Target = nullptr;
    ASSERT_GE(Cast(alone), 0);
    EXPECT_TRUE(Parts().empty()) << "without a target nothing is struck";
    EXPECT_TRUE(view.ticker.empty());
}

TEST_F(BarrageSkillTest, TheMissileBarrageSplitsThePowerBetweenTheTargetTileAndTheTilesBehind) {
    battle::HexTile* aimed = target->tile;
    const std::vector<battle::HexTile*> back = aimed->GetBackTile(false);
    ASSERT_EQ(back.size(), 2u);
    ASSERT_EQ(back[0]->_command == behind || back[1]->_command == behind, true);
    battle::HexTile* free = back[0]->_command ? back[1] : back[0];
    ASSERT_EQ(behind->tile->GetBackTile(false).size(), 0u) << "the unit behind stands in the back row";

    struct Case {
        const char* name;
        bool fillBoth;          // a second unit on the other tile behind
        bool aimAtBackRow;      // aimed at the unit behind, which has no tile behind it
        float targetShare;      // of the power, for the aimed unit
        float behindShare;      // of the power, for each unit behind (-1: not hit)
    };
    // power01 150 %, spread 40 % over the two tiles behind, power02 100 %.
    const Case cases[] = {
        {"both tiles behind held", true, false, 1.5f, 1.5f * 0.4f / 2},
        {"one tile behind empty", false, false, 1.5f, 1.5f * 0.4f / 2},
        {"target in the back row", false, true, 1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command* second = c.fillBoth ? Unit(Side::Enemy, Info("ch0015", {RigWeapon{}}), free) : nullptr;
        if (second) second->command_stat.armory_stat.hp = second->max_hp = 20000;
        Command* aimedUnit = c.aimAtBackRow ? behind : target;
        std::map<Command*, float> before;
        for (Command* u : All()) before[u] = Hp(u);
        view.ticker.clear();
        view.damageTexts.clear();

        auto order = bm->MakeBattleSkillInfo(caster->tile, Row({"sk0028", 150, 1, 40, 1, 100, 1}), aimedUnit->tile, false);
        ASSERT_GE(Cast(order), 0);
        h.StepSeconds(1);  // any shell still in flight lands

        const float first = power * c.targetShare;
        EXPECT_NEAR(before[aimedUnit] - Hp(aimedUnit), first, 0.05);
        EXPECT_EQ(Lines(aimedUnit), std::vector<float>{first});
        const size_t hitUnits = c.behindShare < 0 ? 1 : (second ? 3 : 2);
        EXPECT_EQ(Parts().size(), 20 * hitUnits) << "every shell hits every unit of the list";
        if (c.behindShare >= 0) {
            const float rest = power * c.behindShare;
            EXPECT_NEAR(before[behind] - Hp(behind), rest, 0.05);
            ASSERT_EQ(Lines(behind).size(), 1u);
            EXPECT_NEAR(Lines(behind)[0], rest, 0.01);
            if (second) {
                EXPECT_NEAR(20000 - Hp(second), rest, 0.05);
            }
        }
        for (Command* u : {beside, companion, aircraft}) EXPECT_FLOAT_EQ(Hp(u), before[u]);
        if (second) {
            second->Remove();
            bm->RemoveUnit(second);
        }
    }
}

TEST_F(BarrageSkillTest, TheAirRaidsFiveBombsHitEveryUnitAroundTheTargetWhateverItsSide) {
    // An own unit in the ring takes the same bombs as the enemies.
    battle::HexTile* front = target->tile->fwd_left_tile;
    ASSERT_NE(front, nullptr);
    Command* own = Unit(Side::Alians, Info("ch0003", {RigWeapon{}}), front);
    own->command_stat.armory_stat.hp = own->max_hp = 20000;
    ASSERT_GE(Cast(Order({"sk0012", 50, 1})), 0);
    const float whole = power * 0.5f;
    for (Command* u : {target, beside, behind, own}) {
        EXPECT_NEAR(20000 - Hp(u), whole, 0.05) << u->CharId().view();
        EXPECT_EQ(Lines(u), std::vector<float>{whole}) << u->CharId().view();
    }
    EXPECT_EQ(Parts().size(), 4u * 5);
    for (float part : Parts()) EXPECT_FLOAT_EQ(part, whole / 5);
    EXPECT_FLOAT_EQ(Hp(caster), 20000);
}

TEST_F(BarrageSkillTest, AnAirRaidWhosePlaneNeverComesNearEndsWithThePlanesFlight) {
    // A target tile far beyond the end of the plane's path: the plane flies its three seconds and goes back to
    // its pool without ever coming within reach.
    target->tile->transform()->Translate({5000, 0, 0});
    const float held = Cast(Order({"sk0012", 50, 1}), 20);
    ASSERT_GE(held, 0) << "the raid held the playback past its flight";
    EXPECT_NEAR(held, units::Skill0012::kFlightTime + 0.5f + 3, 0.1);
    EXPECT_FALSE(caster->NowSkill);
    EXPECT_NEAR(20000 - Hp(target), power * 0.5f, 0.05) << "the bombs still fall where the flight ended";
}

}  // namespace
}  // namespace units_test
