// The sample game's tables make a battle of every stage of its first country: the checks the
// battle's first step applies pass, and each map has room for the team and the first wave.
#include "battle/B_DataManager.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads one table of the sample game and decodes it into the given response type. A failed decode
// is recorded with the file name but does not stop the test, so the caller goes on with whatever
// rp holds.
template <class Rp>
Rp Load(const char* file) {
    std::ifstream in(fs::path(GC_TESTDATA_DIR) / "sample-game" / "common" / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Rp rp;
    EXPECT_TRUE(engine::json::Decode(text.str(), rp)) << file;
    return rp;
}

TEST(SampleGameBattleTest, EveryStageOfTheFirstCountryMakesABattle) {
    engine::testing::Harness h;
    auto* store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
    // Each table is in the store before the first SetStageInfo call, because a battle is made from
    // these rows.
    store->List_Stage = Load<StageInfo_Rp>("info_stage.json").data;
    store->List_StageMap = Load<StageMapInfo_Rp>("info_stage_map.json").data;
    store->List_Weather = Load<WeatherInfo_Rp>("info_weather.json").data;
    store->List_Terrain = Load<TerrainInfo_Rp>("info_terrain.json").data;
    store->List_TerrainEffect = Load<TerrainEffectInfo_Rp>("info_terrain_effect.json").data;
    store->List_Enemy = Load<EnemyInfo_Rp>("info_enemy.json").data;
    store->List_StageEnemyLocation = Load<StageEnemyLocationInfo_Rp>("info_stage_turn_enemy.json").data;
    int stages = 0;
    for (const auto& stage : store->List_Stage) {
        // The map id selects the stages of the first country; the others are not judged here.
        if (stage->map_id != "mp0001") continue;
        ++stages;
        auto* data = engine::GameObject::Create("data")->AddComponent<battle::B_DataManager>();
        data->SetStageInfo(stage->id);
        EXPECT_EQ(data->Problem(), "") << stage->id;
        // A stage whose map was not found has nothing to count, and the pointer must not be
        // followed.
        if (!data->map_info) continue;
        int own = 0;
        // Type 2 marks a tile the player may deploy on, and a full team needs six of them.
        for (int t : data->map_info->tile_type_data) own += t == 2 ? 1 : 0;
        EXPECT_GE(own, 6) << stage->id << ": room for a full team";
        EXPECT_GT(data->LastWaveTurn(), 1) << stage->id << ": a later wave comes";
    }
    // Without this count the test would also pass if the filter matched no stage at all.
    EXPECT_EQ(stages, 20) << "ten stages at each difficulty";
}

}  // namespace
