#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale, and the object hierarchy (ordered children).
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    Transform* root();
    // worldPositionStays keeps the world position, rotation and scale across the move.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // "a/b/c": a path of child names below this transform.
    Transform* Find(std::string_view path) const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 lossyScale() const;

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    void Translate(Vec3 d) { SetLocalPosition(localPosition_ + d); }

    // Set by any change of this transform's values or parent; cleared by whoever consumes it.
    bool hasChanged = true;

protected:
    // Layout and derived transforms react here.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    // Copies values from the transform this one replaces (AddComponent of a derived transform).
    virtual void AdoptValuesFrom(const Transform& old);

private:
    friend class GameObject;
    friend class World;
    void MarkChanged();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
