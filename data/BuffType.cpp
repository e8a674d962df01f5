/*
 * Maps a buff kind to its text through a table indexed by the enum's value, with the number itself
 * as the fallback.
 */
#include "data/BuffType.h"

#include <array>
#include <string_view>

namespace Define {

std::string BuffType1Name(BuffType1 kind) {
    // Entries stand in the order of the enum. The assertion below checks the count alone, so a new
    // kind needs its name at the same position.
    static constexpr std::array<std::string_view, 41> kNames = {
        "None",       "Cri_Up",     "Cri_Down",   "Spd_Up",       "Spd_Down",    "Hit_Up",   "Hit_Down",
        "Def_Up",     "Def_Down",   "Avd_Up",     "Avd_Down",     "Hp_Up",       "Stun",     "Atk_Up",
        "Atk_Down",   "Damage0008", "Damage0013", "Damage0016",   "Damage_Share", "Spy",     "Turn_Up",
        "Turn_Down",  "Add_Damage_AF", "RecEff_Down", "JOF",      "Invincible",  "sk1000",   "sk1001",
        "sk1002",     "sk1003",     "sk1004",     "sk1005",       "sk1006",      "sk1007",   "sk1008",
        "sk1009",     "sk1010",     "sk1011",     "sk1012",       "sk1013",      "Temp_Ammo",
    };
    static_assert(kNames.size() == static_cast<size_t>(BuffType1::Temp_Ammo) + 1);
    // A negative kind wraps to a huge index, so -1 also fails the bound check and gives "-1".
    const auto index = static_cast<size_t>(kind);
    // An enum's out-of-range value prints as its number, so the lookup finds no icon.
    return index < kNames.size() ? std::string(kNames[index]) : std::to_string(static_cast<int>(kind));
}

}  // namespace Define
