#pragma once
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Owned by its GameObject; lives exactly as long as it is attached.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
