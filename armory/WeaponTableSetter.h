#pragma once
// The weapon table of the armory screens: one row per weapon (type icon, name, six values), a row
// of dashes for a missing weapon. Filled from the tables alone (an armory kind's base values) or
// from an owned armory's computed stats.
#include "data/ArmoryCalcStat.h"
#include "data/ArmoryTables.h"
#include "engine/core/Behaviour.h"

#include <array>

namespace engine {
class RawImage;
class Text;
class Transform;
}  // namespace engine

class SlideText;

class WeaponTableSetter : public engine::Behaviour {
public:
    static WeaponTableSetter* Build(engine::Transform* parent);

    struct WeaponInfo {
        engine::RawImage* _ImageType = nullptr;
        engine::Text* _Text_Name = nullptr;
        SlideText* _SlideName = nullptr;
        std::array<engine::Text*, 6> _Text_Value{};
    };
    std::array<WeaponInfo, 3> _WeaponInfo{};

    // The base values of the kind's three weapons.
    void SetStat(const Armory_Info* armory_info);
    // The computed values; none empties all three rows.
    void SetStat(const Define::ArmoryCalcStat* armoryStat);

private:
    void SetWeaponStat(int idx, const Weapon_Info* weapon, const std::array<std::string, 6>* values);
};
