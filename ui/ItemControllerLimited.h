#pragma once
// Fills an InfiniteScroll: the content is as long as _Max rows plus the paddings.
#include "ui/LimitedListController.h"

class InfiniteScroll;

class ItemControllerLimited : public LimitedListController {
protected:
    RecyclingScroll* list() const override;
    void FitContent() override;
};
