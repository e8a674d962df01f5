#include "units/skills/OverTimeSkills.h"

#include "units/Command.h"

namespace units {

using engine::WaitForSeconds;

// ---------------------------------------------------------------- shared

void DamageOverTimeSkill::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    power_per = Fraction(2);
}

std::optional<float> DamageOverTimeSkill::Portion() const {
    return OverTimePortion(CasterPower() * power_per, turn);
}

void DamageOverTimeSkill::ApplyTargetBuff(Command& unit, std::optional<float> damage) {
    // A row of fewer than one turn has nothing to spread: no hit and no buff.
    if (!damage) return;
    SkillHit(&unit, *damage);
    OverTimeBuff(unit, kind_, BuffType2::Bad, *damage, true);
}

void HealOverTimeSkill::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    rec_per = Fraction(2);
}

void HealOverTimeSkill::HealOverTime(Command& unit) {
    const auto portion = OverTimePortion(unit.max_hp * rec_per, turn);
    if (!portion) return;
    // The line shows the portion itself; the unit's healing modifiers and its maximum act on the heal.
    SkillHeal(&unit, *portion);
    OverTimeBuff(unit, BuffType1::Hp_Up, BuffType2::Good, *portion, false);
}

// ---------------------------------------------------------------- sk0013

void Skill0013::Execute() { Run(DelayExecute(), "Skill0013.DelayExecute"); }

engine::Routine Skill0013::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0013");
    Sound("sfx_sk0013_02");
    co_await WaitForSeconds(1);
    const auto portion = Portion();
    for (Command* unit : TargetUnits()) {
        ApplyTargetBuff(*unit, portion);
        ImpactShake();
    }
    Sound("sfx_sk0013_01");
    co_await WaitForSeconds(2);
}

// ---------------------------------------------------------------- sk0016

void Skill0016::Execute() { Run(DelayExecute(), "Skill0016.DelayExecute"); }

engine::Routine Skill0016::DelayExecute() {
    ZoomIn(Caster()->side == battle::Side::Alians ? battle::Side::Enemy : battle::Side::Alians);
    const auto portion = Portion();
    for (Command* unit : TargetUnits()) {
        ApplyTargetBuff(*unit, portion);
        Effect(*unit, "Skill0016");
    }
    Sound("sfx_sk0016_01");
    co_await WaitForSeconds(1);
    Sound("sfx_sk0016_02");
    co_await WaitForSeconds(1);
}

// ---------------------------------------------------------------- sk0017

void Skill0017::Init(std::shared_ptr<battle::Battle_Info> info) {
    HealOverTimeSkill::Init(std::move(info));
    add_turn = Param(3);
}

void Skill0017::Execute() { Run(DelayExecute(), "Skill0017.DelayExecute"); }

engine::Routine Skill0017::DelayExecute() {
    ZoomIn(Caster()->side);
    co_await WaitForSeconds(0.5);
    for (Command* unit : TargetUnits()) ApplyTargetBuff(*unit);
    Sound("sfx_sk0017");
    co_await WaitForSeconds(1.5);
}

void Skill0017::ApplyTargetBuff(Command& unit) {
    // Every good buff, whoever placed it: an earlier heal of this skill is lengthened before the
    // new one replaces it.
    for (const auto& buff : unit.list_buff)
        if (buff->type02 == BuffType2::Good) buff->turn += add_turn;
    HealOverTime(unit);
    Effect(unit, "Skill0017");
}

}  // namespace units
