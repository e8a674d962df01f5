#pragma once
// One buff on a unit: the skill or source that made it, its kind, strength, remaining turns and
// the second of the turn from which it acts. A buff that changes stats records every change it
// made, so taking it off gives back exactly what it took or added, however the stat moved since.
#include "data/BuffType.h"
#include "data/StatRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace units {
class Command;
}

namespace battle {

class BattleUnit;

struct BaseBuff {
    // A change of one stat: slot -1 is the armory part, 0 to 2 a weapon slot.
    struct StatChange {
        StatId stat = StatId::None;
        int slot = -1;
        float delta = 0;
    };

    std::string id;
    Define::BuffType1 type01 = Define::BuffType1::None;
    Define::BuffType2 type02 = Define::BuffType2::None;
    float value = 0;
    int turn = 0;
    float time = 0;
    bool isCalled = false;
    // The unit that placed it (credited with its damage), none for a table's effect.
    BattleUnit* attacker = nullptr;
    // Runs with the carrier when the buff ends (not when it is replaced or merely removed); the
    // units' own handlers, which the battle core never calls.
    std::function<void(units::Command&)> OnEnd;
    std::vector<StatChange> changes;
};

}  // namespace battle
