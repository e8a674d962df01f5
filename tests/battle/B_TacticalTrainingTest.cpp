/*
 * Checks a tactical training icon: its level numeral, and the detail box that a held press opens.
 * The fixture fills the store with skill rows and localized texts, and Icon builds an icon for a
 * slot, gives it an ability and calls SetData. Tests then either go through Press and Release with
 * stepped time, or call SetDetail directly when only the box's place and wording matter.
 */
#include "battle/B_TacticalTraining.h"

#include "data/CharacterTables.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTables.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using battle::B_TacticalTraining;

class TacticalTrainingTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        store->List_Skill = engine::List<Skill_Info>::Empty();
        Skill_Info passive;
        passive.id = "sk1004";
        // These fill {0} and {1} in the skill's text, which turns it into the 15% and 3 turns
        // expected further down.
        passive.param1 = 15;
        passive.param2 = 3;
        store->List_Skill.push_back(Row(passive));
        Skill_Info crowded;
        // Has no parameters set, while its text holds five placeholders; the box is expected to
        // show an empty explanation for it.
        crowded.id = "sk1005";
        store->List_Skill.push_back(Row(crowded));
        Text("CHA_TTA", "tta0101", "정밀 사격", "명중 상승");
        Text("CHA_SKILL", "sk1004", "집중", "공격 {0}% 상승, {1}턴");
        Text("CHA_SKILL", "sk1005", "과부하", "{0}{1}{2}{3}{4}");
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        row = engine::RectTransform::Create("Row", canvas);
    }
    // Adds a localized row under its kind. Abilities use CHA_TTA and skills CHA_SKILL, so the kind
    // decides which of the two a key belongs to.
    void Text(const std::string& kind, const std::string& key, const std::string& name, const std::string& info) {
        auto r = engine::MakeRef<Localize_Info>();
        r->key = key;
        r->type = kind;
        r->kr_name = name;
        r->kr_info = info;
        store->Dic_LocalizeInfo[kind].push_back(r);
    }
    B_TacticalTraining* Icon(int slot, const char* id, int level, const char* skill_id) {
        B_TacticalTraining* t = B_TacticalTraining::Build(row, slot);
        CharacterTacticalTrainingAbility_Info a;
        a.id = id;
        a.level = level;
        a.icon_name = "tta_icon_01.png";
        a.skill_id = skill_id;
        // TTAInfo must be set before SetData, which takes no argument and works from the icon's
        // own fields.
        t->TTAInfo = Row(a);
        t->SetData();
        return t;
    }
    // Expects a component that exists; unlike a check for a missing widget, null is not handled
    // here.
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    ServerData* store = nullptr;
    engine::RectTransform* row = nullptr;
};

TEST_F(TacticalTrainingTest, OnlyAPressHeldHalfASecondShowsTheBoxUntilItsRelease) {
    struct Case {
        double hold;
        bool boxWhileHeld;
    } cases[] = {{0.3, false}, {0.55, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        B_TacticalTraining* t = Icon(0, "tta0101", 2, "0");
        t->Press();
        h.StepSeconds(c.hold);
        EXPECT_EQ(Shown(t->_Detail), c.boxWhileHeld);
        t->Release();
        EXPECT_FALSE(Shown(t->_Detail));
        // If the press were still being timed after its release, the short hold would pass the
        // limit here, at 0.3 + 1 = 1.3 s, and open the box.
        h.StepSeconds(1);
        EXPECT_FALSE(Shown(t->_Detail)) << "a release stops the press for good";
    }
}

TEST_F(TacticalTrainingTest, APressWhileTheIconIsHiddenDoesNothingAndTheReleaseStillHidesTheBox) {
    B_TacticalTraining* t = Icon(0, "tta0101", 1, "0");
    t->_Info->SetActive(false);
    t->Press();
    h.StepSeconds(0.8);
    EXPECT_FALSE(Shown(t->_Detail));
    // The box is opened by hand because the press did not open it; otherwise the release would
    // have nothing to hide.
    t->_Detail->gameObject()->SetActive(true);
    t->Release();
    EXPECT_FALSE(Shown(t->_Detail));
}

TEST_F(TacticalTrainingTest, TheBoxOpensBySlotOnTheSideThatKeepsItOnScreen) {
    struct Case {
        int slot;
        float x;
    } cases[] = {{0, -143}, {4, 105}, {5, -38}, {6, 24}};
    for (const Case& c : cases) {
        B_TacticalTraining* t = Icon(c.slot, "tta0101", 1, "0");
        t->SetDetail();
        EXPECT_EQ(t->_Detail->localPosition(), (engine::Vec3{c.x, 80, 0})) << c.slot;
    }
}

TEST_F(TacticalTrainingTest, TheBoxNamesTheAbilityOrItsSkillWithTheSkillsParameters) {
    struct Case {
        const char* skill_id;
        const char* name;
        const char* explain;
    } cases[] = {{"0", "정밀 사격", "명중 상승"}, {"sk1004", "집중", "공격 15% 상승, 3턴"}, {"sk1005", "과부하", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill_id);
        B_TacticalTraining* t = Icon(0, "tta0101", 3, c.skill_id);
        t->SetDetail();
        EXPECT_EQ(t->_Text_Name->text(), c.name);
        EXPECT_EQ(t->_Text_Explain->text(), c.explain);
    }
}

TEST_F(TacticalTrainingTest, TheLevelShowsAsARomanNumeralAndLevelZeroOrASkillShowsNone) {
    struct Case {
        int level;
        const char* skill_id;
        bool shown;
        const char* text;
    } cases[] = {{0, "0", false, ""},     {1, "0", true, "Ⅰ"},      {2, "0", true, "Ⅱ"}, {3, "0", true, "Ⅲ"},
                 {4, "0", true, "Ⅳ"}, {5, "0", true, "Ⅴ"}, {3, "sk1004", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        B_TacticalTraining* t = Icon(0, "tta0101", c.level, c.skill_id);
        EXPECT_EQ(Shown(t->_Text_Lv), c.shown);
        // For a hidden numeral only the visibility counts; whatever text it holds is left
        // unchecked.
        if (c.shown) {
            EXPECT_EQ(t->_Text_Lv->text(), c.text);
        }
    }
}

}  // namespace
}  // namespace battle_test
