/*
 * Runs three skills that put buffs on a whole group of units at once. Init copies the numbers of
 * the skill's row into fields, Execute hands a routine to Run, and the routine plays effect and
 * sound, gives each unit from TargetUnits its buff and shows the floating texts after a wait. Two
 * skills weaken the units around a target tile; the third sorts the units of both sides and treats
 * each side differently.
 */
#include "units/skills/FieldSkills.h"

#include "units/Command.h"

namespace units {

using engine::WaitForSeconds;

// ---------------------------------------------------------------- sk0023

void Skill0023::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    def_per = Fraction(2);
}

void Skill0023::Execute() { Run(DelayExecute(), "Skill0023.DelayExecute"); }

engine::Routine Skill0023::DelayExecute() {
    ZoomIn(TargetTile());
    // Taken once and kept across the waits, so the texts at the end go to the same units that got
    // the buff.
    const std::vector<Command*> targets = TargetUnits();
    for (Command* unit : targets) ApplyTargetBuff(*unit);
    Effect(TargetTile(), "Skill0023");
    Sound("sfx_sk0023_01");
    co_await WaitForSeconds(1);
    Sound("sfx_sk0023_02");
    co_await WaitForSeconds(1);
    for (Command* unit : targets) BuffText(*unit, BuffType1::Def_Down);
    co_await WaitForSeconds(1);
}

// The share is signed: Skill0022 passes a positive one to the same call to raise defence, here the
// minus lowers it.
void Skill0023::ApplyTargetBuff(Command& unit) { StatBuff(unit, BuffType1::Def_Down, BuffType2::Bad, StatId::Def, -def_per); }

// ---------------------------------------------------------------- sk0027

void Skill0027::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    rec_eff_per = Fraction(2);
}

void Skill0027::Execute() { Run(DelayExecute(), "Skill0027.DelayExecute"); }

engine::Routine Skill0027::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0027");
    Sound("sfx_sk0027");
    const std::vector<Command*> targets = TargetUnits();
    for (Command* unit : targets) ApplyTargetBuff(*unit);
    co_await WaitForSeconds(2);
    for (Command* unit : targets) BuffText(*unit, BuffType1::RecEff_Down);
    co_await WaitForSeconds(1);
}

void Skill0027::ApplyTargetBuff(Command& unit) {
    // Changes no stat: the unit's heals read the buff while it lasts.
    auto lower = NewBuff(BuffType1::RecEff_Down, BuffType2::Bad);
    // The buff only carries the share; what it does to a heal happens where the heal is worked
    // out.
    lower->value = rec_eff_per;
    unit.AddBuff(lower);
    UnitView::Get().Ticker(unit.SideId("no0035", "no0036"), {unit.CharId(), 2});
}

// ---------------------------------------------------------------- sk0029

void Skill0029::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    atk_per = Fraction(2);
    spd_per = Fraction(3);
    hit_per = Fraction(4);
}

// The camera stays on the whole field.
void Skill0029::Execute() { Run(DelayExecute(), "Skill0029.DelayExecute", false); }

engine::Routine Skill0029::DelayExecute() {
    UnitView::Get().PlaceEffectAtPoint(kEffectPoint, "Skill0029");
    // Ten sounds 0.1 seconds apart, so the buffs come about one second after the effect appears.
    for (int played = 0; played < 10; ++played) {
        Sound("sfx_sk0029");
        co_await WaitForSeconds(0.1);
    }
    // The area holds both sides' units as they stood when the order was made.
    const Command& caster = *Caster();
    // Sorted by side while the buffs are given, so that after the wait each unit gets the text
    // that matches its buff.
    std::vector<Command*> own, other;
    for (Command* unit : TargetUnits()) {
        if (unit->side == caster.side) {
            ApplyAlianceTargetBuff(*unit);
            own.push_back(unit);
        } else {
            ApplyEnemyTargetBuff(*unit);
            other.push_back(unit);
        }
    }
    co_await WaitForSeconds(0.5);
    for (Command* unit : own) BuffTextDouble(*unit, BuffType1::Atk_Up, BuffType1::Spd_Up);
    for (Command* unit : other) BuffText(*unit, BuffType1::Hit_Down);
    co_await WaitForSeconds(2);
}

void Skill0029::ApplyAlianceTargetBuff(Command& unit) {
    auto atk = PrepareStatBuff(unit, BuffType1::Atk_Up, BuffType2::Good, StatId::Atk, atk_per);
    // Spd_Up takes its share off the Speed stat: a lower value there means a faster unit, hence
    // the minus.
    auto spd = PrepareStatBuff(unit, BuffType1::Spd_Up, BuffType2::Good, StatId::Speed, -spd_per);
    StatLine(unit, StatId::Atk, 1);
    StatLine(unit, StatId::Speed, 1);
    unit.AddBuff(atk);
    unit.AddBuff(spd);
}

void Skill0029::ApplyEnemyTargetBuff(Command& unit) {
    // One buff records the change of all three slots. With a critical value of 30 and hit_per 0.5,
    // that slot's hit falls by 15; a slot without a weapon is skipped.
    auto hit = NewBuff(BuffType1::Hit_Down, BuffType2::Bad);
    // A share of the weapon's critical value, not of its hit; hit may fall below 0.
    for (int slot = 0; slot < 3; ++slot)
        if (const Weapon_Stat* w = unit.GetWeaponStat(slot)) unit.ChangeStat(*hit, StatId::Hit, slot, -w->cri * hit_per);
    StatLine(unit, StatId::Hit, 2);
    unit.AddBuff(hit);
}

}  // namespace units
