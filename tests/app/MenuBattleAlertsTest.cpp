// The battle's alerts until the battle has its own HUD: the menu's, over the battle.
#include "app/MenuBattleAlerts.h"
#include "boot/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/net/NetTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks that alerts raised during a battle come out through the registered menu service, with a
// fake menu recording what it was asked to open. SetUp hides a stand-alone menu root as a battle
// would, and TearDown clears the static pointer to it so the next test does not inherit it.
class MenuBattleAlertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        menuRoot = engine::GameObject::Create("UI");
        menuRoot->SetActive(false);  // hidden under the battle
        SceneLoader::UI = menuRoot;
    }
    void TearDown() override { SceneLoader::UI = {}; }

    engine::testing::Harness h;
    nettest::FakeMenuAlerts menu;
    // Declared after the fake menu, so the registration is destroyed first and does not outlive
    // the object it points to.
    engine::ScopedService<net::MenuAlerts> menuReg{&menu};
    app::MenuBattleAlerts alerts;
    engine::GameObject* menuRoot = nullptr;
};

TEST_F(MenuBattleAlertsTest, TheRetryPromptIsTheMenusAlertShownOverTheBattle) {
    alerts.OpenOneButtonAlert("서버통신문제알림", "");
    ASSERT_EQ(menu.opened.size(), 1u);
    EXPECT_EQ(menu.opened[0].phrase, "서버통신문제알림");
    EXPECT_TRUE(menuRoot->activeSelf()) << "the menu is shown so its alert can be answered";
    EXPECT_EQ(alerts.OneButtonAlertAnswer(), 0);
    menu.PressOk();
    EXPECT_EQ(alerts.OneButtonAlertAnswer(), 1);
}

TEST_F(MenuBattleAlertsTest, AnArmedAlertIsTheSessionErrorOnceAndAPlainOneAnOkAlert) {
    alerts.OpenAlert("", "plain");
    // Arming lasts for one alert: of the three opened here, the second goes to the session errors
    // and the third is plain again.
    alerts.SetAlertToSession();
    alerts.OpenAlert("", "session lost");
    alerts.OpenAlert("", "plain again");
    EXPECT_EQ(menu.sessionErrors, std::vector<std::string>{"session lost"}) << "its button restarts the game";
    ASSERT_EQ(menu.opened.size(), 2u);
    EXPECT_EQ(menu.opened[0].msg, "plain");
    EXPECT_EQ(menu.opened[1].msg, "plain again");
}

TEST_F(MenuBattleAlertsTest, WithoutTheMenuTheAnswerTellsTheRetryToAskAgain) {
    engine::Service<net::MenuAlerts>::Unregister(&menu);
    alerts.OpenOneButtonAlert("서버통신문제알림", "");
    EXPECT_TRUE(menu.opened.empty());
    // With no menu to ask, the answer is -1, distinct from 0 (still open) and 1 (pressed).
    EXPECT_EQ(alerts.OneButtonAlertAnswer(), -1);
}

}  // namespace
