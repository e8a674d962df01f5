#pragma once
// The formation screen's commander list: who may take the slot being edited (eligible) before
// who may not (ineligible, greyed), in the drop-down's order; it hands the selected commander to
// the screen, which previews him and shows the power change.
#include "commanders/CharRules.h"
#include "commanders/FormationScrollView.h"

#include "engine/core/Behaviour.h"

#include <vector>

class FormationPanel;
class StateDropDown;

class FormationListScrollCon : public engine::Behaviour {
public:
    using CharRows = commanders::CharRows;
    struct Widgets {
        FormationScrollView* scrollView = nullptr;
        StateDropDown* _DropDown = nullptr;
    };
    Widgets widgets;

    // The drop-down with its six keys (power, grade, level, the three branches) under parent.
    static StateDropDown* BuildDropDown(engine::Transform* parent);

    // Rebuilds the lists for the screen's slot of the selected team and selects cell `index`.
    void SetFormationList(int index, bool isChage);
    void SetCellData(int index);
    void SelectCell(int index);
    void HandleSelectedIndexChanged(int index) { SelectCell(index); }
    void CellClick(FormationScrollViewCell* cell);
    void DropDownChange();

    bool IsPossible(const UserCharInven_Info& row) const;
    bool IsImpossible(const UserCharInven_Info& row) const;

    const CharRows& List_UserChar() const { return listUserChar_; }
    const CharRows& List_PossibleChar() const { return listPossible_; }
    const CharRows& List_ImpossibleChar() const { return listImpossible_; }
    const std::vector<FormationCellRef>& cellData() const { return cellData_; }
    const engine::Ref<UserCharInven_Info>& Select_Char_Info() const { return selectChar_; }
    FormationScrollViewContext& context() { return context_; }
    int SelectIndex = 0;

    void SetParentPanel(FormationPanel* panel) { parentPanel_ = panel; }

protected:
    void Start() override;

private:
    void Sort();

    FormationScrollViewContext context_;
    CharRows listUserChar_;
    CharRows listPossible_;
    CharRows listImpossible_;
    std::vector<FormationCellRef> cellDataAll_;
    std::vector<FormationCellRef> cellData_;
    engine::Ref<UserCharInven_Info> selectChar_;
    FormationPanel* parentPanel_ = nullptr;
};
