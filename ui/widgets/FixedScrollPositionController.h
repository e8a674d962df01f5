#pragma once
// Turns drags over a viewport into a scroll position measured in cells, with elastic ends,
// inertia, snapping to whole cells and timed scrolls. Runs on unscaled time, so slow motion or a
// paused game clock leaves scrolling alone.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiBehaviour.h"

#include <functional>

namespace engine {
class RectTransform;
}

class FixedScrollPositionController : public engine::UiBehaviour,
                                      public engine::IBeginDragHandler,
                                      public engine::IDragHandler,
                                      public engine::IEndDragHandler {
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    struct Snap {
        bool Enable = true;
        float VelocityThreshold = 0.5f;
        float Duration = 0.3f;
    };
    struct AutoScrollState {
        bool Enable = false;
        float Duration = 0;
        float StartTime = 0;
        float EndScrollPosition = 0;
    };

    engine::Handle<engine::RectTransform> viewport;
    ScrollDirection directionOfRecognize = ScrollDirection::Vertical;
    MovementType movementType = MovementType::Elastic;
    float scrollSensitivity = 1;
    bool inertia = true;
    float decelerationRate = 0.03f;
    Snap snap;
    int dataCount = 0;

    void OnUpdatePosition(std::function<void(float)> callback) { onUpdatePosition_ = std::move(callback); }
    void OnItemSelected(std::function<void(int)> callback) { onItemSelected_ = std::move(callback); }
    void SetDataCount(int dataCont) { dataCount = dataCont; }
    void ScrollTo(int index, float duration);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    float currentScrollPosition() const { return currentScrollPosition_; }
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    const AutoScrollState& autoScrollState() const { return autoScroll_; }

    // Equivalent position inside 0..n-1 of a position on a looping strip.
    static float GetLoopPosition(float position, int length);
    // Nearest whole cell; halves go to the even neighbour.
    static int RoundToCell(float position);

protected:
    void Update() override;

private:
    float CalculateOffset(float position) const;
    void UpdatePosition(float position);
    bool LocalPoint(const engine::PointerEventData& e, engine::Vec2* out) const;

    std::function<void(float)> onUpdatePosition_;
    std::function<void(int)> onItemSelected_;
    engine::Vec2 pointerStartLocalPosition_{};
    float dragStartScrollPosition_ = 0;
    float currentScrollPosition_ = 0;
    bool dragging_ = false;
    float velocity_ = 0;
    float prevScrollPosition_ = 0;
    AutoScrollState autoScroll_;
};
