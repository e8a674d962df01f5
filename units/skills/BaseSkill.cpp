/*
 * Turns a battle order into a ready skill and gives the skills their shared helpers. GetSkill
 * takes the id from the order's row, has MakeSkill create the object and runs its Init, leaving
 * Execute to the caller. Init keeps the order, and Caster later finds the attacker through it, so
 * Init has to come first.
 */
#include "units/skills/BaseSkill.h"

#include "battle/B_BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "units/Command.h"

namespace units {

BaseSkill::BaseSkill()
    : str_sfx_explosion_small{"explosion_small_01", "explosion_small_02", "explosion_small_03", "explosion_small_04"} {}

void BaseSkill::Init(std::shared_ptr<battle::Battle_Info> info) {
    battle_info = std::move(info);
    // Read through battle_info, since info is empty after the move.
    skill_info = battle_info ? battle_info->skill_info : nullptr;
}

// Only a flag of exactly 1 scales: with 0 or 2, a parameter of 20 stays 20.
float BaseSkill::GetValue(int is_percent, int param) {
    return is_percent == 1 ? static_cast<float>(param) * 0.01f : static_cast<float>(param);
}

Command* BaseSkill::Caster() const { return battle_info ? dynamic_cast<Command*>(battle_info->Attacker) : nullptr; }

const std::string& BaseSkill::RandomExplosionSound() const {
    // Presentation only: the battle's own source stays untouched, so a battle replays from its seed.
    return str_sfx_explosion_small[static_cast<size_t>(engine::Random::Range(0, 4))];
}

std::shared_ptr<battle::BaseBuff> BaseSkill::MakeBuff(const std::string& id, Define::BuffType1 kind,
                                                     Define::BuffType2 good, int turn) {
    auto buff = std::make_shared<battle::BaseBuff>();
    buff->id = id;
    buff->type01 = kind;
    buff->type02 = good;
    buff->turn = turn;
    buff->time = battle::B_BattleManager::battle_time;
    return buff;
}

void BaseSkill::DivisionDamage(int div, const Damage_Info& damInfo, Command* target) {
    if (!target) return;
    // Works on a copy, so the caller's hit keeps its whole damage for the next part: 90 in 9 parts
    // gives 10 on each call.
    Damage_Info part = damInfo;
    // A part count below 1 deals the whole hit at once rather than dividing by it.
    part.damage = div >= 1 ? damInfo.damage / static_cast<float>(div) : damInfo.damage;
    target->Hit(part);
}

std::shared_ptr<BaseSkill> BaseSkill::GetSkill(std::shared_ptr<battle::Battle_Info> info) {
    if (!info || !info->skill_info) {
        engine::Log::Warning("a skill order without its skill row is not played");
        return nullptr;
    }
    const std::string id = info->skill_info->id.str();
    bool known = false;
    std::shared_ptr<BaseSkill> skill = MakeSkill(id, known);
    if (!skill) {
        if (known) engine::Log::Warning("skill {} is not in this build and is not played", id);
        else engine::Log::Warning("skill id \"{}\" names no skill and is not played", id);
        return nullptr;
    }
    // Init is virtual, so the class picked by the id reads its own parameters here.
    skill->Init(std::move(info));
    return skill;
}

}  // namespace units
