#include "boot/AnalyticsLogger.h"
#include "boot/EventsFile.h"
#include "boot/LocalSocialClients.h"
#include "boot/LoginBox.h"
#include "boot/PushReceiver.h"
#include "boot/SocialLogin.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/assets/Sha256.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "tests/boot/BootScreenSupport.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace boottest;
using Key = Define::PlayerPrefsKey;

namespace {

// Digests the raw bytes of the text, so the tables can state the plain id and have the expected
// hash computed from it.
std::string Hex(std::string_view text) { return engine::Sha256::Hex(std::vector<uint8_t>(text.begin(), text.end())); }

// Keeps the prefix readable and hashes the whole social id, prefix included: "go" with "go500"
// gives "go" followed by the digest of "go500", not of "500".
std::string Method(std::string_view prefix, std::string_view social) {
    std::string m(prefix);
    m += Hex(social);
    return m;
}

// One account request as the server recorded it. The defaulted equality covers the route and the
// form fields, so a missing, extra or changed field fails the comparison of the whole list.
struct Sent {
    std::string route;
    tools::FormFields fields;
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this operator by argument lookup and prints the fields on a mismatch; without
// it a failure would show only the bytes of the object.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    os << s.route << " {";
    for (const auto& [k, v] : s.fields) os << k << "=" << v << " ";
    return os << "}";
}

// What a later start sends to log in, read from the preferences the box left.
struct SavedLogin {
    int social_type = 0;
    std::string social_id;
    std::string user_id;
    bool operator==(const SavedLogin&) const = default;
};

// The quotes make an empty id visible in a failure message.
std::ostream& operator<<(std::ostream& os, const SavedLogin& s) {
    return os << s.social_type << " '" << s.social_id << "' '" << s.user_id << "'";
}

// A missing key reads as 0 or empty text. A guest, whose type and id are not written, therefore
// reads back as {0, "", user id}, and only HasKey can tell that apart from stored defaults.
SavedLogin ReadSavedLogin() {
    return {engine::Prefs::GetInt(Key::LoginType, 0), engine::Prefs::GetString(Key::LoginID, ""),
            engine::Prefs::GetString(Key::UserId, "")};
}

class LoginBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The addresses set below come from the running server, so a failed start has to end the
        // setup here.
        ASSERT_TRUE(rs.Start());
        engine::Settings& s = engine::Settings::Global();
        s.Set("server.type", "1");
        // All three addresses lead to the recorded server, so the choice among them cannot change
        // where the requests go.
        for (const char* env : {"dev", "test", "live"}) s.Set(std::string("server.") + env + "_url", rs.baseUrl());
        s.Set("server.no_progress_seconds", "30");
        // The token is cleared through a static call: one delivered in an earlier test could
        // otherwise turn up in the login fields of this one.
        PushReceiver::ClearTokenForTests();
        h.SetWallTimePerFrame(std::chrono::milliseconds(2));
        screen = MakeScreen();
        // The failed Twitter sign-in test expects the third text of this row in its alert.
        MakeTexts({{"트위터 설치 필요", "Twitterをインストールしてください", "트위터를 설치해 주세요", ""}});
        AnalyticsLogger::Instance();
        Server::Spawn();
        engine::GameObject::Create("Push")->AddComponent<PushReceiver>();
    }

    // The sign-in stand-ins sign in to the accounts given, and report "not available" elsewhere.
    void MakeSocial(const std::vector<std::pair<std::string, std::string>>& accounts) {
        // The accounts go into a local settings object, not the global one, so each call starts
        // from nothing but the accounts it is given. The consumer key and secret are set in every
        // case, which leaves a missing account as the reason for a failed Twitter sign-in.
        engine::Settings settings;
        settings.Set(std::string(LocalSocialClients::kTwitterConsumerKey), "key");
        settings.Set(std::string(LocalSocialClients::kTwitterConsumerSecret), "secret");
        for (const auto& [key, value] : accounts) settings.Set(key, value);
        engine::GameObject::Create("SocialLogin")
            ->AddComponent<SocialLogin>(LocalSocialClients::FromSettings(settings));
    }

    // The callback is set before the box is shown. It notes whether the box is still active at the
    // very moment it is called, which could not be found out afterwards.
    LoginBox* MakeBox() {
        LoginBox* box = LoginBox::Create(screen.canvas);
        box->onSignedIn = [this, box] {
            ++signedIn;
            boxShownAtSignIn = box->gameObject()->activeSelf();
        };
        box->Show();
        h.StepFrames(2);
        return box;
    }

    // Taps through the UI driver instead of calling the handler, so a covered button counts as a
    // failure. A fatal assertion leaves only this helper: the test itself goes on.
    void Press(LoginBox* box, std::string_view button) {
        engine::Button* b = ButtonIn(box->gameObject(), button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(ui.Tap(b)) << button;
    }

    // Waits until no chain of the box runs and the server is idle.
    void Settle(LoginBox* box) {
        ASSERT_TRUE(h.RunUntil([box] { return !box->IsChainRunning(); }, 30, "the chain's end"));
        // A few more frames give work that follows the chain's end time to run before the checks
        // read its results.
        h.StepFrames(3);
    }

    // Keeps the recorded order but only the two account routes, so requests to other routes do not
    // disturb the comparison.
    std::vector<Sent> SentAccountRequests() const {
        std::vector<Sent> out;
        for (const auto& r : rs.requests()) {
            if (r.route == "user/login" || r.route == "user/sign_up") out.push_back({r.route, r.fields});
        }
        return out;
    }

    // The sign-up and login events with their method, and the analytics user ids, in order.
    std::vector<std::string> AccountEvents() const {
        std::vector<std::string> out;
        std::ifstream in(h.dataFolder() / EventsFile::kFileName);
        simdjson::dom::parser parser;
        // Each line is a JSON document of its own. Views taken from it point into the parser and
        // end with the next parse, so they are copied into strings within the same round.
        for (std::string line; std::getline(in, line);) {
            simdjson::dom::element root = parser.parse(line);
            std::string_view s;
            // The get call returns an error code, which is zero on success, so the negation means
            // "found". This runs before the event filter, so a user id counts even on a line that
            // has no event.
            if (!root["user_id"].get(s)) out.push_back("user " + std::string(s));
            // The same view is reused for the event name. A line without an event, or with one
            // other than the two named here, is skipped.
            if (root["event"].get(s) || (s != "Registered" && s != "Login")) continue;
            std::string_view method;
            // An event without its method fails the test but does not stop the reading; it is then
            // listed with an empty method.
            EXPECT_FALSE(root["params"]["SignUpMethod"].get(method));
            out.push_back(std::string(s) + " " + std::string(method));
        }
        return out;
    }

    // Returns the raw file, so a search also covers the fields AccountEvents does not look at. A
    // file that does not exist gives empty text.
    std::string EventsText() const {
        std::ifstream in(h.dataFolder() / EventsFile::kFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    tools::RecordedServer rs{tools::RecordedServer::Config{
        std::filesystem::path(GC_TESTDATA_DIR) / "server" / "login", {}, {}, 0}};
    int signedIn = 0;
    // Starts as true, so the check for a hidden box cannot pass before the callback has run for
    // the first time.
    bool boxShownAtSignIn = true;
    ClickClips clips;
    // SignUpFields and the region test expect "JP", which goes with this system language. The
    // harness is declared before the driver that is built from it, and so outlives it.
    engine::testing::Harness h{engine::testing::HarnessOptions{.systemLanguage = "ja_JP"}};
    engine::testing::UiDriver ui{h};
    Screen screen;
};

// Only the type and the id differ between the sign-ups of these tests; the region and the platform
// name stay the same.
tools::FormFields SignUpFields(const std::string& type, const std::string& id) {
    return {{"social_type", type}, {"social_id", id}, {"c_code", "JP"}, {"os", "headless"}};
}

// The user is "0" as long as the id is not known: a social account's first login sends "0", the
// one after its sign-up sends the id it was given. Without a push token the field is sent empty,
// not left out.
tools::FormFields LoginFields(const std::string& type, const std::string& id, const std::string& user,
                              const std::string& token = "") {
    return {{"social_type", type}, {"social_id", id}, {"user_id", user}, {"push_token", token}};
}

// A guest signs up at once and then logs in. A social account tries a login first and signs up
// only if that finds no account: Facebook account 777 becomes "fa777", is sent with user "0",
// signs up, and logs in again as "u-new".
TEST_F(LoginBoxTest, EachChainSendsItsRequestsAndLeavesWhatALaterStartLogsInWith) {
    const struct Case {
        const char* name;
        const char* button;
        std::vector<std::pair<std::string, std::string>> accounts;
        const char* pushToken;  // delivered before the press; null: none arrived
        std::vector<Sent> sent;
        std::optional<SavedLogin> saved;  // none: nothing written
        bool socialKeys;                  // "PP_LOGINTYPE" and "PP_LOGINID" written
        // In file order. Each step that succeeds leaves its event and then the hashed user id, so
        // the guest case gives four entries and the known account two.
        std::vector<std::string> events;
    } cases[] = {
        {"guest: sign-up then login",
         "_Button_Guest",
         {},
         nullptr,
         {{"user/sign_up", SignUpFields("0", "0")}, {"user/login", LoginFields("0", "0", "u-new")}},
         SavedLogin{0, "", "u-new"},
         false,
         {"Registered 0", "user " + Hex("u-new"), "Login 0", "user " + Hex("u-new")}},
        {"known Google account: one login, with the push token",
         "_Button_Google",
         {{std::string(LocalSocialClients::kGoogleAccount), "500"}},
         "tok-1",
         {{"user/login", LoginFields("2", "go500", "0", "tok-1")}},
         SavedLogin{2, "go500", "u-go"},
         true,
         {"Login " + Method("go", "go500"), "user " + Hex("u-go")}},
        {"new Facebook account: login 10005, sign-up, login",
         "_Button_Facebook",
         {{std::string(LocalSocialClients::kFacebookAccount), "777"}},
         nullptr,
         {{"user/login", LoginFields("3", "fa777", "0")},
          {"user/sign_up", SignUpFields("3", "fa777")},
          {"user/login", LoginFields("3", "fa777", "u-new")}},
         SavedLogin{3, "fa777", "u-new"},
         true,
         {"Registered " + Method("fa", "fa777"), "user " + Hex("u-new"), "Login " + Method("fa", "fa777"),
          "user " + Hex("u-new")}},
        {"Twitter sign-up answered 10151: still logs in, no sign-up event",
         "_Button_Twitter",
         {{std::string(LocalSocialClients::kTwitterAccount), "42"}},
         nullptr,
         {{"user/login", LoginFields("4", "tw42", "0")},
          {"user/sign_up", SignUpFields("4", "tw42")},
          {"user/login", LoginFields("4", "tw42", "u-known")}},
         SavedLogin{4, "tw42", "u-known"},
         true,
         {"Login " + Method("tw", "tw42"), "user " + Hex("u-known")}},
        {"Google not available: nothing sent", "_Button_Google", {}, nullptr, {}, std::nullopt, false, {}},
        {"login refused with an error code: nothing written",
         "_Button_Facebook",
         {{std::string(LocalSocialClients::kFacebookAccount), "999"}},
         nullptr,
         {{"user/login", LoginFields("3", "fa999", "0")}},
         std::nullopt,
         false,
         {}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is a fresh first start.
        engine::Prefs::DeleteAll();
        PushReceiver::ClearTokenForTests();
        // AccountEvents reads the file from its start, so the lines of the case before have to go.
        std::filesystem::remove(h.dataFolder() / EventsFile::kFileName);
        rs.ClearRequests();
        signedIn = 0;
        if (SocialLogin::Instance) engine::Destroy(SocialLogin::Instance->gameObject());
        h.Step();
        MakeSocial(c.accounts);
        if (c.pushToken) PushReceiver::OnTokenReceived(c.pushToken);
        LoginBox* box = MakeBox();
        // The click count runs on from case to case, so the press is measured as a difference.
        const int clicksBefore = screen.Clicks();

        Press(box, c.button);
        Settle(box);

        EXPECT_EQ(screen.Clicks(), clicksBefore + 1);
        EXPECT_EQ(SentAccountRequests(), c.sent);
        EXPECT_EQ(AccountEvents(), c.events);
        if (c.saved) {
            EXPECT_EQ(ReadSavedLogin(), *c.saved);
            EXPECT_EQ(signedIn, 1);
            EXPECT_FALSE(boxShownAtSignIn) << "hidden before the start screen hears of it";
            EXPECT_FALSE(box->gameObject()->activeSelf());
            // The next line follows both pointers, so a null has to end the test here.
            ASSERT_TRUE(ServerData::Instance && ServerData::Instance->User);
            EXPECT_EQ(ServerData::Instance->User->user_id, c.saved->user_id);
        } else {
            EXPECT_FALSE(engine::Prefs::HasKey(Key::UserId));
            EXPECT_EQ(signedIn, 0);
            EXPECT_TRUE(box->gameObject()->activeSelf()) << "the player can choose again";
        }
        EXPECT_EQ(engine::Prefs::HasKey(Key::LoginType), c.socialKeys);
        EXPECT_EQ(engine::Prefs::HasKey(Key::LoginID), c.socialKeys);
        if (c.saved) {
            // A hex digest holds neither "u" nor "-", so an id such as "u-new" can be found only
            // if it was written in the clear.
            EXPECT_EQ(EventsText().find(c.saved->user_id), std::string::npos) << "user ids go hashed";
        }
        // The next case puts its own box on the same canvas, so this one has to go first.
        engine::Destroy(box->gameObject());
    }
}

// Checks two barriers in turn: the wait that covers the button stops the tap, and the running
// chain makes the box ignore a handler call that gets past the cover.
TEST_F(LoginBoxTest, ADoublePressOnGuestCreatesOneAccount) {
    // A slow sign-up keeps the first chain under way while the second press lands.
    rs.SetFault("user/sign_up", tools::Fault{.delayMs = 300});
    MakeSocial({});
    LoginBox* box = MakeBox();

    Press(box, "_Button_Guest");
    EXPECT_TRUE(box->IsChainRunning());
    EXPECT_FALSE(ui.Tap(ButtonIn(box->gameObject(), "_Button_Guest"))) << "the request's wait covers the box";
    box->CallHandler("GusetClick");  // a press that reaches the handler all the same
    Settle(box);

    EXPECT_EQ(SentAccountRequests(), (std::vector<Sent>{{"user/sign_up", SignUpFields("0", "0")},
                                                        {"user/login", LoginFields("0", "0", "u-new")}}));
    EXPECT_EQ(signedIn, 1);
    // One click comes from the first press and one from the direct handler call; the covered tap
    // adds none.
    EXPECT_EQ(screen.Clicks(), 2) << "an ignored press still clicks";
}

// The server refuses account 999. The chain must end all the same, so that the guest press can
// start a new one, and the saved login must hold nothing of the Facebook attempt.
TEST_F(LoginBoxTest, AChainStoppedByAnErrorAlertLetsThePlayerChooseAgain) {
    MakeSocial({{std::string(LocalSocialClients::kFacebookAccount), "999"}});
    LoginBox* box = MakeBox();

    Press(box, "_Button_Facebook");
    Settle(box);
    EXPECT_TRUE(screen.popups->_Obj_OneButtonAlert->activeSelf()) << "the server client's error alert";

    // The error alert is over the box; its OK goes first, as the player would.
    ASSERT_TRUE(ui.Tap(ButtonIn(screen.popups->_Obj_OneButtonAlert, "_Button_OK")));
    h.StepFrames(3);
    Press(box, "_Button_Guest");
    Settle(box);
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(ReadSavedLogin(), (SavedLogin{0, "", "u-new"}));
}

// The sign-in fails before any request is sent. Its text goes to _Obj_Alert, while the server
// client's errors use _Obj_OneButtonAlert.
TEST_F(LoginBoxTest, AFailedSocialSignInShowsItsTextAndLeavesTheBox) {
    // Without a Twitter account the stand-in fails the way a missing Twitter app does.
    MakeSocial({});
    LoginBox* box = MakeBox();

    Press(box, "_Button_Twitter");
    h.StepFrames(3);

    engine::GameObject* alert = screen.popups->_Obj_Alert;
    ASSERT_TRUE(alert->activeSelf());
    EXPECT_EQ(alert->GetComponentInChildren<engine::Text>(true)->text(), "트위터를 설치해 주세요");
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->IsChainRunning());
    EXPECT_TRUE(SentAccountRequests().empty());
}

TEST_F(LoginBoxTest, TheGameCenterButtonIsHiddenAndTheRegionIsReadAtEveryShow) {
    MakeSocial({{std::string(LocalSocialClients::kGameCenterAccount), "G:1234"}});
    LoginBox* box = MakeBox();
    EXPECT_FALSE(box->widgets._Button_GameCenter->gameObject()->activeSelf());
    EXPECT_EQ(box->c_code, "JP");
    // The made-up value proves that the second Show writes the field again; otherwise "JP" could
    // simply be left over from the first.
    box->c_code = "stale";
    box->Show();
    EXPECT_EQ(box->c_code, "JP");

    // The handler stays reachable by name.
    ASSERT_TRUE(box->CallHandler("GameCenterClick"));
    Settle(box);
    // The account "G:1234" is saved as "ga1234": the leading "G:" goes before the prefix is put
    // on.
    EXPECT_EQ(ReadSavedLogin(), (SavedLogin{1, "ga1234", "u-new"}));
}

}  // namespace
