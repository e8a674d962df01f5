/*
 * Ties the limited filler to the InfiniteScroll on the same object, and sizes the content along
 * whichever axis that list scrolls.
 */
#include "ui/ItemControllerLimited.h"

#include "ui/InfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

RecyclingScroll* ItemControllerLimited::list() const { return GetComponent<InfiniteScroll>(); }

void ItemControllerLimited::FitContent() {
    InfiniteScroll* scroll = GetComponent<InfiniteScroll>();
    // With _Max 10, a pitch of 50 and paddings of 20 and 30, the length is 20 + 500 + 30 = 550.
    const float length = scroll->top_padding + scroll->itemScale() * static_cast<float>(_Max) + scroll->Bottom_padding;
    const auto axis = scroll->direction == InfiniteScroll::Direction::Vertical ? engine::RectTransform::Axis::Vertical
                                                                                 : engine::RectTransform::Axis::Horizontal;
    rectTransform()->SetSizeWithCurrentAnchors(axis, length);
}
