#pragma once
// The drawn commander list of the commander screen: a carousel of cells over the data the list
// control builds (CharListScrollController), each cell one commander with its marks, normal or
// greyed. The context carries the selected index and the two events between cells and control.
#include "ui/widgets/CarouselView.h"
#include "commanders/CharRules.h"
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "engine/core/Math.h"
#include "engine/ui/Event.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CharacterPanel;
class CharListScrollController;
class CharListScrollViewCell;
class FixedScrollPositionController;

struct CharListCellDto {
    engine::Ref<UserCharInven_Info> Data;
    // Chosen growth materials leave the visible list.
    bool isActive = true;
};
using CharListCellRef = std::shared_ptr<CharListCellDto>;

class CharListScrollViewContext : public CarouselContext<CharListScrollViewCell> {
public:
    // Raised by every full redraw request; cells that drew an older one draw again.
    int redrawGeneration = 0;
};

class CharListScrollViewCell : public FixedFancyScrollViewCell<CharListCellRef, CharListScrollViewContext> {
public:
    // Where a cell sits along the list for the position 0..1 (the scroll clip in code).
    static constexpr float kSpan = 780;
    static constexpr float kHeight = 118;
    static constexpr float kWidth = 440;

    struct Widgets {
        engine::Image* _Image_CellBox = nullptr;
        engine::GameObject* _Image_CellBoxTT = nullptr;
        engine::Image* _Image_DecoLine = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::RawImage* _Image_Rating = nullptr;
        engine::RawImage* _Image_RatingEdge = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::GameObject* _Obj_Show = nullptr;
        engine::GameObject* _Image_Dispatch = nullptr;
        engine::GameObject* _Image_Formation = nullptr;
        engine::GameObject* _Image_Equip = nullptr;
        engine::GameObject* _Image_Medal = nullptr;
        engine::GameObject* _Image_Lock = nullptr;
        engine::GameObject* _Image_Select = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    // One cell under parent, as the view's template makes it.
    static engine::GameObject* Build(engine::Transform* parent);

    void SetContext(CharListScrollViewContext* context) override { context_ = context; }
    void UpdateContent(const CharListCellRef& itemData) override;
    void UpdatePosition(float position) override;
    void OnPressedCell();
    void SetMaterialGray();
    void SetMaterialNone();

    bool isPossible() const { return isPossible_; }
    const CharListCellRef& CellDto() const { return cellDto_; }
    const engine::Ref<UserCharInven_Info>& Inven_Data() const { return invenData_; }
    float currentPosition() const { return currentPosition_; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Draw();
    static CharacterPanel* Panel();

    CharListScrollViewContext* context_ = nullptr;
    CharListCellRef cellDto_;
    engine::Ref<UserCharInven_Info> invenData_;
    const Character_Info* charInfo_ = nullptr;
    bool isPossible_ = true;
    float currentPosition_ = 0;
    int drawnGeneration_ = -1;
};

class CharListScrollView : public CarouselView<CharListCellRef, CharListScrollViewContext, CharListScrollViewCell> {
public:
    // The view with its position controller under parent, filling it.
    static CharListScrollView* Build(engine::Transform* parent);

    // Redraw the shown cells in place (after a lock, representative, medal or armory change).
    void UpdataSameIndex();
    void OnPressedCell(CharListScrollViewCell* cell) override;

    const std::vector<CharListCellRef>& Data() const { return cellData(); }
    // Lays the cells out at a position, as a scroll frame does.
    void ScrollFrame(float position) { UpdatePosition(position); }

protected:
    void OnNewData(CharListScrollViewContext& context) override { ++context.redrawGeneration; }
};
