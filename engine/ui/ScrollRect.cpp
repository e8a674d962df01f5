/*
 * Moves a content rectangle under a viewport in response to drags, the wheel, leftover velocity
 * and scrollbars. UpdateBounds measures both rectangles in viewport space, CalculateOffset works
 * out the shift that would close a gap at an edge, and the result is written to the content's
 * anchored position. Since CalculateOffset reads the cached bounds, they must be refreshed before
 * it is called. LateUpdate applies spring and inertia, then compares with the previous snapshot
 * and, on a change, updates the scrollbars and raises onValueChanged. The scrollbars report back
 * through SetNormalized.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Past an end the content follows the finger less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring towards the target (the usual game-engine smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target, from either side. Landing exactly on it
    // with zero velocity prevents oscillation around the end.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = dt > 0 ? (out - originalTo) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewport_.Get();
    return v ? v : rectTransform();
}

void ScrollRect::BindScrollbar(Handle<Scrollbar>& slot, int& listener, Scrollbar* bar, int axis) {
    // The old listener goes first, so binding the same bar twice does not leave two callbacks on
    // it.
    if (Scrollbar* old = slot.Get()) old->onValueChanged.RemoveListener(listener);
    slot = bar;
    listener = 0;
    hasPrev_ = false;  // the new bar gets its size and value at the next update
    if (!bar) return;
    // The callback outlives this call inside the bar, so it holds a handle and checks it each time
    // instead of keeping a raw pointer.
    Handle<ScrollRect> self(this);
    listener = bar->onValueChanged.AddListener([self, axis](float v) {
        if (ScrollRect* s = self.Get()) s->SetNormalized(v, axis);
    });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { BindScrollbar(hbar_, hbarListener_, bar, 0); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { BindScrollbar(vbar_, vbarListener_, bar, 1); }

void ScrollRect::OnEnable() {
    rectTransform();
    // Forces the next LateUpdate to refresh the bars and raise onValueChanged even if nothing
    // moved.
    hasPrev_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// Brings pending layout up to date so the sizes measured next are current. It does nothing during
// a rebuild, which keeps a call made from inside one from starting another.
void ScrollRect::EnsureLayout() {
    if (UiSystem* ui = UiSystem::Find(); ui && ui->layout().hasDirty() && !ui->layout().isRebuilding()) {
        ui->UpdateLayoutNow();
    }
}

// Takes the box around all four transformed corners, so rotated or scaled content is still
// covered. Without content the bounds are zero.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content_.Get();
    if (!c) return {};
    Mat4 toView = viewport()->worldToLocalMatrix() * c->localToWorldMatrix();
    Vec3 corners[4];
    c->GetLocalCorners(corners);
    Bounds b;
    for (int i = 0; i < 4; ++i) {
        Vec3 p = toView.MultiplyPoint(corners[i]);
        Vec2 q{p.x, p.y};
        if (i == 0) {
            b.min = b.max = q;
        } else {
            b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
            b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
        }
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    Rect vr = viewport()->rect();
    view_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content_.Get();
    if (!c) return;
    // Content smaller than the view is treated as filling it, placed by its pivot.
    Vec2 size = contentBounds_.size();
    Vec2 center = contentBounds_.center();
    Vec2 excess = view_.size() - size;
    Vec2 pivot = c->pivot();
    // With a view of 0..200, content at 0..100 and pivot 0, the center moves from 50 to 100 and
    // the bounds become 0..200: the left edge stays put. Pivot 1 keeps the right edge instead.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = view_.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = view_.size().y;
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that brings the content back over the view after it has moved by `delta`, or
// zero if no gap opens. With a view of 0..100 and content of 0..300, a delta of 20 leaves a gap on
// the left and returns -20. UpdateBounds makes the content at least as large as the view, so both
// ends cannot gap at once.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    Vec2 mn = contentBounds_.min + delta;
    Vec2 mx = contentBounds_.max + delta;
    if (horizontal_) {
        if (mn.x > view_.min.x) {
            offset.x = view_.min.x - mn.x;
        } else if (mx.x < view_.max.x) {
            offset.x = view_.max.x - mx.x;
        }
    }
    if (vertical_) {
        if (mx.y < view_.max.y) {
            offset.y = view_.max.y - mx.y;
        } else if (mn.y > view_.min.y) {
            offset.y = view_.min.y - mn.y;
        }
    }
    return offset;
}

// A locked axis keeps its current coordinate, and the bounds are measured again only if the
// content really moved.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStart_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, &pointerStart_);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsActive() || !content_) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, &local)) return;
    UpdateBounds();
    // Computed from the start of the drag rather than added up per event, so errors do not
    // accumulate and dragging back undoes the rubber effect exactly.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    // First pulls the position fully back to the end; the elastic case then lets it out again by
    // the softened distance.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Velocity is kept, so LateUpdate can carry on with the motion measured during the drag.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    EnsureLayout();
    UpdateBounds();
    // Y is flipped so that a positive wheel step lowers the content and shows more of its top.
    Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    // With one free axis, the stronger wheel component drives it, so a sideways wheel can scroll a
    // vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content_->anchoredPosition() + delta * sensitivity_;
    // Only Clamped is corrected here; Elastic may overshoot and is pulled back by LateUpdate.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis: one can spring back while the other still coasts. The spring takes
            // over the coasting velocity, so the change is smooth.
            if (movement_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) = SmoothDamp(At(c->anchoredPosition(), axis),
                                                At(c->anchoredPosition(), axis) + At(offset, axis), speed, elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 drops to about 367 after half a second and 135 after one. Speeds
                // below 1 are cut to zero so that motion ends.
                At(velocity_, axis) *= std::pow(deceleration_, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            Vec2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends in the measured speed to even out jitter: a frame of 0.016 s counts for 16%, one
        // of 0.1 s or longer replaces the old value.
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    if (!hasPrev_ || view_ != prevView_ || contentBounds_ != prevContent_ || c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Taken after the listeners have run, so a listener that calls SetNormalizedPosition does
        // not trigger another event on the next frame.
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content_.Get()) prevPosition_ = c->anchoredPosition();
    prevView_ = view_;
    prevContent_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars(Vec2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? hbar_.Get() : vbar_.Get();
        if (!bar) continue;
        float content = At(contentBounds_.size(), axis);
        // A view of 100 over content of 400 gives 0.25; overshooting an end by 20 shrinks the
        // handle to 0.2.
        bar->SetSize(content > 0 ? Clamp01((At(view_.size(), axis) - std::fabs(At(offset, axis))) / content) : 1);
        // A notifying call would come back through SetNormalized, move the content and stop its
        // velocity.
        bar->SetValueWithoutNotify(NormalizedAlong(axis));
    }
}

// Not clamped, so content pulled past an end reads below 0 or above 1. With a view of 0..100 and
// content of -50..250 the result is 50 / 200 = 0.25. Content that fits has no range to divide by
// and reports 0 or 1.
float ScrollRect::NormalizedAlong(int axis) {
    UpdateBounds();
    float contentSize = At(contentBounds_.size(), axis);
    float viewSize = At(view_.size(), axis);
    if (contentSize <= viewSize || Approximately(contentSize, viewSize)) {
        return At(view_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
    }
    return (At(view_.min, axis) - At(contentBounds_.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedAlong(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedAlong(1); }
Vec2 ScrollRect::normalizedPosition() { return {NormalizedAlong(0), NormalizedAlong(1)}; }

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// The inverse of NormalizedAlong: finds where the content's lower edge belongs and shifts the
// position by the difference. It writes the position directly, so it also moves an axis that is
// locked for dragging. Changes up to 0.01 are ignored and leave the velocity running.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    EnsureLayout();
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(view_.size(), axis);
    float contentMin = At(view_.min, axis) - value * hidden;
    Vec2 pos = c->anchoredPosition();
    float target = At(pos, axis) + contentMin - At(contentBounds_.min, axis);
    if (std::fabs(At(pos, axis) - target) > 0.01f) {
        At(pos, axis) = target;
        c->SetAnchoredPosition(pos);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
