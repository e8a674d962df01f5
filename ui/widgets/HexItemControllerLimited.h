#pragma once
// Fills a honeycomb list: the content is as wide as _Max cells.
#include "ui/LimitedListController.h"

class HexInfiniteScroll;

class HexItemControllerLimited : public LimitedListController {
protected:
    RecyclingScroll* list() const override;
    void FitContent() override;
};
