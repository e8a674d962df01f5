#pragma once
// What the battle core needs of a unit on a tile. The units' own `Command` derives from it and
// brings the stats, pictures, badges and effects; until it is registered (SetMaker) a battle
// places this plain unit, which carries its rows, side and state and changes no stat.
#include "battle/BaseBuff.h"
#include "battle/Side.h"
#include "data/Command_Info.h"
#include "data/Command_Stat.h"
#include "engine/core/Behaviour.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Weather_Info;
struct Terrain_Info;
struct TerrainEffect_Info;

namespace battle {

class HexTile;
struct Battle_Info;

class BattleUnit : public engine::Behaviour {
public:
    enum class State { None = 0, Stun = 1, Spy = 2, Dead = 3 };

    Side side = Side::Alians;
    State state = State::None;
    HexTile* tile = nullptr;
    std::shared_ptr<Command_Info> command_info;
    // Playback flags: an attack (or counterattack) of the unit is being played, a skill of it is
    // being played, a counterattack of it is queued this turn.
    bool NowAttack = false;
    bool NowSkill = false;
    bool WillCA = false;

    // What the playback and the damage model read and count: the live stats, the active skill,
    // the buffs, and the per-battle counters.
    Command_Stat command_stat;
    engine::Ref<Skill_Info> skill_info;
    std::vector<std::shared_ptr<BaseBuff>> list_buff;
    float max_hp = 0;
    std::array<float, 3> max_ammo{};
    int cur_skill_turn = 0;
    int attack_pileup_count = 0;
    int attack_pileup_turn = 0;
    int kill_count = 0;
    int attack_count = 0;
    int skill_Count = 0;
    int attack_Amount = 0;
    // The weapon type of the last hit taken ("0" when none is remembered).
    std::string hit_wp_type_id = "0";
    // The sides that see this unit (1 ally, 2 enemy, 3 both); 0 while the battle has no fog.
    int fog_player = 0;

    // Table parameters of the passive skills that the playback and the damage model read: the
    // pile-up's turns and cap (sk1002) and the every-so-many-attacks period (sk1007).
    static inline int s1002_param2 = 0;
    static inline int s1002_param3 = 0;
    static inline int s1007_param1 = 0;
    // The every-so-many-attacks bonus applies to an attack of this running count; never when the
    // period is 0.
    static bool S1007BonusApplies(int count) { return s1007_param1 != 0 && count % s1007_param1 == 0; }

    bool IsDead() const { return state == State::Dead; }
    // The slot holds a weapon with rounds left that has cooled down by this turn.
    virtual bool AvailableWeapon(int idx) const;
    // The skill may be ordered: the side's gauge covers its cost and it has cooled down.
    virtual bool AvailableSkill() const;
    // The expected damage of the queued attacks that reach this unit, on its badge.
    virtual void SetPreDamage() {}
    // Lifted under another layer (a unit carried by a long press) and back from it, or from the
    // lifted layer of a selection, to the unit's own place.
    virtual void MoveParent(engine::Transform* to);
    virtual void Back();
    // The armory picture drawn apart from the unit object; none for the plain unit.
    virtual engine::GameObject* ArmoryObject() const { return nullptr; }
    // The weapon row and the live stats of a slot; none for an empty slot or one outside 0..2.
    engine::Ref<Weapon_Info> GetWeaponInfo(int idx) const;
    Weapon_Stat* GetWeaponStat(int idx);
    const Weapon_Stat* GetWeaponStat(int idx) const;
    // The commander's branch ("ab0001" army, "ab0002" navy, "ab0003" air), empty without rows.
    const engine::Str& Property() const;
    const engine::Str& CharId() const;

    // Binds the new unit to its tile; false when the unit cannot fight (the tile then stays free
    // and the caller drops the unit object).
    virtual bool SetInfo(HexTile* onTile, std::shared_ptr<Command_Info> info, Side unitSide, bool isSelect);
    // Leaves the tile: clears its unit and isSet. The unit object itself is the caller's.
    virtual void Remove();
    // Battle-start effects on the unit's stats.
    virtual void ApplyWeaterEffect(const Weather_Info&) {}
    virtual void ApplyTerrainEffect(const Terrain_Info*, const TerrainEffect_Info*) {}
    virtual void ApplaySAInitEffect() {}
    // Turn bookkeeping of a living unit, and the end-of-turn handling of a dead one.
    virtual void BattleReady() {}
    // The badge's action time of a queued attack (its weapon's speed) or skill, plus extra seconds.
    virtual void AttackReady(int /*weapon_idx*/, float /*increaseSpeed*/) {}
    virtual void SkillReady(float /*increaseSpeed*/) {}
    // The end-of-playback count-down of the unit's buffs, before the turn counter grows.
    virtual void BuffFinish() {}
    // The buff count-down of one moment of the playback (see the units' TickBuffs).
    virtual void TickBuffs(float /*battle_time*/, bool /*finish*/) {}
    virtual void BattleEnd() {}
    virtual void Dead02() {}
    // A standard-attack order of this unit is queued.
    virtual bool CheckAttackOrdered() const { return false; }
    // Takes a buff off without its end handler.
    virtual void RemoveBuff(const std::shared_ptr<BaseBuff>& buff);
    // Runs a passive skill of the table on this unit (none without the units' skills).
    virtual void RunPassive(const std::string& /*skill_id*/) {}

    // The armory's side of an order: prepare it, then fire it. Each order is fired as itself, so
    // a counterattack prepared in between does not take the place of a queued attack.
    virtual void ReadyAttack(const std::shared_ptr<Battle_Info>& /*order*/) {}
    virtual void StartAttack(const std::shared_ptr<Battle_Info>& order);
    // Runs the order's skill; false when the unit has no skill of that id to run.
    virtual bool ExecuteSkill(const std::shared_ptr<Battle_Info>& /*order*/) { return false; }
    virtual void Hit_Lightning(float /*damage*/) {}
    // The turn's end: damage of the weather, healing and refills of terrain and abilities, and
    // the ammunition text over the unit.
    virtual void HitByTurn(float /*damage*/) {}
    virtual void RecorveryHP(float /*val*/) {}
    virtual void RecorveryAmmo(int /*idx*/, float /*val*/) {}
    virtual void AmmoText() {}
    // Seen by both sides from now on (the fog's late lift).
    virtual void RevealToAll() { fog_player = 3; }
    // The attack speech bubble, the hit-chance label over an enemy, and its removal.
    virtual void AttackTalk() {}
    virtual void ShowAccuracy(float /*percent*/) {}
    virtual void HideAccuracy() {}

    // Makes the unit object of a side under a parent; the units register theirs.
    using Maker = std::function<BattleUnit*(Side, engine::Transform* parent)>;
    static void SetMaker(Maker maker);
    static BattleUnit* Make(Side unitSide, engine::Transform* parent);

private:
    engine::Transform* liftedFrom_ = nullptr;
    int liftedIndex_ = 0;
};

}  // namespace battle
