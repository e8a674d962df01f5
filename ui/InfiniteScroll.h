#pragma once
// A single-file recycling list, vertical or horizontal, optionally running the other way.
#include "ui/RecyclingScroll.h"

class InfiniteScroll : public RecyclingScroll {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    Direction direction = Direction::Vertical;
    bool IsReverse = false;
    float top_padding = 0;
    float Bottom_padding = 0;
    float spacing = 0;

    engine::GameObject* GetFirstItem() const { return ItemAt(0); }

    // Pitch of one row, fixed at first use.
    float itemScale();
    // Content offset along the list axis, falling as a forward list scrolls on.
    float anchoredPosition();

protected:
    void Update() override;
    engine::Vec2 GetItemPosition(int index) override;
    engine::Vec2 MeasureItem(engine::Vec2 prototypeSize) const override;
    bool ScrollsHorizontally() const override { return direction == Direction::Horizontal; }
    // Moves the content's y even for a horizontal list; owners snap those only to 0.
    engine::Vec2 SnapPosition(int idx) override;
    const char* kind() const override { return "InfiniteScroll"; }
    const char* itemNoun() const override { return "row"; }
};
