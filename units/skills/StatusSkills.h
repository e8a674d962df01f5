#pragma once
// The skills that change stats or a unit's state for some turns: the caster hits aircraft harder
// (sk0010), avoid and hit lowered around an enemy tile (sk0014), an enemy turned spy by chance with
// its queued attack turned on its own side (sk0015), every opposing unit revealed with the caster's
// hit raised (sk0018), and avoid raised around an own tile (sk0019).
#include "units/skills/ActiveSkill.h"

namespace units {

class Skill0010 : public ActiveSkill {
public:
    float atk_per = 0;

    Skill0010() : ActiveSkill("sk0010") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAttackerBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0014 : public ActiveSkill {
public:
    float avd_per = 0;
    float hit_per = 0;

    Skill0014() : ActiveSkill("sk0014") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0015 : public ActiveSkill {
public:
    // The success threshold: a draw from 0 to 99 at most this succeeds.
    int rate = 0;

    Skill0015() : ActiveSkill("sk0015") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    // Whether the unit turned spy.
    bool ApplyTargetBuff(Command* unit);

private:
    engine::Routine DelayExecute();
};

class Skill0018 : public ActiveSkill {
public:
    float hit_per = 0;

    Skill0018() : ActiveSkill("sk0018") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAttackerBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0019 : public ActiveSkill {
public:
    float avd_per = 0;
    // The effect drawn for the caster's side.
    std::string eff_name;

    Skill0019() : ActiveSkill("sk0019") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

}  // namespace units
