/*
 * Shows a commander's two worn medal slots above a recycled list of the free medals and sends
 * changes between the two to the server. A press on a row stores its medal's seq in
 * Select_MedalSeq, a press on a slot stores the slot in Select_WearMedal, and the take-on and
 * take-off buttons turn these choices into one Request. Request waits for the answer, patches the
 * store, then rebuilds the list and redraws the commander screen from the patched row. Resume just
 * flags the list as stale; the next Update fills it.
 */
#include "commanders/MedalPopup.h"

#include "commanders/CharBotInfo.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/CharacterPanel.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/InfiniteScroll.h"
#include "ui/ItemControllerLimited.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <optional>

namespace routes = net::routes;
using Define::TableRows;

namespace {
constexpr float kRowHeight = 110;
constexpr float kListWidth = 540;
}  // namespace

// ---- list row ----

void MedalListItem::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = engine::RectTransform::Create("MedalListItem", parent);
        root->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight});
        root->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
        auto* row = root->gameObject()->AddComponent<MedalListItem>();
        Widgets& w = row->widgets;
        w._Image_Select = charui::Panel("_Image_Select", root, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight},
                                        {0.95f, 0.55f, 0.16f, 0.35f})->gameObject();
        w._Image_Medal = charui::Picture("_Image_Medal", root, {0, 0.5f}, {10, 40}, {90, 90});
        w._Text_Name = charui::Label("_Text_Name", root, {0, 1}, {110, -6}, {420, 32}, PopupLook::kBodySize);
        w._Text_Name->SetAlignment(engine::TextAnchor::MiddleLeft);
        w._Text_Stat_01 = charui::Label("_Text_Stat_01", root, {0, 1}, {110, -42}, {420, 28}, PopupLook::kSmallSize);
        w._Text_Stat_01->SetAlignment(engine::TextAnchor::MiddleLeft);
        w._Text_Stat_02 = charui::Label("_Text_Stat_02", root, {0, 1}, {110, -72}, {420, 28}, PopupLook::kSmallSize);
        w._Text_Stat_02->SetAlignment(engine::TextAnchor::MiddleLeft);
        w._Text_Info = charui::Label("_Text_Info", root, {1, 0}, {-10, 4}, {200, 24}, PopupLook::kSmallSize);
        w._Button = root->gameObject()->AddComponent<engine::Button>();
        w._Image_Select->SetActive(false);
        return root->gameObject();
    });
}

// Looked up through the parents at each call and null when the row sits outside a popup, so
// callers test it before use.
MedalPopup* MedalListItem::Popup() const { return GetComponentInParent<MedalPopup>(); }

void MedalListItem::Start() {
    // wired_ keeps a repeated Start from adding a second listener to the same button.
    if (wired_ || !widgets._Button) return;
    wired_ = true;
    // The press reads the popup's selection when it happens, not when the row was made.
    widgets._Button->onClick.AddListener([this] { ButtonClick(); });
}

// Rows are recycled, so each call must set everything the row shows. An index outside the free
// list, or a row without a popup, leaves inven null; ShowMedal then hides the picture and texts,
// and RefreshMark hides the mark. With 3 free medals, index 2 shows the last one and index 3 gives
// an empty row.
void MedalListItem::UpdateItem(int index) {
    MedalPopup* popup = Popup();
    const ServerData* store = ServerData::Instance;
    inven = popup && index >= 0 && index < static_cast<int>(popup->List_UnEquipMedal.size())
                ? popup->List_UnEquipMedal[static_cast<size_t>(index)]
                : nullptr;
    const Medal_Info* medal = inven && store ? commanders::MedalOf(*store, *inven) : nullptr;
    commanders::ShowMedal(TableRows::Store(), medal,
                          {widgets._Image_Medal, widgets._Text_Name, widgets._Text_Stat_01, widgets._Text_Stat_02, widgets._Text_Info});
    RefreshMark();
}

void MedalListItem::RefreshMark() {
    const MedalPopup* popup = Popup();
    // Seq 0 means no choice, so it is ruled out before the comparison; an empty row is not marked
    // either.
    if (widgets._Image_Select)
        widgets._Image_Select->SetActive(popup && inven && popup->Select_MedalSeq != 0 && inven->seq == popup->Select_MedalSeq);
}

void MedalListItem::ButtonClick() {
    if (MedalPopup* popup = Popup(); popup && inven) popup->SelectMedal(inven->seq);
}

// ---- popup ----

MedalPopup* MedalPopup::Build(engine::Transform* parent) {
    // The scroll is given the row template by name below, so the template is registered first.
    MedalListItem::RegisterTemplate();
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 900);
    auto* popup = f.root->AddComponent<MedalPopup>();
    Widgets& w = popup->widgets;
    PopupLook::Title(f, ui::LabelText("훈장"));
    w._Medal[0] = WearMedalItem::Build(f.box, "_Medal_1", {30, -80});
    w._Medal[1] = WearMedalItem::Build(f.box, "_Medal_2", {310, -80});

    engine::RectTransform* view = charui::Box("Viewport", f.box, {0.5f, 1}, {0, -330}, {kListWidth, 440});
    view->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBackdrop);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 440});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    w._Scroll = content->gameObject()->AddComponent<InfiniteScroll>();
    w._ItemController = content->gameObject()->AddComponent<ItemControllerLimited>();
    w._Scroll->spacing = 6;
    // A row and its spacing take 116, so six rows cover 696, more than the 440 of the viewport.
    w._Scroll->instantateItemCount = 6;
    w._Scroll->SetItemTemplate(MedalListItem::kTemplate);

    w._Button_TakeOff = PopupLook::BottomButton(f, "_Button_TakeOff", "해제", -190, false);
    w._Button_TakeOn = PopupLook::BottomButton(f, "_Button_TakeOn", "장착", 0, true);
    w._Button_Cancel = PopupLook::BottomButton(f, "_Button_Cancel", "취소", 190, false);
    for (engine::Button* b : {w._Button_TakeOff, w._Button_TakeOn, w._Button_Cancel})
        if (b) engine::RectTransform::Of(b->gameObject())->SetSizeDelta({170, PopupLook::kButtonHeight});
    return popup;
}

void MedalPopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

// Adds listeners without looking for earlier ones, so it must run once per popup; a second run
// would make one press act twice.
void MedalPopup::Init() {
    if (widgets._Button_TakeOff) widgets._Button_TakeOff->onClick.AddListener([this] { TakeOffClick(); });
    if (widgets._Button_TakeOn) widgets._Button_TakeOn->onClick.AddListener([this] { TakeOnClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
    for (WearMedalItem* slot : widgets._Medal)
        if (slot) slot->OnMedalClick.AddListener([this](WearMedalItem* s) { UserMedalClick(s); });
}

// The rows are filled once the popup is wholly shown: while it is being switched on its rows
// are not yet active and would not take their data.
void MedalPopup::Resume() { listDirty_ = true; }

void MedalPopup::Update() {
    if (!listDirty_) return;
    listDirty_ = false;
    SetHaveMedalList();
}

// Both choices end when the popup pauses. The slot's frame is switched off before the pointer is
// dropped, since the pointer is what tells which slot has it.
void MedalPopup::Pause() {
    Select_MedalSeq = 0;
    if (Select_WearMedal) Select_WearMedal->Select(false);
    Select_WearMedal = nullptr;
}

void MedalPopup::Open() { gameObject()->SetActive(true); }
void MedalPopup::Dismiss() { gameObject()->SetActive(false); }

void MedalPopup::Alert(const char* key) {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert(key, "");
}

void MedalPopup::SetWearMedal(const ui::feed::Row<UserCharInven_Info>& char_inven) {
    Select_Char = char_inven;
    if (char_inven) SetMedal(*char_inven);
}

void MedalPopup::SetMedal(const UserCharInven_Info& c) {
    if (widgets._Medal[0]) widgets._Medal[0]->SetMedal(c.md_seq_1, 1);
    if (widgets._Medal[1]) widgets._Medal[1]->SetMedal(c.md_seq_2, 2);
    // WearMedalItem::SetMedal has just switched the slots' frames off, so the chosen slot is
    // dropped to match.
    Select_WearMedal = nullptr;
}

// The list is built anew from the store, leaving out medals whose equip_state is not 0. The list
// and its count are set before CreateItem because UpdateItem finds a row's medal by its index in
// this list.
void MedalPopup::SetHaveMedalList() {
    List_UnEquipMedal = engine::List<UserMedal_Info>::Rows{};
    if (const ServerData* store = ServerData::Instance)
        for (const auto& m : store->List_User_Medal)
            if (m && m->equip_state == 0) List_UnEquipMedal.push_back(m);
    if (widgets._ItemController) widgets._ItemController->_Max = static_cast<int>(List_UnEquipMedal.size());
    if (widgets._Scroll) {
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
}

// Redraws just the marks: a new choice does not change which medal a row holds, so nothing is
// looked up again.
void MedalPopup::RefreshMarks() {
    if (!widgets._Scroll) return;
    for (int i = 0; i < widgets._Scroll->itemCount(); ++i)
        if (engine::GameObject* item = widgets._Scroll->ItemAt(i))
            if (auto* row = item->GetComponent<MedalListItem>()) row->RefreshMark();
}

void MedalPopup::SelectMedal(int seq) {
    Select_MedalSeq = seq;
    RefreshMarks();
}

// Pressing the chosen slot again keeps it chosen; pressing the other one moves the frame over.
void MedalPopup::UserMedalClick(WearMedalItem* slot) {
    if (Select_WearMedal && Select_WearMedal != slot) Select_WearMedal->Select(false);
    Select_WearMedal = slot;
    if (slot) slot->Select(true);
}

void MedalPopup::TakeOnClick() {
    B_SoundManager::PlayClick();
    if (Select_MedalSeq == 0) {
        Alert("장착 메달 선택");
        return;
    }
    // One change at a time: while a request is running, further presses are dropped.
    if (!Select_Char || IsRunning(request_)) return;
    int slot = 0;
    Change kind = Change::Equip;
    // Without a chosen slot the first empty one is filled: md_seq_1 = 5 and md_seq_2 = 0 give slot
    // 2. A chosen slot is used whether empty or full, and a medal already in it makes this a swap.
    if (!Select_WearMedal) {
        if (Select_Char->md_seq_1 == 0) slot = 1;
        else if (Select_Char->md_seq_2 == 0) slot = 2;
        else return;  // both slots full and none chosen
    } else {
        slot = Select_WearMedal->slot_num;
        if (Select_WearMedal->md_inven) kind = Change::Swap;
    }
    request_ = StartRoutine(Request(kind, Select_MedalSeq, slot), "MedalEquip");
}

void MedalPopup::TakeOffClick() {
    if (!Select_WearMedal || !Select_WearMedal->md_inven) {
        Alert("해제 메달 선택");
        return;
    }
    if (!Select_Char || IsRunning(request_)) return;
    // Medal seq 0 in the request stands for no medal; the slot number tells which slot to empty.
    request_ = StartRoutine(Request(Change::TakeOff, 0, Select_WearMedal->slot_num), "MedalTakeOff");
}

void MedalPopup::CancelClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

engine::Routine MedalPopup::Request(Change kind, int medalSeq, int slot) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance || !Select_Char) co_return;
    // Holds the commander asked about across the wait, as Select_Char may point to another one by
    // the time the answer comes.
    const engine::Ref<UserCharInven_Info> target = Select_Char;
    auto reply = Server::Instance->Call(routes::url_user_medal_equip_state,
                                        {store->User->user_id, std::to_string(target->seq), std::to_string(medalSeq),
                                         std::to_string(slot)});
    std::optional<UserMedalEquipState_Rp> rp = co_await reply;
    // Without an answer neither the store nor the screen is changed, and this routine leaves the
    // choices as they were.
    if (!rp) co_return;
    // The row is searched again by seq after the wait, so the patch goes to the row the store
    // holds now.
    const engine::Ref<UserCharInven_Info> row = commanders::FindOwned(*store, target->seq);
    if (!row) {
        TableRows::ReportMissing("UserCharInven_Info", std::to_string(target->seq));
        co_return;
    }
    int& held = slot == 1 ? row->md_seq_1 : row->md_seq_2;
    const auto setState = [&](int seq, int state) {
        for (const auto& m : store->List_User_Medal)
            if (m && m->seq == seq) m->equip_state = state;
    };
    // The old medal must be freed before held is overwritten, as its seq is read from held.
    // Swapping medal 7 in slot 1 for medal 12 sets 7 to equip_state 0, md_seq_1 to 12 and 12 to
    // equip_state 1. Equip has no old medal to free, take-off no new one to mark.
    if (kind != Change::Equip) setState(held, 0);
    held = kind == Change::TakeOff ? 0 : medalSeq;
    if (kind != Change::TakeOff) setState(medalSeq, 1);
    Select_Char = row;
    Select_MedalSeq = 0;
    if (kind == Change::TakeOff) SetMedal(*row);
    SetHaveMedalList();
    // A swap leaves the commander's medal mark in the list as it was.
    RefreshCommanderScreen(kind != Change::Swap);
    if (kind != Change::TakeOff && PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

// Does nothing unless the panel manager hands back a CharacterPanel. It must follow the patch,
// since medals and stats are drawn from Select_Char.
void MedalPopup::RefreshCommanderScreen(bool redrawList) {
    PanelManager* panels = PanelManager::Instance;
    auto* panel = panels ? dynamic_cast<CharacterPanel*>(panels->GetPanel(static_cast<int>(Define::Panel::CharacterList))) : nullptr;
    if (!panel || !Select_Char) return;
    if (panel->Select_UserChar && panel->Select_UserChar->seq == Select_Char->seq) panel->Select_UserChar = Select_Char;
    if (CharBotInfo* bot = panel->widgets._CharBotInfo) {
        bot->SetMedal(Select_Char->md_seq_1, Select_Char->md_seq_2);
        bot->SetStat(Select_Char);
    }
    if (redrawList && panel->widgets._ScrollController && panel->widgets._ScrollController->widgets.scrollView)
        panel->widgets._ScrollController->widgets.scrollView->UpdataSameIndex();
}
