#pragma once
// A recycling grid with a fixed number of cells per line. Horizontal: lines are columns filled top
// to bottom, running left to right; Vertical: lines are rows filled left to right, running down.
#include "ui/RecyclingScroll.h"

#include "engine/core/Math.h"

class QuadInfiniteScroll : public RecyclingScroll {
public:
    // Numbered the other way round from InfiniteScroll::Direction.
    enum class Direction { Horizontal = 0, Vertical = 1 };

    int countNum = 1;
    Direction _Direction = Direction::Horizontal;
    float Left_Padding = 0;
    float Right_Padding = 0;
    float Top_Padding = 0;
    float Bottom_Padding = 0;
    float Spacing_X = 0;
    float Spacing_Y = 0;

    // (width + Spacing_X, height + Spacing_Y) of the prototype, fixed at first use.
    engine::Vec2 itemScale() { return scale(); }
    // Anchors and pivot of cells and content: left middle for Horizontal, top centre for Vertical.
    engine::Vec2 AnchorPoint() const;

    engine::Vec2 GetItemPosHorizontal(int num);
    engine::Vec2 GetItemPosVertical(int num);
    engine::Vec2 GetItemPos(int num) {
        return _Direction == Direction::Horizontal ? GetItemPosHorizontal(num) : GetItemPosVertical(num);
    }

protected:
    void Update() override;
    engine::Vec2 GetItemPosition(int index) override { return GetItemPos(index); }
    engine::Vec2 MeasureItem(engine::Vec2 size) const override { return {size.x + Spacing_X, size.y + Spacing_Y}; }
    bool ScrollsHorizontally() const override { return _Direction == Direction::Horizontal; }
    // A template builder makes each copy afresh, so the copy takes the prototype's anchoring.
    void PrepareItem(engine::RectTransform* cell) override;
    const char* kind() const override { return "QuadInfiniteScroll"; }

private:
    bool LastOfLine(int index) const;
    void MoveForward(float linePitch);
    void MoveBack(float linePitch);
};
