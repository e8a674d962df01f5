/*
 * Declares one plain struct per static-table answer and registers its members with Boost.Describe,
 * so that generic code can walk them by name and by member pointer. Apart from two envelopes, the
 * shape repeats: an integer code, a message and one list whose row type comes from the included
 * table headers. The structs hold no logic and share no base, so code that handles several of them
 * has to be a template over the envelope type. Each struct and the macro below it form a pair and
 * have to be edited together.
 */
#pragma once
// Answers of the static-table routes: ErrorCode, msg, then the rows in data.
#include <boost/describe/class.hpp>

#include <string>

#include "data/ArmoryTables.h"
#include "data/CharacterTables.h"
#include "data/EconomyTables.h"
#include "data/ProgressTables.h"
#include "data/ServiceTables.h"
#include "data/StageTables.h"
#include "engine/json/Types.h"

// Sets the pattern for the list envelopes below. A new table of this shape needs its own struct,
// because the row type is fixed in the declaration of data and not passed as a parameter.
struct AchievementInfo_Rp {
    // Starts at 0 so that a default-constructed envelope holds a defined value. A 0 here therefore
    // does not by itself show that an answer was read.
    int ErrorCode = 0;
    std::string msg;
    // The field name stays data whatever the table is; only the row type tells two such envelopes
    // apart.
    engine::List<Achievement_Info> data;
};
// The empty parentheses mean no base classes, and the last group lists the members that reflection
// can see. A member added to the struct but left out here still compiles, yet describe-based code
// passes over it. A name listed here that the struct lacks stops the build. The macro has to sit
// in the struct's own namespace, here the global one, because the descriptors are found by
// argument-dependent lookup.
BOOST_DESCRIBE_STRUCT(AchievementInfo_Rp, (), (ErrorCode, msg, data))

struct AchievementsTypeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The row type is spelled with a plural, AchievementsType_Info, unlike Achievement_Info in the
    // envelope above.
    engine::List<AchievementsType_Info> data;
};
BOOST_DESCRIBE_STRUCT(AchievementsTypeInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryComposeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmoryCompose_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryComposeInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryDecomposeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmoryDecompose_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryDecomposeInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryGrowthInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmoryGrowth_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryGrowthInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Armory_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryLevelInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmoryLevel_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryLevelInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryRFInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmoryRF_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryRFInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryRFType_Rp {
    int ErrorCode = 0;
    std::string msg;
    // ArmoryRF_Type is a different row struct from the ArmoryRF_Info used just above, and it
    // breaks the habit of ending row types in _Info.
    engine::List<ArmoryRF_Type> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryRFType_Rp, (), (ErrorCode, msg, data))

// Ends in _RP on the server too.
struct ArmorySAApply_RP {
    int ErrorCode = 0;
    std::string msg;
    // Rows are ArmorySA_Apply. ArmorySA_Info and ArmorySA_Open are separate row types with
    // envelopes of their own, so the three lists can't be assigned to one another.
    engine::List<ArmorySA_Apply> data;
};
BOOST_DESCRIBE_STRUCT(ArmorySAApply_RP, (), (ErrorCode, msg, data))

struct ArmorySAInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmorySA_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmorySAInfo_Rp, (), (ErrorCode, msg, data))

struct ArmorySAOpenInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The envelope has Info in its name but the row type does not: it is ArmorySA_Open.
    engine::List<ArmorySA_Open> data;
};
BOOST_DESCRIBE_STRUCT(ArmorySAOpenInfo_Rp, (), (ErrorCode, msg, data))

struct ArmoryTypeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<ArmoryType_Info> data;
};
BOOST_DESCRIBE_STRUCT(ArmoryTypeInfo_Rp, (), (ErrorCode, msg, data))

struct AttendRewardInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<AttendReward_Info> data;
};
BOOST_DESCRIBE_STRUCT(AttendRewardInfo_Rp, (), (ErrorCode, msg, data))

struct BlueprintInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Blueprint_Info> data;
};
BOOST_DESCRIBE_STRUCT(BlueprintInfo_Rp, (), (ErrorCode, msg, data))

struct BossSpeechInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<BossSpeech_Info> data;
};
BOOST_DESCRIBE_STRUCT(BossSpeechInfo_Rp, (), (ErrorCode, msg, data))

struct BuildingInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Building_Info> data;
};
BOOST_DESCRIBE_STRUCT(BuildingInfo_Rp, (), (ErrorCode, msg, data))

struct CharComposeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<CharCompose_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharComposeInfo_Rp, (), (ErrorCode, msg, data))

struct CharGrowthInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<CharGrowth_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharGrowthInfo_Rp, (), (ErrorCode, msg, data))

struct CharLevelInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<CharLevel_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharLevelInfo_Rp, (), (ErrorCode, msg, data))

struct CharacterInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Character_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharacterInfo_Rp, (), (ErrorCode, msg, data))

struct CharacterSpeechInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<CharacterSpeech_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharacterSpeechInfo_Rp, (), (ErrorCode, msg, data))

struct CharacterTacticalTrainingAbilityInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Easy to confuse with the next envelope: these rows are the Ability variant, while
    // CharacterTacticalTraining_Info belongs to CharacterTacticalTrainingInfo_Rp.
    engine::List<CharacterTacticalTrainingAbility_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTrainingAbilityInfo_Rp, (), (ErrorCode, msg, data))

struct CharacterTacticalTrainingInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<CharacterTacticalTraining_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharacterTacticalTrainingInfo_Rp, (), (ErrorCode, msg, data))

struct CharacterVoiceInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<CharacterVoice_Info> data;
};
BOOST_DESCRIBE_STRUCT(CharacterVoiceInfo_Rp, (), (ErrorCode, msg, data))

struct CountryInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Country_Info> data;
};
BOOST_DESCRIBE_STRUCT(CountryInfo_Rp, (), (ErrorCode, msg, data))

struct CountryUpInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // CountryUp_Info is a row type of its own, not a reuse of Country_Info.
    engine::List<CountryUp_Info> data;
};
BOOST_DESCRIBE_STRUCT(CountryUpInfo_Rp, (), (ErrorCode, msg, data))

struct DWMissionInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // This answer has no data member. Generic code that reaches for data by name will not compile
    // against this envelope and needs a case for it.
    engine::List<DWMission_Info> dw_mission_data;
    // One DWMissionReward_Info held beside the list rather than inside it, so it belongs to the
    // answer as a whole and not to a single mission row.
    engine::Ref<DWMissionReward_Info> all_dw_reward_data;
};
// Both payload members have to be listed: describe-based code sees exactly these four names, and
// the usual data is not among them.
BOOST_DESCRIBE_STRUCT(DWMissionInfo_Rp, (), (ErrorCode, msg, dw_mission_data, all_dw_reward_data))

struct DamageFactorInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<DamageFactor_Info> data;
};
BOOST_DESCRIBE_STRUCT(DamageFactorInfo_Rp, (), (ErrorCode, msg, data))

struct DownloadInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // A single Download_Info through Ref, not a list. Code written for the list envelopes can't
    // loop over this data, although the member has the same name.
    engine::Ref<Download_Info> data;
};
// The macro line looks the same as for a list envelope, since it names members and not their
// types. Generic code has to take the type from the member pointer to tell Ref from List.
BOOST_DESCRIBE_STRUCT(DownloadInfo_Rp, (), (ErrorCode, msg, data))

struct EnemyInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Enemy_Info> data;
};
BOOST_DESCRIBE_STRUCT(EnemyInfo_Rp, (), (ErrorCode, msg, data))

struct GachaChanceInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<GachaChance_Info> data;
};
BOOST_DESCRIBE_STRUCT(GachaChanceInfo_Rp, (), (ErrorCode, msg, data))

struct InvenLimitInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<InvenLimit_Info> data;
};
BOOST_DESCRIBE_STRUCT(InvenLimitInfo_Rp, (), (ErrorCode, msg, data))

struct LocalizeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Localize_Info> data;
};
BOOST_DESCRIBE_STRUCT(LocalizeInfo_Rp, (), (ErrorCode, msg, data))

struct MaterialInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Material_Info> data;
};
BOOST_DESCRIBE_STRUCT(MaterialInfo_Rp, (), (ErrorCode, msg, data))

struct MaterialMixInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<MaterialMix_Info> data;
};
BOOST_DESCRIBE_STRUCT(MaterialMixInfo_Rp, (), (ErrorCode, msg, data))

struct MedalEffectInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<MedalEffect_Info> data;
};
BOOST_DESCRIBE_STRUCT(MedalEffectInfo_Rp, (), (ErrorCode, msg, data))

struct MedalInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Medal_Info> data;
};
BOOST_DESCRIBE_STRUCT(MedalInfo_Rp, (), (ErrorCode, msg, data))

struct NoticeList_Rp {
    int ErrorCode = 0;
    std::string msg;
    // The row type has List in its own name, but data is still declared as one list of these
    // structs.
    engine::List<NoticeList_Info> data;
};
BOOST_DESCRIBE_STRUCT(NoticeList_Rp, (), (ErrorCode, msg, data))

struct PvpInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Pvp_Info> data;
};
BOOST_DESCRIBE_STRUCT(PvpInfo_Rp, (), (ErrorCode, msg, data))

struct RatingInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Rating_Info> data;
};
BOOST_DESCRIBE_STRUCT(RatingInfo_Rp, (), (ErrorCode, msg, data))

struct ShopInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Shop_Info> data;
};
BOOST_DESCRIBE_STRUCT(ShopInfo_Rp, (), (ErrorCode, msg, data))

struct SkillInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Skill_Info> data;
};
BOOST_DESCRIBE_STRUCT(SkillInfo_Rp, (), (ErrorCode, msg, data))

struct SpecialShopInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // SpecialShop_Info is separate from Shop_Info, so code that shows both shops has to deal with
    // two row types.
    engine::List<SpecialShop_Info> data;
};
BOOST_DESCRIBE_STRUCT(SpecialShopInfo_Rp, (), (ErrorCode, msg, data))

struct StageEnemyLocationInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<StageEnemyLocation_Info> data;
};
BOOST_DESCRIBE_STRUCT(StageEnemyLocationInfo_Rp, (), (ErrorCode, msg, data))

struct StageInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Stage_Info> data;
};
BOOST_DESCRIBE_STRUCT(StageInfo_Rp, (), (ErrorCode, msg, data))

struct StageMapInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<StageMap_Info> data;
};
BOOST_DESCRIBE_STRUCT(StageMapInfo_Rp, (), (ErrorCode, msg, data))

struct StageMissRwd_Rp {
    int ErrorCode = 0;
    std::string msg;
    // Not the rows of StageMissionInfo_Rp below, which uses StageMission_Info; the two names
    // differ only after StageMiss.
    engine::List<StageMissRwd_Info> data;
};
BOOST_DESCRIBE_STRUCT(StageMissRwd_Rp, (), (ErrorCode, msg, data))

struct StageMissionInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<StageMission_Info> data;
};
BOOST_DESCRIBE_STRUCT(StageMissionInfo_Rp, (), (ErrorCode, msg, data))

struct TerrainEffectInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<TerrainEffect_Info> data;
};
BOOST_DESCRIBE_STRUCT(TerrainEffectInfo_Rp, (), (ErrorCode, msg, data))

struct TerrainInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Terrain_Info> data;
};
BOOST_DESCRIBE_STRUCT(TerrainInfo_Rp, (), (ErrorCode, msg, data))

struct UserLevelInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<UserLevel_Info> data;
};
BOOST_DESCRIBE_STRUCT(UserLevelInfo_Rp, (), (ErrorCode, msg, data))

struct VersionInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    // A list, unlike the single record in DownloadInfo_Rp, so a reader has to choose a row and
    // cope with an empty list.
    engine::List<Version_Info> data;
};
BOOST_DESCRIBE_STRUCT(VersionInfo_Rp, (), (ErrorCode, msg, data))

struct WeaponInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Weapon_Info> data;
};
BOOST_DESCRIBE_STRUCT(WeaponInfo_Rp, (), (ErrorCode, msg, data))

struct WeaponTypeInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<WeaponType_Info> data;
};
BOOST_DESCRIBE_STRUCT(WeaponTypeInfo_Rp, (), (ErrorCode, msg, data))

struct WeatherInfo_Rp {
    int ErrorCode = 0;
    std::string msg;
    engine::List<Weather_Info> data;
};
BOOST_DESCRIBE_STRUCT(WeatherInfo_Rp, (), (ErrorCode, msg, data))
