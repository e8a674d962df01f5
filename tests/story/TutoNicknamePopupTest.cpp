// The first-nickname popup against the recorded server: the local checks, the question, and what
// each answer of the server leaves behind.
#include "data/ServerData.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "story/StoryPopups.h"
#include "story/TutoNicknamePopup.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ButtonAlert.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shared by the fault setup and the log lookup, so both refer to the same request.
constexpr const char* kRoute = "user/nick_change";
// These texts are put in the fake sheet under the popup's phrase keys, so a test can tell from the
// shown text which phrase was chosen.
constexpr const char* kLengthText = "닉네임은 2~8자";
constexpr const char* kCharactersText = "특수문자는 쓸 수 없습니다";
constexpr const char* kQuestionText = "(으)로 정하시겠습니까?";
constexpr const char* kTakenText = "이미 쓰이는 이름입니다";
constexpr const char* kForbiddenText = "쓸 수 없는 낱말입니다";

// Builds the expected question with the name in colour. Alpha gives <color=#ffa500ff>Alpha</color>
// followed directly by the question text.
std::string Orange(const std::string& nick) {
    std::string s = "<color=#ffa500ff>";
    s += nick;
    s += "</color>";
    s += kQuestionText;
    return s;
}

// Runs the real popup and popup manager against recorded answers. Submit, Answer and AwaitAnswer
// form the usual path: type a name and tap OK, reply to the question, then wait for the server's
// result.
class TutoNicknamePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        nettest::ConfigureServer(rs);
        texts.sheet[TutoNicknamePopup::kLengthPhrase] = kLengthText;
        texts.sheet[TutoNicknamePopup::kCharactersPhrase] = kCharactersText;
        texts.sheet[TutoNicknamePopup::kQuestionPhrase] = kQuestionText;
        texts.sheet[TutoNicknamePopup::kTakenPhrase] = kTakenText;
        texts.sheet[TutoNicknamePopup::kForbiddenPhrase] = kForbiddenText;
        // The test brings its own menu screen and texts, so NetWorld is told to leave both out.
        w = std::make_unique<nettest::NetWorld>(nettest::Leave{.menu = true, .texts = true});
        ui.emplace(w->h);
        // Templates are registered before the popup is opened from them.
        story::RegisterPopupTemplates();
        m = uitest::MakeMenuScreen().popups;
        w->h.Step();
        m->OpenTutoNickname();
        // Without an open popup p stays null, and the assertion below then skips the test body.
        p = m->GetPopup() ? m->GetPopup()->GetComponent<TutoNicknamePopup>() : nullptr;
        ASSERT_NE(p, nullptr);
        w->h.StepFrames(2);
    }

    // Types the name over the field's text and taps OK.
    void Submit(const std::string& nick) {
        // An alert left from the previous name would still count as shown, and AlertText would
        // report the old refusal.
        m->CloseAlert();
        p->widgets._InputField->SetText("");
        ui->EnterText(p->widgets._InputField, nick);
        // The field must hold the whole name, so that a nine-letter name is refused by the popup's
        // check and not quietly shortened on the way in.
        ASSERT_EQ(p->widgets._InputField->text(), nick);
        ASSERT_TRUE(ui->Tap(p->widgets._Button_OK));
        w->h.StepFrames(2);
    }
    bool PlainAlertShown() const { return m->_Obj_Alert->activeSelf(); }
    bool QuestionShown() const { return m->_Obj_ButtonAlert->activeSelf(); }
    std::string QuestionText() const { return m->GetButtonAlert()->widgets._Text->text(); }
    // Empty while the alert is hidden, so a missing refusal fails the comparison and old text is
    // not read by mistake.
    std::string AlertText() const {
        return PlainAlertShown() ? m->_Obj_Alert->GetComponentInChildren<engine::Text>(true)->text() : std::string{};
    }
    void Answer(bool yes) {
        ButtonAlert* alert = m->GetButtonAlert();
        ASSERT_TRUE(ui->Tap(yes ? alert->widgets._Button_OK : alert->widgets._Button_NO));
        w->h.StepFrames(2);
    }
    // IsConfirming stays true until the answer has been handled, a retry included. The two extra
    // frames let the popup's closing or its alert take effect before the checks.
    void AwaitAnswer() {
        ASSERT_TRUE(w->h.RunUntil([this] { return !p->IsConfirming(); }, 30, "the server's answer"));
        w->h.StepFrames(2);
    }
    std::vector<tools::LoggedRequest> Sent() const { return nettest::RequestsTo(rs, kRoute); }
    // Checks both the manager's stack and the object itself, so a popup that is hidden but still
    // stacked does not count as open.
    bool PopupOpen() const { return m->IsOnStack(Define::Popup::TutoNickname) && p->gameObject()->activeSelf(); }

    tools::RecordedServer rs{tools::RecordedServer::Config{
        std::filesystem::path(GC_TESTDATA_DIR) / "server" / "story", {}, {}, 0}};
    uitest::FakeTexts texts;
    std::unique_ptr<nettest::NetWorld> w;
    // Built on w's harness and declared after w, so it is destroyed before it.
    std::optional<engine::testing::UiDriver> ui;
    PopupManager* m = nullptr;
    TutoNicknamePopup* p = nullptr;
};

// The length must be 2 to 8 UTF-16 units: four characters outside the BMP make 8 and pass, while
// one more letter makes 9 and is refused. Whole Korean syllables pass but single letters such as ㄱ
// do not. Letters of other scripts, digits and the underscore are accepted.
TEST_F(TutoNicknamePopupTest, LocalChecksCountUtf16UnitsAndRefuseNonWordCharacters) {
    const struct Case {
        const char* nick;
        const char* refusal;  // null: the question is asked
    } cases[] = {
        {"a", kLengthText},
        {"ab", nullptr},
        {"abcdefgh", nullptr},
        {"abcdefghi", kLengthText},
        {"가나다라마바사아", nullptr},  // 24 bytes, 8 units
        {"𠀀", nullptr},                // one character outside the BMP is two units
        {"𠀀𠀀𠀀𠀀", nullptr},
        {"𠀀𠀀𠀀𠀀a", kLengthText},
        {"a b", kCharactersText},
        {"a-b", kCharactersText},
        {"ab!", kCharactersText},
        {"이름.", kCharactersText},
        {"ㄱ나다", kCharactersText},
        {"가ㅏ", kCharactersText},
        {"Жукова", nullptr},
        {"日本語", nullptr},
        {"かなカナ", nullptr},
        {"Ñandú", nullptr},
        {"نور", nullptr},
        {"a_1", nullptr},
        {"12345678", nullptr},
        {"__", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nick);
        Submit(c.nick);
        if (c.refusal) {
            EXPECT_FALSE(QuestionShown());
            EXPECT_EQ(AlertText(), c.refusal);
        } else {
            EXPECT_FALSE(PlainAlertShown());
            ASSERT_TRUE(QuestionShown());
            EXPECT_EQ(QuestionText(), Orange(c.nick));
            // Declining keeps every accepted name from being sent, so the loop can go on with the
            // same popup.
            Answer(false);
            EXPECT_FALSE(QuestionShown());
        }
        EXPECT_TRUE(PopupOpen());
        EXPECT_EQ(p->widgets._InputField->text(), c.nick) << "kept for editing";
    }
    // Gives a stray request time to reach the log before it is checked for being empty.
    w->h.StepSeconds(0.3);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(p->_IsNickSet());
}

TEST_F(TutoNicknamePopupTest, NoSendsNothingAndTheNextOkAsksAgain) {
    Submit("Alpha");
    ASSERT_TRUE(QuestionShown());
    Answer(false);
    w->h.StepSeconds(0.3);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(PopupOpen());

    // Taps OK directly, since Submit would type the name again; the text kept in the field must be
    // enough to bring the question back.
    ASSERT_TRUE(ui->Tap(p->widgets._Button_OK));
    w->h.StepFrames(2);
    EXPECT_TRUE(QuestionShown()) << "a declined question frees OK";
}

TEST_F(TutoNicknamePopupTest, AcceptedNameIsStoredAndClosesThePopup) {
    Submit("Alpha");
    Answer(true);
    AwaitAnswer();

    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"user_id", "u7"}, {"nick", "Alpha"}, {"session_id", "s-first"}}));
    EXPECT_EQ(ServerData::Instance->User->user_nick, "Alpha");
    EXPECT_EQ(ServerData::Instance->User->is_nick, 1);
    EXPECT_TRUE(p->_IsNickSet());
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(m->Stack_Popup.empty());

    // Reopening shows the same component again, so p stays usable after the popup has closed.
    m->OpenTutoNickname();
    w->h.StepFrames(2);
    EXPECT_EQ(p->widgets._InputField->text(), "") << "hiding cleared the text";
    EXPECT_TRUE(p->_IsNickSet()) << "never set back";
}

// Each refusal comes from the server, after the local checks have passed and the question was
// confirmed. The popup stays open and neither the nickname nor is_nick changes, so the next case
// starts from the same state.
TEST_F(TutoNicknamePopupTest, RefusalsShowTheirAlertAndKeepTheTypedName) {
    const struct Case {
        const char* nick;
        const char* alert;
    } cases[] = {
        {"Taken", kTakenText},
        {"Badword", kForbiddenText},
        // Last: the server client follows with its own error alert.
        {"Refused", "서버가 거절한 이름"},
    };
    // The first two alerts use texts from the sheet; the text expected for Refused was never put
    // there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nick);
        // The log is shared by the cases, and each one expects exactly one request.
        rs.ClearRequests();
        Submit(c.nick);
        Answer(true);
        AwaitAnswer();
        EXPECT_EQ(Sent().size(), 1u);
        EXPECT_EQ(AlertText(), c.alert);
        EXPECT_TRUE(PopupOpen());
        EXPECT_EQ(p->widgets._InputField->text(), c.nick);
        EXPECT_FALSE(p->_IsNickSet());
        EXPECT_EQ(ServerData::Instance->User->is_nick, 0);
        EXPECT_EQ(ServerData::Instance->User->user_nick, "");
    }
}

TEST_F(TutoNicknamePopupTest, AFailedSendWaitsAtTheRetryPromptAndTheResentNameIsStored) {
    // Fails once, so the resend gets the recorded answer.
    rs.SetFault(kRoute, tools::Fault{.status = 500, .times = 1});
    Submit("Alpha");
    Answer(true);
    ASSERT_TRUE(w->h.RunUntil([this] { return m->IsAlertShown(); }, 30, "the retry prompt"));
    // Half a second with the prompt open shows that neither the resend nor the popup's routine
    // moves on without the OK.
    w->h.StepSeconds(0.5);
    EXPECT_TRUE(p->IsConfirming()) << "the popup's routine still waits for its answer";
    EXPECT_FALSE(p->_IsNickSet());
    EXPECT_EQ(Sent().size(), 1u) << "nothing goes again before the player confirms";
    ASSERT_NE(m->GetOneButtonAlert(), nullptr);
    m->GetOneButtonAlert()->OKClick();
    AwaitAnswer();
    // The failed attempt and its resend; the player does not have to confirm the name again.
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(p->_IsNickSet());
    EXPECT_EQ(ServerData::Instance->User->user_nick, "Alpha");
    EXPECT_FALSE(PopupOpen());
}

TEST_F(TutoNicknamePopupTest, OkIsIgnoredWhileTheRequestIsUnderWay) {
    // Holds the answer back long enough for the checks below to run while the request is still
    // open.
    rs.SetFault(kRoute, tools::Fault{.delayMs = 400});
    Submit("Alpha");
    Answer(true);
    ASSERT_TRUE(p->IsConfirming());
    ASSERT_TRUE(PopupOpen());
    // OK is guarded twice: here the tap must not get through, and the direct call after it shows
    // that the popup's own handler refuses as well.
    EXPECT_FALSE(ui->Tap(p->widgets._Button_OK)) << "the request's wait covers OK while the name is sent";
    p->OKClick();  // a press that reaches the handler all the same
    w->h.StepFrames(2);
    EXPECT_FALSE(QuestionShown()) << "no second question while the first name is being sent";
    AwaitAnswer();
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(p->_IsNickSet());
}

TEST_F(TutoNicknamePopupTest, ClearButtonEmptiesAndFocusesTheField) {
    ui->EnterText(p->widgets._InputField, "Alpha");
    ASSERT_TRUE(ui->Tap(p->widgets._Button_InputCheck));
    EXPECT_EQ(p->widgets._InputField->text(), "");
    EXPECT_TRUE(p->widgets._InputField->isFocused());
}

}  // namespace
