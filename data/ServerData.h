#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/ActionRecords.h"
#include "data/EnvelopesTables.h"
#include "data/EnvelopesUnion.h"
#include "data/EnvelopesUser.h"
#include "data/ServerClock.h"
#include "engine/core/Behaviour.h"
#include "engine/format/DateTime.h"
#include "engine/json/Types.h"

// The client-side store: every static table, the player's data, the server clock and the counters
// of the start-up load, all public. It holds the decoded rows themselves, so a row a screen patches
// is the row every reader sees; consumers search the lists themselves. Lists stay absent until their
// first fill (only the four containers below exist empty from the start).
//
// It keeps the copy of the server clock too; moving that clock and the idle reboot are the
// behaviour of ServerClock, which the store adds to its own object.
class ServerData : public engine::Behaviour {
public:
    // Set in Awake, cleared in OnDestroy; every other part reaches the store through it.
    static inline ServerData* Instance = nullptr;

    // Static tables, replaced whole by the setters of the start-up load.
    engine::List<Character_Info> List_CharacterInfo;
    engine::List<CharacterTacticalTraining_Info> List_CharacterTTInfo;
    engine::List<CharacterTacticalTrainingAbility_Info> List_CharacterTTAInfo;
    engine::List<Armory_Info> List_Armory;
    engine::List<ArmoryRF_Info> List_ArmoryRF;
    engine::List<ArmoryRF_Type> List_ArmoryRFType;
    engine::List<ArmoryType_Info> List_ArmoryType_Info;
    engine::List<ArmorySA_Info> List_ArmorySA;
    engine::List<ArmorySA_Apply> List_ArmorySA_Apply;
    engine::List<ArmorySA_Open> List_ArmorySAOpenInfo;
    engine::List<ArmoryDecompose_Info> List_ArmoryDecompose_Info;
    engine::List<Weapon_Info> List_Weapon;
    engine::List<WeaponType_Info> List_WeaponType;
    engine::List<Skill_Info> List_Skill;
    engine::List<Stage_Info> List_Stage;
    engine::List<CharLevel_Info> List_CharLevel;
    engine::List<ArmoryLevel_Info> List_ArmoryLevel;
    engine::List<Enemy_Info> List_Enemy;
    engine::List<CharGrowth_Info> List_CharGrowth;
    engine::List<ArmoryGrowth_Info> List_ArmoryGrowth;
    engine::List<CharCompose_Info> List_CharCompose;
    engine::List<ArmoryCompose_Info> List_ArmoryCompose;
    engine::List<Shop_Info> List_Shop;
    engine::List<Material_Info> List_Material;
    engine::List<MaterialMix_Info> List_MaterialMix;
    engine::List<Rating_Info> List_Rating;
    engine::List<StageMission_Info> List_StageMission;
    engine::List<StageMissRwd_Info> List_StageMissRwd;
    engine::List<Building_Info> List_Building;
    engine::List<Country_Info> List_Country;
    engine::List<CountryUp_Info> List_CountryUp;
    engine::List<Terrain_Info> List_Terrain;
    engine::List<TerrainEffect_Info> List_TerrainEffect;
    engine::List<StageMap_Info> List_StageMap;
    engine::List<Medal_Info> List_Medal;
    engine::List<MedalEffect_Info> List_MedalEffect;
    engine::List<StageEnemyLocation_Info> List_StageEnemyLocation;
    engine::List<Weather_Info> List_Weather;
    engine::List<Blueprint_Info> List_Blueprint;
    engine::List<AchievementsType_Info> List_AchievementType;
    engine::List<SpecialShop_Info> List_SpecialShop;
    engine::List<DWMission_Info> List_DailyMission;
    engine::List<DWMission_Info> List_WeeklyMission;
    engine::List<CharacterVoice_Info> List_CharacterVoice;
    engine::List<CharacterSpeech_Info> List_CharacterSpeech;
    engine::List<BossSpeech_Info> List_BossSpeech;
    engine::List<DamageFactor_Info> List_DamageFactor;
    engine::List<UserLevel_Info> List_UserLevelInfo;
    engine::List<InvenLimit_Info> List_InvenLimit;
    engine::List<Pvp_Info> List_PvpInfo;
    engine::List<AttendReward_Info> List_AttendRewardInfo;
    engine::List<NoticeList_Info> List_Notice;

    engine::Ref<Download_Info> _DownloadInfo;
    engine::Ref<DWMissionReward_Info> DWClearReward;

    // Keyed tables, present (empty) from the start.
    // Localization rows by the name of their kind ("CHA", "AR", ...), in table order.
    std::map<std::string, engine::List<Localize_Info>> Dic_LocalizeInfo;
    // Achievements by type number, from 1, in answer order.
    std::map<int, engine::List<Achievement_Info>> Dic_Achievements;
    // Draw chances by shop product id, filled by the gacha shop on first ask.
    std::map<std::string, engine::List<GachaChance_Info>> Dic_GachaChance;

    // The player's data.
    engine::Ref<User_Info> User;
    // The signed-in player's id, or null while there is no store or no player.
    static const engine::Str* SignedInUserId() {
        return Instance && Instance->User ? &Instance->User->user_id : nullptr;
    }
    engine::List<UserCharInven_Info> List_User_Character;
    engine::List<UserArmoryInven_Info> List_User_Armory;
    engine::List<UserMatInven_Info> List_User_Material;
    engine::Ref<UserBpPuzzleInven_Info> User_BpPuzzleInfo;
    engine::List<UserBlueprintInven_Info> List_User_Blueprint;
    engine::List<UserTeam_Info> List_User_Team;
    // Absent for a player in no union.
    engine::Ref<Union_Info> User_Union;
    engine::List<UserStage_Info> List_User_Stage;
    engine::List<UserStageMissRwd_Info> List_UserStageMissRwd_Info;
    engine::List<UserBuilding_Info> List_User_Building;
    engine::List<UserCountry_Info> List_User_Country;
    engine::List<UserBook_Info> List_User_Book;
    engine::List<UserMedal_Info> List_User_Medal;
    engine::List<UserPackageBuyState> List_UserPackageBuyState;
    engine::Ref<SSOpen_Info> UserSSInfo;
    engine::Ref<UserInvenLimit_Info> UserInvenLimit;
    engine::Ref<UserPvp_Info> UserPvpInfo;
    engine::Ref<PvpTicket_Info> UserPvPTicketInfo;
    engine::Ref<PvpUserRank_Info> UserPvpRankInfo;

    // Player data the start-up load does not fill; the screens named with each fill it.
    engine::List<Achievement_Info> List_UserAchievementsList = engine::List<Achievement_Info>::Empty();
    engine::List<UserAchievementCount_Info> List_UserAchievementsGoal;
    engine::List<UserAchievementGet_Info> List_UserAchievementsGet;
    engine::Ref<UserDWMission_Info> User_DWMissonInfo;
    engine::List<UserMail_Info> List_User_MailInfo;
    engine::List<UserFriend_Info> List_UserFriend;
    engine::List<UnionPerson_Info> List_UnionPerson;
    // 1 while the free draw is available.
    int Free_Cha_Gacha_State = 0;
    int Free_Armory_Gacha_State = 0;
    engine::Ref<::UB_Info> UB_Info;
    engine::List<UBTile_Info> List_UB_Tile_Info;
    engine::List<UBTileUser_Info> List_UB_Tile_User_Info;
    engine::List<UBTileChange_Info> List_UB_Tile_Change_Info;
    engine::List<UBUserChar_Info> List_UB_User_Char_Info;
    int UB_Attack_Count = 0;
    engine::List<PvpCurEnemy_Info> List_PvpEnemyInfo;
    engine::List<PvpRanker_Info> List_PvpRankerInfo;
    // Index in List_PvpEnemyInfo of the opponent of the next arena battle.
    int cur_PvpEnemy_Idx = 0;

    // Answers counted by the start-up load: 52 static requests and the one chained to the
    // achievement types, then the player's 17.
    static constexpr float kCommonLoadAnswers = 53;
    static constexpr float kUserLoadAnswers = 17;
    static constexpr float kLoadAnswers = kCommonLoadAnswers + kUserLoadAnswers;

    // Counters of the start-up load: totals and answers stored so far, all answers and per group.
    // The totals hold from the store's creation, so a bar drawn before the load's first answer
    // already reads "(0/70)".
    float dataListNum = kLoadAnswers;
    float progressNum = 0;
    float commonDataListNum = kCommonLoadAnswers;
    float commonProgressNum = 0;
    float userDataListNum = kUserLoadAnswers;
    float userProgressNum = 0;

    // The store's copy of the server clock (server local time), and its value at the player's last
    // press or the last re-read. The clock behaviour keeps them moving.
    engine::DateTime curTime;
    engine::DateTime lastInputTime;

    using NowTimeRequest = ServerClock::NowTimeRequest;
    static void SetNowTimeRequest(NowTimeRequest request) { ServerClock::SetNowTimeRequest(std::move(request)); }

    // Adds the clock behaviour beside the store.
    void Awake() override;
    void OnDestroy() override;

    // The clock on the store's object; null for a store that never woke (a bare test fixture).
    ServerClock* Clock() const { return clock_; }
    // Re-reads the clock (see ServerClock); a store without one only takes the answered time.
    void RefrashTime(bool active_loading);
    // The re-read's answer, through the clock.
    bool ApplyNowTime(std::string_view answer);
    // Sets curTime and lastInputTime from a time text without touching the tick (the start-up
    // load's answer). False, and nothing changed, for a text that is not a time.
    bool SetNowTime(std::string_view answer);

    // Runs the action (if any), then counts one answer in `counter` and in progressNum, so a
    // waiter that sees a counter reach its total finds every field stored.
    void SetProgress(const std::function<void()>& action, float& counter);

    // Setters of the static answers: store the payload, then count in commonProgressNum.
    void SetCharacterInfo(const CharacterInfo_Rp& rp);
    void SetCharacterTacticalTrainingInfo(const CharacterTacticalTrainingInfo_Rp& rp);
    void SetCharacterTacticalTrainingAbilityInfo(const CharacterTacticalTrainingAbilityInfo_Rp& rp);
    void SetArmoryInfo(const ArmoryInfo_Rp& rp);
    void SetArmoryRFInfo(const ArmoryRFInfo_Rp& rp);
    void SetArmoryRFType(const ArmoryRFType_Rp& rp);
    void SetArmoryTypeInfo(const ArmoryTypeInfo_Rp& rp);
    void SetArmorySAInfo(const ArmorySAInfo_Rp& rp);
    void SetArmorySAApplyInfo(const ArmorySAApply_RP& rp);
    void SetArmorySAOpenInfo(const ArmorySAOpenInfo_Rp& rp);
    void SetArmoryDecomposeInfo(const ArmoryDecomposeInfo_Rp& rp);
    void SetWeaponInfo(const WeaponInfo_Rp& rp);
    void SetWeaponTypeInfo(const WeaponTypeInfo_Rp& rp);
    void SetSkillInfo(const SkillInfo_Rp& rp);
    void SetStageInfo(const StageInfo_Rp& rp);
    void SetCharLevelInfo(const CharLevelInfo_Rp& rp);
    void SetArmoryLevelInfo(const ArmoryLevelInfo_Rp& rp);
    void SetEnemyInfo(const EnemyInfo_Rp& rp);
    void SetCharGrowthInfo(const CharGrowthInfo_Rp& rp);
    void SetArmoryGrowthInfo(const ArmoryGrowthInfo_Rp& rp);
    void SetCharComposeInfo(const CharComposeInfo_Rp& rp);
    void SetArmoryComposeInfo(const ArmoryComposeInfo_Rp& rp);
    void SetShopInfo(const ShopInfo_Rp& rp);
    void SetMaterialInfo(const MaterialInfo_Rp& rp);
    void SetMaterialMixInfo(const MaterialMixInfo_Rp& rp);
    void SetRatingInfo(const RatingInfo_Rp& rp);
    void SetStageMissionInfo(const StageMissionInfo_Rp& rp);
    void SetStageMissRwdInfo(const StageMissRwd_Rp& rp);
    void SetBuildingInfo(const BuildingInfo_Rp& rp);
    void SetCountryInfo(const CountryInfo_Rp& rp);
    void SetCountryUpInfo(const CountryUpInfo_Rp& rp);
    void SetTerrainInfo(const TerrainInfo_Rp& rp);
    void SetTerrainEffectInfo(const TerrainEffectInfo_Rp& rp);
    void SetStageMapInfo(const StageMapInfo_Rp& rp);
    void SetMedalInfo(const MedalInfo_Rp& rp);
    void SetMedalEffectInfo(const MedalEffectInfo_Rp& rp);
    void SetStageEnemyLocationInfo(const StageEnemyLocationInfo_Rp& rp);
    void SetWeatherInfo(const WeatherInfo_Rp& rp);
    void SetBlueprintInfo(const BlueprintInfo_Rp& rp);
    // The type answer: stores and counts; the load (net/DataLoad) chains the achievement request
    // to it.
    void SetAchievementsInfo(const AchievementsTypeInfo_Rp& rp);
    // The achievement answer: one entry per type number 1..size of List_AchievementType, present
    // even when no row has that type; rows of other type numbers are dropped.
    void SetAchievementsInfo(const AchievementInfo_Rp& rp);
    void SetSpecialShopInfo(const SpecialShopInfo_Rp& rp);
    // Splits the missions by dw_type (1 daily, 2 weekly; others in neither) and keeps the all-clear
    // rewards.
    void SetMissionInfo(const DWMissionInfo_Rp& rp);
    void SetCharacterVoiceInfo(const CharacterVoiceInfo_Rp& rp);
    void SetCharacterSpeechInfo(const CharacterSpeechInfo_Rp& rp);
    void SetBossSpeechInfo(const BossSpeechInfo_Rp& rp);
    void SetAssetDownloadInfo(const DownloadInfo_Rp& rp);
    void SetDamageFactorInfo(const DamageFactorInfo_Rp& rp);
    void SetUserLevelInfo(const UserLevelInfo_Rp& rp);
    void SetInvenLimitInfo(const InvenLimitInfo_Rp& rp);
    void SetPvpInfo(const PvpInfo_Rp& rp);
    void SetAttendRewardInfo(const AttendRewardInfo_Rp& rp);
    void SetNoticeList(const NoticeList_Rp& rp);

    // Setters of the player-data answers: store the payload, then count in userProgressNum.
    void SetUserCharacterInvenInfo(const UserCharInvenInfo_Rp& rp);
    void SetUserArmoryInvenInfo(const UserArmoryInvenInfo_Rp& rp);
    void SetUserMaterialInvenInfo(const UserMaterialInvenInfo_Rp& rp);
    void SetUserBpPuzzleInvenInfo(const UserBpPuzzleInvenInfo_Rp& rp);
    void SetUserBlueprintInvenInfo(const UserBlueprintInvenInfo_Rp& rp);
    void SetUserTeamInfo(const UserTeamInfo_Rp& rp);
    // Stores union_info only; an answer of a player in no union (10009) carries none and leaves
    // User_Union absent.
    void SetUserUnionInfo(const UserUnionInfo_Rp& rp);
    void SetUserStageInvenInfo(const UserStageInfo_Rp& rp);
    void SetUserStageMissRwdInfo(const UserMissRwdInfo_Rp& rp);
    void SetUserBuildingInvenInfo(const UserBuildingInfo_Rp& rp);
    void SetUserCountryInvenInfo(const UserCountryInfo_Rp& rp);
    void SetUserBookInfo(const UserBookInfo_Rp& rp);
    void SetUserMedalInfo(const UserMedalInven_Rp& rp);
    void SetUserPackageBuyState(const UserPackageBuyState_Rp& rp);
    void SetUserSpecialShopInfo(const UserSpecialShopOpen_Rp& rp);
    void SetUserInvenLimit(const UserInvenLimitInfo_Rp& rp);
    // One answer, three fields: the arena record, the tickets and the rank.
    void SetUserPvpInfo(const UserPvpInfo_Rp& rp);

    // Patches after a screen's own request (ServerDataPatches.cpp). Each given row is merged into
    // the first stored row of its seq, copying only the fields named; a row whose seq is not
    // stored is dropped, so these never add or remove rows.
    // team_num, slot_1..slot_6
    void ModifyUserTeamInfo(const engine::List<UserTeam_Info>& rows);
    // cha_id, level, armory_seq, lock_state, get_date
    void ModifyCharacterInven(const engine::List<UserCharInven_Info>& rows);
    // armory_id, level, lock_state, equip_state, get_date
    void ModifyArmoryInven(const engine::List<UserArmoryInven_Info>& rows);
    // material_id, ea
    void ModifyMaterialInven(const engine::List<UserMatInven_Info>& rows);
    // A stored seq takes every field of the row in place; a new seq appends the row object itself.
    void ModifyStageInven(const engine::Ref<UserStage_Info>& row);

private:
    ServerClock* clock_ = nullptr;
};
