#pragma once
// The one commander list beside every board of the commander screen: for the board in front it
// builds the fitting list (usable entries, then greyed ones), orders it by the sort drop-down,
// hands it to the view as cells, keeps the selection and tells the screen whom to show. In the
// two growth modes it also turns taps into growth materials.
#include "commanders/CharListScrollView.h"
#include "commanders/CharRules.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

class CharacterPanel;
class StateDropDown;

class CharListScrollController : public engine::Behaviour {
public:
    using CharRows = commanders::CharRows;
    using BuiltList = commanders::BuiltList;
    struct Widgets {
        CharListScrollView* scrollView = nullptr;
        StateDropDown* _DropDown = nullptr;
    };
    Widgets widgets;

    // The drop-down under parent with the keys named by these phrases (by default the five of this
    // list), each with two orders.
    static StateDropDown* BuildDropDown(engine::Transform* parent,
                                        const std::vector<std::string>& keys = {"등급", "레벨", "육군", "해군", "공군"});

    void SetList(const engine::Ref<UserCharInven_Info>& inven, bool initeffect);
    void SetComposeList(const engine::Ref<UserCharInven_Info>& target, int index);
    void SetEquipList(const engine::Ref<UserArmoryInven_Info>& armory, int index);
    void SetFormationList(int index);
    void SetUnionList(const engine::Ref<UBTile_Info>& info, int index);
    void SetGrowthList(int index);
    void SetGrowthTTList(int index);

    void SetCellData(int index, bool initeffect);
    void SelectCell(int index);
    void HandleSelectedIndexChanged(int index) { SelectCell(index); }
    void CellClick(CharListScrollViewCell* cell);
    void GrowthCellClick(CharListScrollViewCell* cell);
    void GrowthTTCellClick(CharListScrollViewCell* cell);
    void DropDownChange();
    // Hides the chosen materials' cells and keeps the selection on a shown cell.
    void MaterialClick(bool isClick);
    // The cell of a material shown again (the growth board dropped it).
    void ActivateCell(const engine::Ref<UserCharInven_Info>& row);

    const CharRows& List_UserChar() const { return listUserChar_; }
    const CharRows& List_PossibleChar() const { return listPossible_; }
    const CharRows& List_ImpossibleChar() const { return listImpossible_; }
    const std::vector<CharListCellRef>& cellData() const { return cellData_; }
    const std::vector<CharListCellRef>& cellData_All() const { return cellDataAll_; }
    const engine::Ref<UserCharInven_Info>& Select_Char_Info() const { return selectChar_; }
    CharListScrollViewContext& context() { return context_; }
    bool IsPossible(const UserCharInven_Info& row) const;
    bool IsImpossible(const UserCharInven_Info& row) const;

    int SelectIndex = 0;

    void SetParentPanel(CharacterPanel* panel) { parentPanel_ = panel; }

protected:
    void Start() override;

private:
    // Publishes a built list: sorted (unless told not to), the count text, the cells.
    void Publish(BuiltList list, bool sort, bool count, int index, bool initeffect);
    void Sort();
    void WriteCount();
    CharacterPanel* Panel();

    CharListScrollViewContext context_;
    CharRows listUserChar_;
    CharRows listPossible_;
    CharRows listImpossible_;
    std::vector<CharListCellRef> cellDataAll_;
    std::vector<CharListCellRef> cellData_;
    engine::Ref<UserCharInven_Info> selectChar_;
    CharacterPanel* parentPanel_ = nullptr;
};
