// A whole stage battle in which the own units, beside their automatic orders, use a skill every
// turn, going through every active skill id in turn: each skill holds and hands back its turn, the
// battle reaches its outcome, and the same seed replays it exactly.
#include "tests/units/HeadlessBattle.h"
#include "tests/units/SkillRig.h"

#include "battle/HexTile.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Played {
    uint64_t hash = 0;
    std::optional<battle::IBattleResultPanel::STATE> outcome;
    int skillsFired = 0;
};

// The skill orders of the own side for one turn: skill number `next` onwards, one per living unit,
// aimed the way the skill is aimed.
void OrderSkills(battle::B_BattleManager& bm, int& next) {
    for (battle::BattleUnit* u : std::vector(bm.list_aliance_cmd)) {
        if (u->IsDead() || !u->tile) continue;
        battle::BattleUnit* enemy = battle_sim::Nearest(*u, bm.list_enemy_cmd);
        const std::string id = fmt::format("sk{:04}", next % 29 + 1);
        ++next;
        u->skill_info = units_test::MakeSkillRow({id, 2, 0, 20, 1, 10, 1, 10, 1});
        const battle::SkillTargetType aimed = battle::Battle_Info::GetSkillTargetType(id);
        battle::HexTile* aim = nullptr;
        switch (aimed) {
            case battle::SkillTargetType::Enemy: aim = enemy ? enemy->tile : nullptr; break;
            case battle::SkillTargetType::Aliance: aim = u->tile; break;
            case battle::SkillTargetType::NoTarget: break;
        }
        if (aimed == battle::SkillTargetType::Enemy && !aim) continue;
        // This turn's skill takes the place of one the automatic orders gave the unit.
        if (const auto automatic = bm.GetBattleInfo(battle::Battle_Info::Type::Skill, u))
            bm.list_battle.erase(std::find(bm.list_battle.begin(), bm.list_battle.end(), automatic));
        bm.list_battle.push_back(bm.MakeBattleSkillInfo(u->tile, u->skill_info, aim, false));
    }
}

Played Play(uint32_t seed, int firstSkill) {
    engine::testing::Harness h;
    Played out;
    {
        battle_sim::HeadlessBattle battle(seed);
        int next = firstSkill;
        battle::B_Controller::SetStepObserver([&](battle::B_Controller::Step s) {
            if (s != battle::B_Controller::Step::StartBattle) return;
            OrderSkills(*battle.bm, next);
        });
        h.StepSeconds(battle::HexTile::kLinkDelay + 0.1);
        battle.Begin();
        EXPECT_TRUE(h.RunUntil([&] { return battle.Done(); }, 3000, "the outcome"))
            << "turn " << battle.bm->battle_turn << " step " << static_cast<int>(battle.bm->cur_step);
        out.hash = battle.Hash();
        out.outcome = battle.panel.opened;
        for (battle::BattleUnit* u : battle.bm->list_aliance_cmd) out.skillsFired += u->skill_Count;
    }
    h.Step();
    return out;
}

TEST(SkillBattle, BattlesWithEverySkillInTurnEndAndReplayFromTheirSeed) {
    // A battle lasts a few turns: each starts further along the skill ids, so together they use
    // every one.
    int fired = 0;
    for (int firstSkill = 0; firstSkill < 29; firstSkill += 6) {
        const Played first = Play(2024, firstSkill);
        ASSERT_TRUE(first.outcome.has_value()) << firstSkill;
        const Played second = Play(2024, firstSkill);
        EXPECT_EQ(first.hash, second.hash) << firstSkill;
        EXPECT_EQ(first.outcome, second.outcome) << firstSkill;
        EXPECT_EQ(first.skillsFired, second.skillsFired) << firstSkill;
        fired += first.skillsFired;
    }
    EXPECT_GE(fired, 29);
}

}  // namespace
