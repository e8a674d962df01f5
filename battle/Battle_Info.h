#pragma once
// One order of a battle turn: an attack, a counterattack or a skill of a unit, with the second
// of the turn at which it fires and the tiles it covers (fixed when the order is made).
#include "engine/json/Types.h"

#include <vector>

struct Skill_Info;

namespace battle {

class BattleUnit;
class HexTile;

struct Battle_Info {
    enum class Type { Attack = 0, CounterAttack = 1, Skill = 2 };

    int idx = 0;
    Type type = Type::Attack;
    float time = 0;
    BattleUnit* Attacker = nullptr;
    int Weapon_Idx = 0;
    engine::Ref<Skill_Info> skill_info;
    HexTile* Target_Tile = nullptr;
    BattleUnit* Target = nullptr;
    std::vector<HexTile*> List_Target_Tile;
    bool is_auto = false;
};

}  // namespace battle
