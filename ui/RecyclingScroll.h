#pragma once
// A list of any length shown by a fixed set of item objects kept in a ring: an item leaving one end
// moves to the other and is refilled for its new index. It sits on the content rectangle of a
// scroll view; the subclasses own the layout and the scroll tracking.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Event.h"
#include "engine/ui/UiBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class RecyclingScroll : public engine::UiBehaviour {
public:
    // (data index, item object)
    using OnItemPositionChange = engine::Event<int, engine::GameObject*>;

    int instantateItemCount = 9;
    OnItemPositionChange onUpdateItem;

    // Items are copies of a registered template; one hidden copy under the content is the prototype.
    void SetItemTemplate(const std::string& templateName);
    // Items are built by `copy` after the given prototype (a hidden child of the content).
    void SetItemPrototype(engine::RectTransform* prototype, engine::TemplateBuilder copy);
    engine::RectTransform* itemPrototype() const { return prototype_.Get(); }

    void CreateItem();
    void SnapScroll(int idx);

    // Items in display order; the first shows currentItemNo().
    engine::GameObject* ItemAt(int position) const;
    int itemCount() const { return static_cast<int>(ring_.size()); }
    int currentItemNo() const { return currentItemNo_; }
    float diffPreFramePosition() const { return diffPreFramePosition_; }
    engine::ScrollRect* scrollRect() const;

protected:
    virtual engine::Vec2 GetItemPosition(int index) = 0;
    // The pitch of one item from the prototype's size.
    virtual engine::Vec2 MeasureItem(engine::Vec2 prototypeSize) const = 0;
    virtual bool ScrollsHorizontally() const = 0;
    // Content position that brings item line `idx` to the start; by default along x.
    virtual engine::Vec2 SnapPosition(int idx);
    // Called on the prototype and on each new item before it is placed.
    virtual void PrepareItem(engine::RectTransform*) {}
    // For the warnings: the list's class and what it calls an item.
    virtual const char* kind() const = 0;
    virtual const char* itemNoun() const { return "cell"; }

    // Pitch fixed at the first use that finds a prototype of non-zero size.
    engine::Vec2 scale();
    bool scaleKnown() const { return scaleKnown_; }
    engine::RectTransform* CellAt(int position) const;
    void Place(engine::RectTransform* cell, int index);
    // The first item goes to the end and shows the index after the last.
    void StepForward();
    // The last item comes to the front and shows the index before the first.
    void StepBack();

    float diffPreFramePosition_ = 0;
    int currentItemNo_ = 0;

private:
    void ClearItem();

    engine::Handle<engine::RectTransform> prototype_;
    engine::TemplateBuilder copy_;
    // A ring over the live items, so recycling moves no memory; the first is at head_.
    std::vector<engine::Handle<engine::RectTransform>> ring_;
    int head_ = 0;
    engine::Vec2 scale_{0, 0};
    bool scaleKnown_ = false;
};
