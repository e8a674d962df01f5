#pragma once
// The menu scene on the sample game's store, against the recorded server serving the sample game,
// on the stepped clock: the returning guest signed in, the start-up load done, the first-day
// popups seen, the menu scene loaded with the screens a test registers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Localizing.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "net/DataLoad.h"
#include "tests/net/NetTestSupport.h"
#include "ui/ButtonAlert.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/UIScene.h"

namespace menutest {

inline tools::RecordedServer::Config SampleGame() {
    tools::RecordedServer::Config config;
    config.answersRoot = nettest::Testdata() / "sample-game";
    return config;
}

inline std::string Field(const tools::LoggedRequest& r, const std::string& name) {
    for (const auto& [k, v] : r.fields)
        if (k == name) return v;
    return "<none>";
}

class SampleMenuTest : public ::testing::Test {
protected:
    // The screen templates the menu scene should find when it loads.
    virtual void RegisterScreens() = 0;

    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        nettest::ConfigureServer(rs);
        w = std::make_unique<nettest::NetWorld>();
        d = std::make_unique<engine::testing::UiDriver>(w->h);
        auto stored = [](const Login_Rp& rp) { ServerData::Instance->User = rp.data; };
        Store().User = nullptr;
        w->server->RequestLogin(0, "", player, stored, {});
        ASSERT_TRUE(w->h.RunUntil([] { return ServerData::Instance->User != nullptr; }, 30, "the login"));
        net::DataLoad(Store());
        ASSERT_TRUE(w->h.RunUntil([] { return ServerData::Instance->progressNum >= 70; }, 60, "the load"));
        ASSERT_TRUE(w->h.RunUntil([&] { return !nettest::RequestsTo(rs, "common/server_now_time").empty(); }, 30,
                                  "the time"));
        w->h.StepSeconds(0.2);
        Store().User->tuto_num = 8;
        Store().User->is_tuto = 1;
        const std::string today = Store().curTime.ToString().substr(0, 10);
        engine::Prefs::SetString(Define::PlayerPrefsKey::AttendDate, today);
        engine::Prefs::SetString(Define::PlayerPrefsKey::EventAttendDate, today);
        RegisterScreens();
        UIScene::Register();
        engine::SceneManager::LoadScene(UIScene::kName, engine::LoadSceneMode::Additive);
        Settle();
        rs.ClearRequests();
    }
    void TearDown() override {
        d.reset();
        w.reset();
    }

    static ServerData& Store() { return *ServerData::Instance; }

    // Until every request sent so far is answered: the wait overlay stays down for a while.
    void Settle() {
        int quiet = 0;
        w->h.RunUntil([&] {
            quiet = w->overlayShown() ? 0 : quiet + 1;
            return quiet >= 10;
        }, 30, "the answers");
    }

    static MainPanel* Home() {
        return dynamic_cast<MainPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::Main)));
    }

    // Home's button tapped as the player taps it, the answers in; the screen that is current then,
    // expected to be `panel`.
    BasePanel* OpenFromHome(engine::Button* MainPanel::Widgets::*button, Define::Panel panel) {
        MainPanel* home = Home();
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        Settle();
        EXPECT_TRUE(d->Tap(home->widgets.*button));
        Settle();
        EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(panel));
        return PanelManager::Instance->GetPanel(static_cast<int>(panel));
    }

    // The yes/no question answered as the player taps it.
    void Answer(bool yes) {
        ButtonAlert* alert = PopupManager::Instance->GetButtonAlert();
        ASSERT_TRUE(alert && alert->gameObject()->activeSelf()) << "the yes/no question";
        ASSERT_TRUE(d->Tap(yes ? alert->widgets._Button_OK : alert->widgets._Button_NO));
        w->h.StepFrames(2);
    }
    static std::string YesNoText() {
        ButtonAlert* alert = PopupManager::Instance->GetButtonAlert();
        return alert && alert->gameObject()->activeSelf() ? alert->widgets._Text->text() : "<none>";
    }
    static std::string AlertText() {
        engine::GameObject* alert = PopupManager::Instance->_Obj_Alert;
        return alert && alert->activeSelf() ? alert->GetComponentInChildren<engine::Text>()->text() : "<none>";
    }
    static std::string Key(const char* key) { return Define::Localizing::GetText(key); }
    static bool InputOn() {
        engine::GameObject* events = PanelManager::Instance->EventSystem();
        return events && events->activeSelf();
    }
    // The popup on top, as the type the test expects, or none.
    template <class P>
    static P* Top() {
        engine::GameObject* top = PopupManager::Instance->GetPopup();
        return top ? top->GetComponent<P>() : nullptr;
    }
    // The routes sent since the set-up, in order.
    std::vector<std::string> Routes() const {
        std::vector<std::string> out;
        for (const auto& r : rs.requests()) out.push_back(r.route);
        return out;
    }

    // The sample player signed in: the new player by default; a fixture of a returning player's
    // screens sets "u20002" in its constructor.
    std::string player = "u20001";
    tools::RecordedServer rs{SampleGame()};
    std::unique_ptr<nettest::NetWorld> w;
    std::unique_ptr<engine::testing::UiDriver> d;
};

}  // namespace menutest
