#pragma once
// The armory behaviour of a unit: which form (ground, naval, air) animates its attacks. The
// forms with their images, turrets and attack sequences come with the armory presentation; this
// base only decides the form from the armory's branch and keeps the unit's layer moves, which do
// nothing visible until then.
#include "battle/Battle_Info.h"
#include "data/ClientRecords.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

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

    // The order prepared last (turning towards it, in the animated forms).
    std::shared_ptr<battle::Battle_Info> battle_info;

    // Back to the armory layer of its form; back to the starting place after a revival.
    virtual void MoveArmoryLayer() {}
    virtual void Reset() {}

    virtual void ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) { battle_info = order; }
    // Fires the order given, whatever was prepared last. Without an animated form the attack is
    // resolved at once: each target is rolled (`MakeDamage`), hit, and the hits are announced;
    // then the unit's attack ends with the damage dealt.
    virtual void StartAttack(const std::shared_ptr<battle::Battle_Info>& order);
    // The ticker lines of an attack: the own unit first ("no0011" when it attacked, "no0010" when
    // it was attacked).
    void MultiBroadCast(const std::vector<Command*>& list_target, const std::vector<Damage_Info>& list_damage) const;
};

}  // namespace units
