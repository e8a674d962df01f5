// The armory level-up and detail popups on a small store: the level step, the level-scaled hit
// points beside the table's defence and evasion, the base weapon values and the computed table,
// the dashes of absent rows, and the type box's colour by branch.
#include <gtest/gtest.h>

#include <string>

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryDetailPopup.h"
#include "armory/ArmoryLevelUpPopup.h"
#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Gives each test a store of two armories, ar0101 and ar0202, with the same stats, grade and level
// rows. They differ in branch and first weapon, so a difference between them on screen comes from
// one of those two.
class ArmoryPopups : public ::testing::Test {
protected:
    void SetUp() override {
        ServerData::Instance = &store;
        Define::TableRows::ForgetReports();
        const char* kinds[][3] = {{"ar0101", "ab0001", "wp0001"}, {"ar0202", "ab0002", "wp0002"}};
        for (auto& k : kinds) {
            Armory_Info a;
            a.id = k[0];
            a.property_id = k[1];
            a.rating_id = "rt0001";
            a.at_id = "at1001";
            a.hp = 1000;
            a.def = 120;
            a.avoid = 15;
            a.wp_id_1 = k[2];
            a.wp_id_2 = "wp9999";  // no such weapon
            store.List_Armory.push_back(engine::MakeRef<Armory_Info>(a));
        }
        for (const char* id : {"wp0001", "wp0002"}) {
            Weapon_Info wpn;
            wpn.id = id;
            wpn.wp_type_id = "wt0001";
            wpn.atk = 1234;
            // Zero on purpose: the popup prints a blank for it, while a weapon with no row prints
            // a dash, and the tests tell the two apart.
            wpn.cri = 0;
            wpn.hit = 75;
            wpn.speed = 1.5f;
            wpn.ammo_ea = 6;
            store.List_Weapon.push_back(engine::MakeRef<Weapon_Info>(wpn));
        }
        Rating_Info r;
        r.id = "rt0001";
        r.rating = "C";
        r.armory_max_lv = 20;
        store.List_Rating.push_back(engine::MakeRef<Rating_Info>(r));
        // One row per level up to the grade's maximum of 20. Each step costs 100, so level 3
        // starts at a cumulative 200.
        for (int level = 1; level <= 20; ++level) {
            ArmoryLevel_Info l;
            l.rating_id = "rt0001";
            l.level = level;
            l.next_exp = 100;
            l.cumulative_exp = (level - 1) * 100;
            store.List_ArmoryLevel.push_back(engine::MakeRef<ArmoryLevel_Info>(l));
        }
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    // The store is a member of the fixture and dies with it, so the global pointer has to be
    // cleared or it would dangle into the next test.
    void TearDown() override { ServerData::Instance = nullptr; }

    // Appends the row and returns the same reference, so the store and the caller share it.
    // Nothing checks the seq for duplicates; the level-up tests add several rows with seq 1.
    engine::Ref<UserArmoryInven_Info> Owned(int seq, const std::string& id, int level) {
        auto o = engine::MakeRef<UserArmoryInven_Info>();
        o->seq = seq;
        o->armory_id = id;
        o->level = level;
        for (engine::Str* sa : {&o->sa_id_6, &o->sa_id_7, &o->sa_id_8, &o->sa_id_9, &o->sa_id_10}) *sa = "0";
        store.List_User_Armory.push_back(o);
        return o;
    }

    // Declared first, so it is constructed before the store and destroyed after it. SetUp creates
    // the canvas later still, once the harness exists.
    engine::testing::Harness h;
    ServerData store;
    engine::RectTransform* canvas = nullptr;
};

// One popup is refilled for both cases, so each SetInfo has to overwrite what the one before it
// left.
TEST_F(ArmoryPopups, TheLevelUpComparesBothSidesAndScalesOnlyTheHitPoints) {
    ArmoryLevelUpPopup* popup = ArmoryLevelUpPopup::Build(canvas);
    struct Case {
        int before, after;
        const char* text;
    };
    // From 3 to 7 reads +4. An unchanged level still prints its sign, as +0.
    for (const Case c : {Case{3, 7, "LV.3▶7(+4)"}, Case{5, 5, "LV.5▶5(+0)"}}) {
        // Both rows carry seq 1, as two states of one armory, and differ in level alone.
        popup->SetInfo(Owned(1, "ar0101", c.before), Owned(1, "ar0101", c.after));
        EXPECT_EQ(popup->widgets._TextLevel->text(), c.text);
        EXPECT_TRUE(popup->widgets._ImageIcon->gameObject()->activeSelf());
        EXPECT_EQ(popup->widgets._TextBeforeValue[0]->text(), engine::FormatValue(Define::Amisc::ArmoryLvAbility(c.before, 1000), "N0"));
        EXPECT_EQ(popup->widgets._TextAfterValue[0]->text(), engine::FormatValue(Define::Amisc::ArmoryLvAbility(c.after, 1000), "N0"));
        EXPECT_EQ(popup->widgets._TextAfterValue[1]->text(), "120") << "defence is the table's";
        EXPECT_EQ(popup->widgets._TextAfterValue[2]->text(), "15");
    }
    // The loop takes its expected hit points from ArmoryLvAbility itself, so this literal is what
    // pins the formula. The popup still holds the last case, 5 to 5.
    EXPECT_EQ(popup->widgets._TextAfterValue[0]->text(), "1,200") << "level 5: 1,000 + 4 × 5 %";
    // Entry 0 is the first weapon, which has a row. Entry 1 is wp9999, which has none.
    const auto& weapon = popup->widgets._AfterWeaponInfo[0];
    // attack, critical, speed (as it is), hit, ammunition; nothing for 0.
    const std::string values[5] = {"1,234", "", "1.5", "75", "6"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(weapon._Text_Value[i]->text(), values[i]) << i;
    EXPECT_EQ(popup->widgets._BeforeWeaponInfo[1]._Text_Value[0]->text(), "-") << "a missing weapon";
    EXPECT_FALSE(popup->widgets._BeforeWeaponInfo[1]._ImageType->gameObject()->activeSelf());
    // The table orders its cells differently from the popup's sides: speed is cell 3 here and cell
    // 2 there. The same 1.5 reads 15 in the table.
    EXPECT_EQ(popup->widgets._Table->_WeaponInfo[0]._Text_Value[3]->text(), "15") << "the table's speed is × 10";
}

// The popup is filled with a valid pair first, so the dashes show that old contents are cleared
// and not merely that a new popup starts out blank.
TEST_F(ArmoryPopups, TheLevelUpWithoutRowsHoldsOnlyDashes) {
    ArmoryLevelUpPopup* popup = ArmoryLevelUpPopup::Build(canvas);
    popup->SetInfo(Owned(1, "ar0101", 3), Owned(1, "ar0101", 7));
    // Two ways to have nothing to show: null references, and owned rows whose armory id has no row
    // in the table.
    for (const auto& [before, after] : {std::pair{engine::Ref<UserArmoryInven_Info>(), engine::Ref<UserArmoryInven_Info>()},
                                        std::pair{Owned(2, "ar0404", 3), Owned(2, "ar0404", 4)}}) {
        popup->SetInfo(before, after);
        EXPECT_FALSE(popup->widgets._ImageIcon->gameObject()->activeSelf());
        EXPECT_EQ(popup->widgets._TextLevel->text(), "-");
        // The index serves both the three ability lines and the three weapon entries of each side.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(popup->widgets._TextBeforeValue[i]->text(), "-");
            EXPECT_EQ(popup->widgets._TextAfterValue[i]->text(), "-");
            for (const auto* side : {&popup->widgets._BeforeWeaponInfo, &popup->widgets._AfterWeaponInfo}) {
                // A missing weapon's name becomes an empty text; its values become dashes.
                EXPECT_EQ((*side)[i]._Text_Name->text(), "");
                for (engine::Text* t : (*side)[i]._Text_Value) EXPECT_EQ(t->text(), "-");
            }
            EXPECT_EQ(popup->widgets._Table->_WeaponInfo[i]._Text_Name->text(), "");
            EXPECT_EQ(popup->widgets._Table->_WeaponInfo[i]._Text_Value[0]->text(), "-");
        }
    }
}

TEST_F(ArmoryPopups, TheDetailShowsTheOwnedArmoryOrDashes) {
    ArmoryDetailPopup* popup = ArmoryDetailPopup::Build(canvas);
    Owned(10, "ar0202", 4);
    Owned(11, "ar0101", 4);
    Owned(12, "ar0404", 4);
    // Bound once to the box's widgets, so the checks below see whatever the latest SetInfo wrote.
    const ArmoryBaseInfo::Widgets& box = popup->widgets._ArmoryInfo->widgets;
    popup->SetInfo(10);
    EXPECT_EQ(box._Text_LV->text(), "LV.4");
    EXPECT_TRUE(box._Image_Illu->gameObject()->activeSelf());
    EXPECT_EQ(box._Image_TypeBox->color(), (engine::Color{1, 1, 1, 1})) << "navy: white";
    EXPECT_EQ(box._Text_Type->color(), (engine::Color{1, 1, 1, 1}));
    // Level 4 is three steps above level 1: 1,000 + 3 × 5 % = 1,150. The defence below stays at
    // the table's 120.
    EXPECT_EQ(popup->widgets._TextValue[0]->text(), "1,150");
    EXPECT_EQ(popup->widgets._TextValue[1]->text(), "120");
    popup->SetInfo(11);
    EXPECT_EQ(box._Image_TypeBox->color(), (engine::Color{0, 1, 0, 1})) << "army: green";
    EXPECT_EQ(box._Text_Type->color(), (engine::Color{0, 1, 0, 1}));
    // No owned row has seq -1 or 99. Seq 12 is owned, but its armory ar0404 is not in the table.
    // The popup still shows armory 11 when the loop starts, so each field has to be cleared.
    for (const int seq : {-1, 99, 12}) {
        SCOPED_TRACE(seq);
        popup->SetInfo(seq);
        EXPECT_FALSE(box._Image_Illu->gameObject()->activeSelf());
        EXPECT_FALSE(box._Image_Grade->gameObject()->activeSelf());
        EXPECT_FALSE(box._Image_Property->gameObject()->activeSelf());
        EXPECT_FALSE(box._Image_TypeBox->gameObject()->activeSelf());
        EXPECT_EQ(box._Text_LV->text(), "-");
        for (engine::Text* t : popup->widgets._TextValue) EXPECT_EQ(t->text(), "-");
        for (const auto& row : popup->widgets._WeaponTable->_WeaponInfo) EXPECT_EQ(row._Text_Value[0]->text(), "-");
    }
    EXPECT_EQ(popup->m_ArmoryInven->seq, 12) << "an owned row without its armory is still the item";
}

}  // namespace
