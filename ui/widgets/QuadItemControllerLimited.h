#pragma once
// Fills a recycling grid: the content holds ⌈_Max / countNum⌉ lines.
#include "ui/LimitedListController.h"

class QuadInfiniteScroll;

class QuadItemControllerLimited : public LimitedListController {
protected:
    RecyclingScroll* list() const override;
    void FitContent() override;
};
