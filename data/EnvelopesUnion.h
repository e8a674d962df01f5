/*
 * Declares the answer structs for the union and union-battle routes and registers their members
 * with Boost.Describe for generic access. Each one begins with ErrorCode and msg, but what follows
 * varies: nothing at all, a single record through Ref, one or more lists, or loose scalar fields.
 * Payload names vary as well, so code can't count on a member called data. The record types come
 * from data/UnionRecords.h, and several of them are shared between envelopes.
 */
#pragma once
// Answers of the union and union-battle routes.
#include <boost/describe/class.hpp>

#include <string>

#include "data/UnionRecords.h"
#include "engine/json/Types.h"

struct UBAllTileInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UBTileUser_Info> data;
    // A second list with its own row type, sent beside data. Its rows are UBTileChange_Info, so
    // they can't simply be appended to the tiles.
    engine::List<UBTileChange_Info> change_data;
};
BOOST_DESCRIBE_STRUCT(UBAllTileInfo_Rp, (), (ErrorCode, msg, data, change_data))

struct UBAttackAndDispose_Rp {
    // With no payload, the code and the message are all a caller learns from this answer. The
    // other envelopes of this shape stay separate types, so each route can be told apart at
    // compile time.
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBAttackAndDispose_Rp, (), (ErrorCode, msg))

struct UBAttackTileInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    int attack_state = 0;
    // Kept as text, with no parsing or check at this level; it is empty until filled.
    std::string attack_time;
    std::string tile_user_id;
    std::string tile_user_union_name;
    int tile_log_count = 0;
    // The prefix is cha, not char, and describe exposes it exactly so. Correcting the spelling
    // would change the name that generic code sees.
    engine::List<UBTileChar_Info> user_cha_data;
};
// The list is split over lines only for width. The descriptors follow the order written here,
// which matches the declaration order.
BOOST_DESCRIBE_STRUCT(UBAttackTileInfo_Rp, (),
                      (ErrorCode, msg, attack_state, attack_time, tile_user_id, tile_user_union_name,
                       tile_log_count, user_cha_data))

// The server's spelling.
struct UBDisposeChageReceiveInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    int change_seq = 0;
    std::string change_user_nick;
    int battle_id = 0;
    int tile_id = 0;
    // Same element type as user_cha_data in UBAttackTileInfo_Rp but under a shorter name, so the
    // two can share row code but not a lookup by name.
    engine::List<UBTileChar_Info> cha_data;
};
BOOST_DESCRIBE_STRUCT(UBDisposeChageReceiveInfo_Rp, (),
                      (ErrorCode, msg, change_seq, change_user_nick, battle_id, tile_id, cha_data))

struct UBDisposeChangeAnswer_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBDisposeChangeAnswer_Rp, (), (ErrorCode, msg))

struct UBDisposeChangeCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBDisposeChangeCancel_Rp, (), (ErrorCode, msg))

struct UBDisposeChange_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBDisposeChange_Rp, (), (ErrorCode, msg))

struct UBDispose_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBDispose_Rp, (), (ErrorCode, msg))

struct UBInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // A single record, so there is one UB_Info per answer and nothing to loop over.
    engine::Ref<UB_Info> data;
};
BOOST_DESCRIBE_STRUCT(UBInfo_Rp, (), (ErrorCode, msg, data))

struct UBLogLoad_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UBLoad_Info> data;
};
BOOST_DESCRIBE_STRUCT(UBLogLoad_Rp, (), (ErrorCode, msg, data))

struct UBLogSave_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBLogSave_Rp, (), (ErrorCode, msg))

struct UBMapInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UBTile_Info> data;
};
BOOST_DESCRIBE_STRUCT(UBMapInfo_Rp, (), (ErrorCode, msg, data))

struct UBMatchingCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UBMatchingCancel_Rp, (), (ErrorCode, msg))

struct UBStateChange_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Holds 0 until an answer fills it, so a default-constructed envelope can't be told from one
    // that carried state 0.
    int battle_state = 0;
};
BOOST_DESCRIBE_STRUCT(UBStateChange_Rp, (), (ErrorCode, msg, battle_state))

// user_data is the holder's commanders here, not an account record.
struct UBTileInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    std::string tile_user_id;
    std::string tile_union_name;
    std::string enemy_user_id;
    std::string enemy_union_name;
    engine::List<UBTileChar_Info> user_data;
    // Has the same type as user_data, so swapping the two lists still compiles. Pair this one with
    // enemy_user_id and enemy_union_name, and user_data with the tile_ fields.
    engine::List<UBTileChar_Info> enemy_data;
};
BOOST_DESCRIBE_STRUCT(UBTileInfo_Rp, (),
                      (ErrorCode, msg, tile_user_id, tile_union_name, enemy_user_id, enemy_union_name,
                       user_data, enemy_data))

struct UBTileLogList_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The element type UBTileLogList differs from this envelope only by the missing _Rp, so take
    // care which of the two a signature names.
    engine::List<UBTileLogList> log_data;
};
BOOST_DESCRIBE_STRUCT(UBTileLogList_Rp, (), (ErrorCode, msg, log_data))

struct UBUserCharInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Stands outside the rows: one count for the whole answer, not one per character.
    int attack_count = 0;
    engine::List<UBUserChar_Info> data;
};
BOOST_DESCRIBE_STRUCT(UBUserCharInfo_Rp, (), (ErrorCode, msg, attack_count, data))

struct UnionExpelledInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UnionExpelledInfo_Rp, (), (ErrorCode, msg))

struct UnionJoinCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Carries the join requests along with the result, unlike the other cancel answers here, which
    // hold only a code and a message.
    engine::List<UnionJoinReq_Info> union_join_req_list;
};
BOOST_DESCRIBE_STRUCT(UnionJoinCancel_Rp, (), (ErrorCode, msg, union_join_req_list))

struct UnionJoinInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UnionJoinReq_Info> union_join_req_list;
    engine::Ref<Union_Info> union_info;
    // The members travel beside union_info, not inside it, so a reader has to take both fields to
    // have the union and its people.
    engine::List<UnionPerson_Info> union_person_info;
};
BOOST_DESCRIBE_STRUCT(UnionJoinInfo_Rp, (),
                      (ErrorCode, msg, union_join_req_list, union_info, union_person_info))

struct UnionJoinReqDecide_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<Union_Info> union_info;
    engine::List<UnionPerson_Info> union_person_info;
};
BOOST_DESCRIBE_STRUCT(UnionJoinReqDecide_Rp, (), (ErrorCode, msg, union_info, union_person_info))

struct UnionJoinReqList_Rp {
    int ErrorCode = 0;
    std::string msg;
    // UnionJoinReqUser_Info is a different row type from the UnionJoinReq_Info used by the other
    // join-request lists.
    engine::List<UnionJoinReqUser_Info> join_user_info_list;
};
BOOST_DESCRIBE_STRUCT(UnionJoinReqList_Rp, (), (ErrorCode, msg, join_user_info_list))

struct UnionLeaveInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UnionLeaveInfo_Rp, (), (ErrorCode, msg))

struct UnionListInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Union_Info> data;
};
BOOST_DESCRIBE_STRUCT(UnionListInfo_Rp, (), (ErrorCode, msg, data))

struct UnionNotice_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UnionNotice_Rp, (), (ErrorCode, msg))

struct UnionPersonInstate_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UnionPersonInstate_Rp, (), (ErrorCode, msg))

struct UnionRecommendList_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Union_Info> data;
};
BOOST_DESCRIBE_STRUCT(UnionRecommendList_Rp, (), (ErrorCode, msg, data))

struct UnionSearch_Rp {
    int ErrorCode = 0;
    std::string msg;
    // One Union_Info, whereas UnionListInfo_Rp and UnionRecommendList_Rp give a list of the same
    // type under the same name.
    engine::Ref<Union_Info> data;
};
BOOST_DESCRIBE_STRUCT(UnionSearch_Rp, (), (ErrorCode, msg, data))

struct UnionSetting_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UnionSetting_Rp, (), (ErrorCode, msg))

// A player in no union gets 10009 and no union_info.
struct UserUnionInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Can be missing, as noted above, so look at ErrorCode or test this before reading through it.
    engine::Ref<Union_Info> union_info;
    engine::List<UnionPerson_Info> union_person_info;
};
BOOST_DESCRIBE_STRUCT(UserUnionInfo_Rp, (), (ErrorCode, msg, union_info, union_person_info))

struct UserUnionJoinReqList_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The same rows as union_join_req_list in UnionJoinCancel_Rp and UnionJoinInfo_Rp, but named
    // data here.
    engine::List<UnionJoinReq_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserUnionJoinReqList_Rp, (), (ErrorCode, msg, data))
