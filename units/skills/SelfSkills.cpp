/*
 * Runs three skills that begin with the caster paying a price: a stun in two of them, part of its
 * defence in the third. Init reads the row, Execute starts the routine, and the routine applies
 * the buffs and shows their texts. Skill0020 has a second half that runs from the stun's end
 * callback, after its routine's own steps. Skill0022 applies everything in one go, and Skill0024
 * passes the defence given up from one step to the next through a field.
 */
#include "units/skills/SelfSkills.h"

#include "units/Command.h"

namespace units {

using engine::WaitForSeconds;

namespace {

// Adds `amount` to one stat of every weapon slot that holds a weapon, recorded on the buff.
void ChangeEachWeapon(Command& unit, BaseBuff& buff, StatId stat, float amount) {
    // Slots 0 to 2 each get the full amount, not a part of it; empty ones are passed over.
    for (int slot = 0; slot < 3; ++slot)
        if (unit.GetWeaponStat(slot)) unit.ChangeStat(buff, stat, slot, amount);
}

}  // namespace

// ---------------------------------------------------------------- shared

std::shared_ptr<BaseBuff> CasterStunSkill::Stun(Command& unit, int turns, std::function<void(Command&)> over) {
    UnitView::Get().Ticker(unit.SideId("no0027", "no0029"), {unit.CharId()});
    auto stun = NewBuff(BuffType1::Stun, BuffType2::Bad);
    // Set by hand because the length differs by skill: Skill0020 has two lengths in fields of its
    // own and does not fill `turn`.
    stun->turn = turns;
    // The callback never reads self; holding it keeps the skill object alive until the stun has
    // ended.
    auto self = shared_from_this();
    // The unit's state follows its buffs, so it is free again once this buff has gone.
    stun->OnEnd = [self, over = std::move(over)](Command& stunned) {
        UnitView::Get().Ticker(stunned.SideId("no0028", "no0030"), {stunned.CharId()});
        if (over) over(stunned);
    };
    unit.AddBuff(stun);
    return stun;
}

// ---------------------------------------------------------------- sk0020

void Skill0020::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn01 = Param(1);
    turn02 = Param(2);
    dec_turn = Param(3);
}

void Skill0020::Execute() { Run(DelayExecute(), "Skill0020.DelayExecute"); }

engine::Routine Skill0020::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    ApplyAttackerBuff(caster);
    Sound("sfx_sk0020");
    co_await WaitForSeconds(2);
    BuffText(caster, BuffType1::Stun);
    co_await WaitForSeconds(1);
}

void Skill0020::ApplyAttackerBuff(Command& unit) {
    // The second half comes when the stun runs out, to the units standing around the caster then.
    auto self = Self<Skill0020>();
    Stun(unit, turn01, [self](Command&) {
        for (Command* around : self->TargetUnits()) self->ApplyTargetBuff(*around);
    });
    Effect(unit, "Skill0020");
}

void Skill0020::ApplyTargetBuff(Command& unit) {
    auto shorter = NewBuff(BuffType1::Turn_Down, BuffType2::Good);
    // These turns start when the stun ends, not when the skill is used, because the buff is only
    // made then.
    shorter->turn = turn02;
    // Whole turns off, with no floor; the buff's end adds exactly the same back.
    ChangeEachWeapon(unit, *shorter, StatId::Turn, -static_cast<float>(dec_turn));
    StatLine(unit, StatId::Turn, 2);
    unit.AddBuff(shorter);
    // Shown here and not in DelayExecute, which does not wait for the stun to end.
    BuffText(unit, BuffType1::Turn_Down);
}

// ---------------------------------------------------------------- sk0022

void Skill0022::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    def_per = Fraction(2);
}

void Skill0022::Execute() { Run(DelayExecute(), "Skill0022.DelayExecute"); }

engine::Routine Skill0022::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    if (caster.tile) Effect(caster.tile, "Skill0022_a");
    Sound("sfx_sk0022");
    // Must come before the loop: the marker it adds has the same kind as the real raise, which has
    // to arrive later to replace it.
    ApplyAttackerBuff(caster);
    const std::vector<Command*> targets = TargetUnits();
    for (Command* unit : targets) ApplyTargetBuff(*unit);
    co_await WaitForSeconds(2);
    BuffTextDouble(caster, BuffType1::Def_Up, BuffType1::Stun);
    // The caster already has Def_Up in its double text, so it is left out here.
    for (Command* unit : targets)
        if (unit != &caster) BuffText(*unit, BuffType1::Def_Up);
    co_await WaitForSeconds(2);
}

void Skill0022::ApplyAttackerBuff(Command& unit) {
    Stun(unit, turn);
    // A marker only: the caster's defence rises with the others', whose buff replaces this one.
    unit.AddBuff(NewBuff(BuffType1::Def_Up, BuffType2::Good));
}

void Skill0022::ApplyTargetBuff(Command& unit) { StatBuff(unit, BuffType1::Def_Up, BuffType2::Good, StatId::Def, def_per); }

// ---------------------------------------------------------------- sk0024

void Skill0024::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    def_per = Fraction(2);
    atk_per = Fraction(3);
    const Command* caster = Caster();
    // The effect differs by side; without a caster the second name is taken.
    eff_name = caster && caster->side == battle::Side::Alians ? "Skill0024_a" : "Skill0024_e";
}

void Skill0024::Execute() { Run(DelayExecute(), "Skill0024.DelayExecute"); }

engine::Routine Skill0024::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    Effect(caster, eff_name);
    Sound("sfx_sk0024");
    co_await WaitForSeconds(2);
    // The order matters: this call fills add_atk_val, and the next one multiplies it. The other
    // way round, the attack raise would miss the defence given up here.
    ApplyTargetBuff(caster);
    ApplyAttackerBuff(caster);
    BuffTextDouble(caster, BuffType1::Def_Down, BuffType1::Atk_Up);
    co_await WaitForSeconds(2);
}

void Skill0024::ApplyTargetBuff(Command& unit) {
    // With 200 armour defence and def_per 0.3 the caster gives up 60.
    const float given = unit.command_stat.armory_stat.def * def_per;
    auto lower = NewBuff(BuffType1::Def_Down, BuffType2::Bad);
    unit.ChangeStat(*lower, StatId::Def, -1, -given);
    StatLine(unit, StatId::Def, 2);
    unit.AddBuff(lower);
    add_atk_val += given;
}

void Skill0024::ApplyAttackerBuff(Command& unit) {
    auto raise = NewBuff(BuffType1::Atk_Up, BuffType2::Good);
    // 60 given up and atk_per 0.5 add 30 attack to every armed slot, whatever the weapon's own
    // attack is.
    ChangeEachWeapon(unit, *raise, StatId::Atk, add_atk_val * atk_per);
    StatLine(unit, StatId::Atk, 1);
    unit.AddBuff(raise);
}

}  // namespace units
