/*
 * Picks the icon and level label for an ability, with the skill icon taking precedence over the
 * ability's own.
 */
#include "commanders/TrainingIcon.h"

#include "data/AmiscAssets.h"
#include "data/CharacterTables.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <array>

namespace trainingui {

const char* RomanLevel(int level) {
    static constexpr std::array<const char*, 5> kNumerals = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
    // Level 4 reads index 3, "Ⅳ"; levels 0 and 6 give null, which callers must test.
    return level >= 1 && level <= 5 ? kNumerals[static_cast<size_t>(level - 1)] : nullptr;
}

void ShowTrainingIcon(engine::RawImage* icon, engine::Text* level, const CharacterTacticalTrainingAbility_Info& ability) {
    namespace A = Define::Amisc;
    if (!Define::TableRows::IsNone(ability.skill_id)) {
        if (icon) icon->SetTexture(A::GetSkillIcon(ability.skill_id.view()));
        if (level) level->gameObject()->SetActive(false);
        return;
    }
    if (icon) icon->SetTexture(A::GetTacticalTrainingIcon(ability.icon_name.view()));
    if (!level) return;
    if (ability.level == 0) {
        level->gameObject()->SetActive(false);
    } else if (const char* numeral = RomanLevel(ability.level)) {
        // The label may have been hidden by an earlier ability with a skill or level 0, so it is
        // switched on again.
        level->gameObject()->SetActive(true);
        level->SetText(numeral);
    }
}

}  // namespace trainingui
