/*
 * Supplies the surroundings for network tests. ServeFixtureAnswers and ConfigureServer prepare the
 * recorded server and the global settings; NetWorld then registers the fakes, starts the harness,
 * spawns the client and signs in a user. Client calls end up as records in the fakes or in the
 * server's log, which tests read directly or through RequestsTo. Answers from the player are
 * simulated by flags that the client polls, so a press takes effect only when frames are stepped.
 */
#pragma once
// A headless app with a spawned server object pointed at the recorded server, and fakes of the
// services the server client calls.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Harness.h"
#include "net/Server.h"
#include "net/SessionErrorPopup.h"
#include "net/ServerLoading.h"
#include "net/Services.h"
#include "data/AssetSource.h"
#include "data/Localizing.h"
#include "tools/server/RecordedServer.h"

namespace nettest {

// prefix followed by the code. Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a
// literal + std::string.
inline std::string WithCode(std::string prefix, int code) {
    // The prefix is taken by value and extended in place; "E" with 10040 gives "E10040".
    prefix += std::to_string(code);
    return prefix;
}


struct AlertOpen {
    std::string phrase;
    std::string msg;
};

// Stands in for the menu's popups. Opening an alert records it and clears the answer, the client
// polls OneButtonAlertAnswer, and PressOk makes that return 1.
class FakeMenuAlerts : public net::MenuAlerts {
public:
    void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) override {
        opened.push_back({phrase, msg});
        // Without this reset the OK given to an earlier alert would answer the new one at once,
        // which matters when one request fails several times.
        isAgree = 0;
    }
    int OneButtonAlertAnswer() const override { return isAgree; }
    void OpenSessionError(const std::string& msg) override { sessionErrors.push_back(msg); }
    void ClosePopup() override { ++closed; }

    void PressOk() { isAgree = 1; }
    // Counts exact matches of the phrase; the message is ignored.
    int Count(std::string_view phrase) const {
        int n = 0;
        for (const auto& o : opened) n += o.phrase == phrase ? 1 : 0;
        return n;
    }

    std::vector<AlertOpen> opened;
    std::vector<std::string> sessionErrors;
    int isAgree = 0;
    int closed = 0;
};

// The one-button alert works as in the menu fake. The plain alert has no polled answer: its button
// acts only after SetAlertToSession has armed it.
class FakeBattleAlerts : public net::BattleAlerts {
public:
    void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) override {
        opened.push_back({phrase, msg});
        isAgree = 0;
    }
    int OneButtonAlertAnswer() const override { return isAgree; }
    void OpenAlert(const std::string& phrase, const std::string& msg) override { plain.push_back({phrase, msg}); }
    void SetAlertToSession() override { armed = true; }

    void PressOk() { isAgree = 1; }
    // The plain alert's button: once armed it restarts the game, and disarms itself.
    void PressAlertButton() {
        if (!armed) return;
        // Disarmed before the restart, so a second press does nothing.
        armed = false;
        Server::RestartGame();
    }

    std::vector<AlertOpen> opened;
    std::vector<AlertOpen> plain;
    int isAgree = 0;
    bool armed = false;
};

// The text sheet of the error alerts: "server_error_<code>" reads "E<code>".
class FakeErrorTexts : public Define::ILocalizing {
public:
    std::string GetText(std::string_view key) const override {
        constexpr std::string_view kPrefix = "server_error_";
        // "server_error_10040" reads "E10040"; keys without the prefix give an empty text.
        if (!key.starts_with(kPrefix)) return {};
        std::string text = "E";
        text += key.substr(kPrefix.size());
        return text;
    }
    std::string language() const override { return "Korean"; }
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font) const override { return nullptr; }
};

// Offers no bundles and counts full unloads only.
class FakeBundles : public Define::IAssetSource {
public:
    std::vector<const engine::Bundle*> bundles() const override { return {}; }
    void UnLoadTutorial() override {}
    void UnLoadAll() override { ++unloads; }
    int unloads = 0;
};

// Keeps the calls as readable lines in call order, so a test can compare a whole sequence at once.
// The app start has its own counter and adds no line.
class FakeAnalytics : public net::Analytics {
public:
    void EventAppStart() override { ++appStarts; }
    void EventRegistered(const std::string& user_id, const std::string& social) override {
        Record("Registered", user_id, social);
    }
    void EventLogin(const std::string& user_id, const std::string& social) override {
        Record("Login", user_id, social);
    }
    void InitUserProperty(const std::string& user_id) override { Record("Init", user_id, {}); }
    void UpdateUserProperty(const std::string& user_id, int level) override {
        Record("Update", user_id, std::to_string(level));
    }
    int appStarts = 0;
    std::vector<std::string> events;

private:
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + std::string.
    void Record(const char* what, const std::string& user_id, const std::string& detail) {
        std::string line = what;
        line += ' ';
        line += user_id;
        // An empty detail leaves no trailing space: "Init u50", but "Registered u50 0".
        if (!detail.empty()) {
            line += ' ';
            line += detail;
        }
        events.push_back(std::move(line));
    }
};

// The providers a test leaves unregistered.
struct Leave {
    bool menu = false, battle = false, texts = false, bundles = false, analytics = false;
};

// Every fake registered for the holder's lifetime, but those left out.
struct Fakes {
    // A service left out gets a null registration, though its fake is still constructed and can be
    // inspected.
    explicit Fakes(Leave leave = {})
        : menuReg(leave.menu ? nullptr : &menu),
          battleReg(leave.battle ? nullptr : &battle),
          textsReg(leave.texts ? nullptr : &texts),
          bundlesReg(leave.bundles ? nullptr : &bundles),
          analyticsReg(leave.analytics ? nullptr : &analytics) {}

    FakeMenuAlerts menu;
    FakeBattleAlerts battle;
    FakeErrorTexts texts;
    FakeBundles bundles;
    FakeAnalytics analytics;
    // The registrations come after the fakes they point to. Members are destroyed in reverse, so
    // each registration ends while its fake still exists.
    net::ScopedService<net::MenuAlerts> menuReg;
    net::ScopedService<net::BattleAlerts> battleReg;
    engine::ScopedService<Define::ILocalizing> textsReg;
    engine::ScopedService<Define::IAssetSource> bundlesReg;
    net::ScopedService<net::Analytics> analyticsReg;
};

inline std::filesystem::path Testdata() { return std::filesystem::path(GC_TESTDATA_DIR); }

// Serves the recorded answer of every route of the fixture files in testdata/data.
inline void ServeFixtureAnswers(tools::RecordedServer& server) {
    // The parsed document lives in the parser's memory and is valid until the next load, so each
    // family is used up before the following file is read.
    simdjson::dom::parser parser;
    for (const char* family : {"common", "user", "game", "pvp", "union"}) {
        const auto path = Testdata() / "data" / (std::string(family) + ".json");
        simdjson::dom::element doc;
        // ASSERT works here because the function returns void; it leaves this helper, not the
        // calling test.
        ASSERT_EQ(parser.load(path.string()).get(doc), simdjson::SUCCESS) << path;
        for (auto [route, entry] : doc.get_object()) {
            // Setting a route again replaces its answer, so a second call of this helper restores
            // routes that a test had made fail.
            server.SetAnswer(std::string(route), simdjson::minify(entry["answer"]));
        }
    }
}

// Suffixes put behind the server's base address, one for each environment. Left empty, all three
// environments share the same root; different ones let the logged routes tell them apart.
struct Bases {
    std::string dev, test, live;
};

// The settings of the server object; every key is written so no test sees another's values.
inline void ConfigureServer(const tools::RecordedServer& server, int type = TEST_SERVER, Bases bases = {},
                            double noProgressSeconds = 30, bool debugLog = false) {
    engine::Settings& s = engine::Settings::Global();
    const std::string base = server.baseUrl();
    s.Set("server.type", std::to_string(type));
    // Suffixes are joined without a separator, so the base address is expected to end in a slash.
    s.Set("server.dev_url", base + bases.dev);
    s.Set("server.test_url", base + bases.test);
    s.Set("server.live_url", base + bases.live);
    for (const char* env : {"dev", "test", "live"}) {
        s.Set(std::string("server.") + env + "_notice_url", base + "files/" + env + "/notice/");
        s.Set(std::string("server.") + env + "_shop_url", base + "files/" + env + "/shop/");
    }
    s.Set("server.no_progress_seconds", std::to_string(noProgressSeconds));
    s.Set("server.debug_log", debugLog ? "true" : "false");
}

// Everything one test case needs, torn down in the right order: the fakes and the records that
// callbacks write outlive the harness.
struct NetWorld {
    explicit NetWorld(Leave leave = {}) : fakes(leave) {
        // Answers come over a real connection while the game clock is stepped, so each frame
        // spends 2 ms of real time to let them arrive.
        h.SetWallTimePerFrame(std::chrono::milliseconds(2));
        // Loading this scene spawns a client of its own; the server member keeps pointing to the
        // one spawned below.
        engine::SceneRegistry::Register("StartScene", 0, [](engine::Scene&) { Server::Spawn(); });
        engine::SceneRegistry::Register("TestBattle2", 7, [](engine::Scene&) {});
        server = Server::Spawn();
        SignIn("u7", "s-first");
    }

    // Puts a new User_Info in place, so fields other than the two ids start from their defaults.
    // ServerData::Instance must already exist.
    void SignIn(const std::string& userId, const std::string& sessionId) {
        auto user = engine::MakeRef<User_Info>();
        user->user_id = userId;
        user->session_id = sessionId;
        ServerData::Instance->User = user;
    }

    // Also false when there is no overlay object.
    bool overlayShown() const { return ServerLoading::Instance && ServerLoading::Instance->gameObject()->activeSelf(); }

    Fakes fakes;
    int callbacks = 0;
    std::vector<int> codes;
    std::vector<std::string> texts;
    engine::testing::Harness h;
    Server* server = nullptr;
};

// Runs a function from inside the next frame, where presses of the player happen.
class InNextFrame : public engine::Behaviour {
public:
    explicit InNextFrame(std::function<void()> fn) : fn_(std::move(fn)) {}
    void Update() override {
        if (!fn_) return;
        // The function is moved to a local and the member cleared before the call, so it runs once
        // and stays alive even if it destroys this component. The explicit clear is needed because
        // a moved-from std::function need not be empty.
        auto fn = std::move(fn_);
        fn_ = nullptr;
        fn();
    }

private:
    std::function<void()> fn_;
};

// Copies the requests whose route matches exactly, in the order they were logged.
inline std::vector<tools::LoggedRequest> RequestsTo(const tools::RecordedServer& server, const std::string& route) {
    std::vector<tools::LoggedRequest> out;
    for (const auto& r : server.requests()) {
        if (r.route == route) out.push_back(r);
    }
    return out;
}

// Envelope(10040) gives {"ErrorCode":10040,"msg":"m10040"}. The extra text goes in before the
// closing brace, so it has to bring its own leading comma. The "m" differs from the "E" of the
// error texts, which shows whether an alert used the answer's message or the text sheet.
inline std::string Envelope(int code, const std::string& extra = {}) {
    std::string body = WithCode("{\"ErrorCode\":", code);
    body += WithCode(",\"msg\":\"m", code);
    body += '"';
    body += extra;
    body += '}';
    return body;
}

}  // namespace nettest
