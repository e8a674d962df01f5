// Whole battles in the battle scene, entered from the scene loader's sequence 1 with a stepped
// clock and the stage start answered by a recorded server: the steps in order, the request and its
// deduction, the outcome handed to the result panel, bad tables that never become a battle, and the
// popups that frame a battle (the automatic-deployment question, leaving through the pause popup).
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/BattleScene.h"
#include "battle/BattlePopups.h"
#include "battle/BattleUnit.h"
#include "battle/DeployPop.h"
#include "battle/TopInfo.h"
#include "battle/B_UIManager.h"
#include "battle/BroadCast.h"
#include "battle/BattleFlow.h"
#include "battle/HexTile.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Application.h"
#include "tests/battle/BattleTables.h"
#include "tests/boot/StartFixture.h"
#include "ui/OneButtonAlert.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

using Step = battle::B_Controller::Step;
using S = battle::IBattleResultPanel::STATE;
using Key = Define::PlayerPrefsKey;

// Runs whole battles through the real scene loader against recorded server answers. SetUp signs
// in, fills the tables and loads the menus; a test then adjusts tables, preferences or answers,
// calls EnterBattle and polls until the state it wants is reached. The step observer writes each
// step into steps, which lets a test check the order in which the battle advanced.
class BattleSceneTest : public boot_test::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        battle::BattleScene::Register();
        battle::B_Controller::SetNextSeed(11u);
        // The steps are kept as plain numbers so that whole sequences can be compared with a list
        // of integers. The callback holds this fixture's address, so it must not outlive the
        // fixture.
        battle::B_Controller::SetStepObserver([this](Step s) { steps.push_back(static_cast<int>(s)); });
        SignIn("u7");
        // The first test relies on this amount: a stage start costing 4 has to leave 6.
        ServerData::Instance->User->current_fuel = 10;
        battle_test::FillStandardWorld(*ServerData::Instance);
        battle_test::DistinctArmedTeam(*ServerData::Instance, 400);
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        // The automatic placement is taken without the question.
        engine::Prefs::SetInt(Key::AutoDeploy, 1);
        // 0 chooses the stage battle, 1 the arena. The arena tests overwrite it before they enter.
        engine::Prefs::SetInt(Key::BattleType, 0);
        engine::Prefs::SetString(Key::SelectStage, "st0001");
        // The normal answer. Tests of a refused start replace it before entering the battle.
        server.SetAnswer("game/stage_start", R"({"ErrorCode":100,"msg":"success"})");
        server.SetAnswer("user/user_fuel_info",
                         R"({"ErrorCode":100,"msg":"","data":{"current_fuel":55,"last_use_fuel_time":"0000-00-00 00:00:00"}})");
        // Loaded beside the current scene so that there are menus to come back to; BackInTheMenus
        // looks for them.
        engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
        h.Step();
    }
    void TearDown() override {
        // Cleared before the fixture goes: the observer is static and would otherwise write into a
        // destroyed steps vector in the next test.
        battle::B_Controller::SetStepObserver(nullptr);
        battle::B_Controller::SetNextSeed(std::nullopt);
        StartFixture::TearDown();
    }

    void EnterBattle() {
        // The object exists to carry the loader's routine. Nothing has been loaded when this
        // method returns, so each caller polls afterwards.
        auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
        caller->StartRoutine(SceneLoader::Transition(1));
    }
    battle::B_Controller* Battle() const { return battle::B_Controller::instance(); }
    // The outcome is optional and stays empty until the battle is decided. With no controller the
    // answer is false, so this can be polled from the moment of entry.
    bool Decided() const { return Battle() && Battle()->outcome().has_value(); }
    bool BackInTheMenus() {
        // Both the battle scene and the loader's own scene must be gone, and the menus active.
        // Testing just the battle scene would report success while the loader is still at work.
        return !Loaded("TestBattle2") && !Loaded(SceneLoader::kSceneName) && SceneLoader::UI.Get() &&
               SceneLoader::UI->activeSelf();
    }

    // The battle's own one-button alert while it is shown.
    OneButtonAlert* ShownAlert() const {
        // Each link is tested for null, because tests poll this before the battle scene and its
        // screen exist.
        battle::B_UIManager* ui = Battle() ? Battle()->_UIManager : nullptr;
        OneButtonAlert* alert = ui ? ui->_OneButtonAlert : nullptr;
        return alert && alert->gameObject()->activeInHierarchy() ? alert : nullptr;
    }
    // Gives an empty string when no alert is shown, so tests wait for ShownAlert first and compare
    // the key after that.
    std::string ShownAlertKey() const { return ShownAlert() ? Battle()->_UIManager->oneButtonAlertKey : std::string(); }

    nettest::FakeBattleAlerts alerts;
    // Puts the fake in place of the alert service for the fixture's lifetime. It is declared after
    // alerts and therefore destroyed before it, so the registration never points at a dead object.
    engine::ScopedService<net::BattleAlerts> alertsReg{&alerts};
    engine::testing::UiDriver ui{h};
    std::vector<int> steps;
};

TEST_F(BattleSceneTest, AnAutomaticStageRunsFromSequenceOneToADrawAfterTurn50) {
    // Builds one notice row with a short English text, which makes the ticker's lines easy to
    // count.
    auto notice = [](const char* key, const char* text) {
        auto row = engine::MakeRef<Localize_Info>();
        row->type = "BOT_NOTICE";
        row->key = key;
        row->kr_info = text;
        return row;
    };
    ServerData::Instance->Dic_LocalizeInfo["BOT_NOTICE"] =
        engine::List<Localize_Info>({notice("no0009", "turn"), notice("no0037", "draw"), notice("no0004", "orders")});
    EnterBattle();
    ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::Targeting; }, 30, "the first turn"));
    // Before the first turn: the team is placed, the first wave stands, the start was paid.
    battle::B_BattleManager* bm = Battle()->_BattleManager;
    EXPECT_EQ(bm->list_aliance_cmd.size(), 2u);
    EXPECT_EQ(bm->list_enemy_cmd.size(), 2u);
    EXPECT_EQ(ServerData::Instance->User->current_fuel, 6) << "10 minus the stage's 4";
    // Picks out the stage starts from all recorded requests, so that both their number and their
    // exact fields can be checked.
    const auto starts = nettest::RequestsTo(server, "game/stage_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].fields, (tools::FormFields{{"user_id", "u7"}, {"stage_id", "st0001"}, {"session_id", "s-u7"}}));

    // The long limit covers fifty complete turns of game time.
    ASSERT_TRUE(h.RunUntil([&] { return Decided(); }, 400, "the end of the battle"));
    EXPECT_EQ(Battle()->outcome(), S::draw);
    // The counter has moved past the last allowed turn: 50 turns were played and it stands at 51.
    EXPECT_EQ(bm->battle_turn, 51);
    EXPECT_EQ(bm->list_enemy_cmd.size(), 3u) << "the wave of turn 3 came";
    // The ticker told each turn's playback and the draw, and no manual order giving.
    battle::BroadCast* ticker = Battle()->_UIManager->_BroadCast;
    // The ticker keeps the lines it was given, so the whole battle can be read back from it at the
    // end.
    ASSERT_NE(ticker, nullptr);
    std::vector<std::string> lines;
    for (const auto& c : ticker->contents) lines.push_back(c.txt);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "turn"), 50);
    // This notice belongs to orders given by hand; under automatic play it must not appear even
    // once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "orders"), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "draw");
    // Once the outcome is set, the pause popup can no longer be opened.
    EXPECT_FALSE(Battle()->PauseAllowed());
    // The stage's analytics: the deployment time, then the draw.
    std::ifstream events(engine::Application::persistentDataPath() / "events.jsonl");
    std::vector<std::string> stageEvents;
    for (std::string line; std::getline(events, line);) {
        // The names are searched with their quotation marks, so that a longer name containing one
        // of them does not match. The clear event is in the list although none is expected: if one
        // were written, the comparison below would fail.
        for (const char* name : {"\"StageDeployTime\"", "\"Character_Armory\"", "\"StageDraw\"", "\"StageClear\""}) {
            if (line.find(name) != std::string::npos) stageEvents.push_back(name);
        }
    }
    EXPECT_EQ(stageEvents, (std::vector<std::string>{"\"StageDeployTime\"", "\"Character_Armory\"",
                                                     "\"Character_Armory\"", "\"StageDraw\""}));

    // The steps: the five of the set-up once, then targeting, start and end once per turn.
    std::vector<int> expected{1, 2, 3, 4, 5};
    // Targeting, start and end are steps 6, 7 and 8. With the five of the set-up that makes 5 + 50
    // * 3 = 155 entries, and a step that was repeated or left out would break the comparison.
    for (int turn = 1; turn <= 50; ++turn) expected.insert(expected.end(), {6, 7, 8});
    EXPECT_EQ(steps, expected);

    // The result panel of this build settles nothing and goes back to the menus.
    ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
    // Counted over the whole trip from entry to menus, so neither request may have been sent a
    // second time on the way back.
    EXPECT_EQ(RequestCount("game/stage_start"), 1);
    EXPECT_EQ(RequestCount("user/user_fuel_info"), 1);
}

TEST_F(BattleSceneTest, TheFlowStripShowsOnlyWhileATurnPlays) {
    EnterBattle();
    ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::SetCharacter; }, 30, "the deployment"));
    battle::BattleFlow* flow = Battle()->_UIManager->_BattleFlow;
    ASSERT_NE(flow, nullptr);
    EXPECT_FALSE(flow->gameObject()->activeInHierarchy()) << "hidden in the deployment";
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::StartBattle; }, 30, "the first playback"));
    EXPECT_TRUE(flow->gameObject()->activeInHierarchy());
    // Playback has already been seen, so the next targeting step belongs to turn 2.
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::Targeting; }, 30, "the second turn"));
    // The strip may outlast the step change by a moment, but it has to be gone within its own hide
    // delay.
    ASSERT_TRUE(h.RunUntil([&] { return !flow->gameObject()->activeInHierarchy(); }, battle::BattleFlow::kHideDelay,
                           "the strip hidden after its turn"));
}

TEST_F(BattleSceneTest, ASeedReplaysTheSameBattle) {
    // The arena places its opponent on random fitting tiles: the seed decides which.
    auto opponent = engine::MakeRef<PvpCurEnemy_Info>();
    opponent->inven_info = engine::List<PvpEnemy_Info>::Empty();
    // Three distinct seq numbers for the same character, giving three units whose order in the
    // list can be compared.
    for (int seq : {201, 202, 203}) {
        auto slot = engine::MakeRef<PvpEnemy_Info>();
        slot->cha_inven_info = engine::MakeRef<UserCharInven_Info>();
        slot->cha_inven_info->seq = seq;
        slot->cha_inven_info->cha_id = "ch01";
        opponent->inven_info.push_back(slot);
    }
    ServerData::Instance->List_PvpEnemyInfo = engine::List<PvpCurEnemy_Info>::Empty();
    ServerData::Instance->List_PvpEnemyInfo.push_back(opponent);
    engine::Prefs::SetInt(Key::BattleType, 1);
    std::vector<std::vector<std::pair<int, int>>> placements;
    for (int run = 0; run < 2; ++run) {
        // Set again for each run, so that both battles start from the same number and not from
        // wherever the first one left off.
        battle::B_Controller::SetNextSeed(31u);
        EnterBattle();
        ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::Targeting; }, 30, "the first turn"));
        std::vector<std::pair<int, int>> placed;
        // The positions are copied out as plain numbers because the units and tiles disappear with
        // the scene before the second run.
        for (battle::BattleUnit* u : Battle()->_BattleManager->list_enemy_cmd) placed.push_back({u->tile->X, u->tile->Y});
        EXPECT_EQ(placed.size(), 3u);
        placements.push_back(placed);
        // Ends the battle without playing it out. The wait that follows matters as well: without
        // it, Battle() could still return the first run's controller when the second run looks for
        // the deployment.
        Battle()->GiveUp();
        ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
    }
    // Compares positions in list order, so the same tiles handed out in a different order would
    // count as a difference.
    EXPECT_EQ(placements[0], placements[1]);
    EXPECT_EQ(RequestCount("game/stage_start"), 0) << "the arena sends no stage start";
}

// A turn that starts with nobody to fight meets the end tests instead of counting turns for ever.
struct EmptyStart {
    // Doubles as the suffix of the test's name, so it may hold only characters that are valid
    // there.
    const char* name;
    bool arena;
};
class NobodyToFight : public BattleSceneTest, public ::testing::WithParamInterface<EmptyStart> {};

TEST_P(NobodyToFight, TheTurnStartEndsTheBattleAsWon) {
    ServerData& store = *ServerData::Instance;
    if (GetParam().arena) {
        // The opponent's one commander sails; the map is all land.
        auto opponent = engine::MakeRef<PvpCurEnemy_Info>();
        opponent->inven_info = engine::List<PvpEnemy_Info>::Empty();
        auto slot = engine::MakeRef<PvpEnemy_Info>();
        slot->cha_inven_info = engine::MakeRef<UserCharInven_Info>();
        slot->cha_inven_info->cha_id = "ch02";
        opponent->inven_info.push_back(slot);
        store.List_PvpEnemyInfo = engine::List<PvpCurEnemy_Info>::Empty();
        store.List_PvpEnemyInfo.push_back(opponent);
        engine::Prefs::SetInt(Key::BattleType, 1);
    } else {
        // One wave, in turn 1, that places nobody.
        store.List_StageEnemyLocation[0]->en_id_data = battle_test::Wave({});
        // Drops the later wave too. Otherwise enemies would still be due in turn 3 and the battle
        // would not be won at its start.
        store.List_StageEnemyLocation.rows().pop_back();
    }
    EnterBattle();
    ASSERT_TRUE(h.RunUntil([&] { return Decided(); }, 60, "an outcome"));
    EXPECT_EQ(Battle()->outcome(), S::win);
    // The turn counter has already gone from 1 to 2 although no playback took place, so the end
    // tests run after the count has moved on.
    EXPECT_EQ(Battle()->_BattleManager->battle_turn, 2);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), static_cast<int>(Step::StartBattle)), 0) << "no turn was played";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NobodyToFight, ::testing::Values(EmptyStart{"Stage", false}, EmptyStart{"Arena", true}),
                         [](const ::testing::TestParamInfo<EmptyStart>& info) { return std::string(info.param.name); });

// A table that cannot make a battle: the error alert, then the menus, and nothing spent or built.
struct BadStage {
    const char* name;
    // Damages the filled tables in one way, after SetUp and before the battle is entered.
    std::function<void(ServerData&)> spoil;
};
class BadStageTable : public BattleSceneTest, public ::testing::WithParamInterface<BadStage> {};

TEST_P(BadStageTable, EndsInTheErrorAlertAndTheMenusWithTheStoreUnchanged) {
    ServerData& store = *ServerData::Instance;
    GetParam().spoil(store);
    // Taken after the damage is done, so the comparisons at the end show what the battle changed
    // and not what the case itself spoiled. mapRow refers to the same row object, while mapBefore
    // is a copy of its contents.
    const auto mapRow = store.List_StageMap[0];
    const StageMap_Info mapBefore = *mapRow;
    const size_t waves = store.List_StageEnemyLocation.size();
    EnterBattle();
    ASSERT_TRUE(h.RunUntil([&] { return ShownAlert() != nullptr; }, 30, "the error alert"));
    EXPECT_EQ(ShownAlertKey(), "server_error_0");
    EXPECT_TRUE(alerts.opened.empty()) << "the battle shows its own alert";
    // The alert is left unanswered for a while to show that the battle does not leave by itself.
    h.StepSeconds(3);
    EXPECT_TRUE(Loaded("TestBattle2")) << "the way back waits for the alert's answer";
    // The tables are examined in the very first step, before units are built and before the server
    // is asked.
    EXPECT_EQ(Battle()->cur_step, Step::GetData);
    EXPECT_TRUE(Battle()->_BattleManager->list_all_cmd.empty());
    ASSERT_TRUE(ui.Tap(ShownAlert()->widgets._Button_OK));
    ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
    EXPECT_EQ(RequestCount("game/stage_start"), 0);
    // Checks first that the row is still the same object, then that its tiles are unchanged.
    EXPECT_EQ(store.List_StageMap[0], mapRow);
    EXPECT_EQ(mapRow->tile_type_data, mapBefore.tile_type_data);
    EXPECT_EQ(store.List_StageEnemyLocation.size(), waves);
    // Nothing after step 1 was entered, not even on the way back to the menus.
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.end()), std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BadStageTable,
    ::testing::Values(BadStage{"NoMapRow", [](ServerData& s) { s.List_StageMap[0]->stage_id = "st0999"; }},
                      BadStage{"WaveNamesAMissingEnemy",
                               [](ServerData& s) { s.List_StageEnemyLocation[1]->en_id_data[0] = "en99"; }},
                      BadStage{"GridOfTheWrongLength",
                               [](ServerData& s) {
                                   // Both grids are cut to the same 30 cells. They still agree
                                   // with each other, so the length itself is what has to be
                                   // noticed.
                                   s.List_StageMap[0]->tile_type_data.resize(30);
                                   s.List_StageMap[0]->fd_id_data.resize(30);
                               }}),
    [](const ::testing::TestParamInfo<BadStage>& info) { return std::string(info.param.name); });

TEST_F(BattleSceneTest, ADayChangeAtTheStageStartShowsItsAlertAndLeavesWithoutSpending) {
    // Replaces the fixture's success answer for this route; it must be in place before the battle
    // sends its request.
    server.SetAnswer("game/stage_start", R"({"ErrorCode":10150,"msg":"day"})");
    EnterBattle();
    ASSERT_TRUE(h.RunUntil([&] { return ShownAlert() != nullptr; }, 30, "the date alert"));
    EXPECT_EQ(ShownAlertKey(), "날짜가 변경됨");
    // The fuel is taken off after a successful answer, so a refused start leaves all 10.
    EXPECT_EQ(ServerData::Instance->User->current_fuel, 10);
    h.StepSeconds(2);
    // The battle stays in the step that sent the request until the player answers the alert.
    EXPECT_EQ(Battle()->cur_step, Step::CalcStat);
    ASSERT_TRUE(ui.Tap(ShownAlert()->widgets._Button_OK));
    ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, ALostSessionInBattleShowsTheBattlesPlainAlertWhoseButtonRestartsTheGame) {
    server.SetAnswer("game/stage_start", R"({"ErrorCode":10153,"msg":"lost"})");
    // A handle turns false when its object is destroyed, so the restart can be observed without
    // touching the old server object.
    engine::Handle<Server> old(srv);
    EnterBattle();
    // Null-safe along the whole chain, because it is polled from before the scene is loaded.
    auto shown = [&] {
        battle::B_UIManager* u = Battle() ? Battle()->_UIManager : nullptr;
        return u && u->_Obj_Alert.root && u->_Obj_Alert.root->activeInHierarchy();
    };
    ASSERT_TRUE(h.RunUntil(shown, 30, "the battle's session alert"));
    EXPECT_TRUE(alerts.plain.empty()) << "the battle shows its own alert";
    EXPECT_EQ(Battle()->_UIManager->alertKey, "") << "the error text is shown as it came";
    // Two frames without input, to prove that the restart comes from the button and not from the
    // alert's appearance.
    h.StepFrames(2);
    EXPECT_TRUE(old) << "nothing restarts before the press";
    ASSERT_TRUE(ui.Tap(Battle()->_UIManager->_Obj_Alert.button));
    // The restart takes effect as the harness steps, so the handle is read after one step.
    h.Step();
    EXPECT_FALSE(old) << "the server object went with the restart";
}

// The popups that frame the battle: the automatic-deployment question after the automatic
// placement, and leaving a stage battle through the pause popup.
class BattlePopupsSceneTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The base SetUp stores 1 to skip the question. This must come after it, or the base would
        // overwrite the 0 and the question would never be asked.
        engine::Prefs::SetInt(Key::AutoDeploy, 0);
        // Far enough in the tutorial for the back key.
        ServerData::Instance->User->is_tuto = 1;
        ServerData::Instance->User->tuto_num = 8;
    }
    // From the entry to the automatic placement of the team.
    void ReachDeployment() {
        EnterBattle();
        // Returns as soon as the deployment step is seen, which is the moment from which the tests
        // measure the question's delay.
        ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::SetCharacter; }, 30, "the deployment"));
    }
    // Needs a live controller, so it is for use after ReachDeployment.
    battle::B_UIManager* UI() const { return Battle()->_UIManager; }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    bool Asked() const { return Shown(UI()->_AutoPop); }
};

TEST_F(BattlePopupsSceneTest, TheQuestionComesTwoSecondsAfterTheAutomaticPlacementAndOkGoesOn) {
    ReachDeployment();
    h.StepSeconds(1.9);
    EXPECT_FALSE(Asked());
    // Brings the total to 2.1 s, just past the two seconds after which the question is due.
    h.StepSeconds(0.2);
    ASSERT_TRUE(Asked());
    h.StepSeconds(0.2);  // the box pops open
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_cmd.size(), 2u);
    h.StepSeconds(5);
    EXPECT_EQ(Battle()->cur_step, Step::SetCharacter) << "the battle waits for the answer";
    ASSERT_TRUE(ui.Tap(UI()->_AutoPop->widgets._Button_OK));
    EXPECT_FALSE(Asked());
    // OK closes the popup at once, but the deployment step goes on for a while before the first
    // turn.
    h.StepSeconds(0.9);
    EXPECT_EQ(Battle()->cur_step, Step::SetCharacter);
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::Targeting; }, 10, "the first turn"));
    EXPECT_TRUE(Battle()->is_auto);
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleAuto, 0), 1);
}

TEST_F(BattlePopupsSceneTest, CancelSwitchesAutomaticPlayOffAndLeavesThePlacedTeamForTheDeploymentByHand) {
    ReachDeployment();
    ASSERT_TRUE(h.RunUntil([&] { return Asked(); }, 5, "the question"));
    h.StepSeconds(0.2);  // the box pops open
    ASSERT_TRUE(ui.Tap(UI()->_AutoPop->widgets._Button_Cancel));
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(Battle()->is_auto);
    // With a fallback of 1, the 0 can only come from a value that Cancel really stored.
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleAuto, 1), 0);
    // The switch in the top bar has to follow the change, or it would show automatic play as still
    // on.
    EXPECT_FALSE(UI()->_TopInfo->widgets._Toggle_Auto->isOn());
    h.StepSeconds(3);
    EXPECT_EQ(Battle()->cur_step, Step::SetCharacter);
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_cmd.size(), 2u) << "the placement stays";
    EXPECT_TRUE(Shown(UI()->_DeployPop)) << "the deployment by hand goes on";
}

TEST_F(BattlePopupsSceneTest, AStoredYesToAutomaticDeploymentNeverAsks) {
    // Overrides the 0 from SetUp and has to be stored before the battle reaches its deployment.
    engine::Prefs::SetInt(Key::AutoDeploy, 1);
    ReachDeployment();
    bool asked = false;
    ASSERT_TRUE(h.RunUntil([&] {
        // Remembers a question seen on any poll, since checking once at the end would miss one
        // that had already closed.
        asked = asked || Asked();
        return Battle()->cur_step == Step::Targeting;
    }, 10, "the first turn"));
    EXPECT_FALSE(asked);
}

TEST_F(BattlePopupsSceneTest, LeavingAStageBattleThroughThePauseGoesBackToTheMenusAndSendsNothing) {
    engine::Prefs::SetInt(Key::AutoDeploy, 1);
    ReachDeployment();
    // Marks the place in the request list before the stage start is sent, so the loop below covers
    // that request and all that follow.
    const size_t before = server.requests().size();
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::StartBattle; }, 15, "the first playback"));
    ui.PressBack();
    battle::PausePop* pause = UI()->_PausePop;
    ASSERT_TRUE(Shown(pause));
    h.StepSeconds(0.2);  // the box pops open on unscaled time
    ASSERT_TRUE(ui.Tap(pause->widgets._Button_Quit));
    // Yes starts the way back, which needs further steps to load; the popup's button can therefore
    // be pressed again right after.
    ASSERT_TRUE(ui.Tap(pause->widgets._Button_Yes));
    // A second press while the way back is loading changes nothing.
    ui.Tap(pause->widgets._Button_Yes);
    ASSERT_TRUE(h.RunUntil([&] { return BackInTheMenus(); }, 30, "back in the menus"));
    // Of the game's routes only the stage start: leaving settles nothing. The way back refreshes
    // the fuel once, however often "yes" was pressed.
    std::vector<std::string> game;
    for (size_t i = before; i < server.requests().size(); ++i) {
        // A match at position 0 makes this a prefix test. Requests outside the game's own routes
        // are left out, and the fuel refresh is counted separately.
        if (server.requests()[i].route.rfind("game/", 0) == 0) game.push_back(server.requests()[i].route);
    }
    EXPECT_EQ(game, std::vector<std::string>{"game/stage_start"});
    EXPECT_EQ(RequestCount("user/user_fuel_info"), 1);
}

}  // namespace
