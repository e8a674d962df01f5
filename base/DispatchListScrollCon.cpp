/*
 * Shows the commanders as a horizontal carousel of cells and keeps the dispatch panel's selected
 * commander in step with it. SetDispatchList fetches the possible and impossible lists from the
 * store, Sort orders them by the drop-down, and SetCellData hands them to the scroll view and
 * selects the first cell. While drawing, a cell asks the controller, through the current panel,
 * whether its commander is impossible, and greys itself if so. The impossible list must therefore
 * be filled before any cell is drawn.
 */
#include "base/DispatchListScrollCon.h"

#include "commanders/CommanderCellFace.h"

#include "base/DispatchPanel.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "ui/PopupLook.h"
#include "ui/widgets/StateDropDown.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace A = Define::Amisc;

namespace {

constexpr engine::Color kGray{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kNone{1, 1, 1, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kLevel{1, 1, 0, 1};
constexpr engine::Color kName{0, 1, 1, 1};
constexpr engine::Color kBonus{1, 0.647f, 0.188f, 1};

// Compares addresses, not contents: a copy of a row is not found, and an empty reference never
// matches.
bool Holds(const base::DispatchRows& rows, const UserCharInven_Info& row) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.get() == &row; });
}

}  // namespace

// ---- cell ----

engine::GameObject* DispatchScrollViewCell::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Box("DispatchCell", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    auto* cell = root->gameObject()->AddComponent<DispatchScrollViewCell>();
    Widgets& w = cell->widgets;
    w._Image_CellBox = root->gameObject()->AddComponent<engine::Image>();
    w._Image_CellBox->SetColor(PopupLook::kPanel);
    w._Button = root->gameObject()->AddComponent<engine::Button>();
    // The box image doubles as the button's target graphic, so it has to be added to the cell
    // before this call.
    w._Button->SetTargetGraphic(w._Image_CellBox);
    w._Image_DecoLine = charui::Panel("_Image_DecoLine", root, {0.5f, 1}, {0, -2}, {kWidth - 16, 3}, PopupLook::kBorder)
                            ->gameObject()
                            ->GetComponent<engine::Image>();
    w._Image_RatingEdge = charui::Picture("_Image_RatingEdge", root, {0.5f, 1}, {0, -10}, {96, 96});
    w._Image_Icon = charui::Picture("_Image_Icon", root, {0.5f, 1}, {0, -13}, {90, 90});
    w._Image_Rating = charui::Picture("_Image_Rating", root, {0, 1}, {8, -8}, {28, 28});
    w._Image_Property = charui::Picture("_Image_Property", root, {1, 1}, {-8, -8}, {28, 28});
    w._Text_Name = charui::Label("_Text_Name", root, {0.5f, 1}, {0, -112}, {kWidth - 12, 32}, PopupLook::kBodySize);
    w._Text_Lv = charui::Label("_Text_Lv", root, {0.5f, 1}, {0, -142}, {kWidth - 12, 28}, PopupLook::kSmallSize);
    // Builds one icon with its text and stores both pointers through the reference parameters, so
    // the time and output rows share a single layout.
    const auto bonusRow = [&](const char* icon, const char* text, float y, engine::Image*& image, engine::Text*& label) {
        image = charui::Panel(icon, root, {0, 1}, {12, y}, {20, 20}, PopupLook::kAccent)->gameObject()->GetComponent<engine::Image>();
        label = charui::Label(text, root, {0, 1}, {38, y + 4}, {kWidth - 46, 28}, PopupLook::kSmallSize);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
    };
    bonusRow("_Image_Time", "_Text_Time", -186, w._Image_Time, w._Text_Time);
    bonusRow("_Image_Output", "_Text_Output", -216, w._Image_Output, w._Text_Output);
    return root->gameObject();
}

void DispatchScrollViewCell::Start() {
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnPressedCell(); });
    UpdatePosition(0);
}

// Puts the cell back at its last known position whenever it is enabled, without waiting for the
// next scroll.
void DispatchScrollViewCell::OnEnable() { UpdatePosition(currentPosition_); }

void DispatchScrollViewCell::UpdateContent(const DispatchCellDto& itemData) {
    // Without a row or a store the cell keeps what it showed before, including the row a press
    // would select.
    if (!itemData.Data) return;
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    cellDto_ = itemData;
    const UserCharInven_Info& row = *itemData.Data;
    charInfo_ = commanders::ShowCommanderFace(widgets, *store, row);
    DispatchPanel* panel = DispatchPanel::Current();
    // With no current panel or controller there is no list to ask, and the cell is drawn as
    // possible.
    DispatchListScrollCon* list = panel ? panel->widgets._ScrollController : nullptr;
    // Every draw decides the look afresh: a reused cell never keeps the previous row's grey.
    if (list && list->IsImpossible(row)) {
        SetMaterialGray();
        charshow::SetText(widgets._Text_Time, "-");
        charshow::SetText(widgets._Text_Output, "-");
        return;
    }
    SetMaterialNone();
    // A commander without a table row gets 0 for both abilities, which the text helpers show as
    // "-".
    const int ls = charInfo_ ? A::CharLvAbility(row.level, charInfo_->ls) : 0;
    const int smt = charInfo_ ? A::CharLvAbility(row.level, charInfo_->smt) : 0;
    charshow::SetText(widgets._Text_Time, base::TimeCutText(ls));
    charshow::SetText(widgets._Text_Output, base::OutputRiseText(smt));
}

// Colours the pictures that both looks share. The box and the texts are left to the callers, which
// give them colours of their own.
void DispatchScrollViewCell::TintPictures(engine::Color color) {
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_DecoLine), static_cast<engine::Graphic*>(widgets._Image_Time),
                               static_cast<engine::Graphic*>(widgets._Image_Output), static_cast<engine::Graphic*>(widgets._Image_Icon),
                               static_cast<engine::Graphic*>(widgets._Image_Rating), static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge)})
        if (g) g->SetColor(color);
}

// Whatever is coloured here has to be set in SetMaterialNone as well, or a reused cell would keep
// part of the grey look.
void DispatchScrollViewCell::SetMaterialGray() {
    isPossible_ = false;
    TintPictures(kGray);
    if (widgets._Image_CellBox) widgets._Image_CellBox->SetColor(PopupLook::kDisabled);
    for (engine::Text* t : {widgets._Text_Lv, widgets._Text_Name, widgets._Text_Time, widgets._Text_Output})
        if (t) t->SetColor(kWhite);
}

void DispatchScrollViewCell::SetMaterialNone() {
    isPossible_ = true;
    TintPictures(kNone);
    if (widgets._Image_CellBox) widgets._Image_CellBox->SetColor(PopupLook::kPanel);
    if (widgets._Text_Lv) widgets._Text_Lv->SetColor(kLevel);
    if (widgets._Text_Name) widgets._Text_Name->SetColor(kName);
    for (engine::Text* t : {widgets._Text_Time, widgets._Text_Output})
        if (t) t->SetColor(kBonus);
}

// Position 0.5 is the middle of the carousel and a difference of 1 is one full span, so 0.75 puts
// the cell a quarter of kSpan right of centre. The value is stored for OnEnable.
void DispatchScrollViewCell::UpdatePosition(float position) {
    currentPosition_ = position;
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SetAnchoredPosition({(position - 0.5f) * kSpan, 0});
}

void DispatchScrollViewCell::OnPressedCell() {
    // The panel's selection is set before the listeners run, so they already find the pressed
    // commander there.
    if (DispatchPanel* panel = DispatchPanel::Current(); panel && cellDto_.Data) panel->Select_UserChar = cellDto_.Data;
    if (context_) context_->OnPressedCell.Invoke(this);
}

// The spacing is the cell width as a share of the span, the same unit UpdatePosition multiplies
// back, plus a tenth as a gap between neighbours.
DispatchScrollView* DispatchScrollView::Build(engine::Transform* parent) {
    return BuildOn<DispatchScrollView>(parent, "DispatchScrollView", FixedScrollPositionController::ScrollDirection::Horizontal,
                                       DispatchScrollViewCell::kWidth / DispatchScrollViewCell::kSpan * 1.1f, 0.5f,
                                       [](engine::Transform* p) { return DispatchScrollViewCell::Build(p); });
}

// ---- controller ----

StateDropDown* DispatchListScrollCon::BuildDropDown(engine::Transform* parent) {
    // The labels stand in the order of the sort keys 0 to 3 in SortDispatchList, so changing one
    // order means changing the other.
    return CharListScrollController::BuildDropDown(parent, {"등급", "레벨", "SMT", "LS"});
}

void DispatchListScrollCon::Start() { Bind(); }

// Called from both Start and SetDispatchList, as the list may be set before Start has run; the
// flag keeps the drop-down listener from being added twice.
void DispatchListScrollCon::Bind() {
    if (bound_) return;
    bound_ = true;
    context_.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
    if (widgets._DropDown) widgets._DropDown->OnStateChage.AddListener([this] { DropDownChange(); });
}

bool DispatchListScrollCon::IsPossible(const UserCharInven_Info& row) const { return Holds(listPossible_, row); }
bool DispatchListScrollCon::IsImpossible(const UserCharInven_Info& row) const { return Holds(listImpossible_, row); }

// Lists are cleared before the store is checked, so a missing store leaves them empty and not out
// of date. Sort needs listImpossible_ to place the greyed rows last, and the cells need it when
// SetCellData draws them.
void DispatchListScrollCon::SetDispatchList() {
    Bind();
    listUserChar_.clear();
    listPossible_.clear();
    listImpossible_.clear();
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    base::DispatchLists lists = base::BuildDispatchLists(*store);
    listPossible_ = std::move(lists.possible);
    listImpossible_ = std::move(lists.impossible);
    listUserChar_ = listPossible_;
    listUserChar_.insert(listUserChar_.end(), listImpossible_.begin(), listImpossible_.end());
    // The cap of 100 is the inventory's nominal size; a larger inventory still reads "120/100".
    if (parentPanel_ && parentPanel_->widgets._Text_Count)
        parentPanel_->widgets._Text_Count->SetText(engine::Composite("{0}/{1}", {static_cast<int>(listUserChar_.size()), 100}));
    // The count above is taken before sorting, so it includes commanders without a table row, whom
    // the sort drops.
    Sort();
    SetCellData();
}

void DispatchListScrollCon::Sort() {
    const ServerData* store = ServerData::Instance;
    // Without a drop-down the list keeps its built order, the possible ahead of the impossible.
    if (!store || !widgets._DropDown) return;
    base::SortDispatchList(listUserChar_, widgets._DropDown->sortType, widgets._DropDown->_CurrType._State, listImpossible_, *store);
}

void DispatchListScrollCon::SetCellData() {
    // An empty list returns before the scroll view is touched, so the cells and the selection stay
    // as they were.
    if (listUserChar_.empty()) return;
    cellDataAll_.clear();
    cellDataAll_.reserve(listUserChar_.size());
    for (const auto& row : listUserChar_) cellDataAll_.push_back(DispatchCellDto{row, true});
    cellData_ = cellDataAll_;
    if (widgets.scrollView) widgets.scrollView->UpdateData(cellData_, &context_);
    // Each rebuild goes back to the first cell, because an old index would point at a different
    // commander after sorting.
    context_.SetSelectedIndex(0);
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(context_.selectedIndex);
    context_.OnPressedCell.AddListener([this](DispatchScrollViewCell* cell) { CellClick(cell); });
    const int at = context_.selectedIndex;
    if (at < 0 || at >= static_cast<int>(cellData_.size())) return;
    // The selection is written here directly, since resetting an index that was already 0 raises
    // no change that would do it.
    selectChar_ = cellData_[static_cast<size_t>(at)].Data;
    if (parentPanel_) parentPanel_->Select_UserChar = selectChar_;
}

void DispatchListScrollCon::SelectCell(int index) {
    // With 12 cells, indices 0 to 11 are accepted; any other leaves the view and the selection
    // alone.
    if (index < 0 || index >= static_cast<int>(cellData_.size())) return;
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(index);
    selectChar_ = cellData_[static_cast<size_t>(index)].Data;
    if (parentPanel_) {
        // The panel receives the new commander before it is told to redraw him and the button, so
        // both calls run with the selection already updated.
        parentPanel_->Select_UserChar = selectChar_;
        parentPanel_->CharacterEffect(selectChar_);
        parentPanel_->SetButton();
    }
    SelectIndex = index;
}

void DispatchListScrollCon::DropDownChange() {
    // SetCellData resets the index to 0. If it was 3 before, the values differ and the redraw is
    // left to the selection change; if it was 0, they match and the panel is redrawn below.
    const int before = context_.selectedIndex;
    Sort();
    SetCellData();
    // With the first cell already selected no selection change fires, yet a new commander may
    // stand first now: the screen shows and would send him, so it draws him and his button.
    if (before == context_.selectedIndex && parentPanel_ && selectChar_) {
        parentPanel_->CharacterEffect(selectChar_);
        parentPanel_->SetButton();
    }
}
