/*
 * Computes the honeycomb layout and decides when the recycled cells move on. Positions and widths
 * both count in pitches from itemScale(), with 1.5 pitches per group and 0.75 between its two
 * columns, so the two must change together. Update compares the content's x with the width of the
 * cells already passed and steps back or forward until it fits.
 */
#include "ui/widgets/HexInfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::RectTransform;
using engine::Vec2;

// Index 4 is group 1, remainder 1: x is 2.75 pitches and y is half a pitch up, before padding.
Vec2 HexInfiniteScroll::GetItemPos1_2(int num) {
    const Vec2 p = itemScale();
    const int g = num / 3;
    const int r = num % 3;
    float x = 0;
    float y = 0;
    if (r == 0) {
        x = (1.5f * static_cast<float>(g) + 0.5f) * p.x;
    } else if (r > 0) {
        x = (1.5f * static_cast<float>(g) + 1.25f) * p.x;
        y = (r == 1 ? 0.5f : -0.5f) * p.y;
    }
    return {x + Left_Padding, y + Top_Padding};
}

Vec2 HexInfiniteScroll::GetItemPos3_4(int num) {
    // The first three entries are the short column, the last four the long one, shifted by half a
    // row.
    static constexpr float kRowY[7] = {0, -1, -2, 0.5f, -0.5f, -1.5f, -2.5f};
    const Vec2 p = itemScale();
    const int g = num / 7;
    const int r = num % 7;
    float x = 0;
    float y = 0;
    if (r >= 0) {
        x = (1.5f * static_cast<float>(g) + (r < 3 ? 0.5f : 1.25f)) * p.x;
        y = kRowY[r] * p.y;
    }
    return {x + Left_Padding, y + Top_Padding};
}

// Five cells in groups of three give b = 1 and r = 1, so 1 + 0.75 * 3 = 3.25 pitches plus padding.
// For num 0 the remainder is -1, which counts as the second column and gives 1.75 pitches.
float HexInfiniteScroll::Width(int num, int groupSize) {
    const float px = itemScale().x;
    const int m = num - 1;
    const int b = m / groupSize;
    const int r = m % groupSize;
    const bool secondColumn = groupSize == 3 ? r != 0 : (r > 2 || r < 0);
    const float extra = secondColumn ? 0.75f * px * static_cast<float>(2 * b + 1) : static_cast<float>(2 * b) * 0.75f * px;
    return px + extra + Left_Padding + Right_Padding;
}

float HexInfiniteScroll::GetSize1_2(int num) { return num == 0 ? 0 : Width(num, 3); }
float HexInfiniteScroll::GetSize3_4(int num) { return num == 0 ? 0 : Width(num, 7); }
float HexInfiniteScroll::CalculateSize(int num) { return Width(num, _Type == HexType::Type1 ? 3 : 7); }

void HexInfiniteScroll::Update() {
    if (itemCount() == 0) return;
    const float px = itemScale().x;
    // With no pitch the widths would stop growing and the forward loop might not end.
    if (px <= 0) return;
    RectTransform* content = rectTransform();
    while (content->anchoredPosition().x > -diffPreFramePosition_) {
        diffPreFramePosition_ = GetSize(currentItemNo_ - 1);
        StepBack();
    }
    // The two pitches of slack keep the loops from undoing each other's steps.
    while (content->anchoredPosition().x < -2 * px - diffPreFramePosition_) {
        StepForward();
        diffPreFramePosition_ = GetSize(currentItemNo_);
    }
}
