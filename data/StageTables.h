#pragma once
// Static tables of stages, maps, missions, enemy waves, enemies, terrain, weather, damage factors
// and boss speech.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/json/Types.h"

// A stage at one difficulty.
struct Stage_Info {
    engine::Str id;
    int recommend_power = 0;
    int use_fuel = 0;
    engine::Str map_id;
    engine::Str diff;
    int reward_exp = 0;
    int reward_min_money = 0;
    int reward_max_money = 0;
    engine::Str m_id_1;
    int m_percent_1 = 0;
    engine::Str m_id_2;
    int m_percent_2 = 0;
    engine::Str m_id_3;
    int m_percent_3 = 0;
    engine::Str m_id_4;
    int m_percent_4 = 0;
    engine::Str m_id_5;
    int m_percent_5 = 0;
    engine::Str m_id_6;
    int m_percent_6 = 0;
    engine::Str m_id_7;
    int m_percent_7 = 0;
    engine::Str m_id_8;
    int m_percent_8 = 0;
};
BOOST_DESCRIBE_STRUCT(Stage_Info, (),
                      (id, recommend_power, use_fuel, map_id, diff, reward_exp, reward_min_money,
                       reward_max_money, m_id_1, m_percent_1, m_id_2, m_percent_2, m_id_3, m_percent_3,
                       m_id_4, m_percent_4, m_id_5, m_percent_5, m_id_6, m_percent_6, m_id_7, m_percent_7,
                       m_id_8, m_percent_8))

// The hex map of a stage, one cell per entry, row by row; tile type 0 is no tile.
struct StageMap_Info {
    int seq = 0;
    engine::Str stage_id;
    engine::Str stage_name;
    engine::Str wtt_id;
    // 0 places no tile, whatever fd_id_data names there.
    std::vector<int> tile_type_data;
    std::vector<engine::Str> fd_id_data;
};
BOOST_DESCRIBE_STRUCT(StageMap_Info, (), (seq, stage_id, stage_name, wtt_id, tile_type_data, fd_id_data))

// One of the three star missions of a stage.
struct StageMission_Info {
    engine::Str stage_id;
    int order = 0;
    engine::Str mission_id;
    engine::Str param1;
    engine::Str param2;
    engine::Str m_info;
};
BOOST_DESCRIBE_STRUCT(StageMission_Info, (), (stage_id, order, mission_id, param1, param2, m_info))

// Star rewards of a map at a difficulty.
struct StageMissRwd_Info {
    int id = 0;
    engine::Str map_id;
    engine::Str diff;
    engine::Str m_id_1;
    int m_ea_1 = 0;
    engine::Str m_id_2;
    int m_ea_2 = 0;
    engine::Str m_id_3;
    int m_ea_3 = 0;
};
BOOST_DESCRIBE_STRUCT(StageMissRwd_Info, (),
                      (id, map_id, diff, m_id_1, m_ea_1, m_id_2, m_ea_2, m_id_3, m_ea_3))

// An enemy wave; entry i of en_id_data deploys at position i, "0" for none.
struct StageEnemyLocation_Info {
    int id = 0;
    engine::Str stage_id;
    int turn = 0;
    std::vector<engine::Str> en_id_data;
};
BOOST_DESCRIBE_STRUCT(StageEnemyLocation_Info, (), (id, stage_id, turn, en_id_data))

// A stage enemy. Its stat fields are tenth-based factors applied to copies of its armory and
// weapons, not values.
struct Enemy_Info {
    engine::Str id;
    int is_boss = 0;
    engine::Str cha_id;
    int cha_level = 0;
    engine::Str armory_id;
    float hp = 0.0f;
    float def = 0.0f;
    float avoid = 0.0f;
    float atk = 0.0f;
    float cri = 0.0f;
    float hit = 0.0f;
    float speed = 0.0f;

    // The hard-difficulty variant: every factor but speed times 1.5. The table row is left as it is.
    engine::Ref<Enemy_Info> HardMode() const;
};
BOOST_DESCRIBE_STRUCT(Enemy_Info, (),
                      (id, is_boss, cha_id, cha_level, armory_id, hp, def, avoid, atk, cri, hit, speed))

// A queued enemy of a wave, built by the battle, never sent by the server.
struct Enemy_Refugee {
    engine::Str id;
    int turn = 0;
    int location = 0;
};
BOOST_DESCRIBE_STRUCT(Enemy_Refugee, (), (id, turn, location))

// A terrain kind of the hex map.
struct Terrain_Info {
    engine::Str id;
    engine::Str tile_img_name;
    int theme = 0;
    int level = 0;
    engine::Str fde_id;
    int is_percent = 0;
    int param = 0;
    int use_a = 0;
    int use_n = 0;
    int use_af = 0;
    int is_ef_a = 0;
    int is_ef_n = 0;
    int is_ef_af = 0;
};
BOOST_DESCRIBE_STRUCT(Terrain_Info, (),
                      (id, tile_img_name, theme, level, fde_id, is_percent, param, use_a, use_n, use_af,
                       is_ef_a, is_ef_n, is_ef_af))

// A terrain effect.
struct TerrainEffect_Info {
    engine::Str id;
    engine::Str info;
    engine::Str st_id;
    int is_turn = 0;
    int turn = 0;
    int is_add_type = 0;
};
BOOST_DESCRIBE_STRUCT(TerrainEffect_Info, (), (id, info, st_id, is_turn, turn, is_add_type))

// The up to three weathers of a stage.
struct Weather_Info {
    engine::Str id;
    engine::Str wt_id_1;
    int param_1 = 0;
    engine::Str wt_id_2;
    int param_2 = 0;
    engine::Str wt_id_3;
    int param_3 = 0;
};
BOOST_DESCRIBE_STRUCT(Weather_Info, (), (id, wt_id_1, param_1, wt_id_2, param_2, wt_id_3, param_3))

// A named factor of the damage formulas.
struct DamageFactor_Info {
    int id = 0;
    engine::Str name;
    engine::Str info;
    float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DamageFactor_Info, (), (id, name, info, value))

// A boss dialogue line.
struct BossSpeech_Info {
    int id = 0;
    engine::Str map_id;
    engine::Str stage_id;
    engine::Str cha_id;
    int num = 0;
    int clear = 0;
    engine::Str kr;
    engine::Str jp;
    engine::Str en;
};
BOOST_DESCRIBE_STRUCT(BossSpeech_Info, (), (id, map_id, stage_id, cha_id, num, clear, kr, jp, en))
