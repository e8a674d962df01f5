#pragma once
// The armory behaviour of a unit: which form (ground, naval, air) animates its attacks. The
// forms with their images, turrets and attack sequences come with the armory presentation; this
// base only decides the form from the armory's branch and keeps the unit's layer moves, which do
// nothing visible until then.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace units {

class Command;

class BaseArmory : public engine::Behaviour {
public:
    enum class Kind { Tank, Ship, Plane };

    Kind kind = Kind::Tank;
    Command* command = nullptr;

    // The behaviour for the unit's armory on its armory object; null (with the reason logged)
    // when the unit has no armory or the armory's branch is none of army, navy and air.
    static BaseArmory* AddArmory(Command& command, engine::GameObject* armoryObj);

    // Back to the armory layer of its form; back to the starting place after a revival.
    virtual void MoveArmoryLayer() {}
    virtual void Reset() {}
};

}  // namespace units
