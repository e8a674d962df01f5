#pragma once
// The skills that deal damage or heal over several turns: the first portion at once, the others
// carried by a buff that deals or heals it again in each later turn. Damage over time around an
// enemy tile (sk0013) and on every army unit of the other side (sk0016), healing over time on
// every unit of the caster's side with their good buffs lengthened (sk0017). The healing and
// protection skills share the heal over time.
#include "units/skills/ActiveSkill.h"

namespace units {

// A skill whose portion is the caster's power spread over its turns, dealt now and again in each
// later turn by a buff of its own kind.
class DamageOverTimeSkill : public ActiveSkill {
public:
    float power_per = 0;

    DamageOverTimeSkill(std::string id, BuffType1 kind) : ActiveSkill(std::move(id)), kind_(kind) {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    // One unit's first hit (with its line) and its buff.
    void ApplyTargetBuff(Command& unit, std::optional<float> damage);

protected:
    // The portion of this use, the same for every unit; none for a row of fewer than one turn.
    std::optional<float> Portion() const;

private:
    BuffType1 kind_;
};

// A skill that heals a unit by a share of its maximum HP spread over its turns, now and again in
// each later turn.
class HealOverTimeSkill : public ActiveSkill {
public:
    float rec_per = 0;

    explicit HealOverTimeSkill(std::string id) : ActiveSkill(std::move(id)) {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;

protected:
    // The heal now (with its line) and the buff that heals again; nothing for a row of fewer than
    // one turn.
    void HealOverTime(Command& unit);
};

class Skill0013 : public DamageOverTimeSkill {
public:
    Skill0013() : DamageOverTimeSkill("sk0013", BuffType1::Damage0013) {}
    void Execute() override;

private:
    engine::Routine DelayExecute();
};

class Skill0016 : public DamageOverTimeSkill {
public:
    Skill0016() : DamageOverTimeSkill("sk0016", BuffType1::Damage0016) {}
    void Execute() override;

private:
    engine::Routine DelayExecute();
};

class Skill0017 : public HealOverTimeSkill {
public:
    // Turns added to every good buff of a healed unit (negative ones shorten them).
    int add_turn = 0;

    Skill0017() : HealOverTimeSkill("sk0017") {}
    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    void ApplyTargetBuff(Command& unit);

private:
    engine::Routine DelayExecute();
};

}  // namespace units
