/*
 * Chooses a reward's icon from the prefix of its id and collects a grade along the way. After a
 * match, the grade alone decides whether the badge shows.
 */
#include "campaign/RewardImage.h"

#include "data/AmiscAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/ItemLookup.h"

namespace campaign {

namespace A = Define::Amisc;

bool SetRewardImage(engine::RawImage* item, engine::RawImage* rating, const std::string& id) {
    std::string grade;
    if (ui::item::HasPrefix(id, "sc")) {
        item->SetTexture(A::GetMaterialIconTexture(id));
    } else if (ui::item::HasPrefix(id, "ch")) {
        item->SetTexture(A::GetCharacterRectIconTexture(id));
        if (const Character_Info* row = ui::item::Character(id)) grade = row->rating_id.str();
    } else if (ui::item::HasPrefix(id, "ar")) {
        item->SetTexture(A::GetArmoryIconTexture(id));
        if (const Armory_Info* row = ui::item::Armory(id)) grade = row->rating_id.str();
    } else if (ui::item::HasPrefix(id, "bm")) {
        item->SetTexture(A::GetMaterialIconTexture("bm_icon"));
    } else if (ui::item::HasPrefix(id, "bp")) {
        // The picture comes from the made armory's property_id, not from the blueprint's own id.
        const Armory_Info* made = ui::item::MadeArmory(id);
        item->SetTexture(A::GetBlueprintIconTexture(made ? made->property_id.view() : ""));
        if (made) grade = made->rating_id.str();
    } else if (ui::item::HasPrefix(id, "md")) {
        item->SetTexture(A::GetMedalIconTexture(id));
    } else {
        return false;
    }
    // The state is set both ways for reused cells: a medal shown after a graded commander has to
    // switch the badge off.
    rating->gameObject()->SetActive(!grade.empty());
    if (!grade.empty()) rating->SetTexture(A::GetRatingTexture(grade));
    return true;
}

}  // namespace campaign
