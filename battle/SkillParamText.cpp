#include "battle/SkillParamText.h"

#include "data/CharacterTables.h"
#include "engine/format/Format.h"

#include <algorithm>
#include <array>
#include <span>

namespace battle {

std::string InsertSkillParam(const Skill_Info& skill, std::string_view info) {
    const auto braces = static_cast<size_t>(std::count(info.begin(), info.end(), '{'));
    if (braces == 0) return std::string(info);
    if (braces > 4) return {};
    const std::array<engine::FormatArg, 4> params{skill.param1, skill.param2, skill.param3, skill.param4};
    // The texts come from the tables: only the numbered places with a parameter are filled.
    return engine::Tolerant(info, std::span<const engine::FormatArg>(params.data(), braces));
}

}  // namespace battle
