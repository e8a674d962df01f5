#pragma once
// One hit on a unit: its kind, who dealt it and with which weapon (none for skills, weather and
// buffs), the damage and whether it belongs to a counterattack.
#include "data/ArmoryTables.h"
#include "engine/json/Types.h"

namespace units {

class Command;

struct Damage_Info {
    enum class Type { Miss = 0, Cri = 1, Hit = 2, Invincible = 3 };

    Type type = Type::Miss;
    Command* attacker = nullptr;
    engine::Ref<Weapon_Info> weapon_info;
    float damage = 0;
    bool isCA = false;

    Damage_Info() = default;
    Damage_Info(Type t, Command* by, engine::Ref<Weapon_Info> weapon, float amount)
        : type(t), attacker(by), weapon_info(std::move(weapon)), damage(amount) {}
};

}  // namespace units
