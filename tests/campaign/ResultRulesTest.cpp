// The settlement's arithmetic on a small store: what a won battle reports, how the answer moves
// the current stage and the rewards, the EXP bar, the level-up marks, the best unit, the bars and
// the special shop's check.
#include "campaign/ResultRules.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/battle/BattleTables.h"
#include "units/Command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace campaign::result;
using battle_test::Row;

// Feeds the settlement functions small hand-made tables and compares their plain return values,
// without a screen or a server. Each test starts with an empty store component and fills just the
// lists its function reads; Unit, AddStage and Cleared make the usual rows. Functions that read
// take the store, the units or the rows as arguments, while ClearOldCurrentStage changes the
// store's rows in place. The parameterised suites keep their cases in tables whose last field is
// the expected result.
class ResultRulesTest : public ::testing::Test {
protected:
    void SetUp() override { store = engine::GameObject::Create("Store")->AddComponent<ServerData>(); }

    // An own unit with its commander row, kind and counters.
    units::Command* Unit(int seq, const std::string& property = "ab0001", bool dead = false) {
        // A dead unit needs both the Dead state and zero hp, as the missions ask about losses as
        // well as remaining health. char_info is set by hand because the store has no character
        // table here, and its property_id is what the army mission counts.
        auto* u = engine::GameObject::Create("unit")->AddComponent<units::Command>();
        auto row = engine::MakeRef<UserCharInven_Info>();
        row->seq = seq;
        row->cha_id = "ch01";
        u->command_info = std::make_shared<Command_Info>(row);
        u->command_info->char_info = engine::MakeRef<Character_Info>();
        u->command_info->char_info->property_id = property;
        u->state = dead ? battle::BattleUnit::State::Dead : battle::BattleUnit::State::None;
        u->max_hp = 100;
        u->command_stat.armory_stat.hp = dead ? 0 : 100;
        return u;
    }
    void AddStage(const std::string& id, const std::string& map, const std::string& diff = "df0001", int fuel = 4) {
        // The list does not exist in a fresh store, so the first stage creates it.
        if (!store->List_Stage.present()) store->List_Stage = engine::List<Stage_Info>::Empty();
        Stage_Info s;
        s.id = id;
        s.map_id = map;
        s.diff = diff;
        s.use_fuel = fuel;
        store->List_Stage.push_back(Row(s));
    }
    // Returns the same row that the store holds, so a test can watch it change. The caller must
    // have created List_User_Stage first.
    engine::Ref<UserStage_Info> Cleared(int seq, const std::string& stage, int current) {
        UserStage_Info r;
        r.seq = seq;
        r.stage_id = stage;
        r.current_stage = current;
        auto row = Row(r);
        store->List_User_Stage.push_back(row);
        return row;
    }

    engine::testing::Harness h;
    ServerData* store = nullptr;
};

// ---------------------------------------------------------------- the star missions

struct MissionRow {
    const char* id;
    const char* p1;
    const char* p2;
    int order;
};
struct MissionCase {
    const char* name;
    const char* map;
    std::vector<MissionRow> rows;
    int units;
    int dead;
    int turn;
    // One entry for each mission in order, 1 for met and 0 for missed; event maps give three
    // entries whatever their rows are.
    std::vector<int> expected;
};

class Missions : public ResultRulesTest, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(Missions, TheArrayFollowsTheMissionOrder) {
    const MissionCase& c = GetParam();
    Stage_Info stage;
    stage.id = "st0100";
    stage.map_id = c.map;
    store->List_StageMission = engine::List<StageMission_Info>::Empty();
    for (const MissionRow& r : c.rows) {
        StageMission_Info m;
        m.stage_id = "st0100";
        m.mission_id = r.id;
        m.param1 = r.p1;
        m.param2 = r.p2;
        m.order = r.order;
        store->List_StageMission.push_back(Row(m));
    }
    // A row of another stage never counts.
    StageMission_Info other;
    other.stage_id = "st0101";
    other.mission_id = "mi0001";
    store->List_StageMission.push_back(Row(other));
    Units units;
    // The first `dead` units fall and the rest live at full health.
    for (int i = 0; i < c.units; ++i) units.push_back(Unit(10 + i, "ab0001", i < c.dead));
    const std::vector<int> got = MissionResults(*store, stage, units, c.turn);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(StarCount(got), std::count(c.expected.begin(), c.expected.end(), 1));
}

// Limits are inclusive. Turn 6 meets a limit of 5 and turn 7 misses it, so the turn counter stands
// one above the turns counted. Two dead of six pass a limit of 2 and fail 1. Three ab0001 units
// meet a count of 3, while ab0002 has none for its 1. One of two units alive is 100 of 200 hp,
// 50%, which passes 50 and fails 51. An unknown mission id and a parameter that is not a number
// both give 0 and do not throw.
INSTANTIATE_TEST_SUITE_P(
    Table, Missions,
    ::testing::Values(
        MissionCase{"EventMapAlwaysOneStar", "mp0104", {{"mi0006", "0", "", 1}, {"mi0006", "0", "", 2}}, 2, 0, 3, {1, 0, 0}},
        MissionCase{"EventMapWithoutRows", "mp0104", {}, 2, 0, 3, {1, 0, 0}},
        MissionCase{"TwoOfThree", "mp0001",
                    {{"mi0001", "", "", 1}, {"mi0006", "1", "", 2}, {"mi0005", "0", "", 3}}, 2, 0, 3, {1, 0, 1}},
        MissionCase{"RowsInAscendingOrder", "mp0001",
                    {{"mi0005", "0", "", 3}, {"mi0001", "", "", 1}, {"mi0006", "1", "", 2}}, 2, 0, 3, {1, 0, 1}},
        MissionCase{"NoRows", "mp0001", {}, 2, 0, 3, {}},
        MissionCase{"TurnsAtTheBoundary", "mp0001", {{"mi0004", "5", "", 1}}, 2, 0, 6, {1}},
        MissionCase{"TurnsOneOver", "mp0001", {{"mi0004", "5", "", 1}}, 2, 0, 7, {0}},
        MissionCase{"DeadCountedNotMissing", "mp0001", {{"mi0005", "2", "", 1}, {"mi0005", "1", "", 2}}, 6, 2, 3, {1, 0}},
        MissionCase{"ArmyCount", "mp0001", {{"mi0002", "ab0001", "3", 1}, {"mi0002", "ab0002", "1", 2}}, 3, 0, 3, {1, 0}},
        MissionCase{"HpShare", "mp0001", {{"mi0003", "50", "", 1}, {"mi0003", "51", "", 2}}, 2, 1, 3, {1, 0}},
        MissionCase{"UnknownMission", "mp0001", {{"mi0099", "1", "", 1}, {"mi0004", "x", "", 2}}, 2, 0, 3, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultRulesTest, SkillsUsedAreSummedOverTheTeam) {
    StageMission_Info m;
    m.mission_id = "mi0007";
    m.param1 = "3";
    units::Command* a = Unit(1);
    units::Command* b = Unit(2);
    a->skill_Count = 2;
    b->skill_Count = 1;
    // The limit covers the team's sum, not each unit: 2 + 1 = 3 is still within 3, but 2 + 2 = 4
    // is over it, although neither unit alone is.
    EXPECT_EQ(MissionResult(m, {a, b}, 3), 1);
    b->skill_Count = 2;
    EXPECT_EQ(MissionResult(m, {a, b}, 3), 0);
}

TEST_F(ResultRulesTest, TheCommandersGoInTheOrderOfTheCommanderList) {
    store->List_User_Character = engine::List<UserCharInven_Info>::Empty();
    for (int seq : {5, 9, 12}) {
        UserCharInven_Info c;
        c.seq = seq;
        store->List_User_Character.push_back(Row(c));
    }
    // Deployed 12 first, then 5.
    EXPECT_EQ(JsonIntArray(CharSeqs(*store, {Unit(12), Unit(5)})), "[5,12]");
    EXPECT_EQ(JsonIntArray({}), "[]");
}

// ---------------------------------------------------------------- rewards

struct RewardCase {
    const char* name;
    // Money is 64-bit and becomes a single sc5001 group with the amount as its count.
    int64_t money;
    std::vector<std::string> materials;
    std::vector<RewardGroup> expected;
};
class Rewards : public ::testing::TestWithParam<RewardCase> {};

TEST_P(Rewards, GroupsAreCountedInOrderOfFirstAppearance) {
    EXPECT_EQ(RewardGroups(GetParam().money, GetParam().materials), GetParam().expected);
}

// Money leads when it is above zero and makes no group at 0. Equal materials are joined even when
// they are apart: sc1002, bp0001, sc1002 gives sc1002 twice, then bp0001 once, in the place where
// each first appeared. No money and no materials give an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, Rewards,
    ::testing::Values(RewardCase{"MoneyFirstThenTheMaterial", 1500, {"sc1002", "sc1002"}, {{"sc5001", 1500}, {"sc1002", 2}}},
                      RewardCase{"NoMoney", 0, {"sc1002", "sc1002"}, {{"sc1002", 2}}},
                      // One entry, not a million strings.
                      RewardCase{"AMillion", 1000000, {}, {{"sc5001", 1000000}}},
                      RewardCase{"SpreadEntriesGroup", 300, {"sc1002", "bp0001", "sc1002"},
                                 {{"sc5001", 300}, {"sc1002", 2}, {"bp0001", 1}}},
                      RewardCase{"Nothing", 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the current stage

struct FlagCase {
    const char* name;
    const char* map;
    const char* answerStage;
    int answerCurrent;
    // Concerns the row of st0002, the one that carries the flag before the answer arrives.
    bool oldKeepsFlag;
};
class CurrentStage : public ResultRulesTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CurrentStage, TheOldFlagGoesOnlyWhenTheAnswerNamesAnotherStage) {
    const FlagCase& c = GetParam();
    store->List_User_Stage = engine::List<UserStage_Info>::Empty();
    Cleared(1, "st0001", 0);
    auto flagged = Cleared(2, "st0002", 1);
    Stage_Info stage;
    stage.id = c.answerStage;
    stage.map_id = c.map;
    UserStage_Info answer;
    answer.seq = 3;
    answer.stage_id = c.answerStage;
    answer.current_stage = c.answerCurrent;
    // Called before the answer's row is merged, so the store still holds only st0001 and the
    // flagged st0002.
    ClearOldCurrentStage(*store, stage, &answer);
    EXPECT_EQ(flagged->current_stage, c.oldKeepsFlag ? 1 : 0);
}

// The old flag falls in one case: a campaign map, an answer with current_stage 1 and another stage
// than the flagged one, here st0003 against st0002. Daily and event maps from mp0101 to mp0112
// leave it alone, an answer with 0 does too, and an answer for st0002 itself must not clear its
// own flag.
INSTANTIATE_TEST_SUITE_P(Table, CurrentStage,
                         ::testing::Values(FlagCase{"ANewCampaignStage", "mp0001", "st0003", 1, false},
                                           FlagCase{"DailyMap", "mp0101", "st0301", 1, true},
                                           FlagCase{"LastEventMap", "mp0112", "st0401", 1, true},
                                           // Replaying st0001: its answer does not move the current stage.
                                           FlagCase{"ReplayOfAnOlderStage", "mp0001", "st0001", 0, true},
                                           FlagCase{"TheFlaggedStageAgain", "mp0001", "st0002", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultRulesTest, TheCopiedRowsDoNotFollowTheMerge) {
    store->List_User_Stage = engine::List<UserStage_Info>::Empty();
    Cleared(7, "st0005", 1);
    // The copy has to be taken before the merge and must hold rows of its own. If it shared them
    // with the store, the mission flag written below would appear in the "before" state too.
    const auto copy = CopyStageRows(*store);
    auto merged = engine::MakeRef<UserStage_Info>();
    merged->seq = 7;
    merged->stage_id = "st0005";
    merged->is_mission_2 = 1;
    // Seq 7 matches the stored row, so the merge updates that row.
    store->ModifyStageInven(merged);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0]->is_mission_2, 0);
    EXPECT_EQ(copy[0]->current_stage, 1);
    EXPECT_EQ(store->List_User_Stage[0]->is_mission_2, 1);
}

// ---------------------------------------------------------------- EXP

struct ExpCase {
    const char* name;
    bool won;
    // When false, PlanExp gets a null before row, and beforeLevel and beforeExp go unused.
    bool withBefore;
    int beforeLevel, beforeExp;
    int afterLevel, afterExp;
    // In the order level-ups, gain, EXP inside the level, EXP the level needs, filled share.
    ExpShow expected;
};
class Exp : public ResultRulesTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(Exp, TheBarShowsTheGainAndThePresentLevel) {
    const ExpCase& c = GetParam();
    store->List_CharacterInfo = engine::List<Character_Info>::Empty();
    Character_Info info;
    info.id = "ch01";
    info.rating_id = "rt0002";
    store->List_CharacterInfo.push_back(Row(info));
    // Level L is reached at cumulative_exp; next_exp is the step from L-1 to L. Level 7 is the top.
    store->List_CharLevel = engine::List<CharLevel_Info>::Empty();
    // Indexed by level, so entry 0 is only a filler. The running total puts level 2 at 100 and
    // level 3 at 250.
    const int steps[] = {0, 0, 100, 150, 200, 250, 300, 400};
    int total = 0;
    for (int level = 1; level <= 7; ++level) {
        total += steps[level];
        CharLevel_Info row;
        row.rating_id = "rt0002";
        row.level = level;
        row.next_exp = steps[level];
        row.cumulative_exp = total;
        store->List_CharLevel.push_back(Row(row));
    }
    StageClearChar_Info before;
    before.cha_level = c.beforeLevel;
    before.cha_exp = c.beforeExp;
    UserCharInven_Info after;
    after.cha_id = "ch01";
    after.level = c.afterLevel;
    after.exp = c.afterExp;
    // OneLevelUp traced: 775 - 600 = 175 gained, 775 - 700 = 75 inside level 5, 1000 - 700 = 300
    // needed, 75 / 300 = 0.25. At the top, 1600 - 1400 = 200 is still reported, but need and share
    // are -1 because there is no next level. Without a before row the gain and the level-ups stay
    // 0, while the bar still shows the present level.
    const ExpShow got = PlanExp(*store, c.withBefore ? &before : nullptr, after, c.won);
    EXPECT_EQ(got.levelUps, c.expected.levelUps);
    EXPECT_EQ(got.gain, c.expected.gain);
    EXPECT_EQ(got.inLevel, c.expected.inLevel);
    EXPECT_FLOAT_EQ(got.need, c.expected.need);
    EXPECT_FLOAT_EQ(got.fraction, c.expected.fraction);
}

// Cumulative EXP: level 4 at 450, 5 at 700, 6 at 1000, 7 (the top) at 1400.
INSTANTIATE_TEST_SUITE_P(
    Table, Exp,
    ::testing::Values(ExpCase{"ALossGainsNothing", false, true, 4, 500, 4, 500, {0, 0, 50, 250, 0.2f}},
                      // 4 -> 5: the requirement is the step from 5 to 6.
                      ExpCase{"OneLevelUp", true, true, 4, 600, 5, 775, {1, 175, 75, 300, 0.25f}},
                      ExpCase{"AtTheTop", true, true, 7, 1500, 7, 1600, {0, 100, 200, -1, -1}},
                      ExpCase{"NoBeforeRowGainsNothing", true, false, 0, 0, 5, 775, {0, 0, 75, 300, 0.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpShowTest, TheTopLevelEndsOnAFullBar) {
    ExpShow top;
    top.levelUps = 2;
    // need and fraction keep their defaults here, and the fill ends at 1 and not at a negative
    // share. With a real need of 250 the fill is the fraction itself.
    EXPECT_FLOAT_EQ(top.FinalFill(), 1);
    ExpShow mid;
    mid.need = 250;
    mid.fraction = 0.4f;
    EXPECT_FLOAT_EQ(mid.FinalFill(), 0.4f);
}

TEST_F(ResultRulesTest, LevelUpMarksGoOnlyToUnitsWithABeforeRow) {
    Units units{Unit(1), Unit(2), Unit(3)};
    units[0]->command_info->char_inven->level = 5;
    units[1]->command_info->char_inven->level = 3;
    units[2]->command_info->char_inven->level = 9;
    // Rows in another order than the units, and none for the third unit.
    CharRows befores;
    // Commander 1 rises from 4 to 5 and commander 2 stays at 3. The rows are matched by cha_seq,
    // not by position.
    for (auto [seq, level] : {std::pair{2, 3}, {1, 4}}) {
        auto row = engine::MakeRef<StageClearChar_Info>();
        row->cha_seq = seq;
        row->cha_level = level;
        befores.push_back(row);
    }
    // The marks follow the units' order: by the rows' order they would be false, true. The third
    // unit has no before row and gets no entry at all, so the result is shorter than the team.
    EXPECT_EQ(LevelUpFlags(&befores, &units), (std::vector<bool>{true, false}));
    // Without any before rows the answer is six unset marks, whatever the team's size.
    EXPECT_EQ(LevelUpFlags(nullptr, &units), std::vector<bool>(6, false));
    EXPECT_EQ(BeforeOf(&befores, 3), nullptr);
}

TEST_F(ResultRulesTest, TheBestUnitIsTheEarlierOnATie) {
    units::Command* a = Unit(1);
    units::Command* b = Unit(2);
    units::Command* c = Unit(3);
    a->attack_Amount = 100;
    b->attack_Amount = 60;
    b->hit_Amount = 90;
    c->hit_Amount = 150;
    // Damage dealt and taken are added: a has 100, b has 60 + 90 = 150 and c has 150. The earlier
    // of the two equal units wins.
    EXPECT_EQ(MvpIndex({a, b, c}), 1);
    EXPECT_EQ(MvpIndex({a, c, b}), 1) << "c and b both 150: c comes first";
    // An empty team has no best unit; callers must check for -1 before they use the index.
    EXPECT_EQ(MvpIndex({}), -1);
}

TEST(BarHeightTest, ABarIsItsShareOfTheTeamsTotal) {
    // 300 of 1200 is a quarter, so 40 is a quarter of kBarFull.
    EXPECT_FLOAT_EQ(BarHeight(300, 1200), 40);
    EXPECT_FLOAT_EQ(BarHeight(1200, 1200), kBarFull);
    // A team total of zero gives a flat bar; a plain division would yield no number here.
    EXPECT_FLOAT_EQ(BarHeight(0, 0), 0);
}

// ---------------------------------------------------------------- special shop and next stage

struct ShopCase {
    const char* name;
    bool cleared;
    const char* nextOpen;  // nullptr: no record
    bool due;
};
class Shop : public ResultRulesTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(Shop, TheShopOpensAfterSt0009WhenItsWindowIsNotClosed) {
    const ShopCase& c = GetParam();
    // The store's clock is fixed by hand so that the window times in the table can be compared to
    // the minute.
    store->curTime = *engine::DateTime::Parse("2026-12-27 10:00:00");
    store->List_User_Stage = engine::List<UserStage_Info>::Empty();
    // A row is there in both cases, so the check has to look for st0009 and not just for any
    // clear.
    Cleared(1, c.cleared ? "st0009" : "st0008", 0);
    if (c.nextOpen) {
        store->UserSSInfo = engine::MakeRef<SSOpen_Info>();
        store->UserSSInfo->next_open_time = c.nextOpen;
    }
    EXPECT_EQ(SpecialShopDue(*store), c.due);
}

// The clear is required first. After it, a missing record counts as due, and so does a next
// opening time that has come: 10:00:00 against the same clock is due, 10:01:00 is not yet.
INSTANTIATE_TEST_SUITE_P(Table, Shop,
                         ::testing::Values(ShopCase{"NotCleared", false, nullptr, false},
                                           ShopCase{"NoRecord", true, nullptr, true},
                                           ShopCase{"AMinuteAhead", true, "2026-12-27 10:01:00", false},
                                           ShopCase{"ExactlyNow", true, "2026-12-27 10:00:00", true},
                                           ShopCase{"Past", true, "2026-12-26 10:00:00", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultRulesTest, TheNextStageIsTheFollowingIdOfTheSameMapAndDifficulty) {
    // Added out of order on purpose: the result must be sorted by id. st0011 differs in difficulty
    // and st0021 in map, so three stages remain.
    AddStage("st0003", "mp0001");
    AddStage("st0001", "mp0001");
    AddStage("st0011", "mp0001", "df0002");
    AddStage("st0002", "mp0001");
    AddStage("st0021", "mp0002");
    // A separate object that is not in the store, so the place in the list is found by id and not
    // by pointer.
    Stage_Info first;
    first.id = "st0001";
    first.map_id = "mp0001";
    first.diff = "df0001";
    NextStage next = FindNext(*store, first);
    ASSERT_EQ(next.list.size(), 3u);
    EXPECT_EQ(next.index, 0);
    ASSERT_TRUE(next.next);
    EXPECT_EQ(next.next->id, "st0002");
    EXPECT_FALSE(next.IsLast());
    Stage_Info last = first;
    last.id = "st0003";
    next = FindNext(*store, last);
    // At the end, next is the last stage itself and not null. Callers must ask IsLast, or they
    // would start the same stage again.
    EXPECT_EQ(next.next->id, "st0003") << "the last row again";
    EXPECT_TRUE(next.IsLast());
}

TEST(UprightTest, JapaneseLabelsTakeTheUprightMark) {
    // Only the long-vowel mark is replaced, and only with the flag set; the other characters stay
    // as they are.
    EXPECT_EQ(Upright("ダメージ", true), "ダメ丨ジ");
    EXPECT_EQ(Upright("ダメージ", false), "ダメージ");
}

}  // namespace
