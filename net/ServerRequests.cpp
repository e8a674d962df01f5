// The route operations of Server for the static tables, start-up and the account. Each is one
// declared route, its arguments and its callbacks.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "net/ServerSend.h"
#include "net/Services.h"

namespace routes = net::routes;

// Asks the server for tables, start-up data and account actions by passing a route, its values as
// text and a callback to Send. The table requests pass an empty value list, apart from the gacha
// chances, which name a shop; the callback's type tells which record is expected. Sign-up and
// login put a wrapper around the caller's callback, so that analytics hears of the result before
// the caller does. Login and RequestLogin share LoginValues and RecordLogin, and both keep code
// 10005 out of the login events.
void Server::RequestCharacterInfo(Callback<CharacterInfo_Rp> method) {
    Send(routes::url_info_character, {}, std::move(method));
}

// The training table and the ability table below come from separate routes; neither request starts
// the other, so a caller that needs both makes both calls.
void Server::RequestCharacterTacticlaTrainingInfo(Callback<CharacterTacticalTrainingInfo_Rp> method) {
    Send(routes::url_info_cha_tactical_training, {}, std::move(method));
}

void Server::RequestCharacterTacticlaTrainingAbilityInfo(Callback<CharacterTacticalTrainingAbilityInfo_Rp> method) {
    Send(routes::url_info_cha_tactical_training_ability, {}, std::move(method));
}

void Server::RequestArmoryInfo(Callback<ArmoryInfo_Rp> method) { Send(routes::url_info_armory, {}, std::move(method)); }

void Server::RequestArmoryRFInfo(Callback<ArmoryRFInfo_Rp> method) {
    Send(routes::url_info_armory_reinforce, {}, std::move(method));
}

void Server::RequestArmoryRFType(Callback<ArmoryRFType_Rp> method) {
    Send(routes::url_info_armory_reinforce_type, {}, std::move(method));
}

void Server::RequestArmoryTypeInfo(Callback<ArmoryTypeInfo_Rp> method) {
    Send(routes::url_info_armory_type, {}, std::move(method));
}

// Special abilities take three requests: the table itself, applying and opening. Nothing here
// orders their answers, so a caller must not count on which callback runs first.
void Server::RequestArmorySAInfo(Callback<ArmorySAInfo_Rp> method) {
    Send(routes::url_info_armory_special_ability, {}, std::move(method));
}

void Server::RequestArmorySAApplyInfo(Callback<ArmorySAApply_RP> method) {
    Send(routes::url_info_armory_special_ability_apply, {}, std::move(method));
}

void Server::RequestArmorySAOpenInfo(Callback<ArmorySAOpenInfo_Rp> method) {
    Send(routes::url_info_armory_special_ability_open, {}, std::move(method));
}

void Server::RequestArmoryDecomposeInfo(Callback<ArmoryDecomposeInfo_Rp> method) {
    Send(routes::url_info_armory_decompose, {}, std::move(method));
}

void Server::RequestWeaponInfo(Callback<WeaponInfo_Rp> method) { Send(routes::url_info_weapon, {}, std::move(method)); }

void Server::RequestWeaponTypeInfo(Callback<WeaponTypeInfo_Rp> method) {
    Send(routes::url_info_weapon_type, {}, std::move(method));
}

void Server::RequestSkillInfo(Callback<SkillInfo_Rp> method) { Send(routes::url_info_cha_skill, {}, std::move(method)); }

void Server::RequestStageInfo(Callback<StageInfo_Rp> method) { Send(routes::url_info_stage, {}, std::move(method)); }

// Characters, armory and users each have a level table of their own; the user one is asked for by
// RequestLevelUpInfo.
void Server::RequestCharLevelInfo(Callback<CharLevelInfo_Rp> method) {
    Send(routes::url_info_cha_level, {}, std::move(method));
}

void Server::RequestArmoryLevelInfo(Callback<ArmoryLevelInfo_Rp> method) {
    Send(routes::url_info_armory_level, {}, std::move(method));
}

void Server::RequestEnemyInfo(Callback<EnemyInfo_Rp> method) { Send(routes::url_info_enemy, {}, std::move(method)); }

// Reads the growth table and so needs no user id; RequestCharacterGrowth is the call that names a
// user and a character to grow.
void Server::RequestCharacterGrowthInfo(Callback<CharGrowthInfo_Rp> method) {
    Send(routes::url_cha_growth_info, {}, std::move(method));
}

void Server::RequestArmoryGrowthInfo(Callback<ArmoryGrowthInfo_Rp> method) {
    Send(routes::url_armory_growth_info, {}, std::move(method));
}

void Server::RequestCharacterComposeInfo(Callback<CharComposeInfo_Rp> method) {
    Send(routes::url_cha_compose_info, {}, std::move(method));
}

void Server::RequestArmoryComposeInfo(Callback<ArmoryComposeInfo_Rp> method) {
    Send(routes::url_armory_compose_info, {}, std::move(method));
}

void Server::RequestShopInfo(Callback<ShopInfo_Rp> method) { Send(routes::url_shop_info, {}, std::move(method)); }

void Server::RequestMaterialInfo(Callback<MaterialInfo_Rp> method) {
    Send(routes::url_info_material, {}, std::move(method));
}

void Server::RequestMaterialMixInfo(Callback<MaterialMixInfo_Rp> method) {
    Send(routes::url_info_material_mix, {}, std::move(method));
}

void Server::RequestRatingInfo(Callback<RatingInfo_Rp> method) { Send(routes::url_info_rating, {}, std::move(method)); }

void Server::RequestStageMissionInfo(Callback<StageMissionInfo_Rp> method) {
    Send(routes::url_info_stage_mission, {}, std::move(method));
}

void Server::RequestStageMissRwdInfo(Callback<StageMissRwd_Rp> method) {
    Send(routes::url_info_stage_mission_reward, {}, std::move(method));
}

void Server::RequestBuildingInfo(Callback<BuildingInfo_Rp> method) {
    Send(routes::url_building_info, {}, std::move(method));
}

void Server::RequestCountryInfo(Callback<CountryInfo_Rp> method) {
    Send(routes::url_country_info, {}, std::move(method));
}

void Server::RequestCountryUpgradeInfo(Callback<CountryUpInfo_Rp> method) {
    Send(routes::url_info_country_upgrade, {}, std::move(method));
}

void Server::RequestTerrainInfo(Callback<TerrainInfo_Rp> method) {
    Send(routes::url_info_terrain, {}, std::move(method));
}

void Server::RequestTerrainEffectInfo(Callback<TerrainEffectInfo_Rp> method) {
    Send(routes::url_info_terrain_effect, {}, std::move(method));
}

void Server::RequestStageMapInfo(Callback<StageMapInfo_Rp> method) {
    Send(routes::url_info_stage_map, {}, std::move(method));
}

void Server::RequestMedalInfo(Callback<MedalInfo_Rp> method) { Send(routes::url_info_medal, {}, std::move(method)); }

void Server::RequestMedalEffectInfo(Callback<MedalEffectInfo_Rp> method) {
    Send(routes::url_info_medal_effect, {}, std::move(method));
}

// The route is declared under the turn-enemy name, which is the one to search for when following
// this request.
void Server::RequestStageEnemyLocationInfo(Callback<StageEnemyLocationInfo_Rp> method) {
    Send(routes::url_info_stage_turn_enemy, {}, std::move(method));
}

void Server::RequestWeatherInfo(Callback<WeatherInfo_Rp> method) {
    Send(routes::url_info_weather, {}, std::move(method));
}

void Server::RequestBlueprintInfo(Callback<BlueprintInfo_Rp> method) {
    Send(routes::url_info_blueprint, {}, std::move(method));
}

void Server::RequestAchievementsTypeInfo(Callback<AchievementsTypeInfo_Rp> method) {
    Send(routes::url_info_achievements_type, {}, std::move(method));
}

// No user id goes along, unlike RequestSpecialShopOpen and RequestUserSpecialShopBuy, which act
// for one user.
void Server::RequestSpecialShopInfo(Callback<SpecialShopInfo_Rp> method) {
    Send(routes::url_special_shop_info, {}, std::move(method));
}

void Server::RequestDWMissionInfo(Callback<DWMissionInfo_Rp> method) {
    Send(routes::url_info_dw_mission, {}, std::move(method));
}

void Server::RequestCharacterVoiceInfo(Callback<CharacterVoiceInfo_Rp> method) {
    Send(routes::url_info_cha_sound, {}, std::move(method));
}

void Server::RequestCharacterSpeechInfo(Callback<CharacterSpeechInfo_Rp> method) {
    Send(routes::url_info_cha_speech, {}, std::move(method));
}

void Server::RequestBossSpeechInfo(Callback<BossSpeechInfo_Rp> method) {
    Send(routes::url_info_boss_speech, {}, std::move(method));
}

void Server::RequestDamageFactorInfo(Callback<DamageFactorInfo_Rp> method) {
    Send(routes::url_info_damage, {}, std::move(method));
}

void Server::RequestLevelUpInfo(Callback<UserLevelInfo_Rp> method) {
    Send(routes::url_info_user_level, {}, std::move(method));
}

void Server::RequestInvenLimitInfo(Callback<InvenLimitInfo_Rp> method) {
    Send(routes::url_info_inven_limit, {}, std::move(method));
}

void Server::RequestPvpInfo(Callback<PvpInfo_Rp> method) { Send(routes::url_info_pvp, {}, std::move(method)); }

void Server::RequestAttendRewardInfo(Callback<AttendRewardInfo_Rp> method) {
    Send(routes::url_info_attend_reward_list, {}, std::move(method));
}

void Server::RequestAchievementInfo(Callback<AchievementInfo_Rp> method) {
    Send(routes::url_info_achievements, {}, std::move(method));
}

// The one table request with a value: the shop id. A caller that needs the chances of two shops
// has to ask twice.
void Server::RequestGachaChanceInfo(const std::string& shop_id, Callback<GachaChanceInfo_Rp> method) {
    Send(routes::url_info_gacha_percent, {shop_id}, std::move(method));
}

void Server::RequestUnionListInfo(Callback<UnionListInfo_Rp> method) {
    Send(routes::url_union_list_info, {}, std::move(method));
}

void Server::RequestUBMapInfo(Callback<UBMapInfo_Rp> method) {
    Send(routes::url_union_battle_map_info, {}, std::move(method));
}

// ---- start-up and account ----

void Server::RequestAppVersion(const std::string& admin_pass, Callback<AppVersion_Rp> method) {
    // Values carry no names of their own, so their order has to follow the route's fields. An
    // empty admin_pass is still sent as a value.
    Send(routes::url_info_app_version, {admin_pass}, std::move(method));
}

void Server::RequestVersionInfo(Callback<VersionInfo_Rp> method) {
    Send(routes::url_info_version, {}, std::move(method));
}

void Server::RequestLocalizeInfo(Callback<LocalizeInfo_Rp> method) {
    Send(routes::url_info_localization, {}, std::move(method));
}

// The callback gets a plain string rather than a record. In Ask, a true active_loading raises the
// overlay even when the route itself does not call for it.
void Server::RequestNowTime(Callback<std::string> method, bool active_loading) {
    Send(routes::url_server_now_time, {}, std::move(method), active_loading);
}

void Server::RequestNoticeList(Callback<NoticeList_Rp> method) {
    Send(routes::url_notice_list, {}, std::move(method));
}

// The number goes out as decimal text, so 1 is sent as "1"; its range is not checked here.
void Server::RequestAssetDownloadInfo(int is_os, Callback<DownloadInfo_Rp> method) {
    Send(routes::url_os_asset_download, {std::to_string(is_os)}, std::move(method));
}

void Server::RequestSignUp(int social_type, const std::string& social_id, const std::string& c_code,
                           const std::string& os, Callback<SignUp_Rp> method) {
    // social_id is copied because the answer may come after this call has returned, when the
    // reference may no longer be valid; the caller's callback moves in with it and runs last.
    auto answered = [social_id, method = std::move(method)](const SignUp_Rp& rp) {
        // Needed because a route may list further codes for its callback; such an answer skips the
        // analytics events but still reaches the caller.
        if (rp.ErrorCode == 100) {
            // A success without data is still recorded, under an empty user id.
            const std::string user_id = rp.data ? rp.data->user_id : std::string();
            if (auto* analytics = net::Service<net::Analytics>::Get()) {
                analytics->EventRegistered(user_id, social_id);
                analytics->InitUserProperty(user_id);
            } else {
                engine::Log::Error("no analytics logger for the sign-up events");
            }
        }
        if (method) method(rp);
    };
    // The record type is spelt out since a lambda, unlike a Callback, gives the compiler no record
    // to deduce.
    Send<SignUp_Rp>(routes::url_sign_up, {std::to_string(social_type), social_id, c_code, os}, std::move(answered));
}

namespace {

// Does not look at the code, so both login paths filter out 10005 before calling it. Without data
// the events get an empty id and level 0; without an analytics logger the login goes on and the
// log notes the gap.
void RecordLogin(const std::string& social_id, const Login_Rp& rp) {
    const std::string id = rp.data ? rp.data->user_id : std::string();
    if (auto* analytics = net::Service<net::Analytics>::Get()) {
        analytics->EventLogin(id, social_id);
        analytics->UpdateUserProperty(id, rp.data ? rp.data->user_level : 0);
    } else {
        engine::Log::Error("no analytics logger for the login events");
    }
}

// Both login paths build their values here, so the order stays the same. A missing push service
// gives an empty token rather than a shorter list, which keeps four values for the route.
std::vector<std::string> LoginValues(int social_type, const std::string& social_id, const std::string& user_id) {
    const auto* push = net::Service<net::PushToken>::Get();
    return {std::to_string(social_type), social_id, user_id, push ? push->Token() : std::string()};
}

}  // namespace

// Gives the caller a reply instead of taking callbacks, with the lambda as a hook for analytics.
// There is no sign-up action, so the caller has to look for 10005 itself.
Server::Reply<Login_Rp> Server::Login(int social_type, const std::string& social_id, const std::string& user_id) {
    return CallWith<Login_Rp>(routes::url_login, LoginValues(social_type, social_id, user_id), true,
                              [social_id](const Login_Rp& rp) {
                                  if (rp.ErrorCode != 10005) RecordLogin(social_id, rp);
                              });
}

void Server::RequestLogin(int social_type, const std::string& social_id, const std::string& user_id,
                          Callback<Login_Rp> login_success, Action sign_up) {
    auto answered = [social_id, login_success = std::move(login_success),
                     sign_up = std::move(sign_up)](const Login_Rp& rp) {
        // 10005 ends here: sign_up runs, nothing is recorded and login_success is not called.
        // Other delivered codes take the path below, so 100 is recorded and then handed to
        // login_success.
        if (rp.ErrorCode == 10005) {
            if (sign_up) sign_up();
            return;
        }
        RecordLogin(social_id, rp);
        if (login_success) login_success(rp);
    };
    Send<Login_Rp>(routes::url_login, LoginValues(social_type, social_id, user_id), std::move(answered));
}

// Sends the first three login values without the push token, and no analytics event is made here.
void Server::RequestLoginLinked(int social_type, const std::string& social_id, const std::string& user_id,
                                Callback<LoginLinked_Rp> method) {
    Send(routes::url_login_linked, {std::to_string(social_type), social_id, user_id}, std::move(method));
}

// The nickname is not checked for length or emptiness, and no local copy of it changes here; the
// callback has to take care of that.
void Server::RequestChangeNickname(const std::string& user_id, const std::string& nick,
                                   Callback<NickChange_Rp> method) {
    Send(routes::url_nick_change, {user_id, nick}, std::move(method));
}
