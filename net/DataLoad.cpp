/*
 * Runs the start-up load of the store as one routine of the server: the static tables first, then
 * the player's data, then the server time. Each request carries a callback that passes its answer
 * to a setter of the store, and the routine moves from one group to the next by checking the
 * store's progress counters against totals that DataLoad sets beforehand. DataLoad therefore has
 * to reset counters and totals before it starts the routine. The routine and the callbacks hold
 * server and store by plain pointer, so both have to outlive the load.
 */
#include "net/DataLoad.h"

#include <string>

#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"
#include "net/Server.h"
#include "net/ServerLoading.h"

namespace net {
namespace {

// The callback that stores an answer through one setter. Answers reach it only while the server
// object lives, and the store lives as long as that object.
template <class Answer>
Server::Callback<Answer> Into(ServerData* store, void (ServerData::*setter)(const Answer&)) {
    // The lambda keeps the store's address and the member pointer by value, because it runs after
    // Into has returned. Answer is deduced from the setter's parameter; for an overloaded setter
    // it has to be written out.
    return [store, setter](const Answer& rp) { (store->*setter)(rp); };
}

// The overlay is looked up again on each call. When there is none, a warning is logged and the
// load goes on.
void SetStartSceneLoadingActive(bool active) {
    if (ServerLoading* overlay = ServerLoading::Instance) {
        overlay->SetStartSceneLoadingActive(active);
    } else {
        engine::Log::Warning("no request-wait overlay to restyle for the start-up load");
    }
}

// Neither field is touched when the text cannot be read, so the two never end up holding different
// answers.
void StoreTime(ServerData* store, const std::string& text) {
    const auto time = engine::DateTime::Parse(text);
    if (!time) {
        engine::Log::Warning("server time '{}' is not a date and time; the clock keeps its value", text);
        return;
    }
    store->curTime = *time;
    store->lastInputTime = *time;
}

// The parameters are pointers copied into the coroutine's frame, which outlives the DataLoad call
// that started it. If a wait never ends, the overlay keeps the false state set at the top.
engine::Routine LoadRoutine(Server* server, ServerData* store) {
    SetStartSceneLoadingActive(false);
    SetCommonData(*server, *store);
    // The condition reads the store afresh at each check. It uses >=, so a count that runs past
    // the total still releases the routine, while one stuck at 52 of 53 would hold it here.
    auto common = engine::WaitUntil([store] { return store->commonProgressNum >= store->commonDataListNum; });
    co_await common;
    SetUserData(*server, *store);
    auto user = engine::WaitUntil([store] { return store->userProgressNum >= store->userDataListNum; });
    co_await user;
    // Nothing waits for this answer: the overlay is set back on the next line whether or not the
    // time has arrived.
    server->RequestNowTime([store](const std::string& text) { StoreTime(store, text); }, true);
    SetStartSceneLoadingActive(true);
}

}  // namespace

// Without a server object this returns before anything is reset, so the store keeps its old
// counters and totals.
void DataLoad(ServerData& store) {
    if (!Server::Instance) {
        engine::Log::Error("no server object to run the start-up load");
        return;
    }
    DataLoad(*Server::Instance, store);
}

void DataLoad(Server& server, ServerData& store) {
    store.dataListNum = kLoadAnswers;
    store.commonDataListNum = kCommonLoadAnswers;
    store.userDataListNum = kUserLoadAnswers;
    // Counts left at their totals by an earlier load would satisfy both waits at once, and the
    // player's requests would go out before the new tables are in.
    store.progressNum = 0;
    store.commonProgressNum = 0;
    store.userProgressNum = 0;
    // The achievement answer adds one group per type; a group left from an earlier load would
    // outlive a shorter type table.
    store.Dic_Achievements.clear();
    server.StartRoutine(LoadRoutine(&server, &store), "ServerData.DataLoad");
}

void SetCommonData(Server& server, ServerData& store) {
    // Stays in force until this function returns, and so covers each request sent directly below.
    Server::ResendErrorAnswers resend(server);
    ServerData* s = &store;
    Server* chain = &server;
    // 52 requests are sent directly and the chained achievements add one, so this group has 53
    // answers. Whoever adds or drops a request has to adjust the total too: too high leaves the
    // first wait hanging, too low releases it early.
    server.RequestCharacterInfo(Into(s, &ServerData::SetCharacterInfo));
    server.RequestCharacterTacticlaTrainingInfo(Into(s, &ServerData::SetCharacterTacticalTrainingInfo));
    server.RequestCharacterTacticlaTrainingAbilityInfo(Into(s, &ServerData::SetCharacterTacticalTrainingAbilityInfo));
    server.RequestArmoryInfo(Into(s, &ServerData::SetArmoryInfo));
    server.RequestArmoryRFInfo(Into(s, &ServerData::SetArmoryRFInfo));
    server.RequestArmoryRFType(Into(s, &ServerData::SetArmoryRFType));
    server.RequestArmoryTypeInfo(Into(s, &ServerData::SetArmoryTypeInfo));
    server.RequestArmorySAInfo(Into(s, &ServerData::SetArmorySAInfo));
    server.RequestArmorySAApplyInfo(Into(s, &ServerData::SetArmorySAApplyInfo));
    server.RequestArmorySAOpenInfo(Into(s, &ServerData::SetArmorySAOpenInfo));
    server.RequestArmoryDecomposeInfo(Into(s, &ServerData::SetArmoryDecomposeInfo));
    server.RequestWeaponInfo(Into(s, &ServerData::SetWeaponInfo));
    server.RequestWeaponTypeInfo(Into(s, &ServerData::SetWeaponTypeInfo));
    server.RequestSkillInfo(Into(s, &ServerData::SetSkillInfo));
    server.RequestStageInfo(Into(s, &ServerData::SetStageInfo));
    server.RequestCharLevelInfo(Into(s, &ServerData::SetCharLevelInfo));
    server.RequestArmoryLevelInfo(Into(s, &ServerData::SetArmoryLevelInfo));
    server.RequestEnemyInfo(Into(s, &ServerData::SetEnemyInfo));
    server.RequestCharacterGrowthInfo(Into(s, &ServerData::SetCharGrowthInfo));
    server.RequestArmoryGrowthInfo(Into(s, &ServerData::SetArmoryGrowthInfo));
    server.RequestCharacterComposeInfo(Into(s, &ServerData::SetCharComposeInfo));
    server.RequestArmoryComposeInfo(Into(s, &ServerData::SetArmoryComposeInfo));
    server.RequestShopInfo(Into(s, &ServerData::SetShopInfo));
    server.RequestMaterialInfo(Into(s, &ServerData::SetMaterialInfo));
    server.RequestMaterialMixInfo(Into(s, &ServerData::SetMaterialMixInfo));
    server.RequestRatingInfo(Into(s, &ServerData::SetRatingInfo));
    server.RequestStageMissionInfo(Into(s, &ServerData::SetStageMissionInfo));
    server.RequestStageMissRwdInfo(Into(s, &ServerData::SetStageMissRwdInfo));
    server.RequestBuildingInfo(Into(s, &ServerData::SetBuildingInfo));
    server.RequestCountryInfo(Into(s, &ServerData::SetCountryInfo));
    server.RequestCountryUpgradeInfo(Into(s, &ServerData::SetCountryUpInfo));
    server.RequestTerrainInfo(Into(s, &ServerData::SetTerrainInfo));
    server.RequestTerrainEffectInfo(Into(s, &ServerData::SetTerrainEffectInfo));
    server.RequestStageMapInfo(Into(s, &ServerData::SetStageMapInfo));
    server.RequestMedalInfo(Into(s, &ServerData::SetMedalInfo));
    server.RequestMedalEffectInfo(Into(s, &ServerData::SetMedalEffectInfo));
    server.RequestStageEnemyLocationInfo(Into(s, &ServerData::SetStageEnemyLocationInfo));
    server.RequestWeatherInfo(Into(s, &ServerData::SetWeatherInfo));
    server.RequestBlueprintInfo(Into(s, &ServerData::SetBlueprintInfo));
    // The achievement types chain the achievements (step 53) once they are stored.
    server.RequestAchievementsTypeInfo([s, chain](const AchievementsTypeInfo_Rp& rp) {
        // The types have to be stored before the next request, since the achievement answer adds
        // its groups by type.
        s->SetAchievementsInfo(rp);
        // The guard of the outer function ends when that function returns, so the chained request
        // needs one of its own.
        Server::ResendErrorAnswers chained(*chain);
        // SetAchievementsInfo is overloaded for types and achievements; the explicit argument
        // picks the second.
        chain->RequestAchievementInfo(Into<AchievementInfo_Rp>(s, &ServerData::SetAchievementsInfo));
    });
    server.RequestSpecialShopInfo(Into(s, &ServerData::SetSpecialShopInfo));
    server.RequestDWMissionInfo(Into(s, &ServerData::SetMissionInfo));
    server.RequestCharacterVoiceInfo(Into(s, &ServerData::SetCharacterVoiceInfo));
    server.RequestCharacterSpeechInfo(Into(s, &ServerData::SetCharacterSpeechInfo));
    server.RequestBossSpeechInfo(Into(s, &ServerData::SetBossSpeechInfo));
    server.RequestAssetDownloadInfo(1, Into(s, &ServerData::SetAssetDownloadInfo));
    server.RequestDamageFactorInfo(Into(s, &ServerData::SetDamageFactorInfo));
    server.RequestLevelUpInfo(Into(s, &ServerData::SetUserLevelInfo));
    server.RequestInvenLimitInfo(Into(s, &ServerData::SetInvenLimitInfo));
    server.RequestPvpInfo(Into(s, &ServerData::SetPvpInfo));
    server.RequestAttendRewardInfo(Into(s, &ServerData::SetAttendRewardInfo));
    server.RequestNoticeList(Into(s, &ServerData::SetNoticeList));
}

void SetUserData(Server& server, ServerData& store) {
    Server::ResendErrorAnswers resend(server);
    ServerData* s = &store;
    // Read only now, after the tables, so a player who signed in meanwhile is picked up. With no
    // User the id is empty and the requests still go out.
    const std::string user_id = store.User ? store.User->user_id : std::string();
    if (user_id.empty()) engine::Log::Warning("the player-data requests go out without a signed-in player");
    server.RequestUserCharInvenInfo(user_id, Into(s, &ServerData::SetUserCharacterInvenInfo), true);
    server.RequestUserArmoryInvenInfo(user_id, Into(s, &ServerData::SetUserArmoryInvenInfo), true);
    server.RequestUserMaterialInvenInfo(user_id, Into(s, &ServerData::SetUserMaterialInvenInfo), true);
    server.RequestUserBpPuzzleInvenInfo(user_id, Into(s, &ServerData::SetUserBpPuzzleInvenInfo));
    server.RequestUserBlueprintInvenInfo(user_id, Into(s, &ServerData::SetUserBlueprintInvenInfo), true);
    server.RequestUserTeamInfo(user_id, Into(s, &ServerData::SetUserTeamInfo));
    server.RequestUnionInfo(user_id, Into(s, &ServerData::SetUserUnionInfo));
    server.RequestUserStageInfo(user_id, Into(s, &ServerData::SetUserStageInvenInfo));
    server.RequestUserStageMissionRewardInfo(user_id, Into(s, &ServerData::SetUserStageMissRwdInfo));
    server.RequestUserBuildingInfo(user_id, Into(s, &ServerData::SetUserBuildingInvenInfo));
    server.RequestUserCountryInfo(user_id, Into(s, &ServerData::SetUserCountryInvenInfo));
    server.RequestUserBookInfo(user_id, Into(s, &ServerData::SetUserBookInfo));
    server.RequestUserMedalInven(user_id, Into(s, &ServerData::SetUserMedalInfo), true);
    server.RequestUserPackageBuyStae(user_id, Into(s, &ServerData::SetUserPackageBuyState));
    server.RequestUserSpecialShopOpen(user_id, Into(s, &ServerData::SetUserSpecialShopInfo));
    server.RequestUserInvenLimit(user_id, Into(s, &ServerData::SetUserInvenLimit));
    server.RequestUserPvpInfo(user_id, Into(s, &ServerData::SetUserPvpInfo));
}

}  // namespace net
