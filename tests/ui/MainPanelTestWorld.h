#pragma once
// The menu scene built on a store loaded from the recorded server: the shared fixture answers,
// with the home screen's own answers (testdata/server/answers/home) over them.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <string>

#include "PanelTestSupport.h"
#include "UiTestSupport.h"

#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"
#include "net/DataLoad.h"
#include "tests/net/NetTestSupport.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/SideManager.h"
#include "ui/UIScene.h"

namespace hometest {

inline void ServeHomeAnswers(tools::RecordedServer& rs) {
    nettest::ServeFixtureAnswers(rs);
    const auto root = nettest::Testdata() / "server" / "answers" / "home";
    simdjson::dom::parser parser;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        simdjson::dom::element doc;
        ASSERT_EQ(parser.load(entry.path().string()).get(doc), simdjson::SUCCESS) << entry.path();
        auto route = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        rs.SetAnswer(route, simdjson::minify(doc));
    }
}

inline bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
template <class W>
bool Shown(const W* w) {
    return w && w->gameObject()->activeSelf();
}

// The recorded server, a loaded store, a player past the tutorial and the menu scene.
class HomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        ServeHomeAnswers(rs);
        nettest::ConfigureServer(rs);
        w = std::make_unique<nettest::NetWorld>();
        net::DataLoad(Store());
        // The clock is read last, after the 70 answers.
        ASSERT_TRUE(w->h.RunUntil([&] { return Store().progressNum >= 70 && Store().curTime.year > 1; }, 30,
                                  "the store load"));
        ASSERT_EQ(Store().curTime.ToString(), "2024-03-09 12:00:00");
        User_Info& u = *Store().User;
        u.user_nick = "Falcon";
        u.user_level = 5;
        u.user_exp = 450;
        u.tuto_num = 8;
        u.is_tuto = 1;
        u.current_fuel = 30;
        u.last_use_fuel_time = std::string(engine::DateTime::kNone);
    }
    void TearDown() override { w.reset(); }

    static ServerData& Store() { return *ServerData::Instance; }

    // Both attendance dates today: no entry popup.
    static void AttendedToday() {
        engine::Prefs::SetString(Define::PlayerPrefsKey::AttendDate, "2024-03-09");
        engine::Prefs::SetString(Define::PlayerPrefsKey::EventAttendDate, "2024-03-09");
    }

    // Loads the scene and waits until the home screen's badge answers are in.
    MainPanel* EnterHome() {
        UIScene::Register();
        engine::SceneManager::LoadScene(UIScene::kName, engine::LoadSceneMode::Additive);
        w->h.Step();
        MainPanel* home = Home();
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        Settle();
        return home;
    }

    // Until every request sent so far is answered (the wait overlay is down).
    void Settle() {
        w->h.StepFrames(2);
        w->h.RunUntil([&] { return !w->overlayShown(); }, 30, "the answers");
    }

    static MainPanel* Home() {
        PanelManager* pm = PanelManager::Instance;
        return pm ? dynamic_cast<MainPanel*>(pm->GetPanel(static_cast<int>(Define::Panel::Main))) : nullptr;
    }

    engine::testing::Harness& h() { return w->h; }

    tools::RecordedServer rs;
    uitest::Journal journal;
    paneltest::Calls calls;
    std::unique_ptr<nettest::NetWorld> w;
};

}  // namespace hometest
