#pragma once
// A viewport over a larger content rectangle, moved by drags, with elastic ends and inertia.
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// The content is expected to be a child of the viewport. Motion after a release and the elastic
// return run in LateUpdate on unscaled time, so pausing the game clock does not stop a list.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Raised with normalizedPosition() whenever the content, its size or the view changed.
    Event<Vec2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible area (this object's own rectangle when unset).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    // Seconds-ish of the spring back from beyond an end (smaller is stiffer).
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Share of the speed left after one second of coasting.
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    float scrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }

    Scrollbar* horizontalScrollbar() const { return hbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return vbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 shows the left / bottom end of the content, 1 the right / top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min{}, max{};
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    Bounds ContentBoundsInView() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalized(float value, int axis);
    float NormalizedAlong(int axis);
    void UpdateScrollbars(Vec2 offset);
    void UpdatePrevData();
    void EnsureLayout();
    void BindScrollbar(Handle<Scrollbar>& slot, int& listener, Scrollbar* bar, int axis);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Handle<Scrollbar> hbar_, vbar_;
    int hbarListener_ = 0, vbarListener_ = 0;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1;

    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Bounds view_, contentBounds_;
    Bounds prevView_, prevContent_;
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace engine
