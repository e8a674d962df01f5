/*
 * Moves a camera rig and carries its offset over to the drawn field. The zoom calls tween the rig,
 * while the shake acts on its child camera; LateUpdate reads the child's world position, so both
 * movements add up, and shifts the field the opposite way from its stored rest position.
 */
#include "units/effects/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/ObjectShake.h"

#include <algorithm>

namespace units {

CameraController* CameraController::Create(engine::Transform* parent, engine::Transform* view) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig", parent);
    rig->SetActive(false);
    rig->transform()->SetPosition(kRest);
    engine::GameObject* camera = engine::GameObject::Create("Game Camera", rig->transform());
    auto* c = rig->AddComponent<CameraController>();
    c->cam = camera->AddComponent<engine::Camera>();
    // The battle canvas draws itself; this camera only carries the rig's moves.
    c->cam->SetEnabled(false);
    c->view = view;
    // The rest position is taken once here, so the field must already be in its place when the rig
    // is made.
    if (view) c->viewRest = view->localPosition();
    rig->SetActive(true);
    return c;
}

void CameraController::Awake() {
    Instance = this;
    // Relies on the camera being the rig's first child, which Create ensures by adding it before
    // activating the rig.
    engine::GameObject* camera = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
    if (camera) {
        shake = camera->GetComponent<ObjectLocalShake>();
        if (!shake) shake = camera->AddComponent<ObjectLocalShake>();
    }
}

void CameraController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Keeps the target within the map's middle: a point at x 1300, z 50 gives x 1150, z 50 at the zoom
// height.
engine::Vec3 CameraController::ZoomPosition(engine::Vec3 p) {
    return {std::clamp(p.x, 850.0f, 1150.0f), kZoomHeight, std::clamp(p.z, -120.0f, 120.0f)};
}

engine::Vec3 CameraController::ZoomPosition(battle::Side side) {
    return {1000, kZoomHeight, side == battle::Side::Alians ? -120.0f : 120.0f};
}

void CameraController::Shake(float intensity, float decay) {
    if (shake) shake->Shake(intensity, decay);
}

void CameraController::MoveTo(engine::Vec3 to, float time) {
    engine::tween::Move(transform(), to, time).SetEase(engine::Ease::OutCubic);
}

void CameraController::ZoomIn(engine::Transform* target, float time) {
    if (target) MoveTo(ZoomPosition(target->position()), time);
}

void CameraController::ZoomIn(battle::Side side, float time) { MoveTo(ZoomPosition(side), time); }

void CameraController::ZoomOut(float time) { MoveTo(kRest, time); }

void CameraController::LateUpdate() {
    if (!view || !shake) return;
    // The field moves against the camera: a camera to the right shows the field further left;
    // a lowered (zoomed) camera shows it larger.
    const engine::Vec3 offset = shake->transform()->position() - kRest;
    // Map z becomes screen y. With the camera at x 1150, z 50 and the rest at x 1000, z 0, the
    // field sits 150 left of and 50 below its rest.
    view->SetLocalPosition({viewRest.x - offset.x, viewRest.y - offset.z, viewRest.z});
}

}  // namespace units
