/*
 * Keeps a recycling list's rows in step with scrolling. Update compares the content's position
 * with diffPreFramePosition_ and calls StepForward or StepBack once per row pitch moved; the other
 * methods supply the pitch and the positions.
 */
#include "ui/InfiniteScroll.h"

#include "engine/ui/RectTransform.h"

using engine::Vec2;

// Gives -1 while there is neither a known pitch nor a prototype; Update then does nothing.
float InfiniteScroll::itemScale() {
    const Vec2 s = scale();
    if (!scaleKnown() && !itemPrototype()) return -1;
    return s.x;
}

// The pitch keeps the axis it was measured on, whatever the direction becomes.
Vec2 InfiniteScroll::MeasureItem(Vec2 size) const {
    // A 90 high row with spacing 10 has a pitch of 100.
    const float pitch = (direction == Direction::Vertical ? size.y : size.x) + spacing;
    return {pitch, pitch};
}

float InfiniteScroll::anchoredPosition() {
    const Vec2 p = rectTransform()->anchoredPosition();
    return direction == Direction::Vertical ? -p.y : p.x;
}

Vec2 InfiniteScroll::SnapPosition(int idx) {
    const float y = static_cast<float>(idx) * itemScale();
    return {rectTransform()->anchoredPosition().x, IsReverse ? -y : y};
}

Vec2 InfiniteScroll::GetItemPosition(int index) {
    // With padding 20 and pitch 100, index 2 sits at 220: y is -220 in a vertical list, 220 when
    // reversed.
    const float p = top_padding + static_cast<float>(index) * itemScale();
    const float sign = IsReverse ? -1.0f : 1.0f;
    return direction == Direction::Vertical ? Vec2{0, -p * sign} : Vec2{p * sign, 0};
}

void InfiniteScroll::Update() {
    if (itemCount() == 0) return;
    const float s = itemScale();
    // A pitch of 0 would keep the loops below from ever ending.
    if (s <= 0) return;
    if (!IsReverse) {
        // With pitch 100 and a stored 0, position -250 is below -200: one step forward stores
        // -100, and the remaining -150 lies within the band.
        while (anchoredPosition() - diffPreFramePosition_ < -2 * s) {
            diffPreFramePosition_ -= s;
            StepForward();
        }
        while (anchoredPosition() - diffPreFramePosition_ > -s) {
            diffPreFramePosition_ += s;
            StepBack();
        }
    } else {
        while (anchoredPosition() - diffPreFramePosition_ < s) {
            diffPreFramePosition_ -= s;
            StepBack();
        }
        while (anchoredPosition() - diffPreFramePosition_ > 2 * s) {
            diffPreFramePosition_ += s;
            StepForward();
        }
    }
}
