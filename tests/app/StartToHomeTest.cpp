// The whole start-up of the sample game in one process: the recorded server plays the sample
// game's answers and files, the client boots from "StartScene" with a stepped clock, and the test
// taps what a player taps until the home screen shows the player from the store.
#include "SampleGameRun.h"

namespace {

using namespace apptest;

class StartToHomeTest : public SampleGameRun {};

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
        EXPECT_EQ(home->widgets._Text_UserName->text(), user->user_nick);
        EXPECT_NE(home->widgets._Text_Level->text().find("LV." + std::to_string(user->user_level)), std::string::npos);
        EXPECT_EQ(home->widgets._TopGoods->_Text_Money->text().empty(), false);
        EXPECT_GT(Requests("files/bundles/Android"), 0);
        EXPECT_EQ(Requests("common/info_localization"), 1);
        EXPECT_TRUE(sawNicknameWait) << "the start waits for the first nickname before the loading scene";
        EXPECT_TRUE(fs::exists(data / "intro_kr.mp4"));
        EXPECT_EQ(introPlays, 1) << "the new player's intro";
        EXPECT_GT(introSeconds, 1.5) << "the downloaded file was played, not an unreadable one";
        EXPECT_FALSE(fs::exists(data / "intro_jp.mp4")) << "only the language's intro";
        auto* intro = engine::GameObject::Find("Canvas/StartPanel/_Video");
        EXPECT_EQ(intro, nullptr) << "the start scene is gone with its player";

        // Every registration point the game reads from here on has its provider.
        const struct {
            const char* what;
            bool provided;
        } points[] = {
            {"texts and fonts", Define::LocalizingService::Get() != nullptr},
            {"asset bundles", Define::AssetSource::Get() != nullptr},
            {"the store's alerts", Define::PopupAlerts::Get() != nullptr},
            {"the menu's alerts", net::Service<net::MenuAlerts>::Get() != nullptr},
            {"the battle's alerts", net::Service<net::BattleAlerts>::Get() != nullptr},
            {"analytics", net::Service<net::Analytics>::Get() != nullptr},
            {"the push token", net::Service<net::PushToken>::Get() != nullptr},
            {"web pictures", ui::Service<ui::WebTextures>::Get() != nullptr},
            {"the panels' popups", engine::Service<IPanelPopups>::Get() != nullptr},
            {"the panels' sound", engine::Service<IPanelSound>::Get() != nullptr},
            {"the saved guides", engine::Service<boot::ITutorialGuides>::Get() != nullptr},
            {"the notice lists", engine::Service<boot::INoticeLists>::Get() != nullptr},
        };
        for (const auto& p : points) EXPECT_TRUE(p.provided) << p.what;

        // The texts came from the game's own sheet, not blank and not as their keys.
        for (const char* key : {"다운로드 용량 확인", "튜토 닉네임 경고", "연합없음"}) {
            EXPECT_FALSE(Sheet(key).empty()) << key;
        }
        EXPECT_TRUE(AnyContains(seen, Sheet("다운로드 용량 확인"))) << "the download-size question";
        EXPECT_TRUE(AnyContains(seen, Sheet("튜토 닉네임 경고"))) << "the first-nickname question";
        EXPECT_EQ(home->widgets._Text_UnionName->text(), Sheet("연합없음")) << "the player has no union";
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
        EXPECT_EQ(home->widgets._Text_UserName->text(), ServerData::Instance->User->user_nick);
        for (const auto& r : server.requests()) {
            // The shop pictures are fetched on every start; the bundles and videos are kept.
            if (r.route.rfind("files/bundles/", 0) == 0 || r.route.rfind("files/video/", 0) == 0) {
                EXPECT_EQ(r.method, "HEAD") << r.route << " was downloaded again";
            }
        }
    }
}

// On the home screen a request that the server refuses shows the sheet's text of its code, and the
// overlay shown while it runs takes every tap, so no second button starts another request.
TEST_F(StartToHomeTest, FailuresOnTheHomeScreenAndInBattleAreShownWhileTheWaitSwallowsTaps) {
    engine::testing::Harness h(In(data));
    MainPanel* home = PlayToHome(h);
    ASSERT_NE(home, nullptr);
    engine::testing::UiDriver ui(h);
    // The answers come in wall time, so the waits below are bounded by the wall clock.
    const auto stepUntil = [&h](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) h.StepSeconds(0.05);
        return done();
    };
    const auto overlayUp = [] { return ServerLoading::Instance && ServerLoading::Instance->gameObject()->activeSelf(); };
    const auto shownAlert = []() -> const OneButtonAlert* {
        const OneButtonAlert* alert = PopupManager::Instance ? PopupManager::Instance->GetOneButtonAlert() : nullptr;
        return alert && alert->gameObject()->activeInHierarchy() ? alert : nullptr;
    };
    // A player taps once the screen's own requests are answered.
    ASSERT_TRUE(stepUntil([&] { return !overlayUp(); }));

    server.SetAnswer("user/user_mail_list", R"({"ErrorCode":10041,"msg":"not for the player"})");
    tools::Fault slow;
    slow.delayMs = 3000;  // of wall time: far longer than the frames up to the second tap take
    server.SetFault("user/user_mail_list", slow);
    server.ClearRequests();

    ui.Tap(Shown(home->widgets._Button_Mail_On, home->widgets._Button_Mail_Off));
    EXPECT_TRUE(overlayUp()) << "the wait shows as soon as the request is sent";
    h.StepSeconds(0.6);
    ServerLoading* overlay = ServerLoading::Instance;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->gameObject()->activeInHierarchy()) << "the answer is not in yet";
    EXPECT_TRUE(overlay->_TectEffectGroup->activeInHierarchy()) << "with its spinner after half a second";
    ui.Tap(Shown(home->widgets._Button_Friend_On, home->widgets._Button_Friend_Off));
    h.StepSeconds(0.1);
    EXPECT_EQ(Requests("user/user_friend_list"), 0) << "the tap under the overlay started nothing";

    ASSERT_TRUE(stepUntil([&] { return shownAlert() != nullptr; })) << "the refused request is answered with an alert";
    const OneButtonAlert* alert = shownAlert();
    EXPECT_FALSE(overlay->gameObject()->activeInHierarchy());
    ASSERT_FALSE(Sheet("server_error_10041").empty());
    EXPECT_EQ(alert->widgets._Text->text(), Sheet("server_error_10041"));
    EXPECT_EQ(Requests("user/user_mail_list"), 1);
    h.StepSeconds(1);  // the alert's opening effect holds the touches meanwhile
    ui.Tap(alert->widgets._Button_OK);
    EXPECT_EQ(alert->isAgree, OneButtonAlert::Check::Agree);
    ASSERT_TRUE(stepUntil([&] { return shownAlert() == nullptr; }));

    // In battle (the menu hidden under it) a transfer that fails asks to send again.
    server.ClearFaults();
    tools::Fault broken;
    broken.status = 500;
    broken.times = 1;
    server.SetFault("user/user_mail_list", broken);
    server.SetAnswer("user/user_mail_list", R"({"ErrorCode":100,"msg":"","data":[]})");
    engine::SceneManager::LoadScene("TestBattle2", engine::LoadSceneMode::Additive);
    engine::GameObject::Find("UI")->SetActive(false);
    h.Step();
    int answers = 0;
    Server::Instance->RequestUserMailList(ServerData::Instance->User->user_id,
                                          [&answers](const UserMailList_Rp&) { ++answers; });
    // The battle answers with its own alert, over the field.
    const auto battleAlert = []() -> const OneButtonAlert* {
        const battle::B_Controller* c = battle::B_Controller::instance();
        const OneButtonAlert* alert = c && c->_UIManager ? c->_UIManager->_OneButtonAlert : nullptr;
        return alert && alert->gameObject()->activeInHierarchy() ? alert : nullptr;
    };
    ASSERT_TRUE(stepUntil([&] { return battleAlert() != nullptr; })) << "the retry prompt is seen over the battle";
    const OneButtonAlert* retry = battleAlert();
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_EQ(retry->widgets._Text->text(), Sheet(std::string(Server::kRetryPhrase)));
    EXPECT_EQ(shownAlert(), nullptr) << "the menu stays hidden under the battle";
    ASSERT_TRUE(stepUntil([&] { return !overlayUp(); }));
    h.StepSeconds(1);
    ASSERT_TRUE(ui.Tap(retry->widgets._Button_OK));
    EXPECT_TRUE(stepUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1) << "sent again after the OK";
}

bool SessionLossShown() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    return canvas && !canvas->GetComponentsInChildren<SessionErrorPopupEntry>(false).empty();
}

// The scripted player of smoke runs (--autoplay) with its own touches: a session lost during the
// start-up is answered, the game restarts from the start scene, and the run still ends on the
// home screen with status 0.
TEST_F(StartToHomeTest, TheScriptedPlayerAnswersASessionLossAndStillReachesTheHomeScreen) {
    // The first nickname is the start-up's one request that a lost session can answer.
    const std::string recorded = ReadText(kAnswers / "user" / "nick_change.json");
    server.SetAnswer("user/nick_change", R"({"ErrorCode":10153,"msg":"session expired"})");
    engine::testing::Harness h(In(data));
    h.SetWallTimePerFrame(std::chrono::microseconds(500));
    app::RegisterGame();
    engine::SceneManager::LoadScene("StartScene");
    app::AutoPlay::Create();
    bool sawLoss = false;
    for (int i = 0; i < 3000 && !engine::Application::isQuitting(); ++i) {
        if (!sawLoss && SessionLossShown()) {
            sawLoss = true;
            server.SetAnswer("user/nick_change", recorded);  // the server takes the player back
        }
        h.StepSeconds(0.1);
    }
    EXPECT_TRUE(sawLoss);
    EXPECT_TRUE(app::AutoPlay::ReachedHome());
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(engine::Application::exitStatus(), 0);
    EXPECT_EQ(Requests("common/info_app_version"), 2) << "the start-up ran again after the popup";
    EXPECT_EQ(Requests("user/nick_change"), 2);
}

}  // namespace
