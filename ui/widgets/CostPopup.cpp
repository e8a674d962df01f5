/*
 * Builds and runs a yes/no popup that shows a price in one currency and a message. Build creates
 * the widgets, Init connects the buttons, and SetInfo fills in the price and text. A click stores
 * the answer in isAgree and then asks PopupManager to close the popup. The answer outlasts Pause,
 * which clears only the text, and goes back to None on Resume.
 */
#include "ui/widgets/CostPopup.h"

#include "data/AmiscTexts.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include <algorithm>

CostPopup* CostPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 420);
    auto* popup = f.root->AddComponent<CostPopup>();
    popup->widgets._RectGoodsGroup = ui::look::Group(f.box, "_RectGoodsGroup", {0, 130}, {400, 64});
    // One entry per currency, all at the same place: only the asked one is shown.
    const GOODSTYPE kinds[] = {GOODSTYPE::fuel, GOODSTYPE::money, GOODSTYPE::crystal};
    // Paired by index with kinds, so both arrays must keep the same order and length.
    const char* icons[] = {"icon_fuel", "icon_money", "icon_crystal"};
    for (int i = 0; i < 3; ++i) {
        GoodsItem item;
        item._GoodsType = kinds[i];
        item._RectItem = ui::look::Group(popup->widgets._RectGoodsGroup, std::string("_RectItem_") + icons[i], {0, 0}, {400, 64});
        ui::look::Picture(item._RectItem, icons[i], {-120, 0}, {64, 64});
        item._TextCost = ui::look::Label(item._RectItem, "_TextCost", {40, 0}, {240, 64}, PopupLook::kTitleSize);
        popup->widgets._GoodsItems.push_back(item);
    }
    popup->widgets._TextContent = ui::look::Label(f.box, "_TextContent", {0, 10}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 160},
                                          PopupLook::kBodySize);
    // Half of one button plus half the margin puts the two centres a button width and a margin
    // apart, leaving one margin between them.
    const float x = (PopupLook::kButtonWidth + PopupLook::kMargin) / 2;
    popup->widgets._Button_NO = PopupLook::BottomButton(f, "_Button_NO", "아니오", -x, false);
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "예", x, true);
    return popup;
}

// Each call adds listeners, so it belongs once per popup; a second call would make one click run
// its handler twice.
void CostPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_NO) widgets._Button_NO->onClick.AddListener([this] { NOClick(); });
}

void CostPopup::SetInfo(GOODSTYPE goodsType, int cost, const std::optional<std::string>& msg,
                        const std::optional<std::string>& phrase) {
    SetGoods(goodsType, cost);
    SetContent(msg, phrase);
}

void CostPopup::SetGoods(GOODSTYPE goodsType, int cost) {
    const bool listed = std::any_of(widgets._GoodsItems.begin(), widgets._GoodsItems.end(),
                                    [goodsType](const GoodsItem& g) { return g._GoodsType == goodsType; });
    // A cost of 0 is still shown; a negative cost or a currency without an entry hides the whole
    // group.
    const bool show = cost >= 0 && listed;
    if (show) {
        for (GoodsItem& g : widgets._GoodsItems) {
            const bool mine = g._GoodsType == goodsType;
            if (mine && g._TextCost) g._TextCost->SetText(engine::Composite("{0:N0}", {cost}));
            // Hides the other currencies, including one left visible by an earlier call.
            if (g._RectItem) g._RectItem->gameObject()->SetActive(mine);
        }
    }
    if (widgets._RectGoodsGroup) widgets._RectGoodsGroup->gameObject()->SetActive(show);
}

// msg wins over phrase and is used as the text itself, while phrase is a key looked up through
// ui::GetText. An empty msg still counts as given; only when both are absent is the label hidden.
void CostPopup::SetContent(const std::optional<std::string>& msg, const std::optional<std::string>& phrase) {
    if (!widgets._TextContent) return;
    if (msg) {
        // An earlier call with neither text may have switched the label off.
        widgets._TextContent->gameObject()->SetActive(true);
        Define::Amisc::SetLocalizedText(widgets._TextContent, *msg);
    } else if (phrase) {
        widgets._TextContent->gameObject()->SetActive(true);
        Define::Amisc::SetLocalizedText(widgets._TextContent, ui::GetText(*phrase));
    } else {
        widgets._TextContent->gameObject()->SetActive(false);
    }
}

void CostPopup::OKClick() {
    // Set before ClosePopup, so whatever runs during the close already finds the answer.
    isAgree = Check::Agree;
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void CostPopup::NOClick() {
    isAgree = Check::Disagree;
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void CostPopup::ResetData() {
    if (widgets._TextContent) widgets._TextContent->SetText({});
}

// Forgets the previous answer, so a reused popup doesn't start out agreed or refused.
void CostPopup::Resume() { isAgree = Check::None; }
void CostPopup::Pause() { ResetData(); }
void CostPopup::Open() { gameObject()->SetActive(true); }
void CostPopup::Dismiss() { gameObject()->SetActive(false); }
