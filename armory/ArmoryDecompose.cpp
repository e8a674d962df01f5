/*
 * Breaks the selected armory down into materials and shows beforehand what it costs and yields. A
 * selection from the panel's list reaches SetInfo, which keeps the row and lets SetList work out
 * the offer; m_Cost and _DecomposeInfo then feed the price text, the output slots and the try
 * routine. A press runs WaitAgree, TryDecompose and DecomposeComplete in turn, each awaiting the
 * next. Holding a finger on an output slot opens one detail box that all slots share.
 */
#include "armory/ArmoryDecompose.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/ArmoryWorkLook.h"
#include "armory/ArmoryWorkSteps.h"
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
#include "ui/effects/DecomposeEffect.h"
#include "ui/effects/EffectSupport.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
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

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

// ---- an output slot ----

void DecomposeItem::OnPointerDown(engine::PointerEventData&) {
    // A new press restarts the delay, so a timer from an earlier press cannot open the box early.
    if (IsRunning(m_DetailRoutine)) StopRoutine(m_DetailRoutine);
    m_DetailRoutine = StartRoutine(Hold(), "DecomposeItem.Hold");
}

// Handles both cases of a release: after the delay the box is open and gets closed, before it the
// pending routine is stopped so the box does not open once the finger is gone.
void DecomposeItem::OnPointerUp(engine::PointerEventData&) {
    if (m_Board) m_Board->SetDetail(false, nullptr);
    if (IsRunning(m_DetailRoutine)) StopRoutine(m_DetailRoutine);
    m_DetailRoutine = {};
}

engine::Routine DecomposeItem::Hold() {
    co_await engine::WaitForSeconds(kHoldSeconds);
    if (m_Board) m_Board->SetDetail(true, this);
}

// ---- the board ----

ArmoryDecompose* ArmoryDecompose::Build(engine::Transform* parent, ArmoryPanel* panel) {
    engine::RectTransform* root = worklook::Board("_DecomposeBoard", parent);
    auto* board = root->gameObject()->AddComponent<ArmoryDecompose>();
    board->m_ArmoryPanel = panel;
    Widgets& widgets = board->widgets;
    widgets._ArmoryInfo = ArmoryBaseInfo::BuildCompact(root, {10, -10}, {240, 250});
    screenui::Label("CostLabel", root, {0, 1}, {270, -20}, {150, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText("소모 군자금"));
    widgets._Text_Money = screenui::Label("_Text_Money", root, {0, 1}, {420, -20}, {150, 30}, PopupLook::kBodySize);
    widgets._Text_Money->SetAlignment(engine::TextAnchor::MiddleLeft);
    screenui::Label("OutputLabel", root, {0, 1}, {270, -56}, {300, 26}, PopupLook::kSmallSize)->SetText(ui::LabelText("획득 가능 재료"));
    for (size_t i = 0; i < widgets._Material.size(); ++i) {
        // Slots are 86 apart and 76 wide, leaving gaps of 10: index 0 is at x 270, index 1 at 356.
        engine::RectTransform* slot = screenui::Panel("_Material" + std::to_string(i), root, {0, 1},
                                                      {270.0f + 86.0f * static_cast<float>(i), -86}, {76, 76},
                                                      engine::Color::FromHex(0x1B2430));
        // The slot itself must be hit by the pointer for the press and release handlers to run,
        // while its icon is taken out of hit testing so that it does not catch the touch instead.
        slot->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* item = slot->gameObject()->AddComponent<DecomposeItem>();
        item->m_Board = board;
        item->rectTransform = slot;
        item->_Image_Icon = screenui::Picture("_Image_Icon", slot, {0.5f, 0.5f}, {0, 0}, {64, 64});
        item->_Image_Icon->SetRaycastTarget(false);
        item->_Image_Icon->gameObject()->SetActive(false);
        widgets._Material[i] = item;
    }
    widgets._ButtonTryDecompose = screenui::Button("_ButtonTryDecompose", root, {0, 0}, {528, 14}, {162, 60}, "분해", true);
    widgets._ImageButtonFill = worklook::ButtonFill(widgets._ButtonTryDecompose);
    // Its position here is only a placeholder, since SetDetail moves it to the held slot before
    // showing it. Being created after the slots, it is drawn over them.
    widgets._DetailParent = screenui::Panel("_DetailParent", root, {0, 1}, {0, 0}, {280, 150}, PopupLook::kBorder);
    widgets._ImageMaterial = screenui::Picture("_ImageMaterial", widgets._DetailParent, {0, 1}, {8, -8}, {56, 56});
    widgets._TextDetailName = screenui::Label("_TextDetailName", widgets._DetailParent, {0, 1}, {72, -8}, {200, 28}, PopupLook::kSmallSize);
    widgets._TextDetailName->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._TextDetailCount = screenui::Label("_TextDetailCount", widgets._DetailParent, {0, 1}, {72, -38}, {200, 26}, PopupLook::kSmallSize);
    widgets._TextDetailCount->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._TextDetailContend = screenui::Label("_TextDetailContend", widgets._DetailParent, {0, 1}, {8, -70}, {264, 72}, 15);
    widgets._TextDetailContend->SetAlignment(engine::TextAnchor::UpperLeft);
    widgets._DetailParent->gameObject()->SetActive(false);
    auto* effect = root->gameObject()->AddComponent<DecomposeEffect>();
    widgets._DecomposeEffect = effect;
    // The effect moves the illustration inside the compact info, not a copy of it, so the info
    // must be built before this line.
    effect->_Illust = engine::RectTransform::Of(widgets._ArmoryInfo->widgets._Image_Illu->gameObject());
    effect->_TryButton = widgets._ButtonTryDecompose;
    effect->_ImageButtonFill = widgets._ImageButtonFill;
    effect->_FillSpeed = 0.8f;
    effect->_ShakeDuration = 1.0f;
    effect->_ShakeRadius = 8;
    effect->_Magnification = 1.6f;
    // Comes last because it needs the try button and m_ArmoryPanel to be set.
    board->UISetting();
    return board;
}

// To be run once per board: a second call would add the listeners again, and one press would then
// run OnTryDisassembleClick twice.
void ArmoryDecompose::UISetting() {
    widgets._ButtonTryDecompose->onClick.AddListener([this] { OnTryDisassembleClick(); });
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr)
        list->OnSelectItem.AddListener([this](const armory::Owned& item, ArmoryScrollItem* cell) { OnSelectedItem(item, cell); });
}

void ArmoryDecompose::OnEnable() {
    SetInfo(m_ArmoryPanel ? m_ArmoryPanel->_SelectArmoryInven : nullptr);
    ResetDirection();
    if (_SelectArmoryInven && widgets._DecomposeEffect) widgets._DecomposeEffect->Ready(true);
}

// The tween has to be killed before the fill is emptied, or its next step would fill the gauge
// again.
void ArmoryDecompose::ResetDirection() {
    if (!widgets._ImageButtonFill) return;
    engine::tween::Kill(widgets._ImageButtonFill);
    widgets._ImageButtonFill->SetFillAmount(0);
}

// Null is a valid row and means that nothing is selected; it is passed on as a null pointer to the
// info and to the offer lookup. The row kept here is the one TryDecompose sends.
void ArmoryDecompose::SetInfo(const armory::Owned& row) {
    _SelectArmoryInven = row;
    if (widgets._ArmoryInfo) widgets._ArmoryInfo->SetArmory(row.get());
    SetList(row);
}

void ArmoryDecompose::SetList(const armory::Owned& row) {
    const armory::DecomposeOffer offer = armory::DecomposeOfferFor(TableRows::Store(), row.get());
    // Kept as a number next to the text, because the confirmation and the deduction after the
    // answer both use it.
    m_Cost = offer.money;
    _DecomposeInfo = offer.outputs;
    if (widgets._Text_Money) widgets._Text_Money->SetText(engine::FormatValue(m_Cost, "N0"));
    SetMaterialImage();
}

void ArmoryDecompose::SetMaterialImage() {
    for (size_t i = 0; i < widgets._Material.size(); ++i) {
        DecomposeItem* slot = widgets._Material[i];
        if (!slot) continue;
        // The size is tested first, which guards the index. An output that ShowsOutput turns down
        // leaves its own slot empty and the later ones do not move up: if only output 1 is turned
        // down, slots 0 and 2 are filled.
        const bool shows = i < _DecomposeInfo.size() && armory::ShowsOutput(_DecomposeInfo[i]);
        if (shows) slot->_ItemData = _DecomposeInfo[i];
        else slot->_ItemData.reset();
        if (slot->_Image_Icon) {
            slot->_Image_Icon->gameObject()->SetActive(shows);
            if (shows) slot->_Image_Icon->SetTexture(A::GetMaterialIconTexture(_DecomposeInfo[i].id));
        }
    }
}

void ArmoryDecompose::SetDetail(bool active, DecomposeItem* item) {
    engine::RectTransform* box = widgets._DetailParent;
    if (!box) return;
    // Hiding needs no item, so OnPointerUp passes null. A held slot without an output also ends
    // here, which closes the box instead of showing old contents.
    if (!active || !item || !item->_ItemData) {
        box->gameObject()->SetActive(false);
        return;
    }
    const ServerData& store = TableRows::Store();
    const std::string& id = item->_ItemData->id;
    const UserMatInven_Info* owned = TableRows::Find(store.List_User_Material, [&](const UserMatInven_Info& m) { return m.material_id == id; });
    if (widgets._ImageMaterial) widgets._ImageMaterial->SetTexture(A::GetMaterialIconTexture(id));
    A::SetLocalizedText(widgets._TextDetailName, Define::Localized::MATERIAL, id, false);
    A::SetLocalizedText(widgets._TextDetailContend, Define::Localized::MATERIAL, id, true);
    if (widgets._TextDetailContend) widgets._TextDetailContend->SetFontSize(15);
    // A material the user has never owned may have no row in the list; the lookup then gives null
    // and the count reads 0.
    if (widgets._TextDetailCount) widgets._TextDetailCount->SetText(owned ? std::to_string(owned->ea) : std::string("0"));
    if (item->rectTransform) box->SetPosition(item->rectTransform->position());
    // The box is first put at the slot's position and then moved left by 0.6 of its width, 168 for
    // the 280 set in Build. The shift must follow SetPosition, which would otherwise overwrite it.
    box->SetAnchoredPosition(box->anchoredPosition() - engine::Vec2{0.6f * box->sizeDelta().x, 0});
    box->gameObject()->SetActive(true);
}

void ArmoryDecompose::OnSelectedItem(const armory::Owned& item, ArmoryScrollItem*) {
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    // The panel's list serves other states too, so a selection made outside Decompose must not
    // change the row or the price held here.
    if (!list || list->_State() != ARMORY_STATE::Decompose) return;
    SetInfo(item);
    if (widgets._DecomposeEffect) widgets._DecomposeEffect->Ready(item != nullptr);
}

void ArmoryDecompose::OnTryDisassembleClick() {
    B_SoundManager::PlayClick();
    // A new try replaces an earlier one left waiting by a refused request.
    if (IsRunning(run_)) StopRoutine(run_);
    run_ = StartRoutine(WaitAgree(), "WaitAgree");
}

engine::Routine ArmoryDecompose::WaitAgree() {
    // Stays false unless the confirmation sets it, so a refusal ends the routine before anything
    // is sent. It lives in the routine's frame, which keeps the pointer valid during the wait.
    bool go = false;
    auto asked = armory::ConfirmCost("병기 분해 경고", m_Cost, true, &go);
    co_await asked;
    if (!go) co_return;
    auto send = TryDecompose();
    co_await send;
}

engine::Routine ArmoryDecompose::TryDecompose() {
    ServerData* store = ServerData::Instance;
    // The selection is tested here, after the confirmation, because it may be null and its seq is
    // needed for the request.
    if (!store || !store->User || !Server::Instance || !_SelectArmoryInven) co_return;
    // Taken before the wait, so a selection made before the answer arrives cannot change the sum
    // that is deducted.
    const int cost = m_Cost;
    auto reply = Server::Instance->Call(routes::url_armory_decompose, {store->User->user_id, std::to_string(_SelectArmoryInven->seq)});
    std::optional<ArmoryDecompose_Rp> rp = co_await reply;
    // Without an answer the routine stops before the money and the stored lists are touched.
    if (!rp) co_return;
    armory::SpendShown(cost, m_ArmoryPanel);
    store->List_User_Armory = rp->armory_data;
    store->List_User_Material = rp->material_data;
    // The gained materials are moved into the next routine's own parameter, so they last through
    // the presentation until the result popup reads them.
    auto complete = DecomposeComplete(std::move(rp->get_material));
    co_await complete;
}

engine::Routine ArmoryDecompose::DecomposeComplete(engine::List<UserMatInven_Info> get_material) {
    // Touches are off only for the presentation and come back before the popup opens, since the
    // popup needs them.
    effects::SetInput(false);
    if (DecomposeEffect* effect = widgets._DecomposeEffect) {
        effect->Play();
        auto ended = engine::WaitUntil([effect] { return effect->_IsEnd(); });
        co_await ended;
    }
    effects::SetInput(true);
    effects::PlaySound("open_result_popup");
    if (PopupManager::Instance) PopupManager::Instance->OpenDecomposeResult(get_material.rows());
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr) list->SetList(nullptr);
    // Runs after the list was rebuilt, because a selection raised by the rebuild goes through
    // OnSelectedItem and can change _SelectArmoryInven.
    if (widgets._DecomposeEffect) widgets._DecomposeEffect->Ready(_SelectArmoryInven != nullptr);
}
