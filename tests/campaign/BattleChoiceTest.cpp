// The battle-mode menu over the home screen of the sample game: the road from the battle button
// to a battle of stage 1-1, the latest stage it names, the arena's refusal, the modes not open
// yet and the fresh start of every showing.
#include "tests/campaign/StageScreenFixture.h"

#include "tests/boot/StartFixture.h"

#include "battle/B_Controller.h"
#include "battle/BattleScene.h"
#include "units/Command.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

using stagetest::Key;

// Fixture for the menu tests. Each test goes through OpenMenu, then drives the menu by taps or by
// its click handlers, and reads the outcome from the menu's widgets, the alert and PanelManager's
// Cur_Panel.
class BattleMenu : public stagetest::StageScreenTest {
protected:
    // Takes the player's own way in, through the home screen's battle button. The menu lies over
    // the home screen, so the current panel stays Main while it is open. A missing menu is
    // reported here but still returned as null, since a gtest ASSERT cannot be used in a function
    // that returns a value; callers that go on to use it may assert on it themselves.
    BattleChoice* OpenMenu() {
        OpenFromHome(&MainPanel::Widgets::_Button_Battle, Define::Panel::Main);
        BattleChoice* choice = Choice();
        EXPECT_NE(choice, nullptr);
        EXPECT_TRUE(choice && Home()->widgets._BattleChoice->activeSelf());
        return choice;
    }
    static bool MenuShown() { return Home()->widgets._BattleChoice->activeSelf(); }
};

TEST_F(BattleMenu, HomeBattleButtonToStageOneOneAndItsBattleLoading) {
    // The battle bundles load at once.
    boot_test::FakeAssets assets;
    // Declared after the fake, so it is destroyed first and the registration does not outlast the
    // object it points to.
    engine::ScopedService<boot::IStartAssets> assetsReg{&assets};
    BattleChoice* choice = OpenMenu();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->widgets._Text_LatestStage->text(), "1-1") << "a new player";
    ASSERT_TRUE(d->Tap(choice->widgets._Button_StartBattle));
    // The tap closes the menu and opens the stage panel; both are read only after two frames have
    // run.
    w->h.StepFrames(2);
    EXPECT_FALSE(MenuShown());
    // Asserted rather than expected, because the lines below read the stage panel and mean nothing
    // if another panel is in front.
    ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Stage));
    StagePanel* panel = Stage();
    EXPECT_EQ(panel->_CountryID(), "mp0001");
    EXPECT_EQ(panel->widgets._StageBoard->_StageInfo()->id, "st0001");
    EXPECT_EQ(panel->widgets._StageBoard->widgets._Text_StageNum->text(), "1-1");

    // The sample player has room, fuel and armed commanders for it.
    ASSERT_TRUE(d->Tap(panel->widgets._Button_StageStart));
    EXPECT_EQ(AlertText(), "<none>");
    // The fallback of -1 differs from the expected 0, so a key that was not written fails here
    // instead of passing by default.
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleType, -1), 0);
    EXPECT_EQ(engine::Prefs::GetString(Key::SelectStage), "st0001");
    // Read straight after the tap with no frame in between: the load must already be under way,
    // and the wait below sees it through.
    EXPECT_TRUE(SceneLoader::isLoading);
    EXPECT_EQ(Routes(), std::vector<std::string>{}) << "the screen itself sends nothing";
    ASSERT_TRUE(w->h.RunUntil([&] { return Loaded(SceneLoader::kBattleScene); }, 30, "the battle scene of sequence 1"));
}

TEST_F(BattleMenu, TheLatestStageIsCountedAmongTheStagesOfItsMapAndDifficulty) {
    // The tenth normal stage of map 3, and a hard stage counted among the hard ones only.
    std::vector<engine::Ref<Stage_Info>> map3;
    // Keeps the order of List_Stage, so map3[9] is the tenth match. Both map and difficulty are
    // compared, or the map's hard stages would shift the count.
    for (const auto& s : Store().List_Stage)
        if (s->map_id == "mp0003" && s->diff == "df0001") map3.push_back(s);
    // Guards map3[9] below.
    ASSERT_GE(map3.size(), 10u);
    struct Case {
        std::string stage;
        std::string text;
        std::string map;
    };
    // Two traces: the tenth normal stage of mp0003 must read "3-10", and st1003 must read "1-3"
    // and open mp0001. The map's number comes first, then the place within that map and
    // difficulty.
    for (const Case& c : {Case{map3[9]->id.str(), "3-10", "mp0003"}, Case{"st1003", "1-3", "mp0001"}}) {
        SCOPED_TRACE(c.stage);
        // A fresh list each round; otherwise the stage marked current in the first case would
        // still be there in the second.
        Store().List_User_Stage = engine::List<UserStage_Info>::Empty();
        // The second argument is the current mark. This row comes first in the list but is not
        // current, so a menu that simply took the first cleared row would show the wrong stage.
        Clear("st0001", 0);
        Clear(c.stage, 1);
        BattleChoice* choice = OpenMenu();
        EXPECT_EQ(choice->widgets._Text_LatestStage->text(), c.text);
        // Refills the home button's label from the rows just changed, so that it can be compared
        // with the menu's.
        Home()->LastStageText();
        EXPECT_EQ(Home()->widgets._Text_LastStage->text(), c.text) << "the home screen's button says the same";
        choice->StartBattleClick();
        w->h.StepFrames(1);
        EXPECT_FALSE(MenuShown());
        ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Stage));
        EXPECT_EQ(Stage()->_CountryID(), c.map);
        // Compares the row itself, not only its id: the panel must hold the store's own stage row.
        EXPECT_EQ(Stage()->stage_info, StageRow(c.stage));
        // Leaves the stage panel so that the next round can open the menu from the home screen
        // again.
        Stage()->OnBackClick();
        w->h.StepFrames(1);
    }
}

TEST_F(BattleMenu, ClearedStagesWithNoneCurrentCloseTheMenuWithoutOpening) {
    // The only cleared row is not marked current, so there is no latest stage to name or to open.
    Clear("st0001", 0);
    BattleChoice* choice = OpenMenu();
    // Whatever the label shows on opening is the yardstick: with no current stage, a further
    // SetLatestStage must not touch it, neither emptying it nor writing another number.
    const std::string before = choice->widgets._Text_LatestStage->text();
    choice->SetLatestStage();
    EXPECT_EQ(choice->widgets._Text_LatestStage->text(), before) << "left as it was";
    // Start still closes the menu, but no stage panel follows and Main stays in front.
    choice->StartBattleClick();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
}

TEST_F(BattleMenu, TheArenaStaysShutUntilItsStageIsClearedAndUnionAndRaidAreNotOpenYet) {
    BattleChoice* choice = OpenMenu();
    // A reference into this menu's widgets, read again after the menu has been closed and
    // reopened. That holds only while reopening shows the same menu object instead of building
    // another.
    const auto& arena = choice->widgets._BattleButton[BattleChoice::Arena];
    EXPECT_TRUE(arena._Lock->activeSelf());
    EXPECT_FALSE(choice->widgets._BattleButton[BattleChoice::LatestStage]._Lock->activeSelf());
    // A lock does not stop the picking: the mode becomes the selected one and the text explains
    // why it is shut. The refusal itself comes with the start button.
    choice->PvPClick();
    EXPECT_EQ(choice->cur_Index, BattleChoice::Arena);
    EXPECT_TRUE(arena._Select->activeSelf());
    const std::string refusal = choice->widgets._Text_Simple->text();
    // Looks only for the number, so the wording around it may change. On failure both the shown
    // text and the sheet's text are printed.
    EXPECT_NE(refusal.find("10"), std::string::npos) << "[" << refusal << "] [" << Shown("이전 스테이지 안깸") << "]";
    EXPECT_EQ(refusal, BattleChoice::ArenaRefusal());
    EXPECT_EQ(choice->widgets._Text_Detail->text(), Shown("준비중"));
    // Starting a locked mode raises the same refusal as an alert and leaves the menu open, unlike
    // the start without a current stage, which closes it.
    choice->StartBattleClick();
    EXPECT_EQ(AlertText(), refusal);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    // Closed here so that the next AlertText reads the alert of the next mode and not this one.
    CloseAlert();

    // Both modes share one text for detail, simple line and alert, whereas the arena has a refusal
    // of its own in the last two.
    for (int mode : {BattleChoice::UnionBattle, BattleChoice::Raid}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(d->Tap(choice->widgets._BattleButton[static_cast<size_t>(mode)]._Button)) << "a locked mode can be picked";
        EXPECT_EQ(choice->cur_Index, mode);
        EXPECT_TRUE(choice->widgets._BattleButton[static_cast<size_t>(mode)]._Lock->activeSelf());
        EXPECT_EQ(choice->widgets._Text_Detail->text(), Shown("준비중"));
        EXPECT_EQ(choice->widgets._Text_Simple->text(), Shown("준비중"));
        choice->StartBattleClick();
        EXPECT_EQ(AlertText(), Shown("준비중"));
        EXPECT_TRUE(MenuShown());
        CloseAlert();
    }

    // The stage is cleared while the menu is open, so the menu is closed and opened again before
    // the lock is read.
    Clear(BattleChoice::kArenaStage, 1);
    ASSERT_TRUE(d->Tap(choice->widgets._Button_Close));
    choice = OpenMenu();
    EXPECT_FALSE(arena._Lock->activeSelf()) << "open once the stage is cleared";
    // With the lock gone, the same click shows the arena's explanation where the refusal stood.
    choice->PvPClick();
    EXPECT_EQ(choice->widgets._Text_Simple->text(), Shown("pvp_simple_explain"));
}

TEST_F(BattleMenu, EveryShowingStartsOnTheLatestStageMode) {
    BattleChoice* choice = OpenMenu();
    // Moves the selection away from the default first, or the check after reopening would prove
    // nothing.
    choice->RaidClick();
    ASSERT_EQ(choice->cur_Index, BattleChoice::Raid);
    ASSERT_TRUE(d->Tap(choice->widgets._Button_Close));
    EXPECT_FALSE(MenuShown());
    choice = OpenMenu();
    EXPECT_EQ(choice->cur_Index, BattleChoice::LatestStage);
    // Exactly the first button may carry the mark. Resetting cur_Index alone would not do, as the
    // raid's mark would still be lit.
    for (size_t i = 0; i < choice->widgets._BattleButton.size(); ++i)
        EXPECT_EQ(choice->widgets._BattleButton[i]._Select->activeSelf(), i == 0) << i;
    EXPECT_EQ(choice->widgets._Text_Detail->text(), Shown("최근 전투 디테일"));
    EXPECT_EQ(choice->widgets._Text_Simple->text(), Shown("최근 전투 심플"));
}

}  // namespace

namespace {

// The same road into the real battle scene: the sample player's stage 1-1 passes the battle's own
// checks, deploys automatically and reports the start, which takes the stage's fuel.
class BattleMenuToBattle : public BattleMenu {
protected:
    // Keeps the base's registrations and adds the battle scene and the command maker, because this
    // test runs on into the battle instead of stopping once the scene is loaded.
    void RegisterScreens() override {
        BattleMenu::RegisterScreens();
        battle::BattleScene::Register();
        units::RegisterCommandMaker();
    }
};

TEST_F(BattleMenuToBattle, StageOneOneStartsItsBattleAndTheBattleTakesTheFuel) {
    boot_test::FakeAssets assets;
    engine::ScopedService<boot::IStartAssets> assetsReg{&assets};
    // Set before the battle starts, since nothing in this test taps inside it: deployment has to
    // go on by itself.
    engine::Prefs::SetInt(Key::BattleAuto, 1);
    engine::Prefs::SetInt(Key::AutoDeploy, 1);
    // Taken before the menu opens, as the yardstick for the fuel check at the end.
    const int fuel = Store().User->current_fuel;
    BattleChoice* choice = OpenMenu();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(d->Tap(choice->widgets._Button_StartBattle));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(Stage()->widgets._Button_StageStart));
    using Step = battle::B_Controller::Step;
    // The controller does not exist until its scene is up, hence the null check first. The step is
    // compared by order, so the wait also ends if the battle has moved several steps on between
    // two looks.
    ASSERT_TRUE(w->h.RunUntil(
        [] { return battle::B_Controller::instance() && battle::B_Controller::instance()->cur_step > Step::CalcStat; }, 60,
        "the battle past its stat step"));
    const auto starts = nettest::RequestsTo(rs, "game/stage_start");
    // One report exactly; a second one would mean the start was sent twice.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(menutest::Field(starts[0], "stage_id"), "st0001");
    // The stage's fuel is taken once, by the amount in its own row.
    EXPECT_EQ(Store().User->current_fuel, fuel - StageRow("st0001")->use_fuel);
}

}  // namespace
