/*
 * Checks how Command_Info gathers the rows of one unit from the store, starting from an owned
 * commander, a stage enemy or an arena opponent. Owned units follow sequence numbers to their item
 * and medals and share the table rows; an arena opponent brings its item and medals along; a stage
 * enemy gets private copies of armory and weapons scaled by its factors. The comparisons with
 * store rows test identity, not equal content, so sharing and copying can be told apart. A test
 * must change the rows before it constructs the Command_Info.
 */
#include <gtest/gtest.h>

#include "data/Command_Info.h"
#include "tests/data/StoreFixture.h"

namespace {

// A small store: one commander grade and one armory grade with level rows, a training board, two
// medals, a reinforcement type, abilities and weapons.
class CommandInfoTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        store.List_Rating = engine::List<Rating_Info>({Rating("rt0002"), Rating("rt1003")});

        Character_Info ch;
        ch.id = "ch0010";
        ch.rating_id = "rt0002";
        ch.tt_id = "tt01";
        store.List_CharacterInfo = engine::List<Character_Info>({Row(ch)});

        // The rows that nearly match are decoys: rt0001 has level 12 too, and rt0002 also has
        // level 11, so a lookup must compare both grade and level. The tests refer to these rows
        // by index, so their order matters.
        store.List_CharLevel =
            engine::List<CharLevel_Info>({CharLevel("rt0001", 12), CharLevel("rt0002", 11), CharLevel("rt0002", 12)});
        // Armory level rows are found here under the unit's own rating, rt1003, not under an rt0
        // one.
        store.List_ArmoryLevel = engine::List<ArmoryLevel_Info>(
            {ArmoryLevel("rt1003", 5), ArmoryLevel("rt1002", 5), ArmoryLevel("rt1003", 1)});

        CharacterTacticalTraining_Info tt;
        tt.id = "tt01";
        // Indices are row then column, so tta10 is row 1, column 0; the expected order of learnt
        // abilities depends on it.
        tt.tta_id = engine::Grid<engine::Str>(2, 2);
        tt.tta_id(0, 0) = "tta00";
        tt.tta_id(0, 1) = "tta01";
        tt.tta_id(1, 0) = "tta10";
        tt.tta_id(1, 1) = "tta11";
        store.List_CharacterTTInfo = engine::List<CharacterTacticalTraining_Info>({Row(tt)});
        for (const char* id : {"tta00", "tta01", "tta10", "tta11"}) {
            CharacterTacticalTrainingAbility_Info a;
            a.id = id;
            store.List_CharacterTTAInfo.push_back(Row(a));
        }

        for (const char* id : {"md0001", "md0002"}) {
            Medal_Info m;
            m.id = id;
            store.List_Medal.push_back(Row(m));
        }
        UserMedal_Info owned;
        // A commander stores the seq of an owned medal, not the medal id: 501 leads to this row,
        // and its medal_id leads to md0002 in the medal table.
        owned.seq = 501;
        owned.medal_id = "md0002";
        store.List_User_Medal = engine::List<UserMedal_Info>({Row(owned)});

        Armory_Info ar;
        ar.id = "ar0100";
        ar.rating_id = "rt1003";
        // wp_id_2 stays unset, which leaves a null in the middle of weapon_info: wp03 must land at
        // index 2, not 1.
        ar.wp_id_1 = "wp01";
        ar.wp_id_3 = "wp03";
        ar.hp = 100;
        ar.def = 33;
        ar.avoid = 10;
        // Both slots use the same reinforcement, so only their levels, 2 and 0 on the owned item,
        // tell the two rows apart.
        ar.rf_id_1 = "rf01";
        ar.rf_id_2 = "rf01";
        ar.sa_id_1 = "sa0001";
        ar.sa_id_2 = "sa0002";
        ar.sa_id_3 = "sa0003";
        store.List_Armory = engine::List<Armory_Info>({Row(ar)});

        for (int level : {0, 1, 2}) {
            ArmoryRF_Info rf;
            rf.rf_id = "rf01";
            rf.level = level;
            store.List_ArmoryRF.push_back(Row(rf));
        }
        for (const char* id : {"sa0001", "sa0002", "sa0003", "sa0020"}) {
            ArmorySA_Info sa;
            sa.id = id;
            store.List_ArmorySA.push_back(Row(sa));
        }
        store.List_Weapon = engine::List<Weapon_Info>({Weapon("wp01", 55, 3.5f), Weapon("wp03", 20, 12.5f)});

        UserArmoryInven_Info item;
        item.seq = 900;
        item.armory_id = "ar0100";
        item.level = 5;
        item.rf_lv_1 = 2;
        item.rf_lv_2 = 0;
        item.is_get_sa_2 = 1;
        item.is_get_sa_3 = 0;
        item.is_get_sa_7 = 1;
        // Slot 7 carries its ability id on the item itself, while slots 2 and 3 use the ids of the
        // armory row.
        item.sa_id_7 = "sa0020";
        item.is_get_sa_8 = 2;  // only 1 opens a slot
        item.sa_id_8 = "sa0003";
        store.List_User_Armory = engine::List<UserArmoryInven_Info>({Row(item)});
    }

    static engine::Ref<Rating_Info> Rating(const char* id) {
        Rating_Info r;
        r.id = id;
        return Row(r);
    }
    static engine::Ref<CharLevel_Info> CharLevel(const char* rating, int level) {
        CharLevel_Info l;
        l.rating_id = rating;
        l.level = level;
        return Row(l);
    }
    static engine::Ref<ArmoryLevel_Info> ArmoryLevel(const char* rating, int level) {
        ArmoryLevel_Info l;
        l.rating_id = rating;
        l.level = level;
        return Row(l);
    }
    static engine::Ref<Weapon_Info> Weapon(const char* id, int atk, float speed) {
        Weapon_Info w;
        w.id = id;
        w.atk = atk;
        w.cri = 10;
        w.hit = 70;
        w.speed = speed;
        return Row(w);
    }
    // The armory_seq decides how far Command_Info gets: 900 is the item in the store and 0 means
    // no armory. Medal slot 1 is empty, and slot 2 points at the owned medal.
    static engine::Ref<UserCharInven_Info> Commander(int armory_seq) {
        UserCharInven_Info c;
        c.seq = 1;
        c.cha_id = "ch0010";
        c.level = 12;
        c.armory_seq = armory_seq;
        c.md_seq_1 = 0;
        c.md_seq_2 = 501;
        c.is_tta = engine::Grid<int>(2, 2);
        c.is_tta(0, 1) = 1;
        c.is_tta(1, 0) = 1;
        c.is_tta(1, 1) = 2;  // only 1 marks a learnt cell
        return Row(c);
    }
};

TEST_F(CommandInfoTest, OwnCommanderGathersItsRowsFromTheStore) {
    const auto own = Commander(900);
    const Command_Info info(own);

    EXPECT_EQ(info.char_inven, own);
    EXPECT_EQ(info.char_info, store.List_CharacterInfo[0]);
    EXPECT_EQ(info.char_level_info, store.List_CharLevel[2]);  // grade rt0002 at level 12
    EXPECT_EQ(info.tt_info, store.List_CharacterTTInfo[0]);
    ASSERT_EQ(info.list_tta_info.size(), 2u);
    EXPECT_EQ(info.list_tta_info[0]->id, "tta10");  // column 0 before column 1
    EXPECT_EQ(info.list_tta_info[1]->id, "tta01");
    EXPECT_EQ(info.medal01_info, nullptr);
    EXPECT_EQ(info.medal02_info, store.List_Medal[1]);

    EXPECT_EQ(info.armory_inven, store.List_User_Armory[0]);
    EXPECT_EQ(info.armory_info, store.List_Armory[0]);
    EXPECT_EQ(info.armory_level_info, store.List_ArmoryLevel[0]);
    EXPECT_EQ(info.rf01_info, store.List_ArmoryRF[2]);
    EXPECT_EQ(info.rf02_info, store.List_ArmoryRF[0]);
    EXPECT_EQ(info.rf03_info, nullptr);
    EXPECT_EQ(info.sa_info, store.List_ArmorySA[0]);
    ASSERT_EQ(info.list_sa_info.size(), 3u);
    EXPECT_EQ(info.list_sa_info[0]->id, "sa0001");
    EXPECT_EQ(info.list_sa_info[1]->id, "sa0002");
    EXPECT_EQ(info.list_sa_info[2]->id, "sa0020");
    // Own units fight with the table's weapon rows themselves.
    EXPECT_EQ(info.weapon_info[0], store.List_Weapon[0]);
    EXPECT_EQ(info.weapon_info[1], nullptr);
    EXPECT_EQ(info.weapon_info[2], store.List_Weapon[1]);
    EXPECT_EQ(info.enemy_info, nullptr);
}

TEST_F(CommandInfoTest, CommanderWithoutArmoryStopsAfterTheCommanderPart) {
    // With armory_seq 0 the weapons, reinforcements and abilities stay null, and list_sa_info is
    // not even present; a stage enemy's list, in contrast, is present but empty.
    const Command_Info info(Commander(0));
    EXPECT_NE(info.char_info, nullptr);
    EXPECT_EQ(info.list_tta_info.size(), 2u);
    EXPECT_EQ(info.armory_inven, nullptr);
    EXPECT_EQ(info.armory_info, nullptr);
    EXPECT_EQ(info.armory_level_info, nullptr);
    EXPECT_EQ(info.rf01_info, nullptr);
    EXPECT_EQ(info.sa_info, nullptr);
    EXPECT_FALSE(info.list_sa_info.present());
    for (const auto& weapon : info.weapon_info) EXPECT_EQ(weapon, nullptr);
}

TEST_F(CommandInfoTest, ALearntCellTheBoardDoesNotNameGivesAnEmptyEntry) {
    auto own = Commander(0);
    // The third column has no ability id on the 2 by 2 board, so it yields a null entry instead of
    // being skipped; code that walks the list must allow for nulls.
    own->is_tta = engine::Grid<int>(1, 3, 1);  // one column wider than the board
    const Command_Info info(own);
    ASSERT_EQ(info.list_tta_info.size(), 3u);
    EXPECT_EQ(info.list_tta_info[0]->id, "tta00");
    EXPECT_EQ(info.list_tta_info[1]->id, "tta01");
    EXPECT_EQ(info.list_tta_info[2], nullptr);
}

TEST_F(CommandInfoTest, StageEnemyScalesPrivateCopiesByItsFactors) {
    Enemy_Info enemy;
    enemy.cha_id = "ch0010";
    enemy.cha_level = 99;
    enemy.armory_id = "ar0100";
    enemy.hp = 2.0f;
    enemy.def = 1.5f;
    enemy.avoid = -3.0f;
    enemy.atk = 0.0f;
    enemy.cri = 10.0f;
    enemy.hit = 0.5f;
    enemy.speed = 2.0f;
    // A factor moves a value by value * factor * 0.1, truncated toward zero: added to hp, defence,
    // evasion, cri and hit, but subtracted from speed.
    const Command_Info info(Row(enemy));

    ASSERT_NE(info.armory_info, nullptr);
    EXPECT_NE(info.armory_info, store.List_Armory[0]);
    EXPECT_EQ(info.armory_info->hp, 120);   // 100 + trunc(100 * 2.0 * 0.1)
    EXPECT_EQ(info.armory_info->def, 37);   // 33 + trunc(4.95)
    EXPECT_EQ(info.armory_info->avoid, 7);  // 10 + trunc(-3)
    // The table row serves other units too, so scaling must not write to it.
    EXPECT_EQ(store.List_Armory[0]->hp, 100);

    ASSERT_NE(info.weapon_info[0], nullptr);
    EXPECT_NE(info.weapon_info[0], store.List_Weapon[0]);
    EXPECT_EQ(info.weapon_info[0]->atk, 55);               // factor 0 leaves it
    EXPECT_EQ(info.weapon_info[0]->cri, 20);               // factor 10 doubles
    EXPECT_EQ(info.weapon_info[0]->hit, 73);               // 70 + trunc(3.5)
    EXPECT_FLOAT_EQ(info.weapon_info[0]->speed, 3.5f);     // 3.5 - trunc(0.7)
    EXPECT_EQ(info.weapon_info[1], nullptr);
    EXPECT_FLOAT_EQ(info.weapon_info[2]->speed, 10.5f);    // 12.5 - trunc(2.5)
    EXPECT_EQ(store.List_Weapon[1]->atk, 20);
    EXPECT_FLOAT_EQ(store.List_Weapon[1]->speed, 12.5f);

    // Level 99 is not in the table: a row is made up for it.
    ASSERT_NE(info.char_level_info, nullptr);
    EXPECT_EQ(info.char_level_info->level, 99);
    EXPECT_EQ(info.char_level_info->rating_id, "rt0002");
    // The made-up row belongs to this unit alone and must not be added to the table, where a later
    // lookup would find it.
    EXPECT_EQ(store.List_CharLevel.size(), 3u);
    // An enemy's armory is level 1 whatever its level.
    EXPECT_EQ(info.armory_level_info, store.List_ArmoryLevel[2]);

    // The first ability is still named here, although the empty list below gives the enemy no
    // active one.
    EXPECT_EQ(info.sa_info, store.List_ArmorySA[0]);
    EXPECT_TRUE(info.list_sa_info.present());
    EXPECT_TRUE(info.list_sa_info.empty());
    EXPECT_TRUE(info.list_tta_info.present());
    EXPECT_TRUE(info.list_tta_info.empty());
    EXPECT_EQ(info.tt_info, nullptr);
    EXPECT_EQ(info.medal01_info, nullptr);
    EXPECT_EQ(info.rf01_info, nullptr);
    EXPECT_EQ(info.char_inven, nullptr);
}

TEST_F(CommandInfoTest, StageEnemySpeedDropsByWholeSecondsOnly) {
    struct Case {
        float speed, factor, expected;
    };
    const Case cases[] = {{3.5f, 2, 3.5f}, {12.5f, 4, 7.5f}, {4, -5, 6}, {10, 10, 0}, {9.9f, 1, 9.9f}};
    for (const auto& c : cases) {
        // The constructor copies the row as it is now, so the base speed is set first. Only the
        // reduction is truncated: 9.9 at factor 1 would lose 0.99, which becomes 0, while 4 at
        // factor -5 loses -2 and ends at 6.
        store.List_Weapon[0]->speed = c.speed;
        Enemy_Info enemy;
        enemy.armory_id = "ar0100";
        enemy.speed = c.factor;
        const Command_Info info(Row(enemy));
        EXPECT_FLOAT_EQ(info.weapon_info[0]->speed, c.expected) << c.speed << " x " << c.factor;
    }
}

TEST_F(CommandInfoTest, EnemyWithAnUnknownArmoryGetsADefaultCopyAndNoWeapons) {
    Enemy_Info enemy;
    enemy.cha_id = "ch0010";
    enemy.cha_level = 11;
    enemy.armory_id = "ar9999";
    enemy.hp = 5;
    const Command_Info info(Row(enemy));
    EXPECT_EQ(info.char_level_info, store.List_CharLevel[1]);
    ASSERT_NE(info.armory_info, nullptr);
    // An unknown armory gives a non-null row with default values, so a null check does not detect
    // it; the id is empty, and scaling 0 hp by factor 5 leaves 0.
    EXPECT_TRUE(info.armory_info->id.empty());
    EXPECT_EQ(info.armory_info->hp, 0);
    for (const auto& weapon : info.weapon_info) EXPECT_EQ(weapon, nullptr);
}

TEST_F(CommandInfoTest, ArenaOpponentUsesTheRowsThatCameWithIt) {
    auto opponent = engine::MakeRef<PvpEnemy_Info>();
    opponent->cha_inven_info = Commander(900);
    opponent->cha_inven_info->md_seq_2 = 0;  // the opponent's medals come as rows
    // The player's own item 900 must not be used: the opponent's item names no open slot.
    UserArmoryInven_Info theirs;
    // The same seq as the player's item, but another level and no opened slots: the level 1 row
    // and a single ability show that this item was used.
    theirs.seq = 900;
    theirs.armory_id = "ar0100";
    theirs.level = 1;
    opponent->armory_inven_info = Row(theirs);
    UserMedal_Info medal;
    medal.medal_id = "md0001";
    opponent->medal_inven_info1 = Row(medal);

    const Command_Info info(opponent);
    EXPECT_EQ(info.char_inven, opponent->cha_inven_info);
    EXPECT_EQ(info.armory_inven, opponent->armory_inven_info);
    EXPECT_EQ(info.armory_level_info, store.List_ArmoryLevel[2]);
    ASSERT_EQ(info.list_sa_info.size(), 1u);
    EXPECT_EQ(info.medal01_info, store.List_Medal[0]);
    EXPECT_EQ(info.medal02_info, nullptr);
    EXPECT_EQ(info.list_tta_info.size(), 2u);
    EXPECT_EQ(info.weapon_info[0], store.List_Weapon[0]);

    // The commander still has armory_seq 900, which the player's store could resolve; without the
    // opponent's own item the unit must stay unarmed.
    opponent->armory_inven_info = nullptr;
    const Command_Info unarmed(opponent);
    EXPECT_EQ(unarmed.armory_info, nullptr);
    for (const auto& weapon : unarmed.weapon_info) EXPECT_EQ(weapon, nullptr);
}

TEST_F(CommandInfoTest, StageEnemyScalingInSinglePrecisionOnNormalAndHardStages) {
    struct Case {
        int hp;
        float factor;
        bool hard;
        int expected;
    };
    const Case cases[] = {
        {1005, 1.5f, false, 1155},  // 150.75 truncated
        {1000, 2.0f, true, 1300},   // the hard copy scales by 3
        {100, 0.7f, false, 107},    // 70 * 0.1 in floats is 7.0000001; in doubles it would be 6.99...
        {100, -5.0f, false, 50},
        {100, 0.0f, true, 100},
    };
    for (const auto& c : cases) {
        store.List_Armory[0]->hp = c.hp;
        auto enemy = engine::MakeRef<Enemy_Info>();
        enemy->armory_id = "ar0100";
        enemy->hp = c.factor;
        // A hard stage differs only in the enemy row passed in: factor 2 acts as 3 there, giving
        // 1000 + 300, while factor 0 stays without effect.
        const Command_Info info(c.hard ? enemy->HardMode() : enemy);
        EXPECT_EQ(info.armory_info->hp, c.expected) << c.hp << " x " << c.factor << (c.hard ? " hard" : "");
        EXPECT_EQ(store.List_Armory[0]->hp, c.hp);
    }
}

}  // namespace
