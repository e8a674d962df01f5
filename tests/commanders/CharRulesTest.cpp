// The lists of the commander screens, their orders and the growth board's arithmetic.
#include "CommanderStore.h"

#include "commanders/CharList.h"
#include "data/PlayerPrefsKey.h"
#include "data/TeamLookup.h"

using namespace commanders;
using cmdtest::CommanderStore;

namespace {

// Seven commanders chosen so that ties occur: numbers 2 and 6 are both level 5, and 1 and 5 as
// well as 2 and 3 sort as the same grade.
class SortTest : public CommanderStore {
protected:
    void SetUp() override {
        CommanderStore::SetUp();
        Own(1, "ch0001", 3);
        Own(2, "ch0002", 5);
        Own(3, "ch1002", 7);
        Own(4, "ch0004", 2);
        Own(5, "ch0005", 9);
        Own(6, "ch0003", 5);
        greyed = Own(7, "ch0001", 10);
    }
    // Has the highest level of all, so he would lead a descending level list; only the rule for
    // greyed entries puts him last.
    CharRef greyed;
};

// Runs each sort key in its directions over a fresh list. By grade, turning the direction swaps
// the grades but not the order within one: 5 (level 9) stays ahead of 1 (level 3). By level, the
// tie between 2 and 6 keeps the same order both ways.
TEST_F(SortTest, EveryKeyAndDirectionKeepsTheGreyedEntriesLast) {
    struct Case {
        int type, state;
        // Sequence numbers in the expected order.
        std::vector<int> want;
    };
    const Case cases[] = {
        // Grade: a material grade sorts with its ordinary twin; higher levels first either way.
        {0, 0, {5, 1, 3, 2, 6, 4, 7}},
        {0, 1, {4, 6, 3, 2, 5, 1, 7}},
        // Level: ties by grade ascending.
        {1, 0, {5, 3, 2, 6, 1, 4, 7}},
        {1, 1, {4, 1, 2, 6, 3, 5, 7}},
        // Navy first (state 0) or last, ordinary grades before material ones within a branch.
        {3, 0, {5, 2, 3, 1, 4, 6, 7}},
        {3, 1, {6, 1, 4, 5, 2, 3, 7}},
        // Army first.
        {2, 0, {1, 4, 5, 2, 3, 6, 7}},
    };
    for (const Case& c : cases) {
        // Built anew for each case because the sort rearranges the list it is given, and a
        // previous order could hide a missing tie rule.
        CharRows list = BuildBrowseList(store).usable;
        ASSERT_TRUE(SortByDropDown(list, c.type, c.state, {greyed}, store));
        EXPECT_EQ(Seqs(list), c.want) << "sort " << c.type << " state " << c.state;
    }
}

// An unknown key returns false and leaves the order alone. A successful sort can shorten the list:
// ch0999 has no character row, so eight commanders go in and seven come out.
TEST_F(SortTest, AnUnknownKeyLeavesTheListAndACommanderWithoutARowDropsOut) {
    CharRows list = BuildBrowseList(store).usable;
    EXPECT_FALSE(SortByDropDown(list, 5, 0, {}, store));
    EXPECT_EQ(Seqs(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    Own(8, "ch0999", 4);
    list = BuildBrowseList(store).usable;
    ASSERT_TRUE(SortByDropDown(list, 1, 0, {}, store));
    EXPECT_EQ(list.size(), 7u);
}

// One free copy of the target, number 10, and eight others that each differ from it in one
// respect. Because every one of them breaks a single rule, the order of a greyed list shows the
// order in which a builder applies its rules.
class BuilderTest : public CommanderStore {
protected:
    void SetUp() override {
        CommanderStore::SetUp();
        // The target is a stored commander like the others, so each builder has to deal with
        // finding him among the candidates.
        target = Own(100, "ch0002", 10, 900);
        Own(10, "ch0002", 10);
        Own(11, "ch0002", 10)->lock_state = 1;
        Own(12, "ch0002", 5);
        Own(13, "ch0002", 10)->armory_seq = 9;
        // Worn in the second medal slot, so a check of the first slot alone would miss it.
        Own(14, "ch0002", 10)->md_seq_2 = 3;
        Own(15, "ch0002", 10);
        Own(16, "ch0002", 10);
        Own(17, "ch0002", 10);
        Own(18, "ch0002", 10);
        Own(19, "ch1001", 10);
        auto building = engine::MakeRef<UserBuilding_Info>();
        building->cha_seq = 15;
        store.List_User_Building.push_back(building);
        Team(2).slot_4 = 16;
        store.UserPvpInfo->slot_3 = 17;
        store.User->show_cha_seq = 18;
    }
    CharRef target;
};

// Only number 10 may be spent. The team members 16 and 17 come first although their numbers are
// higher, then the lock, the low level, the armory, the medal and the rest; the target himself is
// in neither list.
TEST_F(BuilderTest, ComposeGreysEveryCommanderThatMayNotBeSpentInTheRuleOrder) {
    const BuiltList list = BuildComposeList(store, target);
    EXPECT_EQ(Seqs(list.usable), (std::vector<int>{10}));
    // The arena defence member counts as a team member, as his team mark does.
    EXPECT_EQ(Seqs(list.unusable), (std::vector<int>{16, 17, 11, 12, 13, 14, 15, 18, 19}));
}

// Level and kind do not matter as growth material, so 12 and 19 are usable here, unlike for
// composing. The greyed order differs too: armed and medalled commanders come before the locked
// one.
TEST_F(BuilderTest, GrowthMaterialsLeaveOutTeamsArenaDefenceArmedMedalledLockedDispatchedAndTheRepresentative) {
    const BuiltList list = BuildGrowthList(store, target);
    EXPECT_EQ(Seqs(list.usable), (std::vector<int>{10, 12, 19}));
    EXPECT_EQ(Seqs(list.unusable), (std::vector<int>{16, 17, 13, 14, 11, 15, 18}));
}

// Only copies of the target's own kind count, at any level, which admits 12 but not 19. Apart from
// the target, who leads, the greyed ones stand in store order and not grouped by reason.
TEST_F(BuilderTest, TrainingMaterialsAreFreeCopiesAndTheListHoldsTheTargetGreyed) {
    const BuiltList list = BuildGrowthTTList(store, target);
    EXPECT_EQ(Seqs(list.usable), (std::vector<int>{10, 12}));
    EXPECT_EQ(Seqs(list.unusable), (std::vector<int>{100, 11, 13, 14, 15, 16, 17, 18, 19}));
}

// Commanders who do not fit are left out altogether and not greyed: the material commander 21 and
// those from SetUp appear in neither list.
TEST_F(BuilderTest, EquipListsOnlyOrdinaryCommandersOfTheArmorysBranch) {
    auto armory = engine::MakeRef<Armory_Info>();
    armory->id = "ar1001";
    armory->property_id = "ab0001";
    store.List_Armory.push_back(armory);
    Own(20, "ch0004");
    Own(21, "ch1004");
    UserArmoryInven_Info owned;
    owned.armory_id = "ar1001";
    const BuiltList list = BuildEquipList(store, owned);
    EXPECT_EQ(Seqs(list.usable), (std::vector<int>{20}));
    EXPECT_TRUE(list.unusable.empty());
}

// The greyed list starts with the members of the stored team and goes on with all unarmed
// commanders. A missing value, 0 and 7 fall back to team 1, while 4 is a valid team that has no
// members here.
TEST_F(BuilderTest, FormationGreysTheChosenTeamAndTheUnarmedWithTeamOneForAnyOtherStoredValue) {
    Team(1).slot_1 = 10;
    Team(3).slot_2 = 12;
    Team(3).slot_5 = 13;
    struct Case {
        std::optional<int> pref;
        std::vector<int> greyedFirst;
    };
    const Case cases[] = {{3, {12, 13}}, {std::nullopt, {10}}, {7, {10}}, {0, {10}}, {4, {}}};
    for (const Case& c : cases) {
        // Clears the value of the previous case, so that the case without a preference really
        // finds none.
        engine::Prefs::DeleteAll();
        if (c.pref) engine::Prefs::SetInt(Define::PlayerPrefsKey::SelectTeam, *c.pref);
        const BuiltList list = BuildFormationList(store);
        // The rest of the expected list is worked out from the store: each unarmed commander in
        // row order, skipping those already greyed by the team. Number 13 is armed, so he shows up
        // only when team 3 is chosen.
        std::vector<int> want = c.greyedFirst;
        for (const auto& r : store.List_User_Character)
            if (r->armory_seq == 0 && std::find(want.begin(), want.end(), r->seq) == want.end()) want.push_back(r->seq);
        EXPECT_EQ(Seqs(list.unusable), want) << "preference " << (c.pref ? *c.pref : -1);
    }
    engine::Prefs::SetInt(Define::PlayerPrefsKey::SelectTeam, 9);
    EXPECT_EQ(Define::Teams::SelectedTeam(), 1);
}

// A commander is greyed by the first rule he breaks and listed once. Number 6 is both of a
// forbidden grade and unarmed and therefore stands with 1 and 4, ahead of 5, who is merely
// unarmed.
TEST_F(BuilderTest, UnionTileGreysTheDeadThenBranchThenGradeThenTheUnarmed) {
    const struct {
        int seq;
        const char* id;
        int armory;
        int dead;
    } rows[] = {{1, "ch0001", 5, 0}, {2, "ch0002", 5, 1}, {3, "ch0003", 5, 0}, {4, "ch0005", 5, 0}, {5, "ch0004", 0, 0},
                {6, "ch0001", 0, 0}};
    for (const auto& r : rows) {
        auto u = engine::MakeRef<UBUserChar_Info>();
        u->cha_seq = r.seq;
        u->cha_id = r.id;
        // A level set only on the union rows, so the last check can tell that the list was built
        // from them.
        u->cha_level = 4;
        u->armory_seq = r.armory;
        u->is_battle_dead = r.dead;
        store.List_UB_User_Char_Info.push_back(u);
    }
    UBTile_Info tile;
    tile.use_property = engine::MakeRef<UnionBattleMap_Info_Use_Property>();
    tile.use_property->A = 1;
    tile.use_property->N = 1;  // ch0003 is air force: not allowed
    tile.use_rating = engine::MakeRef<UnionBattleMap_Info_Use_Rating>();
    tile.use_rating->A = 1;
    tile.use_rating->B = 1;
    tile.use_rating->C = 1;  // ch0001 and ch0005 are S: not allowed
    const BuiltList list = BuildUnionList(store, &tile);
    EXPECT_TRUE(list.usable.empty());
    EXPECT_EQ(Seqs(list.unusable), (std::vector<int>{2, 3, 1, 4, 6, 5}));
    for (const auto& r : list.unusable) EXPECT_EQ(r->level, 4) << "a record of the union row, not the store's";
}

class GrowthMathTest : public CommanderStore {};

// A material worth 101 EXP gives 151.5 to a target of its own branch, cut to 151, while one of
// another branch gives the plain 101. Together that makes 252.
TEST_F(GrowthMathTest, SameBranchMaterialsGiveHalfAgainTruncatedInSinglePrecision) {
    const CharRef target = Own(1, "ch0004", 1);
    const CharRef same = Own(2, "ch0001", 9);
    const CharRef other = Own(3, "ch0005", 1);
    EXPECT_EQ(CalculateGrowth(store, *target, {same}).plusExp, 151);
    EXPECT_EQ(CalculateGrowth(store, *target, {other}).plusExp, 101);
    const GrowthCost both = CalculateGrowth(store, *target, {same, other});
    EXPECT_EQ(both.plusExp, 252);
    EXPECT_EQ(both.money, 400);
}

// The preview depends on the sum of the stored and the added EXP: 150 + 0 and 100 + 50 read the
// same. From the maximum on, the text is fixed and the bar is full, so an excess never shows as
// more than 1.
TEST_F(GrowthMathTest, ThePreviewReadsTheLevelRowsWithoutDividingByNothing) {
    const CharRef target = Own(1, "ch0001", 1);
    struct Case {
        int exp, plus;
        std::string text;
        float fill;
    };
    const Case cases[] = {
        {0, 0, "Lv.1(0)", 0},        // the start of a level: no percent sign
        {150, 0, "Lv.2(50%)", 0.5f},
        {100, 50, "Lv.2(50%)", 0.5f},
        {850, 50, "Lv.Max", 1},      // exactly the maximum level's EXP
        {900, 400, "Lv.Max", 1},
    };
    for (const Case& c : cases) {
        // Only the EXP changes while the stored level stays 1; a preview of "Lv.2" must therefore
        // come from the level rows.
        target->exp = c.exp;
        const ExpPreview p = PreviewExp(store, *target, c.plus);
        EXPECT_EQ(p.text, c.text) << c.exp << "+" << c.plus;
        EXPECT_FLOAT_EQ(p.fill, c.fill) << c.exp << "+" << c.plus;
    }
}

// Two gaps in the level table. If no row lies above the total, the preview reads as maximum with a
// full bar; if the next level's next_exp is 0, it gives "Lv.1(0)" and an empty bar instead of
// dividing by it.
TEST_F(GrowthMathTest, NoLevelRowAboveTheTotalReadsMaxAndANextExpOfZeroAnEmptyBar) {
    // rt0002 loses its maximum level row: nothing is above 850.
    auto& levels = store.List_CharLevel.rows();
    // Takes out all rows of this rating from level 9 up, so for an EXP of 850 there is no higher
    // row left to find.
    levels.erase(std::remove_if(levels.begin(), levels.end(),
                                [](const auto& l) { return l->rating_id == "rt0002" && l->level >= 9; }),
                 levels.end());
    const CharRef b = Own(1, "ch0002", 8, 850);
    EXPECT_EQ(PreviewExp(store, *b, 0).text, "Lv.Max");
    EXPECT_FLOAT_EQ(PreviewExp(store, *b, 0).fill, 1);
    for (auto& l : levels)
        if (l->rating_id == "rt0003" && l->level == 2) l->next_exp = 0;
    const CharRef a = Own(2, "ch0003", 1, 50);
    EXPECT_EQ(PreviewExp(store, *a, 0).text, "Lv.1(0)");
    EXPECT_FLOAT_EQ(PreviewExp(store, *a, 0).fill, 0);
}

// The choice ends either at seven materials or at the maximum. In the first part five are already
// chosen, so two are added and only those are returned; seven times 60 is 420, well below 900, so
// the count is what stops it.
TEST_F(GrowthMathTest, TheAutoChoiceFillsUpToSevenAndStopsAfterTheMaterialReachingTheMaximum) {
    const CharRef target = Own(1, "ch0005", 1, 0);  // navy C, maximum at 900 EXP
    CharRows possible;
    for (int i = 0; i < 10; ++i) possible.push_back(Own(10 + i, "ch0002", 1 + i));  // B, 40 EXP each (+50 %: 60)
    const CharRows chosen(possible.begin(), possible.begin() + 5);
    EXPECT_EQ(AutoGrowthPicks(store, *target, possible, chosen).size(), 2u);

    const CharRows big = {Own(30, "ch1004", 1), Own(31, "ch1004", 1), Own(32, "ch1004", 1)};  // army S material, 60 each
    target->exp = 820;
    // 820 + 60 crosses nothing, + 60 more reaches 940: that one is the last.
    const CharRows picks = AutoGrowthPicks(store, *target, big, {});
    // The total is 880 after the first and 940 after the second, which reaches 900; the third is
    // not spent.
    EXPECT_EQ(Seqs(picks), (std::vector<int>{30, 31}));
}

// With 7 of 9 points only two copies fit. They are taken by level from the top, so the level 5 and
// level 3 copies go and the level 2 one stays.
TEST_F(GrowthMathTest, TrainingAutoChoiceTakesTheHighestCopiesUpToTheCap) {
    const CharRef target = Own(1, "ch0001", 10, 900);  // grade S: cap 9
    target->tta_point = 7;
    const CharRows copies = {Own(2, "ch0001", 2), Own(3, "ch0001", 5), Own(4, "ch0001", 3)};
    EXPECT_EQ(Seqs(AutoTTPicks(store, *target, copies, {})), (std::vector<int>{3, 4}));
}

// The three material kinds rank 0, 3 and 6, ahead of all ordinary ones. Among the ordinary kinds
// the branch gives no advantage: ch0001 shares the target's branch and still ranks last at 11. An
// id without a character row gets 8, the same as ch0004.
TEST_F(GrowthMathTest, AutoChoiceRanksMaterialGradesOfTheTargetsBranchFirst) {
    const CharRef army = Own(1, "ch0004");
    const struct {
        const char* id;
        int rank;
    } cases[] = {{"ch1004", 0}, {"ch1001", 3}, {"ch1002", 6}, {"ch0004", 8}, {"ch0003", 9}, {"ch0002", 10},
                 {"ch0001", 11}, {"ch0999", 8}};
    for (const auto& c : cases) EXPECT_EQ(ACSort(store, *army, c.id), c.rank) << c.id;
}

class ListBoardChecks : public CommanderStore {};

// The check is for equality with the cap, not for reaching it: grade S has 9, so 9 passes and 8
// does not.
TEST_F(ListBoardChecks, TrainingCapsByGradeLetterAndAnUnknownLetterMatchesNoPointCount) {
    const CharRef s = Own(1, "ch0001", 10);
    s->tta_point = 9;
    EXPECT_TRUE(CharList::CheckMaxTTPoint(store, *s));
    s->tta_point = 8;
    EXPECT_FALSE(CharList::CheckMaxTTPoint(store, *s));
    // Changes the rating row that ch0001 uses. The cap becomes -1, which only a point count of -1
    // can equal, so 0 points no longer counts as full.
    store.List_Rating.rows()[0]->rating = "X";
    s->tta_point = -1;
    EXPECT_TRUE(CharList::CheckMaxTTPoint(store, *s)) << "the cap of an unknown letter is -1";
    s->tta_point = 0;
    EXPECT_FALSE(CharList::CheckMaxTTPoint(store, *s));
    EXPECT_TRUE(CharList::CheckMaterial(store, *Own(2, "ch1002")));
    EXPECT_FALSE(CharList::CheckMaterial(store, *Own(3, "ch0002")));
}

}  // namespace
