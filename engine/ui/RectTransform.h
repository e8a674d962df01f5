#pragma once
// A transform with a rectangle placed relative to its parent's rectangle.
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponentCache.h"

#include <string>
#include <typeinfo>

namespace engine {

class GameObject;

// The rectangle's size follows the parent's rectangle between the anchors plus `sizeDelta`; the
// pivot sits at `anchoredPosition` from the anchor reference point (the point between the anchors
// at the pivot's fraction). Local position, rotation and scale are the base transform's; changing
// the local position moves the anchored position with it. Add it with AddComponent<RectTransform>()
// (it replaces the plain transform and keeps the hierarchy) or make the object with Create().
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    // A new active object with a rect transform under `parent` (null: a scene root).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The object's rect transform, or null when it has a plain one.
    static RectTransform* Of(const GameObject* go);
    // The transform as a rect transform, or null (cheaper than a dynamic_cast: the class is final).
    static RectTransform* Cast(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Cast(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPos_; }
    Vec3 anchoredPosition3D() const { return {anchoredPos_.x, anchoredPos_.y, localPosition().z}; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Keeps the anchored position: the rectangle moves around the pivot.
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 p);
    void SetAnchoredPosition3D(Vec3 p);
    void SetSizeDelta(Vec2 d);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors, pivot, position and size in one change (one notification).
    void SetLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Full stretch over the parent with zero offsets.
    void StretchToParent() { SetLayout({0, 0}, {1, 1}, pivot_, {0, 0}, {0, 0}); }

    // Size along one axis, keeping anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (x, y is its lower-left corner relative to the pivot).
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    Vec2 size() const { return size_; }
    // Lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vec3 (&out)[4]) const;
    void GetWorldCorners(Vec3 (&out)[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect worldRect() const;
    Vec3 worldCenter() const;
    RectTransform* parentRect() const;

    // The object's UI components by role. UI components live on rect transforms (they make one
    // when they need it), so a plain transform reports an empty set.
    const UiComponentCache& ui() const {
        cache_.Refresh(gameObject());
        return cache_;
    }
    static const UiComponentCache& UiOf(const Transform* t);

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void AdoptValuesFrom(const Transform& old) override;

private:
    Rect ParentRectLocal() const;
    Vec2 AnchorReference() const;
    Vec2 ComputeSize() const;
    void ApplyPosition();
    // Recomputes size and position after anything they depend on changed.
    void Refresh();
    void NotifyRectChanged(bool sizeChanged);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPos_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{};
    Vec2 lastPivot_{0.5f, 0.5f};
    Vec3 lastLocal_{};
    const Transform* lastParent_ = nullptr;
    bool initialized_ = false;
    bool applying_ = false;
    mutable UiComponentCache cache_;
};

}  // namespace engine
