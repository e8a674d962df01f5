/*
 * Holds plain records for the answers to actions, each opening with ErrorCode and msg and followed
 * by whatever the server sends back. The payload mostly consists of the player's rows: a Ref for a
 * single row, a List for many, both of which can be empty. Since fields start at zero or empty, a
 * caller has to look at ErrorCode before it takes anything over. Records with the same shape stay
 * separate types, so an answer is tied to its route. The describe macro after each struct names
 * the fields for the JSON reader.
 */
#pragma once
// Answers to the player's actions. The payload is read only on the codes a route accepts; otherwise
// only ErrorCode and msg.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "data/ActionRecords.h"
#include "data/ProgressTables.h"
#include "data/ServiceTables.h"
#include "data/UserRecords.h"
#include "data/UserStateRecords.h"
#include "engine/json/Types.h"

struct AchievementRewardReceive_Rp {
    int ErrorCode = 0;
    std::string msg;
    int m_type = 0;
    // Can be empty, so test it before reading. UserDWMissionRewardReceive_Rp and
    // UserMailReceive_Rp carry the same type under the same key.
    engine::Ref<UserAchievementGacha_Info> get_id;
    engine::Ref<UserAchievement_Info> user_achiev_data;
};
// The names listed here are the JSON keys, so renaming a field changes which key is read, and a
// field left off the list keeps its default.
BOOST_DESCRIBE_STRUCT(AchievementRewardReceive_Rp, (), (ErrorCode, msg, m_type, get_id, user_achiev_data))

struct AddFriendCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Same key and row type as in AddFriendList_Rp and AddFriend_Rp, so one way of storing the
    // list fits all three.
    engine::List<Friend_Info> add_friend_list;
};
BOOST_DESCRIBE_STRUCT(AddFriendCancel_Rp, (), (ErrorCode, msg, add_friend_list))

struct AddFriendDecide_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The other friend list: its rows have the same type as add_friend_list, so the compiler will
    // not notice if one is stored as the other.
    engine::List<Friend_Info> friend_req_list;
};
BOOST_DESCRIBE_STRUCT(AddFriendDecide_Rp, (), (ErrorCode, msg, friend_req_list))

struct AddFriendList_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Friend_Info> add_friend_list;
};
BOOST_DESCRIBE_STRUCT(AddFriendList_Rp, (), (ErrorCode, msg, add_friend_list))

struct AddFriend_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Friend_Info> add_friend_list;
};
BOOST_DESCRIBE_STRUCT(AddFriend_Rp, (), (ErrorCode, msg, add_friend_list))

struct AppVersion_Rp {
    int ErrorCode = 0;
    std::string msg;
    int is_login = 0;
    // The key data holds a different row type from route to route, so an answer must be decoded as
    // the record of its own route.
    engine::Ref<AppVersion_Info> data;
};
BOOST_DESCRIBE_STRUCT(AppVersion_Rp, (), (ErrorCode, msg, is_login, data))

struct ArmoryChange_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Command_Info takes the armory from the player's lists, so both lists belong in the store
    // before new battle numbers are computed.
    engine::List<UserCharInven_Info> cha_data;
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryChange_Rp, (), (ErrorCode, msg, cha_data, armory_data))

struct ArmoryCompose_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Picks the new item out of armory_data; it stays 0 when the payload was not read.
    int new_armory_seq = 0;
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryCompose_Rp, (), (ErrorCode, msg, new_armory_seq, armory_data))

struct ArmoryDecompose_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Has the row type of material_data, so mixing up the two compiles; the key alone tells what
    // was gained from what is held.
    engine::List<UserMatInven_Info> get_material;
    engine::List<UserArmoryInven_Info> armory_data;
    engine::List<UserMatInven_Info> material_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryDecompose_Rp, (), (ErrorCode, msg, get_material, armory_data, material_data))

struct ArmoryEquip_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserCharInven_Info> cha_data;
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryEquip_Rp, (), (ErrorCode, msg, cha_data, armory_data))

struct ArmoryGrowth_Rp {
    int ErrorCode = 0;
    std::string msg;
    // No money or materials come with it, so those cannot be refreshed from this answer.
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryGrowth_Rp, (), (ErrorCode, msg, armory_data))

struct ArmoryLock_Rp {
    // Nothing names the item, so the caller has to remember which one it asked about and change
    // its lock itself.
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(ArmoryLock_Rp, (), (ErrorCode, msg))

struct ArmoryMaking_Rp {
    int ErrorCode = 0;
    std::string msg;
    int new_armory_seq = 0;
    // Three inventories come back together; taking over just the items would leave materials and
    // blueprints as they were before.
    engine::List<UserMatInven_Info> material_data;
    engine::List<UserArmoryInven_Info> armory_data;
    engine::List<UserBlueprintInven_Info> user_bp_info;
};
BOOST_DESCRIBE_STRUCT(ArmoryMaking_Rp, (),
                      (ErrorCode, msg, new_armory_seq, material_data, armory_data, user_bp_info))

struct ArmoryReinforce_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserArmoryInven_Info> armory_data;
    engine::List<UserMatInven_Info> material_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryReinforce_Rp, (), (ErrorCode, msg, armory_data, material_data))

struct ArmorySAOpen_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Open slots are read from the armory row, so a Command_Info built before this answer still
    // lists the old abilities.
    engine::List<UserArmoryInven_Info> armory_data;
    engine::List<UserMatInven_Info> material_data;
};
BOOST_DESCRIBE_STRUCT(ArmorySAOpen_Rp, (), (ErrorCode, msg, armory_data, material_data))

struct ArmoryUnEquip_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserCharInven_Info> cha_data;
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(ArmoryUnEquip_Rp, (), (ErrorCode, msg, cha_data, armory_data))

struct Attendance_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<Attendance_Info> data;
};
BOOST_DESCRIBE_STRUCT(Attendance_Rp, (), (ErrorCode, msg, data))

struct BlueprintGacha_Rp {
    int ErrorCode = 0;
    std::string msg;
    std::string get_bp_id;
    // One row here, while blueprints come as a list; BpPuzzleGacha_Rp sends the same row type
    // under data.
    engine::Ref<UserBpPuzzleInven_Info> user_puzzle_info;
    engine::List<UserBlueprintInven_Info> user_bp_info;
};
BOOST_DESCRIBE_STRUCT(BlueprintGacha_Rp, (), (ErrorCode, msg, get_bp_id, user_puzzle_info, user_bp_info))

struct BpPuzzleGacha_Rp {
    int ErrorCode = 0;
    std::string msg;
    std::string get_pz_name;
    // Take it over after an accepted answer alone: the default 0 would look like a spent balance.
    int user_m_point = 0;
    engine::Ref<UserBpPuzzleInven_Info> data;
};
BOOST_DESCRIBE_STRUCT(BpPuzzleGacha_Rp, (), (ErrorCode, msg, get_pz_name, user_m_point, data))

struct BuildingCharDispatch_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingCharDispatch_Rp, (), (ErrorCode, msg, data))

struct BuildingCharReturn_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingCharReturn_Rp, (), (ErrorCode, msg, data))

struct BuildingCreateCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Ends in _Rp but serves as a part of this answer; GC_ENVELOPES does not list it.
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingCreateCancel_Rp, (), (ErrorCode, msg, user_data, data))

struct BuildingCreateComplete_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingCreateComplete_Rp, (), (ErrorCode, msg, user_data, data))

struct BuildingCreate_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingCreate_Rp, (), (ErrorCode, msg, user_data, data))

struct BuildingProductionCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingProductionCancel_Rp, (), (ErrorCode, msg, user_data, data))

struct BuildingProductionComplete_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    // Named building_data here, where the other building answers use data, so their handler cannot
    // be reused unchanged.
    engine::List<UserBuilding_Info> building_data;
    engine::List<UserMatInven_Info> material_data;
};
BOOST_DESCRIBE_STRUCT(BuildingProductionComplete_Rp, (),
                      (ErrorCode, msg, user_data, building_data, material_data))

struct BuildingProduction_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserBuilding_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingProduction_Rp, (), (ErrorCode, msg, user_data, data))

struct CharTTAOpen_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserMatInven_Info> material_data;
    // Learnt cells live in the commander row, so a Command_Info gathered before this answer still
    // holds the old abilities.
    engine::List<UserCharInven_Info> cha_data;
};
BOOST_DESCRIBE_STRUCT(CharTTAOpen_Rp, (), (ErrorCode, msg, user_data, material_data, cha_data))

struct CharacterCompose_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Singles out the new commander among the rows of cha_data; it stays 0 without a payload.
    int new_cha_seq = 0;
    engine::List<UserCharInven_Info> cha_data;
};
BOOST_DESCRIBE_STRUCT(CharacterCompose_Rp, (), (ErrorCode, msg, new_cha_seq, cha_data))

struct CharacterGrowth_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserCharInven_Info> cha_data;
    // Armory rows come along here, whereas ArmoryGrowth_Rp brings no commander rows; a handler has
    // to take both lists.
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(CharacterGrowth_Rp, (), (ErrorCode, msg, cha_data, armory_data))

struct CharacterLock_Rp {
    // As with ArmoryLock_Rp, success is all it tells: the new lock state has to come from the
    // request.
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(CharacterLock_Rp, (), (ErrorCode, msg))

struct CountryUpgradeCancel_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    // The three country upgrade answers share this shape, so whether one was started, cancelled or
    // cleared is known from the route alone.
    engine::List<UserCountry_Info> user_country_info;
};
BOOST_DESCRIBE_STRUCT(CountryUpgradeCancel_Rp, (), (ErrorCode, msg, user_data, user_country_info))

struct CountryUpgradeClear_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserCountry_Info> user_country_info;
};
BOOST_DESCRIBE_STRUCT(CountryUpgradeClear_Rp, (), (ErrorCode, msg, user_data, user_country_info))

struct CountryUpgrade_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserResourceData_Rp> user_data;
    engine::List<UserCountry_Info> user_country_info;
};
BOOST_DESCRIBE_STRUCT(CountryUpgrade_Rp, (), (ErrorCode, msg, user_data, user_country_info))

struct DeleteFriend_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Friends are UserFriend_Info rows, requests Friend_Info and search results FindFriend_Info;
    // the three types cannot be stored in one another's lists.
    engine::List<UserFriend_Info> friend_list;
};
BOOST_DESCRIBE_STRUCT(DeleteFriend_Rp, (), (ErrorCode, msg, friend_list))

struct EventCharge_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(EventCharge_Rp, (), (ErrorCode, msg))

struct FriendList_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserFriend_Info> friend_list;
    // FriendPointAllSend_Rp has its number under another key, user_point; each record must keep
    // its own spelling.
    int f_point = 0;
};
BOOST_DESCRIBE_STRUCT(FriendList_Rp, (), (ErrorCode, msg, friend_list, f_point))

struct FriendPointAllSend_Rp {
    int ErrorCode = 0;
    std::string msg;
    int user_point = 0;
    engine::List<UserFriend_Info> friend_list;
};
BOOST_DESCRIBE_STRUCT(FriendPointAllSend_Rp, (), (ErrorCode, msg, user_point, friend_list))

struct FriendPointSend_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Unlike the send-to-all answer, this one brings no point total, so a total on display has to
    // come from elsewhere.
    engine::List<UserFriend_Info> friend_list;
};
BOOST_DESCRIBE_STRUCT(FriendPointSend_Rp, (), (ErrorCode, msg, friend_list))

struct FriendRecommendList_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<FindFriend_Info> data;
};
BOOST_DESCRIBE_STRUCT(FriendRecommendList_Rp, (), (ErrorCode, msg, data))

struct FriendReqList_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Friend_Info> friend_req_list;
};
BOOST_DESCRIBE_STRUCT(FriendReqList_Rp, (), (ErrorCode, msg, friend_req_list))

struct FriendSearch_Rp {
    int ErrorCode = 0;
    std::string msg;
    // A search yields at most one row, and it may be empty; a recommendation brings a list of the
    // same type.
    engine::Ref<FindFriend_Info> data;
};
BOOST_DESCRIBE_STRUCT(FriendSearch_Rp, (), (ErrorCode, msg, data))

// Ends in _RP on the server too.
struct InappInfo_RP {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(InappInfo_RP, (), (ErrorCode, msg))

struct ItemSell_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Neither the sold items nor a new list come back, so the caller needs its own record of what
    // it sold.
    int get_money = 0;
};
BOOST_DESCRIBE_STRUCT(ItemSell_Rp, (), (ErrorCode, msg, get_money))

struct LoginLinked_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(LoginLinked_Rp, (), (ErrorCode, msg))

struct Login_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The whole account row, the same type that the tutorial answers send back.
    engine::Ref<User_Info> data;
};
BOOST_DESCRIBE_STRUCT(Login_Rp, (), (ErrorCode, msg, data))

struct MainChaSet_Rp {
    // The chosen commander is not repeated, so the caller applies the choice it sent once
    // ErrorCode says it was accepted.
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(MainChaSet_Rp, (), (ErrorCode, msg))

struct MaterialMix_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Recipes have a need_money as well, but no money comes back here, just materials.
    engine::List<UserMatInven_Info> material_data;
};
BOOST_DESCRIBE_STRUCT(MaterialMix_Rp, (), (ErrorCode, msg, material_data))

struct NickChange_Rp {
    int ErrorCode = 0;
    std::string msg;
    std::string nick;
};
BOOST_DESCRIBE_STRUCT(NickChange_Rp, (), (ErrorCode, msg, nick))

struct OneStoreCoupon_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(OneStoreCoupon_Rp, (), (ErrorCode, msg))

// The server's spelling.
struct PvpAttactReady_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<PvpCurEnemy_Info> data;
};
BOOST_DESCRIBE_STRUCT(PvpAttactReady_Rp, (), (ErrorCode, msg, data))

struct PvpDFTeamChange_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserPvp_Info> data;
};
BOOST_DESCRIBE_STRUCT(PvpDFTeamChange_Rp, (), (ErrorCode, msg, data))

struct PvpEnd_Rp {
    int ErrorCode = 0;
    std::string msg;
    int final_add_point = 0;
    engine::Ref<UserPvp_Info> data;
};
BOOST_DESCRIBE_STRUCT(PvpEnd_Rp, (), (ErrorCode, msg, final_add_point, data))

struct PvpEnemyRefresh_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<PvpCurEnemy_Info> data;
};
BOOST_DESCRIBE_STRUCT(PvpEnemyRefresh_Rp, (), (ErrorCode, msg, data))

struct PvpRankList_Rp {
    int ErrorCode = 0;
    std::string msg;
    // A type of its own, so the player's place is read here and not searched for in
    // rank_list_info.
    engine::Ref<PvpUserRank_Info> user_rank;
    engine::List<PvpRanker_Info> rank_list_info;
};
BOOST_DESCRIBE_STRUCT(PvpRankList_Rp, (), (ErrorCode, msg, user_rank, rank_list_info))

struct PvpRankerDetail_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Command_Info has a constructor for one such row, from which Command_Stat can then work out
    // the unit's battle numbers.
    engine::List<PvpEnemy_Info> data;
};
BOOST_DESCRIBE_STRUCT(PvpRankerDetail_Rp, (), (ErrorCode, msg, data))

struct PvpStart_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(PvpStart_Rp, (), (ErrorCode, msg))

struct ShopBuy_Rp {
    int ErrorCode = 0;
    std::string msg;
    int user_m_point = 0;
    // BuyID_Info here, but UserAchievementGacha_Info under the same key in the reward answers, so
    // code reading get_id depends on the route.
    engine::Ref<BuyID_Info> get_id;
    engine::List<UserCharInven_Info> cha_data;
    engine::List<UserArmoryInven_Info> armory_data;
};
BOOST_DESCRIBE_STRUCT(ShopBuy_Rp, (), (ErrorCode, msg, user_m_point, get_id, cha_data, armory_data))

struct SignUp_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<SignUp_Info> data;
};
BOOST_DESCRIBE_STRUCT(SignUp_Rp, (), (ErrorCode, msg, data))

struct SpecialShopBuy_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<SSOpen_Info> data;
};
BOOST_DESCRIBE_STRUCT(SpecialShopBuy_Rp, (), (ErrorCode, msg, data))

struct SpecialShopOpen_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<SSOpen_Info> data;
};
BOOST_DESCRIBE_STRUCT(SpecialShopOpen_Rp, (), (ErrorCode, msg, data))

struct StageClear_Rp {
    int ErrorCode = 0;
    std::string msg;
    int reward_money = 0;
    engine::List<UserCharInven_Info> cha_data;
    engine::List<UserArmoryInven_Info> armory_data;
    // One row or none, in the midst of lists, so it needs a null test of its own.
    engine::Ref<UserStage_Info> user_stage_info;
    engine::List<UserMatInven_Info> material_data;
    engine::List<UserBlueprintInven_Info> user_bp_info;
    engine::List<UserMedal_Info> user_md_info;
    // Plain ids, not rows: showing a reward means looking each one up in the tables, where it may
    // have no match.
    std::vector<std::string> reward_m_id;
    engine::Ref<StageClearResult_Info> game_result;
};
BOOST_DESCRIBE_STRUCT(StageClear_Rp, (),
                      (ErrorCode, msg, reward_money, cha_data, armory_data, user_stage_info,
                       material_data, user_bp_info, user_md_info, reward_m_id, game_result))

struct StageStart_Rp {
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(StageStart_Rp, (), (ErrorCode, msg))

struct UserDWClearRewardReceive_Rp {
    int ErrorCode = 0;
    std::string msg;
    int m_type = 0;
    engine::Ref<UserDWMission_Info> user_dw_data;
};
BOOST_DESCRIBE_STRUCT(UserDWClearRewardReceive_Rp, (), (ErrorCode, msg, m_type, user_dw_data))

struct UserDWMissionRewardReceive_Rp {
    int ErrorCode = 0;
    std::string msg;
    int m_type = 0;
    engine::Ref<UserAchievementGacha_Info> get_id;
    engine::Ref<UserDWMission_Info> user_dw_data;
};
BOOST_DESCRIBE_STRUCT(UserDWMissionRewardReceive_Rp, (), (ErrorCode, msg, m_type, get_id, user_dw_data))

struct UserFreeGachaState_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Commander and armory draws have separate states; both stay 0 when the payload was not read,
    // which is no answer about a free draw.
    int free_cha_gacha_state = 0;
    int free_armory_gacha_state = 0;
};
BOOST_DESCRIBE_STRUCT(UserFreeGachaState_Rp, (),
                      (ErrorCode, msg, free_cha_gacha_state, free_armory_gacha_state))

struct UserInvenSlotAdd_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserInvenSlotAdd_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserInvenSlotAdd_Rp, (), (ErrorCode, msg, data))

struct UserMailList_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserMail_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserMailList_Rp, (), (ErrorCode, msg, data))

// Two independent id lists: get_id from rewards, id from attachments that were draws.
struct UserMailReceive_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<UserAchievementGacha_Info> get_id;
    engine::List<UserMail_Info> data;
    // List entries are Refs and can be empty one by one, so test each before reading.
    engine::List<BuyID_Info> id;
};
BOOST_DESCRIBE_STRUCT(UserMailReceive_Rp, (), (ErrorCode, msg, get_id, data, id))

struct UserMedalEquipState_Rp {
    // No rows come back although medals feed the battle numbers, so the caller updates the
    // commander itself before building a new Command_Info.
    int ErrorCode = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(UserMedalEquipState_Rp, (), (ErrorCode, msg))

// user_data is the whole account row here.
struct UserMissRwdGet_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<GetReward> get_reward;
    engine::Ref<UserStageMissRwd_Info> user_mission_reward_data;
    engine::Ref<User_Info> user_data;
};
BOOST_DESCRIBE_STRUCT(UserMissRwdGet_Rp, (),
                      (ErrorCode, msg, get_reward, user_mission_reward_data, user_data))

struct UserTeamChange_Rp {
    int ErrorCode = 0;
    std::string msg;
    // UserTeamUnequip_Rp answers with the same list, so one handler can store both.
    engine::List<UserTeam_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserTeamChange_Rp, (), (ErrorCode, msg, data))

struct UserTeamUnequip_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserTeam_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserTeamUnequip_Rp, (), (ErrorCode, msg, data))

struct UserTutoComplete_Rp {
    int ErrorCode = 0;
    std::string msg;
    // May be empty, so test it before replacing the account row kept from Login_Rp.
    engine::Ref<User_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserTutoComplete_Rp, (), (ErrorCode, msg, data))

struct UserTutoSave_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::Ref<User_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserTutoSave_Rp, (), (ErrorCode, msg, data))
