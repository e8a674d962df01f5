/*
 * Checks how answers from the server are merged into the lists the store already holds. Patches
 * match rows by seq and write into the stored row object, so references to that row stay valid;
 * the field tests walk the described members of a row type to prove which fields are copied and
 * which are not. Further tests cover the grouping of achievements, the split of missions, and the
 * lifetime of copied texts. The tests fill the store's public lists directly, call one of its
 * methods and compare contents as well as object identity.
 */
#include <gtest/gtest.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/ServerData.h"
#include "engine/json/Json.h"
#include "tests/data/StoreFixture.h"

namespace {

using ServerDataPatches = StoreFixture;

// A different value in every field but seq, the key the patches match on.
template <class Row>
Row Changed(const Row& base) {
    // The loop visits the public described members, so a field added to a row type is covered
    // without a change here. Numbers grow by 1000, texts get "-new" and a grid is replaced by a 1
    // by 2 grid of sevens.
    Row out = base;
    boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto d) {
        if (std::string_view(d.name) == "seq") return;
        auto& field = out.*d.pointer;
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int>) {
            field += 1000;
        } else if constexpr (std::is_same_v<T, engine::Str>) {
            field += "-new";
        } else if constexpr (std::is_same_v<T, engine::Grid<int>>) {
            field = engine::Grid<int>(1, 2, 7);
        } else {
            // The condition depends on T, so it fails only when a field really reaches this
            // branch. A new kind of field then stops the build instead of going unchecked.
            static_assert(sizeof(T) == 0, "a field type this test cannot change");
        }
    });
    return out;
}

// For every field of Row: after the patch, the stored row holds the given value exactly when the
// field is listed, and its old value otherwise.
template <class Row>
void ExpectCopied(const Row& stored, const Row& before, const Row& given, const std::set<std::string>& listed) {
    // Collects the names that exist, so that a misspelt name in the list fails at the end. Without
    // this it would match no field and pass unnoticed.
    std::set<std::string> seen;
    boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto d) {
        const std::string name = d.name;
        seen.insert(name);
        // Both rows carry the same seq, so comparing it would show nothing. Its name has already
        // been recorded above.
        if (name == "seq") return;
        if (listed.count(name)) {
            EXPECT_TRUE(stored.*d.pointer == given.*d.pointer) << name << " is copied";
        } else {
            EXPECT_TRUE(stored.*d.pointer == before.*d.pointer) << name << " stays as it was";
        }
    });
    for (const auto& name : listed) EXPECT_TRUE(seen.count(name)) << name << " is not a field of the row";
}

template <class Row>
Row Base(int seq) {
    // Value initialisation gives the plain numbers a known zero; user_seq is made distinct from
    // seq, 504 for seq 4.
    Row row{};
    row.seq = seq;
    row.user_seq = 500 + seq;
    return row;
}

template <class Row>
void CheckFields(engine::List<Row>& field, const std::function<void(const engine::List<Row>&)>& patch,
                 const std::set<std::string>& listed) {
    // The stored and the given row share seq 4 and differ in the other described fields. For a
    // stage, whose list names user_seq, the stored 504 must become 1504; a field that is not
    // listed must keep its old value.
    const Row before = Base<Row>(4);
    field = engine::List<Row>({engine::MakeRef<Row>(before)});
    // Taken before the patch, so the comparison below can tell a row changed in place from a row
    // that was swapped for another.
    const auto stored = field[0];
    const Row given = Changed(before);
    patch(engine::List<Row>({engine::MakeRef<Row>(given)}));
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0], stored) << "the stored row is patched in place";
    ExpectCopied(*stored, before, given, listed);
}

TEST_F(ServerDataPatches, EachPatchCopiesExactlyItsListedFields) {
    SCOPED_TRACE("teams");
    CheckFields<UserTeam_Info>(
        store.List_User_Team, [&](const auto& rows) { store.ModifyUserTeamInfo(rows); },
        {"team_num", "slot_1", "slot_2", "slot_3", "slot_4", "slot_5", "slot_6"});
    SCOPED_TRACE("commanders");
    CheckFields<UserCharInven_Info>(
        store.List_User_Character, [&](const auto& rows) { store.ModifyCharacterInven(rows); },
        {"cha_id", "level", "armory_seq", "lock_state", "get_date"});
    SCOPED_TRACE("armory");
    CheckFields<UserArmoryInven_Info>(
        store.List_User_Armory, [&](const auto& rows) { store.ModifyArmoryInven(rows); },
        {"armory_id", "level", "lock_state", "equip_state", "get_date"});
    SCOPED_TRACE("materials");
    CheckFields<UserMatInven_Info>(
        store.List_User_Material, [&](const auto& rows) { store.ModifyMaterialInven(rows); }, {"material_id", "ea"});
    SCOPED_TRACE("stages");
    // The stage patch takes a single row and not a list, so the lambda hands over the first one.
    // Of the five lists this is the only one that names user_seq.
    CheckFields<UserStage_Info>(
        store.List_User_Stage, [&](const auto& rows) { store.ModifyStageInven(rows[0]); },
        {"user_seq", "stage_id", "is_mission_1", "is_mission_2", "is_mission_3", "current_stage"});
}

engine::List<UserTeam_Info> Teams(const std::vector<std::pair<int, int>>& seqAndSlot1) {
    // Starts from Empty() so that a case without pairs still hands over a list, just one with no
    // rows.
    auto list = engine::List<UserTeam_Info>::Empty();
    for (const auto& [seq, slot] : seqAndSlot1) {
        auto row = engine::MakeRef<UserTeam_Info>(Base<UserTeam_Info>(seq));
        row->team_num = seq;
        row->slot_1 = slot;
        list.push_back(row);
    }
    return list;
}

TEST_F(ServerDataPatches, ArrayPatchesMatchTheFirstRowOfEachSeqAndNeverAddOrRemove) {
    // The result is in stored order whatever the order of the given rows: seq 3 is given before
    // seq 1, yet the slots read 11, 20, 33. With two stored rows of seq 5, the given 55 goes into
    // the first and the second keeps 51.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> stored;
        std::vector<std::pair<int, int>> given;
        std::vector<int> slotsAfter;  // slot_1 of each stored row, in list order
    } cases[] = {
        {"teams 1 and 3 change, 2 stays", {{1, 10}, {2, 20}, {3, 30}}, {{3, 33}, {1, 11}}, {11, 20, 33}},
        {"an unknown seq adds nothing", {{1, 10}, {2, 20}}, {{9, 99}}, {10, 20}},
        {"of two rows with one seq the first takes it", {{5, 50}, {5, 51}}, {{5, 55}}, {55, 51}},
        {"two given rows of one seq: the later wins", {{1, 10}}, {{1, 12}, {1, 13}}, {13}},
        {"nothing given", {{1, 10}}, {}, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.List_User_Team = Teams(c.stored);
        // Keeps the row references from before the patch, so that the loop can check identity as
        // well as values.
        const auto rowsBefore = store.List_User_Team.rows();
        store.ModifyUserTeamInfo(Teams(c.given));
        ASSERT_EQ(store.List_User_Team.size(), c.slotsAfter.size());
        for (size_t i = 0; i < c.slotsAfter.size(); ++i) {
            EXPECT_EQ(store.List_User_Team[i], rowsBefore[i]) << "row " << i << " is the same object";
            EXPECT_EQ(store.List_User_Team[i]->slot_1, c.slotsAfter[i]) << "row " << i;
        }
    }
}

TEST_F(ServerDataPatches, BeforeTheLoadTheArrayPatchesFindNothing) {
    auto given = engine::List<UserMatInven_Info>({engine::MakeRef<UserMatInven_Info>(Base<UserMatInven_Info>(1))});
    // A patch on a list that was never loaded must leave it absent rather than turn it into an
    // empty one. The next call also hands over an absent list, which has to be accepted.
    store.ModifyMaterialInven(given);
    store.ModifyCharacterInven({});
    EXPECT_FALSE(store.List_User_Material.present());
    EXPECT_FALSE(store.List_User_Character.present());
}

TEST_F(ServerDataPatches, AStageRowOfANewSeqIsAppendedItselfAndAKnownOneOverwrittenInPlace) {
    auto stage = [](int seq, int mission1, int current) {
        auto row = engine::MakeRef<UserStage_Info>(Base<UserStage_Info>(seq));
        row->stage_id = "st" + std::to_string(seq);
        row->is_mission_1 = mission1;
        row->current_stage = current;
        return row;
    };
    store.List_User_Stage = engine::List<UserStage_Info>({stage(1, 0, 1), stage(2, 0, 2)});
    const auto known = store.List_User_Stage[1];

    // The list takes this very row and not a copy, so the caller and the store share it
    // afterwards.
    const auto fresh = stage(7, 1, 7);
    store.ModifyStageInven(fresh);
    ASSERT_EQ(store.List_User_Stage.size(), 3u);
    EXPECT_EQ(store.List_User_Stage[2], fresh);

    // Seq 2 is known, so the length stays at 3 and the new values appear in the row that was
    // already referenced.
    store.ModifyStageInven(stage(2, 1, 9));
    ASSERT_EQ(store.List_User_Stage.size(), 3u);
    EXPECT_EQ(store.List_User_Stage[1], known);
    EXPECT_EQ(known->is_mission_1, 1);
    EXPECT_EQ(known->current_stage, 9);

    // Makes the list absent again. Unlike the array patches, the stage patch then creates the list
    // and puts the row in it.
    store.List_User_Stage.reset();
    store.ModifyStageInven(fresh);
    ASSERT_EQ(store.List_User_Stage.size(), 1u) << "a first stage row starts the list";
}

TEST_F(ServerDataPatches, AchievementsAreGroupedForEveryTypeNumberOfTheTypeTable) {
    // The number of types decides the groups, numbered from 1, and rows of other types are
    // dropped. With 3 types and rows 3, 3, 0, 4, -2, 1, group 1 gets row 5, group 2 stays empty
    // and group 3 gets rows 0 and 1.
    const struct {
        int types;
        std::vector<int> rowTypes;
        std::map<int, std::vector<int>> groups;  // type -> indexes of its rows
    } cases[] = {
        {5, {}, {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}}},
        {3, {3, 3, 0, 4, -2, 1}, {{1, {5}}, {2, {}}, {3, {0, 1}}}},
        {0, {1, 2}, {}},
        {2, {2, 1, 2}, {{1, {1}}, {2, {0, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types);
        // The cases share one store; the first makes five groups while the second expects exactly
        // three.
        store.Dic_Achievements.clear();
        AchievementsTypeInfo_Rp types;
        types.data = engine::List<AchievementsType_Info>::Empty();
        // The type rows keep their defaults, because only their count matters for the groups. The
        // types must be set before the achievements, which are sorted into them.
        for (int i = 0; i < c.types; ++i) types.data.push_back(engine::MakeRef<AchievementsType_Info>());
        store.SetAchievementsInfo(types);
        AchievementInfo_Rp rows;
        rows.data = engine::List<Achievement_Info>::Empty();
        for (int type : c.rowTypes) {
            auto row = engine::MakeRef<Achievement_Info>();
            row->type = type;
            rows.data.push_back(row);
        }
        store.SetAchievementsInfo(rows);

        ASSERT_EQ(store.Dic_Achievements.size(), c.groups.size());
        for (const auto& [type, indexes] : c.groups) {
            SCOPED_TRACE(type);
            // Checked before the lookup below, since [] on a standard map would add a missing key
            // and hide the gap.
            ASSERT_TRUE(store.Dic_Achievements.count(type));
            const auto& group = store.Dic_Achievements[type];
            // A type without rows still needs a list that is present, only empty.
            EXPECT_TRUE(group.present());
            ASSERT_EQ(group.size(), indexes.size());
            for (size_t i = 0; i < indexes.size(); ++i) EXPECT_EQ(group[i], rows.data[indexes[i]]);
        }
    }
}

TEST_F(ServerDataPatches, MissionsSplitIntoDailyAndWeeklyInAnswerOrder) {
    // Type 1 is daily, type 2 is weekly, and other values go into neither list. For 1, 2, 3, 1, 0,
    // 2 the daily rows are 0 and 3, the weekly ones 1 and 5, and rows 2 and 4 are left out.
    const struct {
        std::vector<int> dwTypes;
        std::vector<int> daily, weekly;  // indexes into the answer
    } cases[] = {
        {{1, 2, 3, 1, 0, 2}, {0, 3}, {1, 5}},
        {{}, {}, {}},
        {{3, 4}, {}, {}},
        {{2, 2, 1}, {2}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.dwTypes));
        DWMissionInfo_Rp rp;
        rp.dw_mission_data = engine::List<DWMission_Info>::Empty();
        for (int type : c.dwTypes) {
            auto row = engine::MakeRef<DWMission_Info>();
            row->dw_type = type;
            rp.dw_mission_data.push_back(row);
        }
        rp.all_dw_reward_data = engine::MakeRef<DWMissionReward_Info>();
        // Nothing is cleared between the cases, so each call has to replace both lists. The second
        // case, with no rows, would fail if the two rows per list from the first were still there.
        store.SetMissionInfo(rp);
        ASSERT_TRUE(store.List_DailyMission.present());
        ASSERT_TRUE(store.List_WeeklyMission.present());
        ASSERT_EQ(store.List_DailyMission.size(), c.daily.size());
        ASSERT_EQ(store.List_WeeklyMission.size(), c.weekly.size());
        for (size_t i = 0; i < c.daily.size(); ++i) EXPECT_EQ(store.List_DailyMission[i], rp.dw_mission_data[c.daily[i]]);
        for (size_t i = 0; i < c.weekly.size(); ++i) {
            EXPECT_EQ(store.List_WeeklyMission[i], rp.dw_mission_data[c.weekly[i]]);
        }
        // The reward row is taken over as the same object.
        EXPECT_EQ(store.DWClearReward, rp.all_dw_reward_data);
    }
}

// Decoded texts live in the arena of the answer's rows; a patch must leave the stored row with
// texts of its own once the answer is gone (AddressSanitizer reports any that are not).
TEST_F(ServerDataPatches, PatchedTextsOutliveTheAnswerTheyCameFrom) {
    using engine::json::Decode;
    ASSERT_TRUE(Decode(R"([{"seq":4,"cha_id":"ch0001","get_date":"2024-01-01 00:00:00"}])", store.List_User_Character));
    ASSERT_TRUE(Decode(R"([{"seq":8,"armory_id":"ar0001","get_date":"2024-01-01 00:00:00"}])", store.List_User_Armory));
    {
        // These lists live only in this block, so the texts they decoded are gone when the block
        // ends and the stored rows are read afterwards.
        engine::List<UserCharInven_Info> commanders;
        ASSERT_TRUE(Decode(R"([{"seq":4,"cha_id":"ch0777","level":9,"get_date":"2024-03-09 07:05:03"}])", commanders));
        store.ModifyCharacterInven(commanders);
        engine::List<UserArmoryInven_Info> armory;
        ASSERT_TRUE(Decode(R"([{"seq":8,"armory_id":"ar0310","get_date":"2024-03-10 01:02:03"}])", armory));
        store.ModifyArmoryInven(armory);
    }
    // Another answer reuses the parser's buffers.
    engine::List<UserCharInven_Info> other;
    // Has the same shape as the earlier answer but other values, so a stored text that still
    // pointed into reused memory could show up as a wrong id or date.
    ASSERT_TRUE(Decode(R"([{"seq":5,"cha_id":"ch0555","get_date":"2025-12-31 23:59:59"}])", other));
    EXPECT_EQ(store.List_User_Character[0]->cha_id, "ch0777");
    EXPECT_EQ(store.List_User_Character[0]->get_date, "2024-03-09 07:05:03");
    EXPECT_EQ(store.List_User_Character[0]->level, 9);
    EXPECT_EQ(store.List_User_Armory[0]->armory_id, "ar0310");
    EXPECT_EQ(store.List_User_Armory[0]->get_date, "2024-03-10 01:02:03");
}

}  // namespace
