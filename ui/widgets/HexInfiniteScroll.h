#pragma once
// A horizontal honeycomb list: cells sit in groups of two columns, three-quarters of a pitch
// apart, and a fixed set of cell objects is recycled as the content scrolls.
#include "ui/InfiniteScroll.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class HexInfiniteScroll : public engine::UiBehaviour {
public:
    // Type1: columns of one and two cells; Type2: columns of three and four cells.
    enum class HexType { Type1 = 0, Type2 = 1 };
    using OnItemPositionChange = InfiniteScroll::OnItemPositionChange;

    HexType _Type = HexType::Type1;
    int instantateItemCount = 9;
    float Left_Padding = 0;
    float Right_Padding = 0;
    float Top_Padding = 0;
    float Spacing_X = 0;
    OnItemPositionChange onUpdateItem;

    void SetItemTemplate(const std::string& templateName);
    void SetItemPrototype(engine::RectTransform* prototype, engine::TemplateBuilder copy);
    engine::RectTransform* itemPrototype() const { return prototype_.Get(); }

    void CreateItem();
    void SnapScroll(int idx);

    engine::GameObject* ItemAt(int position) const;
    int itemCount() const { return static_cast<int>(cells_.size()); }
    int currentItemNo() const { return currentItemNo_; }
    float diffPreFramePosition() const { return diffPreFramePosition_; }
    // (width + Spacing_X, height) of the prototype, fixed at first use.
    engine::Vec2 itemScale();
    engine::ScrollRect* scrollRect() const;

    engine::Vec2 GetItemPos1_2(int num);
    engine::Vec2 GetItemPos3_4(int num);
    engine::Vec2 GetItemPos(int num) { return _Type == HexType::Type1 ? GetItemPos1_2(num) : GetItemPos3_4(num); }
    // Width spanned by the first num cells (0 for none).
    float GetSize1_2(int num);
    float GetSize3_4(int num);
    float GetSize(int num) { return _Type == HexType::Type1 ? GetSize1_2(num) : GetSize3_4(num); }
    // The same width without the empty case, which the content size uses.
    float CalculateSize(int num);

protected:
    void Update() override;

private:
    void ClearItem();
    engine::RectTransform* CellAt(int position) const;
    void Place(engine::RectTransform* cell, int index);
    float Width(int num, int groupSize);

    engine::Handle<engine::RectTransform> prototype_;
    engine::TemplateBuilder copy_;
    std::vector<engine::Handle<engine::RectTransform>> cells_;  // ring, first at head_
    int head_ = 0;
    float diffPreFramePosition_ = 0;
    int currentItemNo_ = 0;
    engine::Vec2 itemScale_{0, 0};
};
