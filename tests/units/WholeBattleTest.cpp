// A whole stage battle played headless from its seed by the automatic deployment and the automatic
// orders of both sides: it ends in a win or a loss with damage dealt on both sides, the same seed
// gives the same final state, and another seed another.
#include "tests/units/HeadlessBattle.h"

#include "battle/HexTile.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

struct Played {
    uint64_t hash = 0;
    int turns = 0;
    std::optional<battle::IBattleResultPanel::STATE> outcome;
    int deadEnemies = 0;
    int deadOwn = 0;
};

Played Play(uint32_t seed) {
    engine::testing::Harness h;
    Played out;
    {
        battle_sim::HeadlessBattle battle(seed);
        h.StepSeconds(battle::HexTile::kLinkDelay + 0.1);
        battle.Begin();
        EXPECT_FALSE(battle.bm->list_aliance_cmd.empty());
        EXPECT_TRUE(h.RunUntil([&] { return battle.Done(); }, 3000, "the outcome"))
            << "turn " << battle.bm->battle_turn << " step " << static_cast<int>(battle.controller->cur_step) << " units "
            << battle.bm->list_aliance_cmd.size() << "/" << battle.bm->list_enemy_cmd.size();
        out.hash = battle.Hash();
        out.turns = battle.bm->battle_turn;
        out.outcome = battle.panel.opened;
        for (battle::BattleUnit* u : battle.bm->list_enemy_cmd) out.deadEnemies += u->IsDead();
        for (battle::BattleUnit* u : battle.bm->list_aliance_cmd) out.deadOwn += u->IsDead();
    }
    h.Step();
    return out;
}

TEST(WholeBattle, TheSameSeedPlaysTheSameBattle) {
    const Played first = Play(2024);
    const Played second = Play(2024);
    ASSERT_TRUE(first.outcome.has_value());
    EXPECT_NE(*first.outcome, battle::IBattleResultPanel::STATE::draw) << "the units fought it out";
    EXPECT_GT(first.deadEnemies + first.deadOwn, 0);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.turns, second.turns);
    EXPECT_EQ(first.outcome, second.outcome);
    // The draws decide it: another seed ends elsewhere.
    EXPECT_NE(Play(99).hash, first.hash);
}

}  // namespace
