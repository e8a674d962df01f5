#include "ui/ItemControllerLimited.h"

#include "ui/BaseListItem.h"
#include "ui/InfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

InfiniteScroll* ItemControllerLimited::list() const { return GetComponent<InfiniteScroll>(); }

void ItemControllerLimited::OnInit() { rectTransform()->SetAnchoredPosition({0, 0}); }

void ItemControllerLimited::OnPostSetupItems() {
    InfiniteScroll* scroll = list();
    if (!scroll) return;
    if (!subscribed_) {
        subscribed_ = true;
        // The list lives on this object, so it never outlives the controller.
        scroll->onUpdateItem.AddListener([this](int index, engine::GameObject* obj) { OnUpdateItem(index, obj); });
    }
    if (engine::ScrollRect* view = scroll->scrollRect()) view->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    const float length = scroll->top_padding + scroll->itemScale() * static_cast<float>(_Max) + scroll->Bottom_padding;
    const auto axis = scroll->direction == InfiniteScroll::Direction::Vertical ? engine::RectTransform::Axis::Vertical
                                                                                 : engine::RectTransform::Axis::Horizontal;
    rectTransform()->SetSizeWithCurrentAnchors(axis, length);
}

void ItemControllerLimited::OnUpdateItem(int itemCount, engine::GameObject* obj) {
    if (!obj) return;
    if (itemCount >= 0 && itemCount < _Max) {
        obj->SetActive(true);
        if (auto* item = obj->GetComponentInChildren<BaseListItem>()) item->UpdateItem(itemCount);
    } else {
        obj->SetActive(false);
    }
}
