// The main road of a battle on the sample game, in one process: from the home screen through the
// battle-mode menu and the stage screen into the battle, played by automatic orders to its end,
// settled by the result screen against the recorded server, and back to the home screen.
#include "SampleGameRun.h"

#include "battle/B_BattleManager.h"
#include "battle/B_DataManager.h"
#include "battle/HexTile.h"
#include "boot/SceneLoader.h"
#include "campaign/BattleChoice.h"
#include "campaign/BattleResultPanel.h"
#include "campaign/ResultPanelDirector.h"
#include "campaign/StageBoard.h"
#include "campaign/StageItem.h"
#include "campaign/StageMap.h"
#include "campaign/StagePanel.h"
#include "data/EnvelopesActions.h"
#include "data/PlayerPrefsKey.h"
#include "engine/json/Json.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "units/Command.h"

#include <algorithm>

namespace {

using namespace apptest;
using Key = Define::PlayerPrefsKey;
using STATE = battle::IBattleResultPanel::STATE;

class MainRoadTest : public SampleGameRun {
protected:
    static battle::B_Controller* Battle() { return battle::B_Controller::instance(); }
    static campaign::BattleResultPanel* Result() {
        return Battle() ? dynamic_cast<campaign::BattleResultPanel*>(Battle()->_ResultPanel) : nullptr;
    }
    static StagePanel* Stage() {
        PanelManager* pm = PanelManager::Instance;
        auto* panel = pm ? dynamic_cast<StagePanel*>(pm->GetPanel(static_cast<int>(Define::Panel::Stage))) : nullptr;
        return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
    }
    // Home again: the battle scene and the loading screen are gone, the home screen is up.
    // Taps the button as soon as nothing covers it (a request's wait overlay takes touches).
    static bool TapWhenFree(engine::testing::Harness& h, engine::Button* button) {
        engine::testing::UiDriver ui(h);
        return h.RunUntil([&] { return ui.Tap(button); }, 10, "the button free to tap");
    }
    // Back in the menus: the battle scene and the loading screen are gone.
    static bool InTheMenus() {
        return !Battle() && !engine::SceneManager::IsLoaded(SceneLoader::kSceneName) &&
               !engine::SceneManager::IsLoaded(SceneLoader::kBattleScene);
    }
    static bool BackHome() { return InTheMenus() && Home(); }
    // The result screen's Back returns to the menus as they were left, on the stage screen, whose
    // own Back leads home.
    void BackThroughTheStageScreen(engine::testing::Harness& h, const std::function<void()>& onTheStageScreen = {}) {
        ASSERT_TRUE(TapWhenFree(h, Result()->widgets._ButtonBack));
        ASSERT_TRUE(h.RunUntil([] { return InTheMenus() && Stage(); }, 60, "the stage screen again"));
        h.StepSeconds(0.5);
        if (onTheStageScreen) onTheStageScreen();
        ASSERT_TRUE(engine::testing::UiDriver(h).Tap(Stage()->widgets._ButtonBack));
        ASSERT_TRUE(h.RunUntil([] { return BackHome(); }, 10, "the home screen"));
    }
    // The last request to the route, which the caller has seen sent.
    tools::LoggedRequest LastRequest(const std::string& route) const {
        tools::LoggedRequest last;
        for (const auto& r : server.requests()) {
            if (r.route == route) last = r;
        }
        return last;
    }
    static std::string Field(const tools::LoggedRequest& r, const std::string& name) {
        for (const auto& [k, v] : r.fields) {
            if (k == name) return v;
        }
        return "?";
    }

    // The player's road from the home screen to the start press of the stage screen's first stage.
    void StartTheFirstStage(engine::testing::Harness& h, MainPanel* home) {
        engine::testing::UiDriver ui(h);
        ASSERT_TRUE(ui.Tap(home->widgets._Button_Battle));
        h.StepSeconds(0.5);
        auto* choice = home->widgets._BattleChoice->GetComponentInChildren<BattleChoice>();
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->gameObject()->activeInHierarchy()) << "the battle-mode menu";
        ASSERT_TRUE(ui.Tap(choice->widgets._Button_StartBattle));
        ASSERT_TRUE(h.RunUntil([] { return Stage() != nullptr; }, 5, "the stage screen"));
        h.StepSeconds(0.5);
        const engine::Ref<Stage_Info>& chosen = Stage()->widgets._StageBoard->_StageInfo();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->id, "st0001") << "the first stage of the first map";
        fuelBefore = ServerData::Instance->User->current_fuel;
        ASSERT_TRUE(ui.Tap(Stage()->widgets._Button_StageStart));
    }
    // Plays on by automatic orders until the result screen has settled and shows its buttons.
    void PlayToTheResult(engine::testing::Harness& h) {
        ASSERT_TRUE(h.RunUntil([] { return Battle() && Battle()->cur_step == battle::B_Controller::Step::Targeting; },
                               120, "the first turn"));
        ASSERT_TRUE(h.RunUntil([] { return Battle()->outcome().has_value(); }, 3000, "the outcome"))
            << "turn " << Battle()->_BattleManager->battle_turn;
        ASSERT_TRUE(h.RunUntil([] { return Result() && Result()->m_Shown; }, 60, "the settled result screen"));
    }
    // A whole battle of 20-odd turns takes 15-20 s of real time in the sanitized build, more on a
    // busy machine: the default real-time cap of a wait would cut a sound battle short.
    static engine::testing::HarnessOptions Road(const fs::path& folder) {
        engine::testing::HarnessOptions options = In(folder);
        options.wallSeconds = 120;
        return options;
    }
    // The home screen of the new player, who lets battles deploy and fight by themselves.
    MainPanel* HomeOfAutoPlayer(engine::testing::Harness& h) {
        MainPanel* home = PlayToHome(h);
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        engine::Prefs::SetInt(Key::AutoDeploy, 1);
        return home;
    }

    int fuelBefore = 0;
};

TEST_F(MainRoadTest, AStageWonByAutomaticPlayIsSettledShownAndLeftForTheHomeScreen) {
    engine::testing::Harness h(Road(data));
    MainPanel* home = HomeOfAutoPlayer(h);
    ASSERT_NE(home, nullptr);
    ServerData& store = *ServerData::Instance;
    ASSERT_TRUE(store.List_User_Stage.empty()) << "a new player";
    const int64_t moneyBefore = store.User->money;
    StartTheFirstStage(h, home);
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleType, -1), 0);
    EXPECT_EQ(engine::Prefs::GetString(Key::SelectStage, ""), "st0001");

    PlayToTheResult(h);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Battle()->outcome(), STATE::win);
    EXPECT_EQ(Requests("game/stage_start"), 1);
    EXPECT_EQ(fuelBefore - store.User->current_fuel, Battle()->_DataManager->stage_info->use_fuel) << "the stage's fuel";

    // The settlement: one request with the battle's commanders, its answer in the store.
    ASSERT_EQ(Requests("game/stage_clear"), 1);
    const tools::LoggedRequest clear = LastRequest("game/stage_clear");
    EXPECT_EQ(Field(clear, "stage_id"), "st0001");
    EXPECT_EQ(Field(clear, "cha_seq_array"), "[2000101,2000102,2000103]");
    const std::string answer = ReadText(kAnswers / "game" / "stage_clear@stage_id=st0001@user_id=u20001.json");
    StageClear_Rp recorded;
    ASSERT_TRUE(engine::json::Decode(answer, recorded));
    EXPECT_EQ(store.User->money, moneyBefore + recorded.reward_money);
    ASSERT_EQ(store.List_User_Character.size(), recorded.cha_data.size());
    for (size_t i = 0; i < recorded.cha_data.size(); ++i) {
        EXPECT_EQ(store.List_User_Character[i]->exp, recorded.cha_data[i]->exp) << recorded.cha_data[i]->seq;
    }
    EXPECT_EQ(store.List_User_Material.size(), recorded.material_data.size());
    ASSERT_EQ(store.List_User_Stage.size(), 1u);
    EXPECT_EQ(store.List_User_Stage[0]->stage_id, "st0001");
    EXPECT_EQ(store.List_User_Stage[0]->current_stage, 1);

    // The screen: the stars met are lit, the money leads the rewards, the next stage is open.
    campaign::BattleResultPanel* result = Result();
    const std::string missions = Field(clear, "mission_array");
    const int stars = static_cast<int>(std::count(missions.begin(), missions.end(), '1'));
    EXPECT_EQ(result->m_StarCount, stars) << missions;
    h.StepSeconds(2);  // the stars light one after another
    int lit = 0;
    // A lit star is drawn white, an unmet one black.
    for (const engine::Image* star : result->widgets._Director->widgets._ImageStars) {
        lit += star && star->gameObject()->activeInHierarchy() && star->color().r > 0.5f;
    }
    EXPECT_EQ(lit, stars);
    ASSERT_FALSE(result->m_GetIDs.empty());
    EXPECT_EQ(result->m_GetIDs[0].id, "sc5001");
    EXPECT_EQ(result->m_GetIDs[0].count, recorded.reward_money);
    EXPECT_TRUE(result->widgets._ButtonNext->gameObject()->activeInHierarchy()) << "st0002 may be played next";

    // Back: through the stage screen, where the second stage may now be picked, to the home
    // screen, which names the stage played.
    BackThroughTheStageScreen(h, [] {
        const auto& markers = Stage()->widgets._StageBoard->widgets._StageMap->m_StageItems;
        ASSERT_GE(markers.size(), 3u);
        EXPECT_TRUE(markers[1]->_IsActive) << "1-2 is open";
        EXPECT_FALSE(markers[2]->_IsActive) << "1-3 is not yet";
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Home()->widgets._Text_LastStage->text(), "1-1");
}

TEST_F(MainRoadTest, ALostStageSendsNoSettlementAndLeadsHome) {
    engine::testing::Harness h(Road(data));
    MainPanel* home = HomeOfAutoPlayer(h);
    ASSERT_NE(home, nullptr);
    ServerData& store = *ServerData::Instance;
    // The first stage's enemies come as veterans this time.
    for (const auto& enemy : store.List_Enemy) {
        if (enemy->id.view() >= "en0001" && enemy->id.view() <= "en0005") {
            enemy->hp = 30;
            enemy->atk = 30;
        }
    }
    const int64_t moneyBefore = store.User->money;
    StartTheFirstStage(h, home);
    if (HasFatalFailure()) return;
    PlayToTheResult(h);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Battle()->outcome(), STATE::lose);
    EXPECT_EQ(Requests("game/stage_start"), 1);
    EXPECT_EQ(Requests("game/stage_clear"), 0) << "a lost stage is not reported";
    EXPECT_EQ(store.User->money, moneyBefore);
    EXPECT_TRUE(store.List_User_Stage.empty());
    EXPECT_TRUE(Result()->m_GetIDs.empty());
    EXPECT_FALSE(Result()->widgets._ButtonNext->gameObject()->activeInHierarchy()) << "the next stage is not open";
    BackThroughTheStageScreen(h);
}

TEST_F(MainRoadTest, AnArenaBattleReportsItsOutcomeWhateverItIs) {
    engine::testing::Harness h(Road(data));
    MainPanel* home = HomeOfAutoPlayer(h);
    ASSERT_NE(home, nullptr);
    ServerData& store = *ServerData::Instance;
    // The arena's lobby (not in this build) has chosen an opponent and been let in by the server.
    auto opponent = engine::MakeRef<PvpCurEnemy_Info>();
    opponent->index = 7;
    opponent->nick = "Rival";
    opponent->stage_id = "st0001";
    opponent->inven_info = engine::List<PvpEnemy_Info>::Empty();
    int slot = 1;
    // One commander of each branch, so every unit has someone in reach.
    for (const char* cha : {"ch0001", "ch0009", "ch0017"}) {
        auto entry = engine::MakeRef<PvpEnemy_Info>();
        entry->slot_num = slot;
        entry->cha_inven_info = engine::MakeRef<UserCharInven_Info>();
        entry->cha_inven_info->seq = 900 + slot;
        entry->cha_inven_info->cha_id = cha;
        entry->cha_inven_info->level = 1;
        entry->cha_inven_info->armory_seq = 950 + slot;
        entry->armory_inven_info = engine::MakeRef<UserArmoryInven_Info>();
        entry->armory_inven_info->seq = 950 + slot;
        entry->armory_inven_info->armory_id = cha == std::string("ch0001") ? "ar1001" : cha == std::string("ch0009") ? "ar2001" : "ar3001";
        entry->armory_inven_info->level = 1;
        opponent->inven_info.push_back(entry);
        ++slot;
    }
    store.List_PvpEnemyInfo = engine::List<PvpCurEnemy_Info>::Empty();
    store.List_PvpEnemyInfo.push_back(opponent);
    store.cur_PvpEnemy_Idx = 0;
    engine::Prefs::SetInt(Key::BattleType, 1);
    home->StartRoutine(SceneLoader::Transition(4), "test.arena");

    PlayToTheResult(h);
    if (HasFatalFailure()) return;
    const STATE outcome = *Battle()->outcome();
    EXPECT_EQ(Requests("game/stage_start"), 0) << "the arena sends no stage start";
    EXPECT_EQ(Requests("game/stage_clear"), 0);
    ASSERT_EQ(Requests("pvp/pvp_end"), 1);
    const std::string won = outcome == STATE::win ? "1" : "0";
    EXPECT_EQ(Field(LastRequest("pvp/pvp_end"), "win_state"), won);
    EXPECT_EQ(Field(LastRequest("pvp/pvp_end"), "opp_index"), "7");
    const std::string answer = ReadText(kAnswers / "pvp" / ("pvp_end@user_id=u20001@win_state=" + won + ".json"));
    PvpEnd_Rp recorded;
    ASSERT_TRUE(engine::json::Decode(answer, recorded));
    ASSERT_TRUE(store.UserPvpInfo);
    EXPECT_EQ(store.UserPvpInfo->pvp_point, recorded.data->pvp_point);
    EXPECT_EQ(opponent->win_state, outcome == STATE::win ? 1 : 0);
    EXPECT_EQ(Result()->m_GetPoint, recorded.final_add_point);
    EXPECT_TRUE(Result()->widgets._ButtonBackMain->gameObject()->activeInHierarchy());
    // The wait overlay of a late request swallows taps for a moment, as it does for a player.
    ASSERT_TRUE(TapWhenFree(h, Result()->widgets._ButtonBackMain));
    ASSERT_TRUE(h.RunUntil([] { return BackHome(); }, 60, "the home screen"));
}

}  // namespace
