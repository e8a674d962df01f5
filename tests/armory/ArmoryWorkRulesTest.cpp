// The work boards' rules on a small store: what feeding gives and costs, the level projection and
// its bad tables, which taps are taken at the maximum, the automatic choice's cases, order and
// picks, the compose price by grade letters and the decompose outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryWorkRules.h"
#include "data/ServerData.h"
#include "data/TableRows.h"

namespace {

using armory::Owned;
using armory::OwnedList;

// Checks the armory rule functions directly, with no screen and no server. The fixture fills a
// small store with armories, grades, level rows and growth rows, then publishes it as the global
// ServerData while a test runs. Tests build owned armories through Make, which also enters them in
// the store's inventory, and pass targets, materials and chosen lists to the functions under test.
// Compose and decompose rows are added by the tests that need them. Expected numbers follow from
// the tables in SetUp, so a changed row there moves results in several tests.
class WorkRules : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so rows a test adds or rewrites don't reach the
    // next one.
    void SetUp() override {
        ServerData::Instance = &store;
        // Two armories are kept out of step on purpose: ar9999 names a grade that has no rating,
        // level or growth row, and ar0404, which some tests ask for, has no row here at all.
        Define::TableRows::ForgetReports();
        // id, branch, rating
        const char* kinds[][3] = {{"ar0101", "ab0001", "rt0001"}, {"ar0202", "ab0002", "rt0002"},
                                  {"ar0303", "ab0003", "rt0003"}, {"ar0104", "ab0001", "rt0004"},
                                  {"ar0204", "ab0002", "rt0004"}, {"ar1001", "ab0001", "rt1001"},
                                  {"ar1002", "ab0001", "rt1002"}, {"ar1003", "ab0001", "rt1003"},
                                  {"ar1004", "ab0001", "rt1004"}, {"ar2001", "ab0002", "rt1001"},
                                  {"ar2002", "ab0002", "rt1002"}, {"ar2003", "ab0002", "rt1003"},
                                  {"ar2004", "ab0002", "rt1004"}, {"ar9999", "ab0001", "rt9999"}};
        for (auto& k : kinds) {
            Armory_Info a;
            a.id = k[0];
            a.property_id = k[1];
            a.rating_id = k[2];
            store.List_Armory.push_back(engine::MakeRef<Armory_Info>(a));
        }
        // id, letter, maximum level
        const std::tuple<const char*, const char*, int> grades[] = {
            {"rt0001", "C", 20}, {"rt0002", "B", 30}, {"rt0003", "A", 40}, {"rt0004", "S", 50},
            {"rt1001", "C", 20}, {"rt1002", "B", 30}, {"rt1003", "A", 40}, {"rt1004", "S", 50}};
        // Each letter stands under two grade ids, an rt000x and an rt100x one, with the same
        // maximum level.
        for (auto& [id, letter, max] : grades) {
            Rating_Info r;
            r.id = id;
            r.rating = letter;
            r.armory_max_lv = max;
            store.List_Rating.push_back(engine::MakeRef<Rating_Info>(r));
        }
        // Every ordinary grade: 100 experience a level.
        for (const char* g : {"rt0001", "rt0002", "rt0003", "rt0004"}) {
            // Rows run to 50 for every one of these grades, even where the maximum is lower. The
            // threshold is the cumulative value at the grade's own maximum: 1,900 for rt0001 at
            // level 20, 4,900 for rt0004 at level 50.
            for (int level = 1; level <= 50; ++level) {
                ArmoryLevel_Info l;
                l.rating_id = g;
                l.level = level;
                l.next_exp = 100;
                l.cumulative_exp = (level - 1) * 100;
                store.List_ArmoryLevel.push_back(engine::MakeRef<ArmoryLevel_Info>(l));
            }
        }
        // rt0002, rt0003 and rt0004 have no growth row, so feeding an armory of those grades adds
        // no experience. Copies of ar0104 can therefore be chosen in these tests without moving a
        // target toward its threshold.
        const std::tuple<const char*, int, int> growth[] = {
            {"rt1001", 15, 600}, {"rt1002", 30, 600}, {"rt1003", 60, 600}, {"rt1004", 120, 600}, {"rt0001", 10, 100}};
        for (auto& [id, exp, money] : growth) {
            ArmoryGrowth_Info g;
            g.rating_id = id;
            g.exp = exp;
            g.money = money;
            store.List_ArmoryGrowth.push_back(engine::MakeRef<ArmoryGrowth_Info>(g));
        }
        // Starts as an empty list of its own, because Make appends to it.
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
    }
    // The store is a member and dies with the fixture, so the global pointer must be cleared first
    // or it would dangle.
    void TearDown() override { ServerData::Instance = nullptr; }

    // Returns the same object that it puts in the inventory, so raw pointers taken from a
    // temporary result stay valid as long as the store's list holds it. Seqs are not checked for
    // duplicates, and several tests reuse one. The first `opened` of the five special slots get an
    // id and the others "0", the mark of a closed slot.
    Owned Make(int seq, const std::string& id, int level = 1, int exp = 0, int opened = 0) {
        auto o = engine::MakeRef<UserArmoryInven_Info>();
        o->seq = seq;
        o->armory_id = id;
        o->level = level;
        o->exp = exp;
        engine::Str* sa[] = {&o->sa_id_6, &o->sa_id_7, &o->sa_id_8, &o->sa_id_9, &o->sa_id_10};
        for (int i = 0; i < 5; ++i) *sa[i] = i < opened ? "sa0001" : "0";
        store.List_User_Armory.push_back(o);
        return o;
    }
    // A target standing at its grade's maximum, its experience at the threshold.
    Owned AtMax(int seq, const std::string& id, int max, int opened = 0) { return Make(seq, id, max, (max - 1) * 100, opened); }
    // A null entry shows up as 0 instead of crashing, so a failed comparison still prints the
    // whole order.
    static std::vector<int> Seqs(const OwnedList& list) {
        std::vector<int> out;
        for (const auto& o : list) out.push_back(o ? o->seq : 0);
        return out;
    }
    // Gives consecutive seqs, from up to from + n - 1, all at level 1 with no experience. Callers
    // leave that range free when they compare seqs afterwards.
    OwnedList Copies(int from, int n, const std::string& id) {
        OwnedList out;
        for (int i = 0; i < n; ++i) out.push_back(Make(from + i, id));
        return out;
    }

    ServerData store;
};

TEST_F(WorkRules, AMaterialOfTheTargetsBranchGivesHalfAgainAndAnUnknownGradeNothing) {
    const Owned target = Make(1, "ar0104");
    struct Case {
        const char* material;
        int exp, money;
    };
    // The target is of branch ab0001. The cases separate the three things that decide a feed: the
    // material's branch, its grade's growth row, and whether the armory is known at all.
    const Case cases[] = {
        {"ar1001", 22, 600},  // same branch: 15 → 22, truncated
        {"ar2001", 15, 600},  // other branch
        {"ar0101", 15, 100},  // same branch, 10 → 15
        {"ar0202", 0, 0},     // no growth row for rt0002
        {"ar0404", 0, 0},     // no armory row at all
    };
    for (const Case& c : cases) {
        const armory::Feed f = armory::FeedOf(store, *target, *Make(50, c.material));
        EXPECT_EQ(f.exp, c.exp) << c.material;
        EXPECT_EQ(f.money, c.money) << c.material;
    }
    // The bonus belongs to the single material, not to the sum: 22 + 15 = 37, where half again on
    // the whole 30 would give 45. Money has no branch bonus, so it is plainly 600 + 600.
    const armory::Feed both = armory::FeedOf(store, *target, OwnedList{Make(60, "ar1001"), Make(61, "ar2001")});
    EXPECT_EQ(both.exp, 37);
    EXPECT_EQ(both.money, 1200);
}

// The target's stored level stays 1 in every case, so the level in the caption can only come from
// experience plus gain. For 120 + 5 the total is 125, which is 25 of 100 into level 2.
TEST_F(WorkRules, TheProjectionNamesTheLevelReachedAndMaxAtOrPastTheThreshold) {
    struct Case {
        int exp, gain;
        float fill;
        const char* caption;
    };
    // rt0004: 100 a level, threshold 4,900 (level 50).
    const Case cases[] = {
        {0, 0, 0.0f, "Lv.1(0%)"},       {0, 150, 0.5f, "Lv.2(50%)"},   {120, 5, 0.25f, "Lv.2(25%)"},
        {4800, 99, 0.99f, "Lv.49(99%)"}, {4800, 100, 1.0f, "Lv.Max"},  {0, 4900, 1.0f, "Lv.Max"},
        {4000, 900000, 1.0f, "Lv.Max"},
    };
    // 4,800 + 99 stops one short of the threshold and still reads as level 49; one point more
    // turns the caption to Lv.Max and fills the gauge. A far larger gain stays at a full gauge.
    for (const Case& c : cases) {
        const Owned target = Make(1, "ar0104", 1, c.exp);
        const armory::Projection p = armory::ProjectLevel(store, *target, c.gain);
        EXPECT_NEAR(p.fill, c.fill, 1e-4) << c.exp << "+" << c.gain;
        EXPECT_EQ(p.caption, c.caption) << c.exp << "+" << c.gain;
        // The yes/no question and the caption must agree, since the admission and automatic choice
        // tests rely on the same threshold.
        EXPECT_EQ(armory::ReachesMaxLevel(store, *target, c.gain), std::string(c.caption) == "Lv.Max");
    }
}

TEST_F(WorkRules, LevelRowsThatDoNotReachTheTotalGiveAnEmptyGaugeAndADash) {
    // rt0003 keeps levels 1 to 5 only: no threshold row, nothing past 400.
    std::vector<engine::Ref<ArmoryLevel_Info>> kept;
    // Only rt0003 loses rows; the other grades keep theirs, so the dash comes from the target's
    // own grade.
    for (const auto& l : store.List_ArmoryLevel)
        if (l->rating_id != "rt0003" || l->level <= 5) kept.push_back(l);
    store.List_ArmoryLevel = engine::List<ArmoryLevel_Info>(kept);
    // A total of 400 stands exactly where the last kept row begins and still counts as not
    // covered. Taking 100 away gives 300, which lies below that row and reads as level 4 at 0%.
    const Owned target = Make(1, "ar0303", 5, 400);
    EXPECT_EQ(armory::ProjectLevel(store, *target, 0).caption, "-");
    EXPECT_EQ(armory::ProjectLevel(store, *target, 0).fill, 0.0f);
    EXPECT_FALSE(armory::ReachesMaxLevel(store, *target, 100000)) << "no threshold: never at the maximum";
    EXPECT_EQ(armory::ProjectLevel(store, *target, -100).caption, "Lv.4(0%)") << "rows that cover the total still serve";
    // A target whose grade the tables lack.
    EXPECT_EQ(armory::ProjectLevel(store, *Make(2, "ar9999"), 0).caption, "-");
}

TEST_F(WorkRules, AtTheMaximumOnlyCopiesAreTakenUntilTheGradesPointLimit) {
    // rating id, maximum level, armory, limit of points
    const std::tuple<const char*, int, int> grades[] = {{"ar0101", 20, 5}, {"ar0202", 30, 4}, {"ar0303", 40, 3}, {"ar0104", 50, 2}};
    // One running number for all grades, so no two armories in this test share a seq and a copy
    // can't be mistaken for the target.
    int seq = 100;
    for (auto& [id, max, limit] : grades) {
        const Owned target = AtMax(seq++, id, max);
        const Owned other = Make(seq++, "ar1004");
        // A different armory is refused even with nothing chosen, as experience is of no use at
        // the maximum.
        const armory::Admission refused = armory::CheckSelectable(store, *target, {}, *other);
        EXPECT_FALSE(refused.accept) << id;
        EXPECT_STREQ(refused.alert, "Max Lv 경고") << id;
        OwnedList chosen;
        // Each round offers a copy and then adds another one to the chosen list, so the check sees
        // 0 up to limit - 1 points used. For ar0101 that is five acceptances before the refusal
        // that follows.
        for (int n = 0; n < limit; ++n) {
            const armory::Admission a = armory::CheckSelectable(store, *target, chosen, *Make(seq++, id));
            EXPECT_TRUE(a.accept) << id << " point " << n;
            chosen.push_back(Make(seq++, id));
        }
        const armory::Admission over = armory::CheckSelectable(store, *target, chosen, *Make(seq++, id));
        EXPECT_FALSE(over.accept) << id;
        EXPECT_STREQ(over.alert, "특수능력 Max 경고") << id;
        // Opened slots count as points too.
        const Owned opened = AtMax(seq++, id, max, limit - 1);
        // With limit - 1 slots open exactly one point is left. For ar0101, 4 opened leaves room
        // for one copy, while 4 opened plus 1 chosen already makes 5 and the next copy is refused.
        EXPECT_TRUE(armory::CheckSelectable(store, *opened, {}, *Make(seq++, id)).accept) << id;
        EXPECT_FALSE(armory::CheckSelectable(store, *opened, {Make(seq++, id)}, *Make(seq++, id)).accept) << id;
    }
}

TEST_F(WorkRules, BelowTheMaximumAnythingIsTakenUpToSixAndTheSeventhSilently) {
    const Owned target = Make(1, "ar0104", 10, 900);
    EXPECT_TRUE(armory::CheckSelectable(store, *target, {}, *Make(2, "ar2001")).accept);
    // Six materials at 22 experience bring 900 only to 1,032, far below 4,900, so the refusal can
    // only come from the count. A null alert means refused without a message, so a caller must
    // test it before showing it.
    const OwnedList six = Copies(10, 6, "ar1001");
    const armory::Admission a = armory::CheckSelectable(store, *target, six, *Make(3, "ar2001"));
    EXPECT_FALSE(a.accept);
    EXPECT_EQ(a.alert, nullptr);
    // The chosen ones that reach the threshold put the target at its maximum.
    const OwnedList reach = {Make(20, "ar1004"), Make(21, "ar1004")};  // 180 each
    // 4,550 + 2 × 180 = 4,910, past the threshold of 4,900. The target itself is still below its
    // maximum; the projected total decides, and from there another armory is refused as it is for
    // one that stands at the maximum.
    const Owned near = Make(4, "ar0104", 46, 4550);
    EXPECT_STREQ(armory::CheckSelectable(store, *near, reach, *Make(22, "ar2001")).alert, "Max Lv 경고");
}

TEST_F(WorkRules, TheAutomaticChoiceKeysByGradeAndBranch) {
    const Owned target = Make(1, "ar0104");  // ab0001
    // Lower keys are picked earlier. Material grades of the target's branch take 0 to 3 from S
    // down to C, and those of the other branch 4 to 7. Ordinary grades follow from 8 to 11 without
    // regard to branch, which is why ar0104 and ar0204 share 8. An unknown grade or armory also
    // falls to 8.
    const std::pair<const char*, int> cases[] = {
        {"ar1004", 0}, {"ar1003", 1}, {"ar1002", 2}, {"ar1001", 3}, {"ar2004", 4}, {"ar2003", 5}, {"ar2002", 6},
        {"ar2001", 7}, {"ar0104", 8}, {"ar0204", 8}, {"ar0303", 9}, {"ar0202", 10}, {"ar0101", 11}, {"ar9999", 8}, {"ar0404", 8},
    };
    for (auto& [id, key] : cases) EXPECT_EQ(armory::ACSort(store, *target, id), key) << id;
}

TEST_F(WorkRules, CandidatesGoByKeyThenHigherLevelThenTheListsOrderWithoutTheChosen) {
    const Owned target = Make(1, "ar0104");
    const OwnedList possible = {Make(2, "ar0101", 3), Make(3, "ar2001", 5), Make(4, "ar1004", 1), Make(5, "ar0101", 9),
                                Make(6, "ar2001", 5), Make(7, "ar1002", 2), Make(8, "ar2001", 8)};
    // Seqs 3, 6 and 8 share key 7: 8 leads by its level, and 3 stays before 6 because equal
    // entries keep the list's order, so the sort has to be stable. The two ar0101 come last with
    // key 11, level 9 before level 3.
    EXPECT_EQ(Seqs(armory::SortAutoChoice(store, *target, possible, {})), (std::vector<int>{4, 7, 8, 3, 6, 5, 2}));
    // Leaves out seqs 3 and 5, and the remaining order doesn't change.
    EXPECT_EQ(Seqs(armory::SortAutoChoice(store, *target, possible, {possible[1], possible[3]})),
              (std::vector<int>{4, 7, 8, 6, 2}));
}

// The order of the checks matters, because some inputs fit more than one case. With six chosen the
// target is still below its maximum and armories are on offer, yet the answer is Full and not
// Growth.
TEST_F(WorkRules, TheAutomaticChoiceTakesTheFirstMatchingCase) {
    const OwnedList offered = Copies(50, 8, "ar0104");
    struct Case {
        const char* what;
        Owned target;
        OwnedList possible, chosen;
        armory::AutoCase expected;
    };
    const Owned below = Make(1, "ar0104", 10, 900);
    const Owned max = AtMax(2, "ar0104", 50);
    const Owned maxFull = AtMax(3, "ar0104", 50, 5);
    // 4,850 + 180 from the chosen ar1004 passes 4,900. The offered armories are copies, but a
    // maximum reached only through the choice gives MaxLv and not SAGrowth.
    const Owned nearMax = Make(4, "ar0104", 49, 4850);
    const Case cases[] = {
        {"six chosen", below, offered, Copies(70, 6, "ar1001"), armory::AutoCase::Full},
        {"nothing more on offer", below, {offered[0], offered[1]}, {offered[0], offered[1]}, armory::AutoCase::NoneLeft},
        {"below the maximum", below, offered, {}, armory::AutoCase::Growth},
        {"at the maximum, points left", max, offered, {offered[0]}, armory::AutoCase::SAGrowth},
        {"at the maximum, no point left", maxFull, offered, {}, armory::AutoCase::SAMax},
        {"the chosen reach the maximum", nearMax, offered, {Make(80, "ar1004")}, armory::AutoCase::MaxLv},
    };
    for (const Case& c : cases) EXPECT_EQ(armory::AutoCaseFor(store, *c.target, c.possible, c.chosen), c.expected) << c.what;
    EXPECT_STREQ(armory::AutoAlert(armory::AutoCase::Full), "병기는 최대 6");
    EXPECT_STREQ(armory::AutoAlert(armory::AutoCase::NoneLeft), "등록가능한 병기가 없음");
    EXPECT_STREQ(armory::AutoAlert(armory::AutoCase::SAMax), "특수능력 최대치");
    EXPECT_STREQ(armory::AutoAlert(armory::AutoCase::MaxLv), "Max Lv 경고");
    // Growth goes on to pick materials, so it has no message; callers must expect null here.
    EXPECT_EQ(armory::AutoAlert(armory::AutoCase::Growth), nullptr);
}

TEST_F(WorkRules, AutomaticGrowthStopsOnceTheThresholdIsReachedTheLastMayOvershoot) {
    // 4,600 of 4,900: three rt1004 materials (180 each) reach it with the second.
    const Owned target = Make(1, "ar0104", 47, 4600);
    const OwnedList possible = {Make(2, "ar1004"), Make(3, "ar1004"), Make(4, "ar1004")};
    // After the first pick the total is 4,780, still short; the second makes 4,960 and ends the
    // picking, so the third stays unused.
    EXPECT_EQ(Seqs(armory::AutoPicks(store, armory::AutoCase::Growth, *target, possible, {})), (std::vector<int>{2, 3}));
    // Far below: at most the free slots.
    const Owned low = Make(5, "ar0104");
    const OwnedList many = Copies(10, 8, "ar1001");
    // Two of the six places are taken, which leaves four, though eight are on offer. Even six of
    // these materials add only 132 experience, so the threshold plays no part.
    EXPECT_EQ(armory::AutoPicks(store, armory::AutoCase::Growth, *low, many, {many[0], many[1]}).size(), 4u);
}

TEST_F(WorkRules, AutomaticPointsTakeOnlyCopiesOfTheTarget) {
    // The list at the maximum offers copies; a stray other armory must not be fed for nothing.
    struct Case {
        int opened, chosen;
        size_t picks;
    };
    // The picks are 5 minus the opened slots minus the chosen copies. This is the automatic
    // choice's count for ar0104; the tap check above is tested with its own limit for the same
    // armory, 2.
    for (const Case c : {Case{0, 0, 5}, Case{2, 0, 3}, Case{0, 1, 4}, Case{4, 0, 1}}) {
        const Owned target = AtMax(1, "ar0104", 50, c.opened);  // grade letter S: 5 points
        // Both strays have a better key than the copies (0 and 7 against 8) and stand first in the
        // list. Without the filter on the target's armory they would be picked before any copy.
        OwnedList possible = {Make(2, "ar1004", 9), Make(3, "ar2001", 9)};
        const OwnedList copies = Copies(10, 6, "ar0104");
        possible.insert(possible.end(), copies.begin(), copies.end());
        // Shares the very objects in the offered list, so the one already chosen has to be left
        // out of the picks.
        const OwnedList chosen(copies.begin(), copies.begin() + c.chosen);
        const OwnedList picks = armory::AutoPicks(store, armory::AutoCase::SAGrowth, *target, possible, chosen);
        EXPECT_EQ(picks.size(), c.picks) << c.opened << " opened, " << c.chosen << " chosen";
        for (const auto& p : picks) EXPECT_EQ(p->armory_id, "ar0104");
    }
}

// The order of the list is kept and no spaces are written; an empty choice gives a valid empty
// array and not an empty string.
TEST_F(WorkRules, TheRequestListIsAJsonArrayOfTheSeqs) {
    EXPECT_EQ(armory::SeqArray({Make(812, "ar1001"), Make(815, "ar1001")}), "[812,815]");
    EXPECT_EQ(armory::SeqArray({}), "[]");
}

TEST_F(WorkRules, TheComposePriceTakesEitherOrderFirstThenSecondFirst) {
    // C/B and B/C carry different prices so that the test can tell which order was looked up
    // first. S/A exists in one order only, which makes A then S depend on the second lookup.
    const std::tuple<const char*, const char*, int> rows[] = {{"S", "A", 25000}, {"B", "B", 3000}, {"C", "B", 1600},
                                                              {"B", "C", 1700}, {"", "C", 50}};
    for (auto& [a, b, money] : rows) {
        ArmoryCompose_Info r;
        r.rating1 = a;
        r.rating2 = b;
        r.money = money;
        store.List_ArmoryCompose.push_back(engine::MakeRef<ArmoryCompose_Info>(r));
    }
    // These references are held to the end of the test, since the cases below keep raw pointers to
    // them.
    const Owned s = Make(1, "ar0104"), a = Make(2, "ar0303"), b = Make(3, "ar0202"), c = Make(4, "ar0101");
    struct Case {
        const char* what;
        const UserArmoryInven_Info* first;
        const UserArmoryInven_Info* second;
        int money;
    };
    const Case cases[] = {
        {"S then A", s.get(), a.get(), 25000}, {"A then S: the other order", a.get(), s.get(), 25000},
        {"C then B: first-then-second wins", c.get(), b.get(), 1600}, {"B then C", b.get(), c.get(), 1700},
        {"no row either way", a.get(), c.get(), 0}, {"no second: the row of an empty first letter", c.get(), nullptr, 50},
        {"no second, no such row", s.get(), nullptr, 0},
    };
    // A missing partner counts as an empty letter. For C alone the lookup of C with empty finds
    // nothing, and the reversed one finds the row priced 50. Where neither order has a row the
    // price is 0.
    for (const Case& k : cases) EXPECT_EQ(armory::ComposeCost(store, k.first, k.second), k.money) << k.what;
}

TEST_F(WorkRules, TheDecomposeOfferFollowsGradeAndBranchAndSkipsEmptyOutputs) {
    // The fourth output is left at its default, so the row covers an id, a "0" and a field nobody
    // filled.
    ArmoryDecompose_Info d;
    d.rating_id = "rt0002";
    d.property_id = "ab0002";
    d.m_id_1 = "sc2001";
    d.m_id_2 = "sc2002";
    d.m_id_3 = "0";
    d.need_money = 3000;
    store.List_ArmoryDecompose_Info.push_back(engine::MakeRef<ArmoryDecompose_Info>(d));
    const armory::DecomposeOffer offer = armory::DecomposeOfferFor(store, Make(1, "ar0202").get());
    EXPECT_EQ(offer.money, 3000);
    // All four outputs are returned, empty ones included, so that an output's position matches its
    // slot; ShowsOutput decides which are drawn.
    ASSERT_EQ(offer.outputs.size(), 4u);
    std::vector<bool> shown;
    for (const auto& o : offer.outputs) shown.push_back(armory::ShowsOutput(o));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    // ar0204 shares the row's branch but not its grade, so a match on branch alone would fail
    // here. The null entry stands for no armory selected and must give the same empty offer.
    for (const UserArmoryInven_Info* none : {Make(2, "ar0204").get(), static_cast<UserArmoryInven_Info*>(nullptr)}) {
        const armory::DecomposeOffer empty = armory::DecomposeOfferFor(store, none);
        EXPECT_EQ(empty.money, 0);
        EXPECT_TRUE(empty.outputs.empty());
    }
}

}  // namespace
