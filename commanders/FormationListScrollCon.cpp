/*
 * Splits the player's commanders into those who can take the edited slot and those who cannot,
 * then shows both groups in one scroll list. SetFormationList builds the groups, Sort orders them
 * by the drop-down, and SetCellData turns the joined list into cells and selects one. A later
 * selection travels from the scroll context through SelectCell to the parent panel, which updates
 * its preview and power figures. The panel's curIndex tells this class which slot is meant, so it
 * must be set before the list is built.
 */
#include "commanders/FormationListScrollCon.h"

#include "commanders/CharListScrollController.h"
#include "commanders/FormationPanel.h"
#include "commanders/FormationRules.h"
#include "ui/widgets/StateDropDown.h"

#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

StateDropDown* FormationListScrollCon::BuildDropDown(engine::Transform* parent) {
    StateDropDown* drop = CharListScrollController::BuildDropDown(parent, {"전투력", "등급", "레벨", "육군", "해군", "공군"});
    engine::RectTransform::Of(drop->gameObject())->SetAnchoredPosition({-10, -10});
    return drop;
}

void FormationListScrollCon::Start() {
    context_.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
    if (widgets._DropDown) widgets._DropDown->OnStateChage.AddListener([this] { DropDownChange(); });
}

// Compares addresses, not seq numbers: the row must be the very object held in the list, and a
// copy with equal contents would not count.
bool FormationListScrollCon::IsPossible(const UserCharInven_Info& row) const {
    return std::any_of(listPossible_.begin(), listPossible_.end(), [&](const auto& r) { return r.get() == &row; });
}

bool FormationListScrollCon::IsImpossible(const UserCharInven_Info& row) const {
    return std::any_of(listImpossible_.begin(), listImpossible_.end(), [&](const auto& r) { return r.get() == &row; });
}

void FormationListScrollCon::SetFormationList(int index, bool isChage) {
    // Clearing comes before the store check, so without a store the lists are empty rather than
    // left over from another slot.
    listPossible_.clear();
    listImpossible_.clear();
    listUserChar_.clear();
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    // The row whose team_num is the selected team, not the row at that position.
    const auto team = Define::Teams::FindTeam(*store, Define::Teams::SelectedTeam());
    const int slot = parentPanel_ ? parentPanel_->curIndex : -1;
    commanders::BuiltList built = commanders::BuildTeamSlotList(*store, team.get(), slot, isChage);
    listPossible_ = std::move(built.usable);
    listImpossible_ = std::move(built.unusable);
    // Eligible rows go in first: with 5 eligible and 3 not, positions 0 to 4 can be chosen and 5
    // to 7 cannot.
    listUserChar_ = listPossible_;
    listUserChar_.insert(listUserChar_.end(), listImpossible_.begin(), listImpossible_.end());
    Sort();
    SetCellData(index);
}

// Orders the two groups and the joined list with the same key and direction, passing the
// ineligible rows each time so the sort can tell them apart. Without a drop-down the built order
// stays.
void FormationListScrollCon::Sort() {
    const ServerData* store = ServerData::Instance;
    if (!store || !widgets._DropDown) return;
    const int key = widgets._DropDown->sortType;
    const int state = widgets._DropDown->_CurrType._State;
    commanders::SortFormationList(listPossible_, key, state, listImpossible_, *store);
    commanders::SortFormationList(listImpossible_, key, state, listImpossible_, *store);
    commanders::SortFormationList(listUserChar_, key, state, listImpossible_, *store);
}

void FormationListScrollCon::SetCellData(int index) {
    if (listUserChar_.empty()) return;
    cellDataAll_.clear();
    cellDataAll_.reserve(listUserChar_.size());
    for (const auto& row : listUserChar_) cellDataAll_.push_back(std::make_shared<FormationCellDto>(FormationCellDto{row, true}));
    // The cells must be in place before the index is set, because a change of index can call back
    // into SelectCell, which checks its range against cellData_.
    cellData_ = cellDataAll_;
    if (widgets.scrollView) widgets.scrollView->UpdateData(cellData_, &context_);
    context_.SetSelectedIndex(index);
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(context_.selectedIndex);
    context_.OnPressedCell.AddListener([this](FormationScrollViewCell* cell) { CellClick(cell); });
    const int at = context_.selectedIndex;
    if (at < 0 || at >= static_cast<int>(cellData_.size())) return;
    // The panel is told directly here, as the callback cannot be relied on when the selected index
    // stays the same while the commander behind it changes.
    selectChar_ = cellData_[static_cast<size_t>(at)]->Data;
    if (parentPanel_) {
        parentPanel_->Select_UserChar = selectChar_;
        parentPanel_->SetCharInfo(selectChar_->seq);
    }
}

void FormationListScrollCon::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(cellData_.size())) return;
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(index);
    const int at = context_.selectedIndex;
    if (parentPanel_ && at >= 0 && at < static_cast<int>(cellData_.size()))
        parentPanel_->Select_UserChar = cellData_[static_cast<size_t>(at)]->Data;
    selectChar_ = cellData_[static_cast<size_t>(index)]->Data;
    if (parentPanel_) {
        // Select_UserChar is set before these calls because the panel's CellClick takes the
        // candidate for the power change and the button state from it.
        parentPanel_->SetCharInfo(selectChar_->seq);
        parentPanel_->CellClick();
    }
    SelectIndex = index;
}

// Ignores the pressed cell and previews the commander already selected, provided he is eligible.
void FormationListScrollCon::CellClick(FormationScrollViewCell*) {
    if (parentPanel_ && selectChar_ && IsPossible(*selectChar_)) parentPanel_->SetCharInfo(selectChar_->seq);
}

// Only reorders the existing rows; eligibility does not depend on the sort, so nothing is rebuilt.
// The selection returns to the first cell.
void FormationListScrollCon::DropDownChange() {
    Sort();
    SetCellData(0);
}
