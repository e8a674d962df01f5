#include "units/skills/BaseSkill.h"

#include "engine/core/Log.h"
#include "units/Command.h"
#include "units/skills/PassiveSkills.h"

namespace units {

void BaseSkill::Init(std::shared_ptr<battle::Battle_Info> info) {
    battle_info = std::move(info);
    skill_info = battle_info ? battle_info->skill_info : nullptr;
}

float BaseSkill::GetValue(int is_percent, int param) {
    return is_percent == 1 ? static_cast<float>(param) * 0.01f : static_cast<float>(param);
}

Command* BaseSkill::Caster() const { return battle_info ? dynamic_cast<Command*>(battle_info->Attacker) : nullptr; }

std::shared_ptr<BaseSkill> BaseSkill::GetSkill(std::shared_ptr<battle::Battle_Info> info) {
    if (!info || !info->skill_info) {
        engine::Log::Warning("a skill order without its skill row is not played");
        return nullptr;
    }
    std::shared_ptr<BaseSkill> skill = MakePassiveSkill(info->skill_info->id);
    if (!skill) {
        engine::Log::Warning("skill {} has no class in this build", info->skill_info->id);
        return nullptr;
    }
    skill->Init(std::move(info));
    return skill;
}

}  // namespace units
