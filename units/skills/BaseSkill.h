#pragma once
// A commander skill made from an order: the factory picks the skill's class by its id, Init
// reads the skill's row and Execute acts. This holds what the passive skills need of the skill
// family; the active skills, with their cut-in, camera and closing sequence, join it later.
#include "battle/Battle_Info.h"
#include "data/CharacterTables.h"

#include <memory>

namespace units {

class Command;

class BaseSkill : public std::enable_shared_from_this<BaseSkill> {
public:
    virtual ~BaseSkill() = default;

    std::shared_ptr<battle::Battle_Info> battle_info;
    engine::Ref<Skill_Info> skill_info;

    virtual void Init(std::shared_ptr<battle::Battle_Info> info);
    virtual void Execute() = 0;

    // A percentage parameter as a fraction (20 gives 0.2), any other as it stands.
    static float GetValue(int is_percent, int param);
    // The skill of the order's skill row, initialised; null without a row or for an id that has
    // no class here (logged).
    static std::shared_ptr<BaseSkill> GetSkill(std::shared_ptr<battle::Battle_Info> info);

    // The unit that uses the skill.
    Command* Caster() const;
};

}  // namespace units
