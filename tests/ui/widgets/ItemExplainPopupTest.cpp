/*
 * Checks the popup that explains an item, from the pure text function up to the opened popup. The
 * fixture adds a skill and three training abilities with their texts to the item world, then opens
 * the popup through the manager by id. The prefix of the id decides which picture block, grade and
 * texts are expected. Further tests cover the training level, the box heights that follow the
 * text, and the close button.
 */
#include "WidgetTestSupport.h"

#include "ui/widgets/ItemExplainPopup.h"

using namespace uitest;
using namespace widgettest;

namespace {

TEST(InsertSkillParamTest, SkillParametersFillOnlyAsManyPlaceHoldersAsTheTextHasBraces) {
    // Four different values, so the digits in the result tell which parameter went where: "150279"
    // is 150, 2, 7 and 9 in order.
    Skill_Info skill;
    skill.param1 = 150;
    skill.param2 = 2;
    skill.param3 = 7;
    skill.param4 = 9;
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"공격력 {0}% 증가, {1}턴", "공격력 150% 증가, 2턴"},
        {"변화 없음", "변화 없음"},
        {"{0}{1}{2}{3}", "150279"},
        {"{0}{1}{2}{3}{4}", ""},
        // Server texts are not trusted formats: what cannot be filled stays as written.
        {"{1} 그리고 {x}", "2 그리고 {x}"},
        {"{2}만", "{2}만"},
        {"끝 {", "끝 {"},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemExplainPopup::InsertSkillParam(c.text, skill), c.shown) << c.text;
}

class ItemExplainPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto skill = engine::MakeRef<Skill_Info>();
        skill->id = "sk0007";
        skill->param1 = 150;
        skill->param2 = 2;
        world.store.List_Skill.push_back(skill);
        world.Text("CHA_SKILL", "sk0007", "일제 사격", "공격력 {0}% 증가, {1}턴");
        Ability("tta0001", 0, "0");
        Ability("tta0002", 3, "0");
        // Level 1 but tied to a skill, and given no training text of its own: the popup is
        // expected to show the skill's picture, name and filled-in text instead. The "0" of the
        // other two stands for no skill.
        Ability("tta0003", 1, "sk0007");
        world.Text("CHA_TTA", "tta0001", "정밀 조준", "명중 증가");
        world.Text("CHA_TTA", "tta0002", "정밀 조준", "명중 증가");
        RegisterReal<ItemExplainPopup>();
        m = MakeMenuScreen().popups;
    }
    // Adds a row straight to the store. The rows share one icon name, so the tests tell them apart
    // by level, skill and text.
    void Ability(const std::string& id, int level, const std::string& skill) {
        auto row = engine::MakeRef<CharacterTacticalTrainingAbility_Info>();
        row->id = id;
        row->level = level;
        row->icon_name = "tta_icon_5";
        row->skill_id = skill;
        world.store.List_CharacterTTAInfo.push_back(row);
    }
    // Opens by id and returns the component of the popup the manager then reports, or null if
    // there is none. The popup stays open, so the tests close it before they open another.
    ItemExplainPopup* Open(const std::string& id) {
        m->OpenItemExplain(id);
        return m->GetPopup() ? m->GetPopup()->GetComponent<ItemExplainPopup>() : nullptr;
    }

    ItemWorld world;
    engine::testing::Harness h;
    PopupManager* m = nullptr;
};

TEST_F(ItemExplainPopupTest, ShowsEachFamilyWithItsPictureGradeAndTexts) {
    const struct {
        const char* id;
        const char* picture;  // of the item picture, or of the commander or training block
        bool character, training, grade;
        const char* name;
        const char* explain;
    } cases[] = {
        {"sc0001", "sc0001", false, false, false, "강철", "단단한 강철"},
        {"bp0001", "bp_icon_navy", false, false, true, "구축함 설계도", "구축함을(를) 만드는 {설계도}"},
        {"md0002", "md0002", false, false, false, "무공훈장", "용맹의 증표"},
        {"ar5001", "ar5001_icon", false, false, true, "구축함", "빠른 배"},
        {"bm0004", "bm_icon", false, false, false, "보급 상자", "무작위 보급품"},
        {"ch1012", "char_icon_1012_1", true, false, true, "적장", "적의 지휘관"},
        {"sk0007", "sk0007", false, false, false, "일제 사격", "공격력 150% 증가, 2턴"},
        {"tta0002", "tta_icon_5", false, true, false, "정밀 조준", "명중 증가"},
        {"tta0003", "sk0007", false, false, false, "일제 사격", "공격력 150% 증가, 2턴"},
        {"pz0003", "pz_3", false, false, false, "조각 3", "그림의 일부"},
    };
    for (const auto& c : cases) {
        ItemExplainPopup* p = Open(c.id);
        ASSERT_NE(p, nullptr) << c.id;
        EXPECT_EQ(p->widgets._Obj_Char->activeSelf(), c.character) << c.id;
        EXPECT_EQ(p->widgets._Obj_TTA->activeSelf(), c.training) << c.id;
        // Just one of the three blocks carries the picture; the flags of the row pick which one to
        // compare.
        const engine::RawImage* picture = c.character ? p->widgets._Image_Char : c.training ? p->widgets._Image_TTA : p->widgets._Image_Item;
        EXPECT_EQ(TextureName(picture), c.picture) << c.id;
        EXPECT_EQ(Active(p->widgets._Image_Grade), c.grade) << c.id;
        if (c.grade) {
            EXPECT_EQ(TextureName(p->widgets._Image_Grade), "char_icon_grade_3") << c.id;
        }
        EXPECT_EQ(p->widgets._Text_Name->text(), c.name) << c.id;
        EXPECT_EQ(p->widgets._Text_Explain->text(), c.explain) << c.id;
        m->ClosePopup();
    }
}

TEST_F(ItemExplainPopupTest, TheTrainingLevelIsARomanNumeralAndHiddenAtLevelZero) {
    // The level 3 ability comes first, so a numeral left showing from it would be noticed at level
    // 0. The expected Ⅲ is one Unicode character, not three letters I.
    ItemExplainPopup* p = Open("tta0002");
    EXPECT_TRUE(Active(p->widgets._Text_TTALV));
    EXPECT_EQ(p->widgets._Text_TTALV->text(), "Ⅲ");
    m->ClosePopup();
    p = Open("tta0001");
    EXPECT_FALSE(Active(p->widgets._Text_TTALV));
}

TEST_F(ItemExplainPopupTest, TheBoxesFollowTheHeightOfTheExplanation) {
    // Four line breaks force at least five lines, clearly more than the short text of sc0001
    // opened later.
    world.Text("MATERIAL", "sc0009", "긴 재료", std::string(40, 'x') + "\n" + std::string(40, 'y') + "\nz\nz\nz");
    ItemExplainPopup* p = Open("sc0009");
    // Hides the fixture's harness of the same name, so within this test h is the text height.
    const float h = p->widgets._Text_Explain->preferredHeight();
    ASSERT_GT(h, 0);
    EXPECT_FLOAT_EQ(p->widgets._Rect_Explain->sizeDelta().y, h);
    // The boxes grow with the text by fixed margins: a text 200 high gives an explanation box of
    // 252 and a popup of 712, while the width stays put.
    EXPECT_FLOAT_EQ(p->widgets._Rect_ExplainBox->sizeDelta().y, h + 52);
    EXPECT_FLOAT_EQ(p->widgets._Rect_Popup->sizeDelta().y, h + 512);
    EXPECT_FLOAT_EQ(p->widgets._Rect_Popup->sizeDelta().x, PopupLook::kWidth);

    const float longer = h;
    m->ClosePopup();
    // Reopened with a short text, so sizes that could only grow would fail here.
    p = Open("sc0001");
    EXPECT_LT(p->widgets._Rect_Popup->sizeDelta().y, longer + 512) << "a shorter text shrinks the popup";
}

TEST_F(ItemExplainPopupTest, CloseTakesThePopupOffTheStack) {
    engine::testing::UiDriver driver(h);
    ItemExplainPopup* p = Open("sc0001");
    Settle(h);
    ASSERT_TRUE(driver.Tap(p->widgets._Button_Close));
    EXPECT_TRUE(m->Stack_Popup.empty());
}

}  // namespace
