/*
 * Pairs each server call with the request it must produce and the way its answer's code must be
 * handled, so that a test can walk the whole list in one loop. AllRoutes builds the rows; a test
 * takes one, hands its call a Server and a new Probe, and compares what was sent and what came
 * back with the row's other columns. The Probe links the two sides: the callbacks it makes count
 * into it, and the test reads the counts. An answer can arrive after the call has returned, so the
 * Probe has to stay alive, in place, until then.
 */
#pragma once
// Every server operation as the wire sees it, written out by hand: the call with marker arguments,
// the verb, the route literal, the form in order (name=value, the session "S" of the signed-in
// player "U"), whether the call passes the overlay switch (given as false), and how the answer's
// code is dispatched. It is kept apart from net/Routes.h on purpose: the two must agree.
#include <functional>
#include <string>
#include <vector>

#include "net/ServerSend.h"

namespace nettest {

// What reached the caller.
struct Probe {
    // One counter for cb() and act() alike, so a test can expect exactly 1 without knowing which
    // signature the operation takes. The user/login row hands over both: for its listed code 10005
    // the count must be 1, so one of the two may run but not both. Nothing here sets it back to 0,
    // so a test that wants the count for a single answer starts with a new Probe, as both table
    // loops do.
    int calls = 0;
    // Kept apart from calls because the store receipt rows pass cb() and err() together, and a
    // test must tell which of them ran. When game/in_app_ios answers an unlisted code, calls is
    // expected to be 0 and errorCalls 1. When it answers 10153 both stay 0, since that code goes
    // to the session error instead.
    int errorCalls = 0;
    // Gets one entry for each step of errorCalls, in order of arrival, since err() changes both
    // together. Comparing the whole vector with a vector of one string therefore checks the number
    // of messages and the text in one go.
    std::vector<std::string> errorMsgs;

    // Each call makes a new closure, and all of them point at this Probe instead of holding a
    // copy. That is how a count made deep inside an operation shows up in the test's own object.
    // It also means that a Probe copied or moved after handing out a callback leaves that callback
    // counting into the old object. The return type is auto because a lambda's type has no name to
    // write here.
    auto cb() {
        // The const auto& parameter turns the call operator into a template, so the same closure
        // fits a callback that takes one argument of whatever type the operation answers with. The
        // argument is unnamed because only the fact of the call is counted; a test that cares
        // about the parsed content has to pass its own callback. No mutable is needed, since the
        // count changes through the captured pointer and not in the closure itself.
        return [this](const auto&) { ++calls; };
    }
    // For operations that call back without an argument, such as RequestUBMatching and
    // RequestUBDispose. The closure from cb() cannot stand in for it, because that one demands
    // exactly one argument and would not convert to a callback that passes none.
    auto act() {
        return [this] { ++calls; };
    }
    // Used by the three Kind::InApp rows, whose operations take a second callback for failure.
    // Unlike the argument of cb(), the text is kept: the test compares it with WithCode("m",
    // code), which shows that the message belongs to the code just answered and not to an earlier
    // one.
    auto err() {
        return [this](const std::string& msg) {
            ++errorCalls;
            // Stores a copy, so the text can still be read after the operation has let go of the
            // string it passed by reference.
            errorMsgs.push_back(msg);
        };
    }
};

// The five ways to dispatch an answer's code. A row picks one, and the switch in the dispatch test
// turns it into expected counts for callback, alert, session error and error callback. What
// happens follows from three questions: is the code 100, is it in the row's extra, is it a session
// code such as 10153. That switch has no default branch, so a kind added here needs its own case
// there; without one the test would expect a callback for listed codes and nothing at all for the
// rest.
enum class Kind {
    // Exactly one thing happens for any code. user/user_union_info lists 10009: an answer of 10009
    // reaches the callback, 10153 the session error, and a code outside both, say 20001, the
    // alert. The kind does not depend on the form carrying a session: common/info_gacha_percent
    // sends only shop_id and is dispatched this way too.
    Standard,   // extra codes and 100 to the callback, session codes to the session error, else the alert
    // There is no session branch, so 10153 raises the alert like any other failure. The kind is
    // not limited to the common/ tables: user/sign_up and user/login have it with the listed codes
    // 10151 and 10005. game/material_mix has it even though its form carries session_id=S, so a
    // 10153 on that row is expected in the alert and not as a session error.
    Static,     // extra codes and 100 to the callback, everything else to the alert
    // No alert is expected for any code, since the failure text goes to the caller through err().
    // Rows of this kind keep extra empty. The test expects the error callback for every code it
    // sends except 10153, listed or not, so a listed code would be expected at both callbacks at
    // once.
    InApp,      // 100 to the callback, session codes to the session error, else the error callback
    // Being called says nothing about success here, as the callback runs whatever the code is. For
    // union/union_search an answer of 10153 is expected to give one callback and one alert, and no
    // session error. A listed code would change nothing, so extra stays empty in the four rows of
    // this kind. None of those four sends a session_id.
    Every,      // the callback on every code, then the alert when it is not 100
    // Differs from Standard only for a code that is neither 100, nor listed, nor a session code:
    // there the callback runs as well as the alert. With user/nick_change, 10039 gives the
    // callback alone, 10153 the session error alone, and 20001 one callback and one alert. If such
    // a row were marked Standard, the dispatch test would report calls as 1 where it expected 0.
    Unlisted,   // extra codes and 100 to the callback, session codes to the session error, else both
};

// An aggregate filled by position, so the order of the fields is the order of the values in each
// row of AllRoutes, and a field added in the middle shifts them all. The compiler does not catch
// every mix-up: route, verb and form share one type and can be swapped without an error. Route,
// verb, form and overlaySwitch describe the request, kind and extra describe what its answer leads
// to, and call sets it off.
struct RouteRow {
    // Serves three purposes in the tests: the text expected in the recorded request, the key under
    // which an answer is set, and the name in a failure trace. It must be unique, or two rows
    // would share one answer; the first test checks that. It points at a string literal, so it
    // stays valid after the table is gone, but it has to be compared as text, which is why the
    // tests wrap it in std::string.
    const char* route;
    // Either GET or POST, in capitals, compared as it stands with the recorded method. In this
    // table it goes together with the form: each GET row has an empty one and each POST row has at
    // least one field.
    const char* verb;
    // Fields are separated by blanks and cut at their first '=', so a value can be JSON such as
    // {"o":1} or empty, as push_token= is in user/login, but it cannot contain a blank. That is
    // why lists are written as [1201,1187,1190]. Order counts in the comparison. Where session_id
    // occurs it comes last, with one exception: in pvp/pvp_end it stands before win_state and
    // opp_index, so do not move it to the end there.
    const char* form;
    // To be read together with extra: the kind says what happens to listed and unlisted codes,
    // extra says which ones are listed. It cannot be told from the route's prefix, as the union/
    // rows alone use Standard, Static, Every and Unlisted.
    Kind kind;
    // Codes besides 100 that are handed to the callback as well; 100 is implied and not written.
    // game/armory_special_ability_open lists 10060, 10089, 10090 and 10092, so the dispatch test
    // sends it six answers: 10153, one unlisted number and these four. Keep 10153 and the numbers
    // just above 20000 out of this list, because the test uses them to stand for the session code
    // and for the code no route lists.
    std::vector<int> extra;
    // True means that the call passes false for the switch, not that the overlay shows, so the
    // expectation is the inverse of this field. For user/user_fuel_info it is true and the overlay
    // must stay hidden right after the call; for user/user_team_info it is false and the overlay
    // must be up. The field and the trailing false argument in the row's lambda have to change
    // together.
    bool overlaySwitch;
    // Sends the request with fixed arguments. The lambdas capture nothing, so a row can be run
    // again and again, and the dispatch test does so once per code. Where the arguments are
    // different numbers, a swap shows in the form: RequestUserTeamChange("U", 21, 22, 23, ...)
    // must give team_num=21 slot_num=22 cha_seq=23. It is the last field, so a row cut short would
    // still compile with an empty function here, and calling that throws std::bad_function_call.
    std::function<void(Server&, Probe&)> call;
};

using S = Server;
using P = Probe;

// Builds a new vector on each call, so a caller may change its copy without touching another's. It
// is inline because it is defined in a header that several sources may include. The tests run the
// rows in this order in one signed-in world, and the unlisted code of a row follows from its
// place, so inserting a row shifts the codes of those after it. A new route needs a row here and a
// higher number in the count that the first test expects, now 186.
inline std::vector<RouteRow> AllRoutes() {
    using K = Kind;
    // Some rows pin down how arguments become fields. The dispose calls always send six cha_seq
    // fields: {51, 0, 77, 0, 0, 0} keeps its gaps in place, and of the seven values in {1, 2, 3,
    // 4, 5, 6, 7} the last is dropped. RequestArmoryGrowth with an empty list still sends its
    // field, as []. Values such as -1 in union/union_setting go out as they are.
    // RequestUserDWMissionReceive has two forms with different routes: the std::string argument
    // goes out as dw_id, the number 2 as dw_type.
    return {
        // Static tables.
        {"common/info_character", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestCharacterInfo(p.cb()); }},
        {"common/info_cha_tactical_training", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharacterTacticlaTrainingInfo(p.cb()); }},
        {"common/info_cha_tactical_training_ability", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharacterTacticlaTrainingAbilityInfo(p.cb()); }},
        {"common/info_armory", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestArmoryInfo(p.cb()); }},
        {"common/info_armory_reinforce", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryRFInfo(p.cb()); }},
        {"common/info_armory_reinforce_type", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryRFType(p.cb()); }},
        {"common/info_armory_type", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryTypeInfo(p.cb()); }},
        {"common/info_armory_special_ability", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmorySAInfo(p.cb()); }},
        {"common/info_armory_special_ability_apply", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmorySAApplyInfo(p.cb()); }},
        {"common/info_armory_special_ability_open", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmorySAOpenInfo(p.cb()); }},
        {"common/info_armory_decompose", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryDecomposeInfo(p.cb()); }},
        {"common/info_weapon", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestWeaponInfo(p.cb()); }},
        {"common/info_weapon_type", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestWeaponTypeInfo(p.cb()); }},
        {"common/info_cha_skill", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestSkillInfo(p.cb()); }},
        {"common/info_stage", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestStageInfo(p.cb()); }},
        {"common/info_cha_level", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharLevelInfo(p.cb()); }},
        {"common/info_armory_level", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryLevelInfo(p.cb()); }},
        {"common/info_enemy", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestEnemyInfo(p.cb()); }},
        {"common/cha_growth_info", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharacterGrowthInfo(p.cb()); }},
        {"common/armory_growth_info", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryGrowthInfo(p.cb()); }},
        {"common/cha_compose_info", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharacterComposeInfo(p.cb()); }},
        {"common/armory_compose_info", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestArmoryComposeInfo(p.cb()); }},
        {"common/shop_info", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestShopInfo(p.cb()); }},
        {"common/info_material", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestMaterialInfo(p.cb()); }},
        {"common/info_material_mix", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestMaterialMixInfo(p.cb()); }},
        {"common/info_rating", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestRatingInfo(p.cb()); }},
        {"common/info_stage_mission", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestStageMissionInfo(p.cb()); }},
        {"common/info_stage_mission_reward", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestStageMissRwdInfo(p.cb()); }},
        {"common/building_info", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestBuildingInfo(p.cb()); }},
        {"common/country_info", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestCountryInfo(p.cb()); }},
        {"common/info_country_upgrade", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCountryUpgradeInfo(p.cb()); }},
        {"common/info_terrain", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestTerrainInfo(p.cb()); }},
        {"common/info_terrain_effect", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestTerrainEffectInfo(p.cb()); }},
        {"common/info_stage_map", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestStageMapInfo(p.cb()); }},
        {"common/info_medal", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestMedalInfo(p.cb()); }},
        {"common/info_medal_effect", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestMedalEffectInfo(p.cb()); }},
        {"common/info_stage_turn_enemy", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestStageEnemyLocationInfo(p.cb()); }},
        {"common/info_weather", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestWeatherInfo(p.cb()); }},
        {"common/info_blueprint", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestBlueprintInfo(p.cb()); }},
        {"common/info_achievements_type", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestAchievementsTypeInfo(p.cb()); }},
        {"common/special_shop_info", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestSpecialShopInfo(p.cb()); }},
        {"common/info_dw_mission", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestDWMissionInfo(p.cb()); }},
        {"common/info_cha_sound", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharacterVoiceInfo(p.cb()); }},
        {"common/info_cha_speech", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestCharacterSpeechInfo(p.cb()); }},
        {"common/info_boss_speech", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestBossSpeechInfo(p.cb()); }},
        {"common/info_damage", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestDamageFactorInfo(p.cb()); }},
        {"common/info_user_level", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestLevelUpInfo(p.cb()); }},
        {"common/info_inven_limit", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestInvenLimitInfo(p.cb()); }},
        {"common/info_pvp", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestPvpInfo(p.cb()); }},
        {"common/info_attend_reward_list", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestAttendRewardInfo(p.cb()); }},
        {"common/info_achievements", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestAchievementInfo(p.cb()); }},
        {"common/info_gacha_percent", "POST", "shop_id=bm0012", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestGachaChanceInfo("bm0012", p.cb()); }},
        {"common/union_list_info", "GET", "", K::Every, {}, false, [](S& s, P& p) { s.RequestUnionListInfo(p.cb()); }},
        {"common/union_battle_map_info", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestUBMapInfo(p.cb()); }},

        // Start-up and account.
        {"common/info_app_version", "POST", "admin_pass=pw", K::Static, {}, false,
         [](S& s, P& p) { s.RequestAppVersion("pw", p.cb()); }},
        {"common/info_version", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestVersionInfo(p.cb()); }},
        {"common/info_localization", "GET", "", K::Static, {}, false,
         [](S& s, P& p) { s.RequestLocalizeInfo(p.cb()); }},
        {"common/server_now_time", "GET", "", K::Static, {}, true,
         [](S& s, P& p) { s.RequestNowTime(p.cb(), false); }},
        {"common/notice_list", "GET", "", K::Static, {}, false, [](S& s, P& p) { s.RequestNoticeList(p.cb()); }},
        {"common/os_asset_download", "POST", "is_os=1", K::Static, {}, false,
         [](S& s, P& p) { s.RequestAssetDownloadInfo(1, p.cb()); }},
        {"user/sign_up", "POST", "social_type=2 social_id=g-9 c_code=KR os=Android", K::Static, {10151}, false,
         [](S& s, P& p) { s.RequestSignUp(2, "g-9", "KR", "Android", p.cb()); }},
        {"user/login", "POST", "social_type=2 social_id=g-9 user_id=U push_token=", K::Static, {10005}, false,
         [](S& s, P& p) { s.RequestLogin(2, "g-9", "U", p.cb(), p.act()); }},
        {"user/login_linked", "POST", "social_type=3 social_id=a-4 user_id=U session_id=S", K::Standard, {10151},
         false, [](S& s, P& p) { s.RequestLoginLinked(3, "a-4", "U", p.cb()); }},
        {"user/nick_change", "POST", "user_id=U nick=Rook session_id=S", K::Unlisted, {10039, 10162}, false,
         [](S& s, P& p) { s.RequestChangeNickname("U", "Rook", p.cb()); }},

        // The player's state.
        {"user/user_cha_inven_info", "POST", "user_id=U session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserCharInvenInfo("U", p.cb(), false); }},
        {"user/user_armory_inven_info", "POST", "user_id=U session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserArmoryInvenInfo("U", p.cb(), false); }},
        {"user/user_material_inven_info", "POST", "user_id=U session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserMaterialInvenInfo("U", p.cb(), false); }},
        {"user/user_bp_puzzle_inven_info", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserBpPuzzleInvenInfo("U", p.cb()); }},
        {"user/user_blueprint_inven_info", "POST", "user_id=U session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserBlueprintInvenInfo("U", p.cb(), false); }},
        {"user/user_team_info", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserTeamInfo("U", p.cb()); }},
        {"user/user_union_info", "POST", "user_id=U session_id=S", K::Standard, {10009}, false,
         [](S& s, P& p) { s.RequestUnionInfo("U", p.cb()); }},
        {"user/user_stage_info", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserStageInfo("U", p.cb()); }},
        {"user/users_stage_mission_reward", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserStageMissionRewardInfo("U", p.cb()); }},
        {"user/user_building_info", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserBuildingInfo("U", p.cb()); }},
        {"user/user_country_info", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserCountryInfo("U", p.cb()); }},
        {"user/user_book", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserBookInfo("U", p.cb()); }},
        {"user/users_medal_inven_info", "POST", "user_id=U session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserMedalInven("U", p.cb(), false); }},
        {"user/user_package_buy_state", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserPackageBuyStae("U", p.cb()); }},
        {"user/user_ss_open", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserSpecialShopOpen("U", p.cb()); }},
        {"user/users_inven_limit", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserInvenLimit("U", p.cb()); }},
        {"user/user_pvp_info", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserPvpInfo("U", p.cb()); }},
        {"user/user_fuel_info", "POST", "user_id=U session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserFuelInfo("U", p.cb(), false); }},
        {"user/free_gacha_state", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserFreeGachaState("U", p.cb()); }},
        {"user/user_union_join_req_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserUnionJoinReqList("U", p.cb()); }},

        // Teams, equipment and locks.
        {"user/user_team_change", "POST", "user_id=U team_num=21 slot_num=22 cha_seq=23 session_id=S", K::Standard,
         {}, false, [](S& s, P& p) { s.RequestUserTeamChange("U", 21, 22, 23, p.cb()); }},
        {"user/user_team_unequip", "POST", "user_id=U team_num=24 slot_num=3 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserTeamUnequip("U", 24, 3, p.cb()); }},
        {"user/user_cha_armory_equip", "POST", "user_id=U cha_seq=31 armory_seq=32 session_id=S", K::Standard, {},
         false, [](S& s, P& p) { s.RequestArmoryEquip("U", 31, 32, p.cb()); }},
        {"user/user_cha_armory_unequip", "POST", "user_id=U cha_seq=33 armory_seq=34 session_id=S", K::Standard, {},
         false, [](S& s, P& p) { s.RequestArmoryUnEquip("U", 33, 34, p.cb()); }},
        {"user/user_cha_armory_equip_change", "POST",
         "user_id=U cha_seq=35 armory_seq=36 change_armory_seq=37 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestArmoryChange("U", 35, 36, 37, p.cb()); }},
        {"user/user_cha_lock_set", "POST", "user_id=U cha_seq=38 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestCharacterlock("U", 38, p.cb()); }},
        {"user/user_armory_lock_set", "POST", "user_id=U armory_seq=39 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestArmoryLock("U", 39, p.cb()); }},
        {"user/user_show_cha_set", "POST", "user_id=U cha_seq=40 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestMainChaSet("U", 40, p.cb()); }},
        {"user/user_medal_equip_state", "POST", "user_id=U cha_seq=41 medal_seq=0 slot_num=2 session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestUserMedalEquipState("U", 41, 0, 2, p.cb()); }},

        // Home base.
        {"user/user_building_create", "POST", "user_id=U b_id=bd0001 session_id=S", K::Standard, {10105}, false,
         [](S& s, P& p) { s.RequestBuildingCreate("U", "bd0001", p.cb()); }},
        {"user/user_building_create_cancel", "POST", "user_id=U b_id=bd0002 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestBuildingCreateCancel("U", "bd0002", p.cb()); }},
        {"user/user_building_create_complete", "POST", "user_id=U b_id=bd0003 is_instantly_complete=1 session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestBuildingCreateComplete("U", "bd0003", 1, p.cb()); }},
        {"user/user_building_cha_dispatch", "POST", "user_id=U b_id=bd0004 cha_seq=42 session_id=S", K::Standard, {},
         false, [](S& s, P& p) { s.RequestBuildingCharDispatch("U", "bd0004", 42, p.cb()); }},
        {"user/user_building_cha_return", "POST", "user_id=U b_id=bd0005 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestBuildingCharReturn("U", "bd0005", p.cb()); }},
        {"user/user_building_production", "POST", "user_id=U b_id=bd0006 session_id=S", K::Standard, {10105}, true,
         [](S& s, P& p) { s.RequestBuildingProduction("U", "bd0006", p.cb(), false); }},
        {"user/user_building_production_cancel", "POST", "user_id=U b_id=bd0007 session_id=S", K::Standard, {},
         false, [](S& s, P& p) { s.RequestBuildingProductionCancel("U", "bd0007", p.cb()); }},
        {"user/user_building_production_complete", "POST",
         "user_id=U b_id=bd0008 is_instantly_complete=0 session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestBuildingProductionComplete("U", "bd0008", 0, p.cb(), false); }},
        {"user/user_country_upgrade", "POST", "user_id=U map_id=mp0003 req_level=2 session_id=S", K::Standard,
         {10096, 10111}, false, [](S& s, P& p) { s.RequestCountryUpgrade("U", "mp0003", 2, p.cb()); }},
        {"user/user_country_upgrade_cancel", "POST", "user_id=U map_id=mp0004 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestCountryUpgradeCancel("U", "mp0004", p.cb()); }},
        {"user/user_country_upgrade_complete", "POST", "user_id=U map_id=mp0005 is_instantly_complete=1 session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestCountryUpgradeClear("U", "mp0005", 1, p.cb()); }},

        // Mail, rewards, missions and attendance.
        {"user/user_mail_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserMailList("U", p.cb()); }},
        {"user/user_mail_receive", "POST", "user_id=U mail_seq=43 session_id=S", K::Standard, {}, true,
         [](S& s, P& p) { s.RequestUserMailReceive("U", 43, p.cb(), false); }},
        {"user/user_achiev", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserAchievementInfo("U", p.cb()); }},
        {"user/user_achiev_reward_receive", "POST", "user_id=U av_id=av0007 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestAchievementRewardReceive("U", "av0007", p.cb()); }},
        {"user/user_dw_mission", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserDWMission("U", p.cb()); }},
        {"user/user_dw_reward_receive", "POST", "user_id=U dw_id=dw0009 session_id=S", K::Standard, {10136, 10137},
         false, [](S& s, P& p) { s.RequestUserDWMissionReceive("U", std::string("dw0009"), p.cb()); }},
        {"user/user_all_dw_reward_receive", "POST", "user_id=U dw_type=2 session_id=S", K::Standard, {10137}, false,
         [](S& s, P& p) { s.RequestUserDWMissionReceive("U", 2, p.cb()); }},
        {"user/user_attendance", "POST", "user_id=U attend_type=3 session_id=S", K::Standard, {10168, 10172}, false,
         [](S& s, P& p) { s.RequestAttendance("U", 3, p.cb()); }},
        {"user/user_stage_mission_reward_get", "POST", "user_id=U map_id=mp0006 diff=df0001 session_id=S",
         K::Standard, {10093, 10094}, false,
         [](S& s, P& p) { s.RequestUserStageMissionRewardGet("U", "mp0006", "df0001", p.cb()); }},

        // Friends.
        {"user/user_add_friend", "POST", "user_id=U to_user_id=u88 session_id=S", K::Standard, {10079, 10080}, false,
         [](S& s, P& p) { s.RequestAddFriend("U", "u88", p.cb()); }},
        {"user/user_add_friend_cancel", "POST", "user_id=U list_seq=44 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestAddFriendCancel("U", 44, p.cb()); }},
        {"user/user_friend_req_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestFriendReqList("U", p.cb()); }},
        {"user/user_add_friend_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestAddFriendList("U", p.cb()); }},
        {"user/user_add_friend_decide", "POST", "user_id=U decide=0 list_seq=45 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestAddFriendDecide("U", 0, 45, p.cb()); }},
        {"user/user_friend_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestFriendList("U", p.cb()); }},
        {"user/user_delete_friend", "POST", "user_id=U friend_list_seq=46 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestDeleteFriend("U", 46, p.cb()); }},
        {"user/user_friend_point_send", "POST", "user_id=U friend_list_seq=47 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestFriendPointSend("U", 47, p.cb()); }},
        {"user/user_friend_search", "POST", "user_nick=Ace session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestFriendSearch("Ace", p.cb()); }},
        {"user/friend_recommend_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestFriendRecommendList("U", p.cb()); }},
        {"user/user_all_friend_point_send", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestFriendPointAllSend("U", p.cb()); }},

        // Coupons, slots, tickets and the tutorial.
        {"user/one_store_coupon", "POST", "user_id=U coupon=CPN-1 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestOneStoreCoupon("U", "CPN-1", p.cb()); }},
        {"user/users_inven_slot_add", "POST", "user_id=U inven_id=2 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserInvenSlotAdd("U", 2, p.cb()); }},
        {"user/users_e_ticket_charge", "POST", "user_id=U event_id=4 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestEventCharge("U", 4, p.cb()); }},
        {"user/user_tuto_save", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserTutoSave("U", p.cb()); }},
        {"user/user_tuto_complete", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserTutoComplete("U", p.cb()); }},

        // Growth, crafting and storage.
        {"game/item_sell", "POST", "user_id=U m_type=2 m_id=48 m_ea=1 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestItemSell("U", 2, "48", 1, p.cb()); }},
        {"game/cha_compose", "POST", "user_id=U cha_seq1=49 cha_seq2=50 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestCharacterCompose("U", 49, 50, p.cb()); }},
        {"game/cha_growth", "POST", "user_id=U target_cha_seq=51 g_cha_seq_array=[1201,1187,1190] session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestCharacterGrowth("U", 51, {1201, 1187, 1190}, p.cb()); }},
        {"game/cha_tta_open", "POST", "user_id=U target_cha_seq=52 slot_x=3 slot_y=4 session_id=S", K::Unlisted, {},
         false, [](S& s, P& p) { s.RequestCharTTAOpen("U", 52, 3, 4, p.cb()); }},
        {"game/armory_compose", "POST", "user_id=U armory_seq1=53 armory_seq2=54 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestArmoryCompose("U", 53, 54, p.cb()); }},
        {"game/armory_growth", "POST", "user_id=U target_armory_seq=55 g_armory_seq_array=[] session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestArmoryGrowth("U", 55, {}, p.cb()); }},
        {"game/armory_decompose", "POST", "user_id=U armory_seq=56 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestArmoryDecompose("U", 56, p.cb()); }},
        {"game/armory_reinforce", "POST", "user_id=U armory_seq=57 rf_slot_num=3 session_id=S", K::Standard, {10061},
         false, [](S& s, P& p) { s.RequestArmoryReinforce("U", 57, 3, p.cb()); }},
        {"game/armory_special_ability_open", "POST", "user_id=U armory_seq=58 slot_num=5 session_id=S", K::Standard,
         {10060, 10089, 10090, 10092}, false, [](S& s, P& p) { s.RequestArmorySAOpen("U", 58, 5, p.cb()); }},
        {"game/material_mix", "POST", "user_id=U mix_m_id=sc5003 mix_ea=6 session_id=S", K::Static, {}, false,
         [](S& s, P& p) { s.RequestMaterialMix("U", "sc5003", 6, p.cb()); }},
        {"game/armory_making", "POST", "user_id=U bp_id=bp0011 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestArmoryMaking("U", "bp0011", p.cb()); }},

        // Shop, stages and the special shop.
        {"game/shop", "POST", "user_id=U shop_id=bm0013 gacha_ea=10 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestShopBuy("U", "bm0013", 10, p.cb()); }},
        {"game/bp_puzzle_gacha", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestBpPuzzleGacha("U", p.cb()); }},
        {"game/blueprint_gacha", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestBlueprintGacha("U", p.cb()); }},
        {"game/stage_start", "POST", "user_id=U stage_id=st0101 session_id=S", K::Standard, {10150}, false,
         [](S& s, P& p) { s.RequestStageStart("U", "st0101", p.cb()); }},
        {"game/stage_clear", "POST",
         "user_id=U stage_id=st0102 cha_seq_array=[7,8] mission_array=[1,0,0] session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestStageClear("U", "st0102", "[7,8]", "[1,0,0]", p.cb()); }},
        {"game/ss_open", "POST", "user_id=U session_id=S", K::Standard, {10123, 10124, 10143}, false,
         [](S& s, P& p) { s.RequestSpecialShopOpen("U", p.cb()); }},
        {"game/ss_buy", "POST", "user_id=U slot_num=4 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUserSpecialShopBuy("U", 4, p.cb()); }},

        // Store receipts.
        {"game/in_app_android", "POST", "user_id=U s_data={\"o\":1} signature=sig-a session_id=S", K::InApp, {},
         false, [](S& s, P& p) { s.RequestInappGooglePlay("U", "{\"o\":1}", "sig-a", p.cb(), p.err()); }},
        {"game/in_app_ios", "POST", "user_id=U payload=rcpt session_id=S", K::InApp, {}, false,
         [](S& s, P& p) { s.RequestInappAppStore("U", "rcpt", p.cb(), p.err()); }},
        {"game/in_app_onestore", "POST", "user_id=U purchasedata=pd-1 signature=sig-o session_id=S", K::InApp, {},
         false, [](S& s, P& p) { s.RequestInappOneStore("U", "pd-1", "sig-o", p.cb(), p.err()); }},

        // Unions.
        {"union/union_create", "POST",
         "user_id=U union_name=Iron lv_limit=30 join_type=2 notice=Hello session_id=S", K::Standard, {10008, 10162},
         false, [](S& s, P& p) { s.RequestUnionCreate("U", "Iron", 30, 2, "Hello", p.cb()); }},
        {"union/union_join", "POST", "user_id=U union_seq=61 session_id=S", K::Unlisted, {}, false,
         [](S& s, P& p) { s.RequestUnionJoin("U", 61, p.cb()); }},
        {"union/union_leave", "POST", "user_id=U session_id=S", K::Unlisted, {}, false,
         [](S& s, P& p) { s.RequestUnionLeave("U", p.cb()); }},
        {"union/union_expelled", "POST", "user_id=U expelled_user_id=u62 session_id=S", K::Unlisted, {}, false,
         [](S& s, P& p) { s.RequestUnionExpelled("U", "u62", p.cb()); }},
        {"union/union_recommend_list", "GET", "", K::Every, {}, false,
         [](S& s, P& p) { s.RequestUnionRecommendList(p.cb()); }},
        {"union/union_search", "POST", "union_name=Steel", K::Every, {}, false,
         [](S& s, P& p) { s.RequestUnionSearch("Steel", p.cb()); }},
        {"union/union_join_cancel", "POST", "user_id=U union_seq=63 session_id=S", K::Unlisted, {}, false,
         [](S& s, P& p) { s.RequestUnionJoinCancel("U", 63, p.cb()); }},
        {"union/union_join_req_list", "POST", "union_seq=64", K::Every, {}, false,
         [](S& s, P& p) { s.RequestUnionJoinReqList(64, p.cb()); }},
        {"union/union_join_req_decide", "POST", "user_id=U decide=2 join_req_seq=65 session_id=S", K::Unlisted, {},
         false, [](S& s, P& p) { s.RequestUnionJoinDecide("U", 2, 65, p.cb()); }},
        {"union/union_setting", "POST", "user_id=U lv_limit=-1 join_type=-1 comment=Hi session_id=S", K::Unlisted, {},
         false, [](S& s, P& p) { s.RequestUnionSetting("U", -1, -1, "Hi", p.cb()); }},
        {"union/union_notice", "POST", "user_id=U notice=Rally session_id=S", K::Unlisted, {}, false,
         [](S& s, P& p) { s.RequestUnionNotice("U", "Rally", p.cb()); }},
        {"union/union_person_instate", "POST", "user_id=U target_user_id=u66 grade=2 session_id=S", K::Unlisted, {},
         false, [](S& s, P& p) { s.RequestUnionPersonInstate("U", "u66", 2, p.cb()); }},

        // The union battle.
        {"union/union_battle_matching", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUBMatching("U", p.act()); }},
        {"union/union_battle_matching_cancel", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUBMatchingCancel("U", p.cb()); }},
        {"union/union_battle_info", "POST", "user_id=U session_id=S", K::Standard, {10014}, false,
         [](S& s, P& p) { s.RequestUBInfo("U", p.cb()); }},
        {"union/union_battle_state_change", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUBStateChange("U", p.cb()); }},
        {"union/union_battle_all_tile_info", "POST", "battle_id=71", K::Static, {}, false,
         [](S& s, P& p) { s.RequestUBAllTileInfo(71, p.cb()); }},
        {"union/union_battle_user_cha_info", "POST", "user_id=U session_id=S", K::Standard, {10016}, false,
         [](S& s, P& p) { s.RequestUBUserCharInfo("U", p.cb()); }},
        {"union/union_battle_tile_info", "POST", "user_id=U battle_id=72 tile_id=73 session_id=S", K::Standard,
         {10027}, false, [](S& s, P& p) { s.RequestUBTileInfo("U", 72, 73, p.cb()); }},
        {"union/union_battle_attack_tile_info", "POST", "user_id=U battle_id=74 tile_id=75 session_id=S",
         K::Standard, {10027}, false, [](S& s, P& p) { s.RequestUBAttackTileInfo("U", 74, 75, p.cb()); }},
        {"union/union_battle_dispose", "POST",
         "user_id=U battle_id=76 tile_id=77 cha_seq1=51 cha_seq2=0 cha_seq3=77 cha_seq4=0 cha_seq5=0 cha_seq6=0 "
         "session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestUBDispose("U", 76, 77, {51, 0, 77, 0, 0, 0}, p.act()); }},
        {"union/union_battle_dispose_change", "POST",
         "user_id=U battle_id=78 tile_id=79 cha_seq1=1 cha_seq2=2 cha_seq3=3 cha_seq4=4 cha_seq5=5 cha_seq6=6 "
         "session_id=S",
         K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUBDisposeChange("U", 78, 79, {1, 2, 3, 4, 5, 6, 7}, p.act()); }},
        {"union/union_battle_dispose_change_info", "POST", "user_id=U session_id=S", K::Standard, {10023}, false,
         [](S& s, P& p) { s.RequestUBDisposeChangeInfo("U", p.cb()); }},
        {"union/union_battle_dispose_change_answer", "POST", "user_id=U change_seq=81 is_ok=1 session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestUBDisposeChangeAnswer("U", 81, 1, p.act()); }},
        {"union/union_battle_dispose_change_answer_cancel", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestUBDisposeChangeCancel("U", p.act()); }},
        // Fewer than six slots: the rest go as empty slots.
        {"union/union_battle_attack_and_dispose", "POST",
         "user_id=U battle_id=82 tile_id=83 cha_seq1=9 cha_seq2=10 cha_seq3=0 cha_seq4=0 cha_seq5=0 cha_seq6=0 "
         "session_id=S",
         K::Standard, {}, false, [](S& s, P& p) { s.RequestUBAttackAndDispose("U", 82, 83, {9, 10}, p.cb()); }},
        {"union/battle_tile_log_list", "POST", "battle_id=84 tile_id=85", K::Static, {}, false,
         [](S& s, P& p) { s.RequestUBTileLogList(84, 85, p.cb()); }},
        // No operation sends it: the entry alone stands for it.
        {"union/battle_log_save", "POST", "win_user_id=u1 lose_user_id=u2 is_draw=0 battle_id=86 tile_id=87 log=L",
         K::Static, {}, false,
         [](S& s, P& p) {
             // Only the values are given here; the field names come from the route entry and are
             // matched by position, so "u1" must arrive as win_user_id, "u2" as lose_user_id, "0"
             // as is_draw, "86" as battle_id, "87" as tile_id and "L" as log. Numbers are
             // therefore written as text, and reordering the entry's names makes this row fail.
             // The form has no session_id, and the callback is act() because nothing is read from
             // the answer.
             s.SendAction(net::routes::url_battle_log_save, {"u1", "u2", "0", "86", "87", "L"}, p.act());
         }},
        {"union/battle_log_load", "POST", "log_seq=88", K::Static, {}, false,
         [](S& s, P& p) { s.RequestUBLogLoad(88, p.cb()); }},

        // The arena.
        {"pvp/user_pvp_defence_team_change", "POST", "user_id=U slot_num=1 cha_seq=0 session_id=S", K::Standard, {},
         false, [](S& s, P& p) { s.RequestPvpDefenceTeamChange("U", 1, 0, p.cb()); }},
        {"pvp/pvp_rank_list", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestPvpRankList("U", p.cb()); }},
        {"pvp/pvp_rank_user_view_details", "POST", "user_id=U list_user_seq=91 session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestPvpRankerDetail("U", 91, p.cb()); }},
        {"pvp/pvp_attack_ready", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestPvpAttackReady("U", p.cb()); }},
        {"pvp/pvp_opp_list_refresh", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestPvpEnemyRefresh("U", p.cb()); }},
        {"pvp/pvp_start", "POST", "user_id=U session_id=S", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestPvpStart("U", p.cb()); }},
        {"pvp/pvp_end", "POST", "user_id=U session_id=S win_state=0 opp_index=7", K::Standard, {}, false,
         [](S& s, P& p) { s.RequestPvpEnd("U", 0, 7, p.cb()); }},
    };
}

}  // namespace nettest
