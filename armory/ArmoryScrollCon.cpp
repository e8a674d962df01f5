/*
 * Shows the owned armories as a scrolling grid and reports which one is selected. SetList is the
 * centre: it asks the rules for the candidates of the current mode and branch, pads them with
 * empty cells, refreshes the scroll and announces a selection. Cells read their armory from the
 * list by index in UpdateItem and send presses back through SelectArmory. Toggles and the
 * drop-down, connected once in Wire, lead back to SetList. m_State and mainArmroy have to be set
 * before SetList runs, since it filters by them.
 */
#include "armory/ArmoryScrollCon.h"

#include "armory/ArmoryGridLook.h"

#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"
#include "ui/widgets/StateDropDown.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace A = Define::Amisc;
using Define::TableRows;

namespace {

constexpr engine::Color kSameBack{0.35f, 0.3f, 0.12f, 1};
constexpr engine::Color kDiffBack{0.2f, 0.26f, 0.33f, 1};
// Used as a multiplier, so it halves the colour it is applied to.
constexpr engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// ---- the cell ----

void ArmoryScrollItem::RegisterTemplate() {
    // Both RegisterTemplates and ArmoryScrollCon::Build call this, so the second call has to do
    // nothing.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = engine::RectTransform::Create("ArmoryScrollItem", parent);
        root->SetSizeDelta({150, 150});
        auto* cell = root->gameObject()->AddComponent<ArmoryScrollItem>();
        Widgets& widgets = cell->widgets;
        engine::RectTransform* back = screenui::Panel("_Image_Back", root, {0.5f, 0.5f}, {0, 0}, {146, 146}, kDiffBack);
        widgets._Image_Back = back->gameObject()->GetComponent<engine::Image>();
        widgets._Image_Back->SetRaycastTarget(true);
        widgets._Button = back->gameObject()->AddComponent<engine::Button>();
        widgets._Image_Select = screenui::Panel("_Image_Select", root, {0.5f, 0.5f}, {0, 0}, {150, 150}, {1, 0.8f, 0.2f, 0.35f})
                              ->gameObject()
                              ->GetComponent<engine::Image>();
        widgets._Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 0.5f}, {0, 6}, {120, 90});
        widgets._Image_Grade = screenui::Picture("_Image_Grade", root, {0, 1}, {4, -4}, {36, 36});
        widgets._Text_Level = screenui::Label("_Text_Level", root, {0.5f, 0}, {0, 4}, {140, 28}, PopupLook::kSmallSize);
        widgets._Equip = screenui::Panel("_Equip", root, {1, 1}, {-54, -4}, {50, 26}, {0, 0, 0, 0.7f})
                       ->gameObject()
                       ->GetComponent<engine::Image>();
        // A child of the _Equip plate, so UpdateItem shows and hides both by switching the plate
        // alone.
        widgets._EquipText = screenui::Label("Text", widgets._Equip->transform(), {0.5f, 0.5f}, {0, 0}, {50, 26}, 14);
        widgets._EquipText->SetText(ui::LabelText("장착중"));
        return root->gameObject();
    });
}

void ArmoryScrollItem::Start() {
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { ButtonClick(); });
}

// The list is looked up among the parents at first use and then kept; while none is found, each
// call tries again.
ArmoryScrollCon* ArmoryScrollItem::Controller() {
    if (!m_Controller) m_Controller = gameObject()->GetComponentInParent<ArmoryScrollCon>();
    return m_Controller;
}

void ArmoryScrollItem::UpdateItem(int index) {
    ArmoryScrollCon* list = Controller();
    // SetList gives the feeder's _Max and this list the same size, so an index below _Max finds an
    // entry, which is null for a filler cell.
    if (list && index >= 0 && static_cast<size_t>(index) < list->List_UseArmory.size())
        Armory_Data = list->List_UseArmory[static_cast<size_t>(index)];
    const bool filled = Armory_Data != nullptr;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_Back), static_cast<engine::Graphic*>(widgets._Image_Select),
                               static_cast<engine::Graphic*>(widgets._Image_Icon), static_cast<engine::Graphic*>(widgets._Image_Grade),
                               static_cast<engine::Graphic*>(widgets._Text_Level), static_cast<engine::Graphic*>(widgets._Equip)})
        if (g) g->gameObject()->SetActive(filled && g != widgets._Image_Select && g != widgets._Equip);
    if (widgets._Button) widgets._Button->SetInteractable(filled);
    if (!filled || !list) return;
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = armory::RowOf(store, *Armory_Data);
    widgets._Image_Icon->SetTexture(A::GetArmoryIconTexture(Armory_Data->armory_id));
    if (row) widgets._Image_Grade->SetTexture(A::GetRatingTexture(row->rating_id));
    widgets._Text_Level->SetText("LV." + std::to_string(Armory_Data->level));
    widgets._Equip->gameObject()->SetActive(Armory_Data->equip_state == 1);
    const bool possible = list->IsPossible(*Armory_Data);
    const engine::Color tint = possible ? engine::Color{1, 1, 1, 1} : kGreyed;
    widgets._Image_Icon->SetColor(tint);
    widgets._Image_Grade->SetColor(tint);
    widgets._EquipText->SetColor(possible ? engine::Color{0, 1, 0, 1} : kGreyed);
    // Narrows the earlier setting: a filled cell takes presses only when the mode offers its
    // armory.
    widgets._Button->SetInteractable(possible);
    // While growing, copies of the main armory get their own background, because at its maximum
    // level they are the only ones it takes.
    const bool same = list->m_State == ARMORY_STATE::GrowUp && list->mainArmroy &&
                      list->mainArmroy->armory_id == Armory_Data->armory_id;
    // The tint also dims the background: for a greyed copy, the red part goes from 0.35 to 0.175.
    widgets._Image_Back->SetColor((same ? kSameBack : kDiffBack) * tint);
}

// Polls isFramed so that the frame follows a selection made elsewhere without refreshing the list.
// Without that callback nothing is framed, and blank cells keep the frame UpdateItem hid.
void ArmoryScrollItem::Update() {
    if (!Armory_Data || !widgets._Image_Select) return;
    ArmoryScrollCon* list = Controller();
    const bool framed = list && list->isFramed && list->isFramed(*Armory_Data);
    // Switches the object only when the state changes, since this runs for each filled cell on
    // every update.
    if (widgets._Image_Select->gameObject()->activeSelf() != framed) widgets._Image_Select->gameObject()->SetActive(framed);
}

void ArmoryScrollItem::ButtonClick() {
    if (ArmoryScrollCon* list = Controller()) list->SelectArmory(Armory_Data, this);
}

// ---- the list ----

ArmoryScrollCon* ArmoryScrollCon::Build(engine::Transform* parent) {
    // The grid below names this template, so it must be registered before the grid is made.
    ArmoryScrollItem::RegisterTemplate();
    engine::RectTransform* root = screenui::Panel("_ListBoard", parent, {0.5f, 1}, {0, 0}, {700, 365}, PopupLook::kPanel);
    auto* list = root->gameObject()->AddComponent<ArmoryScrollCon>();
    Widgets& widgets = list->widgets;
    const gridlook::BranchToggles toggles = gridlook::MakeBranchToggles(root);
    widgets._ToggleALL = toggles.all;
    widgets._ToggleGround = toggles.ground;
    widgets._ToggleNavy = toggles.navy;
    widgets._ToggleAir = toggles.air;
    widgets._DropDown = gridlook::SortDropDown(root, {"등급", "레벨"});
    // The padding brings the rows of four to the middle of the view.
    const gridlook::Grid grid = gridlook::MakeGrid(root, 6, {680, 295}, 4, ArmoryScrollItem::kTemplate, 254);
    widgets._Scroll = grid.scroll;
    widgets._ItemContoller = grid.feeder;
    // Comes after the widgets are assigned: Wire skips missing ones and does its work only once,
    // so an earlier call would leave them unconnected for good.
    list->Wire();
    return list;
}

void ArmoryScrollCon::Wire() {
    if (wired_) return;
    wired_ = true;
    if (widgets._DropDown) widgets._DropDown->OnStateChage.AddListener([this] { DropDownChange(); });
    if (widgets._ToggleALL) widgets._ToggleALL->onValueChanged.AddListener([this](bool on) { OnChangeAll(on); });
    if (widgets._ToggleGround) widgets._ToggleGround->onValueChanged.AddListener([this](bool on) { OnChangeGround(on); });
    if (widgets._ToggleNavy) widgets._ToggleNavy->onValueChanged.AddListener([this](bool on) { OnChangeNavy(on); });
    if (widgets._ToggleAir) widgets._ToggleAir->onValueChanged.AddListener([this](bool on) { OnChangeAir(on); });
}

bool ArmoryScrollCon::IsPossible(const UserArmoryInven_Info& o) const {
    // Compares addresses, not armory_id, so two copies of the same armory can differ in whether
    // they are offered.
    return std::any_of(List_PossibleArmory.begin(), List_PossibleArmory.end(), [&](const armory::Owned& p) { return p.get() == &o; });
}

// Rebuilds everything for the current mode and branch. back names the armory to keep selected;
// null asks for the mode's default selection.
void ArmoryScrollCon::SetList(const armory::Owned& back) {
    const ServerData& store = TableRows::Store();
    armory::Candidates c = armory::BuildCandidates(store, m_State, m_Property, mainArmroy);
    if (widgets._DropDown) armory::SortCandidates(store, c, widgets._DropDown->sortType, widgets._DropDown->_CurrType._State);
    List_UseArmory = std::move(c.use);
    List_PossibleArmory = std::move(c.possible);
    List_ImpossibleArmory = std::move(c.impossible);
    const int shown = static_cast<int>(List_UseArmory.size());
    _Count = armory::FilledCount(shown, widgets._Scroll ? widgets._Scroll->countNum : 4);
    // The added entries are null and draw as blank cells: 13 armories at 4 per row become 16
    // entries, the last three null. Only this list is padded, so the other two hold real armories
    // only.
    List_UseArmory.resize(static_cast<size_t>(_Count));
    const bool main = m_State == ARMORY_STATE::Main;
    if (widgets._Scroll) {
        // In the work modes a board covers the top of the list, so extra room lets the first rows
        // scroll clear of it.
        widgets._Scroll->Top_Padding = main ? 0.0f : 100.0f;
        widgets._Scroll->Bottom_Padding = main ? 10.0f : 110.0f;
    }
    int index = 0;
    if (back) {
        const auto at = std::find(List_UseArmory.begin(), List_UseArmory.end(), back);
        // An armory that left the list, for example through a branch or mode change, falls back to
        // the first entry.
        index = at == List_UseArmory.end() ? 0 : static_cast<int>(at - List_UseArmory.begin());
    }
    // Set before CreateItem, as are the paddings, so that the cells are made for the new list and
    // not the previous one.
    if (widgets._ItemContoller) widgets._ItemContoller->_Max = _Count;
    if (widgets._Scroll) {
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
    armory::Owned current;
    // With nothing offered, the selection is cleared even when back is given. Without back, Main,
    // Compose and Equip take the first entry, while GrowUp and Decompose start with none.
    if (!List_PossibleArmory.empty()) {
        if (back) current = List_UseArmory[static_cast<size_t>(index)];
        else if (m_State != ARMORY_STATE::GrowUp && m_State != ARMORY_STATE::Decompose) current = List_UseArmory[0];
    }
    // back may be a reference to this very member, as DropDownChange passes it, so it is
    // overwritten only after the last read of back.
    _CurrArmoryInven = current;
    // The null cell tells listeners that the list made this selection, not a press.
    OnSelectItem.Invoke(_CurrArmoryInven, nullptr);
}

// Empties the view only: the armory lists and the current selection stay, and no selection event
// is sent.
void ArmoryScrollCon::ResetList() {
    if (widgets._ItemContoller) widgets._ItemContoller->_Max = 0;
    if (widgets._Scroll) {
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
}

void ArmoryScrollCon::SetProperty(const std::string& propertyID) {
    // Other ids are refused before any toggle changes, so the current branch stays as it is.
    if (propertyID != "ab0001" && propertyID != "ab0002" && propertyID != "ab0003") return;
    if (widgets._ToggleALL) widgets._ToggleALL->SetIsOn(false);
    // Only toggles are set here; m_Property and the list follow through the listeners connected in
    // Wire.
    if (widgets._ToggleGround) widgets._ToggleGround->SetIsOn(propertyID == "ab0001");
    if (widgets._ToggleNavy) widgets._ToggleNavy->SetIsOn(propertyID == "ab0002");
    if (widgets._ToggleAir) widgets._ToggleAir->SetIsOn(propertyID == "ab0003");
}

void ArmoryScrollCon::DropDownChange() { SetList(_CurrArmoryInven); }

void ArmoryScrollCon::ChangeBranch(const std::string& property) {
    // The toggle handlers ignore their on/off value, so switching off the current branch's toggle
    // also arrives here; it asks for the branch already set and ends without a rebuild.
    if (m_Property == property) return;
    m_Property = property;
    // SetList filters by m_Property, so the new value must already be stored. Null drops the old
    // selection, which may belong to another branch, and _OnChangeToggle follows once the new list
    // is in place.
    SetList(nullptr);
    _OnChangeToggle.Invoke(m_Property);
}

void ArmoryScrollCon::OnChangeAll(bool) { ChangeBranch(""); }
void ArmoryScrollCon::OnChangeGround(bool) { ChangeBranch("ab0001"); }
void ArmoryScrollCon::OnChangeNavy(bool) { ChangeBranch("ab0002"); }
void ArmoryScrollCon::OnChangeAir(bool) { ChangeBranch("ab0003"); }

// Does not check whether the armory is offered; for presses, UpdateItem has already disabled the
// buttons of greyed and blank cells.
void ArmoryScrollCon::SelectArmory(const armory::Owned& item, ArmoryScrollItem* cell) {
    _CurrArmoryInven = item;
    OnSelectItem.Invoke(_CurrArmoryInven, cell);
}
