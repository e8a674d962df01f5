// A unit's set-up from its rows, the readiness of its weapons and skill, the counterattack
// weapon and the damage preview.
#include "tests/units/UnitRig.h"

#include "battle/HexTile.h"
#include "units/BaseArmory.h"

namespace units_test {
namespace {

// The tests make units either through the rig's Unit helper or by deploying a store row on a tile,
// then ask them about readiness, weapon choice, damage preview or parent. The rows, battle turn,
// gauges and view they read are shared through the rig, so a test sets these before the call that
// depends on them.
class CommandTest : public UnitRig {};

TEST_F(CommandTest, DeployedEnemyIsACommandWithItsLiveStatsAndCeilings) {
    BuildStage();
    SkillRow("sk0003", 0, 0);
    // The rows are edited before the deployment because set-up reads them then: character, armory
    // and weapon are joined by their ids.
    store->List_CharacterInfo[0]->skill_id = "sk0003";
    store->List_Enemy[0]->cha_id = "ch01";
    store->List_Armory[0]->hp = 500;
    store->List_Armory[0]->wp_id_1 = "wp_gun";
    Weapon_Info gun;
    gun.id = "wp_gun";
    gun.wp_type_id = "wt0001";
    gun.ammo_ea = 4;
    store->List_Weapon = engine::List<Weapon_Info>({battle_test::Row(gun)});
    battle::HexTile* tile = Tile(1, 0);
    ASSERT_NE(tile, nullptr);
    // The cast gives null both when nothing was deployed and when the unit is of another class, so
    // the next check covers both.
    auto* unit = dynamic_cast<Command*>(tile->DeployEnemy(store->List_Enemy[0]));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(tile->_command, unit);
    EXPECT_TRUE(tile->isSet);
    EXPECT_EQ(unit->side, Side::Enemy);
    ASSERT_NE(unit->_Armory_Class, nullptr);
    // The ceiling is compared with the live value and not with the row's 500, so the test holds
    // whatever set-up does to the row's number.
    EXPECT_FLOAT_EQ(unit->max_hp, unit->command_stat.armory_stat.hp);
    EXPECT_GT(unit->max_hp, 0);
    // A slot without a weapon must have a ceiling of 0. The check on slot 0 after the loop keeps
    // the test from passing with three empty slots.
    for (int i = 0; i < 3; ++i) {
        const auto& w = unit->command_stat.weapon_stat[i];
        EXPECT_FLOAT_EQ(unit->max_ammo[i], w ? w->ammo : 0.0f) << i;
    }
    EXPECT_GT(unit->max_ammo[0], 0);
    ASSERT_NE(unit->skill_info, nullptr);
    EXPECT_EQ(unit->skill_info->id, "sk0003");
    // "0" means that no weapon type has hit the unit yet.
    EXPECT_EQ(unit->hit_wp_type_id, "0");
    // A second entry in the list would have the unit handled twice by whatever walks it.
    EXPECT_EQ(std::count(bm->list_enemy_cmd.begin(), bm->list_enemy_cmd.end(), unit), 1);
}

TEST_F(CommandTest, AUnitWhoseArmoryCannotBeAnimatedIsNotDeployed) {
    BuildStage();
    for (const std::string property : {"ab0009", ""}) {
        store->List_Armory[0]->property_id = property;
        // Every armory row gets the property, so it does not matter which one the enemy refers to.
        for (auto& armory : store->List_Armory) armory->property_id = property;
        battle::HexTile* tile = Tile(2, 0);
        EXPECT_EQ(tile->DeployEnemy(store->List_Enemy[0]), nullptr) << property;
        // A refused deployment must leave no trace on the tile or in the manager's list. The
        // second pass uses the same tile, so leftovers of the first would show up there too.
        EXPECT_EQ(tile->_command, nullptr);
        EXPECT_FALSE(tile->isSet);
        EXPECT_TRUE(bm->list_all_cmd.empty());
    }
}

TEST_F(CommandTest, StaticParametersAreReadOnceFromTheSkillTable) {
    // The parameters are static and outlive a test; without the reset, a unit made by an earlier
    // test would already have fixed them.
    Command::ResetStaticParams();
    SkillRow("sk1002", 0, 0, 2, 0, 5);
    SkillRow("sk1007", 4, 0);
    Unit(Side::Alians);
    EXPECT_EQ(Command::s1002_param2, 2);
    EXPECT_EQ(Command::s1002_param3, 5);
    EXPECT_EQ(Command::s1007_param1, 4);
    // The row changes after the first unit has read it, and the second unit must not read it
    // again: 2 stays, not 7.
    store->List_Skill[0]->param2 = 7;
    Unit(Side::Alians, "ch0002");
    EXPECT_EQ(Command::s1002_param2, 2);  // kept from the first unit of the run
}

TEST_F(CommandTest, WeaponReadinessFollowsCooldownAmmoAndSlot) {
    Command* unit = Unit(Side::Alians);
    bm->battle_turn = 4;
    struct Case {
        int slot;
        float cur_turn, ammo;
        bool available;
    };
    // A weapon is ready once its turn is not later than the battle turn: with turn 4, a value of 4
    // passes and 5 does not. Any ammo above 0 is enough, even 0.5. Slot 1 is empty, and 3 and -1
    // lie outside the three slots, so they must be refused before indexing.
    const Case cases[] = {{0, 4, 1, true}, {0, 5, 1, false}, {0, 0, 0.5f, true}, {0, 0, 0, false},
                          {1, 0, 1, false}, {3, 0, 1, false}, {-1, 0, 1, false}};
    for (const auto& c : cases) {
        // Slot 0 is written even when the row asks about another slot, so those rows are refused
        // while a loaded, ready weapon is at hand.
        unit->command_stat.weapon_stat[0]->cur_turn = c.cur_turn;
        unit->command_stat.weapon_stat[0]->ammo = c.ammo;
        EXPECT_EQ(unit->AvailableWeapon(c.slot), c.available) << c.slot << " " << c.cur_turn << " " << c.ammo;
    }
}

TEST_F(CommandTest, SkillReadinessReadsTheGaugeOfTheUnitsOwnSide) {
    Command* ally = Unit(Side::Alians);
    Command* enemy = Unit(Side::Enemy, "ch0002");
    Skill_Info s;
    s.id = "sk0002";
    s.need_gage = 40;
    // Both units share one row that needs 40, so only the gauges can make the answers differ: 40
    // is just enough, 39 is not.
    ally->skill_info = enemy->skill_info = battle_test::Row(s);
    bm->SkillPoint_Aliance = 40;
    bm->SkillPoint_Enemy = 39;
    EXPECT_TRUE(ally->AvailableSkill());
    EXPECT_FALSE(enemy->AvailableSkill());
    // A skill turn later than the battle turn blocks the skill even though the gauge is still full
    // enough.
    ally->cur_skill_turn = bm->battle_turn + 1;
    EXPECT_FALSE(ally->AvailableSkill());
    enemy->skill_info = nullptr;
    // The gauge is filled so that the missing skill is the only reason left for the refusal.
    bm->SkillPoint_Enemy = 100;
    EXPECT_FALSE(enemy->AvailableSkill());
}

TEST_F(CommandTest, CounterattackWeaponIsTheHighestTypeAndStartsFromTheFirstWeapon) {
    struct Case {
        std::vector<std::string> types;
        int expected;
    };
    // The later type id wins wherever it stands: wt0003 in slot 1 beats both neighbours. With no
    // weapon at all the answer is -1, which a caller must not use as an index.
    const Case cases[] = {
        {{"wt0001", "wt0003", "wt0002"}, 1},
        {{"", "wt0002", "wt0001"}, 1},  // an empty slot 0 is no choice
        {{"", "", "wt0004"}, 2},
        {{"", "", ""}, -1},
    };
    for (const auto& c : cases) {
        std::vector<RigWeapon> weapons;
        for (const auto& t : c.types) weapons.push_back(RigWeapon{t});
        Command* unit = Unit(Side::Alians, Info("ch0001", weapons), nullptr, weapons);
        EXPECT_EQ(unit->GetSmallWeaponIdx(), c.expected) << c.types[0] << c.types[1] << c.types[2];
    }
}

TEST_F(CommandTest, EqualCounterattackTypesAreChosenByAFairCoin) {
    // The search starts with slot 0 and tosses a coin at each later equal type. Slot 2 is tossed
    // for last and wins half the draws; slot 1 must win its own toss and survive the next, 0.5 *
    // 0.5 = 0.25; slot 0 must survive both, also 0.25. The shares are therefore not thirds.
    const std::vector<RigWeapon> weapons{{"wt0002"}, {"wt0002"}, {"wt0002"}};
    Command* unit = Unit(Side::Alians, Info("ch0001", weapons), nullptr, weapons);
    int counts[3] = {};
    // With 4000 draws the spread of a share is about 0.008, so a tolerance of 0.05 does not fail
    // by chance.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[unit->GetSmallWeaponIdx()];
    EXPECT_NEAR(counts[2] / double(draws), 0.5, 0.05);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.05);
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.05);
}

TEST_F(CommandTest, PreviewCountsOtherAttackersAndOnlyTheOrderBeingSetOfItsOwn) {
    BuildStage();
    DamageFactor_Info n1;
    n1.name = "n1";
    n1.value = 1;
    store->List_DamageFactor = engine::List<DamageFactor_Info>({battle_test::Row(n1)});
    struct PreviewView : RecordingView {
        std::vector<float> previews;
        void SetPreDamage(Command&, float d) override { previews.push_back(d); }
    } preview;
    // The view is held by pointer and this one is local to the test, so the rig's view has to be
    // put back at the end.
    units::UnitView::Set(&preview);
    Command* target = Unit(Side::Enemy, "ch0009", Tile(1, 0));
    Command* a = Unit(Side::Alians, "ch0001", Tile(1, 2));
    Command* b = Unit(Side::Alians, "ch0002", Tile(2, 2));
    auto order = [&](Command* by) {
        auto o = std::make_shared<battle::Battle_Info>();
        o->Attacker = by;
        o->List_Target_Tile = {target->tile};
        bm->list_battle.push_back(o);
        return o;
    };
    // Three orders aim at the target: an older one of A, one of B, and the one A is now being
    // given. Counting them all would give 3 * one; A's older order drops out, which leaves 2 *
    // one.
    order(a);
    order(b);
    auto current = order(a);
    controller->cur_battle_info = current;
    const float one = bm->CalcPreDamage(*a, *target, 0);
    EXPECT_GT(one, 0);
    target->SetPreDamage();
    ASSERT_EQ(preview.previews.size(), 1u);
    EXPECT_FLOAT_EQ(preview.previews[0], 2 * one);  // A's older order left out, B's counted
    // A dead target is sent no preview at all, not a preview of 0, so the count stays at 1.
    target->state = State::Dead;
    target->SetPreDamage();
    EXPECT_EQ(preview.previews.size(), 1u);
    units::UnitView::Set(&view);
}

TEST_F(CommandTest, PreviewOfAWeaponThatCannotHitIsZero) {
    DamageFactor_Info n1;
    n1.name = "n1";
    n1.value = 1;
    store->List_DamageFactor = engine::List<DamageFactor_Info>({battle_test::Row(n1)});
    Command* a = Unit(Side::Alians);
    Command* target = Unit(Side::Enemy, "ch0002");
    // The chance weighs hit against evasion, and with both at 0 it would be 0 / 0. With evasion
    // still 0, a hit of 50 makes it 50 / 50 = 1, and defence 100 then halves an attack of 100 to
    // 50.
    a->command_stat.weapon_stat[0]->hit = 0;
    target->command_stat.armory_stat.avoid = 0;
    EXPECT_FLOAT_EQ(bm->CalcPreDamage(*a, *target, 0), 0);  // 0 / 0 chance: no damage, not NaN
    a->command_stat.weapon_stat[0]->hit = 50;
    target->command_stat.armory_stat.def = 100;
    EXPECT_FLOAT_EQ(bm->CalcPreDamage(*a, *target, 0), 50);  // full chance, half through the defence
    EXPECT_FLOAT_EQ(bm->CalcPreDamage(*a, *target, 2), 0);   // an empty slot
}

TEST_F(CommandTest, FogSidesAreSetOnlyWhenTheBattleUsesFogAndWeather) {
    view.fog = true;
    Command* plain = Unit(Side::Alians);
    EXPECT_EQ(plain->fog_player, 0);  // no weather: no fog for this battle
    // The fog side is given at set-up and needs both the view's fog switch and a weather row, so
    // the units made from here on get one: 1 for Alians, 2 for Enemy. Later the switch goes off
    // while the weather stays, and the side is 0 again.
    data->weather_info = battle_test::Row(Weather_Info{});
    Command* ally = Unit(Side::Alians, "ch0002");
    Command* enemy = Unit(Side::Enemy, "ch0003");
    EXPECT_EQ(ally->fog_player, 1);
    EXPECT_EQ(enemy->fog_player, 2);
    view.fog = false;
    EXPECT_EQ(Unit(Side::Enemy, "ch0004")->fog_player, 0);
}

TEST_F(CommandTest, TurnStartClearsTheFlagsOfTheLivingOnly) {
    Command* unit = Unit(Side::Alians);
    Command* fallen = Unit(Side::Alians, "ch0002");
    for (Command* u : {unit, fallen}) {
        u->is_hit = u->NowAttack = u->NowSkill = true;
        u->AddBuff(Buff(BuffType1::Hit_Up, 0));
        // The mark says that the buff has been counted this turn; clearing it lets the buff count
        // down again in the next.
        u->list_buff[0]->isCalled = true;
    }
    fallen->state = State::Dead;
    unit->BattleReady();
    fallen->BattleReady();
    // The flags are joined with "or" here, so one left standing fails the check; the next line
    // joins them with "and", so one cleared on the fallen unit fails it.
    EXPECT_FALSE(unit->is_hit || unit->NowAttack || unit->NowSkill || unit->list_buff[0]->isCalled);
    EXPECT_TRUE(fallen->is_hit && fallen->NowAttack && fallen->NowSkill && fallen->list_buff[0]->isCalled);
}

TEST_F(CommandTest, BackWithoutALiftReturnsToTheUnitLayer) {
    ui->_UnitLayer = engine::GameObject::Create("Units", root->transform())->transform();
    Command* unit = Unit(Side::Alians);
    engine::Transform* lift = engine::GameObject::Create("Lift", root->transform())->transform();
    // The unit is first moved away from its layer, so that Back has something to undo.
    unit->transform()->SetParent(root->transform());
    unit->Back();
    EXPECT_EQ(unit->transform()->parent(), ui->_UnitLayer);
    // MoveParent changes only the current parent: Back still leads to the unit layer and not to
    // the lift.
    unit->MoveParent(lift);
    EXPECT_EQ(unit->transform()->parent(), lift);
    unit->Back();
    EXPECT_EQ(unit->transform()->parent(), ui->_UnitLayer);
}

}  // namespace
}  // namespace units_test
