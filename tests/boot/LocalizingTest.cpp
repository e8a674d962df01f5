/*
 * Covers the path from the text sheet to what a label shows. The BuiltInSheet tests check the
 * shipped sheet's content and how its folder is found. The Localizing tests put a small sheet, or
 * the shipped one, behind a LocalizingManager and switch the global current language, which picks
 * the column and font and refreshes the active labels. The LanguageChoice test covers the stored
 * preference that the start-up reads the language from. Order matters in the label tests: the
 * manager has to exist before a label is added.
 */
#include "boot/BuiltInData.h"
#include "boot/LanguageChoice.h"
#include "boot/Localization.h"
#include "boot/LocalizedLabel.h"
#include "boot/LocalizingManager.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Gives an empty path when no folder is found above the test data, so callers check the result of
// Load before using it.
std::filesystem::path ShippedSheet() {
    auto folder = BuiltInData::SearchUpFrom(GC_TESTDATA_DIR);
    return folder ? *folder / BuiltInData::kTextSheet : std::filesystem::path();
}

TEST(BuiltInSheet, EveryRowHasAKoreanAndAJapaneseTextUnderItsOwnKey) {
    auto sheet = LocalNomal::Load(ShippedSheet());
    ASSERT_TRUE(sheet) << sheet.error();
    ASSERT_EQ(sheet.value().sheets().size(), 2u);
    for (const LocalNomal::Sheet& s : sheet.value().sheets()) {
        // Made anew for each sheet: a key has to be unique within its sheet, but Text and Image
        // may share one.
        std::set<std::string> keys;
        EXPECT_FALSE(s.list.empty()) << s.name;
        for (const LocalNomal::Param& row : s.list) {
            EXPECT_TRUE(keys.insert(row.Key).second) << "twice: " << row.Key;
            EXPECT_FALSE(row.Korean.empty()) << row.Key;
            EXPECT_FALSE(row.Japanese.empty()) << row.Key;
        }
    }
}

TEST(BuiltInSheet, TextsUsedAsFormatsCarryTheirPlaceholdersInBothLanguages) {
    auto sheet = LocalNomal::Load(ShippedSheet());
    ASSERT_TRUE(sheet) << sheet.error();
    // Callers fill these; a text without its place-holder would drop the value.
    const std::vector<std::pair<std::string, int>> formats = {
        {"아군 배치", 1},      {"새로고침 확인", 1}, {"재파견 연료 경고", 1}, {"설계도 설명", 1},
        {"이전 스테이지 안깸", 2}, {"일차 보상", 1},   {"속성 지휘관 미보유", 1}, {"몇 위", 1},
        {"다음나라안내", 1},   {"슬롯 확장 안내", 1}, {"승급 안내", 2},       {"강등 안내", 2},
        {"contact_content", 5},
    };
    // A count of n asks for {0} up to {n-1} in both languages: "contact_content" with 5 needs {0}
    // to {4}. The order inside the text is free, as translations may arrange the values
    // differently.
    for (const auto& [key, count] : formats) {
        const LocalNomal::Param* row = sheet.value().Find(LocalNomal::kTextSheet, key);
        ASSERT_NE(row, nullptr) << key;
        for (int i = 0; i < count; ++i) {
            const std::string holder = "{" + std::to_string(i) + "}";
            EXPECT_NE(row->Korean.find(holder), std::string::npos) << key << " " << holder;
            EXPECT_NE(row->Japanese.find(holder), std::string::npos) << key << " " << holder;
        }
    }
    // Every error alert falls back to this one.
    EXPECT_NE(sheet.value().Find(LocalNomal::kTextSheet, "server_error_0"), nullptr);
}

// Both languages need an opening parenthesis that is not the first character and a closing one
// after it. The second search starts at the opening one, so an earlier closing parenthesis does
// not count.
TEST(BuiltInSheet, TheCancellationTextHasTheParenthesesTheShopColours) {
    auto sheet = LocalNomal::Load(ShippedSheet());
    ASSERT_TRUE(sheet) << sheet.error();
    const LocalNomal::Param* row = sheet.value().Find(LocalNomal::kTextSheet, "청약철회 심플");
    ASSERT_NE(row, nullptr);
    for (const std::string& text : {row->Korean, row->Japanese}) {
        const std::size_t open = text.find('(');
        ASSERT_NE(open, std::string::npos);
        EXPECT_GT(open, 0u) << "the red span starts one character before it";
        EXPECT_NE(text.find(')', open), std::string::npos);
    }
}

TEST(BuiltInSheet, ASettingNamesTheDataFolder) {
    engine::Settings& settings = engine::Settings::Global();
    settings.Set(std::string(BuiltInData::kFolderSetting), "/somewhere/else");
    EXPECT_EQ(BuiltInData::Folder(), std::filesystem::path("/somewhere/else"));
    // The settings are global to the process, so the made-up path is cleared here; left in place
    // it would misdirect later tests that look for the shipped sheet.
    settings.Set(std::string(BuiltInData::kFolderSetting), "");
}

// Searches a small tree from two starting folders. From build/app the way up meets build/assets,
// which lacks the sheet, and must go on to the assets folder under the root.
TEST(BuiltInSheet, WithoutTheSettingTheFolderIsFoundAboveTheProgram) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "builtin-search";
    // Clears what an aborted earlier run may have left, since a leftover sheet could change which
    // folder is found.
    fs::remove_all(root);
    fs::create_directories(root / "assets" / fs::path(BuiltInData::kTextSheet).parent_path());
    fs::create_directories(root / "build" / "app");
    // An "assets" folder without the sheet is passed over on the way up.
    fs::create_directories(root / "build" / "assets");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // search begins.
    std::ofstream(root / "assets" / BuiltInData::kTextSheet) << "[]";
    EXPECT_EQ(BuiltInData::SearchUpFrom(root / "build" / "app"), root / "assets");
    // The starting folder itself is searched too, not just its parents.
    EXPECT_EQ(BuiltInData::SearchUpFrom(root), root / "assets");
    // Reaching the top without a match gives no value. This relies on the machine having no such
    // sheet in an assets folder at the root of its file system.
    EXPECT_FALSE(BuiltInData::SearchUpFrom("/").has_value());
    fs::remove_all(root);
}

class Localizing : public ::testing::Test {
protected:
    // Columns are key, Japanese, Korean, English. The key "확인" appears twice on purpose, so the
    // tests can tell that the first row wins.
    static std::shared_ptr<const LocalNomal> SmallSheet() {
        return std::make_shared<const LocalNomal>(std::vector<LocalNomal::Sheet>{
            {"Text",
             {{"확인", "確認", "확인", "OK"}, {"닫기", "閉じる", "닫기", "Close"}, {"확인", "二番目", "두번째", "second"}}},
            {"Image", {{"title", "title_jp", "title_kr", "title_en"}}},
        });
    }
    // Passing null makes the manager load the shipped sheet by itself.
    LocalizingManager* Make(std::shared_ptr<const LocalNomal> sheet) {
        return engine::GameObject::Create("LocalizingManager")->AddComponent<LocalizingManager>(std::move(sheet));
    }

    engine::testing::Harness h;
};

// Only Japanese has a column of its own here. English gets the Korean text although its own column
// holds "OK", and an unset language is treated the same way.
TEST_F(Localizing, TextsComeInTheCurrentLanguageAndTheKoreanColumnServesTheRest) {
    LocalizingManager* texts = Make(SmallSheet());
    struct Case {
        const char* language;
        const char* text;
        const char* image;
    };
    for (const Case& c : std::vector<Case>{{"Japanese", "確認", "title_jp"},
                                           {"Korean", "확인", "title_kr"},
                                           {"English", "확인", "title_kr"},
                                           {"Chinese_Traditional", "확인", "title_kr"},
                                           {"", "확인", "title_kr"}}) {
        Localization::SetCurrentLanguage(c.language);
        EXPECT_EQ(texts->GetText("확인"), c.text) << c.language << ": the first row with the key";
        EXPECT_EQ(texts->GetImage("title"), c.image) << c.language;
    }
    // A missing key gives an empty text, and a key of the Text sheet is not found among the
    // images.
    EXPECT_EQ(texts->GetText("없는 키"), "");
    EXPECT_EQ(texts->GetImage("확인"), "") << "images are a sheet of their own";
}

// With no sheet passed and no folder set, the texts must come from the file found by the search.
// One Korean and one Japanese text, plus an image name, show that both sheets and both columns
// were read.
TEST_F(Localizing, TheShippedSheetIsFoundWithoutASetting) {
    LocalizingManager* texts = Make(nullptr);
    Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(texts->GetText("서버 점검 중"), "서버 점검 중입니다.\n잠시 후 다시 접속해 주세요.");
    Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(texts->GetText("트위터 설치 필요"), "Twitterアプリをインストールしてから再度お試しください。");
    EXPECT_EQ(texts->GetImage("pvp_grade_up"), "pvp_grade_up_jp");
    EXPECT_EQ(LocalizingManager::Instance, texts);
}

TEST_F(Localizing, JapaneseHasItsOwnFontAndEveryOtherLanguageTheKoreanOne) {
    LocalizingManager* texts = Make(SmallSheet());
    EXPECT_EQ(texts->_Font_TTG->name(), "Noto Sans CJK JP");
    EXPECT_EQ(texts->_Font_NanumSquareEB->name(), "Noto Sans CJK KR");
    Localization::SetCurrentLanguage("Japanese");
    // Compares the font objects themselves, so the manager has to hand out its own two fonts and
    // not equal copies.
    EXPECT_EQ(texts->GetFont(), texts->_Font_TTG);
    for (const char* other : {"Korean", "English", "Chinese_Simple"}) {
        Localization::SetCurrentLanguage(other);
        EXPECT_EQ(texts->GetFont(), texts->_Font_NanumSquareEB) << other;
    }
}

// No frame is stepped in this test: adding the label, changing its key, switching the language and
// showing the object must each update text and font before the call returns.
TEST_F(Localizing, ALabelledTextRefreshesWhenShownOnAKeyChangeAndOnALanguageChange) {
    Make(SmallSheet());
    Localization::SetCurrentLanguage("Korean");
    engine::GameObject* go = engine::GameObject::Create("label");
    auto* text = go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<LocalizedText>("확인");
    EXPECT_EQ(text->text(), "확인");
    EXPECT_EQ(text->font()->name(), "Noto Sans CJK KR");

    label->SetKey("닫기");
    EXPECT_EQ(text->text(), "닫기");

    Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(text->text(), "閉じる");
    EXPECT_EQ(text->font()->name(), "Noto Sans CJK JP");

    // A hidden label is brought up to date when it is shown.
    go->SetActive(false);
    // The hidden label keeps its Japanese text here. Its later refresh must use both the key set
    // earlier and the language of that moment, giving "닫기".
    Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(text->text(), "閉じる");
    go->SetActive(true);
    EXPECT_EQ(text->text(), "닫기");

    label->SetKey("없는 키");
    EXPECT_EQ(text->text(), "") << "never the key itself";
}

// A label follows language changes only while it lives, so it has to be dropped from the
// notification when destroyed. The second label shows that the others are still told.
TEST_F(Localizing, ALabelThatIsGoneNoLongerFollowsTheLanguage) {
    Make(SmallSheet());
    Localization::SetCurrentLanguage("Korean");
    engine::GameObject* gone = engine::GameObject::Create("gone");
    gone->AddComponent<engine::Text>();
    gone->AddComponent<LocalizedText>("확인");
    engine::GameObject* kept = engine::GameObject::Create("kept");
    auto* text = kept->AddComponent<engine::Text>();
    kept->AddComponent<LocalizedText>("확인");
    engine::Destroy(gone);
    // The destruction is carried out during the frame, so the step has to come before the language
    // change.
    h.Step();
    // The destroyed label's memory is gone; the sanitizer would catch a call into it.
    Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(text->text(), "確認");
}

// A restart clears the current language, so start-up code must set it before any text is looked
// up.
TEST_F(Localizing, EachAppHasItsOwnLanguage) {
    Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
    h.Restart();
    EXPECT_EQ(Localization::CurrentLanguage(), "") << "the start-up sets it again from the preference";
}

class LanguageChoiceTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

// MarkedIndex does more than read: for a value other than Japanese or Korean it returns 1 and also
// writes "Korean" back. The preference is therefore compared after the call.
TEST_F(LanguageChoiceTest, TheMarkFollowsThePreferenceAndAnyOtherValueBecomesKorean) {
    using Define::PlayerPrefsKey;
    struct Case {
        const char* stored;
        int marked;
        const char* after;
    };
    for (const Case& c : std::vector<Case>{{"Japanese", 0, "Japanese"},
                                           {"Korean", 1, "Korean"},
                                           {"English", 1, "Korean"},
                                           {"Chinese_Simple", 1, "Korean"},
                                           {"", 1, "Korean"}}) {
        engine::Prefs::SetString(PlayerPrefsKey::Language, c.stored);
        EXPECT_EQ(LanguageChoice::MarkedIndex(), c.marked) << c.stored;
        EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsKey::Language), c.after) << c.stored;
    }
    // The arguments are the marked index and the number of marks: (1, 3) colours only the middle
    // one.
    const auto colors = LanguageChoice::CheckColors(1, 3);
    EXPECT_EQ(colors, (std::vector<engine::Color>{LanguageChoice::kNoneColor, LanguageChoice::kMarkedColor,
                                                 LanguageChoice::kNoneColor}));
    EXPECT_EQ(LanguageChoice::kNoneColor, engine::Color(1, 1, 1, 0.5f));

    // Store accepts more languages than the marks show: index 4 stores "English", which
    // MarkedIndex would turn into Korean. Index 5 is past the end, so it returns false and leaves
    // the preference as it was.
    EXPECT_TRUE(LanguageChoice::Store(4));
    EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsKey::Language), "English");
    EXPECT_FALSE(LanguageChoice::Store(5));
    EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsKey::Language), "English");
}

}  // namespace
