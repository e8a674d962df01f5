// The battle's framing popups in the battle scene, entered through the scene loader with the stage
// start answered by a recorded server: the automatic-deployment question after an automatic
// placement and its two answers, and leaving a stage battle through the pause popup.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattlePopups.h"
#include "battle/BattleScene.h"
#include "battle/DeployPop.h"
#include "battle/TopInfo.h"
#include "data/PlayerPrefsKey.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/battle/BattleTables.h"
#include "tests/boot/StartFixture.h"

namespace {

using Step = battle::B_Controller::Step;
using Key = Define::PlayerPrefsKey;

// Runs the popups inside a really loaded battle scene. SetUp prepares the account, tables and
// preferences, ReachDeployment enters the battle and waits, and the accessors then read the live
// controller. UI() and Asked() dereference Battle() without a check, so they are for use after
// ReachDeployment has succeeded.
class BattlePopupsSceneTest : public boot_test::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        battle::BattleScene::Register();
        // The seed has to be in place before the scene creates its controller. It is static state,
        // which is why TearDown clears it again.
        battle::B_Controller::SetNextSeed(3u);
        SignIn("u7");
        ServerData& store = *ServerData::Instance;
        // Enough fuel for the stage start, which costs 4 in the standard tables.
        store.User->current_fuel = 10;
        // The back key answers only to a player this far in the tutorial; the pause test depends
        // on it.
        store.User->is_tuto = 1;
        store.User->tuto_num = 8;
        battle_test::FillStandardWorld(store);
        battle_test::DistinctArmedTeam(store, 400);
        // The list is emptied first so that it holds exactly one weapon row per team member.
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        for (const auto& c : store.List_User_Character) {
            UserArmoryInven_Info a;
            // The row takes its seq from the character's armory_seq, the number that ties the two
            // together.
            a.seq = c->armory_seq;
            a.armory_id = "ar_tank";
            a.level = 1;
            store.List_User_Armory.push_back(battle_test::Row(a));
        }
        // Automatic play in a stage battle. AutoDeploy is left unset here, so the question is
        // asked unless a test stores a 1 first.
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        engine::Prefs::SetInt(Key::BattleType, 0);
        engine::Prefs::SetString(Key::SelectStage, "st0001");
        server.SetAnswer("game/stage_start", R"({"ErrorCode":100,"msg":"success"})");
        server.SetAnswer("user/user_fuel_info",
                         R"({"ErrorCode":100,"msg":"","data":{"current_fuel":55,"last_use_fuel_time":"0000-00-00 00:00:00"}})");
        // The menus must exist before the battle is entered: the leaving test waits for
        // SceneLoader::UI to become active again.
        engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
        h.Step();
    }
    void TearDown() override {
        battle::B_Controller::SetNextSeed(std::nullopt);
        StartFixture::TearDown();
    }

    void EnterBattle() {
        // A routine needs a live behaviour to run on, and this object serves as nothing else. The
        // call returns at once; the loading proceeds as the harness steps, so callers have to poll
        // for the result.
        auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
        caller->StartRoutine(SceneLoader::Transition(1));
    }
    // From the entry to the automatic placement of the team.
    void ReachDeployment() {
        EnterBattle();
        // The controller can still be absent while the loader works, hence the null test before
        // its step is read.
        ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::SetCharacter; }, 30, "the deployment"));
    }
    battle::B_Controller* Battle() const { return battle::B_Controller::instance(); }
    battle::B_UIManager* UI() const { return Battle()->_UIManager; }
    // Looks at the whole parent chain, so a popup under an inactive parent counts as hidden, as
    // does a null one.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    bool Asked() const { return Shown(UI()->_AutoPop); }

    engine::testing::UiDriver ui{h};
};

TEST_F(BattlePopupsSceneTest, TheQuestionComesTwoSecondsAfterTheAutomaticPlacementAndOkGoesOn) {
    ReachDeployment();
    // The two waits straddle the two-second mark: 1.9 s is just before it, 1.9 + 0.2 = 2.1 s just
    // after.
    h.StepSeconds(1.9);
    EXPECT_FALSE(Asked());
    h.StepSeconds(0.2);
    ASSERT_TRUE(Asked());
    h.StepSeconds(0.2);  // the box pops open
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_cmd.size(), 2u);
    h.StepSeconds(5);
    EXPECT_EQ(Battle()->cur_step, Step::SetCharacter) << "the battle waits for the answer";
    ASSERT_TRUE(ui.Tap(UI()->_AutoPop->widgets._Button_OK));
    EXPECT_FALSE(Asked());
    // The answer does not start the first turn at once: 0.9 s later the step is still the
    // deployment.
    h.StepSeconds(0.9);
    EXPECT_EQ(Battle()->cur_step, Step::SetCharacter);
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::Targeting; }, 10, "the first turn"));
    EXPECT_TRUE(Battle()->is_auto);
    // The fallback is the opposite of the expected value, so a missing key would fail the check
    // too.
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleAuto, 0), 1);
}

TEST_F(BattlePopupsSceneTest, CancelSwitchesAutomaticPlayOffAndLeavesThePlacedTeamForTheDeploymentByHand) {
    ReachDeployment();
    ASSERT_TRUE(h.RunUntil([&] { return Asked(); }, 5, "the question"));
    h.StepSeconds(0.2);  // the box pops open
    ASSERT_TRUE(ui.Tap(UI()->_AutoPop->widgets._Button_Cancel));
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(Battle()->is_auto);
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleAuto, 1), 0);
    EXPECT_FALSE(UI()->_TopInfo->widgets._Toggle_Auto->isOn());
    // Well past the 0.9 s checked after OK, to show that no delayed start is still pending after
    // Cancel.
    h.StepSeconds(3);
    EXPECT_EQ(Battle()->cur_step, Step::SetCharacter);
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_cmd.size(), 2u) << "the placement stays";
    EXPECT_TRUE(Shown(UI()->_DeployPop)) << "the deployment by hand goes on";
}

TEST_F(BattlePopupsSceneTest, AStoredYesToAutomaticDeploymentNeverAsks) {
    engine::Prefs::SetInt(Key::AutoDeploy, 1);
    ReachDeployment();
    bool asked = false;
    ASSERT_TRUE(h.RunUntil([&] {
        // Latched on each poll, so a question that appeared and vanished again before the first
        // turn would still be caught.
        asked = asked || Asked();
        return Battle()->cur_step == Step::Targeting;
    }, 10, "the first turn"));
    EXPECT_FALSE(asked);
}

TEST_F(BattlePopupsSceneTest, LeavingAStageBattleThroughThePauseGoesBackToTheMenusAndSendsNothing) {
    engine::Prefs::SetInt(Key::AutoDeploy, 1);
    ReachDeployment();
    // Counted at the deployment, when the stage start has not been sent yet; that request
    // therefore falls inside the compared range.
    const size_t before = server.requests().size();
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::StartBattle; }, 15, "the first playback"));
    ui.PressBack();
    battle::PausePop* pause = UI()->_PausePop;
    ASSERT_TRUE(Shown(pause));
    h.StepSeconds(0.2);  // the box pops open on unscaled time
    // Quit merely brings up the confirmation; the battle is left by the Yes that follows.
    ASSERT_TRUE(ui.Tap(pause->widgets._Button_Quit));
    ASSERT_TRUE(ui.Tap(pause->widgets._Button_Yes));
    ASSERT_TRUE(h.RunUntil([&] { return !Loaded("TestBattle2") && SceneLoader::UI.Get() && SceneLoader::UI->activeSelf(); }, 30,
                           "back in the menus"));
    // The stage start, then only the menus' fuel refresh: leaving settles nothing.
    std::vector<std::string> routes;
    for (size_t i = before; i < server.requests().size(); ++i) routes.push_back(server.requests()[i].route);
    EXPECT_EQ(routes, (std::vector<std::string>{"game/stage_start", "user/user_fuel_info"}));
}

}  // namespace
