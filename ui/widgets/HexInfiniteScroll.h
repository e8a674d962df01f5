#pragma once
// A horizontal honeycomb list: cells sit in groups of two columns, three-quarters of a pitch
// apart, and a fixed set of cell objects is recycled as the content scrolls.
#include "ui/RecyclingScroll.h"

#include "engine/core/Math.h"

class HexInfiniteScroll : public RecyclingScroll {
public:
    // Type1: columns of one and two cells; Type2: columns of three and four cells.
    enum class HexType { Type1 = 0, Type2 = 1 };

    HexType _Type = HexType::Type1;
    float Left_Padding = 0;
    float Right_Padding = 0;
    float Top_Padding = 0;
    float Spacing_X = 0;

    // (width + Spacing_X, height) of the prototype, fixed at first use.
    engine::Vec2 itemScale() { return scale(); }

    engine::Vec2 GetItemPos1_2(int num);
    engine::Vec2 GetItemPos3_4(int num);
    engine::Vec2 GetItemPos(int num) { return _Type == HexType::Type1 ? GetItemPos1_2(num) : GetItemPos3_4(num); }
    // Width spanned by the first num cells (0 for none).
    float GetSize1_2(int num);
    float GetSize3_4(int num);
    float GetSize(int num) { return _Type == HexType::Type1 ? GetSize1_2(num) : GetSize3_4(num); }
    // The same width without the empty case, which the content size uses.
    float CalculateSize(int num);

protected:
    void Update() override;
    engine::Vec2 GetItemPosition(int index) override { return GetItemPos(index); }
    engine::Vec2 MeasureItem(engine::Vec2 size) const override { return {size.x + Spacing_X, size.y}; }
    bool ScrollsHorizontally() const override { return true; }
    const char* kind() const override { return "HexInfiniteScroll"; }

private:
    float Width(int num, int groupSize);
};
