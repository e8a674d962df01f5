/*
 * Describes server operations as compile-time constants: path, verb, form fields, what happens to
 * the answer's code and who decides the overlay, with the answer's record as template argument.
 * The Route constructor runs during compilation, so a GET with fields, a POST without them or a
 * repeated field name stops the build. The caller gives a value for each field but session_id,
 * which is what argumentCount counts. Left-out trailing arguments mean no extra codes and an
 * overlay that is always shown. A record that gets decoded also needs its decoder in one of the
 * AnswerDecoders lists, or the program does not link.
 */
#pragma once
// The route table: one entry per server operation, grouped as the screens use them. Field lists
// are in the order the form is built; "session_id" is filled from the store.
#include <string>

#include <boost/describe/class.hpp>

#include "data/EnvelopesActions.h"
#include "data/EnvelopesTables.h"
#include "data/EnvelopesUnion.h"
#include "data/EnvelopesUser.h"
#include "net/Route.h"

// The matching answer: read for its code alone.
struct UBMatching_Rp {
    // Starts at 0, which is not the success code 100, so a record that was never filled does not
    // pass for a success. CodeOf and MsgOf read these two members by name, so neither can be
    // renamed alone.
    int ErrorCode = 0;
    std::string msg;
};
// The macro has to stand in the struct's own namespace, here the global one. Reflection sees only
// the members listed, so a field added to the struct has to be added to this list as well.
BOOST_DESCRIBE_STRUCT(UBMatching_Rp, (), (ErrorCode, msg))

namespace net::routes {

// Static tables, all GET: the first fifty in the order the start-up load sends them.
inline constexpr Route<CharacterInfo_Rp> url_info_character{"common/info_character", Verb::Get, {}, Handling::Static};
// Under the static handling a session code such as 10153 has no path of its own and ends in the
// alert like any other failure. That suits these tables, which send no session.
inline constexpr Route<CharacterTacticalTrainingInfo_Rp> url_info_cha_tactical_training{
    "common/info_cha_tactical_training", Verb::Get, {}, Handling::Static};
inline constexpr Route<CharacterTacticalTrainingAbilityInfo_Rp> url_info_cha_tactical_training_ability{
    "common/info_cha_tactical_training_ability", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryInfo_Rp> url_info_armory{"common/info_armory", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryRFInfo_Rp> url_info_armory_reinforce{
    "common/info_armory_reinforce", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryRFType_Rp> url_info_armory_reinforce_type{
    "common/info_armory_reinforce_type", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryTypeInfo_Rp> url_info_armory_type{
    "common/info_armory_type", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmorySAInfo_Rp> url_info_armory_special_ability{
    "common/info_armory_special_ability", Verb::Get, {}, Handling::Static};
// The record's suffix is written _RP here, with a capital P, unlike its neighbours; the spelling
// has to match the type's declaration.
inline constexpr Route<ArmorySAApply_RP> url_info_armory_special_ability_apply{
    "common/info_armory_special_ability_apply", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmorySAOpenInfo_Rp> url_info_armory_special_ability_open{
    "common/info_armory_special_ability_open", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryDecomposeInfo_Rp> url_info_armory_decompose{
    "common/info_armory_decompose", Verb::Get, {}, Handling::Static};
inline constexpr Route<WeaponInfo_Rp> url_info_weapon{"common/info_weapon", Verb::Get, {}, Handling::Static};
inline constexpr Route<WeaponTypeInfo_Rp> url_info_weapon_type{
    "common/info_weapon_type", Verb::Get, {}, Handling::Static};
inline constexpr Route<SkillInfo_Rp> url_info_cha_skill{"common/info_cha_skill", Verb::Get, {}, Handling::Static};
inline constexpr Route<StageInfo_Rp> url_info_stage{"common/info_stage", Verb::Get, {}, Handling::Static};
inline constexpr Route<CharLevelInfo_Rp> url_info_cha_level{"common/info_cha_level", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryLevelInfo_Rp> url_info_armory_level{
    "common/info_armory_level", Verb::Get, {}, Handling::Static};
inline constexpr Route<EnemyInfo_Rp> url_info_enemy{"common/info_enemy", Verb::Get, {}, Handling::Static};
// Here and in the next four entries the path ends in info instead of starting with it. The path
// names the operation to the server, so it cannot be evened out on the client alone.
inline constexpr Route<CharGrowthInfo_Rp> url_cha_growth_info{
    "common/cha_growth_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryGrowthInfo_Rp> url_armory_growth_info{
    "common/armory_growth_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<CharComposeInfo_Rp> url_cha_compose_info{
    "common/cha_compose_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<ArmoryComposeInfo_Rp> url_armory_compose_info{
    "common/armory_compose_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<ShopInfo_Rp> url_shop_info{"common/shop_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<MaterialInfo_Rp> url_info_material{"common/info_material", Verb::Get, {}, Handling::Static};
inline constexpr Route<MaterialMixInfo_Rp> url_info_material_mix{
    "common/info_material_mix", Verb::Get, {}, Handling::Static};
inline constexpr Route<RatingInfo_Rp> url_info_rating{"common/info_rating", Verb::Get, {}, Handling::Static};
inline constexpr Route<StageMissionInfo_Rp> url_info_stage_mission{
    "common/info_stage_mission", Verb::Get, {}, Handling::Static};
inline constexpr Route<StageMissRwd_Rp> url_info_stage_mission_reward{
    "common/info_stage_mission_reward", Verb::Get, {}, Handling::Static};
inline constexpr Route<BuildingInfo_Rp> url_building_info{"common/building_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<CountryInfo_Rp> url_country_info{"common/country_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<CountryUpInfo_Rp> url_info_country_upgrade{
    "common/info_country_upgrade", Verb::Get, {}, Handling::Static};
inline constexpr Route<TerrainInfo_Rp> url_info_terrain{"common/info_terrain", Verb::Get, {}, Handling::Static};
inline constexpr Route<TerrainEffectInfo_Rp> url_info_terrain_effect{
    "common/info_terrain_effect", Verb::Get, {}, Handling::Static};
inline constexpr Route<StageMapInfo_Rp> url_info_stage_map{"common/info_stage_map", Verb::Get, {}, Handling::Static};
inline constexpr Route<MedalInfo_Rp> url_info_medal{"common/info_medal", Verb::Get, {}, Handling::Static};
inline constexpr Route<MedalEffectInfo_Rp> url_info_medal_effect{
    "common/info_medal_effect", Verb::Get, {}, Handling::Static};
// The path speaks of turn_enemy while the record is StageEnemyLocationInfo_Rp. To get from a
// setter of the store to its route, follow the record type and not the name.
inline constexpr Route<StageEnemyLocationInfo_Rp> url_info_stage_turn_enemy{
    "common/info_stage_turn_enemy", Verb::Get, {}, Handling::Static};
inline constexpr Route<WeatherInfo_Rp> url_info_weather{"common/info_weather", Verb::Get, {}, Handling::Static};
inline constexpr Route<BlueprintInfo_Rp> url_info_blueprint{"common/info_blueprint", Verb::Get, {}, Handling::Static};
// This answer has to be stored before url_info_achievements is requested, because the achievement
// groups are made per type.
inline constexpr Route<AchievementsTypeInfo_Rp> url_info_achievements_type{
    "common/info_achievements_type", Verb::Get, {}, Handling::Static};
inline constexpr Route<SpecialShopInfo_Rp> url_special_shop_info{
    "common/special_shop_info", Verb::Get, {}, Handling::Static};
inline constexpr Route<DWMissionInfo_Rp> url_info_dw_mission{"common/info_dw_mission", Verb::Get, {}, Handling::Static};
// Another pair of differing names: cha_sound on the wire, CharacterVoiceInfo_Rp in the client.
inline constexpr Route<CharacterVoiceInfo_Rp> url_info_cha_sound{
    "common/info_cha_sound", Verb::Get, {}, Handling::Static};
inline constexpr Route<CharacterSpeechInfo_Rp> url_info_cha_speech{
    "common/info_cha_speech", Verb::Get, {}, Handling::Static};
inline constexpr Route<BossSpeechInfo_Rp> url_info_boss_speech{
    "common/info_boss_speech", Verb::Get, {}, Handling::Static};
inline constexpr Route<DamageFactorInfo_Rp> url_info_damage{"common/info_damage", Verb::Get, {}, Handling::Static};
inline constexpr Route<UserLevelInfo_Rp> url_info_user_level{"common/info_user_level", Verb::Get, {}, Handling::Static};
inline constexpr Route<InvenLimitInfo_Rp> url_info_inven_limit{
    "common/info_inven_limit", Verb::Get, {}, Handling::Static};
inline constexpr Route<PvpInfo_Rp> url_info_pvp{"common/info_pvp", Verb::Get, {}, Handling::Static};
inline constexpr Route<AttendRewardInfo_Rp> url_info_attend_reward_list{
    "common/info_attend_reward_list", Verb::Get, {}, Handling::Static};
// The 51st table is not sent along with the fifty above. The start-up load asks for it from the
// callback of the achievement types, so the types are in the store when it arrives.
inline constexpr Route<AchievementInfo_Rp> url_info_achievements{
    "common/info_achievements", Verb::Get, {}, Handling::Static};
// A POST among the tables, because it sends a field. No session goes with it, yet the standard
// handling still takes 10153 and 10163 to the session error and not to the alert.
inline constexpr Route<GachaChanceInfo_Rp> url_info_gacha_percent{
    "common/info_gacha_percent", Verb::Post, {"shop_id"}, Handling::Standard};
// The callback sees failing answers here too and has to check the code before it uses the list.
// The alert follows for any code but 100.
inline constexpr Route<UnionListInfo_Rp> url_union_list_info{
    "common/union_list_info", Verb::Get, {}, Handling::CallbackThenAlert};
// Unlike the entry above, a failing code goes to the alert alone, so the callback runs for 100
// only.
inline constexpr Route<UBMapInfo_Rp> url_union_battle_map_info{
    "common/union_battle_map_info", Verb::Get, {}, Handling::Static};

// Start-up and account.
inline constexpr Route<AppVersion_Rp> url_info_app_version{
    "common/info_app_version", Verb::Post, {"admin_pass"}, Handling::Static};
inline constexpr Route<VersionInfo_Rp> url_info_version{"common/info_version", Verb::Get, {}, Handling::Static};
inline constexpr Route<LocalizeInfo_Rp> url_info_localization{
    "common/info_localization", Verb::Get, {}, Handling::Static};
// The body is a bare JSON string: the empty text counts as code -1, any other text as 100.
inline constexpr Route<std::string> url_server_now_time{"common/server_now_time", Verb::Get, {}, Handling::Static, {},
                                                        Overlay::Caller};
// The start-up load requests this one in its first group as well, although it stands apart from
// the fifty tables.
inline constexpr Route<NoticeList_Rp> url_notice_list{"common/notice_list", Verb::Get, {}, Handling::Static};
// Its one field makes it a POST. The start-up load sends it together with the GET tables and waits
// for its answer in the same group.
inline constexpr Route<DownloadInfo_Rp> url_os_asset_download{
    "common/os_asset_download", Verb::Post, {"is_os"}, Handling::Static};
// 10151 (the account exists) reaches the callback without the sign-up events; no session path.
inline constexpr Route<SignUp_Rp> url_sign_up{
    "user/sign_up", Verb::Post, {"social_type", "social_id", "c_code", "os"}, Handling::Static, {10151}};
// 10005 (no account yet) goes to the sign-up action; no session path: a session starts here.
inline constexpr Route<Login_Rp> url_login{
    "user/login", Verb::Post, {"social_type", "social_id", "user_id", "push_token"}, Handling::Static, {10005}};
// The session is a field but not an argument: four fields less session_id leave three values for
// the caller. 10151 reaches the callback without an alert, so the callback has to tell it from
// 100.
inline constexpr Route<LoginLinked_Rp> url_login_linked{
    "user/login_linked", Verb::Post, {"social_type", "social_id", "user_id", "session_id"}, Handling::Standard,
    {10151}};
// 10039 and 10162 reach the callback with no alert, just as 100 does. 10153 and 10163 go to the
// session error and skip the callback. Any other code, say 10001, goes to the callback first and
// then raises the alert.
inline constexpr Route<NickChange_Rp> url_nick_change{
    "user/nick_change", Verb::Post, {"user_id", "nick", "session_id"}, Handling::CallbackThenAlertUnlisted,
    {10039, 10162}};

// The player's state: a user_id and the session.
inline constexpr Route<UserCharInvenInfo_Rp> url_user_cha_inven_info{
    "user/user_cha_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
// The empty braces stand for no extra codes. They cannot be dropped, because the overlay is the
// parameter after them.
inline constexpr Route<UserArmoryInvenInfo_Rp> url_user_armory_inven_info{
    "user/user_armory_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
inline constexpr Route<UserMaterialInvenInfo_Rp> url_user_material_inven_info{
    "user/user_material_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
// Keeps the default overlay although the inventories around it leave the choice to the caller, so
// the overlay is shown for each of its requests.
inline constexpr Route<UserBpPuzzleInvenInfo_Rp> url_user_bp_puzzle_inven_info{
    "user/user_bp_puzzle_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserBlueprintInvenInfo_Rp> url_user_blueprint_inven_info{
    "user/user_blueprint_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
inline constexpr Route<UserTeamInfo_Rp> url_user_team_info{
    "user/user_team_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// 10009 has to reach the callback: during the start-up load an answer that meets the alert is sent
// again, and the load would not finish while this code kept coming back. The setter must therefore
// cope with an answer that carries 10009 and not 100.
inline constexpr Route<UserUnionInfo_Rp> url_user_union_info{
    "user/user_union_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {10009}};
inline constexpr Route<UserStageInfo_Rp> url_user_stage_info{
    "user/user_stage_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// The path starts with users_, as do a few others below, while most use user_. Copy the spelling
// with care, since nothing at compile time checks a path.
inline constexpr Route<UserMissRwdInfo_Rp> url_users_stage_mission_reward{
    "user/users_stage_mission_reward", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserBuildingInfo_Rp> url_user_building_info{
    "user/user_building_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserCountryInfo_Rp> url_user_country_info{
    "user/user_country_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserBookInfo_Rp> url_user_book{
    "user/user_book", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// One of the five player requests for which the start-up load passes true as the overlay argument.
inline constexpr Route<UserMedalInven_Rp> url_users_medal_inven_info{
    "user/users_medal_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
inline constexpr Route<UserPackageBuyState_Rp> url_user_package_buy_state{
    "user/user_package_buy_state", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// Easily mixed up with url_ss_open further down. That one is under game/, has its own record and
// hands three extra codes to its callback; here any failure but a session code goes to the alert.
inline constexpr Route<UserSpecialShopOpen_Rp> url_user_ss_open{
    "user/user_ss_open", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserInvenLimitInfo_Rp> url_users_inven_limit{
    "user/users_inven_limit", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserPvpInfo_Rp> url_user_pvp_info{
    "user/user_pvp_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// Has the same form as the inventories, but the start-up load does not request it.
inline constexpr Route<UserFuelInfo_Rp> url_user_fuel_info{
    "user/user_fuel_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
inline constexpr Route<UserFreeGachaState_Rp> url_free_gacha_state{
    "user/free_gacha_state", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// Asks by player. The similarly named url_union_join_req_list asks by union_seq, sends no session
// and has a different record.
inline constexpr Route<UserUnionJoinReqList_Rp> url_user_union_join_req_list{
    "user/user_union_join_req_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};

// Teams, equipment and locks.
inline constexpr Route<UserTeamChange_Rp> url_user_team_change{
    "user/user_team_change", Verb::Post, {"user_id", "team_num", "slot_num", "cha_seq", "session_id"},
    Handling::Standard};
// No cha_seq is sent, unlike the team change above, so team_num and slot_num alone identify the
// place.
inline constexpr Route<UserTeamUnequip_Rp> url_user_team_unequip{
    "user/user_team_unequip", Verb::Post, {"user_id", "team_num", "slot_num", "session_id"}, Handling::Standard};
inline constexpr Route<ArmoryEquip_Rp> url_user_cha_armory_equip{
    "user/user_cha_armory_equip", Verb::Post, {"user_id", "cha_seq", "armory_seq", "session_id"}, Handling::Standard};
inline constexpr Route<ArmoryUnEquip_Rp> url_user_cha_armory_unequip{
    "user/user_cha_armory_unequip", Verb::Post, {"user_id", "cha_seq", "armory_seq", "session_id"},
    Handling::Standard};
// The caller gives four values. The two armory numbers differ only in their field names, so
// swapping them still makes a well-formed request; keep the order armory_seq, then
// change_armory_seq.
inline constexpr Route<ArmoryChange_Rp> url_user_cha_armory_equip_change{
    "user/user_cha_armory_equip_change", Verb::Post,
    {"user_id", "cha_seq", "armory_seq", "change_armory_seq", "session_id"}, Handling::Standard};
// The form names the character but not the wanted lock state, and the armory lock below is built
// the same way. The caller cannot ask for a particular state through these fields.
inline constexpr Route<CharacterLock_Rp> url_user_cha_lock_set{
    "user/user_cha_lock_set", Verb::Post, {"user_id", "cha_seq", "session_id"}, Handling::Standard};
inline constexpr Route<ArmoryLock_Rp> url_user_armory_lock_set{
    "user/user_armory_lock_set", Verb::Post, {"user_id", "armory_seq", "session_id"}, Handling::Standard};
inline constexpr Route<MainChaSet_Rp> url_user_show_cha_set{
    "user/user_show_cha_set", Verb::Post, {"user_id", "cha_seq", "session_id"}, Handling::Standard};
inline constexpr Route<UserMedalEquipState_Rp> url_user_medal_equip_state{
    "user/user_medal_equip_state", Verb::Post, {"user_id", "cha_seq", "medal_seq", "slot_num", "session_id"},
    Handling::Standard};

// Home base.
inline constexpr Route<BuildingCreate_Rp> url_user_building_create{
    "user/user_building_create", Verb::Post, {"user_id", "b_id", "session_id"}, Handling::Standard, {10105}};
// 10105 is not listed here as it is for the create entry, so on this route it would raise the
// alert and leave the callback out.
inline constexpr Route<BuildingCreateCancel_Rp> url_user_building_create_cancel{
    "user/user_building_create_cancel", Verb::Post, {"user_id", "b_id", "session_id"}, Handling::Standard};
// A field list has no optional entries, so is_instantly_complete is part of each request, whatever
// its value.
inline constexpr Route<BuildingCreateComplete_Rp> url_user_building_create_complete{
    "user/user_building_create_complete", Verb::Post, {"user_id", "b_id", "is_instantly_complete", "session_id"},
    Handling::Standard};
inline constexpr Route<BuildingCharDispatch_Rp> url_user_building_cha_dispatch{
    "user/user_building_cha_dispatch", Verb::Post, {"user_id", "b_id", "cha_seq", "session_id"}, Handling::Standard};
// Takes no cha_seq, in contrast to the dispatch above: the building is all that identifies what
// returns.
inline constexpr Route<BuildingCharReturn_Rp> url_user_building_cha_return{
    "user/user_building_cha_return", Verb::Post, {"user_id", "b_id", "session_id"}, Handling::Standard};
// 10105 reaches the callback as it does for the create entry, so the callback must check ErrorCode
// before it treats the answer as a started production.
inline constexpr Route<BuildingProduction_Rp> url_user_building_production{
    "user/user_building_production", Verb::Post, {"user_id", "b_id", "session_id"}, Handling::Standard, {10105},
    Overlay::Caller};
inline constexpr Route<BuildingProductionCancel_Rp> url_user_building_production_cancel{
    "user/user_building_production_cancel", Verb::Post, {"user_id", "b_id", "session_id"}, Handling::Standard};
// Has the same fields as url_user_building_create_complete, but leaves the overlay to the caller,
// so the two are not interchangeable as templates for a new entry.
inline constexpr Route<BuildingProductionComplete_Rp> url_user_building_production_complete{
    "user/user_building_production_complete", Verb::Post, {"user_id", "b_id", "is_instantly_complete", "session_id"},
    Handling::Standard, {}, Overlay::Caller};
// Four fields less the session leave three values for the caller. 10096 and 10111 go to the
// callback without an alert; other failures never reach it.
inline constexpr Route<CountryUpgrade_Rp> url_user_country_upgrade{
    "user/user_country_upgrade", Verb::Post, {"user_id", "map_id", "req_level", "session_id"}, Handling::Standard,
    {10096, 10111}};
inline constexpr Route<CountryUpgradeCancel_Rp> url_user_country_upgrade_cancel{
    "user/user_country_upgrade_cancel", Verb::Post, {"user_id", "map_id", "session_id"}, Handling::Standard};
inline constexpr Route<CountryUpgradeClear_Rp> url_user_country_upgrade_complete{
    "user/user_country_upgrade_complete", Verb::Post, {"user_id", "map_id", "is_instantly_complete", "session_id"},
    Handling::Standard};

// Mail, rewards, missions and attendance.
inline constexpr Route<UserMailList_Rp> url_user_mail_list{
    "user/user_mail_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserMailReceive_Rp> url_user_mail_receive{
    "user/user_mail_receive", Verb::Post, {"user_id", "mail_seq", "session_id"}, Handling::Standard, {},
    Overlay::Caller};
inline constexpr Route<UserAchievementInfo_Rp> url_user_achiev{
    "user/user_achiev", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<AchievementRewardReceive_Rp> url_user_achiev_reward_receive{
    "user/user_achiev_reward_receive", Verb::Post, {"user_id", "av_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserDWMission_Rp> url_user_dw_mission{
    "user/user_dw_mission", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// 10136 and 10137 both reach the callback here. The clear reward below lists 10137 alone, so there
// 10136 ends in the alert.
inline constexpr Route<UserDWMissionRewardReceive_Rp> url_user_dw_reward_receive{
    "user/user_dw_reward_receive", Verb::Post, {"user_id", "dw_id", "session_id"}, Handling::Standard, {10136, 10137}};
inline constexpr Route<UserDWClearRewardReceive_Rp> url_user_all_dw_reward_receive{
    "user/user_all_dw_reward_receive", Verb::Post, {"user_id", "dw_type", "session_id"}, Handling::Standard, {10137}};
// The callback runs alike for 100, 10168 and 10172, so it has to branch on ErrorCode itself.
inline constexpr Route<Attendance_Rp> url_user_attendance{
    "user/user_attendance", Verb::Post, {"user_id", "attend_type", "session_id"}, Handling::Standard, {10168, 10172}};
// Close in name to url_users_stage_mission_reward, but a separate operation: it also sends map_id
// and diff, and 10093 and 10094 go to its callback.
inline constexpr Route<UserMissRwdGet_Rp> url_user_stage_mission_reward_get{
    "user/user_stage_mission_reward_get", Verb::Post, {"user_id", "map_id", "diff", "session_id"}, Handling::Standard,
    {10093, 10094}};

// Friends.
inline constexpr Route<AddFriend_Rp> url_user_add_friend{
    "user/user_add_friend", Verb::Post, {"user_id", "to_user_id", "session_id"}, Handling::Standard, {10079, 10080}};
// The key is list_seq here and in the decide entry, while deleting a friend and sending points use
// friend_list_seq. The keys are part of the wire, so one cannot stand in for the other.
inline constexpr Route<AddFriendCancel_Rp> url_user_add_friend_cancel{
    "user/user_add_friend_cancel", Verb::Post, {"user_id", "list_seq", "session_id"}, Handling::Standard};
inline constexpr Route<FriendReqList_Rp> url_user_friend_req_list{
    "user/user_friend_req_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<AddFriendList_Rp> url_user_add_friend_list{
    "user/user_add_friend_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<AddFriendDecide_Rp> url_user_add_friend_decide{
    "user/user_add_friend_decide", Verb::Post, {"user_id", "decide", "list_seq", "session_id"}, Handling::Standard};
inline constexpr Route<FriendList_Rp> url_user_friend_list{
    "user/user_friend_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<DeleteFriend_Rp> url_user_delete_friend{
    "user/user_delete_friend", Verb::Post, {"user_id", "friend_list_seq", "session_id"}, Handling::Standard};
inline constexpr Route<FriendPointSend_Rp> url_user_friend_point_send{
    "user/user_friend_point_send", Verb::Post, {"user_id", "friend_list_seq", "session_id"}, Handling::Standard};
// The one friend entry without a user_id: the caller gives a single value, user_nick, and the
// session comes from the store.
inline constexpr Route<FriendSearch_Rp> url_user_friend_search{
    "user/user_friend_search", Verb::Post, {"user_nick", "session_id"}, Handling::Standard};
inline constexpr Route<FriendRecommendList_Rp> url_friend_recommend_list{
    "user/friend_recommend_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// Carries no friend_list_seq, which is what sets it apart from the single send above.
inline constexpr Route<FriendPointAllSend_Rp> url_user_all_friend_point_send{
    "user/user_all_friend_point_send", Verb::Post, {"user_id", "session_id"}, Handling::Standard};

// Coupons, slots, tickets and the tutorial.
inline constexpr Route<OneStoreCoupon_Rp> url_one_store_coupon{
    "user/one_store_coupon", Verb::Post, {"user_id", "coupon", "session_id"}, Handling::Standard};
inline constexpr Route<UserInvenSlotAdd_Rp> url_users_inven_slot_add{
    "user/users_inven_slot_add", Verb::Post, {"user_id", "inven_id", "session_id"}, Handling::Standard};
inline constexpr Route<EventCharge_Rp> url_users_e_ticket_charge{
    "user/users_e_ticket_charge", Verb::Post, {"user_id", "event_id", "session_id"}, Handling::Standard};
// Neither this entry nor the next sends a step number; the form holds the player and the session
// and nothing more.
inline constexpr Route<UserTutoSave_Rp> url_user_tuto_save{
    "user/user_tuto_save", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UserTutoComplete_Rp> url_user_tuto_complete{
    "user/user_tuto_complete", Verb::Post, {"user_id", "session_id"}, Handling::Standard};

// Growth, crafting and storage.
inline constexpr Route<ItemSell_Rp> url_item_sell{
    "game/item_sell", Verb::Post, {"user_id", "m_type", "m_id", "m_ea", "session_id"}, Handling::Standard};
// Two characters go out as two numbered fields, because a field name may appear only once: listing
// cha_seq twice would not compile.
inline constexpr Route<CharacterCompose_Rp> url_cha_compose{
    "game/cha_compose", Verb::Post, {"user_id", "cha_seq1", "cha_seq2", "session_id"}, Handling::Standard};
// The list travels as one field, g_cha_seq_array, so the caller gives three values however many
// characters it names.
inline constexpr Route<CharacterGrowth_Rp> url_cha_growth{
    "game/cha_growth", Verb::Post, {"user_id", "target_cha_seq", "g_cha_seq_array", "session_id"}, Handling::Standard};
// With no codes listed, 100 is the only code that reaches the callback without an alert. A session
// code goes to the session error; any other failure goes to the callback and then to the alert, so
// the callback has to expect answers that failed.
inline constexpr Route<CharTTAOpen_Rp> url_cha_tta_open{
    "game/cha_tta_open", Verb::Post, {"user_id", "target_cha_seq", "slot_x", "slot_y", "session_id"},
    Handling::CallbackThenAlertUnlisted};
inline constexpr Route<ArmoryCompose_Rp> url_armory_compose{
    "game/armory_compose", Verb::Post, {"user_id", "armory_seq1", "armory_seq2", "session_id"}, Handling::Standard};
inline constexpr Route<ArmoryGrowth_Rp> url_armory_growth{
    "game/armory_growth", Verb::Post, {"user_id", "target_armory_seq", "g_armory_seq_array", "session_id"},
    Handling::Standard};
inline constexpr Route<ArmoryDecompose_Rp> url_armory_decompose{
    "game/armory_decompose", Verb::Post, {"user_id", "armory_seq", "session_id"}, Handling::Standard};
// 10061 arrives at the callback like a success, without an alert, and has to be told apart there
// by its code.
inline constexpr Route<ArmoryReinforce_Rp> url_armory_reinforce{
    "game/armory_reinforce", Verb::Post, {"user_id", "armory_seq", "rf_slot_num", "session_id"}, Handling::Standard,
    {10061}};
// Four codes fill the list completely, as Codes has room for four. A fifth would stop the build
// until that capacity is raised in Route.h.
inline constexpr Route<ArmorySAOpen_Rp> url_armory_special_ability_open{
    "game/armory_special_ability_open", Verb::Post, {"user_id", "armory_seq", "slot_num", "session_id"},
    Handling::Standard, {10060, 10089, 10090, 10092}};
// Session codes too get the error alert here.
inline constexpr Route<MaterialMix_Rp> url_material_mix{
    "game/material_mix", Verb::Post, {"user_id", "mix_m_id", "mix_ea", "session_id"}, Handling::Static};
// Back to the standard handling after the entry above: here 10153 and 10163 go to the session
// error and not to the alert.
inline constexpr Route<ArmoryMaking_Rp> url_armory_making{
    "game/armory_making", Verb::Post, {"user_id", "bp_id", "session_id"}, Handling::Standard};

// Shop, stages and the special shop.
inline constexpr Route<ShopBuy_Rp> url_shop{
    "game/shop", Verb::Post, {"user_id", "shop_id", "gacha_ea", "session_id"}, Handling::Standard};
// Sends no shop_id or count. This entry and the next have the same form and are told apart by path
// and record.
inline constexpr Route<BpPuzzleGacha_Rp> url_bp_puzzle_gacha{
    "game/bp_puzzle_gacha", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<BlueprintGacha_Rp> url_blueprint_gacha{
    "game/blueprint_gacha", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<StageStart_Rp> url_stage_start{
    "game/stage_start", Verb::Post, {"user_id", "stage_id", "session_id"}, Handling::Standard, {10150}};
// Each array is a single field, so the caller gives four values: user_id, stage_id and the two
// arrays.
inline constexpr Route<StageClear_Rp> url_stage_clear{
    "game/stage_clear", Verb::Post, {"user_id", "stage_id", "cha_seq_array", "mission_array", "session_id"},
    Handling::Standard};
// The callback must handle 10123, 10124 and 10143 besides 100, since none of the three raises an
// alert.
inline constexpr Route<SpecialShopOpen_Rp> url_ss_open{
    "game/ss_open", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {10123, 10124, 10143}};
inline constexpr Route<SpecialShopBuy_Rp> url_ss_buy{
    "game/ss_buy", Verb::Post, {"user_id", "slot_num", "session_id"}, Handling::Standard};

// Store receipts: a success callback and an error callback taking the answer's msg.
inline constexpr Route<InappInfo_RP> url_in_app_android{
    "game/in_app_android", Verb::Post, {"user_id", "s_data", "signature", "session_id"}, Handling::InApp};
// The in-app handling accepts no extra codes, and listing one here would not compile. The three
// receipt entries share InappInfo_RP, so a single decoder serves them; they differ in path and
// receipt fields.
inline constexpr Route<InappInfo_RP> url_in_app_ios{
    "game/in_app_ios", Verb::Post, {"user_id", "payload", "session_id"}, Handling::InApp};
// The receipt goes under purchasedata here and under s_data in the Android entry. As with the
// other two, a failure raises no alert, so the error callback is the one place where the player
// can be told.
inline constexpr Route<InappInfo_RP> url_in_app_onestore{
    "game/in_app_onestore", Verb::Post, {"user_id", "purchasedata", "signature", "session_id"}, Handling::InApp};

// Unions. Most hand failing answers to the callback too; three send neither user nor session.
inline constexpr Route<UserUnionInfo_Rp> url_union_create{
    "union/union_create", Verb::Post, {"user_id", "union_name", "lv_limit", "join_type", "notice", "session_id"},
    Handling::Standard, {10008, 10162}};
// On a failure other than a session code the callback runs before the alert, so whatever it
// changes is already in place when the alert is raised.
inline constexpr Route<UnionJoinInfo_Rp> url_union_join{
    "union/union_join", Verb::Post, {"user_id", "union_seq", "session_id"}, Handling::CallbackThenAlertUnlisted};
inline constexpr Route<UnionLeaveInfo_Rp> url_union_leave{
    "union/union_leave", Verb::Post, {"user_id", "session_id"}, Handling::CallbackThenAlertUnlisted};
inline constexpr Route<UnionExpelledInfo_Rp> url_union_expelled{
    "union/union_expelled", Verb::Post, {"user_id", "expelled_user_id", "session_id"},
    Handling::CallbackThenAlertUnlisted};
// Has no fields and so is a GET. This handling gives 10153 and 10163 no path of their own: they
// reach the callback and then the alert like other failures.
inline constexpr Route<UnionRecommendList_Rp> url_union_recommend_list{
    "union/union_recommend_list", Verb::Get, {}, Handling::CallbackThenAlert};
// The caller gives the name alone, and nothing in the form tells who is searching.
inline constexpr Route<UnionSearch_Rp> url_union_search{
    "union/union_search", Verb::Post, {"union_name"}, Handling::CallbackThenAlert};
inline constexpr Route<UnionJoinCancel_Rp> url_union_join_cancel{
    "union/union_join_cancel", Verb::Post, {"user_id", "union_seq", "session_id"},
    Handling::CallbackThenAlertUnlisted};
// Asks by union and not by player, without a session. The callback is called on failing answers
// too and has to check the code before reading the list.
inline constexpr Route<UnionJoinReqList_Rp> url_union_join_req_list{
    "union/union_join_req_list", Verb::Post, {"union_seq"}, Handling::CallbackThenAlert};
// The request is named by join_req_seq, not by the union_seq that joining and cancelling send.
inline constexpr Route<UnionJoinReqDecide_Rp> url_union_join_req_decide{
    "union/union_join_req_decide", Verb::Post, {"user_id", "decide", "join_req_seq", "session_id"},
    Handling::CallbackThenAlertUnlisted};
// The text goes out under the key comment here, whereas creating a union and changing its notice
// use the key notice.
inline constexpr Route<UnionSetting_Rp> url_union_setting{
    "union/union_setting", Verb::Post, {"user_id", "lv_limit", "join_type", "comment", "session_id"},
    Handling::CallbackThenAlertUnlisted};
inline constexpr Route<UnionNotice_Rp> url_union_notice{
    "union/union_notice", Verb::Post, {"user_id", "notice", "session_id"}, Handling::CallbackThenAlertUnlisted};
inline constexpr Route<UnionPersonInstate_Rp> url_union_person_instate{
    "union/union_person_instate", Verb::Post, {"user_id", "target_user_id", "grade", "session_id"},
    Handling::CallbackThenAlertUnlisted};

// The union battle. The four routes without a session are of the static kind.
// Its answer carries nothing the client reads; the callback takes no argument.
inline constexpr Route<UBMatching_Rp> url_union_battle_matching{
    "union/union_battle_matching", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<UBMatchingCancel_Rp> url_union_battle_matching_cancel{
    "union/union_battle_matching_cancel", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// 10014 reaches the callback without an alert, so the callback must look at the code before it
// relies on the battle's data.
inline constexpr Route<UBInfo_Rp> url_union_battle_info{
    "union/union_battle_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {10014}};
inline constexpr Route<UBStateChange_Rp> url_union_battle_state_change{
    "union/union_battle_state_change", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// The battle number is the whole form. As no session is sent, the static handling fits: a session
// code would merely raise the alert.
inline constexpr Route<UBAllTileInfo_Rp> url_union_battle_all_tile_info{
    "union/union_battle_all_tile_info", Verb::Post, {"battle_id"}, Handling::Static};
inline constexpr Route<UBUserCharInfo_Rp> url_union_battle_user_cha_info{
    "union/union_battle_user_cha_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {10016}};
// 10027 is listed here and for the attack entry below, so both callbacks have the same extra case
// to handle.
inline constexpr Route<UBTileInfo_Rp> url_union_battle_tile_info{
    "union/union_battle_tile_info", Verb::Post, {"user_id", "battle_id", "tile_id", "session_id"}, Handling::Standard,
    {10027}};
inline constexpr Route<UBAttackTileInfo_Rp> url_union_battle_attack_tile_info{
    "union/union_battle_attack_tile_info", Verb::Post, {"user_id", "battle_id", "tile_id", "session_id"},
    Handling::Standard, {10027}};
// Ten fields, nine of them given by the caller, within the sixteen that FieldNames can hold. The
// six character fields are a fixed part of the form, so a value is needed for each of them even
// when fewer characters are placed.
inline constexpr Route<UBDispose_Rp> url_union_battle_dispose{
    "union/union_battle_dispose", Verb::Post,
    {"user_id", "battle_id", "tile_id", "cha_seq1", "cha_seq2", "cha_seq3", "cha_seq4", "cha_seq5", "cha_seq6", "session_id"},
    Handling::Standard};
// Repeats the ten fields of url_union_battle_dispose in the same order, but with its own record.
// The lists are separate copies, so a change to one has to be made in the others by hand.
inline constexpr Route<UBDisposeChange_Rp> url_union_battle_dispose_change{
    "union/union_battle_dispose_change", Verb::Post,
    {"user_id", "battle_id", "tile_id", "cha_seq1", "cha_seq2", "cha_seq3", "cha_seq4", "cha_seq5", "cha_seq6", "session_id"},
    Handling::Standard};
// The record is spelled Chage, and the decoder list uses the same spelling; renaming it in one
// place alone breaks the build. 10023 goes to the callback without an alert.
inline constexpr Route<UBDisposeChageReceiveInfo_Rp> url_union_battle_dispose_change_info{
    "union/union_battle_dispose_change_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {10023}};
inline constexpr Route<UBDisposeChangeAnswer_Rp> url_union_battle_dispose_change_answer{
    "union/union_battle_dispose_change_answer", Verb::Post, {"user_id", "change_seq", "is_ok", "session_id"},
    Handling::Standard};
// Carries no change_seq, unlike the answer above, so the player is all that identifies what is
// cancelled.
inline constexpr Route<UBDisposeChangeCancel_Rp> url_union_battle_dispose_change_answer_cancel{
    "union/union_battle_dispose_change_answer_cancel", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// The third copy of the ten-field form, again with a record of its own.
inline constexpr Route<UBAttackAndDispose_Rp> url_union_battle_attack_and_dispose{
    "union/union_battle_attack_and_dispose", Verb::Post,
    {"user_id", "battle_id", "tile_id", "cha_seq1", "cha_seq2", "cha_seq3", "cha_seq4", "cha_seq5", "cha_seq6", "session_id"},
    Handling::Standard};
// The path starts with battle_ inside the union/ group, without the union_ that the other battle
// entries repeat.
inline constexpr Route<UBTileLogList_Rp> url_battle_tile_log_list{
    "union/battle_tile_log_list", Verb::Post, {"battle_id", "tile_id"}, Handling::Static};
// Declared for the wire; the client has no caller for it.
inline constexpr Route<UBLogSave_Rp> url_battle_log_save{
    "union/battle_log_save", Verb::Post, {"win_user_id", "lose_user_id", "is_draw", "battle_id", "tile_id", "log"},
    Handling::Static};
// Looks a log up by log_seq alone; battle_id and tile_id belong to the list entry above.
inline constexpr Route<UBLogLoad_Rp> url_battle_log_load{
    "union/battle_log_load", Verb::Post, {"log_seq"}, Handling::Static};

// The arena. The end of a battle sends the session second.
inline constexpr Route<PvpDFTeamChange_Rp> url_user_pvp_defence_team_change{
    "pvp/user_pvp_defence_team_change", Verb::Post, {"user_id", "slot_num", "cha_seq", "session_id"},
    Handling::Standard};
inline constexpr Route<PvpRankList_Rp> url_pvp_rank_list{
    "pvp/pvp_rank_list", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<PvpRankerDetail_Rp> url_pvp_rank_user_view_details{
    "pvp/pvp_rank_user_view_details", Verb::Post, {"user_id", "list_user_seq", "session_id"}, Handling::Standard};
// The record is spelled Attact while path and constant say attack, so a search for the correct
// word misses the type.
inline constexpr Route<PvpAttactReady_Rp> url_pvp_attack_ready{
    "pvp/pvp_attack_ready", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<PvpEnemyRefresh_Rp> url_pvp_opp_list_refresh{
    "pvp/pvp_opp_list_refresh", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
inline constexpr Route<PvpStart_Rp> url_pvp_start{
    "pvp/pvp_start", Verb::Post, {"user_id", "session_id"}, Handling::Standard};
// The session may stand anywhere in the list, as argumentCount only checks that it is there: 4
// fields less 1 leave user_id, win_state and opp_index. The caller's second value therefore
// belongs to the third field.
inline constexpr Route<PvpEnd_Rp> url_pvp_end{
    "pvp/pvp_end", Verb::Post, {"user_id", "session_id", "win_state", "opp_index"}, Handling::Standard};

}  // namespace net::routes
