/*
 * Checks how the ServerData store takes in server replies and counts them towards a finished load.
 * A test fills a reply struct, or decodes one from JSON, passes it to a setter, then reads the
 * store's lists, records and counters. SetProgress is the counting step: it runs an action, then
 * raises one group counter together with the overall progressNum. Static tables count in
 * commonProgressNum and player data in userProgressNum. The fixture gives each test its own store,
 * so no rows or counts carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ServerData.h"
#include "engine/json/Json.h"
#include "tests/data/StoreFixture.h"

namespace {

using ServerDataTest = StoreFixture;

// Builds rows in the order given, without sorting, so a test can predict which row sits at which
// index. The cha_id follows from the seq: 7 becomes "ch1007".
engine::List<UserCharInven_Info> Commanders(std::vector<int> seqs) {
    engine::List<UserCharInven_Info> list = engine::List<UserCharInven_Info>::Empty();
    for (int seq : seqs) {
        auto row = engine::MakeRef<UserCharInven_Info>();
        row->seq = seq;
        row->cha_id = "ch" + std::to_string(1000 + seq);
        list.push_back(row);
    }
    return list;
}

TEST_F(ServerDataTest, ANewStoreHasOnlyTheFourContainersAndNoRows) {
    EXPECT_TRUE(store.Dic_LocalizeInfo.empty());
    EXPECT_TRUE(store.Dic_Achievements.empty());
    EXPECT_TRUE(store.Dic_GachaChance.empty());
    EXPECT_TRUE(store.List_UserAchievementsList.present());
    EXPECT_TRUE(store.List_UserAchievementsList.empty());

    // Absent is a different state from empty: these hold no list at all, while the achievements
    // list above exists with zero rows.
    EXPECT_FALSE(store.List_CharacterInfo.present());
    EXPECT_FALSE(store.List_Notice.present());
    EXPECT_FALSE(store.List_DailyMission.present());
    EXPECT_FALSE(store.List_User_Character.present());
    EXPECT_FALSE(store.List_UserPackageBuyState.present());
    EXPECT_FALSE(store.List_UserAchievementsGoal.present());
    EXPECT_FALSE(store.List_User_MailInfo.present());
    EXPECT_FALSE(store.List_UB_Tile_Info.present());
    EXPECT_FALSE(store.List_PvpRankerInfo.present());
    EXPECT_EQ(store.User, nullptr);
    EXPECT_EQ(store.User_Union, nullptr);
    EXPECT_EQ(store._DownloadInfo, nullptr);
    EXPECT_EQ(store.UserPvPTicketInfo, nullptr);
    EXPECT_EQ(store.UB_Info, nullptr);

    EXPECT_EQ(store.progressNum, 0);
    EXPECT_EQ(store.commonProgressNum, 0);
    EXPECT_EQ(store.userProgressNum, 0);
    // The totals are known before the load sends anything, so its bar never reads "(0/0)".
    EXPECT_EQ(store.dataListNum, 70);
    // The two group totals have to add up to the overall one: 53 + 17 = 70.
    EXPECT_EQ(store.commonDataListNum, 53);
    EXPECT_EQ(store.userDataListNum, 17);
}

TEST_F(ServerDataTest, SetProgressRunsTheActionBeforeItCounts) {
    // Starting at -1 means the checks for 0 also prove that the action ran.
    float seenGroup = -1, seenTotal = -1;
    // The group counter is passed so that the call can raise it. The action still reads 0 from
    // both counters, so data is in place before the count says so.
    store.SetProgress(
        [&] {
            seenGroup = store.userProgressNum;
            seenTotal = store.progressNum;
        },
        store.userProgressNum);
    EXPECT_EQ(seenGroup, 0);
    EXPECT_EQ(seenTotal, 0);
    EXPECT_EQ(store.userProgressNum, 1);
    EXPECT_EQ(store.progressNum, 1);
    EXPECT_EQ(store.commonProgressNum, 0);

    // A null action is allowed and still counts. The total follows both groups: 1 user + 1 common
    // = 2.
    store.SetProgress(nullptr, store.commonProgressNum);
    EXPECT_EQ(store.commonProgressNum, 1);
    EXPECT_EQ(store.progressNum, 2);
}

TEST_F(ServerDataTest, ASetterStoresTheAnswersOwnRowsThenCounts) {
    UserCharInvenInfo_Rp rp;
    rp.ErrorCode = 100;
    // Seq 7 comes before 3, so a setter that sorted its rows would fail the index checks below.
    rp.data = Commanders({7, 3});
    store.SetUserCharacterInvenInfo(rp);

    ASSERT_EQ(store.List_User_Character.size(), 2u);
    EXPECT_EQ(store.List_User_Character[0], rp.data[0]);
    EXPECT_EQ(store.List_User_Character[1], rp.data[1]);
    EXPECT_EQ(store.userProgressNum, 1);
    EXPECT_EQ(store.progressNum, 1);
    EXPECT_EQ(store.commonProgressNum, 0);

    // A reader that patches the row it found patches the store.
    rp.data[1]->level = 40;
    EXPECT_EQ(ServerData::Instance->List_User_Character[1]->level, 40);
}

TEST_F(ServerDataTest, ALaterAnswerReplacesTheListWholeWithoutMerging) {
    UserCharInvenInfo_Rp first;
    first.data = Commanders({1, 2, 3});
    store.SetUserCharacterInvenInfo(first);
    // A copy of the reference, not an alias of the list slot, so it keeps naming the old seq 2 row
    // after the replacement.
    const auto held = store.List_User_Character[1];

    UserCharInvenInfo_Rp later;
    later.data = Commanders({2, 4});
    later.data[0]->cha_id = "ch9999";
    store.SetUserCharacterInvenInfo(later);

    // Merging by seq would give four rows, 1 to 4; replacement leaves just the two of the later
    // answer.
    ASSERT_EQ(store.List_User_Character.size(), 2u);
    EXPECT_EQ(store.List_User_Character[0], later.data[0]);
    EXPECT_EQ(store.List_User_Character[1], later.data[1]);
    EXPECT_EQ(store.List_User_Character[0]->cha_id, "ch9999");
    // The replaced row lives on, unchanged, for whoever still holds it.
    EXPECT_EQ(held->seq, 2);
    EXPECT_EQ(held->cha_id, "ch1002");
    EXPECT_EQ(store.userProgressNum, 2);
}

// Decoded rows share allocations with their neighbours; a screen's row must outlive them all.
TEST_F(ServerDataTest, ADecodedRowAScreenHoldsSurvivesItsTablesReplacement) {
    // Writes a reply with consecutive seqs as JSON text: answer(1, 300) holds seqs 1 to 300.
    const auto answer = [](int first, int rows) {
        std::string text = R"({"ErrorCode":100,"msg":"","data":[)";
        for (int i = 0; i < rows; ++i) {
            if (i > 0) text += ',';
            const int seq = first + i;
            // Texts past the short-string size live on the heap, where a use after free shows.
            text += R"({"seq":)" + std::to_string(seq) + R"(,"armory_id":"ar)" + std::to_string(seq) +
                    R"(","level":7,"get_date":"2024-03-09 07:05:03 armory of row )" + std::to_string(seq) + R"("})";
        }
        return text + "]}";
    };
    std::vector<engine::Ref<UserArmoryInven_Info>> held;
    {
        // The reply dies at the end of this block, so from then on it no longer helps to keep the
        // rows alive.
        UserArmoryInvenInfo_Rp rp;
        ASSERT_TRUE(engine::json::Decode(answer(1, 300), rp));
        store.SetUserArmoryInvenInfo(rp);
    }
    // First, middle and last row. Index i holds seq i + 1, which gives 1, 151 and 300.
    for (std::size_t i : {0u, 150u, 299u}) held.push_back(store.List_User_Armory[i]);
    held[1]->level = 9;  // a screen's patch to the row it holds
    // The first round drops the 300-row table, and the later ones allocate and release more, so
    // memory freed too early is likely to be overwritten. The rounds start at seq 1000, 2000 and
    // 3000, hence the 3000 checked below.
    for (int round = 0; round < 3; ++round) {
        UserArmoryInvenInfo_Rp rp;
        ASSERT_TRUE(engine::json::Decode(answer(1000 * (round + 1), 5), rp));
        store.SetUserArmoryInvenInfo(rp);
    }
    ASSERT_EQ(store.List_User_Armory.size(), 5u);
    EXPECT_EQ(store.List_User_Armory[0]->seq, 3000);
    const int seqs[] = {1, 151, 300};
    for (std::size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(seqs[i]);
        EXPECT_EQ(held[i]->seq, seqs[i]);
        EXPECT_EQ(held[i]->armory_id, "ar" + std::to_string(seqs[i]));
        EXPECT_EQ(held[i]->get_date, "2024-03-09 07:05:03 armory of row " + std::to_string(seqs[i]));
    }
    EXPECT_EQ(held[0]->level, 7);
    EXPECT_EQ(held[1]->level, 9);
}

TEST_F(ServerDataTest, AnAnswerWithoutDataLeavesTheListAbsent) {
    StageInfo_Rp filled;
    // The list is filled first because a new store has it absent anyway, and the test would then
    // prove nothing.
    filled.data = engine::List<Stage_Info>({engine::MakeRef<Stage_Info>()});
    store.SetStageInfo(filled);
    ASSERT_TRUE(store.List_Stage.present());

    // A default-built reply carries absent data. The setter passes that state on instead of
    // keeping the old row or making an empty list, and it still counts.
    store.SetStageInfo(StageInfo_Rp{});
    EXPECT_FALSE(store.List_Stage.present());
    EXPECT_EQ(store.commonProgressNum, 2);
}

TEST_F(ServerDataTest, TheNoUnionAnswerStoresAnAbsentUnion) {
    UserUnionInfo_Rp member;
    member.ErrorCode = 100;
    member.union_info = engine::MakeRef<Union_Info>();
    member.union_info->union_name = "Iron";
    // A member row is supplied, so its absence from the store is the setter's doing.
    member.union_person_info = engine::List<UnionPerson_Info>({engine::MakeRef<UnionPerson_Info>()});
    store.SetUserUnionInfo(member);
    ASSERT_NE(store.User_Union, nullptr);
    EXPECT_EQ(store.User_Union->union_name, "Iron");
    // Only the union record is kept, not its members.
    EXPECT_FALSE(store.List_UnionPerson.present());

    // This reply has no union_info, and that null must replace the stored "Iron" record. The call
    // counts like the first.
    UserUnionInfo_Rp none;
    none.ErrorCode = 10009;
    store.SetUserUnionInfo(none);
    EXPECT_EQ(store.User_Union, nullptr);
    EXPECT_EQ(store.userProgressNum, 2);
}

TEST_F(ServerDataTest, MissionsAreSplitByTypeAndOtherTypesDropped) {
    DWMissionInfo_Rp rp;
    rp.dw_mission_data = engine::List<DWMission_Info>::Empty();
    // Type 1 is daily and type 2 weekly. Rows 0 and 3 are therefore daily, row 1 is weekly, and
    // rows 2 and 4, of types 3 and 0, land in neither list.
    const int types[] = {1, 2, 3, 1, 0};
    for (int type : types) {
        auto row = engine::MakeRef<DWMission_Info>();
        row->id = "dw000" + std::to_string(rp.dw_mission_data.size() + 1);
        row->dw_type = type;
        rp.dw_mission_data.push_back(row);
    }
    rp.all_dw_reward_data = engine::MakeRef<DWMissionReward_Info>();
    store.SetMissionInfo(rp);

    ASSERT_EQ(store.List_DailyMission.size(), 2u);
    EXPECT_EQ(store.List_DailyMission[0], rp.dw_mission_data[0]);
    EXPECT_EQ(store.List_DailyMission[1], rp.dw_mission_data[3]);
    ASSERT_EQ(store.List_WeeklyMission.size(), 1u);
    EXPECT_EQ(store.List_WeeklyMission[0], rp.dw_mission_data[1]);
    EXPECT_EQ(store.DWClearReward, rp.all_dw_reward_data);
    // One answer fills two lists and the reward yet counts once, as the load counts answers, not
    // fields.
    EXPECT_EQ(store.commonProgressNum, 1);
}

TEST_F(ServerDataTest, AchievementsGetAnEntryForEveryTypeOfTheTypeTable) {
    AchievementsTypeInfo_Rp types;
    types.data = engine::List<AchievementsType_Info>::Empty();
    // The type rows keep their defaults, so no field in them tells one type from another; five
    // rows stand for the keys 1 to 5. This table is stored before the achievement rows that are
    // grouped by it.
    for (int i = 0; i < 5; ++i) types.data.push_back(engine::MakeRef<AchievementsType_Info>());
    store.SetAchievementsInfo(types);
    EXPECT_EQ(store.List_AchievementType.size(), 5u);

    AchievementInfo_Rp rows;
    rows.data = engine::List<Achievement_Info>::Empty();
    // Type 2 sits at indexes 0 and 3, type 5 at 4 and type 1 at 6. Types 0, 6 and -1 lie outside 1
    // to 5 and get no entry.
    for (int type : {2, 0, 6, 2, 5, -1, 1}) {
        auto row = engine::MakeRef<Achievement_Info>();
        row->type = type;
        row->id = "av" + std::to_string(rows.data.size());
        rows.data.push_back(row);
    }
    store.SetAchievementsInfo(rows);

    ASSERT_EQ(store.Dic_Achievements.size(), 5u);
    for (int type = 1; type <= 5; ++type) ASSERT_TRUE(store.Dic_Achievements.count(type)) << type;
    ASSERT_EQ(store.Dic_Achievements[2].size(), 2u);
    EXPECT_EQ(store.Dic_Achievements[2][0], rows.data[0]);
    EXPECT_EQ(store.Dic_Achievements[2][1], rows.data[3]);
    EXPECT_EQ(store.Dic_Achievements[1][0], rows.data[6]);
    EXPECT_EQ(store.Dic_Achievements[5][0], rows.data[4]);
    // No row has type 3, but its entry is still a present, empty list, so a reader finds a list
    // for a type without achievements.
    EXPECT_TRUE(store.Dic_Achievements[3].present());
    EXPECT_TRUE(store.Dic_Achievements[3].empty());
    EXPECT_EQ(store.commonProgressNum, 2);

    // Loading again keeps one copy of each row.
    store.SetAchievementsInfo(rows);
    // Appending to the earlier entry would make this 4.
    EXPECT_EQ(store.Dic_Achievements[2].size(), 2u);
}

TEST_F(ServerDataTest, TheArenaAnswerFillsThreeFieldsAndCountsOnce) {
    UserPvpInfo_Rp rp;
    rp.data = engine::MakeRef<UserPvp_Info>();
    rp.pvp_ticket_info = engine::MakeRef<PvpTicket_Info>();
    rp.user_rank = engine::MakeRef<PvpUserRank_Info>();
    store.SetUserPvpInfo(rp);
    EXPECT_EQ(store.UserPvpInfo, rp.data);
    EXPECT_EQ(store.UserPvPTicketInfo, rp.pvp_ticket_info);
    EXPECT_EQ(store.UserPvpRankInfo, rp.user_rank);
    EXPECT_EQ(store.userProgressNum, 1);
    EXPECT_EQ(store.progressNum, 1);
}

// The load waits for 53 static and 17 player answers; a setter counting in the wrong group would
// stall it or release it early.
TEST_F(ServerDataTest, TheSeventyLoadSettersCountInTheirGroups) {
    // An empty reply is enough to count, so the setters must cope with absent lists and null
    // records.
    store.SetCharacterInfo({});
    store.SetCharacterTacticalTrainingInfo({});
    store.SetCharacterTacticalTrainingAbilityInfo({});
    store.SetArmoryInfo({});
    store.SetArmoryRFInfo({});
    store.SetArmoryRFType({});
    store.SetArmoryTypeInfo({});
    store.SetArmorySAInfo({});
    store.SetArmorySAApplyInfo({});
    store.SetArmorySAOpenInfo({});
    store.SetArmoryDecomposeInfo({});
    store.SetWeaponInfo({});
    store.SetWeaponTypeInfo({});
    store.SetSkillInfo({});
    store.SetStageInfo({});
    store.SetCharLevelInfo({});
    store.SetArmoryLevelInfo({});
    store.SetEnemyInfo({});
    store.SetCharGrowthInfo({});
    store.SetArmoryGrowthInfo({});
    store.SetCharComposeInfo({});
    store.SetArmoryComposeInfo({});
    store.SetShopInfo({});
    store.SetMaterialInfo({});
    store.SetMaterialMixInfo({});
    store.SetRatingInfo({});
    store.SetStageMissionInfo({});
    store.SetStageMissRwdInfo({});
    store.SetBuildingInfo({});
    store.SetCountryInfo({});
    store.SetCountryUpInfo({});
    store.SetTerrainInfo({});
    store.SetTerrainEffectInfo({});
    store.SetStageMapInfo({});
    store.SetMedalInfo({});
    store.SetMedalEffectInfo({});
    store.SetStageEnemyLocationInfo({});
    store.SetWeatherInfo({});
    store.SetBlueprintInfo({});
    // The setter is overloaded for the type table and the achievement rows, so the reply type is
    // spelled out; a bare {} would not say which is meant.
    store.SetAchievementsInfo(AchievementsTypeInfo_Rp{});
    store.SetSpecialShopInfo({});
    store.SetMissionInfo({});
    store.SetCharacterVoiceInfo({});
    store.SetCharacterSpeechInfo({});
    store.SetBossSpeechInfo({});
    store.SetAssetDownloadInfo({});
    store.SetDamageFactorInfo({});
    store.SetUserLevelInfo({});
    store.SetInvenLimitInfo({});
    store.SetPvpInfo({});
    store.SetAttendRewardInfo({});
    store.SetNoticeList({});
    // The type table stored above is absent at this point, so grouping has to work with no types
    // and no rows.
    store.SetAchievementsInfo(AchievementInfo_Rp{});
    EXPECT_EQ(store.commonProgressNum, 53);
    EXPECT_EQ(store.userProgressNum, 0);

    store.SetUserCharacterInvenInfo({});
    store.SetUserArmoryInvenInfo({});
    store.SetUserMaterialInvenInfo({});
    store.SetUserBpPuzzleInvenInfo({});
    store.SetUserBlueprintInvenInfo({});
    store.SetUserTeamInfo({});
    store.SetUserUnionInfo({});
    store.SetUserStageInvenInfo({});
    store.SetUserStageMissRwdInfo({});
    store.SetUserBuildingInvenInfo({});
    store.SetUserCountryInvenInfo({});
    store.SetUserBookInfo({});
    store.SetUserMedalInfo({});
    store.SetUserPackageBuyState({});
    store.SetUserSpecialShopInfo({});
    store.SetUserInvenLimit({});
    store.SetUserPvpInfo({});
    // Checked again because a player setter that counted as static would make this 54.
    EXPECT_EQ(store.commonProgressNum, 53);
    EXPECT_EQ(store.userProgressNum, 17);
    EXPECT_EQ(store.progressNum, 70);
}

}  // namespace
