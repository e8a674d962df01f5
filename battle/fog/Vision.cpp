/*
 * Ties observers and observed objects to the fog manager: Awake takes a handle to it, and enabling
 * or disabling the component joins or leaves its lists. The handle is taken only in Awake, so the
 * manager must be awake first.
 */
#include "battle/fog/Vision.h"

#include "battle/fog/VisionManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Fog::Vision {

engine::Vec3 Vision::worldPosition() const { return transform()->position(); }

void Vision::Awake() { _visionSystem = VisionManager::Instance(); }

void Vision::OnEnable() {
    if (VisionManager* m = _visionSystem.Get()) m->Register(this);
}

void Vision::OnDisable() {
    if (VisionManager* m = _visionSystem.Get()) m->Unregister(this);
}

// Works through canvas alpha, so the active state of child objects is left alone. applied_ tells
// VisionSystem::UpdateVisible that the first result has been applied.
void Visible::SetVisible(bool isSet) {
    shown_ = isSet;
    applied_ = true;
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->SetCanvasAlpha(isSet ? 1.0f : 0.0f);
}

void Visible::Awake() { _visionSystem = VisionManager::Instance(); }

void Visible::OnEnable() {
    if (VisionManager* m = _visionSystem.Get()) m->AddVisible(this);
}

void Visible::OnDisable() {
    if (VisionManager* m = _visionSystem.Get()) m->RemoveVisible(this);
}

}  // namespace Fog::Vision
