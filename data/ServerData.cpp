/*
 * Stores the server's answers for the rest of the game and counts them as loading progress. Each
 * table setter hands an assignment to SetProgress, which runs it and then advances either the
 * common or the user counter together with the total. Most setters replace one table; achievements
 * and missions are sorted into groups first. The last part ties the store to its ServerClock: the
 * store holds the time, the clock component moves it, and both write a server answer through
 * SetNowTime.
 */
#include "data/ServerData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

// Runs the action at once, before it returns, so the setters' lambdas may capture their envelope
// by reference. The counter is passed by reference and is one of the two group counters. From
// zero, three common and two user answers leave commonProgressNum at 3, userProgressNum at 2 and
// progressNum at 5. Calls are counted, not distinct tables: loading the same table twice adds 2.
void ServerData::SetProgress(const std::function<void()>& action, float& counter) {
    if (action) action();
    // Counted after the action, so a table is in place by the time the progress shows it.
    counter += 1;
    progressNum += 1;
}

// The pattern of the plain setters below: the whole table is replaced, not merged, so rows absent
// from the new answer are gone. ErrorCode is not looked at, and an answer with no rows still
// counts as one step.
void ServerData::SetCharacterInfo(const CharacterInfo_Rp& rp) {
    SetProgress([&] { List_CharacterInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetCharacterTacticalTrainingInfo(const CharacterTacticalTrainingInfo_Rp& rp) {
    SetProgress([&] { List_CharacterTTInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetCharacterTacticalTrainingAbilityInfo(const CharacterTacticalTrainingAbilityInfo_Rp& rp) {
    SetProgress([&] { List_CharacterTTAInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryInfo(const ArmoryInfo_Rp& rp) {
    SetProgress([&] { List_Armory = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryRFInfo(const ArmoryRFInfo_Rp& rp) {
    SetProgress([&] { List_ArmoryRF = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryRFType(const ArmoryRFType_Rp& rp) {
    SetProgress([&] { List_ArmoryRFType = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryTypeInfo(const ArmoryTypeInfo_Rp& rp) {
    SetProgress([&] { List_ArmoryType_Info = rp.data; }, commonProgressNum);
}

void ServerData::SetArmorySAInfo(const ArmorySAInfo_Rp& rp) {
    SetProgress([&] { List_ArmorySA = rp.data; }, commonProgressNum);
}

void ServerData::SetArmorySAApplyInfo(const ArmorySAApply_RP& rp) {
    SetProgress([&] { List_ArmorySA_Apply = rp.data; }, commonProgressNum);
}

void ServerData::SetArmorySAOpenInfo(const ArmorySAOpenInfo_Rp& rp) {
    SetProgress([&] { List_ArmorySAOpenInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryDecomposeInfo(const ArmoryDecomposeInfo_Rp& rp) {
    SetProgress([&] { List_ArmoryDecompose_Info = rp.data; }, commonProgressNum);
}

void ServerData::SetWeaponInfo(const WeaponInfo_Rp& rp) {
    SetProgress([&] { List_Weapon = rp.data; }, commonProgressNum);
}

void ServerData::SetWeaponTypeInfo(const WeaponTypeInfo_Rp& rp) {
    SetProgress([&] { List_WeaponType = rp.data; }, commonProgressNum);
}

void ServerData::SetSkillInfo(const SkillInfo_Rp& rp) {
    SetProgress([&] { List_Skill = rp.data; }, commonProgressNum);
}

void ServerData::SetStageInfo(const StageInfo_Rp& rp) {
    SetProgress([&] { List_Stage = rp.data; }, commonProgressNum);
}

void ServerData::SetCharLevelInfo(const CharLevelInfo_Rp& rp) {
    SetProgress([&] { List_CharLevel = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryLevelInfo(const ArmoryLevelInfo_Rp& rp) {
    SetProgress([&] { List_ArmoryLevel = rp.data; }, commonProgressNum);
}

void ServerData::SetEnemyInfo(const EnemyInfo_Rp& rp) {
    SetProgress([&] { List_Enemy = rp.data; }, commonProgressNum);
}

void ServerData::SetCharGrowthInfo(const CharGrowthInfo_Rp& rp) {
    SetProgress([&] { List_CharGrowth = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryGrowthInfo(const ArmoryGrowthInfo_Rp& rp) {
    SetProgress([&] { List_ArmoryGrowth = rp.data; }, commonProgressNum);
}

void ServerData::SetCharComposeInfo(const CharComposeInfo_Rp& rp) {
    SetProgress([&] { List_CharCompose = rp.data; }, commonProgressNum);
}

void ServerData::SetArmoryComposeInfo(const ArmoryComposeInfo_Rp& rp) {
    SetProgress([&] { List_ArmoryCompose = rp.data; }, commonProgressNum);
}

void ServerData::SetShopInfo(const ShopInfo_Rp& rp) {
    SetProgress([&] { List_Shop = rp.data; }, commonProgressNum);
}

void ServerData::SetMaterialInfo(const MaterialInfo_Rp& rp) {
    SetProgress([&] { List_Material = rp.data; }, commonProgressNum);
}

void ServerData::SetMaterialMixInfo(const MaterialMixInfo_Rp& rp) {
    SetProgress([&] { List_MaterialMix = rp.data; }, commonProgressNum);
}

void ServerData::SetRatingInfo(const RatingInfo_Rp& rp) {
    SetProgress([&] { List_Rating = rp.data; }, commonProgressNum);
}

void ServerData::SetStageMissionInfo(const StageMissionInfo_Rp& rp) {
    SetProgress([&] { List_StageMission = rp.data; }, commonProgressNum);
}

void ServerData::SetStageMissRwdInfo(const StageMissRwd_Rp& rp) {
    SetProgress([&] { List_StageMissRwd = rp.data; }, commonProgressNum);
}

void ServerData::SetBuildingInfo(const BuildingInfo_Rp& rp) {
    SetProgress([&] { List_Building = rp.data; }, commonProgressNum);
}

void ServerData::SetCountryInfo(const CountryInfo_Rp& rp) {
    SetProgress([&] { List_Country = rp.data; }, commonProgressNum);
}

void ServerData::SetCountryUpInfo(const CountryUpInfo_Rp& rp) {
    SetProgress([&] { List_CountryUp = rp.data; }, commonProgressNum);
}

void ServerData::SetTerrainInfo(const TerrainInfo_Rp& rp) {
    SetProgress([&] { List_Terrain = rp.data; }, commonProgressNum);
}

void ServerData::SetTerrainEffectInfo(const TerrainEffectInfo_Rp& rp) {
    SetProgress([&] { List_TerrainEffect = rp.data; }, commonProgressNum);
}

void ServerData::SetStageMapInfo(const StageMapInfo_Rp& rp) {
    SetProgress([&] { List_StageMap = rp.data; }, commonProgressNum);
}

void ServerData::SetMedalInfo(const MedalInfo_Rp& rp) {
    SetProgress([&] { List_Medal = rp.data; }, commonProgressNum);
}

void ServerData::SetMedalEffectInfo(const MedalEffectInfo_Rp& rp) {
    SetProgress([&] { List_MedalEffect = rp.data; }, commonProgressNum);
}

void ServerData::SetStageEnemyLocationInfo(const StageEnemyLocationInfo_Rp& rp) {
    SetProgress([&] { List_StageEnemyLocation = rp.data; }, commonProgressNum);
}

void ServerData::SetWeatherInfo(const WeatherInfo_Rp& rp) {
    SetProgress([&] { List_Weather = rp.data; }, commonProgressNum);
}

void ServerData::SetBlueprintInfo(const BlueprintInfo_Rp& rp) {
    SetProgress([&] { List_Blueprint = rp.data; }, commonProgressNum);
}

void ServerData::SetSpecialShopInfo(const SpecialShopInfo_Rp& rp) {
    SetProgress([&] { List_SpecialShop = rp.data; }, commonProgressNum);
}

void ServerData::SetCharacterVoiceInfo(const CharacterVoiceInfo_Rp& rp) {
    SetProgress([&] { List_CharacterVoice = rp.data; }, commonProgressNum);
}

void ServerData::SetCharacterSpeechInfo(const CharacterSpeechInfo_Rp& rp) {
    SetProgress([&] { List_CharacterSpeech = rp.data; }, commonProgressNum);
}

void ServerData::SetBossSpeechInfo(const BossSpeechInfo_Rp& rp) {
    SetProgress([&] { List_BossSpeech = rp.data; }, commonProgressNum);
}

// Counts as a common step like the tables around it, so a progress total for the common group has
// to include it.
void ServerData::SetAssetDownloadInfo(const DownloadInfo_Rp& rp) {
    SetProgress([&] { _DownloadInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetDamageFactorInfo(const DamageFactorInfo_Rp& rp) {
    SetProgress([&] { List_DamageFactor = rp.data; }, commonProgressNum);
}

void ServerData::SetUserLevelInfo(const UserLevelInfo_Rp& rp) {
    SetProgress([&] { List_UserLevelInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetInvenLimitInfo(const InvenLimitInfo_Rp& rp) {
    SetProgress([&] { List_InvenLimit = rp.data; }, commonProgressNum);
}

// Keeps the rows in the order of the answer; nothing is sorted here. The player's own arena state
// arrives separately through SetUserPvpInfo.
void ServerData::SetPvpInfo(const PvpInfo_Rp& rp) {
    SetProgress([&] { List_PvpInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetAttendRewardInfo(const AttendRewardInfo_Rp& rp) {
    SetProgress([&] { List_AttendRewardInfo = rp.data; }, commonProgressNum);
}

void ServerData::SetNoticeList(const NoticeList_Rp& rp) {
    SetProgress([&] { List_Notice = rp.data; }, commonProgressNum);
}

// From here the setters store the player's own data and mostly advance userProgressNum. Passing
// the wrong counter would still compile and leave progressNum right, but both group counts would
// be off.
void ServerData::SetUserCharacterInvenInfo(const UserCharInvenInfo_Rp& rp) {
    SetProgress([&] { List_User_Character = rp.data; }, userProgressNum);
}

void ServerData::SetUserArmoryInvenInfo(const UserArmoryInvenInfo_Rp& rp) {
    SetProgress([&] { List_User_Armory = rp.data; }, userProgressNum);
}

void ServerData::SetUserMaterialInvenInfo(const UserMaterialInvenInfo_Rp& rp) {
    SetProgress([&] { List_User_Material = rp.data; }, userProgressNum);
}

// The payload is a single Ref, not a list, so readers have to expect null where the other
// inventories would be empty.
void ServerData::SetUserBpPuzzleInvenInfo(const UserBpPuzzleInvenInfo_Rp& rp) {
    SetProgress([&] { User_BpPuzzleInfo = rp.data; }, userProgressNum);
}

void ServerData::SetUserBlueprintInvenInfo(const UserBlueprintInvenInfo_Rp& rp) {
    SetProgress([&] { List_User_Blueprint = rp.data; }, userProgressNum);
}

void ServerData::SetUserTeamInfo(const UserTeamInfo_Rp& rp) {
    SetProgress([&] { List_User_Team = rp.data; }, userProgressNum);
}

void ServerData::SetUserStageInvenInfo(const UserStageInfo_Rp& rp) {
    SetProgress([&] { List_User_Stage = rp.data; }, userProgressNum);
}

void ServerData::SetUserStageMissRwdInfo(const UserMissRwdInfo_Rp& rp) {
    SetProgress([&] { List_UserStageMissRwd_Info = rp.data; }, userProgressNum);
}

void ServerData::SetUserBuildingInvenInfo(const UserBuildingInfo_Rp& rp) {
    SetProgress([&] { List_User_Building = rp.data; }, userProgressNum);
}

void ServerData::SetUserCountryInvenInfo(const UserCountryInfo_Rp& rp) {
    SetProgress([&] { List_User_Country = rp.data; }, userProgressNum);
}

void ServerData::SetUserBookInfo(const UserBookInfo_Rp& rp) {
    SetProgress([&] { List_User_Book = rp.data; }, userProgressNum);
}

void ServerData::SetUserMedalInfo(const UserMedalInven_Rp& rp) {
    SetProgress([&] { List_User_Medal = rp.data; }, userProgressNum);
}

void ServerData::SetUserPackageBuyState(const UserPackageBuyState_Rp& rp) {
    SetProgress([&] { List_UserPackageBuyState = rp.data; }, userProgressNum);
}

void ServerData::SetUserSpecialShopInfo(const UserSpecialShopOpen_Rp& rp) {
    SetProgress([&] { UserSSInfo = rp.data; }, userProgressNum);
}

// The player's own limit record; the general limit table is List_InvenLimit, set by
// SetInvenLimitInfo and counted as common.
void ServerData::SetUserInvenLimit(const UserInvenLimitInfo_Rp& rp) {
    SetProgress([&] { UserInvenLimit = rp.data; }, userProgressNum);
}

// Has to be applied before the overload below, which takes the number of types from this list.
// Loading the types again does not regroup achievements that are already stored.
void ServerData::SetAchievementsInfo(const AchievementsTypeInfo_Rp& rp) {
    SetProgress([&] { List_AchievementType = rp.data; }, commonProgressNum);
}

// Groups the achievements by type into Dic_Achievements. With three types loaded, keys 1 to 3 are
// written and a row of type 4 is dropped; with no types loaded nothing is stored, yet the progress
// still advances.
void ServerData::SetAchievementsInfo(const AchievementInfo_Rp& rp) {
    SetProgress(
        [&] {
            // Row n of the type list describes type n, so its size is also the highest type
            // number.
            const int types = static_cast<int>(List_AchievementType.size());
            // A second load replaces the entries instead of doubling their rows.
            for (int type = 1; type <= types; ++type) {
                auto rows = engine::List<Achievement_Info>::Empty();
                // The full answer is scanned once per type, which keeps the rows of a type in the
                // order of the answer. Null rows are skipped.
                for (const auto& row : rp.data)
                    if (row && row->type == type) rows.push_back(row);
                // A type without rows gets an empty list, so its key exists all the same.
                Dic_Achievements[type] = std::move(rows);
            }
        },
        commonProgressNum);
}

// Splits one answer into the daily and the weekly table and counts it as a single step.
void ServerData::SetMissionInfo(const DWMissionInfo_Rp& rp) {
    SetProgress(
        [&] {
            // Both groups are built in fresh lists, so a second load replaces the missions and
            // does not append to them.
            engine::List<DWMission_Info> daily = engine::List<DWMission_Info>::Empty();
            engine::List<DWMission_Info> weekly = engine::List<DWMission_Info>::Empty();
            for (const auto& row : rp.dw_mission_data) {
                if (!row) continue;
                // A row with a dw_type other than 1 or 2 lands in neither list.
                if (row->dw_type == 1) daily.push_back(row);
                if (row->dw_type == 2) weekly.push_back(row);
            }
            List_DailyMission = std::move(daily);
            List_WeeklyMission = std::move(weekly);
            // Replaced with each answer, even one without any mission rows.
            DWClearReward = rp.all_dw_reward_data;
        },
        commonProgressNum);
}

// The payload of this envelope is called union_info, not data.
void ServerData::SetUserUnionInfo(const UserUnionInfo_Rp& rp) {
    SetProgress([&] { User_Union = rp.union_info; }, userProgressNum);
}

// Stores three records from one answer in a single action, so the progress moves by 1, not 3.
void ServerData::SetUserPvpInfo(const UserPvpInfo_Rp& rp) {
    SetProgress(
        [&] {
            UserPvpInfo = rp.data;
            UserPvPTicketInfo = rp.pvp_ticket_info;
            UserPvpRankInfo = rp.user_rank;
        },
        userProgressNum);
}

// ---------------------------------------------------------------- the server clock

void ServerData::Awake() {
    // The store that woke last is the current one.
    Instance = this;
    // The clock keeps a reference to this store, so it is put on the same object and goes away
    // with it.
    clock_ = gameObject()->AddComponent<ServerClock>(*this);
}

void ServerData::OnDestroy() {
    // If a new store has woken before the old one is destroyed, Instance already points to the new
    // one and must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void ServerData::RefrashTime(bool active_loading) {
    // With a clock, the answer also restarts the tick; the path below sets the time alone.
    if (clock_) {
        clock_->RefrashTime(active_loading);
        return;
    }
    // A store that never woke has no clock to tick; it still asks, and the answer sets its time.
    engine::Handle<ServerData> self(this);
    ServerClock::SendNowTimeRequest(active_loading, [self](std::string answer) {
        // The handle is resolved when the answer arrives, so an answer for a destroyed store is
        // dropped.
        if (ServerData* store = self.Get()) store->SetNowTime(answer);
    });
}

// Goes through the clock, which calls back into SetNowTime and then restarts its tick. Returns
// false without a clock or for a text that does not parse.
bool ServerData::ApplyNowTime(std::string_view answer) {
    if (!clock_) {
        engine::Log::Error("the store has no clock; the server time is not applied");
        return false;
    }
    return clock_->ApplyNowTime(answer);
}

// Sets the time without touching the tick, so a caller that wants the clock to run on uses
// ApplyNowTime. On a text that does not parse, both times keep their values.
bool ServerData::SetNowTime(std::string_view answer) {
    const auto time = engine::DateTime::Parse(answer);
    if (!time) {
        engine::Log::Warning("server time '{}' is not a date and time; the clock keeps its value", answer);
        return false;
    }
    curTime = *time;
    // Moves along with curTime so that a jump of the clock is not taken for idle time. After 15
    // minutes in the background the gap would otherwise be 900 seconds, above the limit of 600,
    // and the idle reboot would start at once.
    lastInputTime = *time;
    return true;
}
