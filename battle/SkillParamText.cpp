#include "battle/SkillParamText.h"

#include "ui/widgets/ItemExplainPopup.h"

namespace battle {

std::string InsertSkillParam(const Skill_Info& skill, std::string_view info) {
    return ItemExplainPopup::InsertSkillParam(std::string(info), skill);
}

}  // namespace battle
