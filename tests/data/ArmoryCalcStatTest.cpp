/*
 * Checks the stats ArmoryCalcStat works out for a unit without a commander, either an owned item
 * or a bare table row. The calculation goes from the unit's rating to a level row, then adds
 * reinforcement and ability contributions to the armory stats and to the stats of the filled
 * weapon slots. The fixture fills the store's tables and an owned item of level 5; a test changes
 * these rows first and constructs the ArmoryCalcStat afterwards, because the work is done in the
 * constructor. The last test calls the two ability functions directly, without the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ArmoryCalcStat.h"
#include "data/Command_Stat.h"
#include "tests/data/StatUnit.h"
#include "tests/data/StoreFixture.h"

namespace {

using Define::ArmoryCalcStat;

// An "rt1002" unit with two weapons (slots 1 and 3), two reinforcement slots and abilities; level
// rows under both the unit's own rating and the "rt0" one, with different ids to tell them apart.
class ArmoryCalcStatTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        store.List_Rating = engine::List<Rating_Info>({Rating("rt1002"), Rating("rt0002")});
        // In the expected values hp grows by 5 % of the table value per level above 1: 1000 gives
        // 1100 at level 3 and 1200 at level 5. Row 11 is the decoy that a lookup by the unit's own
        // rating would find.
        store.List_ArmoryLevel = engine::List<ArmoryLevel_Info>(
            {Level(11, "rt1002", 5), Level(21, "rt0002", 1), Level(25, "rt0002", 5), Level(23, "rt0002", 3)});

        armory = engine::MakeRef<Armory_Info>();
        armory->id = "ar2001";
        armory->rating_id = "rt1002";
        armory->hp = 1000;
        armory->def = 40;
        armory->avoid = 15;
        armory->wp_id_1 = "wp0001";
        // The id "0" marks an empty slot, so weapon stat 1 stays null while 0 and 2 are filled.
        armory->wp_id_2 = "0";
        armory->wp_id_3 = "wp0003";
        armory->rf_id_1 = "rfa";
        armory->rf_id_2 = "rfb";
        armory->sa_id_1 = "sa0002";
        armory->sa_id_2 = "sa0014";
        store.List_Armory = engine::List<Armory_Info>({armory});

        store.List_Weapon = engine::List<Weapon_Info>({Row(StatUnit::Weapon("wp0001", "wt0001")),
                                                       Row(StatUnit::Weapon("wp0003", "wt0003"))});
        // Slot a: hp; slot b: evasion and atk.
        store.List_ArmoryRFType = engine::List<ArmoryRF_Type>({RFType("rfa", "st0004", "st0000"),
                                                               RFType("rfb", "st0006", "st0007")});
        // After id and level come the percent flag and value of the first stat, then those of the
        // second. At level 1 rfb gives a flat 3 to evasion and 50 % to atk; the level 0 rows add
        // nothing.
        store.List_ArmoryRF = engine::List<ArmoryRF_Info>(
            {RF("rfa", 0, 0, 0, 0, 0), RF("rfa", 2, 1, 10, 0, 0), RF("rfb", 0, 0, 0, 0, 0), RF("rfb", 1, 0, 3, 1, 50)});
        store.List_ArmorySA = engine::List<ArmorySA_Info>({SA("sa0002", 1, 0, 10, 0, 0), SA("sa0014", 3, 0, 7, 0, 6),
                                                           SA("sa0003", 2, 1, 50, 0, 0)});

        item = engine::MakeRef<UserArmoryInven_Info>();
        item->armory_id = "ar2001";
        item->level = 5;
    }

    static engine::Ref<Rating_Info> Rating(const char* id) {
        Rating_Info r;
        r.id = id;
        return Row(r);
    }
    static engine::Ref<ArmoryLevel_Info> Level(int id, const char* rating, int level) {
        ArmoryLevel_Info l;
        l.id = id;
        l.rating_id = rating;
        l.level = level;
        return Row(l);
    }
    static engine::Ref<ArmoryRF_Type> RFType(const char* id, const char* st1, const char* st2) {
        ArmoryRF_Type t;
        t.id = id;
        t.st_id_1 = st1;
        t.st_id_2 = st2;
        return Row(t);
    }
    static engine::Ref<ArmoryRF_Info> RF(const char* rf_id, int level, int pct1, int p1, int pct2, int p2) {
        ArmoryRF_Info r;
        r.rf_id = rf_id;
        r.level = level;
        r.is_percent_1 = pct1;
        r.param_1 = p1;
        r.is_percent_2 = pct2;
        r.param_2 = p2;
        return Row(r);
    }
    static engine::Ref<ArmorySA_Info> SA(const char* id, int type, int pct1, int p1, int pct2, int p2) {
        ArmorySA_Info s;
        s.id = id;
        s.type = type;
        s.is_percent_1 = pct1;
        s.param1 = p1;
        s.is_percent_2 = pct2;
        s.param2 = p2;
        return Row(s);
    }

    engine::Ref<Armory_Info> armory;
    engine::Ref<UserArmoryInven_Info> item;
};

TEST_F(ArmoryCalcStatTest, AnRt1UnitTakesItsLevelRowFromTheRt0Rating) {
    const ArmoryCalcStat stat(item);
    ASSERT_TRUE(stat._ArmoryLevelInfo);
    EXPECT_EQ(stat._ArmoryLevelInfo->id, 25);
    EXPECT_FLOAT_EQ(stat._ArmoryStat.hp, 1200.0f);
}

TEST_F(ArmoryCalcStatTest, GetRatingMapsOnlyTheRt1Prefix) {
    // The match is on the start of the id: "rt1002" becomes "rt0002", while "xrt1001" holds the
    // same letters further in and stays as it is. An empty id comes back empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"rt1002", "rt0002"}, {"rt1004", "rt0004"}, {"rt0003", "rt0003"},
        {"rt2001", "rt2001"}, {"xrt1001", "xrt1001"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ArmoryCalcStat::GetRating(in), out) << in;
}

TEST_F(ArmoryCalcStatTest, OwnedUnitCountsLevelReinforcementsAndOpenSlots) {
    // Slot 1 needs no flag. Slot 2 takes its ability from the armory row, but slot 6 takes it from
    // the item's own sa_id_6, so both the flag and the id are set there.
    item->rf_lv_1 = 2;
    item->rf_lv_2 = 1;
    item->is_get_sa_2 = 1;
    item->is_get_sa_6 = 1;
    item->sa_id_6 = "sa0003";
    const ArmoryCalcStat stat(item);

    ASSERT_EQ(stat._ListSAInfo.size(), 3u);
    EXPECT_EQ(stat._SAInfo->id, "sa0002");
    // hp: level 5, then 10 % of the table's 1000 (not of the levelled 1200).
    EXPECT_FLOAT_EQ(stat._ArmoryStat.hp, 1300.0f);
    // def: sa0002 +10, sa0014 +6; avoid: reinforcement +3.
    EXPECT_FLOAT_EQ(stat._ArmoryStat.def, 56.0f);
    // Defence and evasion carry no level factor: at level 5 they are still 40 and 15 before the
    // additions, so 15 + 3 is 18.
    EXPECT_FLOAT_EQ(stat._ArmoryStat.avoid, 18.0f);
    ASSERT_TRUE(stat._WeaponStat[0] && stat._WeaponStat[2]);
    EXPECT_FALSE(stat._WeaponStat[1]);
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        // atk: reinforcement 50 % of 100, sa0014 +7; cri: sa0003 50 % of 10.
        EXPECT_FLOAT_EQ(stat._WeaponStat[slot]->atk, 157.0f);
        EXPECT_FLOAT_EQ(stat._WeaponStat[slot]->cri, 15.0f);
        EXPECT_FLOAT_EQ(stat._WeaponStat[slot]->speed, 10.0f);
    }
}

TEST_F(ArmoryCalcStatTest, TableRowPreviewIsLevel1WithoutReinforcementOrAbilities) {
    // A table row has no owned state, so level 1 and reinforcement level 0 are used; the level row
    // is still looked up under the mapped rating, which gives id 21.
    const ArmoryCalcStat stat(armory);
    EXPECT_EQ(stat._ArmoryInfo, armory);
    ASSERT_TRUE(stat._ArmoryLevelInfo);
    EXPECT_EQ(stat._ArmoryLevelInfo->id, 21);
    ASSERT_TRUE(stat._RF01Info);
    EXPECT_EQ(stat._RF01Info->level, 0);
    ASSERT_TRUE(stat._SAInfo);
    // An empty list that is present tells a preview from an unknown unit, whose list is not
    // present at all. _SAInfo still names the first ability, so it must not be taken as active.
    EXPECT_TRUE(stat._ListSAInfo.present());
    EXPECT_TRUE(stat._ListSAInfo.empty());
    EXPECT_FLOAT_EQ(stat._ArmoryStat.hp, 1000.0f);
    // sa_id_1 raises defence, but the preview has no active ability.
    EXPECT_FLOAT_EQ(stat._ArmoryStat.def, 40.0f);
    ASSERT_TRUE(stat._WeaponStat[0]);
    EXPECT_FLOAT_EQ(stat._WeaponStat[0]->atk, 100.0f);
}

TEST_F(ArmoryCalcStatTest, AvailableAbilitiesFollowTheOpenSlotsInOrder) {
    item->is_get_sa_2 = 1;
    item->is_get_sa_3 = 2;  // only 1 opens a slot
    item->is_get_sa_7 = 1;
    item->sa_id_7 = "sa0003";
    item->is_get_sa_8 = 1;
    item->sa_id_8 = "sa0404";
    WarningCapture warnings;
    const auto list = ArmoryCalcStat::GetAvailableSAList(*item, *armory, store);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->id, "sa0002");
    EXPECT_EQ(list[1]->id, "sa0014");
    EXPECT_EQ(list[2]->id, "sa0003");
    // An open slot whose ability has no row keeps its place as a null entry, so users of the list
    // must check the entries before reading them.
    EXPECT_FALSE(list[3]);
    EXPECT_EQ(warnings.Mentions("sa0404"), 1);
}

TEST_F(ArmoryCalcStatTest, ReinforcementHpPercentIsOfTheTableHpHereAndOfTheLevelledHpForACommander) {
    StatUnit unit;
    unit.commander.ls = 0;
    unit.Reinforce(0, "st0004", 1, 10);
    const Command_Stat commander(unit.Info(), unit.tables);
    // 1210 is 1100 raised by 10 %, so for a commander the percentage applies to the levelled hp.
    EXPECT_FLOAT_EQ(commander.armory_stat.hp, 1210.0f);

    armory->rating_id = "rt0002";
    armory->rf_id_1 = "rf0";
    item->level = 3;
    item->rf_lv_1 = 1;
    // The same type and row go into this store, so both sides use one 10 % hp reinforcement and
    // differ only in its base: here 1100 at level 3 plus 10 % of 1000 makes 1200.
    store.List_ArmoryRFType.push_back(unit.tables.List_ArmoryRFType[0]);
    store.List_ArmoryRF.push_back(Row(*unit.rf[0]));
    const ArmoryCalcStat alone(item);
    EXPECT_FLOAT_EQ(alone._ArmoryStat.hp, 1200.0f);
}

struct MissingCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing; they get
    // the rows by reference and break one link before construction.
    void (*setup)(Armory_Info&, UserArmoryInven_Info&, ServerData&);
    float hp;
    float avoid;
    const char* warning;
};

TEST_F(ArmoryCalcStatTest, AMissingRowLeavesItsContributionOutAndWarnsOnce) {
    const MissingCase cases[] = {
        {"no rating row: no level factor",
         [](Armory_Info& a, UserArmoryInven_Info&, ServerData&) { a.rating_id = "rt0909"; }, 1000.0f, 15.0f,
         "rt0909"},
        {"no level row: no level factor", [](Armory_Info&, UserArmoryInven_Info& i, ServerData&) { i.level = 77; },
         1000.0f, 15.0f, "rt0002 level 77"},
        {"no reinforcement type",
         [](Armory_Info& a, UserArmoryInven_Info& i, ServerData& tables) {
             a.rf_id_2 = "rfz";
             i.rf_lv_2 = 1;
             // Without its type the row gives nothing.
             tables.List_ArmoryRF.push_back(RF("rfz", 1, 0, 9, 0, 9));
         },
         1200.0f, 15.0f, "rfz"},
        {"open slot without a row",
         [](Armory_Info&, UserArmoryInven_Info& i, ServerData&) {
             i.is_get_sa_9 = 1;
             i.sa_id_9 = "sa0999";
         },
         1200.0f, 15.0f, "sa0999"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // fresh rows for each case
        c.setup(*armory, *item, store);
        WarningCapture warnings;
        // The same gap is met twice but logged once, so a warning must not repeat with a second
        // construction. What remains is still counted: without the reinforcement type, hp keeps
        // its level factor and stays at 1200.
        const ArmoryCalcStat first(item);
        const ArmoryCalcStat again(item);
        EXPECT_FLOAT_EQ(first._ArmoryStat.hp, c.hp);
        EXPECT_FLOAT_EQ(again._ArmoryStat.avoid, c.avoid);
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(warnings.Mentions(c.warning), 1);
    }
}

TEST_F(ArmoryCalcStatTest, AnUnknownOrAbsentUnitLeavesEverythingEmpty) {
    item->armory_id = "ar0404";
    WarningCapture warnings;
    // The null refs are typed because the type chooses between the owned-item constructor and the
    // table-row one.
    for (const ArmoryCalcStat& stat : {ArmoryCalcStat(item), ArmoryCalcStat(engine::Ref<UserArmoryInven_Info>()),
                                       ArmoryCalcStat(engine::Ref<Armory_Info>())}) {
        EXPECT_FALSE(stat._ArmoryInfo);
        EXPECT_FALSE(stat._ArmoryLevelInfo);
        EXPECT_FALSE(stat._ListSAInfo.present());
        EXPECT_FLOAT_EQ(stat._ArmoryStat.hp, 0.0f);
        for (const auto& slot : stat._WeaponStat) EXPECT_FALSE(slot);
    }
    EXPECT_EQ(warnings.Mentions("ar0404"), 1);
}

// One special ability on the example weapon (type "wt0001", atk 100, cri 10, hit 80, speed 10,
// ammo 5, turn 2) and on an armory row with hp 1000, def 40, avoid 15.
TEST(SpecialAbilityTest, PartsByAbility) {
    // The expected values are contributions, not totals. In weapon, atk comes first, cri second,
    // speed fourth, ammo fifth and turn sixth; armour begins with hp, def and avoid.
    struct Case {
        const char* id;
        int pct1, p1, pct2, p2;
        Weapon_Stat weapon;
        Armory_Stat armour;
    };
    // Percentages are taken of the example's base values: sa0015 with 10 % twice takes 1 off the
    // speed of 10 and adds 4 to evasion, which is 10 % of defence 40. For sa0005 the sign matters:
    // -500 % of 2 turns would add 10 and is held at 2.
    const Case cases[] = {
        {"sa0001", 1, 10, 0, 0, {}, {100.0f, 0, 0, 0}},
        {"sa0002", 0, 4, 0, 0, {}, {0, 4.0f, 0, 0}},
        {"sa0003", 1, 50, 0, 0, {0, 5.0f, 0, 0, 0, 0, 0}, {}},
        {"sa0004", 0, 3, 0, 0, {0, 0, 0, -3.0f, 0, 0, 0}, {}},
        {"sa0005", 0, 1, 0, 0, {}, {}},                           // positive param: no turn change
        {"sa0005", 0, -1, 0, 0, {0, 0, 0, 0, 0, 1.0f, 0}, {}},     // negative param adds turns
        {"sa0005", 1, -500, 0, 0, {0, 0, 0, 0, 0, 2.0f, 0}, {}},   // at most the weapon's own turns
        {"sa0006", 0, 5, 1, 20, {5.0f, 0, 0, -2.0f, 0, 0, 0}, {}},  // wt0001
        {"sa0007", 0, 5, 0, 5, {}, {}},                           // wt0002 only
        {"sa0011", 1, 40, 0, 0, {0, 0, 0, 0, 2.0f, 0, 0}, {}},     // wt0001 ammo
        {"sa0010", 1, 40, 0, 0, {}, {}},                          // wt0002 ammo
        {"sa0014", 0, 7, 1, 10, {7.0f, 0, 0, 0, 0, 0, 0}, {0, 4.0f, 0, 0}},
        {"sa0015", 1, 10, 1, 10, {0, 0, 0, -1.0f, 0, 0, 0}, {0, 0, 4.0f, 0}},  // evasion from defence
        {"sa0016", 0, 9, 0, 9, {}, {}},
    };
    const Weapon_Info weapon = StatUnit::Weapon("wp0001", "wt0001");
    Armory_Info armory;
    armory.hp = 1000;
    armory.def = 40;
    armory.avoid = 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " p1 " + std::to_string(c.p1));
        // The type field keeps its default throughout, so the effect is chosen by the id, and for
        // some ids also by the weapon's type.
        ArmorySA_Info sa;
        sa.id = c.id;
        sa.is_percent_1 = c.pct1;
        sa.param1 = c.p1;
        sa.is_percent_2 = c.pct2;
        sa.param2 = c.p2;
        const Weapon_Stat w = ArmoryCalcStat::CalcWeaponStatBySA(sa, weapon);
        EXPECT_FLOAT_EQ(w.atk, c.weapon.atk);
        EXPECT_FLOAT_EQ(w.cri, c.weapon.cri);
        EXPECT_FLOAT_EQ(w.hit, c.weapon.hit);
        EXPECT_FLOAT_EQ(w.speed, c.weapon.speed);
        EXPECT_FLOAT_EQ(w.ammo, c.weapon.ammo);
        EXPECT_FLOAT_EQ(w.turn, c.weapon.turn);
        const Armory_Stat a = ArmoryCalcStat::CalcArmoryStatBySA(sa, armory);
        EXPECT_FLOAT_EQ(a.hp, c.armour.hp);
        EXPECT_FLOAT_EQ(a.def, c.armour.def);
        EXPECT_FLOAT_EQ(a.avoid, c.armour.avoid);
    }
}

}  // namespace
