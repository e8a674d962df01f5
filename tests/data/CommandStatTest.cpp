/*
 * Checks the stats that Command_Stat works out for one commander and unit, from levels through
 * training, reinforcement, abilities and medals to the commander's influence. Each row of a table
 * alters a default StatUnit, picks a reader for one stat and gives the final value; a single loop
 * builds the stat twice per row and compares values and logged warnings. Since only end results
 * are compared, a change in the order of two steps shows up as a different number. Separate tests
 * cover further weapon slots, repeated warnings and the addition of partial records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/Command_Stat.h"
#include "tests/data/StatUnit.h"

namespace {

using Read = float (*)(const Command_Stat&);

// An empty first slot yields NaN, which EXPECT_FLOAT_EQ never accepts, so a case that lost its
// weapon fails on the value instead of dereferencing an empty slot.
float Slot0(const Command_Stat& s, float Weapon_Stat::*field) {
    return s.weapon_stat[0] ? (*s.weapon_stat[0]).*field : std::numeric_limits<float>::quiet_NaN();
}

const Read Ap = [](const Command_Stat& s) { return s.char_stat.ap; };
const Read Ls = [](const Command_Stat& s) { return s.char_stat.ls; };
const Read Smt = [](const Command_Stat& s) { return s.char_stat.smt; };
const Read Hp = [](const Command_Stat& s) { return s.armory_stat.hp; };
const Read Def = [](const Command_Stat& s) { return s.armory_stat.def; };
const Read Avoid = [](const Command_Stat& s) { return s.armory_stat.avoid; };
const Read Atk = [](const Command_Stat& s) { return Slot0(s, &Weapon_Stat::atk); };
const Read Cri = [](const Command_Stat& s) { return Slot0(s, &Weapon_Stat::cri); };
const Read Hit = [](const Command_Stat& s) { return Slot0(s, &Weapon_Stat::hit); };
const Read Speed = [](const Command_Stat& s) { return Slot0(s, &Weapon_Stat::speed); };
const Read Ammo = [](const Command_Stat& s) { return Slot0(s, &Weapon_Stat::ammo); };
const Read Turn = [](const Command_Stat& s) { return Slot0(s, &Weapon_Stat::turn); };
const Read Weapons = [](const Command_Stat& s) {
    float n = 0;
    for (const auto& slot : s.weapon_stat) n += slot ? 1.0f : 0.0f;
    return n;
};

struct Case {
    const char* name;
    std::function<void(StatUnit&)> setup;
    Read read;
    float expected;
    // Text of the one warning the case must log however often it runs; null for none.
    const char* warning = nullptr;
};

void None(StatUnit&) {}
// With ls at 0 the influence on hp and evasion drops out and the earlier steps can be read
// directly: the levelled hp is 1100 instead of 1100 * 1.55 = 1705.
void NoLeadership(StatUnit& u) { u.commander.ls = 0; }

// The expected numbers rest on a default ap of 100 and hp of 1000, each times 1.1 for its level, a
// levelled ls of 55 and a weapon speed of 11. Hp and atk then grow by ls percent: 1100 * 1.55 =
// 1705 and 100 * 1.55 = 155. Speed shrinks only in its part above 1, by half a percent per point
// of ap: 1 + 10 * (1 - 0.55) = 5.5.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // The worked example: levels, then the commander's influence.
        {"example ap", None, Ap, 110.0f},
        {"example ls", None, Ls, 55.0f},
        {"example smt", None, Smt, 44.0f},
        {"example hp", None, Hp, 1705.0f},
        {"example def", None, Def, 50.0f},
        {"example avoid", None, Avoid, 22.2f},
        {"example atk", None, Atk, 155.0f},
        {"example cri", None, Cri, 11.32f},
        {"example hit", None, Hit, 90.56f},
        {"example speed", None, Speed, 5.5f},
        {"example ammo", None, Ammo, 5.0f},
        {"example turn", None, Turn, 2.0f},
        {"speed cut clamped to nine tenths",
         [](StatUnit& u) {
             // At level 1 the ap stays 250, which would cut 125 percent; held at 90 percent, the
             // cut leaves 1 + 10 * 0.1 = 2.
             u.level.level = 1;
             u.commander.ap = 250;
         },
         Speed, 2.0f},
        {"level 1 has no level factor",
         [](StatUnit& u) { u.level.level = 1; }, Ap, 100.0f},

        // Training.
        {"training speed bonus lowers speed before the commander step",
         [](StatUnit& u) { u.Train(3, "st0010", 1, 0, 2); }, Speed, 4.6f},
        {"training for another weapon type", [](StatUnit& u) { u.Train(3, "st0010", 1, 0, 2, "wt0002"); }, Speed,
         5.5f},
        {"training ap percent of the levelled ap", [](StatUnit& u) { u.Train(1, "st0001", 1, 1, 10); }, Ap, 121.0f},
        {"training selector 2 subtracts", [](StatUnit& u) { u.Train(1, "st0003", 2, 0, 4); }, Smt, 40.0f},
        {"training selector 0 changes nothing", [](StatUnit& u) { u.Train(1, "st0001", 0, 0, 50); }, Ap, 110.0f},
        {"training stat id of another part", [](StatUnit& u) { u.Train(1, "st0004", 1, 0, 50); }, Ap, 110.0f},
        {"training hp percent of the levelled hp",
         [](StatUnit& u) {
             NoLeadership(u);
             u.Train(2, "st0004", 1, 1, 10);
         },
         Hp, 1210.0f},
        {"training for another armory type", [](StatUnit& u) { u.Train(2, "st0005", 1, 0, 10, "at2001"); }, Def,
         50.0f},
        {"training for its own armory type", [](StatUnit& u) { u.Train(2, "st0005", 1, 0, 10, "at1001"); }, Def,
         60.0f},
        {"training ammo percent of ammo_ea", [](StatUnit& u) { u.Train(3, "st0012", 3, 1, 40); }, Ammo, 7.0f},

        // Reinforcement.
        {"reinforcement hp percent of the levelled hp",
         [](StatUnit& u) {
             NoLeadership(u);
             // The 1 makes the amount a percentage, here 110 of the levelled 1100. A 0 makes it a
             // plain amount, as in the next case, where speed becomes 1 + (11 - 2 - 1) * 0.45 =
             // 4.6.
             u.Reinforce(0, "st0004", 1, 10);
         },
         Hp, 1210.0f},
        {"reinforcement speed always makes faster", [](StatUnit& u) { u.Reinforce(1, "st0010", 0, 2); }, Speed,
         4.6f},
        {"reinforcement ammo percent of ammo_ea", [](StatUnit& u) { u.Reinforce(2, "st0012", 1, 40); }, Ammo, 7.0f},
        {"reinforcement type the table lacks adds nothing",
         [](StatUnit& u) {
             u.Reinforce(0, "st0005", 0, 10);
             u.rf[0]->rf_id = "rf0404";
         },
         Def, 50.0f, "rf0404"},

        // Special abilities.
        {"sa0015 adds a share of the defence to evasion",
         [](StatUnit& u) {
             NoLeadership(u);
             u.armory.def = 80;
             u.armory.avoid = 30;
             u.Ability("sa0015", 1, 0, 0, 1, 10);
         },
         Avoid, 38.0f},
        {"sa0001 hp percent of the table hp, not levelled",
         [](StatUnit& u) {
             NoLeadership(u);
             // The share is of the table's 1000, so the result is 1100 + 100 = 1200, where the
             // same 10 percent from training gives 1210.
             u.Ability("sa0001", 1, 1, 10);
         },
         Hp, 1200.0f},
        {"an absent ability entry is skipped",
         [](StatUnit& u) {
             u.armory.sa_id_1 = "sa0404";
             // The empty entry stands ahead of the ability added next, so 50 + 5 = 55 shows that
             // the walk goes on past a gap. sa_id_1 supplies the id for the warning.
             u.abilities.emplace_back();
             u.Ability("sa0002", 1, 0, 5);
         },
         Def, 55.0f, "sa0404"},
        {"a unit without a first ability names none", [](StatUnit& u) { u.abilities.emplace_back(); }, Def, 50.0f},
        {"type 3 ability: armour part", [](StatUnit& u) { u.Ability("sa0014", 3, 0, 10, 0, 5); }, Def, 55.0f},
        {"type 3 ability: weapon part", [](StatUnit& u) { u.Ability("sa0014", 3, 0, 10, 0, 5); }, Atk, 170.5f},
        {"type 1 ability has no weapon part", [](StatUnit& u) { u.Ability("sa0014", 1, 0, 10, 0, 5); }, Atk,
         155.0f},
        {"weapon ability of another weapon type", [](StatUnit& u) { u.Ability("sa0007", 2, 0, 10, 0, 10); }, Atk,
         155.0f},
        {"negative param lowers the stat", [](StatUnit& u) { u.Ability("sa0003", 2, 0, -5); }, Cri, 5.66f},

        // Medals.
        {"sea commander's medal changes the weapons of a land unit",
         [](StatUnit& u) {
             // For weapon stats the medal's branch is matched against the commander's property_id,
             // not the unit's. Here the bonus counts, 110 * 1.55 = 170.5; in the next case only
             // the unit has the branch and atk stays at 155.
             u.commander.property_id = "ab0002";
             u.Medal(3, "ab0002", "st0007", 1, 0, 10);
         },
         Atk, 170.5f},
        {"sea medal on a land commander with a sea unit",
         [](StatUnit& u) {
             u.armory.property_id = "ab0002";
             u.Medal(3, "ab0002", "st0007", 1, 0, 10);
         },
         Atk, 155.0f},
        {"medal ap percent of the ap after training",
         [](StatUnit& u) {
             u.Train(1, "st0001", 1, 0, 10);
             // Training comes first, 110 + 10 = 120, and the medal takes its 10 percent of that:
             // 132. In the other order the result would be 110 + 11 + 10 = 131.
             u.Medal(1, "ab0000", "st0001", 1, 1, 10);
         },
         Ap, 132.0f},
        {"second medal percent of the ap after the first",
         [](StatUnit& u) {
             u.Medal(1, "ab0000", "st0001", 1, 0, 10);
             // Selector 4 subtracts, so the effects run 110 + 10 = 120, then 120 - 60 = 60. A
             // share of the levelled 110 would leave 65.
             u.Medal(1, "ab0000", "st0001", 4, 1, 50);
         },
         Ap, 60.0f},
        {"medal hp percent of the current hp",
         [](StatUnit& u) {
             NoLeadership(u);
             u.Reinforce(0, "st0004", 0, 100);
             u.Medal(2, "ab0001", "st0004", 1, 1, 10);
         },
         Hp, 1320.0f},
        {"medal of another branch on the unit", [](StatUnit& u) { u.Medal(2, "ab0003", "st0005", 1, 0, 10); }, Def,
         50.0f},
        {"medal speed bonus makes faster", [](StatUnit& u) { u.Medal(3, "ab0000", "st0010", 1, 0, 1); }, Speed,
         5.05f},
        {"medal effect the table lacks",
         [](StatUnit& u) {
             u.Medal(1, "ab0000", "st0001", 1, 0, 10);
             u.medals[0].me_id_1 = "me0404";
         },
         Ap, 110.0f, "me0404"},

        // Rows the tables lack.
        {"no armory row: no weapons", [](StatUnit& u) { u.has_armory = false; }, Weapons, 0.0f},
        {"no armory row: no armour", [](StatUnit& u) { u.has_armory = false; }, Hp, 0.0f},
        {"owned unit without its table row: commander part only", [](StatUnit& u) { u.has_armory_row = false; },
         Ap, 110.0f, "ar1001"},
        {"no commander level row: no level factor", [](StatUnit& u) { u.has_level = false; }, Ap, 100.0f,
         "rt0002 level 11"},
        {"no armory level row: no level factor", [](StatUnit& u) { u.has_armory_level = false; }, Hp, 1550.0f,
         "rt0002 level 3"},
        {"no commander row: weapons without influence", [](StatUnit& u) { u.has_commander = false; }, Speed, 11.0f,
         "ch0007"},
    };
    return cases;
}

// Both stats come from the same info and tables. Equal values show that the first build did not
// alter what the second reads, and a single warning shows that the second did not repeat it.
TEST(CommandStatTest, EachStepInItsOrder) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        StatUnit unit;
        c.setup(unit);
        WarningCapture warnings;
        const Command_Info info = unit.Info();
        const Command_Stat first(info, unit.tables);
        const Command_Stat again(info, unit.tables);
        EXPECT_FLOAT_EQ(c.read(first), c.expected);
        EXPECT_FLOAT_EQ(c.read(again), c.expected);
        if (c.warning) {
            ASSERT_EQ(warnings.lines.size(), 1u);
            EXPECT_EQ(warnings.Mentions(c.warning), 1);
        } else {
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
        }
    }
}

TEST(CommandStatTest, EverySlotWithAWeaponGetsTheBonusesEmptySlotsStayEmpty) {
    StatUnit unit;
    unit.weapons[2] = StatUnit::Weapon("wp0003", "wt0003");
    unit.weapons[2]->atk = 40;
    unit.Reinforce(0, "st0007", 1, 50);
    const Command_Stat stat(unit.Info(), unit.tables);
    ASSERT_TRUE(stat.weapon_stat[0] && stat.weapon_stat[2]);
    EXPECT_FALSE(stat.weapon_stat[1]);
    // Each percentage is of the slot's own row.
    EXPECT_FLOAT_EQ(stat.weapon_stat[0]->atk, 150.0f * 1.55f);
    // Half of this row's own 40 is added, giving 60; half of the first slot's 100 would give 90.
    EXPECT_FLOAT_EQ(stat.weapon_stat[2]->atk, 60.0f * 1.55f);
}

TEST(CommandStatTest, AMissingRowWarnsOncePerIdAcrossCommanders) {
    // The capture spans the loop while each round makes its own unit and tables, so the memory of
    // reported ids has to outlive both. Three rounds with rf0501 repeated leave two lines.
    WarningCapture warnings;
    for (const char* id : {"rf0501", "rf0502", "rf0501"}) {
        StatUnit unit;
        unit.Reinforce(0, "st0005", 0, 10);
        unit.rf[0]->rf_id = id;
        const Command_Stat stat(unit.Info(), unit.tables);
        EXPECT_FLOAT_EQ(stat.armory_stat.def, 50.0f);
    }
    EXPECT_EQ(warnings.lines.size(), 2u);
    EXPECT_EQ(warnings.Mentions("rf0501"), 1);
    EXPECT_EQ(warnings.Mentions("rf0502"), 1);
}

TEST(CommandStatTest, PartialRecordsSumAndDropTheBattleFields) {
    Char_Stat c1{1.0f, 2.0f, 3.0f};
    Char_Stat c2{0.5f, 0.25f, -3.0f};
    const Char_Stat c = c1 + c2;
    EXPECT_EQ(c.ap, 1.5f);
    EXPECT_EQ(c.ls, 2.25f);
    EXPECT_EQ(c.smt, 0.0f);

    Armory_Stat a1{10.0f, 2.0f, 1.0f, 7.0f};
    // Both operands carry 7 as their fourth value, so a ca that was summed would read 14 instead
    // of 0.
    Armory_Stat a2{1.0f, 1.0f, 1.0f, 7.0f};
    const Armory_Stat a = a1 + a2;
    EXPECT_EQ(a.hp, 11.0f);
    EXPECT_EQ(a.def, 3.0f);
    EXPECT_EQ(a.avoid, 2.0f);
    EXPECT_EQ(a.ca, 0.0f);

    Weapon_Stat w1{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 9.0f};
    Weapon_Stat w2{1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 9.0f};
    const Weapon_Stat w = w1 + w2;
    EXPECT_EQ(w.atk, 2.0f);
    EXPECT_EQ(w.cri, 3.0f);
    EXPECT_EQ(w.hit, 4.0f);
    EXPECT_EQ(w.speed, 3.0f);
    EXPECT_EQ(w.ammo, 6.0f);
    EXPECT_EQ(w.turn, 7.0f);
    EXPECT_EQ(w.cur_turn, 0.0f);
}

}  // namespace
