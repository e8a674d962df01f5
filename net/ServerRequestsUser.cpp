// The route operations of Server for the player's own state: inventories, teams, the home base,
// mail and missions, friends, slots and the tutorial.
#include <string>
#include <utility>

#include "net/ServerSend.h"

namespace routes = net::routes;

namespace {
// Numbers become decimal text here because a form holds strings only; 42 is sent as "42".
std::string S(int value) { return std::to_string(value); }
}  // namespace

// active_loading decides whether the request-wait overlay is held during the first try. Passing
// false keeps that try quiet, but a retry after the prompt shows the overlay regardless, because
// ReRequest starts it with true.
void Server::RequestUserCharInvenInfo(const std::string& user_id, Callback<UserCharInvenInfo_Rp> method,
                                      bool active_loading) {
    Send(routes::url_user_cha_inven_info, {user_id}, std::move(method), active_loading);
}

// The answer arrives after this call has returned, so anything method captures must still be alive
// then, possibly after several retries: the same callback travels with the failed request.
void Server::RequestUserArmoryInvenInfo(const std::string& user_id, Callback<UserArmoryInvenInfo_Rp> method,
                                        bool active_loading) {
    Send(routes::url_user_armory_inven_info, {user_id}, std::move(method), active_loading);
}

void Server::RequestUserMaterialInvenInfo(const std::string& user_id, Callback<UserMaterialInvenInfo_Rp> method,
                                          bool active_loading) {
    Send(routes::url_user_material_inven_info, {user_id}, std::move(method), active_loading);
}

// Offers no active_loading choice, unlike the inventory requests around it, so the declared
// default of Send applies.
void Server::RequestUserBpPuzzleInvenInfo(const std::string& user_id, Callback<UserBpPuzzleInvenInfo_Rp> method) {
    Send(routes::url_user_bp_puzzle_inven_info, {user_id}, std::move(method));
}

// An empty method is accepted: the answer is still decoded, and only the final call is skipped.
void Server::RequestUserBlueprintInvenInfo(const std::string& user_id, Callback<UserBlueprintInvenInfo_Rp> method,
                                           bool active_loading) {
    Send(routes::url_user_blueprint_inven_info, {user_id}, std::move(method), active_loading);
}

void Server::RequestUserTeamInfo(const std::string& user_id, Callback<UserTeamInfo_Rp> method) {
    Send(routes::url_user_team_info, {user_id}, std::move(method));
}

// Answers with the same UserUnionInfo_Rp record as RequestUnionCreate, so one handler can serve
// both a fresh union and a reload.
void Server::RequestUnionInfo(const std::string& user_id, Callback<UserUnionInfo_Rp> method) {
    Send(routes::url_user_union_info, {user_id}, std::move(method));
}

void Server::RequestUserStageInfo(const std::string& user_id, Callback<UserStageInfo_Rp> method) {
    Send(routes::url_user_stage_info, {user_id}, std::move(method));
}

// Asks about the stage mission rewards; RequestUserStageMissionRewardGet uses a separate route
// with a similar name and also needs map_id and diff.
void Server::RequestUserStageMissionRewardInfo(const std::string& user_id, Callback<UserMissRwdInfo_Rp> method) {
    Send(routes::url_users_stage_mission_reward, {user_id}, std::move(method));
}

void Server::RequestUserBuildingInfo(const std::string& user_id, Callback<UserBuildingInfo_Rp> method) {
    Send(routes::url_user_building_info, {user_id}, std::move(method));
}

// The country requests further down name a single map_id; this one sends the user alone, so the
// caller can't narrow it to one map.
void Server::RequestUserCountryInfo(const std::string& user_id, Callback<UserCountryInfo_Rp> method) {
    Send(routes::url_user_country_info, {user_id}, std::move(method));
}

void Server::RequestUserBookInfo(const std::string& user_id, Callback<UserBookInfo_Rp> method) {
    Send(routes::url_user_book, {user_id}, std::move(method));
}

// The callback comes before active_loading in the parameter list, so a caller who sets the flag
// has to pass a callback too, even an empty one.
void Server::RequestUserMedalInven(const std::string& user_id, Callback<UserMedalInven_Rp> method,
                                   bool active_loading) {
    Send(routes::url_users_medal_inven_info, {user_id}, std::move(method), active_loading);
}

void Server::RequestUserPackageBuyStae(const std::string& user_id, Callback<UserPackageBuyState_Rp> method) {
    Send(routes::url_user_package_buy_state, {user_id}, std::move(method));
}

void Server::RequestUserSpecialShopOpen(const std::string& user_id, Callback<UserSpecialShopOpen_Rp> method) {
    Send(routes::url_user_ss_open, {user_id}, std::move(method));
}

// Takes no inven_id, unlike RequestUserInvenSlotAdd, so the question is not limited to one
// inventory.
void Server::RequestUserInvenLimit(const std::string& user_id, Callback<UserInvenLimitInfo_Rp> method) {
    Send(routes::url_users_inven_limit, {user_id}, std::move(method));
}

void Server::RequestUserPvpInfo(const std::string& user_id, Callback<UserPvpInfo_Rp> method) {
    Send(routes::url_user_pvp_info, {user_id}, std::move(method));
}

// Passing false suits a refresh in the background, since the overlay is then not held while the
// first try is under way.
void Server::RequestUserFuelInfo(const std::string& user_id, Callback<UserFuelInfo_Rp> method, bool active_loading) {
    Send(routes::url_user_fuel_info, {user_id}, std::move(method), active_loading);
}

void Server::RequestUserFreeGachaState(const std::string& user_id, Callback<UserFreeGachaState_Rp> method) {
    Send(routes::url_free_gacha_state, {user_id}, std::move(method));
}

// Looks from the player's side and sends user_id; RequestUnionJoinReqList looks from the union's
// side and sends union_seq.
void Server::RequestUserUnionJoinReqList(const std::string& user_id, Callback<UserUnionJoinReqList_Rp> method) {
    Send(routes::url_user_union_join_req_list, {user_id}, std::move(method));
}

// ---- teams, equipment and locks ----

void Server::RequestUserTeamChange(const std::string& user_id, int team_num, int slot_num, int cha_seq,
                                   Callback<UserTeamChange_Rp> method) {
    // Three ints follow the user, so the compiler can't catch a mix-up. Character 310 in slot 2 of
    // team 1 has to leave as "1", "2", "310".
    Send(routes::url_user_team_change, {user_id, S(team_num), S(slot_num), S(cha_seq)}, std::move(method));
}

void Server::RequestUserTeamUnequip(const std::string& user_id, int team_num, int slot_num,
                                    Callback<UserTeamUnequip_Rp> method) {
    // Team and slot are enough to name the place to empty; the character in it is not sent.
    Send(routes::url_user_team_unequip, {user_id, S(team_num), S(slot_num)}, std::move(method));
}

void Server::RequestArmoryEquip(const std::string& user_id, int cha_seq, int armory_seq,
                                Callback<ArmoryEquip_Rp> method) {
    // The character comes before the armory piece, an order shared by equip, unequip and change.
    // Keep it the same in all three, as both numbers are plain ints.
    Send(routes::url_user_cha_armory_equip, {user_id, S(cha_seq), S(armory_seq)}, std::move(method));
}

// The piece is named as well as the character, so the caller must know what is worn before taking
// it off.
void Server::RequestArmoryUnEquip(const std::string& user_id, int cha_seq, int armory_seq,
                                  Callback<ArmoryUnEquip_Rp> method) {
    Send(routes::url_user_cha_armory_unequip, {user_id, S(cha_seq), S(armory_seq)}, std::move(method));
}

// armory_seq comes before change_armory_seq. Both are armory numbers of the same type, so
// reversing them would pass the count check and go out under each other's field names.
void Server::RequestArmoryChange(const std::string& user_id, int cha_seq, int armory_seq, int change_armory_seq,
                                 Callback<ArmoryChange_Rp> method) {
    Send(routes::url_user_cha_armory_equip_change, {user_id, S(cha_seq), S(armory_seq), S(change_armory_seq)},
         std::move(method));
}

// Carries no wanted state, only the character, so a caller can't ask for locked or unlocked
// through this call.
void Server::RequestCharacterlock(const std::string& user_id, int cha_seq, Callback<CharacterLock_Rp> method) {
    Send(routes::url_user_cha_lock_set, {user_id, S(cha_seq)}, std::move(method));
}

// Works as RequestCharacterlock does, but the number is an armory_seq; a cha_seq passed by mistake
// would compile and be sent.
void Server::RequestArmoryLock(const std::string& user_id, int armory_seq, Callback<ArmoryLock_Rp> method) {
    Send(routes::url_user_armory_lock_set, {user_id, S(armory_seq)}, std::move(method));
}

// The route is named for the shown character while the method speaks of the main one; follow the
// route constant when tracing the request.
void Server::RequestMainChaSet(const std::string& user_id, int cha_seq, Callback<MainChaSet_Rp> method) {
    Send(routes::url_user_show_cha_set, {user_id, S(cha_seq)}, std::move(method));
}

// The slot goes last here, after the character and the medal, whereas in RequestUserTeamChange it
// goes before the character.
void Server::RequestUserMedalEquipState(const std::string& user_id, int cha_seq, int medal_seq, int slot_num,
                                        Callback<UserMedalEquipState_Rp> method) {
    Send(routes::url_user_medal_equip_state, {user_id, S(cha_seq), S(medal_seq), S(slot_num)}, std::move(method));
}

// ---- home base ----

void Server::RequestBuildingCreate(const std::string& user_id, const std::string& b_id,
                                   Callback<BuildingCreate_Rp> method) {
    // b_id is text and is passed on unchanged, not through S, so its exact spelling reaches the
    // form.
    Send(routes::url_user_building_create, {user_id, b_id}, std::move(method));
}

void Server::RequestBuildingCreateCancel(const std::string& user_id, const std::string& b_id,
                                         Callback<BuildingCreateCancel_Rp> method) {
    Send(routes::url_user_building_create_cancel, {user_id, b_id}, std::move(method));
}

// The flag is an int rather than a bool because it is sent as a number: 1 leaves as "1" and 0 as
// "0". Any other value is passed on unchecked.
void Server::RequestBuildingCreateComplete(const std::string& user_id, const std::string& b_id,
                                           int is_instantly_complete, Callback<BuildingCreateComplete_Rp> method) {
    Send(routes::url_user_building_create_complete, {user_id, b_id, S(is_instantly_complete)}, std::move(method));
}

// Pairs the building with one character; RequestBuildingCharReturn sends only the building, so the
// caller need not remember who was dispatched.
void Server::RequestBuildingCharDispatch(const std::string& user_id, const std::string& b_id, int cha_seq,
                                         Callback<BuildingCharDispatch_Rp> method) {
    Send(routes::url_user_building_cha_dispatch, {user_id, b_id, S(cha_seq)}, std::move(method));
}

void Server::RequestBuildingCharReturn(const std::string& user_id, const std::string& b_id,
                                       Callback<BuildingCharReturn_Rp> method) {
    Send(routes::url_user_building_cha_return, {user_id, b_id}, std::move(method));
}

// active_loading matters for calls made often: with true, each one holds the overlay until its
// transfer ends, and the holds of several requests can overlap.
void Server::RequestBuildingProduction(const std::string& user_id, const std::string& b_id,
                                       Callback<BuildingProduction_Rp> method, bool active_loading) {
    Send(routes::url_user_building_production, {user_id, b_id}, std::move(method), active_loading);
}

void Server::RequestBuildingProductionCancel(const std::string& user_id, const std::string& b_id,
                                             Callback<BuildingProductionCancel_Rp> method) {
    Send(routes::url_user_building_production_cancel, {user_id, b_id}, std::move(method));
}

// The flag becomes the third form value, while active_loading stays on this side and steers the
// overlay only. Both accept an int or a bool, so keep their places in mind.
void Server::RequestBuildingProductionComplete(const std::string& user_id, const std::string& b_id,
                                               int is_instantly_complete,
                                               Callback<BuildingProductionComplete_Rp> method, bool active_loading) {
    Send(routes::url_user_building_production_complete, {user_id, b_id, S(is_instantly_complete)},
         std::move(method), active_loading);
}

// The caller states the level in req_level. The cancel and complete calls send only map_id to name
// the upgrade, so they can't tell one level from another.
void Server::RequestCountryUpgrade(const std::string& user_id, const std::string& map_id, int req_level,
                                   Callback<CountryUpgrade_Rp> method) {
    Send(routes::url_user_country_upgrade, {user_id, map_id, S(req_level)}, std::move(method));
}

void Server::RequestCountryUpgradeCancel(const std::string& user_id, const std::string& map_id,
                                         Callback<CountryUpgradeCancel_Rp> method) {
    Send(routes::url_user_country_upgrade_cancel, {user_id, map_id}, std::move(method));
}

// Goes to the route named complete, although the method says clear. is_instantly_complete is sent
// as a number, as in RequestBuildingCreateComplete.
void Server::RequestCountryUpgradeClear(const std::string& user_id, const std::string& map_id,
                                        int is_instantly_complete, Callback<CountryUpgradeClear_Rp> method) {
    Send(routes::url_user_country_upgrade_complete, {user_id, map_id, S(is_instantly_complete)}, std::move(method));
}

// ---- mail, rewards, missions and attendance ----

void Server::RequestUserMailList(const std::string& user_id, Callback<UserMailList_Rp> method) {
    Send(routes::url_user_mail_list, {user_id}, std::move(method));
}

// Takes one mail per call. A caller that claims several in a row can pass false to keep the
// overlay from being held again for each.
void Server::RequestUserMailReceive(const std::string& user_id, int mail_seq, Callback<UserMailReceive_Rp> method,
                                    bool active_loading) {
    Send(routes::url_user_mail_receive, {user_id, S(mail_seq)}, std::move(method), active_loading);
}

void Server::RequestUserAchievementInfo(const std::string& user_id, Callback<UserAchievementInfo_Rp> method) {
    Send(routes::url_user_achiev, {user_id}, std::move(method));
}

// av_id is text, so it goes into the form as given; an empty id is not refused here, because the
// count check looks at how many values there are and not at what they hold.
void Server::RequestAchievementRewardReceive(const std::string& user_id, const std::string& av_id,
                                             Callback<AchievementRewardReceive_Rp> method) {
    Send(routes::url_user_achiev_reward_receive, {user_id, av_id}, std::move(method));
}

void Server::RequestUserDWMission(const std::string& user_id, Callback<UserDWMission_Rp> method) {
    Send(routes::url_user_dw_mission, {user_id}, std::move(method));
}

// This overload is chosen by a text dw_id and names a single mission. The one below takes an int
// and uses another route, and the answer records differ too, so the callback has to match the id's
// type.
void Server::RequestUserDWMissionReceive(const std::string& user_id, const std::string& dw_id,
                                         Callback<UserDWMissionRewardReceive_Rp> method) {
    Send(routes::url_user_dw_reward_receive, {user_id, dw_id}, std::move(method));
}

// Passing the number 1 selects this overload and sends "1" as the type, whereas the text "1" would
// go to the overload above as a mission id.
void Server::RequestUserDWMissionReceive(const std::string& user_id, int dw_type,
                                         Callback<UserDWClearRewardReceive_Rp> method) {
    Send(routes::url_user_all_dw_reward_receive, {user_id, S(dw_type)}, std::move(method));
}

void Server::RequestAttendance(const std::string& user_id, int attend_type, Callback<Attendance_Rp> method) {
    Send(routes::url_user_attendance, {user_id, S(attend_type)}, std::move(method));
}

// diff is a string, unlike the int flags and numbers elsewhere, so no conversion guards its
// format; it is sent as written.
void Server::RequestUserStageMissionRewardGet(const std::string& user_id, const std::string& map_id,
                                              const std::string& diff, Callback<UserMissRwdGet_Rp> method) {
    Send(routes::url_user_stage_mission_reward_get, {user_id, map_id, diff}, std::move(method));
}

// ---- friends ----

void Server::RequestAddFriend(const std::string& user_id, const std::string& to_user_id,
                              Callback<AddFriend_Rp> method) {
    // The sender comes first and the receiver second; both are strings, so only their order tells
    // who asks whom.
    Send(routes::url_user_add_friend, {user_id, to_user_id}, std::move(method));
}

// Cancels by list_seq rather than by the other player's id, so the caller needs that number before
// it can cancel.
void Server::RequestAddFriendCancel(const std::string& user_id, int list_seq, Callback<AddFriendCancel_Rp> method) {
    Send(routes::url_user_add_friend_cancel, {user_id, S(list_seq)}, std::move(method));
}

void Server::RequestFriendReqList(const std::string& user_id, Callback<FriendReqList_Rp> method) {
    Send(routes::url_user_friend_req_list, {user_id}, std::move(method));
}

void Server::RequestAddFriendList(const std::string& user_id, Callback<AddFriendList_Rp> method) {
    Send(routes::url_user_add_friend_list, {user_id}, std::move(method));
}

// decide goes before list_seq, matching RequestUnionJoinDecide. With decide 0 on entry 12 the
// values are user_id, "0", "12".
void Server::RequestAddFriendDecide(const std::string& user_id, int decide, int list_seq,
                                    Callback<AddFriendDecide_Rp> method) {
    Send(routes::url_user_add_friend_decide, {user_id, S(decide), S(list_seq)}, std::move(method));
}

void Server::RequestFriendList(const std::string& user_id, Callback<FriendList_Rp> method) {
    Send(routes::url_user_friend_list, {user_id}, std::move(method));
}

// friend_list_seq is the number of a list entry, not a user id; RequestFriendPointSend takes the
// same kind of number.
void Server::RequestDeleteFriend(const std::string& user_id, int friend_list_seq, Callback<DeleteFriend_Rp> method) {
    Send(routes::url_user_delete_friend, {user_id, S(friend_list_seq)}, std::move(method));
}

void Server::RequestFriendPointSend(const std::string& user_id, int friend_list_seq,
                                    Callback<FriendPointSend_Rp> method) {
    Send(routes::url_user_friend_point_send, {user_id, S(friend_list_seq)}, std::move(method));
}

// Sends the nickname alone, without the id of the player who searches. An empty nickname is still
// sent, as nothing here checks it.
void Server::RequestFriendSearch(const std::string& user_nick, Callback<FriendSearch_Rp> method) {
    Send(routes::url_user_friend_search, {user_nick}, std::move(method));
}

void Server::RequestFriendRecommendList(const std::string& user_id, Callback<FriendRecommendList_Rp> method) {
    Send(routes::url_friend_recommend_list, {user_id}, std::move(method));
}

// Covers the friends in one request, so no friend_list_seq is passed; RequestFriendPointSend is
// the form for a single friend.
void Server::RequestFriendPointAllSend(const std::string& user_id, Callback<FriendPointAllSend_Rp> method) {
    Send(routes::url_user_all_friend_point_send, {user_id}, std::move(method));
}

// ---- coupons, slots, tickets and the tutorial ----

void Server::RequestOneStoreCoupon(const std::string& user_id, const std::string& coupon,
                                   Callback<OneStoreCoupon_Rp> method) {
    // The coupon text is not trimmed or checked before it is sent, so any clean-up of typed input
    // belongs to the caller.
    Send(routes::url_one_store_coupon, {user_id, coupon}, std::move(method));
}

// inven_id picks the inventory, but no amount is sent, so the caller can't choose how many slots
// are added.
void Server::RequestUserInvenSlotAdd(const std::string& user_id, int inven_id, Callback<UserInvenSlotAdd_Rp> method) {
    Send(routes::url_users_inven_slot_add, {user_id, S(inven_id)}, std::move(method));
}

// The route speaks of a ticket charge while the method speaks of an event; the int passed is the
// event_id.
void Server::RequestEventCharge(const std::string& user_id, int event_id, Callback<EventCharge_Rp> method) {
    Send(routes::url_users_e_ticket_charge, {user_id, S(event_id)}, std::move(method));
}

// No step or progress value is sent, so a caller can't tell the server through this call how far
// the tutorial has come.
void Server::RequestUserTutoSave(const std::string& user_id, Callback<UserTutoSave_Rp> method) {
    Send(routes::url_user_tuto_save, {user_id}, std::move(method));
}

void Server::RequestUserTutoComplete(const std::string& user_id, Callback<UserTutoComplete_Rp> method) {
    Send(routes::url_user_tuto_complete, {user_id}, std::move(method));
}
