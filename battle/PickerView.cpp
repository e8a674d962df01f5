/*
 * Puts an image that catches the pointer, a mask that clips the cells and the controller that
 * tracks the scroll position on one object, so the caller finds all of them beside the view it
 * adds.
 */
#include "battle/PickerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace battle {

FixedScrollPositionController* BuildPickerStrip(engine::Transform* parent, const char* name) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->StretchToParent();
    // The whole strip takes the drags.
    auto* catcher = root->gameObject()->AddComponent<engine::Image>();
    catcher->SetColor({0, 0, 0, 0.25f});
    root->gameObject()->AddComponent<engine::RectMask2D>();
    auto* controller = root->gameObject()->AddComponent<FixedScrollPositionController>();
    // The strip is its own viewport: the masked rectangle is also the one the controller works
    // with.
    controller->viewport = root;
    controller->directionOfRecognize = FixedScrollPositionController::ScrollDirection::Horizontal;
    controller->movementType = FixedScrollPositionController::MovementType::Elastic;
    return controller;
}

}  // namespace battle
