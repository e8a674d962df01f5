// The automatic orders: the skill chance and its refund when the orders are given again, the
// player's own orders left alone, the target preferences of the abilities, healing targets, what
// stunned and spied units do, blind orders under fog, and the enemy side's gauge.
#include "tests/units/UnitRig.h"

#include "battle/AutoSetter.h"
#include "battle/fog/VisionSystem.h"

#include <algorithm>

namespace {

using units_test::Command;
using units_test::RigWeapon;
using units_test::State;
using battle::AutoSetter;
using battle::Battle_Info;
using battle::BattleUnit;
using battle::Side;

// Puts units on the rig's stage and lets the AutoSetter give orders, which the tests read back
// from the battle manager's list_battle. The setter is taken from the controller after BuildStage.
class AutoOrdersTest : public units_test::UnitRig {
protected:
    void SetUp() override {
        UnitRig::SetUp();
        BuildStage();
        setter = controller->_AutoSetter;
    }

    // Adds to the unit's list, so a unit can hold several abilities at once.
    static void Ability(Command& u, const std::string& sa_id) {
        ArmorySA_Info sa;
        sa.id = sa_id;
        u.command_info->list_sa_info.push_back(battle_test::Row(sa));
    }
    // A skill the unit may use now: a cost of 10 against a full gauge.
    static void GiveSkill(Command& u, const std::string& id) {
        Skill_Info s;
        s.id = id;
        s.need_gage = 10;
        s.speed = 3;
        u.skill_info = battle_test::Row(s);
    }
    // The first active skill id aimed at a unit of the other side.
    static std::string EnemySkillId() {
        for (int i = 1; i <= 29; ++i) {
            const std::string id = fmt::format("sk{:04}", i);
            if (Battle_Info::GetSkillTargetType(id) == battle::SkillTargetType::Enemy) return id;
        }
        return {};
    }
    // Matches the attacker by pointer, not by character id, and returns the shared orders
    // themselves in list order.
    std::vector<std::shared_ptr<Battle_Info>> OrdersOf(const BattleUnit* u, Battle_Info::Type type) const {
        std::vector<std::shared_ptr<Battle_Info>> out;
        for (const auto& o : bm->list_battle)
            if (o->Attacker == u && o->type == type) out.push_back(o);
        return out;
    }

    AutoSetter* setter = nullptr;
};

TEST_F(AutoOrdersTest, AUsableSkillIsOrderedAboutOneTurnInFiveAndGivenAgainItsCostComesBackFirst) {
    Command* own = Unit(Side::Alians, "ch0001", Tile(2, 2));
    Unit(Side::Enemy, "ch0011", Tile(2, 1));
    GiveSkill(*own, EnemySkillId());
    int ordered = 0;
    constexpr int kTurns = 1000;
    for (int t = 0; t < kTurns; ++t) {
        // Starts a turn from nothing: the list is emptied by hand and the gauge refilled, so no
        // cost of the previous turn is handed back.
        bm->list_battle.clear();
        bm->SkillPoint_Aliance = 100;
        setter->SetAutoAttack();
        const auto skills = OrdersOf(own, Battle_Info::Type::Skill);
        ASSERT_LE(skills.size(), 1u);
        EXPECT_EQ(bm->SkillPoint_Aliance, skills.empty() ? 100 : 90);
        ordered += static_cast<int>(skills.size());
        EXPECT_EQ(OrdersOf(own, Battle_Info::Type::Attack).size(), 1u);
        // Given again in the same targeting step: one skill order at most, paid once.
        setter->SetAutoAttack();
        const auto again = OrdersOf(own, Battle_Info::Type::Skill);
        ASSERT_LE(again.size(), 1u);
        // If the first call paid, the gauge stood at 90. The second call returns the 10 before it
        // draws again, so it ends at 100 or 90, but not at 80.
        EXPECT_EQ(bm->SkillPoint_Aliance, again.empty() ? 100 : 90);
        EXPECT_EQ(OrdersOf(own, Battle_Info::Type::Attack).size(), 1u);
    }
    // One in five of 1000 turns is 200, and the bounds accept 141 to 259. That is over four
    // standard deviations to each side, so chance alone hardly fails the test.
    EXPECT_GT(ordered, kTurns / 5 - 60);
    EXPECT_LT(ordered, kTurns / 5 + 60);
}

TEST_F(AutoOrdersTest, ThePlayersOwnOrdersStayAndTheUnitGetsNoAutomaticOneOfThatKind) {
    Command* own = Unit(Side::Alians, "ch0001", Tile(2, 2));
    Command* enemy = Unit(Side::Enemy, "ch0011", Tile(2, 1));
    Unit(Side::Enemy, "ch0012", Tile(3, 1));
    GiveSkill(*own, EnemySkillId());
    bm->SkillPoint_Aliance = 100;
    auto attack = bm->MakeBattleAttackInfo(*own, 0, enemy->tile, false);
    auto skill = bm->MakeBattleSkillInfo(own->tile, own->skill_info, enemy->tile, false);
    bm->list_battle = {attack, skill};
    // A skill comes up about one turn in five, so a single call would prove little. Over 30 calls
    // the chance of no draw succeeding is about 0.1 percent.
    for (int i = 0; i < 30; ++i) setter->SetAutoAttack();
    // Compares the shared pointers, so the very same two orders must remain, in the same order and
    // with nothing added.
    EXPECT_EQ(bm->list_battle, (std::vector<std::shared_ptr<Battle_Info>>{attack, skill}));
    EXPECT_EQ(bm->SkillPoint_Aliance, 100) << "no automatic skill was paid for";
}

// One case for the choice of target: what the attacker holds, whom it can aim at, and which of
// them it must pick.
struct Preference {
    const char* name;
    std::vector<std::string> held;  // abilities "sa…" and learnt skills "sk…" of the attacker
    // Candidates in list order: branch, stunned, column on the enemy rows.
    std::vector<std::tuple<std::string, bool, int>> candidates;
    int expected;  // index of the candidate aimed at
};

class TargetPreference : public AutoOrdersTest, public ::testing::WithParamInterface<Preference> {};

TEST_P(TargetPreference, PicksTheCandidateTheAbilityFavours) {
    const Preference& p = GetParam();
    Command* attacker = Unit(Side::Alians, "ch0001", Tile(1, 2));
    for (const std::string& id : p.held) {
        // The prefix decides how an id is given to the unit: "sa" becomes an ability row, anything
        // else is learnt as a skill.
        if (id.starts_with("sa")) Ability(*attacker, id);
        else Learn(*attacker->command_info, id);
    }
    std::vector<BattleUnit*> candidates;
    int n = 0;
    for (const auto& [branch, stunned, column] : p.candidates) {
        // Ids run from ch0020 upwards in list order. All candidates stand in row 0, so the column
        // alone sets their distance from the attacker in column 1.
        Command* c = Unit(Side::Enemy, Info(fmt::format("ch{:04}", 20 + n++), {RigWeapon{}}, branch), Tile(column, 0));
        if (stunned) c->state = State::Stun;
        candidates.push_back(c);
    }
    // The preference decides alone: every draw of the battle's source gives the same target.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // A choice left to chance would probably differ for some of the five seeds and miss the
        // expected index.
        controller->random().Seed(seed);
        auto order = setter->SetAutoStandardAttack(*attacker, candidates);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->Target, candidates[static_cast<size_t>(p.expected)]) << "seed " << seed;
        EXPECT_TRUE(order->is_auto);
    }
}

// The first two cases settle conflicts. With sa0023 the unit in column 1 wins over a stunned one
// in column 5, although sk1001 favours the stunned. With sa0019 and sk1001 both candidates match,
// and the earlier one in the list is taken.
INSTANTIATE_TEST_SUITE_P(
    Abilities, TargetPreference,
    ::testing::Values(
        Preference{"NearestBeatsStunned", {"sa0023", "sk1001"}, {{"ab0001", true, 5}, {"ab0001", false, 1}, {"ab0001", false, 2}}, 1},
        Preference{"FirstMatchInListOrder", {"sa0019", "sk1001"}, {{"ab0001", true, 1}, {"ab0003", false, 2}}, 0},
        Preference{"AirForTheAntiAir", {"sa0019"}, {{"ab0001", false, 1}, {"ab0002", false, 2}, {"ab0003", false, 3}}, 2},
        Preference{"StunnedForTheFinisher", {"sk1001"}, {{"ab0001", false, 1}, {"ab0001", true, 2}}, 1},
        Preference{"SeaOrLandArmour", {"sk1008"}, {{"ab0003", false, 1}, {"ab0002", false, 2}}, 1},
        Preference{"LandOrAirArmour", {"sk1011"}, {{"ab0002", false, 1}, {"ab0003", false, 2}}, 1}),
    [](const ::testing::TestParamInfo<Preference>& info) { return std::string(info.param.name); });

TEST_F(AutoOrdersTest, AHealingSkillAimsAtTheFirstDamagedUnitAndWithoutOneIsNotOrdered) {
    Command* healer = Unit(Side::Alians, "ch0001", Tile(1, 2));
    Command* first = Unit(Side::Alians, "ch0002", Tile(2, 2));
    Command* second = Unit(Side::Alians, "ch0003", Tile(3, 2));
    GiveSkill(*healer, "sk0021");
    bm->SkillPoint_Aliance = 100;
    // Nobody is damaged yet, so each try must return null and leave the gauge untouched.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(setter->SetAutoSkill(*healer, {}), nullptr);
    EXPECT_EQ(bm->SkillPoint_Aliance, 100);

    // The second unit is hurt far more, with 10 hp against 900, so choosing by lowest hp would
    // give the wrong tile.
    second->command_stat.armory_stat.hp = 10;
    first->command_stat.armory_stat.hp = 900;
    int orders = 0;
    for (int i = 0; i < 200; ++i) {
        bm->SkillPoint_Aliance = 100;
        if (auto order = setter->SetAutoSkill(*healer, {})) {
            ++orders;
            EXPECT_EQ(order->Target_Tile, first->tile) << "the first damaged, not the most damaged";
        }
    }
    // The target check above runs only when an order was made; without this line the test would
    // pass with none.
    EXPECT_GT(orders, 0);
}

// One case for a unit's state. The side in aimedAt is compared for each attack found, so it has no
// effect where attack is false.
struct UnitState {
    const char* name;
    Side side;
    State state;
    bool skill;   // gets a skill order now and then
    bool attack;  // gets a standard attack
    Side aimedAt;
};

class StateOrders : public AutoOrdersTest, public ::testing::WithParamInterface<UnitState> {};

TEST_P(StateOrders, DecideWhatAUnitDoesAndWhomItAttacks) {
    const UnitState& p = GetParam();
    Command* own = Unit(Side::Alians, "ch0001", Tile(2, 2));
    // Each side has a second unit, so that a spied unit finds somebody of its own side to attack.
    Unit(Side::Alians, "ch0002", Tile(3, 2));
    Command* enemy = Unit(Side::Enemy, "ch0011", Tile(2, 1));
    Unit(Side::Enemy, "ch0012", Tile(3, 1));
    Command* actor = p.side == Side::Alians ? own : enemy;
    actor->state = p.state;
    GiveSkill(*actor, EnemySkillId());
    int skills = 0, attacks = 0;
    for (int t = 0; t < 100; ++t) {
        bm->list_battle.clear();
        bm->SkillPoint_Aliance = bm->SkillPoint_Enemy = 100;
        if (p.side == Side::Alians) setter->SetAutoAttack();
        else setter->SetEnemyAutoAttack();
        skills += static_cast<int>(OrdersOf(actor, Battle_Info::Type::Skill).size());
        for (const auto& o : OrdersOf(actor, Battle_Info::Type::Attack)) {
            ++attacks;
            ASSERT_NE(o->Target, nullptr);
            EXPECT_EQ(o->Target->side, p.aimedAt);
        }
    }
    // Skills depend on chance, so it is enough that some came up in 100 turns. A standard attack
    // must come each turn, exactly 100 times, or not at all.
    EXPECT_EQ(skills > 0, p.skill);
    EXPECT_EQ(attacks, p.attack ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, StateOrders,
    ::testing::Values(UnitState{"OwnReady", Side::Alians, State::None, true, true, Side::Enemy},
                      UnitState{"OwnStunned", Side::Alians, State::Stun, false, false, Side::Enemy},
                      // A spied own unit turns on its own side, as a spied enemy does.
                      UnitState{"OwnSpied", Side::Alians, State::Spy, false, true, Side::Alians},
                      UnitState{"EnemyReady", Side::Enemy, State::None, true, true, Side::Alians},
                      UnitState{"EnemySpied", Side::Enemy, State::Spy, false, true, Side::Enemy}),
    [](const ::testing::TestParamInfo<UnitState>& info) { return std::string(info.param.name); });

TEST_F(AutoOrdersTest, UnderFogWithNoEnemySeenTheAttackGoesToAnEnemyTile) {
    ui->_VisionSystem = engine::GameObject::Create("Fog", root->transform())->AddComponent<Fog::Vision::VisionSystem>();
    ASSERT_TRUE(ui->FogOfWarOn());
    Command* own = Unit(Side::Alians, "ch0001", Tile(2, 2));
    Command* hidden = Unit(Side::Enemy, "ch0011", Tile(2, 1));
    hidden->fog_player = 1;
    setter->SetAutoAttack();
    auto attacks = OrdersOf(own, Battle_Info::Type::Attack);
    ASSERT_EQ(attacks.size(), 1u);
    // The order may carry a tile without naming a unit, so the tile is checked here and not
    // Target.
    ASSERT_NE(attacks[0]->Target_Tile, nullptr);
    EXPECT_EQ(attacks[0]->Target_Tile->_Side, Side::Enemy);

    // Once seen by both sides it is aimed at.
    hidden->fog_player = 3;
    // Emptied so that the blind attack of the first call is not counted with the new one.
    bm->list_battle.clear();
    setter->SetAutoAttack();
    attacks = OrdersOf(own, Battle_Info::Type::Attack);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0]->Target, hidden);
}

TEST_F(AutoOrdersTest, AnEnemySkillIsPaidFromTheEnemyGauge) {
    Unit(Side::Alians, "ch0001", Tile(2, 2));
    Command* enemy = Unit(Side::Enemy, "ch0011", Tile(2, 1));
    GiveSkill(*enemy, EnemySkillId());
    bm->SkillPoint_Aliance = 100;
    // The condition is tested before the list is cleared again, so the turn that brought a skill
    // order ends the loop with its order and its paid gauge still in place.
    for (int i = 0; i < 100 && OrdersOf(enemy, Battle_Info::Type::Skill).empty(); ++i) {
        bm->SkillPoint_Enemy = 100;
        bm->list_battle.clear();
        setter->SetEnemyAutoAttack();
    }
    ASSERT_EQ(OrdersOf(enemy, Battle_Info::Type::Skill).size(), 1u);
    // The cost of 10 comes off the enemy's 100, while the other gauge keeps its full value.
    EXPECT_EQ(bm->SkillPoint_Enemy, 90);
    EXPECT_EQ(bm->SkillPoint_Aliance, 100);
}

TEST_F(AutoOrdersTest, AUnitWhoseWeaponsCannotFireGetsNoAttack) {
    Command* own = Unit(Side::Alians, Info("ch0001", {RigWeapon{}, RigWeapon{}}), Tile(2, 2), {RigWeapon{}, RigWeapon{}});
    Unit(Side::Enemy, "ch0011", Tile(2, 1));
    // Two different reasons not to fire: the first weapon has no ammo, and the second is set one
    // turn past the current battle turn.
    own->GetWeaponStat(0)->ammo = 0;
    own->GetWeaponStat(1)->cur_turn = static_cast<float>(bm->battle_turn + 1);
    for (int i = 0; i < 20; ++i) {
        setter->SetAutoAttack();
        EXPECT_TRUE(OrdersOf(own, Battle_Info::Type::Attack).empty());
    }
    // A cur_turn equal to the battle turn is enough to fire. The first weapon is still empty, so
    // the attack must use index 1.
    own->GetWeaponStat(1)->cur_turn = static_cast<float>(bm->battle_turn);
    setter->SetAutoAttack();
    auto attacks = OrdersOf(own, Battle_Info::Type::Attack);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0]->Weapon_Idx, 1);
}

}  // namespace
