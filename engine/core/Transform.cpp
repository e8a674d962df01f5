/*
 * Keeps the object tree and each transform's local position, rotation and scale. World values are
 * not stored: getters compute them by walking up the parents, and the world setters convert to
 * local values first. Changes of value end in MarkChanged, which sets the flag and calls the hook
 * for derived transforms. SetParent also keeps the root list, the subtree's scene and the active
 * state in step with the tree.
 */
#include "engine/core/Transform.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// A root is counted among its scene's root objects, and one that is not listed there gives 0.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = gameObject()->scene()->rootObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The range is taken after the erase, so the index means the final position. With 3 children,
    // SetAsLastSibling passes 3, the shortened list has 2, and the clamp gives 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// The walk starts at this transform itself, so a transform counts as its own child. SetParent
// relies on that to refuse a parent that is the moved transform.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

// Takes the first child that matches at each level and does not go back to try a later one of the
// same name. An empty path gives this transform, and "a/" gives the same result as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == head) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant", gameObject()->name());
        return;
    }
    GameObject* go = gameObject();
    World& world = App::Get().world();
    bool wasActive = go->activeInHierarchy();
    Vec3 worldPos{};
    Quat worldRot{};
    Vec3 worldScale{};
    // Must be read while parent_ is still the old parent, because these getters compute through
    // it.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }

    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        parent_->OnChildrenChanged();
    } else {
        SceneSet::RemoveRoot(go);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->OnChildrenChanged();
        Scene* scene = parent->gameObject()->scene();
        // The whole subtree takes over the new parent's scene. A transform that becomes a root
        // keeps the scene it had.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->scene_ = scene;
            for (Transform* c : t->children_) stack.push_back(c);
        }
    } else {
        SceneSet::AddRoot(go, go->scene());
    }

    // The fields are written directly so that the hook runs once, in MarkChanged below, and not
    // once per value.
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localRotation_ = parent->rotation().inverse() * worldRot;
            Vec3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. A parent axis of 0
            // cannot be divided by, so that axis becomes 0.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkChanged();
    OnParentChanged();

    // Runs last, so lifecycle hooks see the finished hierarchy. A move between two active parents
    // calls neither branch.
    bool nowActive = go->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
    if (nowActive && !wasActive) world.Activate(go);
    if (!nowActive && wasActive) world.Deactivate(go);
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    MarkChanged();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkChanged();
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix applies first, then the parent's, up to the root.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Copies the values only: no flag, no hook, and the tree links stay as they are.
void Transform::AdoptValuesFrom(const Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
}

void Transform::MarkChanged() {
    hasChanged = true;
    OnTransformChanged();
}

}  // namespace engine
