// The turn loop's own changes on the stepped clock: the turn-3 wave arriving at its turn's start
// with the enemy counter following it, a dropped wave enemy leaving the counter, and the fog lifted
// for every unit from the start of turn 10 on.
#include "tests/battle/BattleRig.h"

#include "battle/HexTile.h"
#include "battle/SideEnemyInfo.h"
#include "battle/fog/VisionSystem.h"

namespace {

using battle::HexTile;

class WaveTurnTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        counter = engine::GameObject::Create("SideEnemyInfo", root->transform())->AddComponent<battle::SideEnemyInfo>();
        ui->_SideEnemyInfo = counter;
        counter->SetInit(*data);
    }
    // The first wave as the set-enemy step places it, and one own unit; then the turn loop.
    void PlaceAndRun() {
        const auto enemyTiles = map().GetHexTiles(Side::Enemy);
        for (int i : {0, 1}) {
            enemyTiles[static_cast<size_t>(i)]->DeployEnemy(store->List_Enemy[static_cast<size_t>(i)]);
            counter->ReduceComing();
        }
        Tile(2, 2)->Deploy(store->List_User_Character[0], false);
        controller->is_auto = true;
        controller->SetStep(Step::Targeting);
    }
    bool AtTurnStart(int turn) const { return bm->battle_turn == turn && controller->cur_step == Step::Targeting; }

    battle::SideEnemyInfo* counter = nullptr;
};

TEST_F(WaveTurnTest, TheTurnThreeWaveComesAtItsTurnsStartAndTheCounterFollows) {
    EXPECT_EQ(counter->_TotalCount, 3);
    PlaceAndRun();
    EXPECT_EQ(counter->_ComingCount, 1);
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(2); }, 30, "turn 2"));
    EXPECT_EQ(bm->list_enemy_cmd.size(), 2u) << "nothing comes in turn 2";
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(3); }, 30, "turn 3"));
    ASSERT_EQ(bm->list_enemy_cmd.size(), 3u);
    EXPECT_EQ(bm->list_enemy_cmd[2]->tile, map().GetHexTiles(Side::Enemy)[2]);
    EXPECT_EQ(counter->_ComingCount, 0);
}

TEST_F(WaveTurnTest, ADroppedWaveEnemyNoLongerCountsAsComing) {
    store->List_Enemy[2]->armory_id = "ar_ship";  // en03 sails; the map is all land
    PlaceAndRun();
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(3); }, 30, "turn 3"));
    EXPECT_EQ(bm->list_enemy_cmd.size(), 2u) << "it never comes";
    EXPECT_EQ(counter->_ComingCount, 0) << "nor is it waited for";
}

TEST_F(WaveTurnTest, UnderFogEveryUnitIsSeenByBothSidesFromTurnTenOn) {
    ui->_VisionSystem = engine::GameObject::Create("Fog", root->transform())->AddComponent<Fog::Vision::VisionSystem>();
    ASSERT_TRUE(ui->FogOfWarOn());
    PlaceAndRun();
    auto seen = [&] {
        int n = 0;
        for (const battle::BattleUnit* u : bm->list_all_cmd) n += u->fog_player == 3;
        return n;
    };
    for (battle::BattleUnit* u : bm->list_all_cmd) u->fog_player = u->side == Side::Alians ? 1 : 2;
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(9); }, 120, "turn 9"));
    EXPECT_EQ(seen(), 0);
    for (battle::BattleUnit* u : bm->list_all_cmd) u->fog_player = u->side == Side::Alians ? 1 : 2;
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(10); }, 30, "turn 10"));
    EXPECT_EQ(seen(), static_cast<int>(bm->list_all_cmd.size()));
    // It holds: a unit hidden again is seen again at the next turn's start.
    bm->list_all_cmd[0]->fog_player = 1;
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(11); }, 30, "turn 11"));
    EXPECT_EQ(bm->list_all_cmd[0]->fog_player, 3);
}

TEST_F(WaveTurnTest, WithoutFogTheLateTurnsLeaveTheUnitsAlone) {
    PlaceAndRun();
    for (battle::BattleUnit* u : bm->list_all_cmd) u->fog_player = 0;
    ASSERT_TRUE(h.RunUntil([&] { return AtTurnStart(11); }, 150, "turn 11"));
    for (const battle::BattleUnit* u : bm->list_all_cmd) EXPECT_EQ(u->fog_player, 0);
}

}  // namespace
