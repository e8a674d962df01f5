#include "ui/widgets/HexItemControllerLimited.h"

#include "ui/BaseListItem.h"
#include "ui/widgets/HexInfiniteScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void HexItemControllerLimited::OnInit() { rectTransform()->SetAnchoredPosition({0, 0}); }

void HexItemControllerLimited::OnPostSetupItems() {
    HexInfiniteScroll* list = GetComponent<HexInfiniteScroll>();
    if (!list) return;
    if (!subscribed_) {
        subscribed_ = true;
        // The list lives on this object, so it never outlives the controller.
        list->onUpdateItem.AddListener([this](int index, engine::GameObject* obj) { OnUpdateItem(index, obj); });
    }
    if (engine::ScrollRect* view = list->scrollRect()) view->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, list->CalculateSize(_Max));
}

void HexItemControllerLimited::OnUpdateItem(int itemCount, engine::GameObject* obj) {
    if (!obj) return;
    if (itemCount >= 0 && itemCount < _Max) {
        obj->SetActive(true);
        if (auto* item = obj->GetComponentInChildren<BaseListItem>()) item->UpdateItem(itemCount);
    } else {
        obj->SetActive(false);
    }
}
