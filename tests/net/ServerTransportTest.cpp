/*
 * Drives the game's server client against a recorded HTTP server and checks the traffic from both
 * ends: what the server logged, and which callbacks, prompts or quit followed. Each test first
 * points the client at the server with ConfigureServer, then builds a NetWorld and steps its
 * frames with RunUntil until the awaited state shows. Answers and faults are set by route on the
 * recorded server, so a test steers the outcome from outside the client. The tests cover address
 * choice, form fields, answer decoding, timeouts, and the retry prompts with the failure limit
 * that ends the application.
 */
#include "engine/http/HttpClient.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;
using tools::FormFields;

namespace {

// GoogleTest builds a new fixture for each test, so answers, faults and the request log set in one
// test do not reach the next.
class ServerTransport : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs against a server that did
        // not start.
        ASSERT_TRUE(rs.Start());
        ServeFixtureAnswers(rs);
    }
    tools::RecordedServer rs;
};

// Types 0, 1 and 2 select dev, test and live. The values 3 and -1 lie just outside that range on
// either side and must behave like 1.
TEST_F(ServerTransport, EachServerTypePicksItsThreeBasesAndOthersActAsTest) {
    const struct {
        int type;
        const char* env;
    } cases[] = {{0, "dev"}, {1, "test"}, {2, "live"}, {3, "test"}, {-1, "test"}};
    // The version route is answered under all three prefixes, so a request sent to the wrong
    // environment still gets its callback and the route check at the end names the mistake.
    for (const char* env : {"dev", "test", "live"}) {
        rs.SetAnswer(std::string(env) + "/common/info_version", Envelope(100));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ConfigureServer(rs, c.type, {"dev/", "test/", "live/"});
        // The server outlives the cases, so its log is emptied here; the later size check then
        // counts this case's request alone.
        rs.ClearRequests();
        NetWorld w;
        EXPECT_EQ(w.server->SERVER(), rs.baseUrl() + c.env + "/");
        // The request base sits directly under the server's address, while the notice and shop
        // bases sit under files/. Type 3, for example, gives test/, files/test/notice/ and
        // files/test/shop/.
        EXPECT_EQ(w.server->NOTICE_SERVER(), rs.baseUrl() + "files/" + c.env + "/notice/");
        EXPECT_EQ(w.server->SHOP_SERVER(), rs.baseUrl() + "files/" + c.env + "/shop/");
        w.server->RequestVersionInfo([&](const VersionInfo_Rp&) { ++w.callbacks; });
        ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the version answer"));
        // Fatal, because the next line reads element 0 of the log.
        ASSERT_EQ(rs.requests().size(), 1u);
        EXPECT_EQ(rs.requests()[0].route, std::string(c.env) + "/common/info_version");
    }
}

// A route without form fields goes out as GET, and a single field is enough to turn it into a
// POST. The fields are compared as a sequence, so their order counts too: session_id comes last in
// user_mail_receive but second in pvp_end, ahead of win_state.
TEST_F(ServerTransport, NoFieldsIsAGetAndAnyFieldAPostInTheRoutesOrder) {
    ConfigureServer(rs);
    NetWorld w;
    // The generic parameter lets one counter serve as the callback for every answer record used in
    // the table.
    auto count = [&w](const auto&) { ++w.callbacks; };
    const struct {
        std::function<void()> send;
        const char* route;
        const char* method;
        FormFields fields;
    } cases[] = {
        {[&] { w.server->RequestVersionInfo(count); }, "common/info_version", "GET", {}},
        {[&] { w.server->RequestArmoryInfo(count); }, "common/info_armory", "GET", {}},
        {[&] { w.server->RequestAppVersion("", count); }, "common/info_app_version", "POST", {{"admin_pass", ""}}},
        {[&] { w.server->RequestGachaChanceInfo("bm0012", count); },
         "common/info_gacha_percent",
         "POST",
         {{"shop_id", "bm0012"}}},
        {[&] { w.server->RequestUserMailList("u7", count); },
         "user/user_mail_list",
         "POST",
         {{"user_id", "u7"}, {"session_id", "s-first"}}},
        {[&] { w.server->RequestUserMailReceive("u7", 42, count, true); },
         "user/user_mail_receive",
         "POST",
         {{"user_id", "u7"}, {"mail_seq", "42"}, {"session_id", "s-first"}}},
        {[&] { w.server->RequestLoginLinked(2, "g-9", "u7", count); },
         "user/login_linked",
         "POST",
         {{"social_type", "2"}, {"social_id", "g-9"}, {"user_id", "u7"}, {"session_id", "s-first"}}},
        {[&] { w.server->RequestPvpEnd("u7", 1, 3, count); },
         "pvp/pvp_end",
         "POST",
         {{"user_id", "u7"}, {"session_id", "s-first"}, {"win_state", "1"}, {"opp_index", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        rs.ClearRequests();
        // The world is shared by all cases. Without this reset the count would still be 1 from the
        // case before, and the wait below would end before the new answer came.
        w.callbacks = 0;
        c.send();
        ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the answer"));
        const auto log = rs.requests();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].route, c.route);
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].fields, c.fields);
    }
    EXPECT_TRUE(w.fakes.menu.opened.empty()) << "every fixture answer was a success";
}

// The session changes between two sends with no frame stepped in between. The first request must
// keep the id that was current when it was made, and the second must carry the new one.
TEST_F(ServerTransport, TheSessionIdIsReadWhenEachRequestIsBuilt) {
    ConfigureServer(rs);
    NetWorld w;
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ServerData::Instance->User->session_id = "s-second";
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 2; }, 30, "both answers"));
    std::vector<std::string> sessions;
    // In this route session_id is the last field, so back() picks it out. The ids are sorted
    // afterwards because the check does not depend on which request the server logs first.
    for (const auto& r : rs.requests()) sessions.push_back(r.fields.back().second);
    std::sort(sessions.begin(), sessions.end());
    EXPECT_EQ(sessions, (std::vector<std::string>{"s-first", "s-second"}));
}

// Two ways of taking an answer run side by side: the mail list is decoded into a typed record with
// rows, while GET hands its handler the body as text and the handler reports that it used it.
TEST_F(ServerTransport, TheDecodedRecordAndTheRawBodyReachTheirHandlers) {
    ConfigureServer(rs);
    NetWorld w;
    // The second row has no title, yet it must still be decoded and deliver its seq of 9.
    const std::string body = "{\"ErrorCode\":100,\"msg\":\"\",\"data\":[{\"seq\":5,\"title\":\"t\"},{\"seq\":9}]}";
    rs.SetAnswer("user/user_mail_list", body);
    std::vector<int> seqs;
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp& rp) {
        for (const auto& row : rp.data) seqs.push_back(row->seq);
    });
    // A marker that shows whether the raw handler has run; the wait below ends only once it has
    // been replaced.
    std::string raw = "unset";
    w.server->GET(w.server->SERVER() + "common/empty", [&](const std::string& b) {
        raw = b;
        return Server::AnswerUse::Used;
    });
    rs.SetAnswer("common/empty", "");
    ASSERT_TRUE(w.h.RunUntil([&] { return seqs.size() == 2 && raw != "unset"; }, 30, "both answers"));
    EXPECT_EQ(seqs, (std::vector<int>{5, 9}));
    EXPECT_EQ(raw, "") << "an empty body is handed on as an empty text";
}

// Six failures end in six prompts; the seventh quits at once. Every attempt carries the first
// attempt's form, and every resend shows the overlay although the first attempt had it off.
TEST_F(ServerTransport, SixPromptsThenTheSeventhFailureQuits) {
    ConfigureServer(rs);
    tools::Fault broken;
    broken.status = 500;
    // The delay keeps each attempt open for a while, so that the overlay can be sampled while a
    // request is under way.
    broken.delayMs = 120;
    // No number of times is set, and the fault has to last for all seven attempts.
    rs.SetFault("user/user_mail_receive", broken);
    NetWorld w;
    bool overlayDuringFirst = false;
    bool overlayDuringEveryResend = true;
    w.server->RequestUserMailReceive("u7", 42, [&](const UserMailReceive_Rp&) { ++w.callbacks; }, false);
    // Changed after the first send on purpose: if a resend built its form anew it would carry
    // s-later, and the comparison with s-first at the end would fail.
    ServerData::Instance->User->session_id = "s-later";
    ASSERT_TRUE(w.h.RunUntil(
        [&] {
            // Collected during the wait, because the overlay's state at the prompt says nothing
            // about the time before it.
            overlayDuringFirst |= w.overlayShown();
            return w.fakes.menu.Count(Server::kRetryPhrase) == 1;
        },
        30, "the first prompt"));
    EXPECT_FALSE(overlayDuringFirst);
    for (int prompt = 1; prompt <= 6; ++prompt) {
        SCOPED_TRACE(prompt);
        EXPECT_FALSE(engine::Application::isQuitting());
        // A few frames pass with the prompt open to show that no resend happens by itself: at
        // prompt 1 the server has seen 1 request, at prompt 6 it has seen 6.
        w.h.StepFrames(3);
        EXPECT_EQ(RequestsTo(rs, "user/user_mail_receive").size(), static_cast<size_t>(prompt))
            << "nothing is sent again before the OK";
        w.fakes.menu.PressOk();
        w.h.Step();
        bool shown = false;
        ASSERT_TRUE(w.h.RunUntil(
            [&] {
                shown |= w.overlayShown();
                // The first five OKs lead to prompts 2 to 6. After the sixth no further prompt
                // comes, so the quit has to end the wait instead.
                return w.fakes.menu.Count(Server::kRetryPhrase) == prompt + 1 || engine::Application::isQuitting();
            },
            30, "the next prompt or the quit"));
        // A single resend without the overlay turns this false for good.
        overlayDuringEveryResend &= shown;
    }
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(w.fakes.menu.Count(Server::kRetryPhrase), 6) << "no prompt after the seventh failure";
    EXPECT_TRUE(overlayDuringEveryResend);
    const auto sent = RequestsTo(rs, "user/user_mail_receive");
    // The first attempt and one resend for each of the six OKs make seven.
    ASSERT_EQ(sent.size(), 7u);
    const FormFields form{{"user_id", "u7"}, {"mail_seq", "42"}, {"session_id", "s-first"}};
    for (const auto& r : sent) EXPECT_EQ(r.fields, form);
    EXPECT_EQ(w.callbacks, 0);
}

// With the battle scene loaded on top, the retry prompt must open on the battle side and leave the
// menu untouched.
TEST_F(ServerTransport, AFailureInBattleWaitsForTheBattleHudsOk) {
    ConfigureServer(rs);
    tools::Fault once;
    once.status = 503;
    // Only the first attempt fails, so the resend after the OK can succeed.
    once.times = 1;
    rs.SetFault("user/user_mail_list", once);
    NetWorld w;
    engine::SceneManager::LoadScene("TestBattle2", engine::LoadSceneMode::Additive);
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ASSERT_TRUE(w.h.RunUntil([&] { return !w.fakes.battle.opened.empty(); }, 30, "the battle prompt"));
    EXPECT_EQ(w.fakes.battle.opened[0].phrase, Server::kRetryPhrase);
    EXPECT_TRUE(w.fakes.menu.opened.empty());

    // Pressing the wrong OK must change nothing; the half second gives a mistaken resend time to
    // show up in the log.
    w.fakes.menu.PressOk();
    w.h.StepSeconds(0.5);
    EXPECT_EQ(RequestsTo(rs, "user/user_mail_list").size(), 1u) << "the menu's OK does not answer the battle prompt";

    w.fakes.battle.PressOk();
    ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the resent answer"));
    EXPECT_EQ(RequestsTo(rs, "user/user_mail_list").size(), 2u);
}

TEST_F(ServerTransport, ATransferWithoutProgressTimesOutIntoThePrompt) {
    // The answer is held back for 4000 ms, yet the prompt must open in under 3 seconds. It can
    // therefore come only from the client giving up on the transfer, not from the late answer.
    ConfigureServer(rs, TEST_SERVER, {}, 0.3);
    tools::Fault stalled;
    stalled.delayMs = 4000;
    stalled.times = 1;
    rs.SetFault("user/user_mail_list", stalled);
    NetWorld w;
    const auto start = std::chrono::steady_clock::now();
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ASSERT_TRUE(w.h.RunUntil([&] { return w.fakes.menu.Count(Server::kRetryPhrase) == 1; }, 200, "the prompt"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // The overlay must be gone by the time the prompt waits for the player.
    EXPECT_FALSE(w.overlayShown());
    EXPECT_EQ(w.callbacks, 0);

    w.fakes.menu.PressOk();
    ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the resent answer"));
}

// A body that arrives but cannot be decoded into its record takes the same path as a failed
// transfer: the retry prompt opens, the callback stays silent, and the OK sends the request again.
TEST_F(ServerTransport, AnAnswerThatDoesNotFitItsRecordIsRetriedLikeATransportFailure) {
    ConfigureServer(rs);
    const struct {
        const char* what;
        std::string body;
        // -1 leaves the body whole; 0 or more cuts the transfer after that amount.
        int truncateAfter;
    } cases[] = {
        {"an HTML error page", "<html><body>502 Bad Gateway</body></html>", -1},
        {"cut-off JSON", "{\"ErrorCode\":100,\"msg\":\"\",\"data\":[{\"seq\":1", -1},
        {"a body cut short on the wire", Envelope(100, ",\"data\":[{\"seq\":1},{\"seq\":2}]"), 20},
        {"a wrongly typed code", "{\"ErrorCode\":\"100\",\"msg\":\"\"}", -1},
        {"a wrongly typed row", "{\"ErrorCode\":100,\"data\":[{\"seq\":\"one\"}]}", -1},
        {"no code at all", "{\"msg\":\"\",\"data\":[]}", -1},
        {"an array", "[]", -1},
        {"an empty body", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rs.SetAnswer("user/user_mail_list", c.body);
        // Drops a cut left by an earlier case, so each case fails for its own reason.
        rs.ClearFaults();
        if (c.truncateAfter >= 0) {
            tools::Fault cut;
            cut.truncateAfter = c.truncateAfter;
            // One cut is enough; the resend must arrive whole.
            cut.times = 1;
            rs.SetFault("user/user_mail_list", cut);
        }
        // A new world for each case starts the callback count and the list of opened prompts from
        // zero.
        NetWorld w;
        w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
        ASSERT_TRUE(w.h.RunUntil([&] { return w.fakes.menu.Count(Server::kRetryPhrase) == 1; }, 30, "the prompt"));
        // Count looks at the retry phrase alone, while this size covers every alert the menu
        // opened.
        EXPECT_EQ(w.fakes.menu.opened.size(), 1u) << "no error alert beside the prompt";
        EXPECT_EQ(w.callbacks, 0);

        // The good answer has to be in place before the OK, since the OK triggers the resend.
        rs.SetAnswer("user/user_mail_list", Envelope(100, ",\"data\":[]"));
        w.fakes.menu.PressOk();
        ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the resent answer"));
    }
}

// Failures that meet at one open prompt are all sent again by its OK, and each keeps its own count:
// the request that started failing first is the one that reaches the limit.
TEST_F(ServerTransport, OneOkResendsEveryWaitingRequestEachWithItsOwnCount) {
    ConfigureServer(rs);
    tools::Fault broken;
    broken.status = 500;
    rs.SetFault("user/user_mail_list", broken);
    rs.SetFault("common/info_armory", broken);
    NetWorld w;
    auto prompts = [&] { return w.fakes.menu.Count(Server::kRetryPhrase); };
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    // The mail list fails from round 1 on and the armory request joins in round 3, so in round p
    // the server has seen p mail attempts and p - 2 armory attempts. Round 6 therefore stands at 6
    // and 4, and the sixth OK raises them to 7 and 5.
    for (int prompt = 1; prompt <= 6 && !engine::Application::isQuitting(); ++prompt) {
        ASSERT_TRUE(w.h.RunUntil([&] { return prompts() == prompt || engine::Application::isQuitting(); }, 30,
                                 "the prompt"));
        // Sent while the third prompt is already open, so its first failure must join that prompt
        // and not open another.
        if (prompt == 3) w.server->RequestArmoryInfo([&](const ArmoryInfo_Rp&) { ++w.callbacks; });
        // Both failures of this round are in before the OK.
        const size_t armoryAttempts = prompt >= 3 ? prompt - 2 : 0;
        ASSERT_TRUE(w.h.RunUntil(
            [&] {
                // Logged by the server and also received by the client: nothing left in flight.
                return RequestsTo(rs, "user/user_mail_list").size() == static_cast<size_t>(prompt) &&
                       RequestsTo(rs, "common/info_armory").size() == armoryAttempts &&
                       engine::http::HttpClient::Instance().inFlight() == 0;
            },
            30, "this round's failures"));
        w.h.StepFrames(3);
        // Round 3 onwards has two failures but still one prompt, so the count rises by one a
        // round.
        EXPECT_EQ(prompts(), prompt) << "a failure while the prompt is open joins it";
        w.fakes.menu.PressOk();
        w.h.Step();
    }
    // The mail list's seventh failure follows the sixth OK and ends the application, although the
    // armory request has failed fewer times.
    ASSERT_TRUE(w.h.RunUntil([&] { return engine::Application::isQuitting(); }, 30, "the quit"));
    EXPECT_EQ(RequestsTo(rs, "user/user_mail_list").size(), 7u);
    // The last OK re-sent both; the quit may come before the server has logged the later one.
    w.h.RunUntil([&] { return RequestsTo(rs, "common/info_armory").size() >= 5u; }, 10, "the last resend");
    EXPECT_EQ(RequestsTo(rs, "common/info_armory").size(), 5u)
        << "the later request was sent once more with each OK from the third on";
    // The seventh failure of the first request quits without a prompt. The later request's
    // fifth failure may arrive first and open one more prompt, which the quit then ends.
    EXPECT_GE(prompts(), 6);
    EXPECT_LE(prompts(), 7);
}

}  // namespace
