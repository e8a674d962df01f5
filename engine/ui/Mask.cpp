/*
 * Marks the draw list dirty when the mask turns on or off, and limits touches to the mask's
 * rectangle, not its graphic's shape.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool on) {
    showMaskGraphic_ = on;
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

void Mask::OnEnable() {
    rectTransform();
    UiSystem::Get().MarkDrawListDirtyAt(transform());
}

void Mask::OnDisable() {
    // Find with a null check, unlike Get in OnEnable: disabling does nothing when there is no UI
    // system.
    if (UiSystem* ui = UiSystem::Find()) ui->MarkDrawListDirtyAt(transform());
}

}  // namespace engine
