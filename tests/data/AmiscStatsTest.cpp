/*
 * Checks the arithmetic behind unit stats, unit power, arena grades and level growth against
 * numbers worked out by hand. One worked commander runs through the power tests: first as bare
 * stats, then as a Command_Info, and last as rows in the store that are joined by ids and sequence
 * numbers, with 1589 expected each time. The grade tests build their own threshold and ranking
 * lists, and one reads them from the store. Rounding goes half to even throughout, so several
 * cases sit exactly on a half.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/AmiscStats.h"
#include "data/Command_Stat.h"
#include "tests/data/StatUnit.h"
#include "tests/data/StoreFixture.h"

namespace {

using namespace Define::Amisc;

// Selectors 1 and 3 add, 2 and 4 subtract, and other values give 0. With pct at 1 the param is a
// percentage of the stat, so 10 of 250 gives 25; with 0 or 2 it counts as it stands. A negative
// param keeps its sign: selector 1 with -10 percent of 250 gives -25.
TEST(CalcValueTest, SelectorSignAndPercent) {
    struct Case {
        int add, pct, param;
        float stat, expected;
    };
    const Case cases[] = {
        {1, 0, 5, 100.0f, 5.0f},    {3, 0, 5, 100.0f, 5.0f},    {2, 0, 5, 100.0f, -5.0f},
        {4, 0, 5, 100.0f, -5.0f},   {1, 1, 10, 250.0f, 25.0f},  {4, 1, 10, 250.0f, -25.0f},
        {1, 1, -10, 250.0f, -25.0f}, {1, 2, 10, 250.0f, 10.0f}, {0, 1, 10, 250.0f, 0.0f},
        {5, 0, 10, 250.0f, 0.0f},   {-1, 0, 10, 250.0f, 0.0f},  {3, 1, 3, 11.32f, 0.3396f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CalcValue(c.add, c.pct, c.param, c.stat), c.expected)
            << c.add << " " << c.pct << " " << c.param << " " << c.stat;
}

// Weapons fill the slots from the front and the remaining slots keep their defaults, which the
// power formula counts as empty. There are three slots, so pass no more than three weapons.
Command_Stat Stats(std::vector<Weapon_Stat> weapons, float hp, float def, float avoid) {
    Command_Stat s;
    for (std::size_t i = 0; i < weapons.size(); ++i) s.weapon_stat[i] = weapons[i];
    s.armory_stat.hp = hp;
    s.armory_stat.def = def;
    s.armory_stat.avoid = avoid;
    return s;
}

// Mind the order of the arguments: all four are floats, so a swapped pair compiles and only shifts
// the power.
Weapon_Stat Weapon(float atk, float hit, float cri, float turn) {
    Weapon_Stat w;
    w.atk = atk;
    w.hit = hit;
    w.cri = cri;
    w.turn = turn;
    return w;
}

// In the worked example the weapon gives 155 * 3 * (22.64 + 5.66) / 1.5 * 0.008 = 70.184, where
// 22.64 is a quarter of hit and 5.66 is half of cri. The two empty slots add 200 each, and half of
// hp 1705 adds 852.5.
TEST(CalcPowerTest, PowerOfStatsRoundsHalfToEven) {
    struct Case {
        const char* name;
        Command_Stat stat;
        float expected;
    };
    // The halves come from hp: 5 gives 602.5, which goes to 602, and 7 gives 603.5, which goes to
    // 604. A weapon with no turns is not divided by 1.5, so it gives 60 instead of 40, and two
    // empty slots bring that to 460.
    const Case cases[] = {
        // 70.184 + 400 + 852.5 + 200 + 66.6 = 1589.284
        {"worked example", Stats({Weapon(155.0f, 90.56f, 11.32f, 2.0f)}, 1705.0f, 50.0f, 22.2f), 1589.0f},
        {"three empty slots", Stats({}, 0.0f, 0.0f, 0.0f), 600.0f},
        {"half below goes down to even", Stats({}, 5.0f, 0.0f, 0.0f), 602.0f},
        {"half above goes up to even", Stats({}, 7.0f, 0.0f, 0.0f), 604.0f},
        // 100 * 3 * (20 + 5) / 1.5 * 0.008 = 40 for each of three slots.
        {"three weapons", Stats({Weapon(100, 80, 10, 2), Weapon(100, 80, 10, 2), Weapon(100, 80, 10, 2)}, 0, 0, 0),
         120.0f},
        {"no turns", Stats({Weapon(100, 80, 10, 0)}, 0, 0, 0), 460.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(CalcPower(c.stat), c.expected);
        EXPECT_FLOAT_EQ(CalcPower(&c.stat), c.expected);
    }
    // The cast picks the overload, since a bare nullptr would fit more than one pointer type.
    EXPECT_EQ(CalcPower(static_cast<const Command_Stat*>(nullptr)), 0.0f);
}

// The stats are derived from the unit's rows here, and must come to the same total as the stats
// typed in by hand for the worked example.
TEST(CalcPowerTest, TheWorkedCommanderHasThePowerOfItsStats) {
    StatUnit unit;
    const Command_Info info = unit.Info();
    EXPECT_FLOAT_EQ(CalcPower(Command_Stat(info, unit.tables)), 1589.0f);
    EXPECT_FLOAT_EQ(CalcPower(&info), 1589.0f);
}

// A missing row has to end the calculation at 0. Going on with empty stats would give 600, the
// value of three empty slots.
TEST(CalcPowerTest, ACommandInfoWithoutItsOwnedRowsHasNoPower) {
    StatUnit unit;
    Command_Info no_armory = unit.Info();
    no_armory.armory_inven.reset();
    Command_Info no_commander = unit.Info();
    no_commander.char_inven.reset();
    EXPECT_EQ(CalcPower(&no_armory), 0.0f);
    EXPECT_EQ(CalcPower(&no_commander), 0.0f);
    EXPECT_EQ(CalcPower(static_cast<const Command_Info*>(nullptr)), 0.0f);
}

// The worked commander and its unit as the store holds them.
class StorePowerTest : public StoreFixture {
protected:
    // The base set-up runs first, so nothing it does to the store can undo the rows filled in
    // here.
    void SetUp() override {
        StoreFixture::SetUp();
        const StatUnit unit;
        Rating_Info rating;
        rating.id = "rt0002";
        store.List_Rating = engine::List<Rating_Info>({Row(rating)});
        store.List_CharacterInfo = engine::List<Character_Info>({Row(unit.commander)});
        store.List_CharLevel = engine::List<CharLevel_Info>({Row(unit.level)});
        // Two level rows for the same armory make the level matter: the owned armory must use its
        // own level, the stage enemy level 1.
        ArmoryLevel_Info first = unit.armory_level;
        first.level = 1;
        store.List_ArmoryLevel = engine::List<ArmoryLevel_Info>({Row(first), Row(unit.armory_level)});
        store.List_Armory = engine::List<Armory_Info>({Row(unit.armory)});
        store.List_Weapon = engine::List<Weapon_Info>({Row(*unit.weapons[0])});
        // The player's armory is found by seq, not by armory id. The 31 here and the commander's
        // armory_seq below have to stay equal, or the power falls to 0.
        UserArmoryInven_Info item;
        item.seq = 31;
        item.armory_id = unit.armory.id;
        item.level = unit.armory_level.level;
        store.List_User_Armory = engine::List<UserArmoryInven_Info>({Row(item)});
        commander = Row(UserCharInven_Info());
        commander->cha_id = unit.commander.id;
        commander->level = unit.level.level;
        commander->armory_seq = 31;
    }

    // Not placed in a store list; tests pass it in directly and change its armory_seq to break the
    // link to the armory.
    engine::Ref<UserCharInven_Info> commander;
};

TEST_F(StorePowerTest, OwnedCommanderCountsOnlyWithItsArmory) {
    WarningCapture warnings;
    EXPECT_FLOAT_EQ(CalcPower(commander), 1589.0f);
    // A complete unit must not only have the right power but also get there without a warning from
    // any lookup on the way.
    EXPECT_TRUE(warnings.lines.empty());

    // Zero means no armory is assigned, and the power is 0 even though the commander row itself is
    // complete.
    commander->armory_seq = 0;
    EXPECT_EQ(CalcPower(commander), 0.0f);
    commander->armory_seq = 32;  // not in the player's list
    EXPECT_EQ(CalcPower(commander), 0.0f);
    EXPECT_EQ(CalcPower(engine::Ref<UserCharInven_Info>()), 0.0f);
}

// An enemy row names an armory but no level for it, so the level 1 row is used whatever the
// commander's level. The sum in the body comes to 1511.784, which rounds to 1512, below the 1589
// of the owned unit with its higher armory level.
TEST_F(StorePowerTest, StageEnemyIsLevel1ArmoryUnderItsCommander) {
    auto enemy = Row(Enemy_Info());
    enemy->cha_id = "ch0007";
    enemy->cha_level = 11;
    enemy->armory_id = "ar1001";
    // hp 1000 at level 1, 1550 with leadership 55: 70.184 + 400 + 775 + 200 + 66.6
    EXPECT_FLOAT_EQ(CalcPower(enemy), 1512.0f);
    EXPECT_EQ(CalcPower(engine::Ref<Enemy_Info>()), 0.0f);
}

// The grade is the lower of two limits. Points pass one threshold per grade, so 450 passes four
// and gives rk0005. From rk0009 up a rank is needed too: ranks 1 to 3 allow rk0011, 4 to 10 allow
// rk0010, and 11 to 50 allow rk0009. With 850 points even rank 2 stays at rk0009.
TEST(CalPvpGradeTest, ThresholdsThenRankForTheTopGrades) {
    auto grades = engine::List<Pvp_Info>::Empty();
    for (int i = 0; i <= 10; ++i) {
        auto row = engine::MakeRef<Pvp_Info>();
        // These ids have three digits, rk007 for row 7, while the answers have four. The grade
        // follows from the row's position in the list and not from its id.
        row->id = "rk" + std::to_string(1000 + i).substr(1);
        row->rank_point = i * 100;  // G[1..10] = 100 .. 1000
        grades.push_back(row);
    }
    using Rankers = std::vector<std::pair<int, int>>;  // rank, points
    struct Case {
        int point;
        Rankers rankers;
        const char* expected;
    };
    const Case cases[] = {
        {-5, {}, "rk0001"},
        {99, {}, "rk0001"},
        {100, {}, "rk0002"},
        {450, {}, "rk0005"},
        {699, {{1, 699}}, "rk0007"},
        {700, {{1, 700}}, "rk0008"},
        {1000, {{1, 1000}}, "rk0011"},
        {1000, {{3, 1000}}, "rk0011"},
        {1000, {{4, 1000}}, "rk0010"},
        {1000, {{10, 1000}}, "rk0010"},
        {1000, {{11, 1000}}, "rk0009"},
        {1000, {{50, 1000}}, "rk0009"},
        {1000, {{60, 1000}}, "rk0008"},
        {950, {{2, 950}}, "rk0010"},
        {850, {{2, 850}}, "rk0009"},
        {799, {{1, 799}}, "rk0008"},
        // The first ranker with these points decides.
        {1000, {{1, 1200}, {5, 1000}, {2, 1000}}, "rk0010"},
        // Nobody in the list has these points: unranked.
        {1000, {{1, 1200}, {2, 990}}, "rk0008"},
        {5000, {}, "rk0008"},
    };
    // The rank is not passed in. It is looked up in the ranking by points, which is why most cases
    // list a ranker with exactly the points asked about.
    for (const Case& c : cases) {
        auto rankers = engine::List<PvpRanker_Info>::Empty();
        for (const auto& [rank, point] : c.rankers) {
            auto r = engine::MakeRef<PvpRanker_Info>();
            r->rank = rank;
            r->pvp_point = point;
            rankers.push_back(r);
        }
        EXPECT_EQ(CalPvpGrade(c.point, grades, rankers), c.expected) << c.point;
    }
    // A ranking never loaded is no ranking.
    EXPECT_EQ(CalPvpGrade(1000, grades, engine::List<PvpRanker_Info>()), "rk0008");
}

// Climbing stops at the first position that has no row, whether the list is too short or holds a
// null there. The answer is the grade reached so far.
TEST(CalPvpGradeTest, AGradeWithoutItsRowCannotBePassed) {
    auto first_five = engine::List<Pvp_Info>::Empty();
    for (int i = 0; i < 5; ++i) {
        auto row = engine::MakeRef<Pvp_Info>();
        row->rank_point = i * 100;
        first_five.push_back(row);
    }
    auto no_tenth = engine::List<Pvp_Info>::Empty();
    for (int i = 0; i <= 10; ++i) {
        auto row = engine::MakeRef<Pvp_Info>();
        row->rank_point = i * 100;
        no_tenth.push_back(i == 10 ? nullptr : row);
    }
    auto top = engine::List<PvpRanker_Info>::Empty();
    // Rank 1 with 1000 points allows the top grade, so only the missing rows can hold the results
    // below down.
    top.push_back(engine::MakeRef<PvpRanker_Info>(PvpRanker_Info{1, 0, "", 1000, "", ""}));

    WarningCapture warnings;
    // 350 fails the threshold of 400 at position 4, so the gap at position 5 is never reached and
    // nothing is logged.
    EXPECT_EQ(CalPvpGrade(350, first_five, top), "rk0004");
    EXPECT_EQ(CalPvpGrade(450, first_five, top), "rk0005");
    EXPECT_EQ(CalPvpGrade(1000, first_five, top), "rk0005");
    EXPECT_EQ(CalPvpGrade(1000, no_tenth, top), "rk0010");
    EXPECT_EQ(CalPvpGrade(1000, engine::List<Pvp_Info>(), top), "rk0001");
    // Four of the five calls run into a gap, but two of them meet the same one at position 5, and
    // a position is reported once.
    EXPECT_EQ(warnings.lines.size(), 3u);  // positions 5, 10 and 1, each once
    EXPECT_EQ(warnings.Mentions("position 5"), 1);
    EXPECT_EQ(warnings.Mentions("position 10"), 1);
    // The semicolon keeps this from also matching the line about position 10.
    EXPECT_EQ(warnings.Mentions("position 1;"), 1);
}

// The short overload takes thresholds and ranking from the store. 1000 points need the ranker row,
// while 250 pass two thresholds and need no rank.
TEST_F(StorePowerTest, GradeReadsTheStoresTables) {
    for (int i = 0; i <= 10; ++i) {
        auto row = engine::MakeRef<Pvp_Info>();
        row->rank_point = i * 100;
        store.List_PvpInfo.push_back(row);
    }
    store.List_PvpRankerInfo.push_back(engine::MakeRef<PvpRanker_Info>(PvpRanker_Info{2, 0, "", 1000, "", ""}));
    EXPECT_EQ(CalPvpGrade(1000), "rk0011");
    EXPECT_EQ(CalPvpGrade(250), "rk0003");
}

// Each level above the first adds 1 percent for a commander and 5 percent for an armory. Level 4
// of 50 is 51.5 and goes to 52, and level 6 is 52.5 and also goes to 52, which plain rounding up
// of halves would miss.
TEST(LevelAbilityTest, ScaledAndRoundedHalfToEven) {
    struct Case {
        // A function pointer lets both formulas share one table; the failure message compares it
        // to tell which one was called.
        int (*formula)(int, int);
        int level, stat, expected;
    };
    const Case cases[] = {
        {CharLvAbility, 11, 100, 110},   {CharLvAbility, 1, 73, 73},     {CharLvAbility, 2, 50, 50},  // 50.5
        {CharLvAbility, 4, 50, 52},      // 51.5
        {CharLvAbility, 6, 50, 52},      // 52.5
        {CharLvAbility, 2, 150, 152},    // 151.5
        {CharLvAbility, 3, 33, 34},      // 33.66
        {ArmoryLvAbility, 3, 1000, 1100}, {ArmoryLvAbility, 2, 10, 10},  // 10.5
        {ArmoryLvAbility, 2, 30, 32},     // 31.5
        {ArmoryLvAbility, 5, 1000, 1200}, {ArmoryLvAbility, 1, 999, 999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.formula(c.level, c.stat), c.expected)
            << (c.formula == CharLvAbility ? "char " : "armory ") << c.level << " " << c.stat;
}

}  // namespace
