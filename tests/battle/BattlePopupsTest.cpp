// The pause popup on the battle screen: game time stands still while it is shown and runs on at the
// stored speed (only during playback) after it; its switches store the sound and battle
// preferences; the tile-art switch changes the whole map and the next battle; leaving an arena
// battle ends it as lost.
#include "tests/battle/BattleRig.h"

#include "battle/BattlePopups.h"
#include "battle/BattleScreen.h"
#include "battle/EffectiveTile.h"
#include "battle/HexTile.h"
#include "battle/TopInfo.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <functional>

namespace {

using battle::PausePop;
using Key = Define::PlayerPrefsKey;
using S = battle::IBattleResultPanel::STATE;

// Counts game seconds through a wait, as every battle routine does.
class GameWait : public engine::Behaviour {
public:
    bool done = false;
    // The wait runs on game time: a time scale of 0 holds it, and a scale of 2 ends it in half the
    // real time.
    engine::Routine Wait(float seconds) {
        auto waited = engine::WaitForSeconds(seconds);
        co_await waited;
        done = true;
    }
};

// Puts the complete battle screen under the rig's root and works on the popup that the screen
// builder leaves in ui->_PausePop. No map exists after SetUp, so a test that needs one calls
// BuildStage, and the controller's step is set by hand because the step machine does not run.
class PausePopTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        store->User = battle_test::Row(User_Info{});
        // These two values put the player far enough in the tutorial for the back key to open the
        // popup.
        store->User->is_tuto = 1;
        store->User->tuto_num = 8;
        canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        // Touches reach the widgets as in the battle scene.
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
        // Fills the fields of ui with the screen's widgets, so it has to run before _PausePop is
        // read below.
        battle::BuildBattleScreen(*ui, canvas);
        effects = engine::GameObject::Create("Particles", canvas);
        // Replaces the group by one plain object whose active flag shows whether the popup hides
        // and restores the effects.
        ui->_EffectGroup = {effects};
        pause = ui->_PausePop;
        h.Step();
    }
    void TearDown() override {
        // The time scale is global, and a test may end with the popup still open and the scale at
        // 0. Without this reset the next test would start with its clock stopped.
        engine::Time::SetTimeScale(1);
        BattleRig::TearDown();
    }

    bool Shown() const { return pause->gameObject()->activeSelf(); }
    void Tap(const engine::Component* widget) { ASSERT_TRUE(driver.Tap(widget)) << widget->gameObject()->name(); }
    // Opens the popup with the top bar's button, once the bar's blocker from the map is gone.
    void OpenByButton() {
        Tap(ui->_TopInfo->widgets._Button_Pause);
        ASSERT_TRUE(Shown());
        // Gives the opening animation time to finish before a test taps inside the box.
        h.StepSeconds(0.2);
    }

    engine::RectTransform* canvas = nullptr;
    engine::GameObject* effects = nullptr;
    PausePop* pause = nullptr;
    engine::testing::UiDriver driver{h};
};

TEST_F(PausePopTest, GameTimeStandsStillWhileShownAndAWaitRunsOnAtTheStoredSpeedAfterResume) {
    BuildStage();
    engine::Prefs::SetInt(Key::BattleSpeed, 2);
    // Playback is the step in which Resume goes back to the stored speed; in another step it would
    // leave the scale at 1.
    controller->cur_step = Step::StartBattle;
    // Sets the running speed now, while the preference above is what Resume reads later.
    battle::TopInfo::SetSpeed(2);
    auto* waiter = engine::GameObject::Create("waiter", root->transform())->AddComponent<GameWait>();
    waiter->StartRoutine(waiter->Wait(2));
    h.StepSeconds(0.5);  // one game second passes
    OpenByButton();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(effects->activeSelf()) << "the field's effects hide under the popup";
    // The box pops open although the battle's time stands still.
    EXPECT_FLOAT_EQ(pause->widgets._Pop01_Parent->transform()->parent()->localScale().y, 1);
    const float frozen = engine::Time::time();
    h.StepSeconds(5);
    EXPECT_FLOAT_EQ(engine::Time::time(), frozen);
    EXPECT_FALSE(waiter->done);

    Tap(pause->widgets._Button_Resume);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(effects->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2) << "the stored speed, during playback";
    // One of the two game seconds is left. At speed 2, 0.4 s adds 0.8 and the wait still holds;
    // the next 0.2 s adds 0.4, making 2.2 in all, and it ends.
    h.StepSeconds(0.4);
    EXPECT_FALSE(waiter->done);
    h.StepSeconds(0.2);
    EXPECT_TRUE(waiter->done) << "the wait resumed where it stood";
}

TEST_F(PausePopTest, ResumeOutsidePlaybackLeavesNormalSpeedAndTheBackKeyPausesAndResumes) {
    engine::Prefs::SetInt(Key::BattleSpeed, 2);
    // A step outside playback, so the stored speed of 2 must not be applied when the popup closes.
    controller->cur_step = Step::Targeting;
    driver.PressBack();
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    driver.PressBack();  // "ResumeClick" by name
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PausePopTest, EachSwitchStoresItsPreferenceAndShowsItsState) {
    struct Case {
        const char* name;
        // A pointer to member, so that one loop can reach each switch of the popup's widgets.
        PausePop::toggle PausePop::Widgets::*field;
        std::string_view key;
        // The value the preference stands for while nothing is stored, not the position of the
        // switch.
        int defaultValue;
        int afterTap;
    };
    const std::vector<Case> cases = {
        {"music", &PausePop::Widgets::_Toggle_bgm, Key::BGM, 1, 0},
        {"effects", &PausePop::Widgets::_Toggle_se, Key::SE, 1, 0},
        {"skill cut-in skip", &PausePop::Widgets::_Toggle_SkillSkip, Key::SkillSkip, 0, 1},
        {"auto deployment without asking", &PausePop::Widgets::_Toggle_AutoDeploy, Key::AutoDeploy, 0, 1},
        {"terrain-effect art (inverted)", &PausePop::Widgets::_Toggle_EffectiveTile, Key::EffectiveTile, 0, 1},
    };
    BuildStage();
    // Waits out the blocker that covers the top bar after the map is built; until then the pause
    // button can't be tapped.
    h.StepSeconds(battle::TopInfo::kBlockSeconds);
    OpenByButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PausePop::toggle& t = pause->widgets.*c.field;
        // A switch is on when its preference is 1, except for the tile art, which is on at 0.
        // Music has default 1 and starts on; the cut-in skip has default 0 and starts off; the
        // tile art has default 0 and starts on.
        EXPECT_EQ(t._toggle->isOn(), c.defaultValue == (c.key == Key::EffectiveTile ? 0 : 1));
        Tap(t._toggle);
        // The fallback of -1 matches neither stored value, so a tap that wrote nothing would fail
        // here.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), c.afterTap);
        EXPECT_EQ(t._on->activeSelf(), t._toggle->isOn());
        // Exactly one of the two pictures may be visible at a time.
        EXPECT_NE(t._on->activeSelf(), t._off->activeSelf());
        Tap(t._toggle);
        // The second tap must store the other value: for music the first tap stores 0 and this one
        // 1 - 0 = 1.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 1 - c.afterTap);
    }
}

TEST_F(PausePopTest, AStoredChoiceSetsItsSwitchWhenThePopupIsFirstShown) {
    // The popup was already built in SetUp, so these values reach the switches only if they are
    // read on showing and not on building.
    engine::Prefs::SetInt(Key::SkillSkip, 1);
    engine::Prefs::SetInt(Key::BGM, 0);
    BuildStage();
    driver.PressBack();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(pause->widgets._Toggle_SkillSkip._toggle->isOn());
    EXPECT_TRUE(pause->widgets._Toggle_SkillSkip._on->activeSelf());
    EXPECT_FALSE(pause->widgets._Toggle_bgm._toggle->isOn());
    EXPECT_TRUE(pause->widgets._Toggle_bgm._off->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(Key::BGM, -1), 0) << "the stored choice is kept";
}

// A map whose own tiles carry a favourable terrain effect, so the effect art shows markers.
class TileArtTest : public PausePopTest {
protected:
    // The terrain tables must be changed before BuildStage, because the map takes its tiles'
    // effects from them.
    void SetUp() override {
        PausePopTest::SetUp();
        store->List_TerrainEffect = engine::List<TerrainEffect_Info>::Empty();
        TerrainEffect_Info e;
        e.id = "fde_rise";
        e.st_id = "st0002";
        e.is_add_type = 1;
        store->List_TerrainEffect.push_back(battle_test::Row(e));
        // Links the first terrain row to the new effect by id. The tiles of this map use that row,
        // so each of them gets a marker.
        store->List_Terrain[0]->fde_id = "fde_rise";
        BuildStage();
        h.StepSeconds(battle::TopInfo::kBlockSeconds);
    }
    int Markers() const {
        int n = 0;
        // A tile without a marker object adds 0, as does one whose marker is switched off.
        for (battle::HexTile* t : ui->_HexTileMap->GetAllHexTiles()) n += t->_Effective && t->_Effective->gameObject()->activeSelf();
        return n;
    }
    size_t Tiles() const { return ui->_HexTileMap->GetHexTiles(Side::Alians).size() + ui->_HexTileMap->GetHexTiles(Side::Enemy).size(); }
};

TEST_F(TileArtTest, OffDuringDeploymentSwitchesEveryTileToPlainArtAndTheNextBattleStartsPlain) {
    ASSERT_EQ(static_cast<size_t>(Markers()), Tiles()) << "the effect art by default";
    OpenByButton();
    battle::OnOffToggle art = pause->widgets._Toggle_EffectiveTile;
    ASSERT_TRUE(art._toggle->isOn());
    Tap(art._toggle);
    EXPECT_EQ(Markers(), 0);
    // The preference is inverted: switching the effect art off stores 1.
    EXPECT_EQ(engine::Prefs::GetInt(Key::EffectiveTile, -1), 1);
    EXPECT_TRUE(art._off->activeSelf());
    Tap(art._toggle);
    EXPECT_EQ(static_cast<size_t>(Markers()), Tiles());
    // The third tap leaves the switch off and 1 stored, which is the choice the next battle has to
    // pick up.
    Tap(art._toggle);
    Tap(pause->widgets._Button_Resume);

    // The next battle: a new map and a new popup read the stored choice.
    ui->SetTileMap(data->map_info);
    // New tiles link to their neighbours after a short delay, so the rebuilt map needs this wait
    // just as the first one did.
    LinkNeighbours();
    EXPECT_EQ(Markers(), 0);
    PausePop* next = PausePop::Build(canvas);
    // Showing the new popup is what makes its switches take the stored values; the last check
    // confirms that this leaves the plain map alone.
    next->gameObject()->SetActive(true);
    EXPECT_FALSE(next->widgets._Toggle_EffectiveTile._toggle->isOn());
    EXPECT_TRUE(next->widgets._Toggle_EffectiveTile._off->activeSelf());
    EXPECT_EQ(Markers(), 0);
}

TEST_F(PausePopTest, QuitAsksFirstAndLeavingAnArenaBattleEndsItAsLost) {
    controller->cur_type = Type::PVP;
    controller->cur_step = Step::StartBattle;
    BuildStage();
    h.StepSeconds(battle::TopInfo::kBlockSeconds);
    bool playbackRan = false;
    bm->StartRoutine([](bool& ran) -> engine::Routine {
        auto later = engine::WaitForSeconds(0.5f);
        co_await later;
        ran = true;
    }(playbackRan));
    OpenByButton();
    Tap(pause->widgets._Button_Quit);
    // Quit swaps the first box for the confirmation and No swaps them back; the popup itself stays
    // open throughout.
    EXPECT_FALSE(pause->widgets._Pop01_Parent->activeSelf());
    EXPECT_TRUE(pause->widgets._Pop02_Parent->activeSelf());
    Tap(pause->widgets._Button_No);
    EXPECT_TRUE(pause->widgets._Pop01_Parent->activeSelf());
    EXPECT_FALSE(pause->widgets._Pop02_Parent->activeSelf());
    Tap(pause->widgets._Button_Quit);
    Tap(pause->widgets._Button_Yes);
    // Comparing the whole list also proves that the result panel was opened just once.
    EXPECT_EQ(panel.opened, std::vector<S>{S::lose});
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Twice the routine's 0.5 s, so it would have set the flag by now had it survived.
    h.StepSeconds(1);
    EXPECT_FALSE(playbackRan) << "the turn's playback stops with the battle";
    // Called directly, since no step machine is running here that would do it at the end of a
    // turn.
    EXPECT_TRUE(controller->ApplyEndTests()) << "the end routine stops; no next turn";
}

}  // namespace
