#pragma once
// Records the client makes itself rather than receiving them from the server: one hit of a battle,
// one commander line of a battle result, one completed store purchase, a formation-list cell, and
// the cell grid of an authored map file. Map files are JSON with the keys named as the fields.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "data/ArmoryTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

// A battle unit; the battle folder owns it.
namespace battle {
class BattleUnit;
}

// One hit in battle.
struct Damage_Info {
    enum class Type { Miss = 0, Cri = 1, Hit = 2, Invincible = 3 };

    Type type = Type::Miss;
    // The attacking unit; it outlives the hits it deals within a turn.
    battle::BattleUnit* attacker = nullptr;
    // Absent for skill or weather damage.
    engine::Ref<Weapon_Info> weapon_info;
    float damage = 0;
    // The hit is itself a counter-attack, so the unit it hits does not answer it.
    bool isCA = false;

    Damage_Info() = default;
    Damage_Info(Type type_, battle::BattleUnit* attacker_, engine::Ref<Weapon_Info> weapon_info_, float damage_)
        : type(type_), attacker(attacker_), weapon_info(std::move(weapon_info_)), damage(damage_) {}
    // An absent source gives the defaults.
    explicit Damage_Info(const Damage_Info* source) {
        if (source) *this = *source;
    }
};

// One commander line of the battle result; the screen scales its bars to the largest atk and dam.
struct ResultData {
    int cha_seq = 0;
    std::string cha_id;
    int cha_level = 0;
    float atk = 0;  // damage dealt
    float dam = 0;  // damage received
};

// One completed store purchase, from the billing wrappers to the shop.
struct B_Item {
    std::string p_id;
    // Sent to the server for verification.
    std::string receipt;
    // The purchase data of a ONE store result.
    std::string json;
};

struct FormationCellDto {
    engine::Ref<UserCharInven_Info> Data;
    bool isActive = false;
};

struct SimpleCoord {
    int info = 0;
};
BOOST_DESCRIBE_STRUCT(SimpleCoord, (), (info))

// The content of a map file of the authoring tool: the cells one list per row.
struct SimpleMapData {
    float mapSizeX = 0;
    float mapSizeY = 0;
    int tileSize = 0;
    std::vector<std::vector<SimpleCoord>> simpleMapCoord;
};
BOOST_DESCRIBE_STRUCT(SimpleMapData, (), (mapSizeX, mapSizeY, tileSize, simpleMapCoord))
