/*
 * Runs the life of objects and behaviours: activation gives Awake and OnEnable, the update passes
 * give Start and the per-frame calls, and destroys are queued until ProcessDestroys. Hooks run
 * game code that can add, move, switch off or destroy things, so flags are set before a hook is
 * called and checked again after it, and lists of objects are walked as copied handles. A
 * destroyed behaviour leaves a null slot in behaviours_, which keeps the indexes of a running pass
 * valid until ProcessDestroys closes the gaps.
 */
#include "engine/core/World.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSet.h"

#include <algorithm>

namespace engine {
namespace {
Scheduler& scheduler() { return App::Get().scheduler(); }

template <typename F>
void ForEachBehaviour(GameObject* go, F&& f) {
    // Walks by index and reads the size each time, so a component that f appends is visited too.
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(comps[i].get())) f(b);
    }
}
}  // namespace

World::World() = default;

// Freeing objects reaches the scheduler through App::Get(), so the App must still be able to
// supply it here.
World::~World() { DestroyEverything(); }

// ---------------------------------------------------------------- objects

void World::Add(GameObject* go) {
    // The stored index lets FreeTree remove the object without searching the list.
    go->worldIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(go);
}

void World::MarkForDestroy(GameObject* go) {
    // CallOnDestroy sets the same flag, so an object already being destroyed is not queued again.
    if (go->destroyPending_) return;
    go->destroyPending_ = true;
    destroyQueue_.push_back(go);
}

void World::MarkForDestroy(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroy: the transform of '{}' cannot be removed; destroy the object instead",
                   c->gameObject()->name());
        return;
    }
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c) != componentDestroyQueue_.end())
        return;
    componentDestroyQueue_.push_back(c);
}

void World::ProcessDestroys() {
    // OnDestroy hooks can queue more work, so this repeats until both queues are empty. Each queue
    // is copied and cleared first because FreeTree erases entries from it.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Handles, because destroying one entry can free another one queued behind it.
        std::vector<Handle<Component>> comps;
        comps.reserve(componentDestroyQueue_.size());
        for (Component* c : componentDestroyQueue_) comps.emplace_back(c);
        componentDestroyQueue_.clear();
        for (auto& h : comps) {
            if (Component* c = h.Get()) DestroyComponentNow(c);
        }
        std::vector<Handle<GameObject>> gos;
        gos.reserve(destroyQueue_.size());
        for (GameObject* go : destroyQueue_) gos.emplace_back(go);
        destroyQueue_.clear();
        for (auto& h : gos) {
            if (GameObject* go = h.Get()) DestroyNow(go);
        }
    }
    CompactBehaviours();
}

void World::DestroyImmediate(GameObject* go) { DestroyNow(go); }

void World::DestroyEverything() {
    // A hook can create new objects while the old ones go, so several passes are made; the limit
    // of 8 ends the loop even if every pass creates more.
    for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
        std::vector<Handle<GameObject>> roots;
        for (GameObject* go : objects_) {
            if (!go->transform()->parent()) roots.emplace_back(go);
        }
        for (auto& h : roots) {
            if (GameObject* go = h.Get()) DestroyNow(go);
        }
    }
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
}

// The order matters: OnDisable for the tree, then OnDestroy for the tree, then unlinking, then
// freeing. No object of the tree is freed by this call until the OnDestroy hooks have run. The
// handle is tested after each round because a hook may have destroyed the object itself.
void World::DestroyNow(GameObject* go) {
    Handle<GameObject> self(go);
    if (go->activeInHierarchy_) Deactivate(go);
    if (!self) return;
    CallOnDestroy(go);
    if (!self) return;
    Transform* t = go->transform();
    if (Transform* parent = t->parent()) {
        auto& list = parent->children_;
        list.erase(std::find(list.begin(), list.end(), t));
        t->parent_ = nullptr;
        parent->OnChildrenChanged();
    } else {
        SceneSet::RemoveRoot(go);
    }
    FreeTree(go);
}

// Goes from parent to children. destroyed_ limits OnDestroy to one call, and a behaviour that
// never had Awake gets none.
void World::CallOnDestroy(GameObject* go) {
    go->destroyPending_ = true;
    ForEachBehaviour(go, [](Behaviour* b) {
        if (b->destroyed_) return;
        b->destroyed_ = true;
        scheduler().StopAll(b);
        scheduler().CancelInvokes(b);
        if (b->awoken_) b->OnDestroy();
    });
    std::vector<Handle<GameObject>> kids;
    for (Transform* c : go->transform()->children()) kids.emplace_back(c->gameObject());
    for (auto& h : kids) {
        if (GameObject* k = h.Get()) CallOnDestroy(k);
    }
}

void World::FreeTree(GameObject* go) {
    Transform* t = go->transform();
    while (!t->children_.empty()) {
        Transform* child = t->children_.back();
        t->children_.pop_back();
        child->parent_ = nullptr;
        FreeTree(child->gameObject());
    }
    // Stops routines and timed calls a second time, since an OnDestroy hook may have started new
    // ones after CallOnDestroy stopped the first.
    ForEachBehaviour(go, [this](Behaviour* b) {
        scheduler().StopAll(b);
        scheduler().CancelInvokes(b);
        if (b->updateIndex_ >= 0) {
            behaviours_[static_cast<size_t>(b->updateIndex_)] = nullptr;
            behavioursHaveHoles_ = true;
            b->updateIndex_ = -1;
        }
    });
    int idx = go->worldIndex_;
    if (idx >= 0) {
        // The last object fills the gap: removing index 2 of 5 moves the object at 4 to 2. The
        // order of objects_ is therefore not creation order.
        GameObject* last = objects_.back();
        objects_[static_cast<size_t>(idx)] = last;
        last->worldIndex_ = idx;
        objects_.pop_back();
    }
    // Entries still queued for this object or its components would point to freed memory after the
    // delete.
    auto qi = std::find(destroyQueue_.begin(), destroyQueue_.end(), go);
    if (qi != destroyQueue_.end()) destroyQueue_.erase(qi);
    for (const auto& c : go->components()) {
        auto ci = std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c.get());
        if (ci != componentDestroyQueue_.end()) componentDestroyQueue_.erase(ci);
    }
    delete go;
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        if (!b->destroyed_) {
            b->destroyed_ = true;
            scheduler().StopAll(b);
            scheduler().CancelInvokes(b);
            if (b->awoken_) b->OnDestroy();
        }
        // Catches routines that OnDestroy started.
        scheduler().StopAll(b);
        if (b->updateIndex_ >= 0) {
            behaviours_[static_cast<size_t>(b->updateIndex_)] = nullptr;
            behavioursHaveHoles_ = true;
            b->updateIndex_ = -1;
        }
    }
    // Searched only now, because the hooks above may have changed the list. The erase frees the
    // component.
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    }
}

// Closes gaps and keeps creation order: A, null, B becomes A, B, and B's index drops from 2 to 1.
// Run inside an update pass, it would shift entries under that pass's index.
void World::CompactBehaviours() {
    if (!behavioursHaveHoles_) return;
    size_t out = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]) {
            b->updateIndex_ = static_cast<int>(out);
            behaviours_[out++] = b;
        }
    }
    behaviours_.resize(out);
    behavioursHaveHoles_ = false;
}

// ---------------------------------------------------------------- lifecycle

void World::Activate(GameObject* go) {
    if (go->activeInHierarchy_) return;
    go->activeInHierarchy_ = true;
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!go->activeInHierarchy_) return;  // a hook switched it off again
        auto* b = dynamic_cast<Behaviour*>(comps[i].get());
        if (!b || b->destroyed_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // Awake may have disabled or destroyed the behaviour. enabled_ is the setting, while
        // enabledState_ records that OnEnable has been called without a matching OnDisable.
        if (go->activeInHierarchy_ && b->enabled_ && !b->enabledState_ && !b->destroyed_) {
            b->enabledState_ = true;
            b->OnEnable();
        }
    }
    std::vector<Handle<GameObject>> kids;
    kids.reserve(go->transform()->children().size());
    for (Transform* c : go->transform()->children()) kids.emplace_back(c->gameObject());
    for (auto& h : kids) {
        GameObject* k = h.Get();
        if (!k || !go->activeInHierarchy_) continue;
        // A hook may have moved or switched off the child since the copy was made.
        if (k->transform()->parent() == go->transform() && k->activeSelf_) Activate(k);
    }
}

void World::Deactivate(GameObject* go) {
    if (!go->activeInHierarchy_) return;
    go->activeInHierarchy_ = false;
    ForEachBehaviour(go, [](Behaviour* b) {
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        // Only routines stop here; timed calls stay pending. awoken_ and started_ are also kept,
        // so a later Activate calls OnEnable without a second Awake.
        scheduler().StopAll(b);
    });
    std::vector<Handle<GameObject>> kids;
    kids.reserve(go->transform()->children().size());
    for (Transform* c : go->transform()->children()) kids.emplace_back(c->gameObject());
    for (auto& h : kids) {
        GameObject* k = h.Get();
        if (k && k->transform()->parent() == go->transform()) Deactivate(k);
    }
}

void World::OnBehaviourAdded(Behaviour* b) {
    b->updateIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    GameObject* go = b->gameObject();
    // On an inactive object the behaviour only takes its place in the update order; Activate calls
    // Awake later.
    if (!go->activeInHierarchy_) return;
    b->awoken_ = true;
    b->Awake();
    if (go->activeInHierarchy_ && b->enabled_ && !b->enabledState_ && !b->destroyed_) {
        b->enabledState_ = true;
        b->OnEnable();
    }
}

// Does nothing while the object is inactive; Activate calls OnEnable then, if enabled_ is set.
void World::EnableBehaviour(Behaviour* b) {
    if (b->gameObject()->activeInHierarchy_ && b->awoken_ && !b->enabledState_ && !b->destroyed_) {
        b->enabledState_ = true;
        b->OnEnable();
    }
}

void World::DisableBehaviour(Behaviour* b) {
    if (b->enabledState_) {
        b->enabledState_ = false;
        b->OnDisable();
    }
}

void World::RunUpdates() {
    // The count is fixed at the start, so a behaviour added during the pass gets its first Start
    // and Update in the next one.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->enabledState_) continue;
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            if (!b->enabledState_) continue;
        }
        b->Update();
    }
}

void World::RunFixedUpdates() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Waits for started_, so no FixedUpdate comes before the Start that RunUpdates calls.
        if (b && b->enabledState_ && b->started_) b->FixedUpdate();
    }
}

void World::RunLateUpdates() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledState_ && b->started_) b->LateUpdate();
    }
}

void World::BroadcastPause(bool paused) {
    // Unlike the update passes, this rereads the size, so behaviours added by a hook are told too,
    // and Start need not have run.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]; b && b->enabledState_) b->OnApplicationPause(paused);
    }
}

void World::BroadcastQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]; b && b->enabledState_) b->OnApplicationQuit();
    }
}

// ---------------------------------------------------------------- templates

void World::RegisterTemplate(std::string name, TemplateBuilder builder) { templates_[std::move(name)] = std::move(builder); }

// The pointer stays valid when other templates are added, as map nodes do not move; registering
// the same name again replaces the builder it points to.
const TemplateBuilder* World::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
