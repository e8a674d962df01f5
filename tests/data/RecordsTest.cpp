/*
 * Checks the rows that are derived from table rows: the hard-mode version of an enemy, and armory
 * and weapon rows built from a reference to another row. In both cases the result must be a row of
 * its own, so that writing to it leaves the source as it was.
 */
#include <gtest/gtest.h>

#include "data/ArmoryTables.h"
#include "data/StageTables.h"

namespace {

struct HardModeCase {
    Enemy_Info source;
    float hp, def, avoid, atk, cri, hit, speed;
};

// Takes the factors in the order of the expected values in HardModeCase. The id, boss, character
// and armory fields are the same in each row, which lets the loop check them against constants.
Enemy_Info Factors(float hp, float def, float avoid, float atk, float cri, float hit, float speed) {
    Enemy_Info e;
    e.id = "en0042";
    e.is_boss = 1;
    e.cha_id = "ch0007";
    e.cha_level = 33;
    e.armory_id = "ar1002";
    e.hp = hp;
    e.def = def;
    e.avoid = avoid;
    e.atk = atk;
    e.cri = cri;
    e.hit = hit;
    e.speed = speed;
    return e;
}

TEST(EnemyInfoTest, HardModeScalesEveryFactorButSpeed) {
    // Six factors grow by half and keep their sign: 2 becomes 3, 0.5 becomes 0.75 and -4 becomes
    // -6. Speed comes back as given: 3, 5 and -1.
    const HardModeCase cases[] = {
        {Factors(2.0f, 0, 0, 0, 0, 0, 3.0f), 3.0f, 0, 0, 0, 0, 0, 3.0f},
        {Factors(1, 2, 4, 8, 10, 12, 5), 1.5f, 3, 6, 12, 15, 18, 5},
        {Factors(-2, 0.5f, 0, 0, -4, 0, -1), -3, 0.75f, 0, 0, -6, 0, -1},
    };
    for (const auto& c : cases) {
        const auto hard = c.source.HardMode();
        ASSERT_NE(hard.get(), &c.source);
        EXPECT_FLOAT_EQ(hard->hp, c.hp);
        EXPECT_FLOAT_EQ(hard->def, c.def);
        EXPECT_FLOAT_EQ(hard->avoid, c.avoid);
        EXPECT_FLOAT_EQ(hard->atk, c.atk);
        EXPECT_FLOAT_EQ(hard->cri, c.cri);
        EXPECT_FLOAT_EQ(hard->hit, c.hit);
        EXPECT_FLOAT_EQ(hard->speed, c.speed);
        EXPECT_EQ(hard->id, "en0042");
        EXPECT_EQ(hard->is_boss, 1);
        EXPECT_EQ(hard->cha_id, "ch0007");
        EXPECT_EQ(hard->cha_level, 33);
        EXPECT_EQ(hard->armory_id, "ar1002");
    }
}

TEST(EnemyInfoTest, HardModeLeavesTheTableRowAlone) {
    const Enemy_Info row = Factors(2, 2, 2, 2, 2, 2, 2);
    const auto hard = row.HardMode();
    hard->id = "changed";
    EXPECT_FLOAT_EQ(row.hp, 2.0f);
    EXPECT_EQ(row.id, "en0042");
}

TEST(RowCopyTest, CopiesOfAbsentRowsHaveDefaultsAndCopiesAreIndependent) {
    // An empty reference is a valid source and gives a row with empty texts and zero numbers.
    const Armory_Info noArmory{engine::Ref<Armory_Info>{}};
    EXPECT_TRUE(noArmory.id.empty());
    EXPECT_EQ(noArmory.hp, 0);
    const Weapon_Info noWeapon{engine::Ref<Weapon_Info>{}};
    EXPECT_TRUE(noWeapon.wp_type_id.empty());
    EXPECT_FLOAT_EQ(noWeapon.speed, 0.0f);

    auto armory = engine::MakeRef<Armory_Info>();
    armory->id = "ar0001";
    armory->sa_id_5 = "sa0031";
    armory->hp = 120;
    Armory_Info armoryCopy{armory};
    armoryCopy.hp = 999;
    EXPECT_EQ(armoryCopy.id, "ar0001");
    EXPECT_EQ(armoryCopy.sa_id_5, "sa0031");
    EXPECT_EQ(armory->hp, 120);

    auto weapon = engine::MakeRef<Weapon_Info>();
    weapon->detail = "burst";
    weapon->speed = 2.5f;
    Weapon_Info weaponCopy{weapon};
    weaponCopy.speed = 9.0f;
    EXPECT_EQ(weaponCopy.detail, "burst");
    EXPECT_FLOAT_EQ(weapon->speed, 2.5f);
}

}  // namespace
