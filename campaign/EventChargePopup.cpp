/*
 * Asks the player to confirm a paid recharge and, once the server has answered, applies the same
 * change to the local account. Init wires the buttons, and SetInfo has to run before OK is tapped,
 * because it stores the map, the entry group and the price that the request and Refresh rely on.
 * OKClick checks the crystals, sends the request, and in the answer calls Refresh and closes the
 * popup. Cancel closes it without sending anything.
 */
#include "campaign/EventChargePopup.h"

#include "campaign/EventInfoBoard.h"
#include "campaign/StageDetails.h"
#include "campaign/StagePanel.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

EventChargePopup* EventChargePopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 420);
    auto* popup = f.root->AddComponent<EventChargePopup>();
    // The title starts empty because the map is known only when SetInfo is called.
    popup->widgets._Text_Title = PopupLook::Title(f, "");
    ui::look::Label(f.box, "Guide", {0, 80}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 48}, PopupLook::kBodySize)
        ->SetText(ui::LabelText("입장 횟수 초기화"));
    ui::look::Picture(f.box, "icon_crystal", {-60, 10}, {48, 48})->SetTexture(Define::Amisc::GetMaterialIconTexture("sc5002"));
    popup->widgets._Text_Cost = ui::look::Label(f.box, "_Text_Cost", {40, 10}, {160, 48}, PopupLook::kTitleSize);
    // Half of a button width plus a margin: with the buttons at -x and x, their centres lie a full
    // button width plus one margin apart, leaving a gap of one margin.
    const float x = (PopupLook::kButtonWidth + PopupLook::kMargin) / 2;
    popup->widgets._Button_Cancel = PopupLook::BottomButton(f, "_Button_Cancel", "취소", -x, false);
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", x, true);
    return popup;
}

void EventChargePopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

void EventChargePopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
}

void EventChargePopup::SetInfo(const std::string& id, int crystal) {
    nCost = crystal;
    map_id = id;
    // The group derived from the map id is used twice: it is sent with the request, and in Refresh
    // it picks which pair of entry and recharge counters changes.
    nType = campaign::EntryGroup(id);
    Define::Amisc::SetLocalizedText(widgets._Text_Title, Define::Localized::MAP, id, false);
    if (widgets._Text_Cost) widgets._Text_Cost->SetText(engine::FormatValue(crystal, "N0"));
}

void EventChargePopup::OKClick() {
    B_SoundManager::PlayClick();
    ServerData* store = ServerData::Instance;
    Server* server = Server::Instance;
    // Without an account row or a server the tap only plays its sound, and the popup stays open.
    if (!store || !store->User || !server) return;
    // Having exactly the price is enough: 100 crystals pay for a cost of 100, while 99 lead to the
    // alert and no request is sent.
    if (store->User->Crystal() < nCost) {
        if (PopupManager* popups = PopupManager::Instance) {
            // ClosePopup names no target, so it is called while this popup is still the one on
            // show; after OpenAlert it could close the alert instead.
            popups->ClosePopup();
            popups->OpenAlert(kNoCrystalKey, "");
        }
        return;
    }
    // The answer arrives later, when the popup may already be gone. The callback therefore holds a
    // handle instead of `this` and stops when Get returns null.
    engine::Handle<EventChargePopup> self(this);
    server->RequestEventCharge(store->User->user_id.str(), nType, [self](const EventCharge_Rp&) {
        EventChargePopup* popup = self.Get();
        if (!popup) return;
        // Refresh runs before the close because it still reads `map_id` and `nCost` from this
        // popup.
        popup->Refresh(popup->nType);
        if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
    });
}

void EventChargePopup::CancelClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

void EventChargePopup::Refresh(int type) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User) return;
    User_Info& user = *store->User;
    // Both counters come in by reference, so the account row changes in place. Entries are set to
    // 5, not raised by 5: with 2 entries and 3 recharges left, the result is 5 and 2.
    const auto refill = [](int& entries, int& charges) {
        entries = 5;
        charges -= 1;
    };
    switch (type) {
        case 1: refill(user.e_ticket_1, user.charge_count_1); break;
        case 2: refill(user.e_ticket_2, user.charge_count_2); break;
        case 3: refill(user.e_ticket_3, user.charge_count_3); break;
        case 4: refill(user.e_ticket_4, user.charge_count_4); break;
        default: break;
    }
    user.Crystal(user.Crystal() - nCost);
    PanelManager* panels = PanelManager::Instance;
    // The panel on show need not be the stage screen. The cast then gives null, and only the
    // account row is updated.
    if (auto* stage = panels ? dynamic_cast<StagePanel*>(panels->GetPanel()) : nullptr) {
        // The entry line and the currency bar are refreshed last, after the counters and crystals
        // have their new values.
        if (stage->widgets._EventInfoBoard) stage->widgets._EventInfoBoard->SetTicket(map_id);
        if (stage->widgets._TopGoods) stage->widgets._TopGoods->RefreshGoods(true);
    }
}

// Opening and dismissing only toggle the object, so the button listeners added in Init stay in
// place between uses.
void EventChargePopup::Open() { gameObject()->SetActive(true); }
void EventChargePopup::Dismiss() { gameObject()->SetActive(false); }
