/*
 * Builds a small 3D scene for a stage map, shows it through a camera image and turns touches into
 * panning or marker selection. MakeScene creates the scene once, and OnEnable and OnDisable show
 * and hide it along with the map, because it is not a child of the map's object. A press and a
 * release are each resolved to a marker index by a ray; when the two agree, OnClickFunc checks
 * that the marker is open and ItemClick moves the selection, tells the listeners and starts the
 * camera glide. Billboards are turned again after a pan or a finished glide.
 */
#include "campaign/StageMapView.h"

#include "campaign/StageItem.h"
#include "ui/B_SoundManager.h"
#include "ui/ScreenLook.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CameraImage.h"

#include <algorithm>
#include <cmath>

namespace {

// The scenes stand far below everything the menus' cameras look at, each map on its own spot.
constexpr float kSceneDepth = -20000;
// Larger than the camera's far plane of 100, so one map's camera does not reach the scene of the
// next.
constexpr float kSceneSpacing = 400;
// Marker positions along the row, left to right (the camera's stops frame them), every other one
// set back.
constexpr float kHolderX[] = {83, 87, 91, 95, 99, 102.5f, 106.5f, 110, 114, 118};
constexpr float kBackZ = 2.2f;
constexpr engine::Color kPressed{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kBackdrop = engine::Color::FromHex(0x2B3A2F);
constexpr engine::Color kPath = engine::Color::FromHex(0xE8D9A8);

// The layer the map scenes live on, so their camera draws and picks nothing else.
int MapLayer() {
    // The first call claims a free layer and names it; later calls find it by that name, so the
    // maps share one layer. The search starts at 8, and layer 0 is the fallback when no unnamed
    // layer is left.
    int layer = engine::LayerMask::NameToLayer("StageMap");
    if (layer >= 0) return layer;
    for (int l = 8; l < engine::LayerMask::kCount; ++l) {
        if (engine::LayerMask::LayerToName(l).empty()) {
            engine::LayerMask::SetLayerName(l, "StageMap");
            return l;
        }
    }
    return 0;
}

}  // namespace

engine::RectTransform* StageMapView::MakeArea(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size,
                                              const char* name) {
    engine::RectTransform* area = screenui::Box(name, parent, {0.5f, 1}, anchoredPos, size);
    return area;
}

void StageMapView::MakeScene(engine::RectTransform* area, engine::Vec2 size) {
    static int scenes = 0;
    m_Rect = area;
    const int layer = MapLayer();

    engine::GameObject* world = engine::GameObject::Create(std::string(gameObject()->name()) + "Scene");
    m_World = world;
    // The static counter gives each new scene its own height: the first lies at y -20000, the
    // second at -20400. Numbers are not reused after a map is destroyed.
    world->transform()->SetPosition({0, kSceneDepth - kSceneSpacing * static_cast<float>(scenes++), 0});
    engine::Transform* root = world->transform();

    // The camera rides a rig raised behind the row and tilted down; it moves along the rig's x.
    engine::GameObject* rig = engine::GameObject::Create("CameraRig", root);
    rig->transform()->SetLocalPosition({0, 5, -12});
    rig->transform()->SetLocalRotation(engine::Quat::Euler(20, 0, 0));
    m_CamRig = rig->transform();
    engine::GameObject* cam = engine::GameObject::Create("_StageMapCam", m_CamRig);
    // Neither the root nor the rig is shifted in x, and the rig's tilt turns about x, so the
    // camera's local x equals its world x. SetMapPos works in local and MoveMap in world
    // coordinates, and both rely on this.
    cam->transform()->SetLocalPosition({MapPosX(0), 0, 0});
    _StageMapCam = cam->AddComponent<engine::Camera>();
    _StageMapCam->orthographic = false;
    _StageMapCam->fieldOfView = 40;
    _StageMapCam->nearClipPlane = 0.3f;
    _StageMapCam->farClipPlane = 100;
    _StageMapCam->cullingMask = 1 << layer;
    _StageMapCam->backgroundColor = kBackdrop;
    _StageMapCam->depth = 10;

    for (int i = 0; i < kStages; ++i) {
        engine::GameObject* holder = engine::GameObject::Create("StageHolder" + std::to_string(i + 1), root);
        holder->transform()->SetLocalPosition({kHolderX[i], 0, i % 2 == 1 ? kBackZ : 0});
        _StageItemHolder.push_back(holder->transform());
    }
    for (size_t i = 0; i < _StageItemHolder.size(); ++i)
        m_StageItems.push_back(StageItem::Create(_StageItemHolder[i], "StageItem" + std::to_string(i + 1)));

    engine::GameObject* line = engine::GameObject::Create("_LineRenderer", root);
    _LineRenderer = line->AddComponent<engine::LineRenderer>();
    _LineRenderer->startWidth = _LineRenderer->endWidth = 0.18f;
    _LineRenderer->startColor = _LineRenderer->endColor = kPath;
    _LineRenderer->sortingOrder = -1;
    // Runs after the markers and the line exist, since the camera's mask and the picking ray see
    // this layer alone. An object added to the scene later needs the layer set on it too.
    engine::SetLayerRecursively(world, layer);

    _CameraImage = area->gameObject()->AddComponent<engine::CameraImage>();
    _CameraImage->SetCamera(_StageMapCam);
    (void)size;
    // The scene follows the map: shown now only when the map already is.
    world->SetActive(isActiveAndEnabled());
    // An OnEnable that came before the scene was built returned at its null check, so its work is
    // done here for a map that is already showing.
    if (isActiveAndEnabled()) OnEnable();
}

void StageMapView::OnEnable() {
    // Empty until MakeScene has run, and again once the scene has been destroyed.
    engine::GameObject* world = m_World.Get();
    if (!world) return;
    world->SetActive(true);
    _CameraImage->FitCamera();
    FixedLookCamera(_StageMapCam->transform()->position());
    SetLine();
    // Forgets a press made before the map was hidden, so a release after reopening cannot pair
    // with it.
    downIndex = upIndex = -1;
}

void StageMapView::OnDisable() {
    engine::GameObject* world = m_World.Get();
    if (world && !world->isDestroyPending()) world->SetActive(false);
}

void StageMapView::OnDestroy() {
    // The scene is not below the map's object and would outlive it, so it is destroyed here unless
    // it is already gone or going.
    if (engine::GameObject* world = m_World.Get(); world && !world->isDestroyPending()) engine::Destroy(world);
    m_World = {};
}

void StageMapView::LateUpdate() {
    if (_CameraImage) _CameraImage->FitCamera();
}

void StageMapView::SetLine() {
    // Limits the path to the markers in use: a count of 7 gives 7 points, so the line ends at the
    // last visible stage.
    const size_t used = std::min(m_StageItems.size(), static_cast<size_t>(m_StageCount));
    _LineRenderer->SetPositionCount(static_cast<int>(used));
    for (size_t i = 0; i < used; ++i)
        _LineRenderer->SetPosition(static_cast<int>(i), m_StageItems[i]->widgets._BaseHolder->position());
}

void StageMapView::FixedLookCamera(engine::Vec3 camPos) {
    for (StageItem* item : m_StageItems) {
        engine::Transform* board = item->widgets._Parent->transform();
        const engine::Vec3 up = (board->rotation() * engine::Vec3{0, 1, 0}).normalized();
        engine::Vec3 v = camPos - board->position();
        // Removes the part of the direction that runs along the board's up axis, so the board
        // turns without tilting. With up (0, 1, 0), a direction of (3, 5, -12) becomes (3, 0,
        // -12).
        v -= up * engine::Vec3::Dot(v, up);
        // A camera straight above or below leaves no direction to face, and normalizing it would
        // be meaningless; the board keeps its rotation.
        if (v.sqrMagnitude() < 1e-8f) continue;
        board->SetRotation(engine::Quat::LookRotation(v.normalized(), up));
    }
}

void StageMapView::LookCamera() {
    const engine::Vec3 camPos = _StageMapCam->transform()->position();
    for (StageItem* item : m_StageItems) {
        engine::Transform* board = item->widgets._Parent->transform();
        const engine::Vec3 v = camPos - board->position();
        if (v.sqrMagnitude() < 1e-8f) continue;
        board->SetRotation(engine::Quat::LookRotation(v.normalized()));
    }
}

void StageMapView::ZoomRoutine() {
    engine::Camera* cam = _StageMapCam;
    // Both ends are read when the call is made: from the initial 40 degrees the view narrows to
    // 20.
    engine::tween::Value(cam, cam->fieldOfView, cam->fieldOfView / 2, 0.5f, [cam](float v) { cam->fieldOfView = v; });
}

void StageMapView::SetItemColor(int index, engine::Color color) {
    if (index < 0 || index >= static_cast<int>(m_StageItems.size())) return;
    m_StageItems[static_cast<size_t>(index)]->SetColor(color);
}

void StageMapView::MarkCleared(int cleared) {
    const int n = static_cast<int>(m_StageItems.size());
    // Clamped so that more cleared rows than markers cannot index past the list. With 3 cleared of
    // 10, markers 0 to 2 are open, marker 3 is opened below as the next one, and 4 to 9 stay grey.
    const int c = std::clamp(cleared, 0, n);
    for (int i = 0; i < n; ++i) {
        SetItemColor(i, i < c ? engine::Color::white() : unAbleColor);
        m_StageItems[static_cast<size_t>(i)]->_IsActive = i < c;
    }
    // The next stage to play opens too.
    if (c < n) {
        SetItemColor(c, engine::Color::white());
        m_StageItems[static_cast<size_t>(c)]->_IsActive = true;
    }
    // Comes last so that the stage count wins: with 3 stages and 3 cleared, the step above opens
    // marker 3 and this closes it again.
    for (int i = m_StageCount; i < n; ++i) m_StageItems[static_cast<size_t>(i)]->_IsActive = false;
}

// This closes markers past the count but opens none. After raising the count, MarkCleared has to
// run for the newly shown markers to take taps.
void StageMapView::SetStageCount(int count) {
    m_StageCount = std::clamp(count, 0, static_cast<int>(m_StageItems.size()));
    for (size_t i = 0; i < m_StageItems.size(); ++i) {
        m_StageItems[i]->gameObject()->SetActive(static_cast<int>(i) < m_StageCount);
        if (static_cast<int>(i) >= m_StageCount) m_StageItems[i]->_IsActive = false;
    }
    SetLine();
}

void StageMapView::OnClickFunc(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_StageItems.size())) return;
    if (!m_StageItems[static_cast<size_t>(idx)]->_IsActive || m_IsDrag) return;
    B_SoundManager::PlayClick();
    // Takes off the tint that OnPointerDown put on the marker.
    SetItemColor(idx, engine::Color::white());
    ItemClick(idx);
}

void StageMapView::ItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(m_StageItems.size())) return;
    // Must run while m_SelectItem still names the outgoing marker, because it stops that marker's
    // animations. Whether the new marker is open is not checked here; OnClickFunc does that for
    // taps.
    SelectDirection(index);
    if (m_SelectItem) m_SelectItem->SetNormalActive(EventLook());
    m_SelectItem = m_StageItems[static_cast<size_t>(index)];
    m_SelectItem->SetSelectActive(EventLook());
    if (OnSelectItem.hasListeners()) {
        OnSelectItem.Invoke(index);
        SetMapPos(index);
    }
}

void StageMapView::SelectDirection(int index) {
    if (m_SelectItem) {
        engine::Transform* body = m_SelectItem->widgets._MainSprite->transform();
        // The bob and the glow loop forever, so they are stopped by hand and their values reset;
        // otherwise the old marker would stay raised and half faded. Selecting the same marker
        // again restarts both from rest.
        engine::tween::Kill(body);
        body->SetLocalPosition({0, 0, 0});
        engine::SpriteRenderer* glow = m_SelectItem->widgets._SpriteEffect;
        engine::tween::Kill(glow);
        glow->color.a = 1;
    }
    StageItem* item = m_StageItems[static_cast<size_t>(index)];
    engine::tween::LocalMoveY(item->widgets._MainSprite->transform(), 1, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::tween::Fade(item->widgets._SpriteEffect, 0.5f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

float StageMapView::MapPosX(int index) {
    // The end stops are pulled in from the markers: the first two share 86 and the last two 113,
    // although the row runs from 83 to 118.
    static constexpr float kX[kStages] = {86, 86, 91, 95, 99, 101.5f, 107, 110, 113, 113};
    return index >= 0 && index < kStages ? kX[index] : 86;
}

float StageMapView::MapPosDuration(float fromX, float toX) {
    // From 86 to 95 is 9 units, which takes 0.3 s; from 86 to 113 is 27, cut to 14, which takes
    // about 0.47 s.
    return std::min(std::fabs(fromX - toX), 14.0f) * 0.1f / 3.0f;
}

void StageMapView::SetMapPos(int index) {
    engine::Transform* cam = _StageMapCam->transform();
    const float target = MapPosX(index);
    // A glide still under way is dropped first, so two tweens never pull the camera at once. The
    // new one starts from wherever the camera is, and its duration is measured from there.
    engine::tween::Kill(cam);
    engine::tween::LocalMove(cam, {target, 0, 0}, MapPosDuration(cam->localPosition().x, target))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { FixedLookCamera(_StageMapCam->transform()->position()); });
}

void StageMapView::MoveMap(engine::Vec2 delta) {
    engine::Transform* cam = _StageMapCam->transform();
    const engine::Vec3 p = cam->position();
    // The camera moves against the finger, so the scene appears to follow it: 100 pixels to the
    // right take the camera 3 units left.
    const float next = p.x - delta.x * _Speed;
    // A bound holds only against movement towards it, so a camera resting on the edge can still
    // leave it. At x 85, a drag of 50 would give 83.5 and stops at 84.
    if (next <= _DeltaMin.x && delta.x > 0) {
        cam->SetPosition({_DeltaMin.x, p.y, p.z});
    } else if (next >= _DeltaMax.x && delta.x < 0) {
        cam->SetPosition({_DeltaMax.x, p.y, p.z});
    } else {
        cam->SetPosition(p + engine::Vec3{1, 0, 0} * (-delta.x * _Speed));
    }
    FixedLookCamera(cam->position());
}

engine::Vec3 StageMapView::ViewPortClickPos(engine::Vec2 screenPoint) const {
    // The camera draws into the map's own part of the screen, so its own conversion places the
    // touch; the rect is refreshed first in case the area moved since the last frame.
    _CameraImage->FitCamera();
    return _StageMapCam->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
}

int StageMapView::GetPointerItem(engine::Vec2 screenPoint) const {
    const engine::Vec3 v = ViewPortClickPos(screenPoint);
    const engine::Ray ray = _StageMapCam->ViewportPointToRay({v.x, v.y});
    const engine::RaycastHit hit = engine::Physics::Raycast(ray, _StageMapCam->farClipPlane, _StageMapCam->cullingMask);
    if (!hit) return -1;
    for (size_t i = 0; i < m_StageItems.size(); ++i) {
        // The ray hits a collider, and its transform is matched against the markers' own objects
        // to get back to a stage index.
        if (m_StageItems[i]->transform() == hit.transform) return static_cast<int>(i);
    }
    return -1;
}

void StageMapView::OnPointerDown(engine::PointerEventData& e) {
    // Kept for locked markers and misses (-1) as well, because the release compares against it;
    // just the tint depends on the marker being open.
    downIndex = GetPointerItem(e.position);
    if (downIndex >= 0 && m_StageItems[static_cast<size_t>(downIndex)]->_IsActive) SetItemColor(downIndex, kPressed);
}

void StageMapView::OnDrag(engine::PointerEventData& e) {
    m_IsDrag = true;
    MoveMap(e.delta);
    const int under = GetPointerItem(e.position);
    if (under >= 0 && m_StageItems[static_cast<size_t>(under)]->_IsActive) SetItemColor(under, engine::Color::white());
}

void StageMapView::OnPointerUp(engine::PointerEventData& e) {
    // The drag flag goes first, so a drag that ends where it began still counts as a tap.
    m_IsDrag = false;
    upIndex = GetPointerItem(e.position);
    // A press and a release that both miss are equal at -1, and OnClickFunc turns that index away.
    if (upIndex == downIndex) OnClickFunc(upIndex);
}
