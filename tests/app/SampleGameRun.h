#pragma once
// The whole sample game in one process: the recorded server plays the sample game's answers and
// files, the client boots from "StartScene" with a stepped clock, and the fixture taps what a player
// taps until the home screen shows. Every run fails on an error-level log line.
#include "app/AutoPlay.h"
#include "app/GameSetup.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "boot/LocalizingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Application.h"
#include "net/Server.h"
#include "net/ServerLoading.h"
#include "net/Services.h"
#include "data/AssetSource.h"
#include "data/Localizing.h"
#include "data/PopupAlerts.h"
#include "ui/PanelServices.h"
#include "ui/UiServices.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupManager.h"
#include "engine/core/Application.h"
#include "ui/SessionErrorPopupEntry.h"
#include "boot/IntroVideoPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "story/TutoNicknamePopup.h"
#include "boot/StartServices.h"
#include "engine/core/Service.h"
#include "ui/Define_Panel.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tools/server/RecordedServer.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/TopGoods.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;


inline const fs::path kAnswers = fs::path(GC_TESTDATA_DIR) / "sample-game";

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline tools::RecordedServer::Config SampleGame() {
    tools::RecordedServer::Config config;
    config.answersRoot = kAnswers;
    config.filesRoot = GC_SAMPLE_FILES;
    return config;
}

inline engine::testing::HarnessOptions In(const fs::path& folder) {
    engine::testing::HarnessOptions options;
    options.dataFolder = folder;
    return options;
}

inline MainPanel* Home() { return app::AutoPlay::Home(); }

inline bool NicknameShown() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    return canvas && !canvas->GetComponentsInChildren<TutoNicknamePopup>(false).empty();
}

// Every text shown under the start screen's canvas and the menu's, as a player reads it.
inline void CollectShownTexts(std::set<std::string>* seen) {
    for (const char* root : {"Canvas", "UI"}) {
        engine::GameObject* go = engine::GameObject::Find(root);
        if (!go || !go->activeInHierarchy()) continue;
        for (const engine::Text* t : go->GetComponentsInChildren<engine::Text>(false)) {
            if (!t->text().empty()) seen->insert(t->text());
        }
    }
}

inline bool AnyContains(const std::set<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts) {
        if (t.find(part) != std::string::npos) return true;
    }
    return false;
}

// The text of a key in the game's own text sheet, as the running game loaded it.
inline std::string Sheet(const std::string& key) {
    return LocalizingManager::Instance ? LocalizingManager::Instance->GetText(key) : std::string();
}

inline engine::Button* Shown(engine::Button* on, engine::Button* off) {
    return on && on->gameObject()->activeInHierarchy() ? on : off;
}

class SampleGameRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The running game logs nothing at error level: a missing provider, an empty text or a
        // refused address fails the run here.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(line);
            if (level >= engine::LogLevel::Warning) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gameclient-e2e-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        data = pattern;
        ASSERT_TRUE(server.Start());
        const std::string base = server.baseUrl();
        engine::Settings& s = engine::Settings::Global();
        s.Set("app.data_dir", GC_ASSETS_DIR);
        s.Set("server.type", "0");
        s.Set("server.dev_url", base);
        s.Set("server.dev_notice_url", base + "files/notice/");
        s.Set("server.dev_shop_url", base + "files/shop/");
        // The recorded list names the default local port; the downloads follow this server.
        std::string list = ReadText(kAnswers / "common" / "os_asset_download.json");
        const std::string recorded = "http://127.0.0.1:8080/";
        list.replace(list.find(recorded), recorded.size(), base);
        server.SetAnswer("common/os_asset_download", list);
    }
    void TearDown() override {
        engine::Log::SetSink({});
        std::string lines;
        for (const std::string& e : errors) lines += "\n  " + e;
        EXPECT_TRUE(errors.empty()) << "error lines in the log:" << lines;
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    // One start of the client in the data folder, played until the home screen is up.
    MainPanel* PlayToHome(engine::testing::Harness& h) {
        // Each frame waits a little so the server's answers arrive in a stepped run too.
        h.SetWallTimePerFrame(std::chrono::microseconds(500));
        app::RegisterGame();
        engine::SceneManager::LoadScene("StartScene");
        engine::testing::UiDriver ui(h);
        for (int i = 0; i < 2400; ++i) {
            // Settled: the loading scene has slid off and gone.
            if (MainPanel* home = Home(); home && !engine::SceneManager::IsLoaded("LoadingScene")) {
                h.StepSeconds(1);
                return home;
            }
            if (!nickAsked && NicknameShown()) {
                nickAsked = true;
                sawNicknameWait = !engine::SceneManager::IsLoaded("LoadingScene");
                if (engine::GameObject* go = engine::GameObject::Find("Canvas/StartPanel/_Video")) {
                    const auto* intro = go->GetComponent<IntroVideoPlayer>();
                    introPlays = intro->plays();
                    introSeconds = intro->player()->length();
                }
            }
            CollectShownTexts(&seen);
            app::AutoPlay::FillNickname(app::AutoPlay::kNickname);
            if (engine::Button* b = app::AutoPlay::NextButton()) {
                ui.Tap(b);
            } else if (engine::GameObject* touch = engine::GameObject::Find("Canvas/StartPanel/_Image_Touch");
                       touch && touch->activeInHierarchy()) {
                ui.TapAt({360, 640});
            }
            h.StepSeconds(0.1);
        }
        std::string routes;
        for (const auto& r : server.requests()) routes += " " + r.route;
        ADD_FAILURE() << "no home screen after 240 s of play; requests:" << routes;
        return nullptr;
    }

    int Requests(const std::string& route) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.route == route;
        return n;
    }

    fs::path data;
    std::vector<std::string> errors;
    std::set<std::string> seen;
    bool nickAsked = false;
    bool sawNicknameWait = false;
    int introPlays = 0;
    double introSeconds = 0;
    tools::RecordedServer server{SampleGame()};
};

}  // namespace apptest
