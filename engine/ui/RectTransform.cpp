/*
 * Derives a rectangle's size and local position from its anchors, pivot, anchored position and
 * size delta, measured against the parent's rectangle. Setters store these inputs; Refresh
 * recomputes, writes the local position and, when size or pivot changed, refreshes child
 * rectangles before telling UI behaviours and layout. The transform callbacks work the other way
 * and turn an outside move into a new anchored position. `applying_` and `lastLocal_` keep the two
 * directions from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    UiSystem::Get();
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject* go) { return go ? Cast(go->transform()) : nullptr; }

const UiComponentCache& RectTransform::UiOf(const Transform* t) {
    // The result is a reference, so the empty set for plain or null transforms has to outlive the
    // call.
    static const UiComponentCache kNone;
    const RectTransform* r = Cast(t);
    return r ? r->ui() : kNone;
}

RectTransform* RectTransform::parentRect() const { return Cast(parent()); }

Rect RectTransform::ParentRectLocal() const {
    if (const RectTransform* p = parentRect()) return p->rect();
    // Without a parent rectangle everything is measured from an empty one at the origin: size
    // equals sizeDelta and the anchored position equals the local one.
    return {};
}

// In the parent's local space. For a parent 200 wide with its pivot in the middle, pr.x is -100;
// anchors 0.25 to 0.75 and an own pivot of 0 give a.x 0.25 and a reference x of -50.
Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRectLocal();
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// A parent 200 wide, anchors 0.25 to 0.75 and a sizeDelta of 10 give 100 + 10 = 110. Under full
// stretch a negative sizeDelta is a margin: -20 gives 180.
Vec2 RectTransform::ComputeSize() const {
    Rect pr = ParentRectLocal();
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::offsetMin() const { return anchoredPos_ - Vec2::Scale(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPos_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the lower-left corner and leaves offsetMax as it was. With pivot 0.5, sizeDelta 100 and
// position 0, changing offsetMin from -50 to -30 gives sizeDelta 80 and position 10, so offsetMax
// stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPos_ += Vec2::Scale(offset, Vec2{1, 1} - pivot_);
    Refresh();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPos_ += Vec2::Scale(offset, pivot_);
    Refresh();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Refresh();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Refresh();
}

// Size does not depend on the anchored position, so placing the pivot is enough and children need
// no refresh.
void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPos_ = p;
    ApplyPosition();
}

void RectTransform::SetAnchoredPosition3D(Vec3 p) {
    anchoredPos_ = {p.x, p.y};
    applying_ = true;
    Vec2 ref = AnchorReference();
    SetLocalPosition({ref.x + p.x, ref.y + p.y, p.z});
    applying_ = false;
    lastLocal_ = localPosition();
}

void RectTransform::SetSizeDelta(Vec2 d) {
    if (d == sizeDelta_) return;
    sizeDelta_ = d;
    Refresh();
}

void RectTransform::SetLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPos_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Refresh();
}

// Solves ComputeSize for sizeDelta on one axis: size 150 in a parent 200 wide with anchors 0 to 1
// needs -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Rect pr = ParentRectLocal();
    Vec2 d = sizeDelta_;
    if (a == 0) {
        d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
        d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vec2 amin = anchorMin_, amax = anchorMax_, pos = anchoredPos_, delta = sizeDelta_;
    // The references pick the axis inside local copies, so the fields stay untouched until the
    // comparison below has shown a change.
    float& mn = vertical ? amin.y : amin.x;
    float& mx = vertical ? amax.y : amax.x;
    float& p = vertical ? pos.y : pos.x;
    float& d = vertical ? delta.y : delta.x;
    float pv = vertical ? pivot_.y : pivot_.x;
    mn = anchor;
    mx = anchor;
    d = size;
    // Places the pivot so that the near side lies `inset` inside the edge. For the right edge with
    // inset 10, size 40 and pivot 0.25, p is -10 - 30 = -40, and the right side ends at -40 + 30 =
    // -10.
    p = fromEnd ? -inset - size * (1 - pv) : inset + size * pv;
    if (amin == anchorMin_ && amax == anchorMax_ && pos == anchoredPos_ && delta == sizeDelta_) return;
    anchorMin_ = amin;
    anchorMax_ = amax;
    anchoredPos_ = pos;
    sizeDelta_ = delta;
    Refresh();
}

void RectTransform::GetLocalCorners(Vec3 (&out)[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 (&out)[4]) const {
    GetLocalCorners(out);
    Mat4 m = localToWorldMatrix();
    for (Vec3& v : out) v = m.MultiplyPoint(v);
}

Rect RectTransform::worldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (const Vec3& v : c) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec3 RectTransform::worldCenter() const {
    Rect r = rect();
    return TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void RectTransform::ApplyPosition() {
    Vec2 ref = AnchorReference();
    Vec3 lp = localPosition();
    Vec3 want{ref.x + anchoredPos_.x, ref.y + anchoredPos_.y, lp.z};
    if (want != lp) {
        // While the flag is set OnTransformChanged returns at once, so this write is not taken for
        // an outside move.
        applying_ = true;
        SetLocalPosition(want);
        applying_ = false;
    }
    // Later callbacks compare with this value to tell an outside move from the position set here.
    lastLocal_ = localPosition();
}

void RectTransform::Refresh() {
    // Before initialisation setters only store their values; the first OnTransformChanged computes
    // size and position from them.
    if (!initialized_) return;
    Vec2 newSize = ComputeSize();
    ApplyPosition();
    bool sizeChanged = newSize != size_;
    bool pivotChanged = pivot_ != lastPivot_;
    // Must be stored before the notification, because children read this rectangle through rect()
    // in their own Refresh.
    size_ = newSize;
    lastPivot_ = pivot_;
    // A new pivot alone shifts rect(): at width 100, going from 0.5 to 0 moves x from -50 to 0,
    // and children are placed from that corner.
    if (sizeChanged || pivotChanged) NotifyRectChanged(sizeChanged);
}

void RectTransform::NotifyRectChanged(bool sizeChanged) {
    // Children hang off this rectangle's corners, so they move (and stretched ones resize).
    for (size_t i = 0; i < children().size(); ++i) {
        if (RectTransform* child = Cast(children()[i])) child->Refresh();
    }
    if (!sizeChanged) return;
    // The list is read again on each pass and no iterator is held, since a callback may change it.
    for (size_t i = 0; i < ui().uiBehaviours.size(); ++i) ui().uiBehaviours[i]->OnRectTransformDimensionsChange();
    if (gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::AdoptValuesFrom(const Transform& old) {
    Transform::AdoptValuesFrom(old);
    // A plain transform's local offset becomes the anchored offset.
    Vec3 lp = old.localPosition();
    anchoredPos_ = {lp.x, lp.y};
    // Another rect transform hands over its inputs as they are, replacing the plain offset taken
    // above. The size is not copied; it is computed against the parent at initialisation.
    if (auto* r = dynamic_cast<const RectTransform*>(&old)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        anchoredPos_ = r->anchoredPos_;
        sizeDelta_ = r->sizeDelta_;
    }
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    if (!initialized_) {
        // First call comes from the replacement of the plain transform, with the hierarchy in place.
        initialized_ = true;
        lastParent_ = parent();
        size_ = ComputeSize();
        lastPivot_ = pivot_;
        ApplyPosition();
        // Passing true whatever the size makes the first placement reach behaviours and layout as
        // a size change.
        NotifyRectChanged(true);
        if (UiSystem* ui = UiSystem::Find()) ui->OnHierarchyChanged(this);
        return;
    }
    if (parent() != lastParent_) return;  // OnParentChanged follows and settles it
    Vec3 lp = localPosition();
    if (lp != lastLocal_) {
        // The inverse of ApplyPosition: with the reference at x 20, a move to local x 50 gives an
        // anchored x of 30.
        Vec2 ref = AnchorReference();
        anchoredPos_ = {lp.x - ref.x, lp.y - ref.y};
        lastLocal_ = lp;
    }
}

void RectTransform::OnParentChanged() {
    if (!initialized_) return;
    lastParent_ = parent();
    Vec3 lp = localPosition();
    // If the local position did not change, the anchored position is kept and Refresh places it
    // against the new parent.
    if (lp != lastLocal_) {
        // The move kept the world position: take the anchored position from where it landed.
        Vec2 ref = AnchorReference();
        anchoredPos_ = {lp.x - ref.x, lp.y - ref.y};
    }
    Refresh();
    lastLocal_ = localPosition();
    if (UiSystem* ui = UiSystem::Find()) ui->OnHierarchyChanged(this);
}

void RectTransform::OnChildrenChanged() {
    if (!initialized_) return;
    if (UiSystem* ui = UiSystem::Find()) ui->OnHierarchyChanged(this);
    // Adding or removing a child need not change this rectangle's size, so Refresh would not mark
    // the layout.
    if (gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

}  // namespace engine
