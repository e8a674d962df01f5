// The battle's top bar on the battle screen: the speed button in and out of playback, the
// automatic toggle in deployment, in targeting and in the arena, the turn and weather texts.
#include "tests/battle/BattleRig.h"

#include "battle/BattleHud.h"
#include "battle/BattlePopups.h"
#include "battle/BattleScreen.h"
#include "battle/DeployPop.h"
#include "battle/HexTile.h"
#include "battle/TopInfo.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using battle::TopInfo;
using Key = Define::PlayerPrefsKey;

// Drives the top bar through real taps where it can. Fixed waits in the tests let the toggle's
// blocker pass before the next tap.
class TopInfoTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        // Touches reach the widgets as in the battle scene.
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
        // The screen comes before the stage, so the top bar exists when the map is set and its
        // turn text can be filled in.
        battle::BuildBattleScreen(*ui, canvas);
        top = ui->_TopInfo;
        ASSERT_NE(top, nullptr);
        BuildStage();
        // One frame lets the new widgets settle before the first tap.
        h.Step();
    }
    void TearDown() override {
        // The time scale is global, and the speed tests change it, so it goes back to 1 for the
        // next test.
        engine::Time::SetTimeScale(1);
        BattleRig::TearDown();
    }

    // The one speed mark shown, as an index; -1 when not exactly one is.
    int ShownMark() const {
        const TopInfo::Widgets& w = top->widgets;
        int shown = -1, count = 0;
        engine::Image* marks[3] = {w._ImageOne, w._ImageDouble, w._ImageTriple};
        for (int i = 0; i < 3; ++i) {
            // Counting the active marks as well as remembering the last one tells a single mark
            // from several at once: two active marks give -1, not the higher index.
            if (marks[i]->gameObject()->activeSelf()) shown = i, ++count;
        }
        return count == 1 ? shown : -1;
    }
    // Reads the saturation from the image's own material copy. It gives -1 when there is no copy
    // or the copy has no material, a value outside the range of the pulse, so the tests use it to
    // mean that no pulse is set up.
    static float Saturation(const engine::Graphic* image) {
        const auto* copy = image->gameObject()->GetComponent<battle::MaterialCopy>();
        return copy && copy->material ? copy->material->floats.at("_Saturation") : -1;
    }
    // A failed assertion here leaves this helper and not the test that called it, so the checks
    // after it still run.
    void PressSpeed() { ASSERT_TRUE(driver.Tap(top->widgets._ButtonMultiSpeed)); }
    // Gives each character of the team an armory row of its own, linked by the sequence number.
    // The automatic deployment test needs this before it switches the toggle on.
    void GiveTeamArmories() {
        battle_test::DistinctArmedTeam(*store, 500);
        store->List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        for (const auto& c : store->List_User_Character) {
            UserArmoryInven_Info a;
            // The character finds its armory by this number, so it must be the one the character
            // already carries.
            a.seq = c->armory_seq;
            a.armory_id = "ar_tank";
            a.level = 1;
            store->List_User_Armory.push_back(battle_test::Row(a));
        }
    }

    engine::RectTransform* canvas = nullptr;
    TopInfo* top = nullptr;
    engine::testing::UiDriver driver{h};
};

TEST_F(TopInfoTest, ThreePressesDuringPlaybackRunTheBattleAtOneAndAHalfTwiceThenNormalSpeed) {
    controller->cur_step = Step::StartBattle;
    struct Press {
        float scale;
        int stored;
    };
    // The stored index starts at 0 and goes 1, 2 and back to 0, for the scales 1.5, 2 and 1. The
    // shown mark has the same index as the stored value.
    for (const Press expect : {Press{1.5f, 1}, Press{2, 2}, Press{1, 0}}) {
        SCOPED_TRACE(expect.stored);
        PressSpeed();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), expect.scale);
        // The fallback of -1 matches none of the stored values, so a missing entry cannot pass for
        // normal speed, which is stored as 0.
        EXPECT_EQ(engine::Prefs::GetInt(Key::BattleSpeed, -1), expect.stored);
        EXPECT_EQ(ShownMark(), expect.stored);
    }
    // Only the shown mark pulses, on a copy of its own of the colour-adjust material.
    const TopInfo::Widgets& w = top->widgets;
    // After the third press the first mark is shown. A quarter of a second lets its pulse move
    // before the value is read.
    h.StepSeconds(0.25);
    const float now = Saturation(w._ImageOne);
    EXPECT_GT(now, 0.5f);
    EXPECT_LT(now, 3.0f);
    EXPECT_NE(w._ImageOne->gameObject()->GetComponent<battle::MaterialCopy>()->material, ui->_HSBCMat);
    EXPECT_FLOAT_EQ(ui->_HSBCMat->floats.at("_Saturation"), 1) << "the shared material is never written";
    // Both other marks were shown in turn by the presses, so this also checks that their copies
    // were taken off again.
    EXPECT_EQ(Saturation(w._ImageDouble), -1);
    EXPECT_EQ(Saturation(w._ImageTriple), -1);
    EXPECT_TRUE(w._ImageDouble->materialName().empty());
}

TEST_F(TopInfoTest, APressOutsidePlaybackChangesTheMarkAndWaitsForTheNextPlayback) {
    controller->cur_step = Step::Targeting;
    // One press from the stored 0 gives index 1, so the playback that starts later must run at
    // 1.5.
    PressSpeed();
    EXPECT_EQ(ShownMark(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "stored only";
    // The turn's playback starts at the stored speed.
    controller->SetStep(Step::StartBattle);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    // Outside playback the scale goes back to 1 whatever is stored.
    controller->cur_step = Step::EndBattle;
    // Index 2 would mean double speed in playback; here the step is EndBattle, so the scale
    // returns to 1.
    TopInfo::SetSpeed(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TopInfoTest, AutoOnInDeploymentFillsTheOwnTilesAndMovesOnASecondLater) {
    GiveTeamArmories();
    ui->ShowDeployPop(0);
    // The toggle cannot be tapped while the blocker covers it, so its time is waited out with a
    // small margin.
    h.StepSeconds(TopInfo::kBlockSeconds + 0.1);  // the blocker of the map's set-up
    ASSERT_TRUE(driver.Tap(top->widgets._Toggle_Auto));
    EXPECT_TRUE(controller->is_auto);
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleAuto, 0), 1);
    EXPECT_TRUE(top->widgets._Auto_Block->activeSelf()) << "the toggle is blocked after a change";
    // Just short of the second after which the battle moves on: the team is already placed but the
    // step must not have changed.
    h.StepSeconds(0.9);
    EXPECT_EQ(bm->list_aliance_cmd.size(), 2u) << "the team placed by the automatic deployment";
    EXPECT_FALSE(ui->_DeployPop->gameObject()->activeSelf());
    EXPECT_EQ(controller->cur_step, Step::SetCharacter);
    // Now 1.1 s after the tap, so the delayed move to the next step has happened.
    h.StepSeconds(0.2);
    EXPECT_EQ(controller->cur_step, Step::CalcStat) << "the battle goes on by itself";
    h.StepSeconds(0.1);
    EXPECT_FALSE(top->widgets._Auto_Block->activeSelf());
}

TEST_F(TopInfoTest, AutoOffChangesNothingInTheCurrentStep) {
    // In this step switching on starts neither the deployment nor a turn, so the test begins with
    // the toggle on and nothing under way.
    controller->cur_step = Step::None;
    top->SetAuto(true);  // as the step machine sets it at its start
    controller->cur_step = Step::SetCharacter;
    // The change above blocks the toggle again, and the tap below must reach it.
    h.StepSeconds(TopInfo::kBlockSeconds + 0.1);
    ui->ShowDeployPop(0);
    ASSERT_TRUE(driver.Tap(top->widgets._Toggle_Auto));
    EXPECT_FALSE(controller->is_auto);
    EXPECT_EQ(engine::Prefs::GetInt(Key::BattleAuto, 1), 0);
    // Twice the delay that follows switching on, so a step change started by mistake would show by
    // now.
    h.StepSeconds(2);
    EXPECT_EQ(controller->cur_step, Step::SetCharacter);
    EXPECT_TRUE(bm->list_aliance_cmd.empty());
    EXPECT_TRUE(ui->_DeployPop->gameObject()->activeSelf());
}

TEST_F(TopInfoTest, AutoOnInTargetingHidesTheReadyPopupAndStartsTheTurnASecondLater) {
    controller->cur_step = Step::Targeting;
    ui->ShowBattleReadyPop(0);
    top->SetAuto(true);
    EXPECT_TRUE(controller->is_auto);
    // Half of the one-second delay: the popup is hidden already, while the turn has not started.
    // The next wait brings the total to 1.1 s.
    h.StepSeconds(0.5);
    EXPECT_FALSE(ui->_BattleReadyPop->gameObject()->activeSelf());
    EXPECT_EQ(controller->cur_step, Step::Targeting);
    h.StepSeconds(0.6);
    // The playback may already have moved through later steps, so the check is only that targeting
    // was left.
    EXPECT_NE(controller->cur_step, Step::Targeting);
}

TEST_F(TopInfoTest, InTheArenaTheToggleIsOnCoveredAndItsCoverAlerts) {
    controller->cur_type = Type::PVP;
    top->SetAutoUnAble();
    EXPECT_TRUE(top->widgets._ButtonAutoUnAble->gameObject()->activeSelf());
    // Set by hand, since this test is about the cover; the later checks then show that nothing
    // switches it off.
    controller->is_auto = true;
    h.StepSeconds(1.2);
    // The cover takes the touch meant for the toggle.
    ASSERT_TRUE(driver.Tap(top->widgets._ButtonAutoUnAble));
    EXPECT_TRUE(ui->_Obj_Alert.root->activeSelf());
    EXPECT_EQ(ui->alertKey, "대전자동안내");
    // A change from code does nothing either.
    top->widgets._Toggle_Auto->SetIsOn(false);
    EXPECT_TRUE(controller->is_auto);
    // In a stage battle the cover is away and gives no alert.
    ui->_Obj_Alert.root->SetActive(false);
    controller->cur_type = Type::Stage;
    // The cover's handler is called directly, before the cover is hidden, to show that it checks
    // the battle type itself.
    top->AutoUnAbleClick();
    top->SetAutoUnAble();
    EXPECT_FALSE(ui->_Obj_Alert.root->activeSelf());
    EXPECT_FALSE(top->widgets._ButtonAutoUnAble->gameObject()->activeSelf());
}

TEST_F(TopInfoTest, TheToggleShowsItsOnLookWithAPulseThatStopsWhenSwitchedOff) {
    // Without a battle step the toggle changes its look and starts nothing else, so the pulse can
    // be watched alone.
    controller->cur_step = Step::None;
    auto* look = top->widgets._Toggle_Auto->gameObject()->GetComponent<battle::AutoToggleUI>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->_OffParent->activeSelf());
    EXPECT_FALSE(look->_OnParent->activeSelf());
    top->SetAuto(true);
    EXPECT_FALSE(look->_OffParent->activeSelf());
    EXPECT_TRUE(look->_OnParent->activeSelf());
    h.StepSeconds(0.25);
    const float rising = Saturation(look->_Image_On);
    EXPECT_GT(rising, 0.5f);
    EXPECT_LT(rising, 1.0f);
    // The pulse has now run for 0.75 s in all and must still be inside its range, not resting at
    // the upper end.
    h.StepSeconds(0.5);
    EXPECT_LT(Saturation(look->_Image_On), 1.0f) << "back and forth, for ever";
    EXPECT_GT(Saturation(look->_Image_On), 0.5f);
    top->SetAuto(false);
    // Switching off must undo three things: the look, the material copy on the image and the tween
    // that drove it.
    EXPECT_TRUE(look->_OffParent->activeSelf());
    EXPECT_EQ(Saturation(look->_Image_On), -1) << "the copy is taken off";
    EXPECT_TRUE(look->_Image_On->materialName().empty());
    EXPECT_FALSE(engine::tween::IsTweening(look->_Image_On));
}

TEST_F(TopInfoTest, TheTurnReadsTurnNAndPopsFromTheSecondTurnOn) {
    engine::Text* turn = top->widgets._Text_Turn;
    EXPECT_EQ(turn->text(), "TURN 1") << "set with the map";
    top->SetTurn(1);
    // A pop would already have enlarged the text by now, as the second turn does below, so a scale
    // of exactly 1 means none began.
    h.StepSeconds(0.05);
    EXPECT_FLOAT_EQ(turn->transform()->localScale().x, 1) << "no pop on the first turn";
    // The turn number is raised before the step is set, because the targeting step writes it into
    // the text.
    bm->battle_turn = 2;
    controller->SetStep(Step::Targeting);
    EXPECT_EQ(turn->text(), "TURN 2");
    // The pop is near its height after 0.1 s, with a scale above 1.8, and is back at 1 by 0.35 s.
    h.StepSeconds(0.1);
    EXPECT_GT(turn->transform()->localScale().x, 1.8f);
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(turn->transform()->localScale().x, 1);
}

TEST_F(TopInfoTest, AWeatherSlotZeroHidesItsIconAndAMissingRowLeavesThem) {
    // The empty slot is the middle one, so the test shows that each icon follows its own slot: a
    // zero does not hide the one after it.
    Weather_Info w;
    w.id = "wtt_mixed";
    w.wt_id_1 = "wt0004";
    w.wt_id_2 = "0";
    w.wt_id_3 = "wt0005";
    store->List_Weather.push_back(battle_test::Row(w));
    // Works on a copy of the map row, so the weather id can be changed without touching the
    // stage's own data.
    StageMap_Info map = *data->map_info;
    map.wtt_id = "wtt_mixed";
    top->SetWeatherInfo(map);
    const auto& icons = top->widgets._Image_Weather;
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(icons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(icons[2]->gameObject()->activeSelf());
    // No row has this id, so the icons must stay as the last call left them: the second hidden,
    // the third shown.
    map.wtt_id = "wtt_unknown";
    top->SetWeatherInfo(map);
    EXPECT_FALSE(icons[1]->gameObject()->activeSelf()) << "unchanged without the row";
    EXPECT_TRUE(icons[2]->gameObject()->activeSelf());
}

}  // namespace
