#pragma once
// The skills that change many units at once: defence lowered around an enemy tile (sk0023), heals
// lowered around an enemy tile (sk0027), and both whole sides changed, the caster's faster and
// stronger, the other's aim worse (sk0029).
#include "units/skills/ActiveSkill.h"

namespace units {

class Skill0023 : public ActiveSkill {
public:
    float def_per = 0;

    Skill0023() : ActiveSkill("sk0023") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0027 : public ActiveSkill {
public:
    // The share taken off each heal of a carrier.
    float rec_eff_per = 0;

    Skill0027() : ActiveSkill("sk0027") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0029 : public ActiveSkill {
public:
    // Where the effect over the whole field stands, in the field's world frame.
    static constexpr engine::Vec3 kEffectPoint{1000, -50, 0};
    float atk_per = 0;
    float spd_per = 0;
    // The fall of hit, as a share of each weapon's critical value.
    float hit_per = 0;

    Skill0029() : ActiveSkill("sk0029") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAlianceTargetBuff(Command& unit);
    void ApplyEnemyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

}  // namespace units
