#pragma once
// Unions, members, join requests and the union-battle map, placements and logs.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// A union.
struct Union_Info {
    int seq = 0;
    engine::Str union_name;
    int current_person = 0;
    int max_person = 0;
    int point = 0;
    int match_state = 0;
    int lv_limit = 0;
    int join_type = 0;
    engine::Str notice;
};
BOOST_DESCRIBE_STRUCT(Union_Info, (),
                      (seq, union_name, current_person, max_person, point, match_state, lv_limit,
                       join_type, notice))

// A union member.
struct UnionPerson_Info {
    engine::Str user_id;
    engine::Str user_nick;
    int user_level = 0;
    engine::Str cha_id;
    int user_grade = 0;
    int battle_state = 0;
    engine::Str comment;
    engine::Str last_req_time;
};
BOOST_DESCRIBE_STRUCT(UnionPerson_Info, (),
                      (user_id, user_nick, user_level, cha_id, user_grade, battle_state, comment,
                       last_req_time))

// A join request sent by the player.
struct UnionJoinReq_Info {
    int seq = 0;
    int user_seq = 0;
    int union_seq = 0;
    engine::Str req_time;
    engine::Str union_name;
};
BOOST_DESCRIBE_STRUCT(UnionJoinReq_Info, (), (seq, user_seq, union_seq, req_time, union_name))

// A player asking to join the player's union.
struct UnionJoinReqUser_Info {
    engine::Str user_nick;
    int user_level = 0;
    engine::Str cha_id;
    int join_req_seq = 0;
    engine::Str req_time;
};
BOOST_DESCRIBE_STRUCT(UnionJoinReqUser_Info, (), (user_nick, user_level, cha_id, join_req_seq, req_time))

// The current union battle.
struct UB_Info {
    int battle_id = 0;
    engine::Str vs_union_name;
    engine::Str phase1_start_time;
    engine::Str phase1_end_time;
    engine::Str phase2_start_time;
    engine::Str phase2_end_time;
};
BOOST_DESCRIBE_STRUCT(UB_Info, (),
                      (battle_id, vs_union_name, phase1_start_time, phase1_end_time, phase2_start_time,
                       phase2_end_time))

// Branches that may be placed on a tile.
struct UnionBattleMap_Info_Use_Property {
    int A = 0;
    int N = 0;
    int AF = 0;
};
BOOST_DESCRIBE_STRUCT(UnionBattleMap_Info_Use_Property, (), (A, N, AF))

// Grades that may be placed on a tile.
struct UnionBattleMap_Info_Use_Rating {
    int S = 0;
    int A = 0;
    int B = 0;
    int C = 0;
};
BOOST_DESCRIBE_STRUCT(UnionBattleMap_Info_Use_Rating, (), (S, A, B, C))

// Attack bonus per branch on a tile.
struct UnionBattleMap_Info_Attack_Buff {
    int A = 0;
    int N = 0;
    int AF = 0;
};
BOOST_DESCRIBE_STRUCT(UnionBattleMap_Info_Attack_Buff, (), (A, N, AF))

// A tile of the union-battle map.
struct UBTile_Info {
    int seq = 0;
    // The server's spelling.
    int seaseon_id = 0;
    engine::Str map_name;
    int tile_id = 0;
    int is_on = 0;
    engine::Ref<UnionBattleMap_Info_Use_Property> use_property;
    engine::Ref<UnionBattleMap_Info_Use_Rating> use_rating;
    engine::Ref<UnionBattleMap_Info_Attack_Buff> attack_buff;
    int get_reward_type = 0;
    int get_reward_ea = 0;
};
BOOST_DESCRIBE_STRUCT(UBTile_Info, (),
                      (seq, seaseon_id, map_name, tile_id, is_on, use_property, use_rating, attack_buff,
                       get_reward_type, get_reward_ea))

// Who holds a tile.
struct UBTileUser_Info {
    int tile_id = 0;
    engine::Str user_nick;
    engine::Str union_name;
    int attack_state = 0;
    engine::Str attack_time;
};
BOOST_DESCRIBE_STRUCT(UBTileUser_Info, (), (tile_id, user_nick, union_name, attack_state, attack_time))

// A pending placement swap.
struct UBTileChange_Info {
    int tile_id = 0;
    engine::Str rec_user_id;
    engine::Str send_user_id;
};
BOOST_DESCRIBE_STRUCT(UBTileChange_Info, (), (tile_id, rec_user_id, send_user_id))

// One of the player's commanders for the union battle.
struct UBUserChar_Info {
    int cha_seq = 0;
    engine::Str cha_id;
    int cha_level = 0;
    int armory_seq = 0;
    engine::Str armory_id;
    int armory_level = 0;
    int is_battle_dead = 0;
};
BOOST_DESCRIBE_STRUCT(UBUserChar_Info, (),
                      (cha_seq, cha_id, cha_level, armory_seq, armory_id, armory_level, is_battle_dead))

// A commander shown on a tile or in a log.
struct UBTileChar_Info {
    engine::Str cha_id;
    int cha_level = 0;
    engine::Str armory_id;
    int armory_level = 0;
};
BOOST_DESCRIBE_STRUCT(UBTileChar_Info, (), (cha_id, cha_level, armory_id, armory_level))

// A battle log of a tile.
struct UBTileLogList {
    int log_seq = 0;
    engine::Str win_user_nick;
    engine::Str win_user_union_name;
    engine::Str lose_user_nick;
    engine::Str lose_user_union_name;
    engine::List<UBTileChar_Info> win_user_info;
    engine::List<UBTileChar_Info> lose_user_info;
};
BOOST_DESCRIBE_STRUCT(UBTileLogList, (),
                      (log_seq, win_user_nick, win_user_union_name, lose_user_nick, lose_user_union_name,
                       win_user_info, lose_user_info))

// A stored replay.
struct UBLoad_Info {
    engine::Str log;
};
BOOST_DESCRIBE_STRUCT(UBLoad_Info, (), (log))

// An entry of the placement list, built by the client.
struct UB_Place_Char {
    engine::Ref<UBUserChar_Info> char_info;
    bool can_equip = false;
};
BOOST_DESCRIBE_STRUCT(UB_Place_Char, (), (char_info, can_equip))
