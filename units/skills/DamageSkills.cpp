#include "units/skills/DamageSkills.h"

#include "data/AmiscStats.h"
#include "engine/core/Random.h"
#include "units/Command.h"
#include "units/UnitView.h"

#include <algorithm>

namespace units {

using engine::WaitForSeconds;

namespace {

// The combat power of a unit's rows, without its live buffs; 0 for a stage enemy.
float PowerOf(const Command* unit) { return unit ? Define::Amisc::CalcPower(unit->command_info.get()) : 0.0f; }

}  // namespace

// ---------------------------------------------------------------- sk0002

void Skill0002::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    power_per = Fraction(1);
}

void Skill0002::Execute() {
    // The caster stands in its own area, so its power counts as well.
    float powers = 0;
    for (Command* unit : TargetUnits()) powers += PowerOf(unit);
    const float damage = powers * power_per;
    damage_info = Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, damage);
    // No camera move: the shells are seen across the whole field.
    Run(Attack(damage), "Skill0002.Attack", false);
}

engine::Routine Skill0002::Attack(float damage) {
    const bool ally = Caster()->side == battle::Side::Alians;
    std::vector<engine::Vec3> launch;
    // Where the shells leave from is presentation: the battle's own source stays untouched.
    for (int i = 0; i < div; ++i) launch.push_back({engine::Random::Range(500.0f, 1500.0f), -640, ally ? -700.0f : 700.0f});
    co_await WaitForSeconds(1);
    battle::HexTile* aim = TargetTile();
    engine::Handle<Command> target(Target());
    for (int shell = 0; shell < div; ++shell) {
        const engine::Vec3 from = launch[static_cast<size_t>(engine::Random::Range(0, div))];
        engine::Vec3 scatter = engine::Random::insideUnitSphere() * 40.0f;
        scatter.z = 0;
        if (aim) Shell("Skill0002", from, *aim->transform(), scatter, shot_speed, "Ef_Explosion_02");
        UnitView::Get().Sound("sfx_sk0002", "Bullet", true);
        auto self = Self<Skill0002>();
        After(shot_speed, [self, target] {
            DivisionDamage(self->div, self->damage_info, target.Get());
            self->ImpactShake();
            UnitView::Get().Sound(self->RandomExplosionSound(), "Explosion", true);
        });
        co_await WaitForSeconds(0.1);
    }
    if (Command* hit = target.Get()) DamageLine(*hit, damage);
    co_await WaitForSeconds(2);
}

// ---------------------------------------------------------------- sk0004

void Skill0004::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    power_per = Fraction(1);
    turn = Param(2);
    damage_per = Fraction(3);
}

void Skill0004::Execute() { Run(DelayExecute(), "Skill0004.DelayExecute"); }

engine::Routine Skill0004::DelayExecute() {
    ZoomIn(TargetTile());
    co_await WaitForSeconds(0.2);
    const float damage = PowerOf(Caster()) * power_per;
    damage_info = Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, damage);
    SkillHit(Target(), damage);
    ApplyTargetBuff(TargetTile());
    co_await WaitForSeconds(1);
    Sound("sfx_sk0004");
    co_await WaitForSeconds(1);
}

void Skill0004::ApplyTargetBuff(battle::HexTile* tile) {
    if (!tile) return;
    // Whoever stands on the tile now carries it, which may differ from the unit aimed at.
    if (auto* unit = dynamic_cast<Command*>(tile->_command)) {
        auto buff = NewBuff(BuffType1::JOF, BuffType2::Bad);
        buff->value = damage_per;
        buff->attacker = Caster();
        unit->AddBuff(buff);
    }
    Effect(tile, "Skill0004");
}

// ---------------------------------------------------------------- sk0008

void Skill0008::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    // The first portion comes at once, so the buff deals the others: one turn fewer.
    turn = std::max(0, Param(1) - 1);
    hp_per = Fraction(2);
}

void Skill0008::Execute() { Run(DelayExecute(), "Skill0008.DelayExecute"); }

engine::Routine Skill0008::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0008");
    Sound("sfx_sk0008");
    co_await WaitForSeconds(1);
    for (Command* unit : TargetUnits()) ApplyTargetBuff(*unit);
    co_await WaitForSeconds(1);
}

void Skill0008::ApplyTargetBuff(Command& unit) {
    // A row of one turn or less leaves nothing to spread: no hit and no buff.
    const auto portion = OverTimePortion(unit.max_hp * hp_per, turn);
    if (!portion) return;
    SkillHit(&unit, *portion);
    OverTimeBuff(unit, BuffType1::Damage0008, BuffType2::Bad, *portion, true);
}

// ---------------------------------------------------------------- sk0009

void Skill0009::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    power_per = Fraction(1);
    damage_per = Fraction(2);
}

void Skill0009::Execute() { Run(DelayExecute(), "Skill0009.DelayExecute"); }

engine::Routine Skill0009::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0009");
    Sound("sfx_sk0009_01");
    co_await WaitForSeconds(1);
    const float damage = PowerOf(Caster()) * power_per;
    SkillHit(Target(), damage);
    // The splash is shared by the tiles behind, empty ones included; a target at the back edge has none.
    const size_t tiles = battle_info->List_Target_Tile.size();
    if (tiles > 0) {
        const float splash = damage * damage_per / static_cast<float>(tiles);
        for (Command* unit : TargetUnits()) SkillHit(unit, splash);
    }
    ImpactShake();
    Sound("sfx_sk0009_02");
    co_await WaitForSeconds(1);
}

}  // namespace units
