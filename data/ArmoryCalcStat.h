#pragma once
#include <array>
#include <string>

#include "data/ArmoryTables.h"
#include "data/StatRecords.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

class ServerData;

namespace Define {

// The stats of an armory unit on its own, without a commander: its level, reinforcements and
// active special abilities. An owned unit counts its level, reinforcement levels and open ability
// slots; a table row is previewed at level 1, reinforcement level 0 and with no active ability.
// Level rows of the "rt1" ratings are those of the matching "rt0" rating.
class ArmoryCalcStat {
public:
    using WeaponRows = std::array<engine::Ref<Weapon_Info>, 3>;

    engine::Ref<Armory_Info> _ArmoryInfo;
    engine::Ref<ArmoryLevel_Info> _ArmoryLevelInfo;
    engine::Ref<ArmoryRF_Info> _RF01Info;
    engine::Ref<ArmoryRF_Info> _RF02Info;
    engine::Ref<ArmoryRF_Info> _RF03Info;
    engine::Ref<ArmorySA_Info> _SAInfo;
    engine::List<ArmorySA_Info> _ListSAInfo;
    WeaponRows _WeaponInfo;
    Armory_Stat _ArmoryStat;
    WeaponSlots _WeaponStat;

    // From the store's tables; an absent argument leaves every field empty.
    explicit ArmoryCalcStat(const engine::Ref<UserArmoryInven_Info>& armory_inven);
    explicit ArmoryCalcStat(const engine::Ref<Armory_Info>& armory_info);
    ArmoryCalcStat(const engine::Ref<UserArmoryInven_Info>& armory_inven, const ServerData& tables);
    ArmoryCalcStat(const engine::Ref<Armory_Info>& armory_info, const ServerData& tables);

    // Gather the rows, then SetStat and CalculateStat. An owned unit whose armory the table lacks
    // stops at once.
    void SetInfo(const UserArmoryInven_Info& armory_inven, const ServerData& tables);
    void SetInfo(const engine::Ref<Armory_Info>& armory_info, const ServerData& tables);

    // The ids of the open ability slots, in slot order.
    struct OpenSlots {
        std::array<const engine::Str*, 10> ids{};
        std::size_t count = 0;
    };
    static OpenSlots OpenSAIds(const UserArmoryInven_Info& armory_inven, const Armory_Info& armory_info);
    // Slot 1 always, then each open slot: 2-5 with the armory's ids, 6-10 with the unit's own. An
    // id without a row gives an empty entry.
    static engine::List<ArmorySA_Info> GetAvailableSAList(const UserArmoryInven_Info& armory_inven,
                                                          const Armory_Info& armory_info,
                                                          const ServerData& tables);
    // "rt1..." becomes "rt0..."; other ids are unchanged.
    static std::string GetRating(const std::string& rating);

    // The armour and the weapon part of one special ability, as partial records to add. A weapon
    // ability that does not fit the weapon's type gives an empty record.
    static Armory_Stat CalcArmoryStatBySA(const ArmorySA_Info& sa_info, const Armory_Info& armory_info);
    static Weapon_Stat CalcWeaponStatBySA(const ArmorySA_Info& sa_info, const Weapon_Info& weapon_info);

    // The pieces the commander formula shares. The new stats of a weapon row.
    static Weapon_Stat WeaponBase(const Weapon_Info& weapon);
    // A weapon row's value of a weapon stat (ammo_ea for ammunition); 0 for other ids.
    static float WeaponRowValue(const Weapon_Info& weapon, StatId id);
    // The type of a reinforcement row; null (and a warning) when the table lacks it.
    static const ArmoryRF_Type* FindRFType(const ArmoryRF_Info& rf, const ServerData& tables);
    // One reinforcement stat: param as a percentage of its base when is_percent is 1, always added
    // (a speed bonus makes the weapon faster); hp_base is the base of an hp percentage.
    static void ApplyReinforcementStat(int is_percent, int param, StatId id, float hp_base,
                                       const Armory_Info* armory, const WeaponRows& weapons, Armory_Stat& armour,
                                       WeaponSlots& slots);
    // One special ability by its type: 1 armour, 2 every weapon with stats, 3 both (armour first);
    // no armour part without an armory row.
    static void ApplySpecialAbility(const ArmorySA_Info& sa, const Armory_Info* armory, const WeaponRows& weapons,
                                    Armory_Stat& armour, WeaponSlots& slots);

    // One reinforcement stat of this unit; hp percentages are of the table row's hp, not levelled.
    void SetCalcStatByRF(int is_percent, int param, const std::string& st_id);

private:
    void SetStat();
    void CalculateStat(const ServerData& tables);
};

}  // namespace Define
