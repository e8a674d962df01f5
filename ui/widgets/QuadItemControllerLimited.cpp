/*
 * Sizes the content rectangle of a recycling grid so that it holds the lines needed for _Max cells
 * plus the padding, using the cell pitch, direction and anchor of the QuadInfiniteScroll on the
 * same object.
 */
#include "ui/widgets/QuadItemControllerLimited.h"

#include "ui/widgets/QuadInfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

RecyclingScroll* QuadItemControllerLimited::list() const { return GetComponent<QuadInfiniteScroll>(); }

void QuadItemControllerLimited::FitContent() {
    QuadInfiniteScroll* grid = GetComponent<QuadInfiniteScroll>();
    const engine::Vec2 p = grid->itemScale();
    const int c = grid->countNum > 0 ? grid->countNum : 1;
    // Rounds up so that a part-filled last line still gets room: _Max 10 with 3 cells per line
    // gives (10 + 2) / 3 = 4 lines.
    const float lines = static_cast<float>((_Max + c - 1) / c);
    const float across = static_cast<float>(c);
    engine::RectTransform* rt = rectTransform();
    const engine::Vec2 anchor = grid->AnchorPoint();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    if (grid->_Direction == QuadInfiniteScroll::Direction::Horizontal) {
        rt->SetSizeDelta({grid->Left_Padding + grid->Right_Padding + lines * p.x,
                          across * p.y + grid->Top_Padding + grid->Bottom_Padding});
    } else {
        rt->SetSizeDelta({across * p.x + grid->Left_Padding + grid->Right_Padding,
                          lines * p.y + grid->Top_Padding + grid->Bottom_Padding});
    }
}
