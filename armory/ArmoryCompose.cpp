/*
 * Runs the board that merges two owned armories into a new one. The first is the panel's selected
 * armory, taken over in OnEnable; the second comes from a click in the panel's list, which also
 * refreshes the cost. The compose button starts a chain of routines: WaitAgree asks for consent to
 * the cost, TryCompose sends both seq numbers and stores the reply, and ComposeComplete plays the
 * effect, opens the new armory's detail and goes back to the list. m_Cost carries the amount from
 * the label to the question and the spending.
 */
#include "armory/ArmoryCompose.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/ArmoryWorkLook.h"
#include "armory/ArmoryWorkSteps.h"
#include "armory/ArmoryWorkRules.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/effects/ComposeEffect.h"
#include "ui/effects/EffectSupport.h"

#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace routes = net::routes;
using Define::TableRows;

ArmoryCompose* ArmoryCompose::Build(engine::Transform* parent, ArmoryPanel* panel) {
    engine::RectTransform* root = worklook::Board("_ComposeBoard", parent);
    auto* board = root->gameObject()->AddComponent<ArmoryCompose>();
    board->m_ArmoryPanel = panel;
    Widgets& widgets = board->widgets;
    widgets._MainInfo = ArmoryBaseInfo::BuildCompact(root, {10, -10}, {240, 250});
    widgets._SubInfo = ArmoryBaseInfo::BuildCompact(root, {300, -10}, {240, 250});
    screenui::Label("Plus", root, {0, 1}, {252, -110}, {46, 46}, PopupLook::kTitleSize)->SetText("+");
    screenui::Label("CostLabel", root, {0, 1}, {550, -20}, {140, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText("소모 군자금"));
    widgets._TextCost = screenui::Label("_TextCost", root, {0, 1}, {550, -54}, {140, 34}, PopupLook::kBodySize);
    widgets._ButtonTryCompose = screenui::Button("_ButtonTryCompose", root, {0, 0}, {550, 14}, {140, 60}, "합성", true);
    widgets._ImageButtonFill = worklook::ButtonFill(widgets._ButtonTryCompose);
    auto* effect = root->gameObject()->AddComponent<ComposeEffect>();
    widgets._ComposeEffect = effect;
    effect->_Button_Compose = widgets._ButtonTryCompose;
    effect->_Image_Gage = widgets._ImageButtonFill;
    // The effect works on the pictures of the two info boxes themselves, so the boxes have to be
    // built first, and WhiteOver is given these same pictures.
    effect->_Image_Main = widgets._MainInfo->widgets._Image_Illu;
    effect->_Image_Sub = widgets._SubInfo->widgets._Image_Illu;
    effect->_Image_MainWhite = ComposeEffect::WhiteOver(effect->_Image_Main);
    effect->_Image_SubWhite = ComposeEffect::WhiteOver(effect->_Image_Sub);
    effect->FillSpeed = 0.8f;
    effect->ShakeSpeed = 0.4f;
    effect->ShakeDuration = 0.8f;
    effect->ScaleSpeed = 0.3f;
    // Needs m_ArmoryPanel set and the panel's list already built: UISetting hooks the list at this
    // point and skips it when it is absent.
    board->UISetting();
    return board;
}

void ArmoryCompose::UISetting() {
    widgets._ButtonTryCompose->onClick.AddListener([this] { OnTryComposeClick(); });
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr)
        list->OnSelectItem.AddListener([this](const armory::Owned& item, ArmoryScrollItem* cell) { OnSelectedItem(item, cell); });
}

// Starts afresh on each showing, with the panel's selection first and the second side empty.
// SetCost follows both assignments because it reads both armories.
void ArmoryCompose::OnEnable() {
    ResetDirection();
    _FirstInven = m_ArmoryPanel ? m_ArmoryPanel->_SelectArmoryInven : nullptr;
    SetFirstInfo(_FirstInven);
    _SecondInven = nullptr;
    SetSecondInfo(nullptr);
    SetCost();
    if (widgets._ComposeEffect) widgets._ComposeEffect->NotReadyCompose();
}

void ArmoryCompose::OnDisable() {
    isCompose = false;
    _FirstInven = _SecondInven = nullptr;
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr) list->mainArmroy = nullptr;
}

void ArmoryCompose::ResetDirection() {
    if (!widgets._ImageButtonFill) return;
    // Killed before the reset, since a tween still running would write the fill amount again.
    engine::tween::Kill(widgets._ImageButtonFill);
    widgets._ImageButtonFill->SetFillAmount(0);
}

void ArmoryCompose::SetFirstInfo(const armory::Owned& row) {
    if (widgets._MainInfo) widgets._MainInfo->SetArmory(row.get());
}

void ArmoryCompose::SetSecondInfo(const armory::Owned& row) {
    if (widgets._SubInfo) widgets._SubInfo->SetArmory(row.get());
}

void ArmoryCompose::SetCost() {
    m_Cost = armory::ComposeCost(TableRows::Store(), _FirstInven.get(), _SecondInven.get());
    // "N0" groups the thousands without decimals, so 12500 is shown as "12,500".
    if (widgets._TextCost) widgets._TextCost->SetText(m_Cost == 0 ? std::string("0") : engine::FormatValue(m_Cost, "N0"));
}

void ArmoryCompose::OnSelectedItem(const armory::Owned& item, ArmoryScrollItem*) {
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    // The listener stays on the list after this board is hidden, so clicks in another state are
    // dropped here.
    if (!list || list->_State() != ARMORY_STATE::Compose) return;
    // The first armory cannot be picked as its own partner. A null item passes this test and
    // empties the second side, which also puts the effect back to not ready.
    if (item && item == _FirstInven) return;
    _SecondInven = item;
    SetSecondInfo(_SecondInven);
    SetCost();
    if (ComposeEffect* effect = widgets._ComposeEffect) {
        if (_SecondInven) effect->ReadyCompose();
        else effect->NotReadyCompose();
    }
}

void ArmoryCompose::OnTryComposeClick() {
    B_SoundManager::PlayClick();
    if (!_FirstInven || !_SecondInven) return;
    // A new try replaces an earlier one left waiting by a refused request.
    if (IsRunning(run_)) StopRoutine(run_);
    run_ = StartRoutine(WaitAgree(), "WaitAgree");
}

engine::Routine ArmoryCompose::WaitAgree() {
    if (!_FirstInven || !_SecondInven) co_return;
    bool go = false;
    // go lives in this routine's frame, so the pointer stays valid while the question is awaited;
    // unless it is set to true, nothing is sent.
    auto asked = armory::ConfirmCost("병기 합성 경고", m_Cost, false, &go);
    co_await asked;
    if (!go) co_return;
    auto send = TryCompose();
    co_await send;
}

engine::Routine ArmoryCompose::TryCompose() {
    ServerData* store = ServerData::Instance;
    // Checked again because OnDisable clears both armories and may have run while the question was
    // open.
    if (!store || !store->User || !Server::Instance || !_FirstInven || !_SecondInven) co_return;
    // Copied before the wait: picking another armory during the request runs SetCost, which would
    // change m_Cost.
    const int cost = m_Cost;
    auto reply = Server::Instance->Call(routes::url_armory_compose, {store->User->user_id, std::to_string(_FirstInven->seq),
                                                                      std::to_string(_SecondInven->seq)});
    std::optional<ArmoryCompose_Rp> rp = co_await reply;
    // Without a reply nothing is spent and the stored list stays as it is.
    if (!rp) co_return;
    armory::SpendShown(cost, m_ArmoryPanel);
    // The reply replaces the whole list. This has to happen before ComposeComplete, which looks
    // for the new seq in it.
    store->List_User_Armory = rp->armory_data;
    auto complete = ComposeComplete(rp->new_armory_seq);
    co_await complete;
}

engine::Routine ArmoryCompose::ComposeComplete(int newSeq) {
    // Input is off until the effect reports isEnd, so the board cannot be used during the
    // animation; without an effect it comes back on at once.
    effects::SetInput(false);
    if (ComposeEffect* effect = widgets._ComposeEffect) {
        effect->TryCompose();
        auto ended = engine::WaitUntil([effect] { return effect->isEnd; });
        co_await ended;
    }
    effects::SetInput(true);
    if (PopupManager::Instance) PopupManager::Instance->OpenArmoryDetail(newSeq);
    isCompose = true;
    // Null when the stored list has no armory with newSeq; SetList below is then called with that
    // null.
    const armory::Owned made =
        TableRows::FindRef(TableRows::Store().List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == newSeq; });
    ArmoryPanel* panel = m_ArmoryPanel;
    if (!panel) co_return;
    panel->OnBackClick();
    if (ArmoryScrollCon* list = panel->widgets._ScrollController) list->SetList(made);
}
