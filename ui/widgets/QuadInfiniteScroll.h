#pragma once
// A recycling grid with a fixed number of cells per line. Horizontal: lines are columns filled top
// to bottom, running left to right; Vertical: lines are rows filled left to right, running down.
#include "ui/InfiniteScroll.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class QuadInfiniteScroll : public engine::UiBehaviour {
public:
    // Numbered the other way round from InfiniteScroll::Direction.
    enum class Direction { Horizontal = 0, Vertical = 1 };
    using OnItemPositionChange = InfiniteScroll::OnItemPositionChange;

    int countNum = 1;
    Direction _Direction = Direction::Horizontal;
    int instantateItemCount = 9;
    float Left_Padding = 0;
    float Right_Padding = 0;
    float Top_Padding = 0;
    float Bottom_Padding = 0;
    float Spacing_X = 0;
    float Spacing_Y = 0;
    OnItemPositionChange onUpdateItem;

    void SetItemTemplate(const std::string& templateName);
    void SetItemPrototype(engine::RectTransform* prototype, engine::TemplateBuilder copy);
    engine::RectTransform* itemPrototype() const { return prototype_.Get(); }

    void CreateItem();
    void SnapScroll(int idx);

    engine::GameObject* ItemAt(int position) const;
    int itemCount() const { return static_cast<int>(cells_.size()); }
    int currentItemNo() const { return currentItemNo_; }
    float diffPreFramePosition() const { return diffPreFramePosition_; }
    // (width + Spacing_X, height + Spacing_Y) of the prototype, fixed at first use.
    engine::Vec2 itemScale();
    engine::ScrollRect* scrollRect() const;
    // Anchors and pivot of cells and content: left middle for Horizontal, top centre for Vertical.
    engine::Vec2 AnchorPoint() const;

    engine::Vec2 GetItemPosHorizontal(int num);
    engine::Vec2 GetItemPosVertical(int num);
    engine::Vec2 GetItemPos(int num) {
        return _Direction == Direction::Horizontal ? GetItemPosHorizontal(num) : GetItemPosVertical(num);
    }

protected:
    void Update() override;

private:
    void ClearItem();
    engine::RectTransform* CellAt(int position) const;
    void Place(engine::RectTransform* cell, int index);
    bool LastOfLine(int index) const;
    void MoveForward(float linePitch);
    void MoveBack(float linePitch);

    engine::Handle<engine::RectTransform> prototype_;
    engine::TemplateBuilder copy_;
    std::vector<engine::Handle<engine::RectTransform>> cells_;  // ring, first at head_
    int head_ = 0;
    float diffPreFramePosition_ = 0;
    int currentItemNo_ = 0;
    engine::Vec2 itemScale_{0, 0};
};
