// The deployment actions and widgets: placing, replacing and taking back commanders with their
// power record, the panel's combined power in both modes, its blinking mini-map tile and weather
// icons, the saved-team buttons and the completion button.
#include "tests/battle/BattleRig.h"

#include "battle/BattleScreen.h"
#include "battle/CharDeployScroll.h"
#include "battle/DeployPanel.h"
#include "battle/DeployPop.h"
#include "battle/HexTile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using battle::DeployPanel;
using battle::HexTile;

// Places commanders through the controller, then reads the outcome from the tiles, from the battle
// manager's unit lists and power record, and from the screen's widgets. The fixture prepares the
// battle first and builds the screen last, because the deploy panel can only be picked up from the
// UI once the screen exists. Panel and popup are switched on by the tests that use them. The tests
// share the rule that a commander stands on at most one tile and that his power entry comes and
// goes with his unit.
class DeploymentTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        battle_test::DistinctArmedTeam(*store, 400);
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        battle::BuildBattleScreen(*ui, canvas);
        panel = ui->_DeployPanel;
    }

    // The argument is a position in the user's list, not a seq: position 0 holds seq 101 and
    // position 1 holds seq 102, which are the numbers the tests expect on the tiles.
    const engine::Ref<UserCharInven_Info>& Commander(int i) const { return store->List_User_Character[static_cast<size_t>(i)]; }
    // An empty tile gives 0, so a test can check for nobody without touching a null unit.
    int SeqOn(HexTile* t) const { return t->_command ? t->_command->command_info->char_inven->seq : 0; }
    // The record is walked in key order, so expected lists are written in rising seq, whatever the
    // order of placing.
    std::vector<int> PowerKeys() const {
        std::vector<int> out;
        for (const auto& [seq, p] : bm->list_aliance_power) out.push_back(seq);
        return out;
    }

    DeployPanel* panel = nullptr;
};

TEST_F(DeploymentTest, PlacingReplacingAndTakingBackKeepOneUnitAndOnePowerEntryPerCommander) {
    controller->DeployChar(Tile(1, 2), Commander(0));
    EXPECT_EQ(SeqOn(Tile(1, 2)), 101);
    EXPECT_EQ(PowerKeys(), std::vector<int>{101});
    // Another commander onto the occupied tile: the first one leaves, with his entry.
    controller->DeployChar(Tile(1, 2), Commander(1));
    EXPECT_EQ(SeqOn(Tile(1, 2)), 102);
    EXPECT_EQ(PowerKeys(), std::vector<int>{102});
    EXPECT_EQ(bm->list_aliance_cmd.size(), 1u);
    // A commander already on the field changes nothing, wherever he is sent.
    controller->DeployChar(Tile(2, 2), Commander(1));
    EXPECT_EQ(SeqOn(Tile(2, 2)), 0);
    EXPECT_EQ(bm->list_aliance_cmd.size(), 1u);
    // Commander 0 lost his place when he was replaced, so he counts as free and may be placed
    // again.
    controller->DeployChar(Tile(2, 2), Commander(0));
    EXPECT_EQ(bm->list_aliance_cmd.size(), 2u);
    EXPECT_EQ(PowerKeys(), (std::vector<int>{101, 102}));
    // No enemy is deployed in this test, so the list of both sides is only as long as the own one.
    EXPECT_EQ(bm->list_all_cmd.size(), 2u + 0u);

    // Tile (1, 2) holds 102 by now, so his entry goes and 101 on the other tile keeps his.
    controller->ReleaseChar(Tile(1, 2));
    EXPECT_EQ(SeqOn(Tile(1, 2)), 0);
    EXPECT_FALSE(Tile(1, 2)->isSet);
    EXPECT_EQ(PowerKeys(), std::vector<int>{101});
    controller->ReleaseCharAll();
    EXPECT_TRUE(bm->list_aliance_cmd.empty());
    EXPECT_TRUE(bm->list_all_cmd.empty());
    EXPECT_TRUE(bm->list_aliance_power.empty());
}

TEST_F(DeploymentTest, ThePanelsPowerLeavesOutTheTilesOccupantAndAddsTheChosenCommander) {
    controller->DeployChar(Tile(1, 2), Commander(0));
    controller->DeployChar(Tile(2, 2), Commander(1));
    // Round figures replace the computed ones so that the sums can be followed by hand: 1000 + 250
    // gives 1,250. The keys have to match the seqs of the placed commanders, or the panel could
    // not tell whose share to leave out.
    bm->list_aliance_power = {{101, 1000}, {102, 250}};
    panel->gameObject()->SetActive(true);
    // Without a tile the panel opens in multi mode and sums up everyone placed.
    panel->SetInfo();
    EXPECT_EQ(panel->m_Type, DeployPanel::TYPE::multi);
    EXPECT_EQ(panel->widgets._Text_Power->text(), "1,250");
    panel->widgets._ScrollController->context.SetSelectedIndex(1);
    EXPECT_EQ(panel->widgets._Text_Power->text(), "1,250") << "in multi mode the selection changes nothing";

    // A tile switches the panel to single mode. Seq 102 stands there, so his 250 is taken out:
    // 1,250 - 250 = 1,000.
    panel->SetInfo(Tile(2, 2));
    EXPECT_EQ(panel->m_Type, DeployPanel::TYPE::single);
    EXPECT_EQ(panel->Cur_Tile, Tile(2, 2));
    // Both commanders stand: both greyed, so nothing is added to the others' 1,000.
    EXPECT_EQ(panel->widgets._ScrollController->EnabledCount(), 0);
    EXPECT_EQ(panel->widgets._Text_Power->text(), "1,000");
    EXPECT_FALSE(panel->widgets._Button_Deploy->interactable());
    EXPECT_FALSE(panel->widgets._Button_AutoOne->interactable());
}

TEST_F(DeploymentTest, TheChosenTileBlinksOnTheMiniMapAndStandsStillAndWhiteOnceClosed) {
    controller->DeployChar(Tile(1, 2), Commander(0));
    panel->gameObject()->SetActive(true);
    panel->SetInfo(Tile(3, 2));
    // The call returns the mini-map image of that cell, which the rest of the test watches for its
    // tween and its colour.
    engine::Image* chosen = panel->SetImageTile(3, 2, DeployPanel::color_now);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(engine::tween::IsTweening(chosen));
    EXPECT_EQ(panel->SetImageTile(9, 9, DeployPanel::color_now), nullptr) << "no such tile on the map";
    panel->SetTileImages(nullptr);
    EXPECT_FALSE(engine::tween::IsTweening(chosen)) << "a repaint stops the blink";
    // Tile (1, 2) carries a commander and (3, 2) does not, so the next repaint has to keep the
    // deployed colour on the first image and clear the second.
    engine::Image* placed = panel->SetImageTile(1, 2, DeployPanel::color_deployed);
    panel->SetTileImages(nullptr);
    EXPECT_EQ(placed->color(), DeployPanel::color_deployed);
    EXPECT_EQ(chosen->color(), DeployPanel::color_none);

    panel->SetInfo(Tile(3, 2));
    // Stops in the middle of the blink, where the alpha is below 1. Closing must then restore the
    // full colour and not leave the image half faded.
    h.StepSeconds(0.3);
    EXPECT_LT(chosen->color().a, 1.0f);
    panel->BackClick();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(engine::tween::IsTweening(chosen));
    EXPECT_EQ(chosen->color(), DeployPanel::color_now);
}

TEST_F(DeploymentTest, AWeatherSlotOfZeroHidesItsIcon) {
    Weather_Info w;
    w.wt_id_1 = "wt0002";
    // The middle slot is the empty one, which shows that each icon follows its own slot: the third
    // stays visible and does not move up.
    w.wt_id_2 = "0";
    w.wt_id_3 = "wt0004";
    panel->SetWeatherImage(&w);
    EXPECT_TRUE(panel->widgets._ImageWeather[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->widgets._ImageWeather[1]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->widgets._ImageWeather[2]->gameObject()->activeSelf());
}

TEST_F(DeploymentTest, ASavedTeamButtonPlacesExactlyItsCommandersAndAnEmptyTeamsButtonRefuses) {
    // The rows go into the store before the popup is activated, as the button states are checked
    // right after that without a frame in between.
    store->List_User_Team = engine::List<UserTeam_Info>::Empty();
    UserTeam_Info two;
    two.team_num = 2;
    // Slots hold commander seqs. The higher seq sits in the earlier slot, so the order of placing
    // tells slot order (102, 101) apart from seq order (101, 102).
    two.slot_2 = 102;
    two.slot_5 = 101;
    store->List_User_Team.push_back(battle_test::Row(two));
    UserTeam_Info empty;
    empty.team_num = 3;
    store->List_User_Team.push_back(battle_test::Row(empty));
    battle::DeployPop* pop = ui->_DeployPop;
    pop->gameObject()->SetActive(true);
    // Buttons count from 0 and teams from 1, so teams[1] belongs to team 2.
    const auto& teams = pop->widgets._TeamButtons;
    EXPECT_FALSE(teams[0]->button->interactable()) << "no row for team 1";
    EXPECT_TRUE(teams[1]->button->interactable());
    EXPECT_FALSE(teams[2]->button->interactable()) << "all six slots 0";
    EXPECT_FALSE(pop->widgets._Button_Complete->interactable());

    // One of the team's members already stands on the field. Were he not taken off first, his slot
    // would be refused, since a placed commander cannot be placed again, and he would come first
    // in the list.
    controller->DeployChar(Tile(1, 2), Commander(0));
    teams[1]->ButtonClick();
    EXPECT_TRUE(controller->_AutoSetter->isAuto) << "the buttons wait while the team is placed";
    // A click during the automatic placing must not end the deployment with half a team, so the
    // step stays as it was.
    pop->CompleteClick();
    EXPECT_EQ(controller->cur_step, Step::SetCharacter);
    // The team is placed over time; one second is enough for both commanders.
    h.StepSeconds(1);
    EXPECT_FALSE(controller->_AutoSetter->isAuto);
    // The placed commander is taken off first; both come back through the team, slot 2 first.
    ASSERT_EQ(bm->list_aliance_cmd.size(), 2u);
    EXPECT_EQ(bm->list_aliance_cmd[0]->command_info->char_inven->seq, 102);
    EXPECT_EQ(bm->list_aliance_cmd[1]->command_info->char_inven->seq, 101);
    EXPECT_EQ(PowerKeys(), (std::vector<int>{101, 102}));
    EXPECT_TRUE(pop->widgets._Button_Complete->interactable()) << "the count follows every placement";

    pop->CompleteClick();
    EXPECT_EQ(controller->cur_step, Step::CalcStat) << "the deployment ends";
}

}  // namespace
