#include "ui/widgets/QuadInfiniteScroll.h"

#include "engine/ui/RectTransform.h"

#include <cstdlib>

using engine::RectTransform;
using engine::Vec2;

Vec2 QuadInfiniteScroll::AnchorPoint() const {
    return _Direction == Direction::Horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
}

void QuadInfiniteScroll::PrepareItem(RectTransform* cell) {
    const Vec2 anchor = AnchorPoint();
    cell->SetAnchors(anchor, anchor);
    cell->SetPivot(anchor);
}

Vec2 QuadInfiniteScroll::GetItemPosHorizontal(int num) {
    const Vec2 p = itemScale();
    const int c = countNum > 0 ? countNum : 1;
    return {static_cast<float>(num / c) * p.x + (Right_Padding - Left_Padding),
            (Top_Padding - Bottom_Padding) - static_cast<float>(num % c) * p.y};
}

Vec2 QuadInfiniteScroll::GetItemPosVertical(int num) {
    const Vec2 p = itemScale();
    const int c = countNum > 0 ? countNum : 1;
    return {static_cast<float>(num % c) * p.x + (Right_Padding - Left_Padding),
            (Top_Padding - Bottom_Padding) - static_cast<float>(num / c) * p.y};
}

bool QuadInfiniteScroll::LastOfLine(int index) const {
    const int c = countNum > 0 ? countNum : 1;
    return std::abs(index % c) == c - 1;
}

void QuadInfiniteScroll::MoveForward(float linePitch) {
    const bool lineDone = LastOfLine(currentItemNo_);
    StepForward();
    if (lineDone) diffPreFramePosition_ += linePitch;
}

// The exact inverse of MoveForward, so the line offset always belongs to the first live cell.
void QuadInfiniteScroll::MoveBack(float linePitch) {
    StepBack();
    if (LastOfLine(currentItemNo_)) diffPreFramePosition_ -= linePitch;
}

void QuadInfiniteScroll::Update() {
    if (itemCount() == 0) return;
    const Vec2 p = itemScale();
    RectTransform* content = rectTransform();
    if (_Direction == Direction::Vertical) {
        if (p.y <= 0) return;
        // The first live line sits beyond the top edge, so lines may come back one cell at a time.
        while (content->anchoredPosition().y < diffPreFramePosition_ + p.y) MoveBack(p.y);
        while (content->anchoredPosition().y > diffPreFramePosition_ + 2 * p.y) MoveForward(p.y);
    } else {
        if (p.x <= 0) return;
        // The first live line is partly in view, so a line comes back whole.
        while (content->anchoredPosition().x > diffPreFramePosition_) {
            do {
                MoveBack(-p.x);
            } while (!LastOfLine(currentItemNo_ - 1));
        }
        while (content->anchoredPosition().x < diffPreFramePosition_ - p.x) MoveForward(-p.x);
    }
}
