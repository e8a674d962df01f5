/*
 * Sizes the content to _Max cells through CalculateSize, which is not 0 for an empty list;
 * FitContent needs the HexInfiniteScroll on the same object.
 */
#include "ui/widgets/HexItemControllerLimited.h"

#include "ui/widgets/HexInfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

RecyclingScroll* HexItemControllerLimited::list() const { return GetComponent<HexInfiniteScroll>(); }

void HexItemControllerLimited::FitContent() {
    HexInfiniteScroll* hex = GetComponent<HexInfiniteScroll>();
    rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, hex->CalculateSize(_Max));
}
