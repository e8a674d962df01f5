// The battle UI's selection as a table of (state, tap) → state: in the deployment step and in the
// targeting step, taps on own units, a stunned unit, empty own tiles, enemy tiles and decoration,
// with weapons that can or cannot fire and skills aimed at either side, and the orders each path
// leaves queued.
#include "tests/battle/BattleRig.h"

#include "battle/HexTile.h"
#include "engine/ui/PointerEventData.h"

#include <map>

namespace {

using battle::Battle_Info;
using battle::BattleUnit;
using battle::HexTile;
using Step = battle::B_Controller::Step;

struct Want {
    const char* select;  // a tile name, "-" for none
    const char* target;
    int attacks;  // attack orders queued (the preview counts)
    int skills;
    bool preview;
};

struct Row {
    const char* name;
    Step step;
    std::vector<const char*> taps;  // tile names, "deco", or "aim" (the selected unit's skill)
    Want want;
};

class BattleSelectionTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        tiles = {{"A", Tile(1, 2)}, {"B", Tile(2, 2)}, {"S", Tile(3, 2)}, {"empty", Tile(5, 2)},
                 {"E1", Tile(1, 0)}, {"E2", Tile(2, 0)}};
        for (const char* own : {"A", "B", "S"}) Own(tiles[own]);
        for (const char* enemy : {"E1", "E2"}) ASSERT_NE(tiles[enemy]->DeployEnemy(store->List_Enemy[0]), nullptr);
        tiles["S"]->_command->state = BattleUnit::State::Stun;
    }

    BattleUnit* Own(HexTile* t) {
        BattleUnit* unit = t->Deploy(store->List_User_Character[0], false);
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        Weapon_Stat w;
        w.ammo = 3;
        unit->command_stat.weapon_stat[0] = w;
        return unit;
    }

    void Tap(const std::string& what) {
        engine::PointerEventData e;
        if (what == "deco") {
            map().GetAllTileObjects().back()->GetComponent<battle::BaseHexTile>()->OnPointerClick(e);
        } else if (what == "aim") {
            ui->select_skill = ui->select_tile->_command->skill_info;
        } else {
            tiles.at(what)->OnPointerClick(e);
        }
    }

    std::string NameOf(const HexTile* t) const {
        for (const auto& [name, tile] : tiles)
            if (tile == t) return name;
        return t ? "?" : "-";
    }

    int Count(Battle_Info::Type type) const {
        int n = 0;
        for (const auto& o : bm->list_battle) n += o && o->type == type ? 1 : 0;
        return n;
    }

    std::map<std::string, HexTile*> tiles;
};

TEST_F(BattleSelectionTest, EachTapMovesTheSelectionAsTheTableSays) {
    const std::vector<Row> rows = {
        // The deployment: an own tile and an enemy tile exclude each other; a second tap on the
        // selected tile is ignored; decoration clears everything.
        {"deploy: own tile", Step::SetCharacter, {"A"}, {"A", "-", 0, 0, false}},
        {"deploy: empty own tile", Step::SetCharacter, {"empty"}, {"empty", "-", 0, 0, false}},
        {"deploy: same own tile twice", Step::SetCharacter, {"A", "A"}, {"A", "-", 0, 0, false}},
        {"deploy: own then enemy", Step::SetCharacter, {"A", "E1"}, {"-", "E1", 0, 0, false}},
        {"deploy: enemy then own", Step::SetCharacter, {"E1", "B"}, {"B", "-", 0, 0, false}},
        {"deploy: decoration", Step::SetCharacter, {"A", "deco"}, {"-", "-", 0, 0, false}},
        // Outside the deployment and targeting steps a tap means nothing.
        {"playback: own tile", Step::StartBattle, {"A"}, {"-", "-", 0, 0, false}},
        // The targeting step.
        {"orders: own unit", Step::Targeting, {"A"}, {"A", "-", 0, 0, false}},
        {"orders: stunned unit clears", Step::Targeting, {"A", "S"}, {"-", "-", 0, 0, false}},
        {"orders: empty own tile clears", Step::Targeting, {"A", "empty"}, {"-", "-", 0, 0, false}},
        {"orders: enemy without a unit selected", Step::Targeting, {"E1"}, {"-", "E1", 0, 0, false}},
        {"orders: first tap on an enemy previews", Step::Targeting, {"A", "E1"}, {"A", "E1", 1, 0, true}},
        {"orders: second tap confirms", Step::Targeting, {"A", "E1", "E1"}, {"-", "-", 1, 0, false}},
        {"orders: another enemy replaces the preview", Step::Targeting, {"A", "E1", "E2"}, {"A", "E2", 1, 0, true}},
        {"orders: another own unit drops the preview", Step::Targeting, {"A", "E1", "B"}, {"B", "-", 0, 0, false}},
        {"orders: the same unit again drops the preview", Step::Targeting, {"A", "E1", "A"}, {"A", "-", 0, 0, false}},
        {"orders: decoration drops the preview", Step::Targeting, {"A", "E1", "deco"}, {"-", "-", 0, 0, false}},
        {"orders: two confirmed attacks of two units", Step::Targeting, {"A", "E1", "E1", "B", "E2", "E2"}, {"-", "-", 2, 0, false}},
        {"orders: a unit's second attack replaces its first", Step::Targeting, {"A", "E1", "E1", "A", "E2", "E2"}, {"-", "-", 1, 0, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui->DeselectTile_Battle();
        ui->DeselectTile_Deploy();
        bm->list_battle.clear();
        controller->cur_battle_info = nullptr;
        controller->cur_step = row.step;
        for (const char* tap : row.taps) Tap(tap);
        EXPECT_EQ(NameOf(ui->select_tile), row.want.select);
        EXPECT_EQ(NameOf(ui->target_tile), row.want.target);
        EXPECT_EQ(Count(Battle_Info::Type::Attack), row.want.attacks);
        EXPECT_EQ(Count(Battle_Info::Type::Skill), row.want.skills);
        EXPECT_EQ(controller->cur_battle_info != nullptr, row.want.preview);
    }
}

TEST_F(BattleSelectionTest, AWeaponThatCannotFireNeverConfirmsOnTheSecondTap) {
    controller->cur_step = Step::Targeting;
    tiles["A"]->_command->command_stat.weapon_stat[0]->ammo = 0;
    for (const char* tap : {"A", "E1", "E1"}) Tap(tap);
    EXPECT_EQ(ui->select_tile, tiles["A"]);
    EXPECT_EQ(ui->target_tile, tiles["E1"]) << "the second tap rebuilds the preview instead";
    ASSERT_NE(controller->cur_battle_info, nullptr);
    EXPECT_EQ(Count(Battle_Info::Type::Attack), 1);
    // Cooling down until the next turn does not fire either.
    auto& w = *tiles["A"]->_command->command_stat.weapon_stat[0];
    w.ammo = 2;
    w.cur_turn = static_cast<float>(bm->battle_turn + 1);
    Tap("E1");
    EXPECT_NE(controller->cur_battle_info, nullptr);
    w.cur_turn = 0;
    Tap("E1");
    EXPECT_EQ(controller->cur_battle_info, nullptr) << "a ready weapon confirms";
    EXPECT_EQ(Count(Battle_Info::Type::Attack), 1);
}

TEST_F(BattleSelectionTest, SkillsAimedAtEitherSideQueueOnTheTapAndATapOnTheSameTargetLetsGo) {
    struct Case {
        const char* skill;
        const char* target;
        const char* other;  // a tile of the side the skill does not act on
    };
    for (const Case& c : {Case{"sk0004", "E1", "B"}, Case{"sk0021", "B", "E1"}}) {
        SCOPED_TRACE(c.skill);
        ui->DeselectTile_Battle();
        bm->list_battle.clear();
        controller->cur_step = Step::Targeting;
        Skill_Info skill;
        skill.id = c.skill;
        skill.need_gage = 30;
        tiles["A"]->_command->skill_info = battle_test::Row(skill);
        bm->SkillPoint_Aliance = 100;
        Tap("A");
        Tap("aim");
        Tap(c.target);
        ASSERT_EQ(Count(Battle_Info::Type::Skill), 1);
        EXPECT_EQ(bm->GetBattleInfo(Battle_Info::Type::Skill, tiles["A"]->_command)->Target_Tile, tiles[c.target]);
        EXPECT_EQ(bm->SkillPoint_Aliance, 70);
        EXPECT_EQ(ui->select_skill, nullptr) << "placing the order ends the aiming";
        // Aiming again at the same tile lets go of the selection and keeps the one order.
        Tap("aim");
        Tap(c.target);
        EXPECT_EQ(ui->select_tile, nullptr);
        EXPECT_EQ(Count(Battle_Info::Type::Skill), 1);
        EXPECT_EQ(bm->SkillPoint_Aliance, 70);
        // A second skill order of the unit gives the first one's cost back before taking its own.
        Tap("A");
        Tap("aim");
        Tap(c.target == std::string("E1") ? "E2" : "A");
        EXPECT_EQ(Count(Battle_Info::Type::Skill), 1);
        EXPECT_EQ(bm->SkillPoint_Aliance, 70);
    }
    // An ally skill being aimed gives way on an enemy tap, which previews an attack instead.
    ui->DeselectTile_Battle();
    Tap("A");
    Tap("aim");
    Tap("E1");
    EXPECT_EQ(ui->select_skill, nullptr);
    EXPECT_NE(controller->cur_battle_info, nullptr);
}

TEST_F(BattleSelectionTest, TheAutomaticBattleIgnoresEveryTap) {
    controller->is_auto = true;
    for (Step step : {Step::SetCharacter, Step::Targeting}) {
        controller->cur_step = step;
        for (const char* tap : {"A", "E1"}) Tap(tap);
        EXPECT_EQ(ui->select_tile, nullptr);
        EXPECT_EQ(ui->target_tile, nullptr);
    }
    EXPECT_TRUE(bm->list_battle.empty());
}

}  // namespace
