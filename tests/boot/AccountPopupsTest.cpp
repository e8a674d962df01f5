// The account popups against the recorded server: the nickname change and its checks, the way
// back from the nickname and code popups, and the administrator password that is sent and then
// forgotten.
#include "boot/AccountPopups.h"
#include "boot/BootPopups.h"
#include "boot/Localization.h"
#include "boot/NicknameRules.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/boot/BootScreenSupport.h"
#include "tests/net/NetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace boottest;
using nettest::Envelope;

namespace {

// Runs the popups on a full screen with a server that gives prepared answers and keeps the
// requests it received. A test sets the answer, taps through the popups, waits for the effect and
// then looks at what was sent.
class AccountPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // server.
        ASSERT_TRUE(rs.Start());
        // The debug log is switched on for the password test, which searches the logged lines and
        // needs some to be there.
        nettest::ConfigureServer(rs, TEST_SERVER, {}, 30, /*debugLog=*/true);
        w = std::make_unique<nettest::NetWorld>(nettest::Leave{.menu = true});
        boot::RegisterPopupTemplates();
        // Each row holds the key, then the Japanese and the Korean text. With Korean selected
        // below, the alerts in the tests are compared with the third column.
        MakeTexts({{"이미 닉변한 유저", "一度だけ", "한 번만", ""},
                   {NicknameRules::kLengthPhrase, "長さ", "길이", ""},
                   {NicknameRules::kCharactersPhrase, "文字", "문자", ""},
                   {NicknameRules::kTakenPhrase, "使用中", "사용 중", ""},
                   {NicknameRules::kForbiddenPhrase, "禁止語", "금칙어", ""}});
        Localization::SetCurrentLanguage("Korean");
        screen = MakeScreen();
        driver = std::make_unique<engine::testing::UiDriver>(w->h);
        // A known starting name, so that a test can tell the old one from the new.
        ServerData::Instance->User->user_nick = "Captain";
        w->h.StepFrames(2);
    }

    template <class Popup>
    Popup* Top() {
        // Popups need some frames to open or close, so this steps before looking. The result is
        // null when nothing is open and also when the top popup is of another type; a non-null
        // result therefore proves which popup is on top.
        w->h.StepFrames(5);
        engine::GameObject* top = screen.popups->GetPopup();
        return top ? top->GetComponent<Popup>() : nullptr;
    }
    void Tap(const engine::Component* widget) {
        // A failed tap ends this helper but not the test, so the checks after it still run and
        // report.
        ASSERT_TRUE(driver->Tap(widget)) << widget->gameObject()->name();
        w->h.StepFrames(2);
    }
    // The message box's text, or empty while none is shown.
    std::string Alert() const {
        if (!screen.popups->_Obj_Alert->activeSelf()) return {};
        return screen.popups->_Obj_Alert->GetComponentInChildren<engine::Text>()->text();
    }

    // The order of the members matters, since they are destroyed from the last to the first: the
    // driver goes before the world whose harness it uses, and the server outlives both.
    tools::RecordedServer rs;
    ClickClips clips;
    std::unique_ptr<nettest::NetWorld> w;
    std::unique_ptr<engine::testing::UiDriver> driver;
    Screen screen;
};

// Checks the rules without popup or server. Names of 2 to 8 characters pass, counted as characters
// and not bytes: three Hangul syllables take 9 bytes in UTF-8 and pass, nine syllables are too
// long. A space, punctuation or a lone Hangul consonant is refused for its characters.
TEST(NicknameRules, LengthAndCharactersAreCheckedOnTheDevice) {
    const struct {
        const char* nick;
        std::string_view refusal;
    } cases[] = {
        {"a", NicknameRules::kLengthPhrase},         {"abcdefghi", NicknameRules::kLengthPhrase},
        {"ab", ""},                                  {"abcdefgh", ""},
        {"홍길동", ""},                              {"たなか", ""},
        {"a b", NicknameRules::kCharactersPhrase},   {"ab!", NicknameRules::kCharactersPhrase},
        {"ㄱ나다", NicknameRules::kCharactersPhrase}, {"가나다라마바사아자", NicknameRules::kLengthPhrase},
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameRules::Refusal(c.nick), c.refusal) << c.nick;
}

TEST_F(AccountPopupsTest, ARefusedNameIsNeverSentAndStaysForCorrection) {
    screen.popups->OpenNickname(BasePopup::From::GameInfo);
    auto* popup = Top<NicknamePopup>();
    ASSERT_NE(popup, nullptr);
    const std::pair<const char*, const char*> refused[] = {
        {"a", "길이"}, {"abcdefghi", "길이"}, {"a b", "문자"}, {"ab.", "문자"}};
    // The popup stays open through all four names. Each alert is closed before the next name, so
    // the text read belongs to the name just typed.
    for (const auto& [nick, alert] : refused) {
        popup->widgets._InputField->SetText(nick);
        Tap(popup->widgets._Button_OK);
        EXPECT_EQ(Alert(), alert) << nick;
        EXPECT_EQ(popup->widgets._InputField->text(), nick);
        screen.popups->CloseAlert();
    }
    // Leaves time for a request sent by mistake to arrive; checked at once, the list could be
    // empty merely because nothing had got there yet.
    w->h.StepSeconds(0.3);
    EXPECT_TRUE(nettest::RequestsTo(rs, "user/nick_change").empty());
}

// Follows the whole round: from the game info popup to the nickname popup, on to the server and
// back. A second attempt then ends in an alert, before the nickname popup can open.
TEST_F(AccountPopupsTest, AnAcceptedChangeIsRecordedAndASecondOneIsRefusedOnTheGameInfoPopup) {
    rs.SetAnswer("user/nick_change", Envelope(100, R"(,"nick":"Major")"));
    screen.popups->OpenGameInfo();
    auto* info = Top<GameInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->widgets._Text_Nickname->text(), "Captain");
    Tap(info->widgets._Button_Change);
    auto* nick = Top<NicknamePopup>();
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->from, BasePopup::From::GameInfo);
    nick->widgets._InputField->SetText("Major");
    Tap(nick->widgets._Button_OK);
    // The change of is_nick shows that the answer has arrived and been taken in, so the name and
    // the request can be read after it.
    ASSERT_TRUE(w->h.RunUntil([&] { return ServerData::Instance->User->is_nick == 1; }, 10, "the change"));
    EXPECT_EQ(ServerData::Instance->User->user_nick, "Major");
    const auto sent = nettest::RequestsTo(rs, "user/nick_change");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"user_id", "u7"}, {"nick", "Major"}, {"session_id", "s-first"}}));

    // Asked for again although the pointer is known: Top steps the frames in which the nickname
    // popup closes, and proves that this popup is the one on top again.
    info = Top<GameInfoPopup>();
    ASSERT_NE(info, nullptr) << "back on the popup it was opened from";
    EXPECT_EQ(info->widgets._Text_Nickname->text(), "Major");
    Tap(info->widgets._Button_Change);
    EXPECT_EQ(Alert(), "한 번만");
    EXPECT_FALSE(screen.popups->IsOnStack(Define::Popup::Nickname));
}

// Here the name passes the checks on the device and the server turns it down. Nothing may change
// then: the popup stays, the typed name stays and is_nick remains 0, so the player can try another
// name.
TEST_F(AccountPopupsTest, TheServersRefusalsKeepThePopupOpen) {
    const struct {
        int code;
        const char* phrase;
    } refusals[] = {{10039, "사용 중"}, {10162, "금칙어"}};
    screen.popups->OpenNickname(BasePopup::From::Setting);
    auto* nick = Top<NicknamePopup>();
    for (const auto& r : refusals) {
        rs.SetAnswer("user/nick_change", Envelope(r.code));
        nick->widgets._InputField->SetText("Taken");
        Tap(nick->widgets._Button_OK);
        ASSERT_TRUE(w->h.RunUntil([&] { return !Alert().empty(); }, 10, "the refusal"));
        EXPECT_EQ(Alert(), r.phrase);
        EXPECT_EQ(ServerData::Instance->User->is_nick, 0);
        EXPECT_TRUE(screen.popups->IsOnStack(Define::Popup::Nickname));
        EXPECT_EQ(nick->widgets._InputField->text(), "Taken");
        // Needed for the next round as well. The wait above ends on a non-empty alert, so one left
        // open would end it at once with the old text.
        screen.popups->CloseAlert();
    }
}

TEST_F(AccountPopupsTest, EachLegalPageReplacesTheMainPageUntilItsOkIsPressed) {
    screen.popups->OpenGameInfo();
    auto* info = Top<GameInfoPopup>();
    ASSERT_NE(info, nullptr);
    // The three pages share one OK button, which closes whichever is open and is hidden again
    // together with it.
    const std::pair<engine::Button*, engine::GameObject*> pages[] = {
        {info->widgets._Button_UseTerms, info->widgets._Obj_UseTerms},
        {info->widgets._Button_CommercialLaw, info->widgets._Obj_CommercialLaw},
        {info->widgets._Button_PaymentLaw, info->widgets._Obj_PaymentLaw},
    };
    for (const auto& [button, page] : pages) {
        Tap(button);
        EXPECT_TRUE(page->activeSelf()) << page->name();
        EXPECT_FALSE(info->widgets._Obj_Popup->activeSelf());
        // The other two pages must be hidden after each tap, so a page left open by an earlier
        // round is noticed.
        for (const auto& [other, otherPage] : pages) {
            if (otherPage != page) {
                EXPECT_FALSE(otherPage->activeSelf()) << otherPage->name();
            }
        }
        Tap(info->widgets._Button_ContentOK);
        EXPECT_TRUE(info->widgets._Obj_Popup->activeSelf());
        EXPECT_FALSE(page->activeSelf());
        EXPECT_FALSE(info->widgets._Button_ContentOK->gameObject()->activeSelf());
    }
    // The main page has an OK button of its own, and this one closes the popup itself.
    Tap(info->widgets._Button_OK);
    EXPECT_TRUE(screen.popups->Stack_Popup.empty());
}

// Covers three ways of hiding a form: its Cancel button, another popup opened on top of it, and
// its own OK button. In each case the typed text must be gone.
TEST_F(AccountPopupsTest, HidingTheNicknameAndCodeFormsDropsWhatWasTypedAndWhereTheyCameFrom) {
    screen.popups->OpenGameInfo();
    // Called for the frames it steps; the result is not needed here.
    Top<GameInfoPopup>();
    screen.popups->OpenNickname(BasePopup::From::GameInfo);
    auto* nick = Top<NicknamePopup>();
    nick->widgets._InputField->SetText("Half");
    Tap(nick->widgets._Button_Cancel);
    // The popup is hidden rather than destroyed, so its fields can still be read through the old
    // pointer.
    EXPECT_EQ(nick->widgets._InputField->text(), "");
    EXPECT_EQ(nick->from, BasePopup::From::None);
    EXPECT_NE(Top<GameInfoPopup>(), nullptr) << "Cancel returns to the popup below";

    screen.popups->OpenGetCode(BasePopup::From::GameInfo);
    auto* get = Top<GetCodePopup>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->from, BasePopup::From::GameInfo);
    get->_InputPassword()->SetText("pw1");
    get->_InputPasswordCheck()->SetText("pw1");
    screen.popups->OpenSetCode(BasePopup::From::GameInfo);  // covers the form
    // No frame passes between opening the other form and these checks, so the fields must be
    // emptied within the call that covers them.
    EXPECT_EQ(get->_InputPassword()->text(), "");
    EXPECT_EQ(get->_InputPasswordCheck()->text(), "");
    EXPECT_EQ(get->from, BasePopup::From::None);
    auto* set = Top<SetCodePopup>();
    set->_InputCode()->SetText("C0DE");
    Tap(set->widgets._Button_OK);
    EXPECT_EQ(set->_InputCode()->text(), "");
    EXPECT_TRUE(rs.requests().empty()) << "the forms send nothing";
}

// Follows the password through each place it could stay: the input field, the popup and the log.
// The request is the one place where it must appear.
TEST_F(AccountPopupsTest, TheAdministratorPasswordIsSentClosedOverAndNeverLoggedOrKept) {
    std::vector<std::string> lines;
    engine::Log::SetLevel(engine::LogLevel::Debug);
    // Installed before the tap, so the lines written while the request is built and sent are
    // caught as well.
    engine::Log::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    rs.SetAnswer("common/info_app_version", Envelope(100, R"(,"is_login":0)"));
    screen.popups->OpenAdmin();
    auto* admin = Top<AdminPopup>();
    ASSERT_NE(admin, nullptr);
    const std::string pass = "Op3n-S3same";
    admin->widgets._Input_Pass->SetText(pass);
    Tap(admin->widgets._Button_OK);
    EXPECT_FALSE(screen.popups->IsOnStack(Define::Popup::Admin)) << "closed before the answer";
    EXPECT_EQ(admin->widgets._Input_Pass->text(), "") << "the field keeps nothing";
    // This refusal uses the alert with one button, a different object from the one that Alert()
    // reads.
    ASSERT_TRUE(w->h.RunUntil([&] { return screen.popups->_Obj_OneButtonAlert->activeSelf(); }, 10, "the refusal"));
    const auto sent = nettest::RequestsTo(rs, "common/info_app_version");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"admin_pass", pass}}));
    engine::Log::SetSink({});
    // Guards the search below, which would succeed without proving anything if no line had been
    // logged.
    EXPECT_FALSE(lines.empty()) << "the server client's debug lines were on";
    for (const std::string& line : lines) EXPECT_EQ(line.find(pass), std::string::npos) << line;
}

TEST_F(AccountPopupsTest, AnAcceptedAdministratorRunsTheOpenersActionIfItSetOne) {
    rs.SetAnswer("common/info_app_version", Envelope(100, R"(,"is_login":1)"));
    int successes = 0;
    for (const bool withAction : {false, true}) {
        screen.popups->OpenAdmin();
        auto* admin = Top<AdminPopup>();
        // The first round sets no action, and being accepted must then simply do nothing. The
        // second one counts its calls.
        admin->OnSuccess = withAction ? std::function<void()>([&successes] { ++successes; }) : nullptr;
        admin->widgets._Input_Pass->SetText("pw");
        Tap(admin->widgets._Button_OK);
        // The server keeps its requests over both rounds, so the second round waits for a total of
        // two.
        const size_t expected = withAction ? 2u : 1u;
        ASSERT_TRUE(w->h.RunUntil([&] { return nettest::RequestsTo(rs, "common/info_app_version").size() == expected; },
                                  10, "the request"));
        // The wait above ends when the request arrives, which is before its answer has been
        // handled. This time lets the action run, or a wrong alert appear.
        w->h.StepSeconds(0.5);
        EXPECT_EQ(successes, withAction ? 1 : 0);
        EXPECT_FALSE(screen.popups->IsAlertShown());
    }
}

}  // namespace
