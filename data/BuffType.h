#pragma once
// The kinds of a battle buff; a kind's member name is also the name of its icon asset.
#include <string>

namespace Define {

enum class BuffType1 {
    None = 0,
    Cri_Up,
    Cri_Down,
    Spd_Up,
    Spd_Down,
    Hit_Up,
    Hit_Down,
    Def_Up,
    Def_Down,
    Avd_Up,
    Avd_Down,
    Hp_Up,
    Stun,
    Atk_Up,
    Atk_Down,
    Damage0008,
    Damage0013,
    Damage0016,
    Damage_Share,
    Spy,
    Turn_Up,
    Turn_Down,
    Add_Damage_AF,
    RecEff_Down,
    JOF,
    Invincible,
    sk1000,
    sk1001,
    sk1002,
    sk1003,
    sk1004,
    sk1005,
    sk1006,
    sk1007,
    sk1008,
    sk1009,
    sk1010,
    sk1011,
    sk1012,
    sk1013,
    Temp_Ammo,
};

// Whether a buff helps or harms.
enum class BuffType2 { None = 0, Good, Bad };

// The member name ("Cri_Up"); the number in decimal for a value outside the kinds.
std::string BuffType1Name(BuffType1 kind);

}  // namespace Define
