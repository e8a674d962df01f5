#include "ui/widgets/QuadItemControllerLimited.h"

#include "ui/BaseListItem.h"
#include "ui/widgets/QuadInfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void QuadItemControllerLimited::OnInit() { rectTransform()->SetAnchoredPosition({0, 0}); }

void QuadItemControllerLimited::OnPostSetupItems() {
    QuadInfiniteScroll* list = GetComponent<QuadInfiniteScroll>();
    if (!list) return;
    if (!subscribed_) {
        subscribed_ = true;
        // The list lives on this object, so it never outlives the controller.
        list->onUpdateItem.AddListener([this](int index, engine::GameObject* obj) { OnUpdateItem(index, obj); });
    }
    if (engine::ScrollRect* view = list->scrollRect()) view->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    const engine::Vec2 p = list->itemScale();
    const int c = list->countNum > 0 ? list->countNum : 1;
    const float lines = static_cast<float>((_Max + c - 1) / c);
    const float across = static_cast<float>(c);
    engine::RectTransform* rt = rectTransform();
    const engine::Vec2 anchor = list->AnchorPoint();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    if (list->_Direction == QuadInfiniteScroll::Direction::Horizontal) {
        rt->SetSizeDelta({list->Left_Padding + list->Right_Padding + lines * p.x,
                          across * p.y + list->Top_Padding + list->Bottom_Padding});
    } else {
        rt->SetSizeDelta({across * p.x + list->Left_Padding + list->Right_Padding,
                          lines * p.y + list->Top_Padding + list->Bottom_Padding});
    }
}

void QuadItemControllerLimited::OnUpdateItem(int itemCount, engine::GameObject* obj) {
    if (!obj) return;
    if (itemCount >= 0 && itemCount < _Max) {
        obj->SetActive(true);
        if (auto* item = obj->GetComponentInChildren<BaseListItem>()) item->UpdateItem(itemCount);
    } else {
        obj->SetActive(false);
    }
}
