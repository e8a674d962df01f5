#pragma once
// Fills a honeycomb list: cells outside 0.._Max-1 are hidden, the content is as wide as _Max cells.
#include "ui/IInfiniteScrollSetup.h"

#include "engine/ui/UiBehaviour.h"

class HexInfiniteScroll;

class HexItemControllerLimited : public engine::UiBehaviour, public IInfiniteScrollSetup {
public:
    int _Max = 0;

    void OnInit() override;
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject* obj) override;

private:
    bool subscribed_ = false;
};
