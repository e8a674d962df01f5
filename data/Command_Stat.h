#pragma once
#include "data/StatRecords.h"

class Command_Info;
class ServerData;

// The battle numbers of one commander with its armory unit and weapons, computed once from the
// rows of a Command_Info: levels, learnt training, reinforcements, special abilities, medals, then
// the commander's influence on weapons and armour. Callers build a new one after any change.
// A row the tables lack leaves its contribution out, with one warning per missing row.
class Command_Stat {
public:
    Char_Stat char_stat;
    Armory_Stat armory_stat;
    WeaponSlots weapon_stat;

    // All zero, no weapons: for numbers filled by hand.
    Command_Stat() = default;
    // Reinforcement types and medal effects from the store.
    explicit Command_Stat(const Command_Info& info);
    Command_Stat(const Command_Info& info, const ServerData& tables);
};

// A commander's own three stats as if he wore no armory: the level-scaled base, the learnt
// commander abilities, then the medals' commander effects, by the same steps as Command_Stat, so
// both give the same numbers for these three. The detail board and the dispatch panels build one
// for a commander without armory.
class UnequipChar_Stat {
public:
    Char_Stat char_stat;

    explicit UnequipChar_Stat(const Command_Info& info);
    UnequipChar_Stat(const Command_Info& info, const ServerData& tables);
};
