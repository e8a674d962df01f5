#include "units/skills/CareSkills.h"

#include "units/Command.h"
#include "units/UnitTables.h"

namespace units {

using engine::WaitForSeconds;

// ---------------------------------------------------------------- sk0021

void Skill0021::Execute() { Run(DelayExecute(), "Skill0021.DelayExecute"); }

engine::Routine Skill0021::DelayExecute() {
    Command* target = Target();
    ZoomIn(TargetTile());
    ApplyTargetBuff(target);
    Sound("sfx_sk0021");
    co_await WaitForSeconds(2);
    // The label only: the refill needs no buff.
    if (target) BuffText(*target, BuffType1::Temp_Ammo);
    co_await WaitForSeconds(1);
}

void Skill0021::ApplyTargetBuff(Command* unit) {
    if (!unit) return;
    for (int slot = 0; slot < 3; ++slot)
        if (unit->command_info && unit->command_info->weapon_info[static_cast<size_t>(slot)])
            unit->RecorveryAmmo(slot, unit->max_ammo[static_cast<size_t>(slot)]);
    // Only the own side's ticker names the refill.
    if (unit->side == battle::Side::Alians) UnitView::Get().Ticker("no0014", {unit->CharId(), SkillName(SkillId())});
    HealOverTime(*unit);
    Effect(*unit, "Skill0021");
}

// ---------------------------------------------------------------- sk0025

void Skill0025::Execute() { Run(DelayExecute(), "Skill0025.DelayExecute"); }

engine::Routine Skill0025::DelayExecute() {
    ZoomIn(TargetTile());
    ApplyTargetBuff(Target());
    Sound("sfx_sk0025");
    co_await WaitForSeconds(2);
}

void Skill0025::ApplyTargetBuff(Command* unit) {
    if (!unit) return;
    HealOverTime(*unit);
    Effect(*unit, "Skill0025");
}

// ---------------------------------------------------------------- sk0026

void Skill0026::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    damage_per = Fraction(2);
}

void Skill0026::Execute() { Run(DelayExecute(), "Skill0026.DelayExecute"); }

engine::Routine Skill0026::DelayExecute() {
    // The area is the tile of the weakest unit when the order was made; whoever stands there now
    // is protected.
    const std::vector<Command*> units = TargetUnits();
    Command* guarded = !battle_info->List_Target_Tile.empty() && !units.empty() &&
                               units.front()->tile == battle_info->List_Target_Tile.front()
                           ? units.front()
                           : nullptr;
    // With nobody to protect the camera still shows the caster, so it has a move to come back from.
    ZoomIn(guarded ? *guarded : *Caster());
    if (guarded) ApplyTargetBuff(*guarded);
    Sound("sfx_sk0026");
    co_await WaitForSeconds(2);
    if (guarded) BuffText(*guarded, BuffType1::Damage_Share);
    co_await WaitForSeconds(1);
}

void Skill0026::ApplyTargetBuff(Command& unit) {
    auto share = NewBuff(BuffType1::Damage_Share, BuffType2::Good);
    share->value = damage_per;
    share->attacker = Caster();
    unit.AddBuff(share);
    Effect(unit, "Skill0026");
}

}  // namespace units
