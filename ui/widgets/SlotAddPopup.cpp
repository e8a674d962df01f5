/*
 * Shows the present and the enlarged slot count of one inventory with the price, and buys the
 * enlargement on OK. Build creates and binds the widgets, Init attaches the button handlers, and
 * SetInfo picks the inventory that the count texts and OKClick then work on. A purchase is first
 * checked against the player's crystals, then sent to the server; the answer is written into the
 * shared ServerData before the registered inventory screen is redrawn.
 */
#include "ui/widgets/SlotAddPopup.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

namespace {

// The table's rows are taken by position: commanders, armory, storage.
const InvenLimit_Info* LimitRow(int type) {
    // A missing store, a negative type and a type past the end of the list all give null, so
    // callers must test the row before using it.
    const ServerData* store = ServerData::Instance;
    if (!store || type < 0 || static_cast<size_t>(type) >= store->List_InvenLimit.size()) return nullptr;
    return store->List_InvenLimit[static_cast<size_t>(type)].get();
}

// The slot count of the inventory in the store's record or an answer; null for another type.
template <class Counts>
auto SlotCount(Counts& limit, int type) -> decltype(&limit.cha) {
    // The return type follows the constness of limit: a const record yields a pointer for reading
    // only, the store's mutable record one that OKClick can assign through.
    switch (type) {
        case 0: return &limit.cha;
        case 1: return &limit.armory;
        case 2: return &limit.depot;
        default: return nullptr;
    }
}

std::string N0(int64_t v) { return engine::FormatValue(v, "N0"); }

}  // namespace

SlotAddPopup* SlotAddPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 480);
    auto* popup = f.root->AddComponent<SlotAddPopup>();
    PopupLook::Title(f, ui::LabelText("슬롯 확장"));
    popup->widgets._Text_Before = ui::look::Label(f.box, "_Text_Before", {-150, 110}, {200, 48}, PopupLook::kTitleSize);
    ui::look::Label(f.box, "Arrow", {0, 110}, {60, 48}, PopupLook::kTitleSize)->SetText("→");
    popup->widgets._Text_After = ui::look::Label(f.box, "_Text_After", {150, 110}, {200, 48}, PopupLook::kTitleSize);
    ui::look::Picture(f.box, "icon_crystal", {-60, 40}, {48, 48});
    popup->widgets._Text_Cost = ui::look::Label(f.box, "_Text_Cost", {40, 40}, {160, 48}, PopupLook::kBodySize);
    popup->widgets._Text_Guide = ui::look::Label(f.box, "_Text_Guide", {0, -50}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 100},
                                         PopupLook::kSmallSize);
    // Offsets of -x and x set the two buttons one button width plus one margin apart.
    const float x = (PopupLook::kButtonWidth + PopupLook::kMargin) / 2;
    popup->widgets._Button_Cancel = PopupLook::BottomButton(f, "_Button_Cancel", "취소", -x, false);
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", x, true);
    return popup;
}

void SlotAddPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
}

void SlotAddPopup::SetInfo(int type) {
    // Must be set before the call below, because SetSlotCountText reads nType instead of taking an
    // argument.
    nType = type;
    SetSlotCountText();
    const InvenLimit_Info* row = LimitRow(type);
    if (!row) {
        engine::Log::Error("no slot row for inventory {}", type);
        return;
    }
    if (widgets._Text_Cost) widgets._Text_Cost->SetText(N0(row->need_crystal));
    if (widgets._Text_Guide) {
        Define::Amisc::SetLocalizedText(widgets._Text_Guide, engine::Tolerant(ui::GetText(kGuideKey), {row->max}));
    }
}

void SlotAddPopup::SetSlotCountText() {
    const ServerData* store = ServerData::Instance;
    const InvenLimit_Info* row = LimitRow(nType);
    // With no record or row the labels keep whatever they showed before.
    if (!store || !store->UserInvenLimit || !row) return;
    const int* count = SlotCount(*store->UserInvenLimit, nType);
    if (!count) return;
    if (widgets._Text_Before) widgets._Text_Before->SetText(N0(*count));
    // The count is widened to 64 bits before the addition, so the sum cannot overflow an int. A
    // count of 50 with a block of 10 shows 50 before and 60 after.
    if (widgets._Text_After) widgets._Text_After->SetText(N0(int64_t{*count} + row->add_slot));
}

void SlotAddPopup::CancelClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void SlotAddPopup::OKClick() {
    B_SoundManager::PlayClick();
    ServerData* store = ServerData::Instance;
    const InvenLimit_Info* row = LimitRow(nType);
    Server* server = Server::Instance;
    if (!store || !store->User || !row || !server) {
        engine::Log::Error("the slot purchase needs the store, a signed-in player and the server");
        return;
    }
    // A balance equal to the price is enough. A smaller one swaps this popup for the alert, and no
    // request is sent.
    if (store->User->Crystal() < row->need_crystal) {
        if (PopupManager::Instance) {
            PopupManager::Instance->ClosePopup();
            PopupManager::Instance->OpenAlert(kNoCrystalKey, "");
        }
        return;
    }
    // The inventory and the price are copied for the callback, since the answer comes later, when
    // nType may have changed or the popup may be gone.
    const int inven = nType;
    const int price = row->need_crystal;
    // The handle lets the callback notice that the popup was destroyed meanwhile. Only the closing
    // step depends on it; the store and the screen are updated either way.
    engine::Handle<SlotAddPopup> self(this);
    server->RequestUserInvenSlotAdd(store->User->user_id, inven, [self, inven, price](const UserInvenSlotAdd_Rp& rp) {
        ServerData* data = ServerData::Instance;
        if (!data) return;
        if (data->UserInvenLimit && rp.data) {
            int* mine = SlotCount(*data->UserInvenLimit, inven);
            const int* sent = SlotCount(*rp.data, inven);
            // The answer carries a total, not an increment, so it replaces the stored count. The
            // counts of the other inventories are left alone.
            if (mine && sent) *mine = *sent;
        }
        ui::InventorySlotScreen* screen = ui::Service<ui::InventorySlotScreen>::Require("the slot purchase");
        if (screen) screen->SetSlotAddButton(inven);
        // The price is taken off before RefreshGoods so that the currency bar is redrawn after the
        // change: 500 crystals at a price of 100 leave 400.
        if (data->User) data->User->Crystal(data->User->Crystal() - price);
        if (screen) screen->RefreshGoods();
        if (self && PopupManager::Instance) PopupManager::Instance->ClosePopup();
    });
}

void SlotAddPopup::Open() { gameObject()->SetActive(true); }
void SlotAddPopup::Dismiss() { gameObject()->SetActive(false); }
