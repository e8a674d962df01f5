#pragma once
// The table look-ups the unit's rules share: skill rows and names, and the medal effects of a
// unit's two medals.
#include "data/CharacterTables.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

class Command_Info;

namespace units {

engine::Ref<Skill_Info> FindSkill(const std::string& id);
// The localized name of a skill, for ticker lines.
std::string SkillName(const std::string& id);

// One effect slot of an equipped medal whose effect row has a given id.
struct MedalEffectSlot {
    std::string medal_id;
    int is_add_type = 0;
    int is_percent = 0;
    int param = 0;
};
// The first medal's slots, then the second's, each first slot then second; a slot whose effect
// row is missing is left out.
std::vector<MedalEffectSlot> MedalEffects(const Command_Info& info, const std::string& effect_id);

}  // namespace units
