#pragma once
// The standard filler of a recycling list: rows outside 0.._Max-1 are hidden, the others fill
// themselves through their BaseListItem.
#include "ui/IInfiniteScrollSetup.h"

#include "engine/ui/UiBehaviour.h"

class InfiniteScroll;

class ItemControllerLimited : public engine::UiBehaviour, public IInfiniteScrollSetup {
public:
    int _Max = 0;

    void OnInit() override;
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject* obj) override;

private:
    InfiniteScroll* list() const;
    bool subscribed_ = false;
};
