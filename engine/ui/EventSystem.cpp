/*
 * Turns touches, or the mouse when there are none, into calls on handler components. For each
 * pointer it stores the position, raycasts for the object underneath, then handles press and
 * release, then hover, then drag, all on one PointerEventData that is kept between frames.
 * Handlers run in the middle of this and may disable the system or destroy objects, so the enabled
 * state is tested again between steps and the dragged object is read again before OnDrag.
 * Disabling ends open presses, drags and hovers and clears the selection.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Measured from one press to the next, not from a release.
constexpr float kDoubleClickSeconds = 0.3f;

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Each object counts as its own ancestor, so if one contains the other the container is
    // returned. Objects in separate trees have no common root and give null.
    for (Transform* ta = a->transform(); ta; ta = ta->parent()) {
        for (Transform* tb = b->transform(); tb; tb = tb->parent()) {
            if (ta == tb) return ta->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Find();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() { UiSystem::Get().AddEventSystem(this); }

void EventSystem::OnDisable() {
    // Done before leaving the UI system, so release, exit and deselect calls go out while this one
    // is still registered.
    CancelAll();
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveEventSystem(this);
}

// matrixPath_ holds a path from the root down, each entry with its world matrix. The walk goes up
// from t to the first cached ancestor, drops the entries below that and appends the missing ones.
// With root, A, B cached, asking for C under A keeps root and A, drops B and computes only C. The
// returned reference points into the vector and is good only until the next call.
const Mat4& EventSystem::WorldMatrix(const Transform* t) const {
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int n = 0;
    size_t keep = 0;
    for (const Transform* cur = t; cur; cur = cur->parent()) {
        for (size_t k = matrixPath_.size(); k-- > 0;) {
            if (matrixPath_[k].first == cur) {
                keep = k + 1;
                break;
            }
        }
        if (keep) break;
        if (n == kMaxDepth) {  // deeper than any screen: no sharing
            // The full matrix becomes the only entry, which can still serve as the base for
            // children of t.
            matrixPath_.clear();
            matrixPath_.push_back({t, t->localToWorldMatrix()});
            return matrixPath_.back().second;
        }
        chain[n++] = cur;
    }
    matrixPath_.resize(keep);
    // chain was filled from the leaf up, so it is read backwards: each matrix needs its parent's,
    // which is the last entry of the path.
    for (int i = n - 1; i >= 0; --i) {
        const Transform* c = chain[i];
        Vec3 t3 = c->localPosition(), s = c->localScale();
        // The topmost transform has no parent entry to build on, so it takes the full product even
        // when unrotated.
        if (matrixPath_.empty() || !(c->localRotation() == Quat::identity())) {
            Mat4 local = Mat4::TRS(t3, c->localRotation(), s);
            matrixPath_.push_back({c, matrixPath_.empty() ? local : matrixPath_.back().second * local});
            continue;
        }
        // Unrotated (nearly every UI node): scale the parent's axes and move its origin.
        const float* p = matrixPath_.back().second.m;
        Mat4 w;
        // Elements 0-2, 4-6 and 8-10 are the axes and 12-14 the origin. For a parent with x axis
        // (2, 0, 0) and origin x 10, a child at x 3 with scale 0.5 gets x axis (1, 0, 0) and
        // origin x 2 * 3 + 10 = 16.
        for (int k = 0; k < 3; ++k) {
            w.m[k] = p[k] * s.x;
            w.m[4 + k] = p[4 + k] * s.y;
            w.m[8 + k] = p[8 + k] * s.z;
            w.m[12 + k] = p[k] * t3.x + p[4 + k] * t3.y + p[8 + k] * t3.z + p[12 + k];
        }
        w.m[3] = w.m[7] = w.m[11] = 0;
        w.m[15] = 1;
        matrixPath_.push_back({c, w});
    }
    return matrixPath_.back().second;
}

// The screen point lies on the rectangle as seen along the view axis.
bool EventSystem::RectContains(const Graphic* g, Vec2 p) const {
    const RectTransform* rt = g->rectTransform();
    const Mat4& m = WorldMatrix(rt);
    Rect r = rt->rect();
    Vec3 c0 = m.MultiplyPoint({r.x, r.y, 0});
    Vec3 c1 = m.MultiplyPoint({r.x + r.width, r.y, 0});
    Vec3 c2 = m.MultiplyPoint({r.x, r.y + r.height, 0});
    float e1x = c1.x - c0.x, e1y = c1.y - c0.y, e2x = c2.x - c0.x, e2y = c2.y - c0.y;
    // Solves p = c0 + a * e1 + b * e2 in x and y, which also works for rotated or skewed
    // rectangles. With c0 (100, 100), e1 (200, 0), e2 (0, 50) and p (150, 125), det is 10000, a is
    // 0.25 and b is 0.5, so the point is inside.
    float det = e1x * e2y - e1y * e2x;
    // An empty or edge-on rectangle has no area on screen and can't be hit; the test also keeps
    // the divisions below from dividing by zero.
    if (std::fabs(det) < 1e-12f) return false;
    float dx = p.x - c0.x, dy = p.y - c0.y;
    float a = (dx * e2y - dy * e2x) / det;
    float b = (e1x * dy - e1y * dx) / det;
    // A tolerance as a fraction of each edge, so that rounding does not lose points on the border.
    constexpr float kEdge = 1e-6f;
    return a >= -kEdge && a <= 1 + kEdge && b >= -kEdge && b <= 1 + kEdge;
}

template <typename Visit>
void EventSystem::Raycast(Vec2 screenPoint, Visit visit) const {
    UiSystem* ui = UiSystem::Find();
    if (!ui) return;
    // Transforms may have moved since the last raycast, so matrices are shared only within one.
    matrixPath_.clear();
    UiComponentCache::TrustScope trust;
    const auto& canvases = ui->sortedCanvases();
    // Both loops run from the end, since what is drawn last lies on top. Comparing before
    // decrementing lets the unsigned index reach 0 without wrapping.
    for (size_t ci = canvases.size(); ci-- > 0;) {
        Canvas* canvas = canvases[ci];
        const auto& list = canvas->drawList();
        for (size_t i = list.size(); i-- > 0;) {
            Graphic* g = list[i].graphic;
            if (!g->raycastTarget() || !RectContains(g, screenPoint) || !g->PassesRaycastFilters(screenPoint)) continue;
            RaycastResult r{g->gameObject(), g, canvas, screenPoint, static_cast<int>(i), canvas->sortingOrder()};
            // The visitor runs while the canvas and draw lists are being iterated, so it must not
            // change them; the ones here only copy the result.
            if (!visit(r)) return;
        }
    }
}

RaycastResult EventSystem::RaycastTop(Vec2 screenPoint) const {
    RaycastResult top;
    Raycast(screenPoint, [&](const RaycastResult& r) {
        top = r;
        return false;
    });
    return top;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    Raycast(screenPoint, [&](const RaycastResult& r) {
        out.push_back(r);
        return true;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Reads the hover state left by the last dispatch; no raycast is made here.
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerEnter() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (const auto& p : pointers_) {
        if (p->pointerId == pointerId) return p.get();
    }
    return nullptr;
}

PointerEventData& EventSystem::Pointer(int id) {
    for (auto& p : pointers_) {
        if (p->pointerId == id) return *p;
    }
    // Records are never removed, and the unique_ptr keeps their addresses fixed while the vector
    // grows, so a reference stays good across handler calls. A finger id that returns finds its
    // old lastPress and clickTime, which is how a second tap can count as a double click.
    pointers_.push_back(std::make_unique<PointerEventData>());
    pointers_.back()->pointerId = id;
    return *pointers_.back();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A handler that tries to change the selection from within OnSelect or OnDeselect is ignored,
    // which prevents recursion.
    if (selecting_) return;
    GameObject* old = selected_.Get();
    if (old == go) return;
    selecting_ = true;
    // Stored before the calls, so both handlers already see the new selection.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    // Pressing inside the selected object keeps it selected; pressing elsewhere, or on nothing,
    // clears it. The pressed object is not selected here.
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    // ProcessTouches returns true whenever a touch exists, even if a handler stops it midway, so
    // the mouse is not read in that frame.
    if (!ProcessTouches() && Input::mousePresent()) ProcessMouse();
}

bool EventSystem::ProcessTouches() {
    int n = Input::touchCount();
    if (n == 0) return false;
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        PointerEventData& d = Pointer(t.fingerId);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        d.button = PointerButton::Left;
        // A new contact starts at zero, because the stored position may belong to an earlier touch
        // with the same finger id.
        d.delta = d.active_ && !pressed ? t.position - d.position : Vec2{};
        d.position = t.position;
        d.scrollDelta = {};
        d.active_ = !released;
        d.pointerCurrentRaycast = RaycastTop(d.position);
        // The release below still sends the up call, and the drop and end of a running drag, but
        // no click.
        if (t.phase == TouchPhase::Canceled) d.eligibleForClick = false;  // the system took the touch
        ProcessPress(d, pressed, released, true);
        if (!isActiveAndEnabled()) return true;  // a handler switched the dispatch off
        // ProcessPress has already cleared the hover of a lifted finger; running this too would
        // enter the object again.
        if (!released) {
            HandleEnterExit(d, d.pointerCurrentRaycast.gameObject);
            ProcessDrag(d);
        }
        if (!isActiveAndEnabled()) return true;
    }
    return true;
}

void EventSystem::ProcessMouse() {
    PointerEventData& d = Pointer(PointerEventData::kMouseLeft);
    Vec2 pos = Input::mousePosition();
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    Vec2 scroll = Input::mouseScrollDelta();
    bool first = !d.active_;
    d.button = PointerButton::Left;
    d.delta = first ? Vec2{} : pos - d.position;
    d.position = pos;
    d.scrollDelta = scroll;
    d.active_ = true;
    UiSystem* ui = UiSystem::Find();
    // A new layout pass or hierarchy version forces a raycast, since another object may now lie
    // under a mouse that has not moved.
    uint64_t version = ui ? ui->hierarchyVersion() + static_cast<uint64_t>(ui->layout().passCount()) : 0;
    // A still mouse over a still screen needs no new raycast (idle frames stay cheap).
    bool moved = d.delta.sqrMagnitude() > 0;
    if (!first && !pressed && !released && !moved && !d.pressed_ && scroll == Vec2{} && version == lastUiVersion_) return;
    // The version was read before any handler ran, so changes made by handlers in this frame cause
    // a fresh raycast in the next.
    lastUiVersion_ = version;
    d.pointerCurrentRaycast = RaycastTop(pos);
    ProcessPress(d, pressed, released, false);
    if (!isActiveAndEnabled()) return;
    HandleEnterExit(d, d.pointerCurrentRaycast.gameObject);
    ProcessDrag(d);
    if (!isActiveAndEnabled()) return;
    if (scroll != Vec2{}) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject,
                                                        [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

// Both flags may be set when a button goes down and up within one frame; the press is then handled
// first and the release finds its state ready.
void EventSystem::ProcessPress(PointerEventData& d, bool pressed, bool released, bool touch) {
    GameObject* hit = d.pointerCurrentRaycast.gameObject;
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = {};
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        d.pressed_ = true;
        DeselectIfSelectionChanged(hit);
        // A finger has no hover before it lands, so the enter calls are sent here to arrive ahead
        // of OnPointerDown.
        if (touch && d.pointerEnter() != hit) HandleEnterExit(d, hit);
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        // An object that handles only clicks still becomes the pressed one, so its repeated clicks
        // can be counted.
        if (!newPressed) newPressed = newClick;
        float now = Time::unscaledTime();
        // Each press moves clickTime on, so the gap is always to the previous press. Presses on
        // one object at 1.00, 1.25 and 1.40 s count 1, 2, 3; another at 1.75 s comes 0.35 s later
        // and starts again at 1.
        if (newPressed && newPressed == d.lastPress() && now - d.clickTime < kDoubleClickSeconds) {
            ++d.clickCount;
        } else {
            d.clickCount = 1;
        }
        d.clickTime = now;
        d.pointerPress_ = newPressed;
        d.rawPointerPress_ = hit;
        d.pointerClick_ = newClick;
        // Unlike pointerPress_, this survives the release, for comparison with the next press.
        d.lastPress_ = newPressed;
        // Looked up separately from the press: on a button inside a draggable list, the button
        // gets the press and the list gets the drag.
        d.pointerDrag_ = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        if (GameObject* drag = d.pointerDrag()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        }
    }
    if (released) {
        if (!d.pressed_) {  // went down while dispatch was off: nothing to release
            if (touch) HandleEnterExit(d, nullptr);
            return;
        }
        // Goes to the object that was pressed, wherever the pointer is now. If a drag has already
        // released it, this is null and Execute does nothing.
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* upClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        GameObject* click = d.pointerClick();
        // Press and release must lead to the same click handler, not to the same graphic, so
        // sliding from a button's label to its icon still clicks. A drag or a cancelled touch has
        // cleared the eligibility.
        if (click && click == upClick && d.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
        bool wasDragging = d.dragging && d.pointerDrag();
        // The drop goes to whatever lies under the release point, before the dragged object hears
        // that its drag has ended.
        if (wasDragging) ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        d.eligibleForClick = false;
        d.pressed_ = false;
        d.pointerPress_.Reset();
        d.rawPointerPress_.Reset();
        d.pointerClick_.Reset();
        // The press is already cleared here, but dragging and pointerDrag_ are kept until after
        // OnEndDrag so that its handler can read them.
        if (wasDragging) {
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        }
        d.dragging = false;
        d.pointerDrag_.Reset();
        if (touch) {
            HandleEnterExit(d, nullptr);  // a lifted finger hovers nothing
        } else if (hit != d.pointerEnter()) {
            // Clearing first sends exits to the whole hovered chain, so parents shared by the old
            // and new object get an exit and then an enter.
            HandleEnterExit(d, nullptr);
            HandleEnterExit(d, hit);
        }
    }
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag();
    // A pointer held still sends no drag calls.
    if (!d.pressed_ || !drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(dragThreshold_);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and just starts the drag.
        bool far = (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold;
        // The flag is set again at each press; a handler that clears it during the press gets its
        // drag from the first movement.
        if (d.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;
    }
    // The press gives way to the drag: its object is released without a click.
    if (GameObject* press = d.pointerPress(); press && press != drag) {
        // If one object takes both press and drag, it stays pressed until the real release.
        // Otherwise the reset below keeps the release from sending a second up call.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.pointerPress_.Reset();
        d.rawPointerPress_.Reset();
    }
    // Read again because a handler above may have destroyed the dragged object.
    if ((drag = d.pointerDrag())) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// hovered_ lists every object entered, with or without a handler. If either side is null the whole
// list gets exits; otherwise only the parts of the two chains below their common root change.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* oldEnter = d.pointerEnter();
    if (!newEnter || !oldEnter) {
        // Leaf first, up the hierarchy; then whatever was hovered but has moved away meanwhile.
        for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            auto it = std::find_if(d.hovered_.begin(), d.hovered_.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
            if (it == d.hovered_.end()) continue;
            // Erased before the call, so the object is no longer listed as hovered while its
            // handler runs.
            d.hovered_.erase(it);
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        }
        while (!d.hovered_.empty()) {
            GameObject* h = d.hovered_.back().Get();
            d.hovered_.pop_back();
            if (h) ExecuteEvents::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        }
        if (!newEnter) {
            d.pointerEnter_.Reset();
            return;
        }
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    // Moving from row A to row B of one list makes the list the root: A gets an exit, B an enter,
    // and the list and its parents hear nothing. With no common root both chains run to the top.
    GameObject* root = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            if (root && root->transform() == t) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
            // Also sweeps out handles whose objects have been destroyed.
            std::erase_if(d.hovered_, [go](const Handle<GameObject>& h) { return h.Get() == go || !h; });
        }
    }
    // Set before the enter calls, so their handlers already see the new target.
    d.pointerEnter_ = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        d.hovered_.emplace_back(go);
    }
}

// Ends each pointer without a click or a drop. Only the contents are reset and the records stay,
// because this can run from a handler while ProcessTouches or ProcessMouse still holds a reference
// to one.
void EventSystem::CancelAll() {
    for (auto& p : pointers_) {
        PointerEventData& d = *p;
        if (d.pressed_) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            if (d.dragging) {
                ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
            }
        }
        HandleEnterExit(d, nullptr);
        d.pressed_ = false;
        d.dragging = false;
        d.eligibleForClick = false;
        d.active_ = false;
        d.pointerPress_.Reset();
        d.rawPointerPress_.Reset();
        d.pointerClick_.Reset();
        d.pointerDrag_.Reset();
    }
    SetSelectedGameObject(nullptr);
}

}  // namespace engine
