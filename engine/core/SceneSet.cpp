/*
 * Owns the loaded scenes and carries out loads and unloads, either directly or from a queue
 * drained by ApplyChanges. Loading makes a scene, marks it as the one being built and runs its
 * builder, so that Target sends new root objects there. Unloading destroys a scene's roots through
 * the world before the scene itself is released. Objects kept across loads belong to a separate
 * scene outside the loaded list, which is why a Single load does not touch them.
 */
#include "engine/core/SceneSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

SceneSet::SceneSet(World& world, const SceneRegistry& registry) : world_(world), registry_(registry) {
    persistent_ = std::make_unique<Scene>();
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->persistent_ = true;
    persistent_->handle_ = nextHandle_++;
}

SceneSet::~SceneSet() = default;

// ---------------------------------------------------------------- where objects belong

Scene* SceneSet::Target() {
    // A scene under construction wins over the active one, so an additive load fills its own scene
    // even though another stays active.
    if (building_) return building_;
    if (!active_) {
        auto s = std::make_unique<Scene>();
        s->name_ = "Untitled";
        s->handle_ = nextHandle_++;
        active_ = s.get();
        scenes_.push_back(std::move(s));
    }
    return active_;
}

void SceneSet::AddRoot(GameObject* go, Scene* scene) {
    // The whole subtree is walked with an explicit stack because each object stores its scene, but
    // only the top object enters the root list.
    std::vector<Transform*> stack{go->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = scene;
        for (Transform* c : t->children()) stack.push_back(c);
    }
    scene->roots_.push_back(go);
}

void SceneSet::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& roots = go->scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), go);
    if (it != roots.end()) roots.erase(it);
}

void SceneSet::KeepAcrossLoads(GameObject* go) {
    if (go->scene_ == persistent_.get()) return;
    // Must come before AddRoot, which overwrites the scene_ that RemoveRoot uses to find the old
    // root list.
    RemoveRoot(go);
    AddRoot(go, persistent_.get());
}

// ---------------------------------------------------------------- loading

std::shared_ptr<SceneOperation::State> SceneSet::QueueLoad(std::string name, LoadSceneMode mode, int readyFrame) {
    auto state = std::make_shared<SceneOperation::State>();
    // An unknown name fails at once: the returned state is already done and nothing is queued.
    if (!registry_.Find(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        state->done = state->failed = true;
        state->error = "unknown scene " + name;
        return state;
    }
    pending_.push_back(PendingOp{false, std::move(name), mode, readyFrame, state});
    return state;
}

std::shared_ptr<SceneOperation::State> SceneSet::QueueUnload(std::string name, int readyFrame) {
    auto state = std::make_shared<SceneOperation::State>();
    if (!IsLoaded(name)) {
        Log::Warning("UnloadSceneAsync: '{}' is not loaded", name);
        state->done = state->failed = true;
        state->error = "scene not loaded " + name;
        return state;
    }
    pending_.push_back(PendingOp{true, std::move(name), LoadSceneMode::Additive, readyFrame, state});
    return state;
}

void SceneSet::ApplyChanges(int frame, bool all) {
    for (size_t i = 0; i < pending_.size();) {
        if (!all && pending_[i].readyFrame > frame) {
            ++i;
            continue;
        }
        // The request is taken out of the queue before it is applied, since a builder may queue
        // more and move the vector's storage. After the erase, index i already names the next
        // request, so it advances only past those that are not ready.
        PendingOp op = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<long>(i));
        bool ok;
        if (op.unload) {
            // Looked up again by name because an earlier request in the queue may have unloaded
            // the scene since this one was accepted.
            Scene* s = GetByName(op.name);
            ok = s != nullptr;
            if (s) UnloadNow(s);
        } else {
            ok = LoadNow(op.name, op.mode);
        }
        op.state->failed = !ok;
        op.state->done = true;
        world_.ProcessDestroys();
    }
}

bool SceneSet::LoadNow(const std::string& name, LoadSceneMode mode) {
    const SceneRegistry::Entry* found = registry_.Find(name);
    if (!found) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return false;
    }
    SceneRegistry::Entry entry = *found;  // the builder may register scenes
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) UnloadNow(scenes_.front().get());
        // The old scenes' destroys are processed before the new scene is created and its builder
        // runs.
        world_.ProcessDestroys();
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->buildIndex_ = entry.buildIndex;
    scene->handle_ = nextHandle_++;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !active_) active_ = raw;
    // Saved and put back so that a builder which loads another scene goes on building its own
    // afterwards.
    Scene* previous = building_;
    building_ = raw;
    entry.builder(*raw);
    building_ = previous;
    return true;
}

void SceneSet::UnloadNow(Scene* scene) {
    // Handles are collected first because destroying one root can change the list or take other
    // roots with it; a handle that no longer resolves is skipped.
    std::vector<Handle<GameObject>> roots;
    for (GameObject* go : scene->roots_) roots.emplace_back(go);
    for (auto& h : roots) {
        if (GameObject* go = h.Get()) world_.DestroyImmediate(go);
    }
    scene->loaded_ = false;
    if (building_ == scene) building_ = nullptr;
    // Noted before the erase below, which deletes the scene. With A, B and C loaded and B active,
    // unloading B makes A active, the earliest loaded scene that remains.
    bool wasActive = active_ == scene;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (wasActive) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

bool SceneSet::IsLoaded(std::string_view name) const { return GetByName(name) != nullptr; }

Scene* SceneSet::GetByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

bool SceneSet::SetActive(Scene* s) {
    // The pointer is only compared with the loaded scenes, so null and the kept-objects scene are
    // refused with false.
    for (const auto& own : scenes_) {
        if (own.get() == s) {
            active_ = s;
            return true;
        }
    }
    return false;
}

std::vector<Scene*> SceneSet::loaded() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void SceneSet::Clear() {
    pending_.clear();
    scenes_.clear();
    active_ = nullptr;
    building_ = nullptr;
    // The kept-objects scene itself stays in place, with its handle; only its root list is
    // emptied.
    persistent_->roots_.clear();
}

}  // namespace engine
