/*
 * Runs the popup that sells an item or picks how many units to mix. SetInfo stores the mode first,
 * then the item, and resets the count to 1; the step buttons then change the count through _Count,
 * which also rewrites the money text. The limit on the count comes from m_Ea when selling and from
 * m_MixInfo when mixing. OK either sends the sale to the server and books it in the reply, or
 * checks the cost, waits for the player's consent and passes the count to the storage panel's mix
 * board. Pause clears the item and recipe, and without an item neither route goes ahead.
 */
#include "base/SellItemPopup.h"

#include "base/MixBoard.h"
#include "base/StoragePanel.h"
#include "base/StorageScrollCon.h"
#include "armory/CraftRules.h"
#include "commanders/CharLook.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

#include <cstdint>

namespace A = Define::Amisc;
using base::ItemKind;
using Define::TableRows;

namespace {

// Gives null when there is no panel manager or the panel is not a StoragePanel, so callers test
// the result before they refresh the screen.
StoragePanel* Storage() {
    PanelManager* panels = PanelManager::Instance;
    return panels ? dynamic_cast<StoragePanel*>(panels->GetPanel(static_cast<int>(Define::Panel::Strorage))) : nullptr;
}

}  // namespace

// Builds the widgets in code under a new frame and stores their pointers in widgets. Click
// handlers are not attached here but in Init, so a freshly built popup does not yet react to its
// buttons.
SellItemPopup* SellItemPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 560);
    auto* popup = f.root->AddComponent<SellItemPopup>();
    Widgets& w = popup->widgets;
    w._LocalTitle = PopupLook::Title(f, "");
    w._ImageItem = ui::look::Picture(f.box, "_ImageItem", {-190, 120}, {120, 120});
    w._TextItemName = ui::look::Label(f.box, "_TextItemName", {60, 120}, {340, 48}, PopupLook::kBodySize);
    w._ButtonLeft = screenui::Button("_ButtonLeft", f.box, {0.5f, 0.5f}, {-200, 20}, {64, 56}, "◀", false);
    w._TextCount = ui::look::Label(f.box, "_TextCount", {-100, 20}, {120, 56}, PopupLook::kTitleSize);
    w._ButtonRight = screenui::Button("_ButtonRight", f.box, {0.5f, 0.5f}, {0, 20}, {64, 56}, "▶", false);
    w._Button5 = screenui::Button("_Button5", f.box, {0.5f, 0.5f}, {80, 20}, {80, 56}, "+5", false);
    w._Button10 = screenui::Button("_Button10", f.box, {0.5f, 0.5f}, {170, 20}, {80, 56}, "+10", false);
    w._ButtonMax = screenui::Button("_ButtonMax", f.box, {0.5f, 0.5f}, {250, 20}, {64, 56}, "MAX", false);
    w._LocalMoney = ui::look::Label(f.box, "_LocalMoney", {-120, -70}, {200, 48}, PopupLook::kBodySize);
    w._TextMoney = ui::look::Label(f.box, "_TextMoney", {100, -70}, {240, 48}, PopupLook::kTitleSize);
    // Half of one button plus one margin, used as -x and +x, leaves exactly one margin between the
    // two centred buttons. With a width of 200 and a margin of 20, x is 110, so each button starts
    // 10 from the middle.
    const float x = (PopupLook::kButtonWidth + PopupLook::kMargin) / 2;
    w._ButtonNO = PopupLook::BottomButton(f, "_ButtonNO", "취소", -x, false);
    w._ButtonOK = PopupLook::BottomButton(f, "_ButtonOK", "확인", x, true);
    return popup;
}

// The Has test makes repeated calls harmless: the first registration stays, and the popup itself
// is built only when the template is instantiated.
void SellItemPopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

// The flag keeps a second call from adding the listeners again, which would make one click step
// the count twice.
void SellItemPopup::Init() {
    if (initialised_) return;
    initialised_ = true;
    const std::pair<engine::Button*, void (SellItemPopup::*)()> binds[] = {
        {widgets._ButtonLeft, &SellItemPopup::OnClickLeft}, {widgets._ButtonRight, &SellItemPopup::OnClickRight},
        {widgets._Button5, &SellItemPopup::OnClick5},       {widgets._Button10, &SellItemPopup::OnClick10},
        {widgets._ButtonMax, &SellItemPopup::OnClickMax},   {widgets._ButtonOK, &SellItemPopup::OnClickOK},
        {widgets._ButtonNO, &SellItemPopup::OnClickNO}};
    // The handler is copied into the listener because binds is a local array that is gone when
    // Init returns. A widget that is null is skipped.
    for (const auto& [button, handler] : binds)
        if (button) button->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
}

void SellItemPopup::Open() { gameObject()->SetActive(true); }
void SellItemPopup::Dismiss() { gameObject()->SetActive(false); }

// The count is reset while the item is still set, so the money text also falls back to the price
// of one unit. In the other order _Count would find no item and leave the old amount on display.
void SellItemPopup::Pause() {
    _Count(1);
    m_Ea = 0;
    m_ItemInfo.reset();
    m_MixInfo = nullptr;
}

// The mode has to be set before the item, because the second call ends up in _Count, which reads
// _State to choose between sale price and mixing cost.
void SellItemPopup::SetInfo(STATE state, const ItemContainer& itemInfo) {
    SetState(state, &itemInfo);
    SetInfo(&itemInfo);
}

void SellItemPopup::SetState(STATE state, const ItemContainer* item) {
    _State = state;
    const bool sell = state == STATE::sell;
    charshow::SetText(widgets._LocalTitle, ui::LabelText(sell ? "아이템판매" : "조합"));
    charshow::SetText(widgets._LocalMoney, ui::LabelText(sell ? "판매금" : "군자금"));
    // The recipe is looked up only for mixing and is null when the item has none, which turns the
    // step and MAX buttons into no-ops. Selling leaves m_MixInfo as it was, since no selling path
    // reads it.
    if (!sell) m_MixInfo = item ? base::RecipeOf(TableRows::Store(), item->_ID) : nullptr;
}

// Keeps its own copy of the item, so the caller's object need not outlive the call. The copy is
// made before _Count(1), which prices the item held in m_ItemInfo. The kind derived from the id
// then decides the owned amount, the name, the picture and whether the count can be changed. With
// null, only the item and the count are reset.
void SellItemPopup::SetInfo(const ItemContainer* item) {
    if (item) m_ItemInfo = *item;
    else m_ItemInfo.reset();
    _Count(1);
    if (!item) return;
    const ServerData& store = TableRows::Store();
    const std::string& id = item->_ID;
    switch (base::KindOf(id)) {
    case ItemKind::blueprint: {
        m_Ea = base::OwnedCount(store, *item);
        const Armory_Info* armory = armory::RowsOf(store, id).armory;
        const std::string name = armory ? A::GetLocalizedString(Define::Localized::AR, armory->id.view(), false) : std::string();
        // The armory's name is followed by the localized word for a blueprint, so a name "X" reads
        // "X 설계도". Without an armory row the name part is empty and the picture is not changed.
        A::SetLocalizedText(widgets._TextItemName, engine::Composite("{0} {1}", {name, Define::Localizing::GetText("설계도")}));
        if (widgets._ImageItem && armory) widgets._ImageItem->SetTexture(A::GetBlueprintIconTexture(armory->property_id.view()));
        SetInteractableButton(true);
        break;
    }
    case ItemKind::material:
        m_Ea = base::OwnedCount(store, *item);
        A::SetLocalizedText(widgets._TextItemName, Define::Localized::MATERIAL, id, false);
        if (widgets._ImageItem) widgets._ImageItem->SetTexture(A::GetMaterialIconTexture(id));
        SetInteractableButton(true);
        break;
    case ItemKind::medal:
        // A medal is handled as a single piece: the owned amount is fixed at 1 and the count
        // buttons are disabled, so the count stays at the 1 set above.
        m_Ea = 1;
        A::SetLocalizedText(widgets._TextItemName, Define::Localized::MEDAL, id, false);
        if (widgets._ImageItem) widgets._ImageItem->SetTexture(A::GetMedalIconTexture(id));
        SetInteractableButton(false);
        break;
    case ItemKind::none: break;
    }
}

void SellItemPopup::SetInteractableButton(bool on) {
    for (engine::Button* b : {widgets._ButtonLeft, widgets._ButtonRight, widgets._Button5, widgets._Button10, widgets._ButtonMax})
        if (b) b->SetInteractable(on);
}

// The one place where the count changes, so the number, the money text and m_Count stay in step.
// It does not clamp: callers pass a count already limited by the rules in base. Without an item
// the money text is left alone.
void SellItemPopup::_Count(int count) {
    charshow::SetText(widgets._TextCount, std::to_string(count));
    if (m_ItemInfo) {
        const ServerData& store = TableRows::Store();
        std::int64_t money = 0;
        if (_State == STATE::sell) {
            // Widened before multiplying, because the product can exceed an int: 50,000 units at
            // 100,000 each make 5,000,000,000.
            money = static_cast<std::int64_t>(count) * base::SellMoney(store, *m_ItemInfo);
        } else if (const MaterialMix_Info* recipe = base::RecipeOf(store, m_ItemInfo->_ID)) {
            money = static_cast<std::int64_t>(count) * recipe->need_money;
        }
        charshow::SetText(widgets._TextMoney, engine::FormatValue(money, "N0"));
    }
    m_Count = count;
}

// Shared by the +1, +5 and +10 buttons. Selling leaves the limit to SellStep, which is given the
// owned amount m_Ea.
void SellItemPopup::Step(int step) {
    B_SoundManager::PlayClick();
    if (_State == STATE::sell) {
        _Count(base::SellStep(m_Count, m_Ea, step));
        return;
    }
    if (!m_MixInfo) return;
    const ServerData& store = TableRows::Store();
    // A step that cannot be afforded in full falls back to the largest possible count instead of
    // being refused. From 4, a step of 5 asks for 9; if GetMaxCount gives 7, the count becomes 7.
    _Count(base::CheckMixAble(store, *m_MixInfo, m_Count + step) ? m_Count + step : base::GetMaxCount(store, *m_MixInfo));
}

void SellItemPopup::OnClickLeft() {
    B_SoundManager::PlayClick();
    _Count(base::SellLeft(m_Count));
}
void SellItemPopup::OnClickRight() { Step(1); }
void SellItemPopup::OnClick5() { Step(5); }
void SellItemPopup::OnClick10() { Step(10); }

void SellItemPopup::OnClickMax() {
    B_SoundManager::PlayClick();
    if (_State == STATE::sell) _Count(m_Ea);
    else if (m_MixInfo) _Count(base::GetMaxCount(TableRows::Store(), *m_MixInfo));
}

void SellItemPopup::OnClickNO() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

// Mixing runs as a routine because it has to wait for the player's answer over several frames; a
// sale is sent without a further question.
void SellItemPopup::OnClickOK() {
    B_SoundManager::PlayClick();
    if (_State == STATE::sell) CompleteSell();
    else StartRoutine(WaitMixAgree(), "WaitMixAgree");
}

void SellItemPopup::CompleteSell() {
    ServerData* store = ServerData::Instance;
    Server* server = Server::Instance;
    if (!store || !store->User || !server || !m_ItemInfo) return;
    // The item and count are copied into the reply handler, which does not capture the popup.
    // Pause may clear m_ItemInfo before the answer arrives.
    const ItemContainer item = *m_ItemInfo;
    const int m_type = base::SaleType(item);
    // Type 2 is identified by the item's own sequence number and sent with a count of 1; other
    // types go by item id with the chosen count.
    const std::string m_id = m_type == 2 ? std::to_string(item._Seq) : item._ID;
    const int count = m_type == 2 ? 1 : m_Count;
    // The reply belongs to the request: a sale the server granted is recorded even if the
    // popup has gone by then.
    server->RequestItemSell(store->User->user_id.str(), m_type, m_id, count, [item, count](const ItemSell_Rp& rp) {
        ServerData* s = ServerData::Instance;
        if (!s) return;
        // The money booked is the amount in the server's reply, not the one the popup displayed.
        // The store is updated first, since the goods and the list below are redrawn after it.
        base::ApplySale(*s, item, count, rp.get_money);
        if (StoragePanel* storage = Storage()) {
            storage->RefreshGoods();
            if (StorageScrollCon* grid = storage->widgets._Controller) {
                grid->SetList();
                grid->SetBottomDetail(nullptr);
            }
        }
        if (PopupManager* popups = PopupManager::Instance) {
            popups->ClosePopup();
            popups->OpenAlert("판매완료", "");
        }
    });
}

// Materials are checked before money, each with its own alert, and both before the question, so
// the player is not asked about a mix that cannot be paid for.
engine::Routine SellItemPopup::WaitMixAgree() {
    PopupManager* popups = PopupManager::Instance;
    const ServerData& store = TableRows::Store();
    if (!popups || !m_MixInfo || !m_ItemInfo) co_return;
    if (!base::CheckMixAbleMaterial(store, *m_MixInfo, m_Count)) {
        popups->OpenAlert("재료 부족", "");
        co_return;
    }
    const std::int64_t money = store.User ? store.User->money : 0;
    // Having exactly the cost is enough: 3 units at 500 need 1,500, so 1,500 passes and 1,499
    // brings the alert. A missing user counts as 0 money.
    if (money < static_cast<std::int64_t>(m_Count) * m_MixInfo->need_money) {
        popups->OpenAlert("군자금 부족", "");
        co_return;
    }
    ButtonAlert::Question q = popups->OpenButtonAlert("사용된 재료 경고", "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    // Any answer but Agree ends the routine here and leaves the popup open with its count.
    if (q.isAgree() != ButtonAlert::Check::Agree) co_return;
    // Taken into a local before the mix starts and the popup closes, because Pause sets m_Count
    // back to 1.
    const int count = m_Count;
    if (StoragePanel* storage = Storage(); storage && storage->widgets._MixBoard) storage->widgets._MixBoard->TryMix(count);
    if (PopupManager* p = PopupManager::Instance) p->ClosePopup();
}
