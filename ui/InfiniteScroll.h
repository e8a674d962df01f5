#pragma once
// A list of any length shown by a fixed set of row objects: rows leaving one end move to the other
// end and are refilled for their new index. It sits on the content rectangle of a scroll view.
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

class InfiniteScroll : public engine::UiBehaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    // (data index, row object)
    using OnItemPositionChange = engine::Event<int, engine::GameObject*>;

    int instantateItemCount = 9;
    Direction direction = Direction::Vertical;
    bool IsReverse = false;
    float top_padding = 0;
    float Bottom_padding = 0;
    float spacing = 0;
    OnItemPositionChange onUpdateItem;

    // Rows are copies of a registered template; one hidden copy under the content is the prototype.
    void SetItemTemplate(const std::string& templateName);
    // Rows are built by `copy` after the given prototype (a hidden child of the content).
    void SetItemPrototype(engine::RectTransform* prototype, engine::TemplateBuilder copy);
    engine::RectTransform* itemPrototype() const { return prototype_.Get(); }

    void CreateItem();
    // Moves the content's y even for a horizontal list; owners snap those only to 0.
    void SnapScroll(int idx);
    engine::GameObject* GetFirstItem() const;

    // Rows in display order; the first shows currentItemNo().
    engine::GameObject* ItemAt(int position) const;
    int itemCount() const { return static_cast<int>(rows_.size()); }
    int currentItemNo() const { return currentItemNo_; }
    float diffPreFramePosition() const { return diffPreFramePosition_; }
    // Pitch of one row, fixed at first use.
    float itemScale();
    // Distance scrolled along the list axis (see the class comment for its sign).
    float anchoredPosition();
    engine::ScrollRect* scrollRect() const;

protected:
    void Update() override;

private:
    void ClearItem();
    void Place(engine::RectTransform* row, int index);
    engine::RectTransform* RowAt(int position) const;
    void MoveForward();
    void MoveBack();

    engine::Handle<engine::RectTransform> prototype_;
    engine::TemplateBuilder copy_;
    // A ring over the live rows, so recycling moves no memory.
    std::vector<engine::Handle<engine::RectTransform>> rows_;
    int head_ = 0;
    float diffPreFramePosition_ = 0;
    int currentItemNo_ = 0;
    float itemScale_ = -1;
};
