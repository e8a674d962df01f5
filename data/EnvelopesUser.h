/*
 * Wraps the player's records in answer envelopes: a result code, a message and the payload. The
 * payload is a Ref where the answer carries a single record and a List where it carries rows. Each
 * struct is followed by its Boost.Describe line, which makes its members visible to reflection by
 * name. ServerData's setters take many of these envelopes and store the payload whole without
 * reading ErrorCode or msg, so a caller that wants to drop a failed answer has to do so before
 * that.
 */
#pragma once
// Answers that return one of the player's inventories or states.
#include <boost/describe/class.hpp>

#include <string>

#include "data/UserRecords.h"
#include "data/UserStateRecords.h"
#include "engine/json/Types.h"

struct UserAchievementInfo_Rp {
    // Starts at 0, and msg starts empty, so a field that the filling code does not touch still has
    // a defined value.
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserAchievement_Info> data;
};
// The list must spell the members as declared. A member added to the struct but not here still
// compiles, yet stays invisible to code that walks the struct by reflection. The empty parentheses
// mean no base class.
BOOST_DESCRIBE_STRUCT(UserAchievementInfo_Rp, (), (ErrorCode, msg, data))

struct UserArmoryInvenInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserArmoryInven_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserArmoryInvenInfo_Rp, (), (ErrorCode, msg, data))

struct UserBlueprintInvenInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserBlueprintInven_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserBlueprintInvenInfo_Rp, (), (ErrorCode, msg, data))

struct UserBookInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserBook_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserBookInfo_Rp, (), (ErrorCode, msg, data))

struct UserBpPuzzleInvenInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserBpPuzzleInven_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserBpPuzzleInvenInfo_Rp, (), (ErrorCode, msg, data))

struct UserBuildingInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserBuildingInfo_Rp, (), (ErrorCode, msg, data))

struct UserCharInvenInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserCharInven_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserCharInvenInfo_Rp, (), (ErrorCode, msg, data))

struct UserCountryInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserCountry_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserCountryInfo_Rp, (), (ErrorCode, msg, data))

struct UserDWMission_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserDWMission_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserDWMission_Rp, (), (ErrorCode, msg, data))

struct UserFuelInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserFuel_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserFuelInfo_Rp, (), (ErrorCode, msg, data))

struct UserInvenLimitInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserInvenLimit_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserInvenLimitInfo_Rp, (), (ErrorCode, msg, data))

struct UserMaterialInvenInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserMatInven_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserMaterialInvenInfo_Rp, (), (ErrorCode, msg, data))

struct UserMedalInven_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserMedal_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserMedalInven_Rp, (), (ErrorCode, msg, data))

struct UserMissRwdInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserStageMissRwd_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserMissRwdInfo_Rp, (), (ErrorCode, msg, data))

struct UserPackageBuyState_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The row type's name differs from the envelope's only by the missing _Rp.
    engine::List<UserPackageBuyState> data;
};
BOOST_DESCRIBE_STRUCT(UserPackageBuyState_Rp, (), (ErrorCode, msg, data))

struct UserPvpInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // This and user_rank sit beside data, not inside it; SetUserPvpInfo stores the three parts
    // separately, and any of the Refs can be null.
    engine::Ref<PvpTicket_Info> pvp_ticket_info;
    engine::Ref<PvpUserRank_Info> user_rank;
    engine::Ref<UserPvp_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserPvpInfo_Rp, (), (ErrorCode, msg, pvp_ticket_info, user_rank, data))

struct UserSpecialShopOpen_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<SSOpen_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserSpecialShopOpen_Rp, (), (ErrorCode, msg, data))

struct UserStageInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserStage_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserStageInfo_Rp, (), (ErrorCode, msg, data))

struct UserTeamInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserTeam_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserTeamInfo_Rp, (), (ErrorCode, msg, data))
