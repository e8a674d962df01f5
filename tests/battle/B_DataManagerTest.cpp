// The battle set-up: rows found in the store, waves by turn, thunder, and the checks that keep a
// bad table from becoming a half-built battle.
#include "tests/battle/BattleRig.h"

#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"

#include <functional>

namespace {

using battle::B_DataManager;
using battle_test::BattleRig;
using battle_test::Row;

// Checks what the battle set-up takes from the store's tables. SetStageInfo or SetPVPInfo looks up
// the map and the other rows it needs, the getters then answer from those rows, and Problem()
// gives an empty text for usable tables or one that names the fault. Tables are therefore changed
// before the set-up call. ThunderDamage and MapNumber are static and are tested without the battle
// rig.
TEST_F(BattleRig, TheStageSetUpTakesTheFirstRowsAndItsWavesInTableOrder) {
    // A second row of turn 1 comes after the first and is never the turn's wave.
    StageEnemyLocation_Info again;
    again.stage_id = "st0001";
    again.turn = 1;
    again.en_id_data = battle_test::Wave({"en04"});
    store->List_StageEnemyLocation.push_back(Row(again));
    // Turn 7 of another stage: if the stage were not compared, the last wave would be 7 instead of
    // 3.
    StageEnemyLocation_Info other = again;
    other.stage_id = "st0002";
    other.turn = 7;
    store->List_StageEnemyLocation.push_back(Row(other));

    data->SetStageInfo("st0001");
    ASSERT_TRUE(data->stage_info);
    EXPECT_EQ(data->stage_info.get(), store->List_Stage[0].get()) << "the store's own row, not a copy";
    EXPECT_EQ(data->map_info->stage_id, "st0001");
    EXPECT_EQ(data->weather_info->id, "wtt_calm");
    // The repeated row of turn 1 is counted here, although GetEnemyData(1) answers with the first
    // one.
    EXPECT_EQ(data->list_enemy_location_info.size(), 3u);
    ASSERT_NE(data->GetEnemyData(1), nullptr);
    EXPECT_EQ((*data->GetEnemyData(1))[0], "en01");
    // A turn without a wave gives null, so a caller has to test the pointer before using it.
    EXPECT_EQ(data->GetEnemyData(2), nullptr);
    EXPECT_EQ(data->LastWaveTurn(), 3);
    EXPECT_EQ(data->Problem(), "");
}

TEST_F(BattleRig, TheArenaMapComesFromTheChosenStageOrStageOne) {
    store->List_StageMap.push_back(Row(battle_test::MapRow("st20003", battle_test::StandardCells())));
    auto opponent = Row(PvpCurEnemy_Info{});
    // Removes any choice saved earlier, so the fallback to st0001 is what gets tested.
    engine::Prefs::DeleteKey(Define::PlayerPrefsKey::SelectStage);
    data->SetPVPInfo(opponent);
    ASSERT_TRUE(data->map_info);
    EXPECT_EQ(data->map_info->stage_id, "st0001");
    // The choice is read anew at each SetPVPInfo. Only a map row was added for st20003, no stage
    // row, and that is enough.
    engine::Prefs::SetString(Define::PlayerPrefsKey::SelectStage, "st20003");
    data->SetPVPInfo(opponent);
    EXPECT_EQ(data->map_info->stage_id, "st20003");
    EXPECT_EQ(data->pvp_info, opponent);
    EXPECT_EQ(data->Problem(), "") << "the arena needs no stage row or waves";
}

struct ThunderCase {
    const char* id;
    float damage;
};
class ThunderTest : public ::testing::TestWithParam<ThunderCase> {};
TEST_P(ThunderTest, OneStrikeDoesTheTablesDamage) {
    EXPECT_FLOAT_EQ(B_DataManager::ThunderDamage(GetParam().id), GetParam().damage);
}
// An id that is no thunder, or an empty one, does 0 damage.
INSTANTIATE_TEST_SUITE_P(Table, ThunderTest,
                         ::testing::Values(ThunderCase{"wt0006", 300}, ThunderCase{"wt0012", 500},
                                           ThunderCase{"wt0013", 700}, ThunderCase{"wt0014", 1000},
                                           ThunderCase{"wt0015", 1200}, ThunderCase{"wt0016", 1500},
                                           ThunderCase{"wt0017", 2000}, ThunderCase{"wt0001", 0}, ThunderCase{"", 0}));

TEST_F(BattleRig, OnlyTheThirdWeatherSlotCarriesThunder) {
    data->SetStageInfo("st0001");
    EXPECT_FALSE(data->GetThunderID()) << "wt0006 in slot 1 is no thunder";
    // Written straight into the row in use: the getters read it at each call, without another
    // set-up.
    data->weather_info->wt_id_3 = "wt0014";
    data->weather_info->param_3 = 30;
    EXPECT_EQ(data->GetThunderID(), "wt0014");
    EXPECT_FLOAT_EQ(data->GetThunderRate(), 30);
}

// Leading zeros are dropped, and an id without a number right after "mp" gives -1.
TEST(MapNumberTest, ReadsTheNumberOfTheMapId) {
    EXPECT_EQ(B_DataManager::MapNumber("mp0001"), 1);
    EXPECT_EQ(B_DataManager::MapNumber("mp0101"), 101);
    EXPECT_EQ(B_DataManager::MapNumber("mp"), -1);
    EXPECT_EQ(B_DataManager::MapNumber("mpx1"), -1);
}

// Each bad table is named by the check that refuses it.
struct BadTable {
    const char* name;
    // Breaks one thing in otherwise good tables, so the message can only come from that fault.
    std::function<void(ServerData&)> spoil;
    // Only this part of the message is compared; the rest may name ids or counts.
    const char* problemPart;
};

class BadTableTest : public BattleRig, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BadTableTest, IsRefusedBeforeAnythingIsBuilt) {
    // Has to run before SetStageInfo, which looks the rows up.
    GetParam().spoil(*store);
    data->SetStageInfo("st0001");
    const std::string problem = data->Problem();
    EXPECT_NE(problem.find(GetParam().problemPart), std::string::npos) << problem;
}

// GridOfTheWrongLength shortens both lists alike, so they agree with each other but no longer fill
// whole rows; TerrainIdsShort makes them differ. MissingEnemy spoils the second wave, which shows
// that later waves are checked before the battle too.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadTableTest,
    ::testing::Values(
        BadTable{"NoStageRow", [](ServerData& s) { s.List_Stage = engine::List<Stage_Info>::Empty(); }, "stage table"},
        BadTable{"NoMapRow", [](ServerData& s) { s.List_StageMap[0]->stage_id = "st0999"; }, "no map row"},
        BadTable{"NoWeatherRow", [](ServerData& s) { s.List_StageMap[0]->wtt_id = "wtt_none"; }, "weather table"},
        BadTable{"GridOfTheWrongLength",
                 [](ServerData& s) {
                     s.List_StageMap[0]->tile_type_data.pop_back();
                     s.List_StageMap[0]->fd_id_data.pop_back();
                 },
                 "not whole rows"},
        BadTable{"TerrainIdsShort", [](ServerData& s) { s.List_StageMap[0]->fd_id_data.pop_back(); }, "not whole rows"},
        BadTable{"UnknownTerrain", [](ServerData& s) { s.List_StageMap[0]->fd_id_data[1] = "fd_none"; }, "terrain table"},
        BadTable{"NoFirstWave", [](ServerData& s) { s.List_StageEnemyLocation[0]->turn = 2; }, "no wave for turn 1"},
        BadTable{"FirstWaveTooShort", [](ServerData& s) { s.List_StageEnemyLocation[0]->en_id_data.resize(3); },
                 "entries for 9 enemy tiles"},
        BadTable{"MissingEnemy", [](ServerData& s) { s.List_StageEnemyLocation[1]->en_id_data[2] = "en99"; },
                 "enemy table"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

}  // namespace
