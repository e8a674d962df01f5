/*
 * Turns the stored material rows into a sorted list that the grid cells read by index. Resume
 * rebuilds the list, gives the feeder its new length and has the scroll create its items; each
 * cell's UpdateItem then looks up its own row in the popup. A press on a cell starts a timed
 * routine that asks the popup to show the detail box, and the release hides the box and stops the
 * routine. The cells find the popup through their parents, so they have to sit below it in the
 * object tree.
 */
#include "base/MaterialInvenPopup.h"

#include "armory/ArmoryGridLook.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace A = Define::Amisc;
using Define::TableRows;

// ---- cell ----

void MaterialScollItem::RegisterTemplate() {
    // MaterialInvenPopup::Build calls this on every build, so a template already registered under
    // the name is left alone.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = screenui::Panel("MaterialScollItem", parent, {0.5f, 0.5f}, {0, 0}, {120, 120},
                                                      engine::Color::FromHex(0x1B2430));
        // The pointer handlers need a raycast target under the finger; the root image covers the
        // whole 120 by 120 cell.
        root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* cell = root->gameObject()->AddComponent<MaterialScollItem>();
        cell->_Button = root->gameObject()->AddComponent<engine::Button>();
        cell->_Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 0.5f}, {0, 10}, {96, 84});
        cell->_TextAmount = screenui::Label("_TextAmount", root, {0.5f, 0}, {0, 2}, {116, 26}, PopupLook::kSmallSize);
        return root->gameObject();
    });
}

void MaterialScollItem::Awake() { m_InvenPopup = gameObject()->GetComponentInParent<MaterialInvenPopup>(); }

void MaterialScollItem::UpdateItem(int index) {
    // A second try, in case the lookup in Awake has not run yet or found no popup above the cell.
    if (!m_InvenPopup) m_InvenPopup = gameObject()->GetComponentInParent<MaterialInvenPopup>();
    // One branch is an lvalue and the other a temporary, so the conditional yields a copy of the
    // list, which the const reference keeps alive until the method returns.
    const auto& rows = m_InvenPopup ? m_InvenPopup->_ListMaterialInven : std::vector<engine::Ref<UserMatInven_Info>>{};
    // With 5 stacks, index 4 is the last one served; 5 or -1 leaves _ItemData null, and SetDetail
    // then keeps the box hidden for this cell.
    _ItemData = index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)] : nullptr;
    if (!_ItemData) return;
    if (_Image_Icon) _Image_Icon->SetTexture(A::GetMaterialIconTexture(_ItemData->material_id.view()));
    if (_TextAmount) _TextAmount->SetText(engine::FormatValue(_ItemData->ea, "N0"));
}

void MaterialScollItem::OnPointerDown(engine::PointerEventData&) {
    // Stopping the earlier hold first makes a second press restart the wait instead of adding
    // another timer.
    StopRoutine(m_DetailRoutine);
    m_DetailRoutine = StartRoutine(OnDetailRoutine(), "OnDetailRoutine");
}

void MaterialScollItem::OnPointerUp(engine::PointerEventData&) {
    // Hiding needs no check whether the detail was shown. For a tap shorter than kHoldSeconds it
    // is the stop below that keeps the box from opening after the finger has left.
    if (m_InvenPopup) m_InvenPopup->SetDetail(false, nullptr);
    StopRoutine(m_DetailRoutine);
}

engine::Routine MaterialScollItem::OnDetailRoutine() {
    auto held = engine::WaitForSeconds(kHoldSeconds);
    co_await held;
    if (m_InvenPopup) m_InvenPopup->SetDetail(true, this);
}

// ---- popup ----

MaterialInvenPopup* MaterialInvenPopup::Build(engine::Transform* parent) {
    // The cell template has to exist before the grid is made, because the grid refers to it by
    // name.
    MaterialScollItem::RegisterTemplate();
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 820);
    auto* popup = f.root->AddComponent<MaterialInvenPopup>();
    Widgets& w = popup->widgets;
    PopupLook::Title(f, ui::LabelText("재료"));
    const gridlook::Grid grid = gridlook::MakeGrid(f.box, 110, {560, 600}, 4, MaterialScollItem::kTemplate, 0);
    w._Scroll = grid.scroll;
    w._ItemContoller = grid.feeder;
    w._ExitButton = PopupLook::BottomButton(f, "_ExitButton", "확인", 0, true);
    w._DetailParent = screenui::Panel("_DetailParent", f.box, {0.5f, 0.5f}, {0, 0}, {420, 170}, PopupLook::kBorder);
    w._ImageMaterial = screenui::Picture("_ImageMaterial", w._DetailParent, {0, 1}, {12, -12}, {90, 90});
    w._TextDetailName = screenui::Label("_TextDetailName", w._DetailParent, {0, 1}, {112, -10}, {296, 36}, PopupLook::kBodySize);
    w._TextDetailName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextDetailContend = screenui::Label("_TextDetailContend", w._DetailParent, {0, 1}, {112, -50}, {296, 80}, PopupLook::kSmallSize);
    w._TextDetailContend->SetAlignment(engine::TextAnchor::UpperLeft);
    w._TextDetailCount = screenui::Label("_TextDetailCount", w._DetailParent, {0, 0}, {12, 10}, {90, 30}, PopupLook::kBodySize);
    w._DetailParent->gameObject()->SetActive(false);
    return popup;
}

void MaterialInvenPopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

void MaterialInvenPopup::Init() {
    // A second pass would add another listener, and one press would then ask the manager to close
    // twice.
    if (initialised_) return;
    initialised_ = true;
    if (widgets._ExitButton) widgets._ExitButton->onClick.AddListener([this] { ExitClick(); });
}

void MaterialInvenPopup::Resume() {
    // Rebuilding here picks up counts that changed while the popup was not in front. The detail is
    // hidden as well, since its cell may now stand for another row.
    SetList();
    SetDetail(false, nullptr);
}

void MaterialInvenPopup::Open() {
    gameObject()->SetActive(true);
    SetDetail(false, nullptr);
}

void MaterialInvenPopup::Dismiss() { gameObject()->SetActive(false); }

void MaterialInvenPopup::SetList() {
    _ListMaterialInven.clear();
    // Null rows are dropped here, which lets the sort below dereference its entries unchecked.
    for (const auto& row : TableRows::Store().List_User_Material)
        if (row) _ListMaterialInven.push_back(row);
    // The ids are compared as text, so "10" comes before "9". Rows with equal ids keep their
    // stored order.
    std::stable_sort(_ListMaterialInven.begin(), _ListMaterialInven.end(),
                     [](const auto& a, const auto& b) { return a->material_id.view() < b->material_id.view(); });
    // The feeder gets the new length before CreateItem runs, so that the items are made against
    // the current list.
    if (widgets._ItemContoller) widgets._ItemContoller->_Max = static_cast<int>(_ListMaterialInven.size());
    if (widgets._Scroll) {
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
}

void MaterialInvenPopup::SetDetail(bool active, const MaterialScollItem* cell) {
    engine::RectTransform* box = widgets._DetailParent;
    if (!box) return;
    if (!active || !cell || !cell->_ItemData) {
        box->gameObject()->SetActive(false);
        return;
    }
    const std::string_view id = cell->_ItemData->material_id.view();
    if (widgets._ImageMaterial) widgets._ImageMaterial->SetTexture(A::GetMaterialIconTexture(id));
    A::SetLocalizedText(widgets._TextDetailName, Define::Localized::MATERIAL, id, false);
    A::SetLocalizedText(widgets._TextDetailContend, Define::Localized::MATERIAL, id, true);
    if (widgets._TextDetailCount) widgets._TextDetailCount->SetText(std::to_string(cell->_ItemData->ea));
    box->SetPosition(cell->transform()->position());
    // Starting from the cell's own position, the box moves up by 0.6 of its height: 102 units for
    // the 170 it is built with.
    box->SetAnchoredPosition(box->anchoredPosition() + engine::Vec2{0, 0.6f * box->rect().height});
    box->gameObject()->SetActive(true);
}

void MaterialInvenPopup::ExitClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}
