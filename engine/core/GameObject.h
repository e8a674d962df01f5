#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a transform and components.
class GameObject final : public Object {
public:
    // Created active, under `parent`, or as a root of the scene being built (else the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Global search among objects active in the hierarchy: a name, or a path "Root/Child".
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // Destroy() has been called; the object goes away at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler registered under this name on any behaviour of the object.
    bool SendMessage(std::string_view handler);

private:
    friend class World;
    friend class SceneSet;
    friend class Transform;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c);
    Transform* ReplaceTransform(std::unique_ptr<Transform> t);
    template <typename T>
    static void Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out);
    template <typename T>
    static T* FindInChildren(const GameObject* go, bool includeInactive);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    int worldIndex_ = -1;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deferred to the end of the frame; asking twice is harmless. A component or a whole object.
void Destroy(Object* object);
// Keeps a root object (or the root of the given object) alive across single scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- templates ----

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::FindInChildren(const GameObject* go, bool includeInactive) {
    if (!includeInactive && !go->activeInHierarchy_) return nullptr;
    if (auto* t = go->GetComponent<T>()) return t;
    for (Transform* child : go->transform_->children()) {
        if (auto* t = FindInChildren<T>(child->gameObject(), includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(this, includeInactive);
}

template <typename T>
void GameObject::Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !go->activeInHierarchy_) return;
    for (const auto& c : go->components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : go->transform_->children()) Collect<T>(child->gameObject(), includeInactive, out);
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect<T>(this, includeInactive, out);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
