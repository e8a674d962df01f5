/*
 * Checks the terms popup, the warning popup that leads to it, and the version label, on a full
 * screen with a popup manager. Tests open popups through the manager, tap real buttons through the
 * UI driver and step frames so the result can settle. What the popups decide depends on stored
 * preferences, namely the language and the earlier answers, so tests write or delete those keys
 * before opening. The version label reads the global settings instead.
 */
#include "boot/BootPopups.h"
#include "boot/UseTermsPopup.h"
#include "boot/VersionText.h"
#include "boot/WarningPopup.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/boot/BootScreenSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace boottest;
using Key = Define::PlayerPrefsKey;
using Define::Popup;

namespace {

class TermsWarningTest : public ::testing::Test {
protected:
    // Templates and texts are in place before the screen is made. The exit phrase has differing
    // Japanese and Korean texts, so the comparison in AnswerExit also shows which one was picked.
    void SetUp() override {
        boot::RegisterPopupTemplates();
        MakeTexts({{UseTermsPopup::kExitPhrase, "ゲームを終了しますか？", "게임을 종료하시겠습니까?", ""}});
        screen = MakeScreen();
        h.StepFrames(2);
    }

    // These helpers use the result of PopupAt unchecked, so the manager must already have an entry
    // for the popup asked about.
    UseTermsPopup* Terms() const { return screen.popups->PopupAt(Popup::UseTerms)->gameObject()->GetComponent<UseTermsPopup>(); }
    WarningPopup* Warning() const { return screen.popups->PopupAt(Popup::Warning)->gameObject()->GetComponent<WarningPopup>(); }
    bool Shown(Popup popup) const { return screen.popups->PopupAt(popup)->gameObject()->activeSelf(); }

    UseTermsPopup* OpenTerms() {
        screen.popups->OpenUseTerms();
        h.StepFrames(5);
        return Terms();
    }

    static engine::Vec2 PositionOf(const engine::Component* widget) {
        return engine::RectTransform::Of(widget->gameObject())->anchoredPosition();
    }

    // Expects the exit question to be open already and answers it with the named button. It
    // returns void because ASSERT macros need that; a failed ASSERT leaves only this helper, and
    // the calling test goes on.
    void AnswerExit(const char* button) {
        h.StepFrames(5);
        ASSERT_TRUE(screen.popups->_Obj_ButtonAlert->activeSelf());
        EXPECT_EQ(screen.popups->GetButtonAlert()->widgets._Text->text(), "게임을 종료하시겠습니까?");
        ASSERT_TRUE(ui.Tap(ButtonIn(screen.popups->_Obj_ButtonAlert, button)));
        h.StepFrames(3);
    }

    ClickClips clips;
    engine::testing::Harness h;
    // Built from the harness, so it has to stay declared after it.
    engine::testing::UiDriver ui{h};
    Screen screen;
};

TEST_F(TermsWarningTest, TheTermsShowInJapaneseOnlyForJapanese) {
    // The missing preference is a case of its own and counts as Japanese. Languages without a text
    // of their own, such as English, get the Korean one.
    const struct {
        std::optional<std::string> language;
        bool japanese;
    } cases[] = {{"Japanese", true}, {"Korean", false}, {"English", false}, {"Chinese_Traditional", false},
                 {std::nullopt, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.value_or("(none)"));
        if (c.language) {
            engine::Prefs::SetString(Key::Language, *c.language);
        } else {
            engine::Prefs::DeleteKey(Key::Language);
        }
        UseTermsPopup* terms = OpenTerms();
        EXPECT_EQ(terms->widgets._ScrollRect_JP->gameObject()->activeSelf(), c.japanese);
        EXPECT_EQ(terms->widgets._ScrollRect_KR->gameObject()->activeSelf(), !c.japanese);
        // Closed before the next round so that the popup opens afresh and reads the language just
        // stored.
        screen.popups->ClosePopup();
        h.Step();
    }
}

TEST_F(TermsWarningTest, AcceptingOnAFirstStartRecordsItAndReadingLaterShowsACentredOk) {
    UseTermsPopup* terms = OpenTerms();
    EXPECT_TRUE(terms->widgets._Button_Cancel->gameObject()->activeSelf());
    // Beside Cancel the OK button sits 125 to the right; once the terms are accepted it stands
    // alone at 0.
    EXPECT_EQ(PositionOf(terms->widgets._Button_OK), (engine::Vec2{125, 0}));
    const int clicks = screen.Clicks();
    ASSERT_TRUE(ui.Tap(terms->widgets._Button_OK));
    h.StepFrames(2);
    EXPECT_EQ(screen.Clicks(), clicks + 1);
    // This stored answer is what makes the second opening below a mere reading, without Cancel.
    EXPECT_EQ(engine::Prefs::GetString(Key::InitailTerms), "Agree");
    EXPECT_FALSE(Shown(Popup::UseTerms));

    // Opened again for reading: a centred OK alone, which only closes.
    terms = OpenTerms();
    EXPECT_FALSE(terms->widgets._Button_Cancel->gameObject()->activeSelf());
    EXPECT_EQ(PositionOf(terms->widgets._Button_OK), (engine::Vec2{0, 0}));
    ASSERT_TRUE(ui.Tap(terms->widgets._Button_OK));
    h.StepFrames(2);
    EXPECT_FALSE(Shown(Popup::UseTerms));
    EXPECT_EQ(engine::Prefs::GetString(Key::InitailTerms), "Agree");
}

TEST_F(TermsWarningTest, CancelThenNoKeepsTheTermsOpenAndYesQuits) {
    UseTermsPopup* terms = OpenTerms();
    ASSERT_TRUE(ui.Tap(terms->widgets._Button_Cancel));
    AnswerExit("_Button_NO");
    EXPECT_TRUE(Shown(Popup::UseTerms));
    EXPECT_TRUE(screen.popups->IsOnStack(Popup::UseTerms));
    EXPECT_FALSE(engine::Application::isQuitting());
    // Neither Cancel nor the NO that follows may store an answer; otherwise the next start would
    // treat the terms as accepted.
    EXPECT_FALSE(engine::Prefs::HasKey(Key::InitailTerms));

    // Cancel has to work a second time after a NO, and this time the answer quits.
    ASSERT_TRUE(ui.Tap(terms->widgets._Button_Cancel));
    AnswerExit("_Button_OK");
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(TermsWarningTest, ShowingTheTermsScrollsThemBackToTheirBeginning) {
    engine::Prefs::SetString(Key::Language, "Korean");
    UseTermsPopup* terms = OpenTerms();
    screen.popups->ClosePopup();
    // Taken before the popup is opened again and still used afterwards, so the test relies on the
    // manager showing the same popup object both times.
    auto* text = engine::RectTransform::Of(terms->widgets._ScrollRect_KR->content()->gameObject());
    // Scrolled away while the popup is closed, so only the next opening can bring it back to 0.
    text->SetAnchoredPosition({0, 800});

    screen.popups->OpenUseTerms();
    // The reset comes after a short wait: not yet after one step of 0.05, but done after the
    // second, at 0.1 in total. The bound of 400 instead of 800 leaves room for the content to
    // drift meanwhile.
    h.Step(0.05);
    EXPECT_GT(text->anchoredPosition().y, 400) << "not before its wait";
    h.Step(0.05);
    EXPECT_EQ(text->anchoredPosition(), (engine::Vec2{0, 0}));
    h.StepSeconds(0.5);
    EXPECT_EQ(text->anchoredPosition(), (engine::Vec2{0, 0})) << "and it stays there";
}

TEST_F(TermsWarningTest, ConfirmingTheWarningLeadsToTheTermsOnlyWhileTheyAreNotAccepted) {
    const struct {
        const char* terms;  // null: never written
        bool termsOpened;
    } cases[] = {{nullptr, true}, {"Agree", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms ? c.terms : "(none)");
        // Also removes the warning answer stored by the previous case, so the check on it below
        // proves that this tap wrote it.
        engine::Prefs::DeleteAll();
        if (c.terms) engine::Prefs::SetString(Key::InitailTerms, c.terms);
        screen.popups->OpenWarning();
        h.StepFrames(5);
        ASSERT_TRUE(ui.Tap(Warning()->widgets._Button_OK));
        h.StepFrames(5);
        EXPECT_FALSE(Shown(Popup::Warning));
        EXPECT_EQ(Shown(Popup::UseTerms), c.termsOpened);
        EXPECT_EQ(engine::Prefs::GetString(Key::Warning), "Agree");
        screen.popups->CloseAllPopup();
        h.Step();
    }
}

TEST_F(TermsWarningTest, TheVersionLabelShowsTheApplicationsVersion) {
    engine::Settings& settings = engine::Settings::Global();
    // The settings are global and outlast this test, so the earlier value is kept, with nullopt
    // for a setting that was absent.
    const std::optional<std::string> before =
        settings.Has(VersionText::kVersionSetting) ? std::optional(settings.GetString(VersionText::kVersionSetting)) : std::nullopt;
    settings.Set(VersionText::kVersionSetting, "2.7.1");
    engine::GameObject* label = engine::RectTransform::Create("Version", screen.canvas)->gameObject();
    // Kept inactive until both components are attached, so that activation finds the text next to
    // VersionText. The label is read right after activation, with no frame stepped.
    label->SetActive(false);
    label->AddComponent<engine::Text>();
    auto* version = label->AddComponent<VersionText>();
    label->SetActive(true);
    EXPECT_EQ(version->_Text->text(), "ver 2.7.1");
    // Reached even when the check above fails, since EXPECT does not leave the test. If there was
    // no earlier value, the default version is stored.
    settings.Set(VersionText::kVersionSetting, before.value_or(VersionText::kDefaultVersion));
}

}  // namespace
