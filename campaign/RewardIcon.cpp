/*
 * Builds a square reward cell in code and fills it with one item's picture and count. Build
 * creates the widgets and wires the button once; SetInfo can then be called again to show another
 * item. The id kept by SetInfo is what the tap and hold handlers pass on.
 */
#include "campaign/RewardIcon.h"

#include "campaign/RewardImage.h"

#include "battle/B_UIManager.h"
#include "engine/format/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/widgets/LongButton.h"

namespace campaign {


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
    // The callbacks are looked up when the press fires, so an owner can set OnSetDetail and
    // OnReSetDetail after Build; while they are empty, holding does nothing.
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
    // Activating first brings back a cell that an earlier id had hidden.
    gameObject()->SetActive(true);
    if (!SetRewardImage(_Image_Item, _Image_Rating, dataID)) {
        gameObject()->SetActive(false);
        return;
    }
    _Text_Count->SetText(engine::FormatValue(ea, "N0"));
}

void RewardIcon::OnClick() {
    if (battle::B_UIManager* ui = battle::BattleUI()) ui->OpenItemExplainPopup(m_id);
}

}  // namespace campaign
