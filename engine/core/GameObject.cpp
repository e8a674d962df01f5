/*
 * Creates game objects, links them into the hierarchy, and finds, activates and destroys them. An
 * object owns its components, the first being its transform, while the transforms' parent and
 * child pointers form the tree. Structure is changed here first and the world is told afterwards,
 * so lifecycle code runs on a finished object. Destroying only marks; App::RunFrame has the world
 * process the marks at the end of the frame.
 */
#include "engine/core/GameObject.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = App::Get().world();
    auto* go = new GameObject(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    world.Add(go);
    if (parent) {
        go->scene_ = parent->gameObject()->scene_;
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        parent->OnChildrenChanged();
        // Activation comes after the parent links, so code it runs can already look up the
        // hierarchy. Under an inactive parent the object stays inactive until that parent is
        // activated.
        if (parent->gameObject()->activeInHierarchy_) world.Activate(go);
    } else {
        SceneSet::AddRoot(go, App::Get().scenes().Target());
        world.Activate(go);
    }
    return go;
}

namespace {
// For "UI/Panel/Button" the root must be named "UI" and its transform looks up "Panel/Button".
// When that fails, the search goes on, since several roots may share a name. Only objects active
// in the hierarchy are returned.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (!root->activeInHierarchy() || root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) {
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = App::Get().world();
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/UI/Panel" is the same as "UI/Panel", but "/UI" matches roots only, while plain "UI"
        // matches an object at any depth.
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        SceneSet& scenes = App::Get().scenes();
        for (Scene* s : scenes.loaded()) {
            if (GameObject* go = FindByPath(s->rootObjects(), path)) return go;
        }
        // The persistent scene comes last, so a match in a loaded scene wins.
        return FindByPath(scenes.persistent()->rootObjects(), path);
    }
    for (GameObject* go : world.objects()) {
        if (go->activeInHierarchy_ && !go->destroyPending_ && go->name_ == nameOrPath) return go;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Recorded even under an inactive parent, where nothing else happens now; the world is told
    // only when the change affects activeInHierarchy.
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    if (!parentActive) return;
    World& world = App::Get().world();
    if (active) {
        world.Activate(this);
    } else {
        world.Deactivate(this);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before the world hears of the behaviour, which may need its object at once.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) App::Get().world().OnBehaviourAdded(b);
    return raw;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    Transform* fresh = t.get();
    fresh->gameObject_ = this;
    // Everything needed from the old transform is taken before its slot in the component list is
    // overwritten below, because that assignment frees it.
    fresh->AdoptValuesFrom(*old);
    fresh->parent_ = old->parent_;
    fresh->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    if (fresh->parent_) {
        // The new transform takes the old one's slot in the parent's list, so the order of
        // siblings does not change.
        for (Transform*& slot : fresh->parent_->children_) {
            if (slot == old) slot = fresh;
        }
    }
    old->parent_ = nullptr;
    for (auto& c : components_) {
        if (c.get() == old) {
            c = std::move(t);
            break;
        }
    }
    transform_ = fresh;
    fresh->MarkChanged();
    return fresh;
}

bool GameObject::SendMessage(std::string_view handler) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) {
            // Stops at the first behaviour that has the handler; later ones are not called.
            if (b->CallHandler(handler)) return true;
        }
    }
    Log::Warning("SendMessage: no handler '{}' on '{}'", handler, name_);
    return false;
}

// Null until the component is attached, so a component's constructor cannot use it.
Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Destroy(Object* object) {
    if (!object) return;
    World& world = App::Get().world();
    // Objects that are neither a GameObject nor a Component are ignored.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        world.MarkForDestroy(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        world.MarkForDestroy(c);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Works on the root, so passing a child keeps its whole tree across loads.
    App::Get().scenes().KeepAcrossLoads(object->transform()->root()->gameObject());
}

}  // namespace engine
