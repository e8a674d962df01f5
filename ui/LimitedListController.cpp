#include "ui/LimitedListController.h"

#include "ui/BaseListItem.h"
#include "ui/RecyclingScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void LimitedListController::OnInit() { rectTransform()->SetAnchoredPosition({0, 0}); }

void LimitedListController::OnPostSetupItems() {
    RecyclingScroll* scroll = list();
    if (!scroll) return;
    if (!subscribed_) {
        subscribed_ = true;
        // The list lives on this object, so it never outlives the controller.
        scroll->onUpdateItem.AddListener([this](int index, engine::GameObject* obj) { OnUpdateItem(index, obj); });
    }
    if (engine::ScrollRect* view = scroll->scrollRect()) view->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    FitContent();
}

void LimitedListController::OnUpdateItem(int itemCount, engine::GameObject* obj) {
    if (!obj) return;
    if (itemCount >= 0 && itemCount < _Max) {
        obj->SetActive(true);
        // A list rebuilt while its screen is being switched on makes its items before their
        // parents count as on; they are filled all the same, to show once the screen is.
        if (auto* item = obj->GetComponentInChildren<BaseListItem>(true)) item->UpdateItem(itemCount);
    } else {
        obj->SetActive(false);
    }
}
