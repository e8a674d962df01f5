// The result screen's way on: the start checks of a replay and of the next stage with their
// alerts on the battle's screen, the next button and the cost groups, and the loading screen's
// guard against a second press.
#include "tests/campaign/ResultPanelRig.h"

#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace campaign_test {
namespace {

using Key = Define::PlayerPrefsKey;

// Opens the result screen on a lost battle and presses its ways on: replay, next and back. The two
// prefs start on marker values, BattleType 1 and stage st9999, so a test can tell a press that
// wrote its choice from one that was refused. Accepted presses are followed until the battle scene
// has been built again, while refused ones are read from the alert key. The store is shared with
// the screen, so tests steer the checks by changing its rows.
class ResultNavigation : public ResultPanelRig {
protected:
    void SetUp() override {
        ResultPanelRig::SetUp();
        Store().UserInvenLimit = engine::MakeRef<UserInvenLimit_Info>();
        // Room for 50 of each kind, so the inventory limits refuse nothing unless a case lowers
        // one.
        Store().UserInvenLimit->cha = Store().UserInvenLimit->armory = Store().UserInvenLimit->depot = 50;
        engine::Prefs::SetInt(Key::BattleType, 1);
        engine::Prefs::SetString(Key::SelectStage, "st9999");
    }
    void Settle(STATE state) { OpenAndSettle(state); }
    // Needs both a new build and the loading flag down, since the flag alone is also down before
    // any load has begun.
    std::string SelectedStage() const { return engine::Prefs::GetString(Key::SelectStage, ""); }
    // The press went through: sequence 3 brought the battle scene in again.
    bool Reloaded() { return h.RunUntil([&] { return battleBuilds.builds > 0 && !SceneLoader::isLoading; }, 30, "the reload"); }
};

struct StartCase {
    const char* name;
    const char* map;
    int tickets;  // of the map's group
    int fuel;
    int commanderLimit;
    const char* refusal;  // empty: the stage loads
};
class Replay : public ResultNavigation, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Replay, TheStartChecksRunInOrder) {
    const StartCase& c = GetParam();
    Settle(STATE::lose);
    // A reference to the row itself: the battle's stage_info points to the same object, so the new
    // map id is what the replay checks see.
    Stage_Info& stage = *Store().List_Stage[0];
    stage.map_id = c.map;
    User_Info& user = *Store().User;
    user.e_ticket_2 = c.tickets;
    user.current_fuel = c.fuel;
    // The player owns two commanders, so a limit of 2 is already reached and refuses; 50 lets the
    // other cases through.
    Store().UserInvenLimit->cha = c.commanderLimit;
    panel->OnClickReplayButton();
    // An empty refusal string means that the stage must load.
    if (*c.refusal) {
        EXPECT_EQ(ui->alertKey, c.refusal);
        EXPECT_TRUE(ui->_Obj_Alert.root->activeSelf());
        EXPECT_EQ(SelectedStage(), "st9999") << "a refusal writes nothing";
        // Two seconds give a load that was wrongly started time to appear in the build count.
        h.StepSeconds(2);
        EXPECT_EQ(battleBuilds.builds, 0);
        return;
    }
    EXPECT_FALSE(ui->_Obj_Alert.root->activeSelf());
    EXPECT_EQ(SelectedStage(), "st0001");
    // The press wrote 0 over the 1 from SetUp.
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleType, -1), 0);
    EXPECT_TRUE(Reloaded());
}

// The stage costs 4 fuel.
INSTANTIATE_TEST_SUITE_P(
    Table, Replay,
    ::testing::Values(StartCase{"EventMapWithoutTickets", "mp0104", 0, 10, 50, "입장 횟수 초과 경고"},
                      StartCase{"EventMapWithTicketsWhateverTheFuel", "mp0105", 1, 0, 50, ""},
                      StartCase{"LessFuelThanTheStage", "mp0001", 5, 3, 50, "연료 부족 경고"},
                      StartCase{"ExactlyTheFuel", "mp0001", 5, 4, 50, ""},
                      StartCase{"CommandersAtTheLimit", "mp0001", 5, 10, 2, "지휘관 슬롯 개수 초과 경고"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultNavigation, NextPlaysTheFollowingStage) {
    Settle(STATE::lose);
    panel->OnClickNextButton();
    EXPECT_EQ(SelectedStage(), "st0002");
    EXPECT_TRUE(Reloaded());
}

TEST_F(ResultNavigation, NextWithoutADeployableCommanderIsRefused) {
    Settle(STATE::lose);
    // The next stage's deployment tiles are all water; both commanders command tanks.
    for (auto& map : Store().List_StageMap)
        if (map->stage_id == "st0002") map->fd_id_data.assign(map->fd_id_data.size(), engine::Str("fd_sea"));
    panel->OnClickNextButton();
    EXPECT_EQ(ui->alertKey, "배치 가능한 지휘관 없음");
    EXPECT_EQ(SelectedStage(), "st9999");
}

TEST_F(ResultNavigation, NextFromTheLastStageDoesNothing) {
    // Entry 1 is st0002, the last of the two stages. With nothing to follow, the press neither
    // raises an alert nor writes the prefs.
    data->stage_info = Store().List_Stage[1];
    Settle(STATE::lose);
    panel->OnClickNextButton();
    EXPECT_EQ(ui->alertKey, "");
    EXPECT_EQ(SelectedStage(), "st9999");
}

struct NextCase {
    const char* name;
    const char* battleStage;
    bool nextCleared;
    bool shown;
};
class NextButton : public ResultNavigation, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButton, ALossOffersOnlyAStageClearedBefore) {
    const NextCase& c = GetParam();
    // The stage and the clear row are put in place before Settle, because the button is checked as
    // it stands once the screen has opened.
    for (auto& s : Store().List_Stage)
        if (s->id == c.battleStage) data->stage_info = s;
    if (c.nextCleared) {
        auto row = engine::MakeRef<UserStage_Info>();
        row->stage_id = "st0002";
        Store().List_User_Stage.push_back(row);
    }
    Settle(STATE::lose);
    EXPECT_EQ(Active(panel->widgets._ButtonNext), c.shown);
    if (c.shown) {
        // 6 is the fuel of st0002; the stage just fought costs 4, so a mix-up of the two would
        // show.
        EXPECT_EQ(panel->widgets._TextNextFuelCost->text(), "6");
    }
}

// A clear row for st0002 shows the button only after st0001. Fought on st0002 itself, the same row
// does not help, as no stage comes after it.
INSTANTIATE_TEST_SUITE_P(Table, NextButton,
                         ::testing::Values(NextCase{"NotClearedBefore", "st0001", false, false},
                                           NextCase{"ClearedBefore", "st0001", true, true},
                                           NextCase{"TheLastStage", "st0002", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultNavigation, DailyAndEventMapsShowNoFuelCost) {
    // Both stages move to the map, so the replay cost and the next stage's cost are tested
    // together. mp0099, below the daily and event numbers, brings the replay cost back.
    for (const char* map : {"mp0101", "mp0112"}) {
        for (auto& s : Store().List_Stage) s->map_id = map;
        // Closed first, so that each pass opens the screen anew with the changed map.
        panel->gameObject()->SetActive(false);
        Settle(STATE::lose);
        EXPECT_FALSE(Active(panel->widgets._RectCostGroup)) << map;
        EXPECT_FALSE(Active(panel->widgets._RectNextCostGroup)) << map;
    }
    for (auto& s : Store().List_Stage) s->map_id = "mp0099";
    panel->gameObject()->SetActive(false);
    Settle(STATE::lose);
    EXPECT_TRUE(Active(panel->widgets._RectCostGroup));
}

TEST_F(ResultNavigation, TwoQuickTapsOnBackRunOneSequence) {
    Settle(STATE::lose);
    panel->widgets._ButtonBack->onClick.Invoke();
    panel->widgets._ButtonBack->onClick.Invoke();
    h.StepFrames(1);
    // The tutorial's press, by the handler's name.
    EXPECT_TRUE(panel->CallHandler("OnClickBackButton"));
    ASSERT_TRUE(h.RunUntil([&] { return !SceneLoader::isLoading; }, 30, "back in the menus"));
    // One more second lets a queued second sequence show itself; a single unload must remain in
    // the list.
    h.StepSeconds(1);
    EXPECT_EQ(assets.calls, (std::vector<std::string>{"unload battle"}));
}

TEST_F(ResultNavigation, APressWhileTheLoadingScreenIsBusyWritesNothing) {
    Settle(STATE::lose);
    SceneLoader::isLoading = true;
    panel->OnClickReplayButton();
    panel->OnClickNextButton();
    EXPECT_EQ(SelectedStage(), "st9999");
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleType, -1), 1);
    // The flag is static and outlives the test, so it has to be lowered again or later presses
    // would be ignored.
    SceneLoader::isLoading = false;
}

}  // namespace
}  // namespace campaign_test
