#pragma once
// The battle's units of both sides, the turn counter, the skill-point gauges and the playback of
// a turn: the queued orders fire when the turn clock reaches their second, buffs tick, lightning
// falls, and the turn ends when the queue is empty or the clock has run out. It also builds the
// orders and resolves every shot of an attack (the damage model), so that one piece of code holds
// the battle's arithmetic.
#include "battle/Battle_Info.h"
#include "battle/PlaybackView.h"
#include "battle/Side.h"
#include "data/ClientRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Skill_Info;
struct Weapon_Stat;

namespace engine {
class RandomGenerator;
}

namespace battle {

class BattleUnit;
class HexTile;

// A pending lightning strike: the unit, the second of the turn clock and the damage.
struct ThunderVictim {
    BattleUnit* command = nullptr;
    float time = 0;
    float damage = 0;
    ThunderVictim(BattleUnit* command_, float time_, float damage_) : command(command_), time(time_), damage(damage_) {}
};

class B_BattleManager : public engine::Behaviour {
public:
    enum class Step { Ready = 0, Play = 1, Skill = 2, End = 3 };

    // Seconds between the end of the playback and the step machine's next step.
    static constexpr float kTurnEndWait = 1.0f;
    // Seconds between readying the attacks and starting the clock.
    static constexpr float kReadyWait = 0.5f;
    // The clock starts this long before the first order is due.
    static constexpr float kLeadTime = 2.0f;
    // The clock's end when no order is queued.
    static constexpr float kEmptyTurnEnd = 99.0f;
    static constexpr int kGaugeMax = 100;
    // What an attack adds to the other side's gauge.
    static constexpr int kGaugePerAttack = 5;

    std::vector<BattleUnit*> list_aliance_cmd;
    std::vector<BattleUnit*> list_enemy_cmd;
    std::vector<BattleUnit*> list_all_cmd;
    // Combat power of each deployed own commander by its inventory seq.
    std::map<int, float> list_aliance_power;
    // 1 at the start, raised at the end of each turn's playback: the end tests see the turn about
    // to begin.
    int battle_turn = 1;
    // Orders queued for this turn's playback.
    std::vector<std::shared_ptr<Battle_Info>> list_battle;
    // Pending lightning strikes; cleared with the turn.
    std::vector<ThunderVictim> list_tv;
    Step cur_step = Step::End;
    // The skill point gauges of the two sides, always within 0 to 100.
    int SkillPoint_Aliance = 0;
    int SkillPoint_Enemy = 0;
    // The current second of the turn timeline (every new buff takes it as its start) and the
    // second at which the playback stops firing.
    static inline float battle_time = 0;
    static inline float battle_max_time = 0;

    void AddUnit(BattleUnit* unit);
    void RemoveUnit(BattleUnit* unit);
    // No own unit alive (also when none was ever placed).
    bool IsAlianceAllDead() const;
    // No enemy alive and none waiting in the reinforcement queue.
    bool IsEnemyAllDead() const;
    // Some unit that may act is still playing an attack or a skill.
    bool IsStillBattle() const;

    // --- orders ---
    std::shared_ptr<Battle_Info> MakeBattleAttackInfo(BattleUnit& attacker, int weapon_idx, HexTile* target_tile,
                                                      bool is_auto);
    std::shared_ptr<Battle_Info> MakeBattleCounterAttackInfo(BattleUnit& attacker, int weapon_idx, HexTile* target_tile);
    std::shared_ptr<Battle_Info> MakeBattleSkillInfo(HexTile* attacker_tile, const engine::Ref<Skill_Info>& skill_info,
                                                     HexTile* target_tile, bool is_auto);
    // The first queued order of the same type and attacker.
    std::shared_ptr<Battle_Info> GetBattleInfo(const Battle_Info& like) const;
    std::shared_ptr<Battle_Info> GetBattleInfo(Battle_Info::Type type, const BattleUnit* attacker) const;
    // The gauge of a side lowered by a value, within 0..100.
    void DownSkillPoint(Side side, int value);
    // The gauge of a side changed by a signed amount, within 0..100 (raises and refunds too).
    void ChangeSkillPoint(Side side, int delta);
    int& SkillPoint(Side side) { return side == Side::Alians ? SkillPoint_Aliance : SkillPoint_Enemy; }

    // --- playback ---
    void StartBattle();
    bool playing() const { return playing_; }
    bool CheckSkip(const Battle_Info& order) const;
    void AttackProccess(const std::shared_ptr<Battle_Info>& order);
    void CounterAttackProccess(const std::shared_ptr<Battle_Info>& order);
    void SkillProccess(const std::shared_ptr<Battle_Info>& order);
    void PlayBuffCheck();
    void BuffFinish();

    // --- damage ---
    // One shot of an order's attacker on a target: hit or miss, critical, damage. None without a
    // target.
    std::optional<Damage_Info> MakeDamage(const Battle_Info& order, BattleUnit* target);
    // The expected damage of one attack, without randomness, abilities or buffs.
    float CalcPreDamage(const BattleUnit& attacker, const BattleUnit& target, int weapon_idx) const;
    // The dice of a weapon type; 0 for a type without dice rows.
    float GetDiceRand(const std::string& wt_id);
    // The hit chance in percent of a weapon on a unit, as the label over the enemy shows it.
    static float HitChance(float hit, float avoid);
    void ShowEnemyAccuracy(const Weapon_Stat& weapon_stat);
    void HideAccuracy();
    void PlayTVCheck();
    void ThunderProccess(ThunderVictim& victim);
    // The value of a named row of the damage factors; 0 (logged once per name) when missing.
    static float DamageFactor(std::string_view name);
    // The battle's random source: the controller's, else one of its own.
    static engine::RandomGenerator& Rng();

private:
    engine::Routine PlayTurn();
    void EndTurn();
    void RemoveOrder(const std::shared_ptr<Battle_Info>& order);
    static void ReturnSkillMarker(Battle_Info& order);
    bool playing_ = false;
};

// The loaded battle's manager, none outside a battle.
B_BattleManager* BattleManager();

}  // namespace battle
