#pragma once
// A skill explanation with the skill's parameters in its place-holders: none stays as written,
// one to four take param1 onwards in order, five or more give the empty text. The one formatter
// is the item explanation popup's; the battle's widgets reach it here.
#include <string>
#include <string_view>

struct Skill_Info;

namespace battle {

std::string InsertSkillParam(const Skill_Info& skill, std::string_view info);

}  // namespace battle
