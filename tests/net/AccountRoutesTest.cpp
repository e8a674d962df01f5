/*
 * Checks the account and receipt calls of the server client against a local recorded server: the
 * form fields sent, the callback chosen and the analytics recorded by then. SetUp loads the
 * fixture answers, a test overrides the route it cares about, and NetWorld then supplies the
 * client and fakes whose records are compared once RunUntil sees the callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

class FakePushToken : public net::PushToken {
public:
    std::string Token() const override { return token; }
    std::string token;
};

class AccountRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        // The server must be running before ConfigureServer, which writes its base address into
        // the settings.
        ASSERT_TRUE(rs.Start());
        ServeFixtureAnswers(rs);
        ConfigureServer(rs);
    }
    tools::RecordedServer rs;
};

const char* kLoginAnswer = R"({"ErrorCode":100,"msg":"","data":{"user_id":"u42","user_level":17,"session_id":"s9"}})";

TEST_F(AccountRoutes, LoginRecordsTheLoginEventsBeforeItsCallbackAndSendsThePushToken) {
    FakePushToken push;
    push.token = "tok-9";
    // Declared after the fake, so the registration ends before the fake is destroyed.
    net::ScopedService<net::PushToken> pushReg(&push);
    rs.SetAnswer("user/login", kLoginAnswer);
    NetWorld w;
    std::vector<std::string> eventsAtCallback;
    int signUps = 0;
    auto loggedIn = [&](const Login_Rp& rp) {
        // A copy taken inside the callback proves the order: events recorded later would be absent
        // from it.
        eventsAtCallback = w.fakes.analytics.events;
        w.texts.push_back(rp.data->session_id);
        ++w.callbacks;
    };
    w.server->RequestLogin(2, "g-77", "0", loggedIn, [&] { ++signUps; });
    ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the login callback"));
    // The login event carries the social id, and the update carries the level 17 from the answer.
    EXPECT_EQ(eventsAtCallback, (std::vector<std::string>{"Login u42 g-77", "Update u42 17"}));
    EXPECT_EQ(w.texts, std::vector<std::string>{"s9"});
    EXPECT_EQ(signUps, 0);
    const auto sent = RequestsTo(rs, "user/login");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"social_type", "2"},
                                                 {"social_id", "g-77"},
                                                 {"user_id", "0"},
                                                 {"push_token", "tok-9"}}));
}

TEST_F(AccountRoutes, LoginWithoutAnAccountCallsTheSignUpActionAlone) {
    // Code 10005 takes the sign-up path: no login callback, no analytics and no alert.
    rs.SetAnswer("user/login", Envelope(10005));
    NetWorld w;
    int signUps = 0;
    w.server->RequestLogin(2, "g-77", "0", [&](const Login_Rp&) { ++w.callbacks; }, [&] { ++signUps; });
    ASSERT_TRUE(w.h.RunUntil([&] { return signUps == 1; }, 30, "the sign-up action"));
    // Extra frames give a stray callback or alert the chance to show up.
    w.h.StepFrames(3);
    EXPECT_EQ(w.callbacks, 0);
    EXPECT_TRUE(w.fakes.analytics.events.empty());
    EXPECT_TRUE(w.fakes.menu.opened.empty());
}

TEST_F(AccountRoutes, SignUpRecordsItsEventsOnSuccessOnlyAndCallsBackOnBoth) {
    // Both answers carry data and reach the callback, but only code 100 records events.
    const struct {
        std::string body;
        std::vector<std::string> events;
    } cases[] = {
        {R"({"ErrorCode":100,"msg":"","data":{"user_id":"u50"}})", {"Registered u50 0", "Init u50"}},
        {R"({"ErrorCode":10151,"msg":"","data":{"user_id":"u51"}})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        rs.SetAnswer("user/sign_up", c.body);
        // A fresh world for each case, so no events or texts carry over.
        NetWorld w;
        // The placeholder tells a callback that saw no events from one that never ran; the second
        // case expects an empty list.
        std::vector<std::string> eventsAtCallback{"unset"};
        w.server->RequestSignUp(0, "0", "KR", "Android", [&](const SignUp_Rp& rp) {
            eventsAtCallback = w.fakes.analytics.events;
            w.texts.push_back(rp.data->user_id);
        });
        ASSERT_TRUE(w.h.RunUntil([&] { return !w.texts.empty(); }, 30, "the sign-up callback"));
        EXPECT_EQ(eventsAtCallback, c.events);
        EXPECT_TRUE(w.fakes.menu.opened.empty());
    }
}

TEST_F(AccountRoutes, AReceiptRefusedWithoutAMessageHandsTheErrorCallbackAnEmptyText) {
    for (const char* route : {"game/in_app_android", "game/in_app_ios", "game/in_app_onestore"}) {
        // The answer has no msg key at all, which must reach the callback as an empty string and
        // not open an alert.
        rs.SetAnswer(route, R"({"ErrorCode":10040})");
    }
    NetWorld w;
    std::vector<std::string> messages;
    auto failed = [&](const std::string& msg) { messages.push_back(msg); };
    auto verified = [&](const InappInfo_RP&) { ++w.callbacks; };
    w.server->RequestInappGooglePlay("u7", "{}", "sig", verified, failed);
    w.server->RequestInappAppStore("u7", "rcpt", verified, failed);
    w.server->RequestInappOneStore("u7", "pd", "sig", verified, failed);
    // The three answers may arrive in any order; the expected texts are equal, so the order does
    // not matter.
    ASSERT_TRUE(w.h.RunUntil([&] { return messages.size() == 3; }, 30, "three error callbacks"));
    EXPECT_EQ(messages, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(w.callbacks, 0);
    EXPECT_TRUE(w.fakes.menu.opened.empty());
}

}  // namespace
