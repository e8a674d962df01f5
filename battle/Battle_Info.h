#pragma once
// One order of a battle turn: an attack, a counterattack or a skill of a unit, with the second
// of the turn at which it fires and the tiles it covers (fixed when the order is made), and the
// target shapes of the active skills.
#include "engine/json/Types.h"

#include <string>
#include <vector>

struct Skill_Info;

namespace engine {
class GameObject;
}

namespace battle {

class BattleUnit;
class HexTile;

// How the player aims a skill: no tile, an own unit, an enemy tile.
enum class SkillTargetType { NoTarget = 0, Aliance = 1, Enemy = 2 };

struct Battle_Info {
    enum class Type { Attack = 0, CounterAttack = 1, Skill = 2 };

    // Orders made so far in this run; never reset, so an order's idx is unique for the run (the
    // order lines are keyed by it).
    static inline int num = 0;

    int idx = 0;
    Type type = Type::Attack;
    float time = 0;
    BattleUnit* Attacker = nullptr;
    int Weapon_Idx = 0;
    engine::Ref<Skill_Info> skill_info;
    HexTile* Target_Tile = nullptr;
    BattleUnit* Target = nullptr;
    std::vector<HexTile*> List_Target_Tile;
    // The "SkillLoad" marker on the attacker's tile while a skill order waits.
    engine::GameObject* SkillSelectEff = nullptr;
    // Made by automatic play, a counterattack or the enemy; automatic play never replaces the
    // player's own orders.
    bool is_auto = false;

    // The cells a skill acts on, and the cells shown for it (and tested by the playback's skip
    // check); they differ for a few skills. An unknown or empty id gives no cell.
    static std::vector<HexTile*> GetSkillTarget(HexTile* attacker_tile, const std::string& skill_id, HexTile* target_tile);
    static std::vector<HexTile*> GetSkillTargetDisplay(HexTile* attacker_tile, const std::string& skill_id,
                                                       HexTile* target_tile);
    static SkillTargetType GetSkillTargetType(const std::string& skill_id);
    // The skills that act on a whole side.
    static bool CheckNotTargetingSkill(const std::string& skill_id);
};

}  // namespace battle
