#pragma once
// The skills that look after units of the caster's own side: ammunition refilled and a heal over
// turns on one unit (sk0021), a heal over turns on one unit (sk0025), and the weakest unit of the
// side passing a share of every hit it takes on to its companions for a while (sk0026).
#include "units/skills/OverTimeSkills.h"

namespace units {

class Skill0021 : public HealOverTimeSkill {
public:
    Skill0021() : HealOverTimeSkill("sk0021") {}
    void Execute() override;
    void ApplyTargetBuff(Command* unit);

private:
    engine::Routine DelayExecute();
};

class Skill0025 : public HealOverTimeSkill {
public:
    Skill0025() : HealOverTimeSkill("sk0025") {}
    void Execute() override;
    void ApplyTargetBuff(Command* unit);

private:
    engine::Routine DelayExecute();
};

class Skill0026 : public ActiveSkill {
public:
    float damage_per = 0;

    Skill0026() : ActiveSkill("sk0026") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

}  // namespace units
