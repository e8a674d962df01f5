#pragma once
// The skills aimed at an enemy tile that deal damage: a barrage of shells whose strength comes
// from the units around the caster (sk0002), a heavy hit with a debuff that hurts its carrier
// whenever it attacks (sk0004), damage over turns by each unit's own maximum HP (sk0008), and a
// heavy hit with splash on the tiles behind (sk0009).
#include "units/Damage_Info.h"
#include "units/skills/ActiveSkill.h"

namespace units {

class Skill0002 : public ActiveSkill {
public:
    static constexpr int kShells = 20;
    float power_per = 0;
    int div = kShells;
    float shot_speed = 0.25f;
    Damage_Info damage_info;

    Skill0002() = default;
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;

private:
    engine::Routine Attack(float damage);
};

class Skill0004 : public ActiveSkill {
public:
    float power_per = 0;
    float damage_per = 0;
    Damage_Info damage_info;

    Skill0004() : ActiveSkill("sk0004") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(battle::HexTile* tile);

private:
    engine::Routine DelayExecute();
};

class Skill0008 : public ActiveSkill {
public:
    float hp_per = 0;

    Skill0008() : ActiveSkill("sk0008") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

class Skill0009 : public ActiveSkill {
public:
    float power_per = 0;
    float damage_per = 0;

    Skill0009() = default;
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;

private:
    engine::Routine DelayExecute();
};

}  // namespace units
