// The whole start-up of the sample game in one process: the recorded server plays the sample
// game's answers and files, the client boots from "StartScene" with a stepped clock, and the test
// taps what a player taps until the home screen shows the player from the store.
#include "app/AutoPlay.h"
#include "app/GameSetup.h"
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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kAnswers = fs::path(GC_TESTDATA_DIR) / "sample-game";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

tools::RecordedServer::Config SampleGame() {
    tools::RecordedServer::Config config;
    config.answersRoot = kAnswers;
    config.filesRoot = GC_SAMPLE_FILES;
    return config;
}

engine::testing::HarnessOptions In(const fs::path& folder) {
    engine::testing::HarnessOptions options;
    options.dataFolder = folder;
    return options;
}

MainPanel* Home() { return app::AutoPlay::Home(); }

bool NicknameShown() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    return canvas && !canvas->GetComponentsInChildren<TutoNicknamePopup>(false).empty();
}

class StartToHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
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
            if (MainPanel* home = Home()) {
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
    bool nickAsked = false;
    bool sawNicknameWait = false;
    int introPlays = 0;
    double introSeconds = 0;
    tools::RecordedServer server{SampleGame()};
};

TEST_F(StartToHomeTest, ANewGuestReachesTheHomeScreenAndASecondStartLogsInWithoutDownloads) {
    {
        engine::testing::Harness h(In(data));
        MainPanel* home = PlayToHome(h);
        ASSERT_NE(home, nullptr);
        const auto& user = ServerData::Instance->User;
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->user_id, "u20001");
        EXPECT_EQ(Requests("user/sign_up"), 1);
        EXPECT_EQ(ServerData::Instance->progressNum, 70);
        EXPECT_EQ(user->user_nick, app::AutoPlay::kNickname) << "the first nickname, accepted by the server";
        EXPECT_EQ(Requests("user/nick_change"), 1);
        EXPECT_EQ(home->_Text_UserName->text(), user->user_nick);
        EXPECT_NE(home->_Text_Level->text().find("LV." + std::to_string(user->user_level)), std::string::npos);
        EXPECT_EQ(home->_TopGoods->_Text_Money->text().empty(), false);
        EXPECT_GT(Requests("files/bundles/Android"), 0);
        EXPECT_EQ(Requests("common/info_localization"), 1);
        EXPECT_TRUE(sawNicknameWait) << "the start waits for the first nickname before the loading scene";
        EXPECT_TRUE(fs::exists(data / "intro_kr.mp4"));
        EXPECT_EQ(introPlays, 1) << "the new player's intro";
        EXPECT_GT(introSeconds, 1.5) << "the downloaded file was played, not an unreadable one";
        EXPECT_FALSE(fs::exists(data / "intro_jp.mp4")) << "only the language's intro";
        auto* intro = engine::GameObject::Find("Canvas/StartPanel/_Video");
        EXPECT_EQ(intro, nullptr) << "the start scene is gone with its player";
    }
    EXPECT_TRUE(fs::exists(data / "Localize")) << "the localization file";
    server.ClearRequests();
    {
        engine::testing::Harness h(In(data));
        MainPanel* home = PlayToHome(h);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(Requests("user/sign_up"), 0);
        EXPECT_EQ(Requests("user/login"), 1);
        EXPECT_EQ(ServerData::Instance->User->user_id, "u20001");
        EXPECT_EQ(Requests("common/info_localization"), 0) << "the table comes from the file";
        EXPECT_EQ(home->_Text_UserName->text(), ServerData::Instance->User->user_nick);
        for (const auto& r : server.requests()) {
            // The shop pictures are fetched on every start; the bundles and videos are kept.
            if (r.route.rfind("files/bundles/", 0) == 0 || r.route.rfind("files/video/", 0) == 0) {
                EXPECT_EQ(r.method, "HEAD") << r.route << " was downloaded again";
            }
        }
    }
}

}  // namespace
