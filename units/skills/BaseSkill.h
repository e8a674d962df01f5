#pragma once
// A commander skill made from an order: the factory picks the skill's class by its id, Init
// reads the skill's row and Execute acts. An active skill runs its sequence on the battle
// controller while the turn playback waits (ActiveSkill); a passive one marks its unit.
#include "battle/BaseBuff.h"
#include "battle/Battle_Info.h"
#include "data/CharacterTables.h"
#include "units/Damage_Info.h"

#include <array>
#include <memory>
#include <string>

namespace units {

class Command;

class BaseSkill : public std::enable_shared_from_this<BaseSkill> {
public:
    BaseSkill();
    virtual ~BaseSkill() = default;

    std::shared_ptr<battle::Battle_Info> battle_info;
    engine::Ref<Skill_Info> skill_info;
    // The impact sounds, one picked at random for each impact.
    std::array<std::string, 4> str_sfx_explosion_small;

    virtual void Init(std::shared_ptr<battle::Battle_Info> info);
    virtual void Execute() = 0;

    // A percentage parameter as a fraction (20 gives 0.2), any other as it stands.
    static float GetValue(int is_percent, int param);
    // The skill of the order's skill row, initialised; null without a row, for an id the game
    // does not know, or for one whose skill is not in this build (each logged).
    static std::shared_ptr<BaseSkill> GetSkill(std::shared_ptr<battle::Battle_Info> info);
    // A buff of a skill: its id, kind, good or bad, turns, starting at the current second of the turn.
    static std::shared_ptr<battle::BaseBuff> MakeBuff(const std::string& id, Define::BuffType1 kind,
                                                      Define::BuffType2 good, int turn);
    // One of `div` equal parts of a prepared hit, dealt to the target when there is one.
    static void DivisionDamage(int div, const Damage_Info& damInfo, Command* target);

    // The unit that uses the skill.
    Command* Caster() const;
    // One of the impact sounds, at random.
    const std::string& RandomExplosionSound() const;
};

// The skill object of an id, not yet initialised; null for an id without a built class. `known`
// tells apart the ids of the game's skill table (all 43) from any other.
std::shared_ptr<BaseSkill> MakeSkill(const std::string& id, bool& known);

}  // namespace units
