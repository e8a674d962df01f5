#pragma once
// A skill's explanation text with its table parameters put in: the text names them "{0}" to
// "{3}", in the order param1 to param4.
#include <string>
#include <string_view>

struct Skill_Info;

namespace battle {

// As many parameters as the text has "{" (1 to 4); a text without any is returned as it is, and
// one with 5 or more, which no skill row can fill, gives the empty text.
std::string InsertSkillParam(const Skill_Info& skill, std::string_view info);

}  // namespace battle
