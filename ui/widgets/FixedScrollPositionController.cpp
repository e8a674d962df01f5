/*
 * Moves one scroll position by dragging, timed scrolls or inertia, and passes each new value to
 * the update callback. The drag handlers compute the position from where the drag began, while
 * Update measures its speed. After release, Update scrolls back from beyond an elastic end, lets
 * the speed decay, or starts a ScrollTo to a whole cell. A running timed scroll takes precedence
 * over inertia and reports the selected cell when it finishes.
 */
#include "ui/widgets/FixedScrollPositionController.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::PointerButton;
using engine::PointerEventData;

namespace {

// Flattens out towards viewSize, so pulling further yields less and less. With viewSize 1, an
// overshoot of 0.5 gives 1 - 1 / 1.275, about 0.22.
float RubberDelta(float overStretching, float viewSize) {
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return sign * (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
}

float EaseInOutCubic(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u;
    const float w = u - 2;
    return 0.5f * (w * w * w + 2);
}

bool NearlyOne(float t) { return std::fabs(t - 1) <= 1e-6f; }

}  // namespace

int FixedScrollPositionController::RoundToCell(float position) { return static_cast<int>(std::lrint(position)); }

float FixedScrollPositionController::GetLoopPosition(float position, int length) {
    const float n = static_cast<float>(length);
    if (position < 0) return n - 1 + std::fmod(position + 1, n);
    if (position > n - 1) return std::fmod(position, n);
    return position;
}

// Signed step back into 0..dataCount-1: with 5 rows, 5.2 gives -1.2 and -0.3 gives 0.3.
float FixedScrollPositionController::CalculateOffset(float position) const {
    if (movementType == MovementType::Unrestricted) return 0;
    const float last = static_cast<float>(dataCount - 1);
    if (position < 0) return -position;
    if (position > last) return last - position;
    return 0;
}

void FixedScrollPositionController::UpdatePosition(float position) {
    // Stored first, so a callback that reads currentScrollPosition() gets the new value.
    currentScrollPosition_ = position;
    if (onUpdatePosition_) onUpdatePosition_(position);
}

bool FixedScrollPositionController::LocalPoint(const PointerEventData& e, engine::Vec2* out) const {
    const engine::RectTransform* area = viewport.Get();
    if (!area) area = rectTransform();
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, out);
}

void FixedScrollPositionController::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    engine::Vec2 local{};
    LocalPoint(e, &local);
    pointerStartLocalPosition_ = local;
    dragging_ = true;
    dragStartScrollPosition_ = currentScrollPosition_;
    // A timed scroll left running would overwrite the dragged position in Update.
    autoScroll_.Enable = false;
}

void FixedScrollPositionController::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !dragging_) return;
    engine::Vec2 local{};
    if (!LocalPoint(e, &local)) return;
    const engine::RectTransform* area = viewport.Get();
    if (!area) area = rectTransform();
    const engine::Vec2 delta = local - pointerStartLocalPosition_;
    const bool horizontal = directionOfRecognize == ScrollDirection::Horizontal;
    const float along = horizontal ? -delta.x : delta.y;
    const float length = horizontal ? area->size().x : area->size().y;
    if (length <= 0) return;
    // Measured from the drag's start, not from the last event, so a skipped event loses nothing.
    // With scrollSensitivity 3, dragging half the viewport's length moves 1.5 cells.
    float position = dragStartScrollPosition_ + scrollSensitivity * along / length;
    if (movementType != MovementType::Unrestricted) {
        const float offset = CalculateOffset(position);
        position += offset;
        // The offset has already brought position to the end; subtracting the damped part pulls it
        // out again, so at sensitivity 1 a raw -0.5 becomes about -0.22.
        if (movementType == MovementType::Elastic && offset != 0) position -= RubberDelta(offset, scrollSensitivity);
    }
    UpdatePosition(position);
}

void FixedScrollPositionController::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void FixedScrollPositionController::ScrollTo(int index, float duration) {
    velocity_ = 0;
    dragStartScrollPosition_ = currentScrollPosition_;
    autoScroll_.Enable = true;
    autoScroll_.Duration = duration;
    autoScroll_.StartTime = engine::Time::unscaledTime();
    float end = static_cast<float>(index);
    if (movementType == MovementType::Unrestricted) {
        const float n = static_cast<float>(dataCount);
        float d = GetLoopPosition(end, dataCount) - GetLoopPosition(currentScrollPosition_, dataCount);
        // Takes the shorter way round: with 10 rows, going from 9 to 1 gives d = -8, which becomes
        // +2, so the end is 11 and wraps to cell 1.
        if (std::fabs(d) > n * 0.5f) d = (d > 0 ? -1.0f : 1.0f) * (n - std::fabs(d));
        end = currentScrollPosition_ + d;
    }
    autoScroll_.EndScrollPosition = end;
}

void FixedScrollPositionController::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    const float offset = CalculateOffset(currentScrollPosition_);

    if (autoScroll_.Enable) {
        const float elapsed = engine::Time::unscaledTime() - autoScroll_.StartTime;
        // The floor on Duration avoids dividing by zero; a zero duration ends once any time has
        // passed.
        const float t =
            std::clamp(elapsed / std::max(autoScroll_.Duration, std::numeric_limits<float>::min()), 0.0f, 1.0f);
        const bool done = NearlyOne(t);
        // The last step lands on the end itself, not on a blend that rounding leaves short of it.
        const float start = dragStartScrollPosition_;
        const float end = autoScroll_.EndScrollPosition;
        UpdatePosition(done ? end : start + (end - start) * EaseInOutCubic(t));
        if (done) {
            // Cleared before the callback, so a ScrollTo started from it stays in force.
            autoScroll_.Enable = false;
            const int cell = RoundToCell(GetLoopPosition(autoScroll_.EndScrollPosition, dataCount));
            if (onItemSelected_) onItemSelected_(cell);
        }
    } else if (!dragging_) {
        if (offset != 0 && movementType == MovementType::Elastic) {
            ScrollTo(RoundToCell(currentScrollPosition_ + offset), 0.35f);
        } else if (offset != 0 || velocity_ != 0) {
            float x = currentScrollPosition_;
            if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate.
                float v = velocity_ * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 0.001f) v = 0;
                x += v * dt;
                velocity_ = v;
                if (snap.Enable && std::fabs(v) < snap.VelocityThreshold) {
                    // ScrollTo zeroes velocity_, so the inertia step below is skipped.
                    ScrollTo(RoundToCell(currentScrollPosition_), snap.Duration);
                }
            } else {
                velocity_ = 0;
            }
            if (velocity_ != 0) {
                if (movementType == MovementType::Clamped) x += CalculateOffset(x);
                UpdatePosition(x);
            }
        }
    }

    if (!autoScroll_.Enable && dragging_ && inertia && dt > 0) {
        // Blends towards this frame's speed so one jerky frame counts little: at dt 0.02 the
        // weight is 0.2, and from 0.1 on the new speed replaces the old.
        const float target = (currentScrollPosition_ - prevScrollPosition_) / dt;
        velocity_ += (target - velocity_) * std::min(dt * 10, 1.0f);
    }
    prevScrollPosition_ = currentScrollPosition_;
}
