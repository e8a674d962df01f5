#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A handle in a track; value 0..1 is the handle's place, size 0..1 its share of the track.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    // Above 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    // Its parent is the track the handle moves in.
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* r);

    // A press on the track outside the handle moves one handle's size towards it.
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    bool MayDrag(const PointerEventData& e) const;
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> handle_;
    Vec2 offset_{};
};

}  // namespace engine
