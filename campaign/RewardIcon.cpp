#include "campaign/RewardIcon.h"

#include "battle/B_UIManager.h"
#include "data/AmiscAssets.h"
#include "engine/format/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/widgets/ItemLookup.h"
#include "ui/widgets/LongButton.h"

namespace campaign {

namespace A = Define::Amisc;

RewardIcon* RewardIcon::Build(engine::Transform* parent) {
    engine::RectTransform* cell = screenui::Panel("RewardIcon", parent, {0.5f, 0.5f}, {0, 0}, {kSize, kSize}, PopupLook::kPanel);
    auto* icon = cell->gameObject()->AddComponent<RewardIcon>();
    icon->_Parent = cell;
    icon->_Image_Item = screenui::Picture("_Image_Item", cell, {0.5f, 0.5f}, {0, 4}, {kSize - 12, kSize - 12});
    icon->_Image_Rating = screenui::Picture("_Image_Rating", cell, {0, 1}, {18, -18}, {32, 32});
    icon->_Text_Count = screenui::Label("_Text_Count", cell, {0.5f, 0}, {0, 12}, {kSize - 4, 22}, PopupLook::kSmallSize);
    // The whole cell takes the touches.
    cell->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    icon->_Button = cell->gameObject()->AddComponent<LongButton>();
    icon->_Button->onClick.AddListener([icon] { icon->OnClick(); });
    icon->_Button->onLongPress.AddListener([icon] {
        if (icon->OnSetDetail) icon->OnSetDetail(icon->_Parent, icon->m_id);
    });
    icon->_Button->onUp.AddListener([icon] {
        if (icon->OnReSetDetail) icon->OnReSetDetail();
    });
    return icon;
}

void RewardIcon::SetInfo(const std::string& dataID, int64_t ea) {
    m_id = dataID;
    gameObject()->SetActive(true);
    std::string rating;
    if (ui::item::HasPrefix(dataID, "sc")) {
        _Image_Item->SetTexture(A::GetMaterialIconTexture(dataID));
    } else if (ui::item::HasPrefix(dataID, "ch")) {
        _Image_Item->SetTexture(A::GetCharacterRectIconTexture(dataID));
        if (const Character_Info* row = ui::item::Character(dataID)) rating = row->rating_id.str();
    } else if (ui::item::HasPrefix(dataID, "ar")) {
        _Image_Item->SetTexture(A::GetArmoryIconTexture(dataID));
        if (const Armory_Info* row = ui::item::Armory(dataID)) rating = row->rating_id.str();
    } else if (ui::item::HasPrefix(dataID, "bm")) {
        _Image_Item->SetTexture(A::GetMaterialIconTexture("bm_icon"));
    } else if (ui::item::HasPrefix(dataID, "bp")) {
        const Armory_Info* made = ui::item::MadeArmory(dataID);
        _Image_Item->SetTexture(A::GetBlueprintIconTexture(made ? made->property_id.view() : ""));
        if (made) rating = made->rating_id.str();
    } else if (ui::item::HasPrefix(dataID, "md")) {
        _Image_Item->SetTexture(A::GetMedalIconTexture(dataID));
    } else {
        gameObject()->SetActive(false);
        return;
    }
    _Image_Rating->gameObject()->SetActive(!rating.empty());
    if (!rating.empty()) _Image_Rating->SetTexture(A::GetRatingTexture(rating));
    _Text_Count->SetText(engine::FormatValue(ea, "N0"));
}

void RewardIcon::OnClick() {
    if (battle::B_UIManager* ui = battle::BattleUI()) ui->OpenItemExplainPopup(m_id);
}

}  // namespace campaign
