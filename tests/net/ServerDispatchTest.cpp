/*
 * Pins down where the server client sends each answer: to the request's callback, an error alert,
 * the session popup, the maintenance notice or an error callback. Tests script an answer on the
 * recorded server, send a request through a NetWorld, step frames until a fake records a reaction,
 * and compare the fakes' records exactly. Later tests follow the consequences: the restart after a
 * lost session, alerts during a battle, missing providers, and the life of the server object with
 * its store and overlay. Answers and faults are set before the request they are meant for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/http/HttpClient.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

enum class Outcome { Callback, SessionPopup, Maintenance, ErrorAlert, ErrorCallback };

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::Callback: return "callback";
        case Outcome::SessionPopup: return "session popup";
        case Outcome::Maintenance: return "maintenance";
        case Outcome::ErrorAlert: return "error alert";
        case Outcome::ErrorCallback: return "error callback";
    }
    // Reached only by a value outside the enum; the switch returns for each named one.
    return "";
}

class ServerDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        ConfigureServer(rs);
    }
    tools::RecordedServer rs;
};

// Anything the server client shows or calls for one answer.
bool SomethingHappened(const NetWorld& w) {
    // Looks at the menu fake and the world's own records, not at the battle HUD or w.codes; tests
    // that rely on those add their own condition.
    return w.callbacks > 0 || !w.texts.empty() || !w.fakes.menu.opened.empty() ||
           !w.fakes.menu.sessionErrors.empty();
}

// The same code can end differently by kind: 10153 opens the session popup for Standard and InApp
// but a plain error alert for Static, and 10161 is maintenance for Standard and Static but goes to
// the error callback for InApp.
TEST_F(ServerDispatch, EachHandlingKindRoutesEveryCodeToItsPath) {
    enum Kind { Standard, Static, InApp };
    const struct {
        Kind kind;
        int code;
        Outcome outcome;
    } cases[] = {
        {Standard, 100, Outcome::Callback},      {Standard, 10153, Outcome::SessionPopup},
        {Standard, 10163, Outcome::SessionPopup}, {Standard, 10161, Outcome::Maintenance},
        {Standard, 10040, Outcome::ErrorAlert},   {Static, 100, Outcome::Callback},
        {Static, 10153, Outcome::ErrorAlert},     {Static, 10163, Outcome::ErrorAlert},
        {Static, 10161, Outcome::Maintenance},    {Static, 10040, Outcome::ErrorAlert},
        {InApp, 100, Outcome::Callback},          {InApp, 10153, Outcome::SessionPopup},
        {InApp, 10163, Outcome::SessionPopup},    {InApp, 10161, Outcome::ErrorCallback},
        {InApp, 10040, Outcome::ErrorCallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " / " + std::to_string(c.code) + " -> " + Name(c.outcome));
        // A maintenance row leaves the application quitting and the rows after it expect it not to
        // be, so the world cannot be shared between rows.
        NetWorld w;
        const std::string body = Envelope(c.code);
        // One route stands for each kind; its callback records both that it ran and the code it
        // was given.
        switch (c.kind) {
            case Standard:
                rs.SetAnswer("user/user_mail_list", body);
                w.server->RequestUserMailList("u7", [&](const UserMailList_Rp& rp) {
                    ++w.callbacks;
                    w.codes.push_back(rp.ErrorCode);
                });
                break;
            case Static:
                rs.SetAnswer("common/info_armory", body);
                w.server->RequestArmoryInfo([&](const ArmoryInfo_Rp& rp) {
                    ++w.callbacks;
                    w.codes.push_back(rp.ErrorCode);
                });
                break;
            case InApp:
                rs.SetAnswer("game/in_app_android", body);
                w.server->RequestInappGooglePlay(
                    "u7", "{\"orderId\":\"1\"}", "sig",
                    [&](const InappInfo_RP& rp) {
                        ++w.callbacks;
                        w.codes.push_back(rp.ErrorCode);
                    },
                    [&](const std::string& msg) { w.texts.push_back(msg); });
                break;
        }
        ASSERT_TRUE(w.h.RunUntil([&] { return SomethingHappened(w); }, 30, "the dispatch"));
        // Two more frames give a second, unwanted reaction time to appear before the exact counts
        // are compared.
        w.h.StepFrames(2);

        const bool callback = c.outcome == Outcome::Callback;
        EXPECT_EQ(w.callbacks, callback ? 1 : 0);
        if (callback) {
            EXPECT_EQ(w.codes, std::vector<int>{c.code});
        }
        // The in-app error callback gets the text built from "m", while the alert and the session
        // popup get the one built from "E"; for code 10040 the alert reads E10040.
        EXPECT_EQ(w.texts, c.outcome == Outcome::ErrorCallback ? std::vector<std::string>{WithCode("m", c.code)}
                                                               : std::vector<std::string>{});
        EXPECT_EQ(w.fakes.menu.sessionErrors, c.outcome == Outcome::SessionPopup
                                                  ? std::vector<std::string>{WithCode("E", c.code)}
                                                  : std::vector<std::string>{});
        if (c.outcome == Outcome::ErrorAlert) {
            ASSERT_EQ(w.fakes.menu.opened.size(), 1u);
            EXPECT_EQ(w.fakes.menu.opened[0].phrase, "");
            EXPECT_EQ(w.fakes.menu.opened[0].msg, WithCode("E", c.code)) << "never the server's msg";
        } else if (c.outcome == Outcome::Maintenance) {
            ASSERT_EQ(w.fakes.menu.opened.size(), 1u);
            EXPECT_EQ(w.fakes.menu.opened[0].phrase, Server::kMaintenancePhrase);
            // The notice is left open for half a second to show that time alone does not quit the
            // game; the OK does.
            w.h.StepSeconds(0.5);
            EXPECT_FALSE(engine::Application::isQuitting()) << "the quit waits for the OK";
            w.fakes.menu.PressOk();
            w.h.StepFrames(2);
            EXPECT_TRUE(engine::Application::isQuitting());
        } else {
            EXPECT_TRUE(w.fakes.menu.opened.empty());
        }
        if (c.outcome != Outcome::Maintenance) {
            EXPECT_FALSE(engine::Application::isQuitting());
        }
        // Even the session popup rows unload nothing here, since no one has pressed the popup's
        // button.
        EXPECT_EQ(w.fakes.bundles.unloads, 0) << "the restart waits for the player";
    }
}

// Covers three patterns: a declared code that goes quietly to the callback (10009 for the union
// info), an error that both alerts and calls back (10040 for the union list), and a code left to
// the usual path (10008, alert alone). For the union list even 10163 alerts and calls back, where
// a Standard request would open the session popup.
TEST_F(ServerDispatch, RoutesHandExtraCodesToTheirCallbacksAsDeclared) {
    using Send = std::function<void(NetWorld&)>;
    // The table below keeps pointers to these functions, so they must be named objects that
    // outlive it. Each callback refers to the world it is given, which has to live until the
    // answer arrives.
    const Send unionInfo = [](NetWorld& w) {
        w.server->RequestUnionInfo("u7", [&w](const UserUnionInfo_Rp& rp) { w.codes.push_back(rp.ErrorCode); });
    };
    const Send unionList = [](NetWorld& w) {
        w.server->RequestUnionListInfo([&w](const UnionListInfo_Rp& rp) { w.codes.push_back(rp.ErrorCode); });
    };
    const Send nick = [](NetWorld& w) {
        w.server->RequestChangeNickname("u7", "Kim", [&w](const NickChange_Rp& rp) { w.codes.push_back(rp.ErrorCode); });
    };
    const Send linked = [](NetWorld& w) {
        w.server->RequestLoginLinked(1, "g-1", "u7", [&w](const LoginLinked_Rp& rp) { w.codes.push_back(rp.ErrorCode); });
    };
    const struct {
        const char* route;
        const Send* send;
        int code;
        bool callback;
        const char* alert;  // the error alert's text, "" for none
        bool session;
    } cases[] = {
        {"user/user_union_info", &unionInfo, 10009, true, "", false},
        {"user/user_union_info", &unionInfo, 10008, false, "E10008", false},
        {"common/union_list_info", &unionList, 100, true, "", false},
        {"common/union_list_info", &unionList, 10040, true, "E10040", false},
        {"common/union_list_info", &unionList, 10163, true, "E10163", false},
        {"user/nick_change", &nick, 10039, true, "", false},
        {"user/nick_change", &nick, 10162, true, "", false},
        {"user/nick_change", &nick, 10040, true, "E10040", false},
        {"user/nick_change", &nick, 10153, false, "", true},
        {"user/login_linked", &linked, 10151, true, "", false},
        {"user/login_linked", &linked, 10152, false, "E10152", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + std::to_string(c.code));
        NetWorld w;
        rs.SetAnswer(c.route, Envelope(c.code));
        (*c.send)(w);
        // These callbacks fill codes without raising w.callbacks, so SomethingHappened alone would
        // miss a quiet callback.
        ASSERT_TRUE(w.h.RunUntil([&] { return !w.codes.empty() || SomethingHappened(w); }, 30, "the dispatch"));
        // Where a row expects both an alert and a callback, the wait may end at the first of them;
        // these frames let the other follow.
        w.h.StepFrames(2);
        EXPECT_EQ(w.codes, c.callback ? std::vector<int>{c.code} : std::vector<int>{});
        if (*c.alert) {
            ASSERT_EQ(w.fakes.menu.opened.size(), 1u);
            EXPECT_EQ(w.fakes.menu.opened[0].msg, c.alert);
        } else {
            EXPECT_TRUE(w.fakes.menu.opened.empty());
        }
        EXPECT_EQ(w.fakes.menu.sessionErrors.size(), c.session ? 1u : 0u);
    }
}

// The body is a bare JSON string, not an envelope: the callback gets its content without the
// quotes. An empty string gives no callback but an alert with the text E-1.
TEST_F(ServerDispatch, TheBareStringOfTheServerTimeGoesToTheCallbackUnlessItIsEmpty) {
    const struct {
        std::string body;
        std::vector<std::string> callbacks;
        std::vector<std::string> alerts;
    } cases[] = {
        {"\"2024-05-01 12:30:00\"", {"2024-05-01 12:30:00"}, {}},
        {"\"\"", {}, {"E-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        NetWorld w;
        rs.SetAnswer("common/server_now_time", c.body);
        w.server->RequestNowTime([&](const std::string& now) { w.texts.push_back(now); }, false);
        ASSERT_TRUE(w.h.RunUntil([&] { return SomethingHappened(w); }, 30, "the dispatch"));
        EXPECT_EQ(w.texts, c.callbacks);
        std::vector<std::string> alerts;
        for (const auto& o : w.fakes.menu.opened) alerts.push_back(o.msg);
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(RequestsTo(rs, "common/server_now_time")[0].method, "GET");
    }
}

// With the battle loaded, 10040 opens a one-button alert on the HUD and 10153 a plain one, while
// 10161 still opens its notice in the menu.
TEST_F(ServerDispatch, InBattleTheHudShowsErrorsAndTheSessionAlertButNotTheMaintenanceNotice) {
    const struct {
        int code;
        size_t hudOneButton;
        size_t hudPlain;
        size_t menuAlerts;
    } cases[] = {{10040, 1, 0, 0}, {10153, 0, 1, 0}, {10161, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NetWorld w;
        // This load makes the difference: without the battle scene the same request shows 10040
        // and 10153 through the menu.
        engine::SceneManager::LoadScene("TestBattle2", engine::LoadSceneMode::Additive);
        rs.SetAnswer("user/user_mail_list", Envelope(c.code));
        w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
        // SomethingHappened does not watch the battle HUD, so the wait names the HUD's two lists
        // and the menu itself.
        ASSERT_TRUE(w.h.RunUntil(
            [&] {
                return !w.fakes.battle.opened.empty() || !w.fakes.battle.plain.empty() || !w.fakes.menu.opened.empty();
            },
            30, "an alert"));
        ASSERT_EQ(w.fakes.battle.opened.size(), c.hudOneButton);
        ASSERT_EQ(w.fakes.battle.plain.size(), c.hudPlain);
        ASSERT_EQ(w.fakes.menu.opened.size(), c.menuAlerts);
        // The session error must show in one place; on the HUD it replaces the menu's popup.
        EXPECT_TRUE(w.fakes.menu.sessionErrors.empty());
        if (c.hudOneButton) {
            EXPECT_EQ(w.fakes.battle.opened[0].msg, "E10040");
        }
        if (c.hudPlain) {
            EXPECT_EQ(w.fakes.battle.plain[0].msg, "E10153");
            EXPECT_TRUE(w.fakes.battle.armed) << "the alert's button was armed before it showed";
        }
        if (c.menuAlerts) {
            EXPECT_EQ(w.fakes.menu.opened[0].phrase, Server::kMaintenancePhrase);
        }
    }
}

// The restart after a lost session ends the old server object with everything it ran: transfers
// still in flight never reach their callbacks and no routine of it is left.
TEST_F(ServerDispatch, TheSessionRestartLeavesNothingOfTheOldServerRunning) {
    tools::Fault slow;
    // The 700 ms keep both armory requests in flight while the undelayed mail answer brings up the
    // session popup.
    slow.delayMs = 700;
    rs.SetFault("common/info_armory", slow);
    rs.SetAnswer("common/info_armory", Envelope(100));
    rs.SetAnswer("user/user_mail_list", Envelope(10163));
    NetWorld w;
    // A handle turns false once its object is destroyed, which a raw pointer to the old server
    // could not show.
    engine::Handle<Server> old(w.server);
    // A handle, not the pointer: the new store may be built where the old one was freed.
    engine::Handle<ServerData> oldStore(ServerData::Instance);
    w.server->RequestArmoryInfo([&](const ArmoryInfo_Rp&) { ++w.callbacks; });
    w.server->RequestArmoryInfo([&](const ArmoryInfo_Rp&) { ++w.callbacks; });
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ASSERT_TRUE(w.h.RunUntil([&] { return !w.fakes.menu.sessionErrors.empty(); }, 30, "the session popup"));
    EXPECT_EQ(w.fakes.menu.sessionErrors[0], "E10163");
    EXPECT_TRUE(w.overlayShown()) << "the slow requests still hold the overlay";

    engine::GameObject* popupObject = engine::GameObject::Create("SessionErrorPopup");
    auto* popup = popupObject->AddComponent<SessionErrorPopup>();
    // The presses run inside a frame, as a player's would, and come twice in a row: the second
    // must not start another restart.
    popupObject->AddComponent<InNextFrame>([popup] {
        popup->PopupClick();
        popup->PopupClick();
    });
    // One step has to cover the presses, the end of the old server and the start of the new one,
    // as the checks below run right after it.
    w.h.Step();

    EXPECT_FALSE(old) << "the old server object is gone";
    ASSERT_NE(Server::Instance, nullptr) << "scene 0 made a new one";
    EXPECT_NE(ServerData::Instance, nullptr);
    EXPECT_FALSE(oldStore) << "the old store went with its server object";
    EXPECT_EQ(ServerData::Instance->gameObject(), Server::Instance->gameObject()) << "the new server brought its own store";
    EXPECT_EQ(w.fakes.bundles.unloads, 1) << "the second press found the restart under way";
    EXPECT_EQ(w.fakes.menu.closed, 2);
    // One start was recorded for the first server and one for its replacement.
    EXPECT_EQ(w.fakes.analytics.appStarts, 2);
    EXPECT_EQ(w.h.app().scheduler().liveCount(), 0);
    EXPECT_EQ(engine::http::HttpClient::Instance().inFlight(), 0) << "the slow transfers were cancelled";
    EXPECT_FALSE(w.overlayShown());

    // Well past the 700 ms delay: a transfer that had survived the restart would have reached its
    // callback by now.
    w.h.StepSeconds(1.5);
    EXPECT_EQ(w.callbacks, 0);
    EXPECT_EQ(RequestsTo(rs, "common/info_armory").size(), 2u) << "nothing was sent again";
}

// The HUD's alert leads to the same restart as the menu's popup: one bundle unload, a new server,
// the battle scene gone and the start scene loaded.
TEST_F(ServerDispatch, TheBattleHudsArmedAlertRestartsTheGame) {
    rs.SetAnswer("user/user_mail_list", Envelope(10153));
    NetWorld w;
    engine::Handle<Server> old(w.server);
    engine::SceneManager::LoadScene("TestBattle2", engine::LoadSceneMode::Additive);
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ASSERT_TRUE(w.h.RunUntil([&] { return !w.fakes.battle.plain.empty(); }, 30, "the battle's session alert"));
    // The alert is left alone for two frames, so a restart begun by showing it, not by the press,
    // would be caught.
    w.h.StepFrames(2);
    EXPECT_TRUE(old) << "nothing restarts before the press";
    w.fakes.battle.PressAlertButton();
    w.h.Step();
    EXPECT_FALSE(old);
    EXPECT_NE(Server::Instance, nullptr);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("TestBattle2"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("StartScene"));
    EXPECT_EQ(w.fakes.bundles.unloads, 1);
}

// Each row leaves out the providers named in leave. Without the menu an error alert is dropped and
// the game goes on, a session error restarts at once, and the maintenance notice and the retry
// prompt both end in a quit, since there is no button to wait for.
TEST_F(ServerDispatch, WithoutAProviderEachPathLogsAndTakesItsSafeWay) {
    const struct {
        const char* what;
        Leave leave;
        int code;  // 0: a transport failure
        bool quits;
        bool restarts;
    } cases[] = {
        {"error alert without the menu", {.menu = true}, 10040, false, false},
        {"error alert without texts", {.texts = true}, 10040, false, false},
        {"session error without the menu", {.menu = true}, 10153, false, true},
        {"session restart without bundles", {.menu = true, .bundles = true}, 10153, false, true},
        {"maintenance without the menu", {.menu = true}, 10161, true, false},
        {"retry prompt without the menu", {.menu = true}, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rs.ClearFaults();
        // For code 0 the HTTP status 500 makes the transfer itself fail, so the row tests the
        // retry path and not an error code in the answer.
        if (c.code == 0) {
            tools::Fault broken;
            broken.status = 500;
            rs.SetFault("user/user_mail_list", broken);
        }
        rs.SetAnswer("user/user_mail_list", Envelope(c.code));
        NetWorld w(c.leave);
        engine::Handle<Server> first(w.server);
        w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
        w.h.RunUntil([&] { return !RequestsTo(rs, "user/user_mail_list").empty(); }, 30, "the request");
        // The server records a request before the client has handled the answer, and some rows
        // show nothing to wait for, so a fixed half second is stepped.
        w.h.StepSeconds(0.5);
        EXPECT_EQ(w.callbacks, 0);
        EXPECT_EQ(engine::Application::isQuitting(), c.quits);
        // The handle is empty exactly when the first server object was destroyed, which is how a
        // restart shows here.
        EXPECT_EQ(!first, c.restarts);
        // This is the row without texts: the alert still opens, only with an empty message.
        if (!c.leave.menu) {
            ASSERT_EQ(w.fakes.menu.opened.size(), 1u);
            EXPECT_EQ(w.fakes.menu.opened[0].msg, "") << "a missing text shows empty, never the key";
        }
        // Otherwise the next row's wait would end at once on the request recorded for this one.
        rs.ClearRequests();
    }
}

TEST_F(ServerDispatch, TheServerObjectKeepsTheScreenOnSurvivesSceneLoadsAndClearsItsInstancesWhenDestroyed) {
    NetWorld w;
    EXPECT_EQ(Server::Instance, w.server);
    EXPECT_TRUE(engine::Application::keepScreenOn());
    EXPECT_EQ(w.fakes.analytics.appStarts, 1);
    // An empty scene is enough: the single load should drop what is not kept, and the server
    // object must come through it.
    engine::SceneRegistry::Register("UIScene", 2, [](engine::Scene&) {});
    engine::SceneManager::LoadScene("UIScene");
    w.h.Step();
    EXPECT_EQ(Server::Instance, w.server) << "kept across a single load";
    ASSERT_NE(ServerLoading::Instance, nullptr);

    engine::Destroy(w.server->gameObject());
    // The instances are checked after a step, so the destruction has been carried out by then.
    w.h.Step();
    EXPECT_EQ(Server::Instance, nullptr);
    EXPECT_EQ(ServerData::Instance, nullptr);
    EXPECT_EQ(ServerLoading::Instance, nullptr) << "the overlay goes with the server object";
}

}  // namespace

namespace {

// The store re-reads its clock through the server object it lives on.
TEST_F(ServerDispatch, TheStoreReReadsTheClockThroughItsServer) {
    // The store sits on the same object as the server and asks it for the time, so the answer
    // comes through the same route as a direct time request.
    NetWorld w;
    rs.SetAnswer("common/server_now_time", "\"2024-05-01 12:30:00\"");
    ASSERT_NE(ServerData::Instance, nullptr);
    EXPECT_EQ(ServerData::Instance->gameObject(), w.server->gameObject());
    ServerData::Instance->RefrashTime(true);
    // The answer arrives frames later, so the test waits until the store's clock reads the
    // scripted text.
    ASSERT_TRUE(w.h.RunUntil([] { return ServerData::Instance->curTime.ToString() == "2024-05-01 12:30:00"; }, 30,
                             "the clock"));
    // After RefrashTime(true) the time of the last input matches the new clock.
    EXPECT_EQ(ServerData::Instance->lastInputTime, ServerData::Instance->curTime);
}

}  // namespace
