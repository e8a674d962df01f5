#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill and a handle and set by dragging.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    // Stretched from the start to the value.
    RectTransform* fillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* r);
    // Placed at the value; its parent is the area a press or drag is measured in.
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag(const PointerEventData& e) const;
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    Vec2 offset_{};
};

}  // namespace engine
