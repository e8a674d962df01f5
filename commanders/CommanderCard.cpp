/*
 * Fills a commander card from two records: the owned row gives illustration and level, the table
 * row grade, branch and name.
 */
#include "commanders/CommanderCard.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/CharacterTables.h"
#include "data/UserRecords.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;

void CommanderCard::Fill(const UserCharInven_Info* row, const Character_Info* info) const {
    if (_Parent) _Parent->SetActive(true);
    if (row && info) {
        if (_Image_Character) _Image_Character->SetTexture(A::GetCharacterIlluTexture(row->cha_id.view()));
        if (_Image_Grade) _Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id.view()));
        if (_Image_Property) _Image_Property->SetTexture(A::GetPropertyTexture(info->property_id.view()));
        A::SetLocalizedText(_Text_Name, Define::Localized::CHA, info->id.view(), false);
    }
    // The level needs only the owned row: at level 30 it reads "Lv.30" even when the table row is
    // missing and the pictures and name stay unchanged.
    if (_Text_Lv) _Text_Lv->SetText(row ? engine::Composite("Lv.{0}", {row->level}) : "-");
}
