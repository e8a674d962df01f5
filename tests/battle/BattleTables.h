#pragma once
// A small battle world for the tests: a four-row map with both zones, its terrain, a weather row,
// two waves, enemies, armories and a team of the player; each test bends the piece it needs.
#include "data/ServerData.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

namespace battle_test {

template <class T>
engine::Ref<T> Row(T value) {
    return engine::MakeRef<T>(std::move(value));
}

// Cell types of the standard map, row by row (9 columns):
//   row 0 (even): enemy in columns 1-5      row 1 (odd): enemy in columns 1-4
//   row 2 (even): own in columns 1-5        row 3 (odd): decoration 0 and 5, own 1-4
inline std::vector<int> StandardCells() {
    return {0, 3, 3, 3, 3, 3, 0, 0, 0,  //
            0, 3, 3, 3, 3, 0, 0, 0, 0,  //
            0, 2, 2, 2, 2, 2, 0, 0, 0,  //
            1, 2, 2, 2, 2, 1, 0, 0, 0};
}

// Enemy tiles of the standard map, in map order.
inline constexpr int kStandardEnemyTiles = 9;

inline StageMap_Info MapRow(const std::string& stage_id, std::vector<int> cells, const std::string& terrain = "fd_land") {
    StageMap_Info m;
    m.stage_id = stage_id;
    m.wtt_id = "wtt_calm";
    m.fd_id_data.assign(cells.size(), engine::Str(terrain));
    m.tile_type_data = std::move(cells);
    return m;
}

inline std::vector<engine::Str> Wave(std::vector<engine::Str> ids, size_t length = kStandardEnemyTiles) {
    ids.resize(length, "0");
    return ids;
}

// Fills the store with the standard world: stage "st0001" on map "mp0001", waves in turns 1 and 3.
inline void FillStandardWorld(ServerData& store) {
    store.List_Stage = engine::List<Stage_Info>::Empty();
    Stage_Info stage;
    stage.id = "st0001";
    stage.use_fuel = 4;
    stage.map_id = "mp0001";
    stage.diff = "df0001";
    store.List_Stage.push_back(Row(stage));

    store.List_StageMap = engine::List<StageMap_Info>::Empty();
    store.List_StageMap.push_back(Row(MapRow("st0001", StandardCells())));

    store.List_Weather = engine::List<Weather_Info>::Empty();
    Weather_Info calm;
    calm.id = "wtt_calm";
    calm.wt_id_1 = "wt0006";  // thunder in slot 1 is no thunder
    calm.wt_id_3 = "wt0001";
    store.List_Weather.push_back(Row(calm));

    store.List_Terrain = engine::List<Terrain_Info>::Empty();
    Terrain_Info land;
    land.id = "fd_land";
    land.tile_img_name = "tile_1_1.png";
    land.fde_id = "fde_none";
    land.use_a = 1;
    land.use_af = 1;
    store.List_Terrain.push_back(Row(land));
    Terrain_Info sea = land;
    sea.id = "fd_sea";
    sea.use_a = 0;
    sea.use_n = 1;
    store.List_Terrain.push_back(Row(sea));
    store.List_TerrainEffect = engine::List<TerrainEffect_Info>::Empty();

    store.List_Armory = engine::List<Armory_Info>::Empty();
    Armory_Info tank;
    tank.id = "ar_tank";
    tank.property_id = "ab0001";
    store.List_Armory.push_back(Row(tank));
    Armory_Info ship = tank;
    ship.id = "ar_ship";
    ship.property_id = "ab0002";
    store.List_Armory.push_back(Row(ship));

    store.List_Enemy = engine::List<Enemy_Info>::Empty();
    for (const char* id : {"en01", "en02", "en03", "en04"}) {
        Enemy_Info e;
        e.id = id;
        e.armory_id = "ar_tank";
        e.hp = 1;
        store.List_Enemy.push_back(Row(e));
    }

    store.List_StageEnemyLocation = engine::List<StageEnemyLocation_Info>::Empty();
    StageEnemyLocation_Info first;
    first.id = 1;
    first.stage_id = "st0001";
    first.turn = 1;
    first.en_id_data = Wave({"en01", "en02"});
    store.List_StageEnemyLocation.push_back(Row(first));
    StageEnemyLocation_Info third = first;
    third.id = 2;
    third.turn = 3;
    third.en_id_data = Wave({"0", "0", "en03"});
    store.List_StageEnemyLocation.push_back(Row(third));

    store.List_CharacterInfo = engine::List<Character_Info>::Empty();
    Character_Info commander;
    commander.id = "ch01";
    commander.property_id = "ab0001";
    store.List_CharacterInfo.push_back(Row(commander));
    Character_Info admiral = commander;
    admiral.id = "ch02";
    admiral.property_id = "ab0002";
    store.List_CharacterInfo.push_back(Row(admiral));

    store.List_User_Character = engine::List<UserCharInven_Info>::Empty();
    for (int seq : {101, 102}) {
        UserCharInven_Info c;
        c.seq = seq;
        c.cha_id = "ch01";
        c.level = 3;
        store.List_User_Character.push_back(Row(c));
    }
    store.List_User_Team = engine::List<UserTeam_Info>::Empty();
    UserTeam_Info team;
    team.team_num = 1;
    team.slot_1 = 101;
    team.slot_2 = 102;
    store.List_User_Team.push_back(Row(team));
    store.List_User_Stage = engine::List<UserStage_Info>::Empty();
}

// An owned commander of the store, with the character row of its kind added when the store has
// none yet.
inline engine::Ref<UserCharInven_Info> AddCommander(ServerData& store, int seq, const std::string& kind,
                                                    const std::string& branch, const std::string& rating, int level,
                                                    int armory_seq) {
    bool known = false;
    for (const auto& r : store.List_CharacterInfo) known = known || r->id == kind;
    if (!known) {
        Character_Info info;
        info.id = kind;
        info.property_id = branch;
        info.rating_id = rating;
        store.List_CharacterInfo.push_back(Row(info));
    }
    UserCharInven_Info c;
    c.seq = seq;
    c.cha_id = kind;
    c.level = level;
    c.armory_seq = armory_seq;
    auto row = Row(c);
    store.List_User_Character.push_back(row);
    return row;
}

// The player's two commanders as two army commanders of different kinds, each with an armory
// equipped (its seq is the commander's plus `armorySeqOffset`): the automatic deployment places
// only armed commanders and one copy of each kind.
inline void DistinctArmedTeam(ServerData& store, int armorySeqOffset) {
    Character_Info other;
    other.id = "ch03";
    other.property_id = "ab0001";
    store.List_CharacterInfo.push_back(Row(other));
    store.List_User_Character[1]->cha_id = "ch03";
    for (auto& c : store.List_User_Character) c->armory_seq = c->seq + armorySeqOffset;
}

}  // namespace battle_test
