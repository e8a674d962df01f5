#pragma once
// The skills whose effect starts at the caster: the caster stunned and, when the stun is over, the
// waiting time between shots of every unit around it shortened (sk0020); the caster stunned and
// the defence of every unit around it, itself included, raised (sk0022); part of the caster's
// defence turned into attack for its weapons (sk0024).
#include "units/skills/ActiveSkill.h"

namespace units {

// A stun of the caster: its stunned line now and its stun-over line when the stun ends.
class CasterStunSkill : public ActiveSkill {
public:
    explicit CasterStunSkill(std::string id) : ActiveSkill(std::move(id)) {}

protected:
    // The stun buff of `turns` turns, added; `over` runs after the stun-over line when it ends.
    std::shared_ptr<BaseBuff> Stun(Command& unit, int turns, std::function<void(Command&)> over = {});
};

class Skill0020 : public CasterStunSkill {
public:
    // Turns of the caster's stun, of the shortened waiting time, and the turns taken off it.
    int turn01 = 0;
    int turn02 = 0;
    int dec_turn = 0;

    Skill0020() : CasterStunSkill("sk0020") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAttackerBuff(Command& unit);
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0022 : public CasterStunSkill {
public:
    float def_per = 0;

    Skill0022() : CasterStunSkill("sk0022") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAttackerBuff(Command& unit);
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0024 : public ActiveSkill {
public:
    float def_per = 0;
    float atk_per = 0;
    std::string eff_name;
    // The defence the caster gave up, the base of its attack raise.
    float add_atk_val = 0;

    Skill0024() : ActiveSkill("sk0024") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);
    void ApplyAttackerBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

}  // namespace units
