#pragma once
// Fills a recycling grid: cells outside 0.._Max-1 are hidden, the content holds ⌈_Max / countNum⌉
// lines.
#include "ui/IInfiniteScrollSetup.h"

#include "engine/ui/UiBehaviour.h"

class QuadInfiniteScroll;

class QuadItemControllerLimited : public engine::UiBehaviour, public IInfiniteScrollSetup {
public:
    int _Max = 0;

    void OnInit() override;
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject* obj) override;

private:
    bool subscribed_ = false;
};
