// The battle display reaches the battle screen's playback widgets: an own critical hit shows the
// blue cut-in, a fallen own commander the grey one (an enemy none), and the playback moves the
// flow strip's items with the turn clock.
#include "tests/units/SkillRig.h"

#include "battle/AttackCutscene.h"
#include "battle/BattleFlow.h"
#include "boot/LocalizedLabel.h"
#include "engine/ui/Image.h"
#include "units/effects/BattleDisplay.h"
#include "units/effects/SkillCut.h"

namespace units_test {
namespace {

using battle::AttackCutscene;

class PlaybackWidgetsTest : public SkillRig {
protected:
    void SetUp() override {
        SkillRig::SetUp();
        ui->_AttackCutscene = cut = AttackCutscene::Build(ui->transform());
        ui->_BattleFlow = flow = battle::BattleFlow::Build(ui->transform());
        battle::PlaybackView::Set(&units::BattlePlaybackView::Instance());
    }
    void TearDown() override {
        battle::PlaybackView::Set(nullptr);
        SkillRig::TearDown();
    }
    AttackCutscene* cut = nullptr;
    battle::BattleFlow* flow = nullptr;
};

TEST_F(PlaybackWidgetsTest, CriticalsAndFallenOwnCommandersShowTheirCutIns) {
    battle::PlaybackView::Get().AttackCut(*caster);
    EXPECT_EQ(cut->_CutSet[0]._CharID, "ch0001");
    EXPECT_TRUE(cut->_CutSet[0]._LocalCri->gameObject()->activeSelf());

    units::BattleDisplay::Instance().Dead(*target);
    EXPECT_FALSE(cut->_CutSet[1]._IsActive) << "an enemy's fall shows none";
    units::BattleDisplay::Instance().Dead(*companion);
    EXPECT_EQ(cut->_CutSet[1]._CharID, "ch0002");
    EXPECT_TRUE(cut->_CutSet[1]._LocalOut->gameObject()->activeSelf());
    EXPECT_EQ(cut->_CutSet[1]._ImageBack->sprite(), cut->_SpriteBack[2]);
}

TEST_F(PlaybackWidgetsTest, ThePlaybackMovesTheFlowStripWithTheTurnClock) {
    auto order = bm->MakeBattleAttackInfo(*caster, 0, target->tile, false);
    ASSERT_NE(order, nullptr);
    // Fired at its weapon's speed: the clock starts 2 seconds before.
    caster->GetWeaponStat(0)->speed = 6;
    order->time = 6;
    bm->list_battle.push_back(order);
    bm->StartBattle();
    flow->Show();
    ASSERT_EQ(flow->list_item.size(), 1u);
    battle::BattleFlowItem* item = flow->list_item[0];
    const float first = item->currentPosition;
    h.StepSeconds(1);
    EXPECT_GT(item->currentPosition, first);
    EXPECT_NEAR(item->currentPosition, battle::B_BattleManager::battle_time / battle::B_BattleManager::battle_max_time, 0.02f);
}

}  // namespace
}  // namespace units_test
