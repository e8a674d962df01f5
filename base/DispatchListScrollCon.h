#pragma once
// The dispatch screen's commander carousel: every owned commander, the free ones of ordinary
// grades first, those staffing a building or of a material grade greyed after them, in the sort
// drop-down's order. Each cell shows how much the commander would cut a production's time and
// raise its output; the selected cell is the screen's commander.
#include "base/DispatchCandidates.h"
#include "ui/widgets/CarouselView.h"
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class DispatchListScrollCon;
class DispatchPanel;
class DispatchScrollViewCell;
class StateDropDown;
struct Character_Info;

struct DispatchCellDto {
    engine::Ref<UserCharInven_Info> Data;
    bool isActive = true;
};

class DispatchScrollViewContext : public CarouselContext<DispatchScrollViewCell> {};

class DispatchScrollViewCell : public FixedFancyScrollViewCell<DispatchCellDto, DispatchScrollViewContext> {
public:
    static constexpr float kSpan = 700;
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 250;

    struct Widgets {
        engine::Image* _Image_CellBox = nullptr;
        engine::Image* _Image_DecoLine = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::RawImage* _Image_Rating = nullptr;
        engine::RawImage* _Image_RatingEdge = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_Time = nullptr;
        engine::Text* _Text_Output = nullptr;
        engine::Image* _Image_Time = nullptr;
        engine::Image* _Image_Output = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetContext(DispatchScrollViewContext* context) override { context_ = context; }
    void UpdateContent(const DispatchCellDto& itemData) override;
    void UpdatePosition(float position) override;
    void SetMaterialGray();
    void SetMaterialNone();
    void OnPressedCell();

    bool isPossible() const { return isPossible_; }
    const DispatchCellDto& CellDto() const { return cellDto_; }
    const Character_Info* char_Info() const { return charInfo_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    // The cell's pictures in one colour: grey for a commander who may not go, white otherwise.
    void TintPictures(engine::Color color);
    DispatchScrollViewContext* context_ = nullptr;
    DispatchCellDto cellDto_;
    const Character_Info* charInfo_ = nullptr;
    bool isPossible_ = true;
    float currentPosition_ = 0;
};

class DispatchScrollView : public CarouselView<DispatchCellDto, DispatchScrollViewContext, DispatchScrollViewCell> {
public:
    static DispatchScrollView* Build(engine::Transform* parent);
    void UpdataSameIndex() { UpdateContents(); }
};

class DispatchListScrollCon : public engine::Behaviour {
public:
    struct Widgets {
        DispatchScrollView* scrollView = nullptr;
        StateDropDown* _DropDown = nullptr;
    };
    Widgets widgets;

    // The drop-down with its four keys (grade, level, smt, ls) under parent.
    static StateDropDown* BuildDropDown(engine::Transform* parent);

    // Rebuilds the lists from the store, writes the screen's count, sorts and selects the first cell.
    void SetDispatchList();
    void SetCellData();
    void DropDownChange();
    void SelectCell(int index);
    void HandleSelectedIndexChanged(int index) { SelectCell(index); }
    void CellClick(DispatchScrollViewCell*) {}

    bool IsPossible(const UserCharInven_Info& row) const;
    bool IsImpossible(const UserCharInven_Info& row) const;

    const base::DispatchRows& List_UserChar() const { return listUserChar_; }
    const base::DispatchRows& List_PossibleChar() const { return listPossible_; }
    const base::DispatchRows& List_ImpossibleChar() const { return listImpossible_; }
    const std::vector<DispatchCellDto>& cellData() const { return cellData_; }
    const engine::Ref<UserCharInven_Info>& Select_Char_Info() const { return selectChar_; }
    DispatchScrollViewContext& context() { return context_; }
    int SelectIndex = 0;

    void SetParentPanel(DispatchPanel* panel) { parentPanel_ = panel; }

protected:
    void Start() override;

private:
    void Bind();
    void Sort();

    DispatchScrollViewContext context_;
    base::DispatchRows listUserChar_;
    base::DispatchRows listPossible_;
    base::DispatchRows listImpossible_;
    std::vector<DispatchCellDto> cellDataAll_;
    std::vector<DispatchCellDto> cellData_;
    engine::Ref<UserCharInven_Info> selectChar_;
    DispatchPanel* parentPanel_ = nullptr;
    bool bound_ = false;
};
