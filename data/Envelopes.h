/*
 * Gathers the answer records under one include and offers their names as a macro list. The list
 * holds bare names, so the including code decides what happens to each: it defines a one-argument
 * macro, passes it to GC_ENVELOPES and gets one expansion per record. The preprocessor checks
 * nothing; a name without a matching struct shows up when an expansion uses it as a type. The list
 * is not built from the headers, so a new record needs its entry by hand, or code that walks the
 * list never sees it.
 */
#pragma once
// Every answer record of the game, and a list of them for code that must visit each one
// (decode tests, the fuzzer): GC_ENVELOPES(X) expands X(Name) once per record.
#include "data/EnvelopesActions.h"
#include "data/EnvelopesTables.h"
#include "data/EnvelopesUnion.h"
#include "data/EnvelopesUser.h"

// No separator stands between the entries, so X has to bring its own semicolon or comma; for
// example, sizeof(Name) followed by a comma fills an array of record sizes. The names run in byte
// order, capitals before the underscore and the underscore before small letters, which is why
// ArmorySAOpenInfo_Rp stands ahead of ArmorySAOpen_Rp. Spelling follows the structs, including
// InappInfo_RP and ArmorySAApply_RP with a capital P. A backslash must be the last character of
// each line but the final one, or the macro ends there and the rest is parsed as code.
#define GC_ENVELOPES(X) \
    X(AchievementInfo_Rp) X(AchievementRewardReceive_Rp) X(AchievementsTypeInfo_Rp) \
    X(AddFriendCancel_Rp) X(AddFriendDecide_Rp) X(AddFriendList_Rp) X(AddFriend_Rp) X(AppVersion_Rp) \
    X(ArmoryChange_Rp) X(ArmoryComposeInfo_Rp) X(ArmoryCompose_Rp) X(ArmoryDecomposeInfo_Rp) \
    X(ArmoryDecompose_Rp) X(ArmoryEquip_Rp) X(ArmoryGrowthInfo_Rp) X(ArmoryGrowth_Rp) \
    X(ArmoryInfo_Rp) X(ArmoryLevelInfo_Rp) X(ArmoryLock_Rp) X(ArmoryMaking_Rp) X(ArmoryRFInfo_Rp) \
    X(ArmoryRFType_Rp) X(ArmoryReinforce_Rp) X(ArmorySAApply_RP) X(ArmorySAInfo_Rp) \
    X(ArmorySAOpenInfo_Rp) X(ArmorySAOpen_Rp) X(ArmoryTypeInfo_Rp) X(ArmoryUnEquip_Rp) \
    X(AttendRewardInfo_Rp) X(Attendance_Rp) X(BlueprintGacha_Rp) X(BlueprintInfo_Rp) \
    X(BossSpeechInfo_Rp) X(BpPuzzleGacha_Rp) X(BuildingCharDispatch_Rp) X(BuildingCharReturn_Rp) \
    X(BuildingCreateCancel_Rp) X(BuildingCreateComplete_Rp) X(BuildingCreate_Rp) X(BuildingInfo_Rp) \
    X(BuildingProductionCancel_Rp) X(BuildingProductionComplete_Rp) X(BuildingProduction_Rp) \
    X(CharComposeInfo_Rp) X(CharGrowthInfo_Rp) X(CharLevelInfo_Rp) X(CharTTAOpen_Rp) \
    X(CharacterCompose_Rp) X(CharacterGrowth_Rp) X(CharacterInfo_Rp) X(CharacterLock_Rp) \
    X(CharacterSpeechInfo_Rp) X(CharacterTacticalTrainingAbilityInfo_Rp) \
    X(CharacterTacticalTrainingInfo_Rp) X(CharacterVoiceInfo_Rp) X(CountryInfo_Rp) \
    X(CountryUpInfo_Rp) X(CountryUpgradeCancel_Rp) X(CountryUpgradeClear_Rp) X(CountryUpgrade_Rp) \
    X(DWMissionInfo_Rp) X(DamageFactorInfo_Rp) X(DeleteFriend_Rp) X(DownloadInfo_Rp) X(EnemyInfo_Rp) \
    X(EventCharge_Rp) X(FriendList_Rp) X(FriendPointAllSend_Rp) X(FriendPointSend_Rp) \
    X(FriendRecommendList_Rp) X(FriendReqList_Rp) X(FriendSearch_Rp) X(GachaChanceInfo_Rp) \
    X(InappInfo_RP) X(InvenLimitInfo_Rp) X(ItemSell_Rp) X(LocalizeInfo_Rp) X(LoginLinked_Rp) \
    X(Login_Rp) X(MainChaSet_Rp) X(MaterialInfo_Rp) X(MaterialMixInfo_Rp) X(MaterialMix_Rp) \
    X(MedalEffectInfo_Rp) X(MedalInfo_Rp) X(NickChange_Rp) X(NoticeList_Rp) X(OneStoreCoupon_Rp) \
    X(PvpAttactReady_Rp) X(PvpDFTeamChange_Rp) X(PvpEnd_Rp) X(PvpEnemyRefresh_Rp) X(PvpInfo_Rp) \
    X(PvpRankList_Rp) X(PvpRankerDetail_Rp) X(PvpStart_Rp) X(RatingInfo_Rp) X(ShopBuy_Rp) \
    X(ShopInfo_Rp) X(SignUp_Rp) X(SkillInfo_Rp) X(SpecialShopBuy_Rp) X(SpecialShopInfo_Rp) \
    X(SpecialShopOpen_Rp) X(StageClear_Rp) X(StageEnemyLocationInfo_Rp) X(StageInfo_Rp) \
    X(StageMapInfo_Rp) X(StageMissRwd_Rp) X(StageMissionInfo_Rp) X(StageStart_Rp) \
    X(TerrainEffectInfo_Rp) X(TerrainInfo_Rp) X(UBAllTileInfo_Rp) X(UBAttackAndDispose_Rp) \
    X(UBAttackTileInfo_Rp) X(UBDisposeChageReceiveInfo_Rp) X(UBDisposeChangeAnswer_Rp) \
    X(UBDisposeChangeCancel_Rp) X(UBDisposeChange_Rp) X(UBDispose_Rp) X(UBInfo_Rp) X(UBLogLoad_Rp) \
    X(UBLogSave_Rp) X(UBMapInfo_Rp) X(UBMatchingCancel_Rp) X(UBStateChange_Rp) X(UBTileInfo_Rp) \
    X(UBTileLogList_Rp) X(UBUserCharInfo_Rp) X(UnionExpelledInfo_Rp) X(UnionJoinCancel_Rp) \
    X(UnionJoinInfo_Rp) X(UnionJoinReqDecide_Rp) X(UnionJoinReqList_Rp) X(UnionLeaveInfo_Rp) \
    X(UnionListInfo_Rp) X(UnionNotice_Rp) X(UnionPersonInstate_Rp) X(UnionRecommendList_Rp) \
    X(UnionSearch_Rp) X(UnionSetting_Rp) X(UserAchievementInfo_Rp) X(UserArmoryInvenInfo_Rp) \
    X(UserBlueprintInvenInfo_Rp) X(UserBookInfo_Rp) X(UserBpPuzzleInvenInfo_Rp) \
    X(UserBuildingInfo_Rp) X(UserCharInvenInfo_Rp) X(UserCountryInfo_Rp) \
    X(UserDWClearRewardReceive_Rp) X(UserDWMissionRewardReceive_Rp) X(UserDWMission_Rp) \
    X(UserFreeGachaState_Rp) X(UserFuelInfo_Rp) X(UserInvenLimitInfo_Rp) X(UserInvenSlotAdd_Rp) \
    X(UserLevelInfo_Rp) X(UserMailList_Rp) X(UserMailReceive_Rp) X(UserMaterialInvenInfo_Rp) \
    X(UserMedalEquipState_Rp) X(UserMedalInven_Rp) X(UserMissRwdGet_Rp) X(UserMissRwdInfo_Rp) \
    X(UserPackageBuyState_Rp) X(UserPvpInfo_Rp) X(UserSpecialShopOpen_Rp) X(UserStageInfo_Rp) \
    X(UserTeamChange_Rp) X(UserTeamInfo_Rp) X(UserTeamUnequip_Rp) X(UserTutoComplete_Rp) \
    X(UserTutoSave_Rp) X(UserUnionInfo_Rp) X(UserUnionJoinReqList_Rp) X(VersionInfo_Rp) \
    X(WeaponInfo_Rp) X(WeaponTypeInfo_Rp) X(WeatherInfo_Rp)
