#pragma once
// The battle's units of both sides and its turn counter, and the playback of a turn. Turn
// playback (orders fired on the turn clock, damage, buffs) belongs to the playback's own code; with
// no order queue filled yet a turn plays out at once and hands back to the step machine.
#include "battle/Battle_Info.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace battle {

class BattleUnit;

class B_BattleManager : public engine::Behaviour {
public:
    // Seconds between the end of the playback and the step machine's next step.
    static constexpr float kTurnEndWait = 1.0f;

    std::vector<BattleUnit*> list_aliance_cmd;
    std::vector<BattleUnit*> list_enemy_cmd;
    std::vector<BattleUnit*> list_all_cmd;
    // 1 at the start, raised at the end of each turn's playback: the end tests see the turn about
    // to begin.
    int battle_turn = 1;
    // Orders queued for this turn's playback.
    int queued_orders = 0;
    std::vector<std::shared_ptr<Battle_Info>> list_battle;
    // The current second of the turn timeline; every new buff takes it as its start.
    static inline float battle_time = 0;
    // The skill point gauges of the two sides, 0 to 100.
    int SkillPoint_Aliance = 0;
    int SkillPoint_Enemy = 0;

    // The running number of the next order made.
    int NextOrderIdx() { return ++order_idx_; }

    void AddUnit(BattleUnit* unit);
    void RemoveUnit(BattleUnit* unit);
    // No own unit alive (also when none was ever placed).
    bool IsAlianceAllDead() const;
    // No enemy alive and none waiting in the reinforcement queue.
    bool IsEnemyAllDead() const;

    void StartBattle();
    bool playing() const { return playing_; }

private:
    engine::Routine PlayTurn();
    bool playing_ = false;
    int order_idx_ = 0;
};

}  // namespace battle
