#pragma once
// The three parts of a unit's battle numbers. Bonuses are added as partial records through `+`,
// which starts a new record: the fields the battle keeps for itself (`ca`, `cur_turn`) come back 0.
#include <array>
#include <optional>
#include <string_view>

// Commander part.
struct Char_Stat {
    float ap = 0.0f;
    float ls = 0.0f;
    float smt = 0.0f;

    friend Char_Stat operator+(const Char_Stat& a, const Char_Stat& b) {
        Char_Stat sum;
        sum.ap = a.ap + b.ap;
        sum.ls = a.ls + b.ls;
        sum.smt = a.smt + b.smt;
        return sum;
    }
};

// Armour part.
struct Armory_Stat {
    float hp = 0.0f;
    float def = 0.0f;
    float avoid = 0.0f;
    // Battle-side only.
    float ca = 0.0f;

    friend Armory_Stat operator+(const Armory_Stat& a, const Armory_Stat& b) {
        Armory_Stat sum;
        sum.hp = a.hp + b.hp;
        sum.def = a.def + b.def;
        sum.avoid = a.avoid + b.avoid;
        return sum;
    }
};

// One weapon. Lower speed fires earlier.
struct Weapon_Stat {
    float atk = 0.0f;
    float cri = 0.0f;
    float hit = 0.0f;
    float speed = 0.0f;
    float ammo = 0.0f;
    float turn = 0.0f;
    // The battle's running counter.
    float cur_turn = 0.0f;

    friend Weapon_Stat operator+(const Weapon_Stat& a, const Weapon_Stat& b) {
        Weapon_Stat sum;
        sum.atk = a.atk + b.atk;
        sum.cri = a.cri + b.cri;
        sum.hit = a.hit + b.hit;
        sum.speed = a.speed + b.speed;
        sum.ammo = a.ammo + b.ammo;
        sum.turn = a.turn + b.turn;
        return sum;
    }
};

// A unit's three weapon slots; empty where it carries no weapon.
using WeaponSlots = std::array<std::optional<Weapon_Stat>, 3>;

// The stats the tables name by id ("st0001" to "st0012").
enum class StatId { None, Ap, Ls, Smt, Hp, Def, Avoid, Atk, Cri, Hit, Speed, Turn, Ammo };

// Unknown ids are None, which every formula passes over.
inline StatId ParseStatId(std::string_view id) {
    if (id.size() != 6 || id.substr(0, 4) != "st00") return StatId::None;
    const int n = (id[4] - '0') * 10 + (id[5] - '0');
    switch (n) {
        case 1: return StatId::Ap;
        case 2: return StatId::Ls;
        case 3: return StatId::Smt;
        case 4: return StatId::Hp;
        case 5: return StatId::Def;
        case 6: return StatId::Avoid;
        case 7: return StatId::Atk;
        case 8: return StatId::Cri;
        case 9: return StatId::Hit;
        case 10: return StatId::Speed;
        case 11: return StatId::Turn;
        case 12: return StatId::Ammo;
        default: return StatId::None;
    }
}

// The field a stat id names in each part, or null when it names none there.
inline float Char_Stat::*CharField(StatId id) {
    switch (id) {
        case StatId::Ap: return &Char_Stat::ap;
        case StatId::Ls: return &Char_Stat::ls;
        case StatId::Smt: return &Char_Stat::smt;
        default: return nullptr;
    }
}

inline float Armory_Stat::*ArmourField(StatId id) {
    switch (id) {
        case StatId::Hp: return &Armory_Stat::hp;
        case StatId::Def: return &Armory_Stat::def;
        case StatId::Avoid: return &Armory_Stat::avoid;
        default: return nullptr;
    }
}

inline float Weapon_Stat::*WeaponField(StatId id) {
    switch (id) {
        case StatId::Atk: return &Weapon_Stat::atk;
        case StatId::Cri: return &Weapon_Stat::cri;
        case StatId::Hit: return &Weapon_Stat::hit;
        case StatId::Speed: return &Weapon_Stat::speed;
        case StatId::Turn: return &Weapon_Stat::turn;
        case StatId::Ammo: return &Weapon_Stat::ammo;
        default: return nullptr;
    }
}
