#pragma once
// The filler of a recycling list with _Max entries: items outside 0.._Max-1 are hidden, the others
// fill themselves through their BaseListItem, and the content is sized to hold all the entries.
#include "ui/IInfiniteScrollSetup.h"

#include "engine/ui/UiBehaviour.h"

class RecyclingScroll;

class LimitedListController : public engine::UiBehaviour, public IInfiniteScrollSetup {
public:
    int _Max = 0;

    void OnInit() override;
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject* obj) override;

protected:
    // The list this fills, on the same object.
    virtual RecyclingScroll* list() const = 0;
    virtual void FitContent() = 0;

private:
    bool subscribed_ = false;
};
