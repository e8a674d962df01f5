/*
 * Checks the menu's alerts: the plain one, the yes/no question and the one-button notice. The
 * fixture builds a menu screen with fake texts, and its Asker waits on a question in a routine as
 * a screen would. A tap sets the answer on the alert, and the routine sees it on a later frame, so
 * the tests step the harness between the tap and the check. They also cover what happens when a
 * question is replaced, destroyed or shown over a popup.
 */
#include "UiTestSupport.h"

#include "engine/core/Routine.h"
#include "ui/OneButtonAlert.h"

using namespace uitest;
using engine::testing::UiDriver;

namespace {

// Asks a yes/no question from a routine, as screens do, and writes the answer when it comes.
class Asker : public engine::Behaviour {
public:
    // The message is taken by value because the routine's frame keeps it across the wait, when the
    // caller's string may be gone. The question handle is copied into the condition for the same
    // reason. The answer is written as 1 for yes and 2 for no.
    engine::Routine Ask(std::string msg, int* answer) {
        ButtonAlert::Question q = PopupManager::Instance->OpenButtonAlert("", msg);
        auto answered = engine::WaitUntil([q] { return q.answered(); });
        co_await answered;
        *answer = static_cast<int>(q.isAgree());
    }
};

class Alerts : public ::testing::Test {
protected:
    void SetUp() override {
        texts.sheet["종료팝업"] = "ゲームを終了しますか？";
        RegisterProbe<ProbePopup>(Define::Popup::Warning, &journal);
        m = MakeMenuScreen().popups;
        asker = engine::GameObject::Create("Asker")->AddComponent<Asker>();
    }
    engine::Button* Button(engine::GameObject* alert, std::string_view name) {
        // Lets the screen settle first, so that a button of an alert just opened can be found and
        // tapped.
        Settle(h);
        return ButtonIn(alert, name);
    }
    engine::Text* TextOf(engine::GameObject* alert) { return alert->GetComponentInChildren<engine::Text>(true); }

    // The journal and the texts are declared before the harness and so outlive it.
    Journal journal;
    FakeTexts texts;
    // -1 means that the routine hasn't written an answer yet, which differs from both yes and no.
    int first = -1, second = -1;
    engine::testing::Harness h;
    UiDriver driver{h};
    PopupManager* m = nullptr;
    Asker* asker = nullptr;
};

// The message counts only when the phrase is empty. A phrase missing from the sheet shows an empty
// text and doesn't fall back to the message.
TEST_F(Alerts, APhraseIsLookedUpInTheCurrentLanguageAndAnEmptyOneShowsTheMessage) {
    const struct {
        const char* phrase;
        const char* msg;
        const char* shown;
    } cases[] = {
        {"", "그대로 보여 줄 글", "그대로 보여 줄 글"},
        {"종료팝업", "ignored", "ゲームを終了しますか？"},
        {"없는 키", "ignored", ""},
    };
    for (const auto& c : cases) {
        m->OpenAlert(c.phrase, c.msg);
        engine::Text* text = TextOf(m->_Obj_Alert);
        EXPECT_EQ(text->text(), c.shown) << c.phrase;
        EXPECT_EQ(text->font(), texts.font);
        ASSERT_TRUE(driver.Tap(Button(m->_Obj_Alert, "_Button_Close")));
        EXPECT_FALSE(m->_Obj_Alert->activeSelf());
    }
    m->OpenButtonAlert("종료팝업", "");
    EXPECT_EQ(m->GetButtonAlert()->widgets._Text->text(), "ゲームを終了しますか？");
    m->OpenOneButtonAlert("", "끝");
    EXPECT_EQ(m->GetOneButtonAlert()->widgets._Text->text(), "끝");
}

TEST_F(Alerts, TheYesNoAnswerReachesTheWaiterAndIsResetOnTheNextShow) {
    m->OpenPopup(Define::Popup::Warning);
    asker->StartRoutine(asker->Ask("정말?", &first));
    ButtonAlert* alert = m->GetButtonAlert();
    EXPECT_EQ(alert->isAgree, ButtonAlert::Check::None);

    ASSERT_TRUE(driver.Tap(Button(alert->gameObject(), "_Button_OK")));
    // The tap only sets the answer; the waiting routine reads it during this step.
    h.Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(alert->isAgree, ButtonAlert::Check::Agree);
    EXPECT_FALSE(alert->gameObject()->activeSelf());
    EXPECT_EQ(alert->widgets._Text->text(), "") << "hiding empties the text";
    EXPECT_EQ(m->Stack_Popup, std::vector<int>{0}) << "the answer leaves the stack alone";
    EXPECT_TRUE(Shown(m, Define::Popup::Warning));

    asker->StartRoutine(asker->Ask("다시?", &second));
    // Checked before the second tap: without the reset, the earlier yes would answer the new
    // question at once.
    EXPECT_EQ(alert->isAgree, ButtonAlert::Check::None);
    ASSERT_TRUE(driver.Tap(Button(alert->gameObject(), "_Button_NO")));
    h.Step();
    EXPECT_EQ(second, 2);
}

TEST_F(Alerts, ASecondQuestionAnswersTheFirstNoAndGetsItsOwnAnswer) {
    asker->StartRoutine(asker->Ask("첫 질문", &first));
    // Some frames pass with the question open, so the first routine is really waiting when the
    // second one asks.
    h.StepFrames(3);
    asker->StartRoutine(asker->Ask("둘째 질문", &second));
    h.Step();
    EXPECT_EQ(first, 2) << "the replaced question hears no";
    // The no given to the replaced question must not leak to the one now on screen.
    EXPECT_EQ(second, -1);
    ButtonAlert* alert = m->GetButtonAlert();
    EXPECT_EQ(alert->widgets._Text->text(), "둘째 질문");

    ASSERT_TRUE(driver.Tap(Button(alert->gameObject(), "_Button_OK")));
    h.Step();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
}

// Two notices in a row share one alert, and a single tap answers both. The answer reads 0 until
// the button is pressed and 1 after it.
TEST_F(Alerts, TheOkAlertAnswersOnceForEveryWaiterAndShowsTheLastText) {
    m->OpenOneButtonAlert("", "첫 오류");
    m->OpenOneButtonAlert("", "둘째 오류");
    EXPECT_EQ(m->GetOneButtonAlert()->widgets._Text->text(), "둘째 오류");
    EXPECT_EQ(m->OneButtonAlertAnswer(), 0);
    ASSERT_TRUE(driver.Tap(Button(m->_Obj_OneButtonAlert, "_Button_OK")));
    EXPECT_EQ(m->OneButtonAlertAnswer(), 1);
    EXPECT_FALSE(m->IsAlertShown());
    m->OpenOneButtonAlert("", "셋째");
    EXPECT_EQ(m->OneButtonAlertAnswer(), 0) << "showing it resets the answer";
}

TEST_F(Alerts, AlertsShowOverAPopupAndTakeTheTapsFirst) {
    m->OpenPopup(Define::Popup::Warning);
    engine::GameObject* popup = m->GetPopup();
    m->OpenAlert("", "위에");
    Settle(h);
    // The popup's close button sits where the alert's does: the alert is on top.
    engine::Button* popupClose = ButtonIn(popup, "_Button_Close");
    // Tap reports false because the alert's button took it. The same tap, repeated once the alert
    // is gone, reaches the popup and closes it.
    EXPECT_FALSE(driver.Tap(popupClose));
    EXPECT_FALSE(m->_Obj_Alert->activeSelf()) << "the tap closed the alert";
    EXPECT_TRUE(Shown(m, Define::Popup::Warning));
    EXPECT_TRUE(driver.Tap(popupClose));
    EXPECT_TRUE(m->Stack_Popup.empty());
}

// The asker sits on its own object, so its routine goes on after the menu is destroyed and must
// get a no, or it would wait forever.
TEST_F(Alerts, ADestroyedAlertAnswersItsWaiterNo) {
    asker->StartRoutine(asker->Ask("질문", &first));
    engine::Destroy(m->gameObject());
    h.StepFrames(2);
    EXPECT_EQ(first, 2);
}

}  // namespace
