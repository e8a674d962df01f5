// Whole battles in the battle scene, entered through the loading screen and played by auto play,
// ending on the result screen: a won stage is settled with the server and its answer reaches the
// store and the screen; a lost one sends nothing; the screen's Back leads to the menus.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleScene.h"
#include "campaign/BattleResultPanel.h"
#include "campaign/RewardIcon.h"
#include "data/PlayerPrefsKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/boot/StartFixture.h"
#include "tests/units/HeadlessBattle.h"
#include "ui/OneButtonAlert.h"

#include <gtest/gtest.h>

namespace {

using Key = Define::PlayerPrefsKey;
using STATE = battle::IBattleResultPanel::STATE;

// Plays whole battles on the stepped harness against canned server answers and checks what the
// result screen leaves in the store. SetUp registers the scene, the result panel and the command
// maker, signs a player in and writes the preferences the battle starts from. A test then tips the
// balance by editing store rows, enters through the loading coroutine and steps until an outcome
// or a failed settlement appears. Row edits and answer overrides come before EnterBattle, because
// the battle runs on without further input.
class ResultSceneTest : public boot_test::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        battle::BattleScene::Register();
        campaign::BattleResultPanel::Register();
        units::RegisterCommandMaker();
        units::Command::ResetStaticParams();
        // With a fixed seed the battle plays out the same way on each run. The seed is static
        // state, so TearDown takes it back with nullopt.
        battle::B_Controller::SetNextSeed(2024u);
        SignIn("u7");
        ServerData& s = *ServerData::Instance;
        battle_sim::FillBattleWorld(s);
        // The start values differ from those in the answers below, so a test can tell that an
        // answer was applied: fuel goes from 10 to the answer's 6, and money from 100 to 350 with
        // the 250 reward.
        s.User->current_fuel = 10;
        s.User->money = 100;
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        engine::Prefs::SetInt(Key::AutoDeploy, 1);
        engine::Prefs::SetInt(Key::BattleSpeed, 2);
        engine::Prefs::SetInt(Key::BattleType, 0);
        engine::Prefs::SetString(Key::SelectStage, "st0001");
        server.SetAnswer("game/stage_start", R"({"ErrorCode":100,"msg":"success"})");
        server.SetAnswer("user/user_fuel_info",
                         R"({"ErrorCode":100,"msg":"","data":{"current_fuel":6,"last_use_fuel_time":"0000-00-00 00:00:00"}})");
        // The two character rows carry seq 101 and 102, the same numbers the win test expects in
        // the request, and exp 40, which it later looks up in the store.
        server.SetAnswer("game/stage_clear",
                         R"({"ErrorCode":100,"msg":"","reward_money":250,"cha_data":[{"seq":101,"cha_id":"ch01","level":3,"exp":40,"armory_seq":1101},{"seq":102,"cha_id":"ch03","level":3,"exp":40,"armory_seq":1102}],"armory_data":[{"seq":1101,"armory_id":"ar_tank","level":1},{"seq":1102,"armory_id":"ar_tank","level":1}],"material_data":[],"user_bp_info":[],"user_md_info":[],"reward_m_id":["sc1002"],"user_stage_info":{"seq":9,"stage_id":"st0001","is_mission_1":1,"current_stage":1},"game_result":{"before_level_data":[],"after_level_data":[]}})");
        engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
        h.Step();
    }
    void TearDown() override {
        // The makers are static and would outlive this test, so they are cleared before the base
        // fixture is torn down.
        battle::IBattleResultPanel::SetMaker(nullptr);
        battle::BattleUnit::SetMaker(nullptr);
        battle::B_Controller::SetNextSeed(std::nullopt);
        StartFixture::TearDown();
    }
    // Starts the transition as a coroutine on a throwaway object and returns at once. Nothing has
    // loaded yet at that point; the caller has to step the harness until the battle appears.
    void EnterBattle() {
        auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
        caller->StartRoutine(SceneLoader::Transition(1));
    }
    // Null until the loading screen has brought up the battle, so waiting conditions test it
    // before they use it.
    battle::B_Controller* Battle() const { return battle::B_Controller::instance(); }
    campaign::BattleResultPanel* Result() const {
        return Battle() ? dynamic_cast<campaign::BattleResultPanel*>(Battle()->_ResultPanel) : nullptr;
    }
    // Both the battle scene and the loading scene must be gone and the menu root active. The
    // handle is tested for null before activeSelf is read through it.
    bool BackInTheMenus() {
        return !Loaded("TestBattle2") && !Loaded(SceneLoader::kSceneName) && SceneLoader::UI.Get() && SceneLoader::UI->activeSelf();
    }
    // The player's tanks get ten times the armour of the enemy's, so the battle is theirs.
    static void StrongTeam() {
        ServerData& s = *ServerData::Instance;
        // A copy by value: the first armoury row stays as it was for whoever else uses it, and
        // just the player's own armoury entries are pointed at the new id.
        Armory_Info heavy = *s.List_Armory[0];
        heavy.id = "ar_heavy";
        heavy.hp = 4000;
        s.List_Armory.push_back(battle_test::Row(heavy));
        for (auto& a : s.List_User_Armory) a->armory_id = "ar_heavy";
    }
    // The enemy's tanks hit far harder.
    static void StrongEnemies() {
        for (auto& e : ServerData::Instance->List_Enemy) e->atk = 30;
    }
    // Plays the stage to its result screen.
    void PlayToTheResult() {
        EnterBattle();
        // Two waits, so that a timeout names the phase that hung: a long limit for the battle
        // itself, then a short one for the panel to come up once the outcome is set.
        ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->outcome().has_value(); }, 3000, "the outcome"));
        ASSERT_TRUE(h.RunUntil([&] { return Result() && Result()->m_Shown; }, 30, "the result screen"));
    }
};

TEST_F(ResultSceneTest, AStageWonByAutoPlayIsSettledAndShown) {
    StrongTeam();
    PlayToTheResult();
    ASSERT_EQ(Battle()->outcome(), STATE::win) << "turn " << Battle()->_BattleManager->battle_turn << " own "
                                                << Battle()->_BattleManager->list_aliance_cmd.size() << " enemies "
                                                << Battle()->_BattleManager->list_enemy_cmd.size();
    // Asserted before the request is indexed, and it also catches a settlement sent twice.
    ASSERT_EQ(RequestCount("game/stage_clear"), 1);
    const auto sent = nettest::RequestsTo(server, "game/stage_clear")[0].fields;
    EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"stage_id", "st0001"}));
    // The deployed characters are sent by their inventory seq, not by their cha_id, as one
    // bracketed list.
    EXPECT_EQ(sent[2], (std::pair<std::string, std::string>{"cha_seq_array", "[101,102]"}));
    ServerData& s = *ServerData::Instance;
    EXPECT_EQ(s.User->money, 350);
    ASSERT_EQ(s.List_User_Stage.size(), 1u);
    EXPECT_EQ(s.List_User_Stage[0]->stage_id, "st0001");
    EXPECT_EQ(s.List_User_Character[0]->exp, 40);
    campaign::BattleResultPanel* result = Result();
    EXPECT_TRUE(result->IsShown());
    ASSERT_NE(result->_RewardIcon[0], nullptr);
    // The money reward takes the first icon with its amount, and the answer's reward_m_id entry
    // follows in the second.
    EXPECT_EQ(result->_RewardIcon[0]->_Text_Count->text(), "250");
    EXPECT_EQ(result->_RewardIcon[1]->m_id, "sc1002");
    EXPECT_NE(result->m_SelectedRecode, nullptr);
    // Back: sequence 2 to the menus, the fuel refreshed.
    result->OnClickBackButton();
    ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
    EXPECT_EQ(s.User->current_fuel, 6);
}

TEST_F(ResultSceneTest, ALostStageSendsNothing) {
    StrongEnemies();
    PlayToTheResult();
    ASSERT_EQ(Battle()->outcome(), STATE::lose);
    // The extra second gives a late request time to show up before the count is checked.
    h.StepSeconds(1);
    EXPECT_EQ(RequestCount("game/stage_clear"), 0);
    EXPECT_EQ(ServerData::Instance->User->money, 100);
    EXPECT_TRUE(ServerData::Instance->List_User_Stage.empty());
    EXPECT_TRUE(Result()->widgets._ButtonBack->gameObject()->activeInHierarchy());
}

TEST_F(ResultSceneTest, AfterAnErrorAnswerTheButtonsComeWithTheAlertsOkAndLeadBack) {
    // Replaces the success answer from SetUp, so it has to be set before the battle is entered.
    server.SetAnswer("game/stage_clear", nettest::Envelope(10001));
    StrongTeam();
    EnterBattle();
    // PlayToTheResult would not do here: it waits for m_Shown, which stays false for as long as
    // the alert is open.
    ASSERT_TRUE(h.RunUntil([&] { return Result() && Result()->m_SettleFailed; }, 3000, "the failed settlement"));
    OneButtonAlert* alert = Battle()->_UIManager->_OneButtonAlert;
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->gameObject()->activeInHierarchy()) << "the battle's error alert";
    h.StepSeconds(4);
    EXPECT_FALSE(Result()->m_Shown) << "the buttons wait for the alert";
    alert->OKClick();
    ASSERT_TRUE(h.RunUntil([&] { return Result()->m_Shown; }, 5, "the buttons"));
    EXPECT_EQ(ServerData::Instance->User->money, 100);
    EXPECT_FALSE(Result()->widgets._ButtonNext->gameObject()->activeInHierarchy());
    // Goes through the button's own event, which also proves that the button is wired to the way
    // back; the win test calls the handler directly.
    Result()->widgets._ButtonBack->onClick.Invoke();
    ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
}

}  // namespace
