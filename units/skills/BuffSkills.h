#pragma once
// The skills that raise and lower stats or stop units instead of dealing damage: two self-buffs
// (sk0001 critical and speed, sk0006 critical for defence), speed for the caster with a hit
// debuff on an enemy area (sk0003), a stun by chance on an area (sk0005), and speed for the
// caster with avoid and hit for its surroundings (sk0007).
#include "units/skills/ActiveSkill.h"

namespace units {

class Skill0001 : public ActiveSkill {
public:
    float cri_per = 0;
    float spd_per = 0;

    Skill0001() : ActiveSkill("sk0001") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0003 : public ActiveSkill {
public:
    float spd_per = 0;
    float hit_per = 0;

    Skill0003() : ActiveSkill("sk0003") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAttackerBuff(Command* unit);
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0005 : public ActiveSkill {
public:
    // The stun chance: a draw from 0 to 99 at most this stuns.
    int rate = 0;

    Skill0005() : ActiveSkill("sk0005") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0006 : public ActiveSkill {
public:
    float cri_per = 0;
    float def_per = 0;

    Skill0006() : ActiveSkill("sk0006") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0007 : public ActiveSkill {
public:
    float spd_per = 0;
    float avd_per = 0;
    float hit_per = 0;

    Skill0007() : ActiveSkill("sk0007") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyAttackerBuff(Command& unit);
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

}  // namespace units
