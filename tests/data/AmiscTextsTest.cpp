/*
 * Checks the texts shown to the player: names and descriptions by kind, key and language, server
 * error messages, terrain descriptions, and the font a label gets. Texts have two sources. Names
 * of game items come from rows in the store, and fixed phrases come from a fake text sheet, which
 * also decides the language and supplies the fonts. The fixtures build on each other, adding first
 * the rows, then the terrain phrases or a running app, and tests switch language by changing the
 * sheet between calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "tests/data/FakeLocalizing.h"
#include "tests/data/StoreFixture.h"

namespace {

using namespace Define;
using amisc_test::FakeLocalizing;

// Each column holds its own name and the tag, so a result such as "jp_info first" shows both which
// column and which row it came from.
Localize_Info Text(const std::string& type, const std::string& key, const std::string& tag) {
    Localize_Info row;
    row.key = key;
    row.type = type;
    row.kr_name = "kr_name " + tag;
    row.kr_info = "kr_info " + tag;
    row.jp_name = "jp_name " + tag;
    row.jp_info = "jp_info " + tag;
    row.en_name = "en_name " + tag;
    row.en_info = "en_info " + tag;
    return row;
}

// Terrain flags: which branches may deploy, which the effect hits.
Terrain_Info Terrain(const std::string& fde, int param, int percent, std::array<int, 3> deploy,
                     std::array<int, 3> hit) {
    // Both arrays run land, sea, air. Deploy flags and hit flags are separate, so a terrain can
    // admit one branch and affect another.
    Terrain_Info t;
    t.fde_id = fde;
    t.param = param;
    t.is_percent = percent;
    t.use_a = deploy[0], t.use_n = deploy[1], t.use_af = deploy[2];
    t.is_ef_a = hit[0], t.is_ef_n = hit[1], t.is_ef_af = hit[2];
    return t;
}

// By default the effect is not counted per turn, and the turn text is then left out.
TerrainEffect_Info Effect(const std::string& stat, int addType, int isTurn = 0, int turn = 0) {
    TerrainEffect_Info e;
    e.st_id = stat;
    e.is_add_type = addType;
    e.is_turn = isTurn;
    e.turn = turn;
    return e;
}

// Fixture with a few localized rows and the fake text sheet. The two rows with key ch0001 and kind
// CHA differ only in their tag, and the first of them must win.
class AmiscTextsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        auto& cha = store.Dic_LocalizeInfo["CHA"];
        // A stray row of another kind with the same key comes first and is passed over.
        cha.push_back(Row(Text("AR", "ch0001", "stray")));
        cha.push_back(Row(Text("CHA", "ch0001", "first")));
        cha.push_back(Row(Text("CHA", "ch0001", "second")));
        // Has names but no descriptions, as the terrain text uses a stat's name. It differs
        // between Korean and Japanese, so a switch of language is visible.
        Localize_Info stat;
        stat.key = "st0005";
        stat.type = "STATS";
        stat.kr_name = "명중";
        stat.jp_name = "命中";
        store.Dic_LocalizeInfo["STATS"].push_back(Row(stat));
    }
    // Serves as the registered text service while the fixture lives. Lookups read its language at
    // the time of the call, so changing languageName takes effect on the next one.
    FakeLocalizing sheet;
};

// Only Japanese has columns of its own here. English and an unset language both read the Korean
// ones, although the rows hold English texts too.
TEST_F(AmiscTextsTest, TheLanguagePicksTheColumnAndInfoPicksTheDescription) {
    struct Case {
        const char* language;
        bool info;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{"Japanese", false, "jp_name first"},
                                           {"Japanese", true, "jp_info first"},
                                           {"Korean", false, "kr_name first"},
                                           {"Korean", true, "kr_info first"},
                                           {"English", false, "kr_name first"},
                                           {"", true, "kr_info first"}}) {
        sheet.languageName = c.language;
        EXPECT_EQ(Amisc::GetLocalizedString(Localized::CHA, "ch0001", c.info), c.expected)
            << c.language << (c.info ? " info" : " name");
    }
}

TEST_F(AmiscTextsTest, AMissingKindOrKeyGivesTheEmptyText) {
    EXPECT_EQ(Amisc::GetLocalizedString(Localized::CHA, "ch0002", false), "");
    // The list for a kind is chosen before its rows are compared. The stray AR row lies in the CHA
    // list, so asking for AR does not find it.
    EXPECT_EQ(Amisc::GetLocalizedString(Localized::AR, "ch0001", false), "");
    EXPECT_EQ(Amisc::GetLocalizedString(Localized::Max, "ch0001", false), "");
}

// The key is built from the code, minus sign included: -1 reads server_error_-1. A code without a
// text takes that of code 0 in the current language.
TEST_F(AmiscTextsTest, TheErrorTextFallsBackToTheGeneralError) {
    sheet.Add("server_error_10009", "유니온 없음", "ユニオンなし");
    sheet.Add("server_error_-1", "응답 없음", "応答なし");
    sheet.Add("server_error_0", "오류", "エラー");
    sheet.Add("server_error_77", "", "");
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(10009), "유니온 없음");
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(-1), "응답 없음");
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(12345), "오류");
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(77), "오류") << "an empty text counts as missing";
    sheet.languageName = "Japanese";
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(10009), "ユニオンなし");
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(12345), "エラー");
}

// Store rows and the sheet are independent: names can still be read without a text service, in
// Korean, while sheet texts are empty and there is no font.
TEST_F(AmiscTextsTest, WithoutATextSheetTextsAreEmptyAndTheLanguageIsKorean) {
    Define::LocalizingService::Unregister(&sheet);
    EXPECT_EQ(Amisc::GetLocalizedErrorMessage(0), "");
    EXPECT_EQ(Amisc::GetLocalizedString(Localized::CHA, "ch0001", false), "kr_name first");
    EXPECT_EQ(Localizing::GetFont(TextExam::Font::TTG), nullptr);
}

TEST_F(AmiscTextsTest, TheDeployTextNamesTheBranchesThatMayDeploy) {
    struct Case {
        int land, sea, air;
        const char* key;
    };
    // Only the value 1 lets a branch deploy. The last case has 2 for land and must read like the
    // sea alone.
    const std::vector<Case> cases = {
        {1, 1, 1, "모든 병기 배치 가능"}, {1, 1, 0, "육군, 해군 병기 배치 가능"}, {1, 0, 1, "육군, 공군 병기 배치 가능"},
        {0, 1, 1, "해군, 공군 병기 배치 가능"}, {1, 0, 0, "육군 배치 가능"}, {0, 1, 0, "해군 배치 가능"},
        {0, 0, 1, "공군 배치 가능"}, {0, 0, 0, "배치 불가"}, {2, 1, 0, "해군 배치 가능"},
    };
    // The tag marks a phrase as coming from the sheet, so a phrase built into the code would lack
    // the ko: in front and fail.
    for (const Case& c : cases) sheet.AddTagged(c.key);
    for (const Case& c : cases) {
        // Even fde0001, the terrain without an effect text, has a deploy text, and it depends on
        // the deploy flags alone.
        const Terrain_Info terrain = Terrain("fde0001", 0, 0, {c.land, c.sea, c.air}, {0, 0, 0});
        EXPECT_EQ(Amisc::MakeTileDeployText(terrain), std::string("ko:") + c.key) << c.land << c.sea << c.air;
    }
}

// Adds the branch, turn and direction words to the sheet. They are tagged, while the stat name
// comes from the store without a tag, so the expected texts show the source of each part.
class TileEffectTest : public AmiscTextsTest {
protected:
    void SetUp() override {
        AmiscTextsTest::SetUp();
        for (const char* key : {"모든 병기", "육군, 해군", "육군, 공군", "해군, 공군", "육군", "해군", "공군", "턴당",
                                "증가", "감소", "회복", "피해"})
            sheet.AddTagged(key);
    }
};

// The parts follow in a fixed order: branches, stat name, turns, amount, direction. In the
// per-turn case the 2 before the turn word is the number of turns and the 20 after it is the
// amount. Without a branch the space before the stat name stays, but without a direction no space
// follows the amount, which gives " 명중5".
TEST_F(TileEffectTest, TheEffectReadsBranchesStatAmountAndDirection) {
    struct Case {
        const char* what;
        Terrain_Info terrain;
        TerrainEffect_Info effect;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"land and air, a percentage down", Terrain("fde0005", 10, 1, {0, 0, 0}, {1, 0, 1}), Effect("st0005", 2),
         "ko:육군, 공군 명중10% ko:감소"},
        {"the sea only, whatever may deploy", Terrain("fde0002", 3, 0, {1, 1, 1}, {0, 1, 0}), Effect("st0005", 3),
         "ko:해군 명중3 ko:회복"},
        {"per turn", Terrain("fde0003", 20, 0, {0, 0, 0}, {1, 1, 1}), Effect("st0005", 4, 1, 2),
         "ko:모든 병기 명중 2ko:턴당20 ko:피해"},
        {"no branch and no direction", Terrain("fde0004", 5, 0, {1, 0, 0}, {0, 0, 0}), Effect("st0005", 9), " 명중5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Amisc::MakeTileEffectText(c.terrain, &c.effect), c.expected) << c.what;

    sheet.languageName = "Japanese";
    // The sheet is still keyed by the Korean phrase, so the tag changes and the phrase does not.
    // The stat name comes from the row's Japanese column.
    EXPECT_EQ(Amisc::MakeTileEffectText(cases[0].terrain, &cases[0].effect), "ja:육군, 공군 命中10% ja:감소");
}

// The two calls reach the empty text for different reasons: the first has a valid effect row but
// the terrain id fde0001, the second has another id but no row.
TEST_F(TileEffectTest, TheNoEffectTerrainAndAMissingEffectRowHaveNoText) {
    const TerrainEffect_Info effect = Effect("st0005", 1);
    EXPECT_EQ(Amisc::MakeTileEffectText(Terrain("fde0001", 10, 0, {1, 1, 1}, {1, 0, 0}), &effect), "");
    EXPECT_EQ(Amisc::MakeTileEffectText(Terrain("fde0002", 10, 0, {1, 1, 1}, {1, 0, 0}), nullptr), "");
}

// Labels are widgets, so these need a running app.
class LabelTest : public AmiscTextsTest {
protected:
    // Must stay above the label: members are initialized in order of declaration, and creating the
    // label needs the app to be running.
    engine::testing::Harness harness;
    // A plain pointer to a component that belongs to its game object, so the test does not delete
    // it.
    engine::Text* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
};

// Setting a text sets the font as well, by language: nanum for Korean, ttg for Japanese. The label
// is reused, so the second call also shows that an earlier font is replaced.
TEST_F(LabelTest, ALookedUpTextGetsTheFontOfTheLanguage) {
    Amisc::SetLocalizedText(label, Localized::CHA, "ch0001", true);
    EXPECT_EQ(label->text(), "kr_info first");
    EXPECT_EQ(label->font(), sheet.nanum);

    sheet.languageName = "Japanese";
    Amisc::SetLocalizedText(label, Localized::CHA, "ch0001", false);
    EXPECT_EQ(label->text(), "jp_name first");
    EXPECT_EQ(label->font(), sheet.ttg);

    Amisc::SetLocalizedText(label, "그대로");
    EXPECT_EQ(label->text(), "그대로");
    EXPECT_EQ(label->font(), sheet.ttg) << "a finished text still takes the language's font";
}

// Here the characters decide and the language does not: Hangul gets nanum while the language is
// Japanese, and Latin letters get ttg while it is Korean.
TEST_F(LabelTest, ACheckedTextGetsTheFontOfItsOwnScript) {
    sheet.languageName = "Japanese";
    Amisc::SetCheckLocalizedText(label, "전차부대");
    EXPECT_EQ(label->font(), sheet.nanum);
    // Mostly Hangul with a single kana at the end, so neither the first character nor the majority
    // may decide.
    Amisc::SetCheckLocalizedText(label, "전차カ");
    EXPECT_EQ(label->font(), sheet.ttg) << "any kana wins";
    sheet.languageName = "Korean";
    Amisc::SetCheckLocalizedText(label, "Tank");
    EXPECT_EQ(label->font(), sheet.ttg);
    EXPECT_EQ(label->text(), "Tank");
}

}  // namespace
