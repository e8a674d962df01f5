#pragma once
// The drawn commander list of the formation screen: a carousel of cells over the data the list
// control builds (FormationListScrollCon), one commander per cell, greyed when he may not take
// the slot. The context carries the selected index and the events between cells and control.
#include "ui/widgets/CarouselView.h"
#include "commanders/CharRules.h"
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "engine/ui/Event.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class FixedScrollPositionController;
class FormationPanel;
class FormationListScrollCon;
class FormationScrollViewCell;

// One cell's data; the arena's defence list uses it too.
struct FormationCellDto {
    engine::Ref<UserCharInven_Info> Data;
    bool isActive = true;
};
using FormationCellRef = std::shared_ptr<FormationCellDto>;

class FormationScrollViewContext : public CarouselContext<FormationScrollViewCell> {};

class FormationScrollViewCell : public FixedFancyScrollViewCell<FormationCellRef, FormationScrollViewContext> {
public:
    static constexpr float kSpan = 580;
    static constexpr float kHeight = 110;
    static constexpr float kWidth = 270;

    struct Widgets {
        engine::Image* _Image_CellBox = nullptr;
        engine::Image* _Image_DecoLine = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::RawImage* _Image_Rating = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::RawImage* _Image_RatingEdge = nullptr;
        engine::Image* _Image_BP = nullptr;
        engine::Text* _Text_BP = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetContext(FormationScrollViewContext* context) override { context_ = context; }
    void UpdateContent(const FormationCellRef& itemData) override;
    void UpdatePosition(float position) override;
    void SetMaterialGray();
    void SetMaterialNone();
    void OnPressedCell();

    bool isPossible() const { return isPossible_; }
    const FormationCellRef& CellDto() const { return cellDto_; }
    const Character_Info* char_Info() const { return charInfo_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    FormationScrollViewContext* context_ = nullptr;
    FormationCellRef cellDto_;
    const Character_Info* charInfo_ = nullptr;
    bool isPossible_ = true;
    float currentPosition_ = 0;
};

class FormationScrollView : public CarouselView<FormationCellRef, FormationScrollViewContext, FormationScrollViewCell> {
public:
    static FormationScrollView* Build(engine::Transform* parent);
    void UpdataSameIndex() { UpdateContents(); }
};
