#include "boot/BootPopups.h"
#include "boot/LanguagePopup.h"
#include "boot/Localization.h"
#include "boot/LocalizedLabel.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/boot/BootScreenSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace boottest;
using Key = Define::PlayerPrefsKey;

namespace {

// Asked in the language of the run, Korean here.
constexpr const char* kQuestion = "언어를 바꾸면 다시 시작합니다";

class LanguagePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        boot::RegisterPopupTemplates();
        // Columns are key, Japanese, Korean, English. The English column stays empty because these
        // tests only show the first two languages.
        MakeTexts({{LanguagePopup::kConfirmPhrase, "言語を変更すると再起動します", kQuestion, ""},
                   {"시작", "スタート", "시작하기", ""}});
        // The restart loads another scene; the text manager has to outlive it, or the label that
        // survives could not be rewritten in the new language.
        engine::DontDestroyOnLoad(LocalizingManager::Instance->gameObject());
        // What the start-up does with the language on every start.
        engine::SceneRegistry::Register("StartScene", 0, [this](engine::Scene&) {
            ++starts;
            Localization::SetCurrentLanguage(engine::Prefs::GetString(Key::Language, "Japanese"));
        });
        Localization::SetCurrentLanguage("Korean");
        screen = MakeScreen();
        h.StepFrames(2);
    }
    // The registered loader captures this fixture, so an empty one replaces it before the fixture
    // dies. Otherwise a later load of StartScene would write through a dangling pointer.
    void TearDown() override { engine::SceneRegistry::Register("StartScene", 0, [](engine::Scene&) {}); }

    LanguagePopup* Open() {
        screen.popups->OpenLanguage();
        h.StepFrames(5);
        return screen.popups->GetPopup()->GetComponent<LanguagePopup>();
    }

    // Colours in button order, Japanese first and Korean second, so they compare directly with the
    // expected lists.
    std::vector<engine::Color> Checks(const LanguagePopup* popup) const {
        std::vector<engine::Color> out;
        for (const engine::Image* image : popup->widgets._Image_Check) out.push_back(image->color());
        return out;
    }

    // Waits for the alert, checks its question and taps the named button. A failed ASSERT leaves
    // only this helper, not the calling test, which goes on with its own checks.
    void Answer(const char* button) {
        h.StepFrames(5);
        ASSERT_TRUE(screen.popups->_Obj_ButtonAlert->activeSelf());
        EXPECT_EQ(screen.popups->GetButtonAlert()->widgets._Text->text(), kQuestion);
        ASSERT_TRUE(ui.Tap(ButtonIn(screen.popups->_Obj_ButtonAlert, button)));
        h.StepFrames(3);
    }

    // Loads of StartScene. Setup only registers the scene, so the count is zero until a restart.
    int starts = 0;
    ClickClips clips;
    engine::testing::Harness h;
    // Built from h, so it must stay declared after it.
    engine::testing::UiDriver ui{h};
    Screen screen;
};

TEST_F(LanguagePopupTest, ShowingMarksTheStoredLanguageAndRewritesAnUnsupportedOne) {
    const engine::Color cyan{0, 1, 1, 1};
    const engine::Color none{1, 1, 1, 0.5f};
    // Anything but Japanese or Korean, a missing value included, ends up as Korean: stored
    // "English" is rewritten to "Korean" and the second mark turns cyan.
    const struct {
        std::optional<std::string> stored;
        std::string after;
        std::vector<engine::Color> checks;
    } cases[] = {
        {"Japanese", "Japanese", {cyan, none}},
        {"Korean", "Korean", {none, cyan}},
        {"English", "Korean", {none, cyan}},
        {"Chinese_Simple", "Korean", {none, cyan}},
        {std::nullopt, "Korean", {none, cyan}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        if (c.stored) {
            engine::Prefs::SetString(Key::Language, *c.stored);
        } else {
            // Removes the key, so this case tests a preference that does not exist and not one
            // left by the case before.
            engine::Prefs::DeleteKey(Key::Language);
        }
        LanguagePopup* popup = Open();
        EXPECT_EQ(engine::Prefs::GetString(Key::Language), c.after) << "before any press";
        EXPECT_EQ(Checks(popup), c.checks);
        EXPECT_EQ(popup->cur_Laguage == LanguagePopup::Language::Japanese, c.after == "Japanese");
        ASSERT_TRUE(ui.Tap(popup->widgets._ButtonBack));
        h.StepFrames(3);
        EXPECT_TRUE(screen.popups->Stack_Popup.empty());
    }
    // One back tap for each of the five cases; Open calls the popup holder directly and adds no
    // click.
    EXPECT_EQ(screen.Clicks(), 5) << "the back button clicks";
}

TEST_F(LanguagePopupTest, AnsweringNoClosesThePopupAndKeepsTheLanguage) {
    engine::Prefs::SetString(Key::Language, "Korean");
    LanguagePopup* popup = Open();
    const int clicks = screen.Clicks();
    ASSERT_TRUE(ui.Tap(popup->widgets._Button_Language[0]));
    EXPECT_EQ(screen.Clicks(), clicks + 1);
    Answer("_Button_NO");

    EXPECT_TRUE(screen.popups->Stack_Popup.empty());
    // The popup is still read after it closed: closing deactivates its object and does not destroy
    // it.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(engine::Prefs::GetString(Key::Language), "Korean");
    EXPECT_EQ(starts, 0);
}

TEST_F(LanguagePopupTest, AnsweringYesStoresTheChoiceAndRestartsIntoIt) {
    // Kept across the restart, as the interface texts of the long-lived objects are.
    engine::GameObject* labelObject = engine::RectTransform::Create("Label")->gameObject();
    // Without this the label would go with its scene, and the last check would read a destroyed
    // object.
    engine::DontDestroyOnLoad(labelObject);
    auto* label = labelObject->AddComponent<engine::Text>();
    labelObject->AddComponent<LocalizedText>("시작");
    h.Step();
    ASSERT_EQ(label->text(), "시작하기");

    engine::Prefs::SetString(Key::Language, "Korean");
    // Index 0 is Japanese, a real change from the stored Korean.
    ASSERT_TRUE(ui.Tap(Open()->widgets._Button_Language[0]));
    Answer("_Button_OK");
    h.StepFrames(3);

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(engine::Prefs::GetString(Key::Language), "Japanese");
    // The StartScene loader sets the language from the new preference, and that change rewrites
    // the surviving label.
    EXPECT_EQ(label->text(), "スタート");
}

// Index 1 is Korean, already stored, so this guards against a shortcut that skips the alert or the
// restart when nothing changes.
TEST_F(LanguagePopupTest, ChoosingTheCurrentLanguageStillAsksAndRestarts) {
    engine::Prefs::SetString(Key::Language, "Korean");
    ASSERT_TRUE(ui.Tap(Open()->widgets._Button_Language[1]));
    Answer("_Button_OK");
    h.StepFrames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(engine::Prefs::GetString(Key::Language), "Korean");
}

}  // namespace
