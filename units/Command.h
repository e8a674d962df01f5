#pragma once
// One fighting unit on the hex map: a commander with its armory and up to three weapons, on one
// tile of a side. It carries the live stats, HP, ammunition, buffs and states, answers which
// weapon or skill may be ordered, takes hits and heals, dies and revives, and closes every turn
// with its counters. Its rules change only its numbers and queue orders; everything shown goes
// through the UnitView.
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "data/Command_Stat.h"
#include "units/BaseBuff.h"
#include "units/Damage_Info.h"
#include "units/UnitView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct Skill_Info;
struct Weather_Info;
struct Terrain_Info;
struct TerrainEffect_Info;
struct ArmorySA_Info;

namespace engine {
class GameObject;
class RandomGenerator;
class Transform;
}  // namespace engine

namespace battle {
class B_BattleManager;
}

namespace units {

class BaseArmory;

class Command : public battle::BattleUnit {
public:
    using Side = battle::Side;
    using BuffType1 = Define::BuffType1;
    using BuffRef = std::shared_ptr<BaseBuff>;

    // Buffs of passive skills outlast any battle.
    static constexpr int kPassiveTurns = 9999;
    static constexpr float kMaxHp = 99999;
    // The weapon type remembered when none is.
    static inline const std::string kNoWeaponType = "0";

    // Table parameters shared by every unit, read from the skill table when a unit is made and
    // while still 0.
    // (s1002_param2, s1002_param3 and s1007_param1 are the battle core's: the playback and the
    // damage model read them.)
    static inline int s1004_param2 = 0;
    static inline int s1005_param1 = 0;
    static inline int s1009_param1 = 0;
    // Forgets them, for a run with other tables.
    static void ResetStaticParams();

    engine::GameObject* _Armory_Obj = nullptr;
    BaseArmory* _Armory_Class = nullptr;
    engine::Transform* parent = nullptr;
    int siblingindex = 0;
    int no_hit_turn = 0;
    bool is_hit = false;
    int hit_wp_type_turn = 0;
    int hit_Amount = 0;
    float counter_attack_rate = 0;

    // --- set-up and display ---
    bool SetInfo(battle::HexTile* tile, std::shared_ptr<Command_Info> info, Side side, bool isSelect) override;
    void SetFogOfWar(Side side);
    void MoveParent(engine::Transform* to) override;
    void Back() override;
    engine::GameObject* ArmoryObject() const override { return _Armory_Obj; }
    void Remove() override;

    // --- readiness and queries ---
    bool AvailableWeapon(int idx) const;
    bool AvailableSkill() const;
    // The counterattack's weapon slot, -1 when the unit carries no weapon.
    int GetSmallWeaponIdx() const;
    static int GetWeaponTypeValue(const std::string& wp_type_id);
    void BattleReady() override;
    void AttackReady(int weapon_idx, float increaseSpeed) override;
    void SkillReady(float increaseSpeed) override;
    bool CheckAttackOrdered() const override;
    void SetPreDamage();

    // --- hits, healing, death and revival ---
    void Hit(Damage_Info damage_info, bool shared = false);
    void Hit_Lightning(float thunder_damage) override;
    void RevealToAll() override;
    void RecorveryHP(float val) override;
    void RecorveryAmmo(int idx, float val) override;
    void HitByTurn(float damage) override;
    void AmmoText() override;
    void Dead01();
    void Dead02() override;
    void Revival();

    // --- buffs and the end of a turn ---
    void AddBuff(BuffRef buff);
    void RemoveBuff(const BuffRef& buff) override;
    // A buff whose time is over: its stat changes are given back, its end handler runs, it leaves.
    void EndBuff(const BuffRef& buff);
    bool HasBuff(BuffType1 kind) const;
    bool HasBuffId(const std::string& id) const;
    BuffRef FindBuff(BuffType1 kind) const;
    // Changes a stat for a buff and records the change in it; RemoveStatChanges gives it back.
    void ChangeStat(BaseBuff& buff, StatId stat, int slot, float delta);
    // Every weapon slot's stat by stat x fraction.
    void ChangeWeaponStats(BaseBuff& buff, StatId stat, float fraction);
    void RemoveStatChanges(BaseBuff& buff);
    // The buff count-down of one moment of the playback: every buff not yet counted this turn
    // whose time has come acts once and counts one turn; at the end of the playback (`finish`)
    // all the rest do.
    void TickBuffs(float battle_time, bool finish) override;
    void BuffFinish() override { TickBuffs(0, true); }
    void AttackEnd(float damage, bool isPlane);
    void ApplyBuffAttackEndEffect(float damage);
    void BattleEnd() override;

    // --- battle-start modifiers ---
    void AddPassiveBuff();
    void ApplyWeaterEffect(const Weather_Info& weather_info) override;
    void ApplyWE(const std::string& wt_id, int param);
    void BroadCast_Night(const std::string& medal_id, int kind);
    void ApplyTerrainEffect(const Terrain_Info* terrain_info, const TerrainEffect_Info* te_info) override;
    void ApplaySAInitEffect() override;

    // Ticker ids of a pair by the unit's side.
    std::string SideId(const char* ally, const char* enemy) const { return side == Side::Alians ? ally : enemy; }
    // The units of this unit's side, and the battle's random source.
    std::vector<Command*> SideUnits() const;
    static engine::RandomGenerator& BattleRandom();
    static battle::B_BattleManager* BattleManager();
    // Whether the commander learnt a passive skill.
    bool LearntSkill(const std::string& skill_id) const;
    // Runs a passive skill of the table on this unit.
    void RunPassive(const std::string& skill_id) override;

    // --- the playback's side of an order ---
    void ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) override;
    void StartAttack(const std::shared_ptr<battle::Battle_Info>& order) override;
    bool ExecuteSkill(const std::shared_ptr<battle::Battle_Info>& order) override;
    void AttackTalk() override;
    void ShowAccuracy(float percent) override;
    void HideAccuracy() override;

    void Awake() override;

private:
    void RefreshState();
    void QueueCounterAttack(battle::BattleUnit& attacker);
    bool HasArmoryStats() const;
    std::vector<const ArmorySA_Info*> SpecialAbilities(const char* id) const;
};

// Registers the unit maker of the battle: ally and enemy unit objects with their armory object.
void RegisterCommandMaker();

}  // namespace units
