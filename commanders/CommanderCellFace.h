#pragma once
// The face a commander's carousel cell shows, the same in every screen that lists commanders in a
// carousel: his icon, branch, grade and grade edge, "Lv.{0}" and his name.
#include "commanders/CharRules.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace commanders {

// Draws the face on the cell's widgets (any of them may be missing); returns his table row, or
// null when the table lacks it (then only the icon, level and name are drawn).
template <class Widgets>
const Character_Info* ShowCommanderFace(Widgets& w, const ServerData& store, const UserCharInven_Info& row) {
    namespace A = Define::Amisc;
    const Character_Info* info = CharacterOf(store, row.cha_id);
    if (w._Image_Icon) w._Image_Icon->SetTexture(A::GetCharacterIconTexture(row.cha_id));
    if (info) {
        if (w._Image_Property) w._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
        if (w._Image_Rating) w._Image_Rating->SetTexture(A::GetRatingTexture(info->rating_id));
        if (w._Image_RatingEdge) w._Image_RatingEdge->SetTexture(A::GetRatingEdgeTexture(info->rating_id));
    }
    if (w._Text_Lv) w._Text_Lv->SetText(engine::Composite("Lv.{0}", {row.level}));
    A::SetLocalizedText(w._Text_Name, Define::Localized::CHA, row.cha_id, false);
    return info;
}

}  // namespace commanders
