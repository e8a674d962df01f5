/*
 * Holds the commander list beside the boards and turns it into scroll cells. Each mode has a
 * builder that yields usable and unusable rows; Publish joins them, sorts and counts where asked,
 * and SetCellData makes the cells and selects one. `cellDataAll_` has a cell for each row, while
 * `cellData_` has the visible ones, which are fewer once growth materials are picked. Presses come
 * back through `context_` to CellClick, and in the growth modes they move commanders into the
 * material list, after which MaterialClick filters the cells again.
 */
#include "commanders/CharListScrollController.h"

#include "commanders/CharEquip.h"
#include "commanders/CharFormation.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharLook.h"
#include "commanders/CharacterPanel.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/StateDropDown.h"

#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace commanders;

using Category = CharacterPanel::Category;

// Builds the sort control: a button with the current type and direction, and a board with one
// entry per key.
StateDropDown* CharListScrollController::BuildDropDown(engine::Transform* parent, const std::vector<std::string>& keys) {
    engine::RectTransform* root = charui::Box("_DropDown", parent, {1, 1}, {-110, -40}, {200, 64});
    auto* drop = root->gameObject()->AddComponent<StateDropDown>();
    drop->_CurrType._Button = charui::Button("Curr", root, {0.5f, 0.5f}, {0, 0}, {200, 64}, "", false);
    drop->_CurrType._TextType = charui::Label("Type", drop->_CurrType._Button->transform(), {0.5f, 0.5f}, {-24, 0},
                                              {140, 40}, PopupLook::kSmallSize);
    drop->_CurrType._TextState = charui::Label("State", drop->_CurrType._Button->transform(), {1, 0.5f}, {-26, 0},
                                               {44, 40}, PopupLook::kSmallSize);
    // Each entry takes 66 units, 64 of button and 2 of gap, plus 10 for the margins. Three keys
    // give a height of 208, a board offset of -204 and entries at -36, -102 and -168.
    const float height = 66.0f * static_cast<float>(keys.size()) + 10.0f;
    engine::RectTransform* board = charui::Panel("_StateBoard", root, {0.5f, 0}, {0, 4 - height}, {200, height}, PopupLook::kPanel);
    drop->_StateBoard = board;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        StateButton b;
        b._Button = charui::Button(std::string("Type") + std::to_string(i), board, {0.5f, 1},
                                   {0, -36.0f - 66.0f * static_cast<float>(i)}, {196, 64}, keys[static_cast<size_t>(i)], false);
        b._TextType = charui::LabelOf(b._Button);
        b.phrase = keys[static_cast<size_t>(i)];
        drop->_TypeArr.push_back(b);
    }
    drop->_StateArr = {"▼", "▲"};
    // Must match the number of direction signs in `_StateArr`.
    drop->m_StateMax = 2;
    return drop;
}

void CharListScrollController::Start() {
    context_.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
    if (widgets._DropDown) widgets._DropDown->OnStateChage.AddListener([this] { DropDownChange(); });
}

// Looks the panel up on first need and keeps it. If the current panel is of another type the cast
// gives null, which is not kept, so a later call tries again; callers must handle null.
CharacterPanel* CharListScrollController::Panel() {
    if (!parentPanel_ && PanelManager::Instance)
        parentPanel_ = dynamic_cast<CharacterPanel*>(PanelManager::Instance->GetPanel());
    return parentPanel_;
}

// Compares addresses, so a different record with the same seq is not a match here, unlike in
// IsImpossible.
bool CharListScrollController::IsPossible(const UserCharInven_Info& row) const {
    return std::any_of(listPossible_.begin(), listPossible_.end(), [&](const CharRef& r) { return r.get() == &row; });
}

bool CharListScrollController::IsImpossible(const UserCharInven_Info& row) const {
    // The union-tile records are made per build; they are told apart by seq, as the cells draw them.
    return std::any_of(listImpossible_.begin(), listImpossible_.end(),
                       [&](const CharRef& r) { return r.get() == &row || (r && r->seq == row.seq); });
}

// Reorders the rows only; the cells keep the old order until SetCellData runs. The unusable rows
// are handed to the sort as well, so `listImpossible_` must be filled first. Without a drop-down,
// type and direction are both 0.
void CharListScrollController::Sort() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const int type = widgets._DropDown ? widgets._DropDown->sortType : 0;
    const int state = widgets._DropDown ? widgets._DropDown->_CurrType._State : 0;
    SortByDropDown(listUserChar_, type, state, listImpossible_, *store);
}

// Counts the rows of the current list, usable and unusable together, so a mode that lists fewer
// commanders shows a smaller number than the inventory holds.
void CharListScrollController::WriteCount() {
    const ServerData* store = ServerData::Instance;
    CharacterPanel* panel = Panel();
    if (!store || !panel || !panel->widgets._Text_Count) return;
    const int limit = store->UserInvenLimit ? store->UserInvenLimit->cha : 0;
    panel->widgets._Text_Count->SetText(engine::Composite("{0}/{1}", {static_cast<int>(listUserChar_.size()), limit}));
}

// The order matters: Sort reads the list of unusable rows, and SetCellData copies the sorted order
// into the cells. `listPossible_` is copied, not moved, into the joined list because IsPossible
// still needs it.
void CharListScrollController::Publish(BuiltList list, bool sort, bool count, int index, bool initeffect) {
    listPossible_ = std::move(list.usable);
    listImpossible_ = std::move(list.unusable);
    listUserChar_ = listPossible_;
    listUserChar_.insert(listUserChar_.end(), listImpossible_.begin(), listImpossible_.end());
    if (sort) Sort();
    if (count) WriteCount();
    SetCellData(index, initeffect);
}

// Fills the plain browsing list, which has no unusable rows, and keeps the given commander
// selected.
void CharListScrollController::SetList(const engine::Ref<UserCharInven_Info>& inven, bool initeffect) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    listPossible_ = BuildBrowseList(*store).usable;
    listImpossible_.clear();
    listUserChar_ = listPossible_;
    Sort();
    WriteCount();
    // The search follows the sort because the index is a position in the sorted list. It goes by
    // seq, so another record of the same commander is found too; no match selects the first row.
    int index = 0;
    if (inven) {
        for (size_t i = 0; i < listUserChar_.size(); ++i)
            if (listUserChar_[i]->seq == inven->seq) index = static_cast<int>(i);
    }
    SetCellData(index, initeffect);
}

void CharListScrollController::SetComposeList(const engine::Ref<UserCharInven_Info>& target, int index) {
    if (const ServerData* store = ServerData::Instance) Publish(BuildComposeList(*store, target), true, true, index, true);
}

// Without an armory item an empty list is published, which ends in SetCellData hiding the scroll
// area.
void CharListScrollController::SetEquipList(const engine::Ref<UserArmoryInven_Info>& armory, int index) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    Publish(armory ? BuildEquipList(*store, *armory) : BuiltList{}, true, true, index, true);
}

// The count text is left alone in this mode.
void CharListScrollController::SetFormationList(int index) {
    if (const ServerData* store = ServerData::Instance) Publish(BuildFormationList(*store), true, false, index, true);
}

// Not sorted, so the rows stay in the order the builder gave them.
void CharListScrollController::SetUnionList(const engine::Ref<UBTile_Info>& info, int index) {
    if (const ServerData* store = ServerData::Instance) Publish(BuildUnionList(*store, info.get()), false, true, index, true);
}

// The growth board must have its target before this call, since the list is built around it.
// SelectIndex starts over because MaterialClick later picks the selection from it.
void CharListScrollController::SetGrowthList(int index) {
    const ServerData* store = ServerData::Instance;
    CharacterPanel* panel = Panel();
    if (!store || !panel || !panel->widgets._CharGrowth) return;
    SelectIndex = 0;
    Publish(BuildGrowthList(*store, panel->widgets._CharGrowth->Target()), true, true, index, true);
}

// Like SetGrowthList, but the builder's order is kept until the player uses the drop-down.
void CharListScrollController::SetGrowthTTList(int index) {
    const ServerData* store = ServerData::Instance;
    CharacterPanel* panel = Panel();
    if (!store || !panel || !panel->widgets._CharGrowth) return;
    SelectIndex = 0;
    Publish(BuildGrowthTTList(*store, panel->widgets._CharGrowth->Target()), false, true, index, true);
}

// Makes fresh cells for the rows, selects one and has the panel redraw its info. An empty list
// hides the scroll area and returns before that.
void CharListScrollController::SetCellData(int index, bool initeffect) {
    CharacterPanel* panel = Panel();
    if (listUserChar_.empty()) {
        if (panel && panel->widgets._ScrollMask) panel->widgets._ScrollMask->gameObject()->SetActive(false);
        return;
    }
    if (panel && panel->widgets._ScrollMask) panel->widgets._ScrollMask->gameObject()->SetActive(true);
    // An index beyond the list selects the first cell rather than none.
    if (index < 0 || index >= static_cast<int>(listUserChar_.size())) index = 0;
    // New cells start active, so any earlier hiding of materials is lost here and the growth modes
    // must apply it again.
    cellDataAll_.clear();
    cellDataAll_.reserve(listUserChar_.size());
    for (const auto& row : listUserChar_) cellDataAll_.push_back(std::make_shared<CharListCellDto>(CharListCellDto{row, true}));
    cellData_ = cellDataAll_;
    if (widgets.scrollView) widgets.scrollView->UpdateData(cellData_, &context_);
    context_.SetSelectedIndex(index);
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(context_.selectedIndex);
    context_.OnPressedCell.AddListener([this](CharListScrollViewCell* cell) { CellClick(cell); });
    // The index is read back from the context and checked, so `selectChar_` is either the row of a
    // visible cell or null by the time SetInfo runs.
    const int at = context_.selectedIndex;
    selectChar_ = at >= 0 && at < static_cast<int>(cellData_.size()) ? cellData_[static_cast<size_t>(at)]->Data : nullptr;
    if (panel) panel->SetInfo(initeffect);
}

// The index counts visible cells. One out of range is ignored, where SetCellData would fall back
// to the first.
void CharListScrollController::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(cellData_.size())) return;
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(index);
    selectChar_ = cellData_[static_cast<size_t>(index)]->Data;
    CharacterPanel* panel = Panel();
    if (panel) {
        panel->SetInfo(true);
        if (panel->Char_Category == Category::CharEquip && panel->widgets._CharEquip) panel->widgets._CharEquip->CellClick();
    }
    // Stored after SetInfo and the equip board's CellClick, so during those calls SelectIndex is
    // still the previous one.
    SelectIndex = index;
    // The team board, while it is up, takes the commander the list settled on.
    if (panel && panel->widgets._CharFormation && panel->widgets._CharFormation->gameObject()->activeInHierarchy())
        panel->widgets._CharFormation->StopCell();
}

// The team board hears of the press whenever it is active, whatever the category; growth handling
// depends on the category.
void CharListScrollController::CellClick(CharListScrollViewCell* cell) {
    CharacterPanel* panel = Panel();
    if (!panel || !cell) return;
    if (panel->widgets._CharFormation && panel->widgets._CharFormation->gameObject()->activeInHierarchy())
        panel->widgets._CharFormation->CellClick();
    if (panel->Char_Category == Category::CharGrowth) GrowthCellClick(cell);
    if (panel->Char_Category == Category::CharGrowthTT) GrowthTTCellClick(cell);
}

namespace {

void Alert(const char* key) {
    if (PopupManager* popups = PopupManager::Instance) popups->OpenAlert(key, "");
}

}  // namespace

// Serves both growth modes. It finds the pressed row's place among all cells, hidden ones
// included, then either selects the row, raises an alert or adds it as material.
void CharListScrollController::GrowthCellClick(CharListScrollViewCell* cell) {
    CharacterPanel* panel = Panel();
    CharGrowth* growth = panel ? panel->widgets._CharGrowth : nullptr;
    if (!growth || !cell->CellDto()) return;
    const auto it = std::find(cellDataAll_.begin(), cellDataAll_.end(), cell->CellDto());
    if (it == cellDataAll_.end()) return;
    const int i = static_cast<int>(it - cellDataAll_.begin());
    const CharRef& entry = (*it)->Data;
    if (!IsPossible(*entry)) {
        // An unusable row can be viewed but not spent. The subtraction turns its place among all
        // cells into one among visible cells, counting each chosen material as hidden ahead of it:
        // place 10 with 3 materials becomes 7.
        SelectIndex = i - static_cast<int>(growth->List_Material().size());
        SelectCell(SelectIndex);
        return;
    }
    const bool isTT = panel->Char_Category == Category::CharGrowthTT;
    if (!isTT && growth->CheckMaxLv()) {
        // Each chosen material counts as one future point: with a cap of 10, a target at 7 points
        // and 3 materials is full.
        Alert("Max Lv 경고");
    } else if (isTT && growth->Target() &&
               GrowthTTCap(*ServerData::Instance, *growth->Target()) ==
                   growth->Target()->tta_point + static_cast<int>(growth->List_Material().size())) {
        Alert("전술훈련 포인트 최대치");
    } else if (static_cast<int>(growth->List_Material().size()) >= kMaxMaterials) {
        Alert("재료는 최대 7");
    } else if (!IsImpossible(*entry)) {
        // The selected place is taken before the material is added. Rows and cells share one
        // order, so it can be compared with `i`.
        const auto selected = std::find(listUserChar_.begin(), listUserChar_.end(), selectChar_);
        const int selectedAt = static_cast<int>(selected - listUserChar_.begin());
        growth->AddMaterial(entry);
        // Hiding a cell ahead of the selected one moves that one up a place: pressing 2 with 5
        // selected makes it 4. Pressing the selected cell keeps the index, and the next row moves
        // into it.
        if (i < selectedAt) --SelectIndex;
        MaterialClick(true);
    }
    growth->CalculateInfo();
}

// The shared handler tells the modes apart by the panel's category.
void CharListScrollController::GrowthTTCellClick(CharListScrollViewCell* cell) { GrowthCellClick(cell); }

// SetCellData shows the chosen materials again, so the growth modes filter once more, this time
// without the sound.
void CharListScrollController::DropDownChange() {
    Sort();
    SetCellData(0, true);
    CharacterPanel* panel = Panel();
    if (panel && (panel->Char_Category == Category::CharGrowth || panel->Char_Category == Category::CharGrowthTT))
        MaterialClick(false);
}

// Marks a row's cell as visible again, but the scroll view changes at the next MaterialClick. The
// row must have left the material list by then, or it is hidden again.
void CharListScrollController::ActivateCell(const engine::Ref<UserCharInven_Info>& row) {
    for (auto& dto : cellDataAll_)
        if (dto->Data == row) dto->isActive = true;
}

// Hides the cells of chosen materials and rebuilds the visible list. It never turns a cell back
// on; that is left to ActivateCell or a fresh SetCellData.
void CharListScrollController::MaterialClick(bool isClick) {
    if (isClick && B_SoundManager::Instance)
        B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "material_click", "Bullet", 0);
    CharacterPanel* panel = Panel();
    CharGrowth* growth = panel ? panel->widgets._CharGrowth : nullptr;
    if (growth) {
        for (auto& dto : cellDataAll_)
            if (std::find(growth->List_Material().begin(), growth->List_Material().end(), dto->Data) !=
                growth->List_Material().end())
                dto->isActive = false;
    }
    cellData_.clear();
    for (auto& dto : cellDataAll_)
        if (dto->isActive) cellData_.push_back(dto);
    if (widgets.scrollView) widgets.scrollView->UpdateData(cellData_, &context_);
    int index = SelectIndex;
    // Hiding the last cell pulls the selection back to the new last one: index 8 with 8 cells left
    // becomes 7. With none left it becomes -1 and `selectChar_` null.
    if (index >= static_cast<int>(cellData_.size())) index = static_cast<int>(cellData_.size()) - 1;
    context_.selectedIndex = index;
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(index);
    context_.OnPressedCell.AddListener([this](CharListScrollViewCell* cell) { CellClick(cell); });
    // Kept so that the panel's info is redrawn only when the selection has landed on a different
    // commander.
    const CharRef before = selectChar_;
    selectChar_ = index >= 0 && index < static_cast<int>(cellData_.size()) ? cellData_[static_cast<size_t>(index)]->Data
                                                                           : nullptr;
    if (panel && selectChar_ != before) panel->SetInfo(true);
}
