#pragma once
// Delivery of events to the handler components of an object.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Whether the object has an enabled component implementing I.
    template <typename I>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components()) {
            if (dynamic_cast<I*>(c.get()) && Enabled(c.get())) return true;
        }
        return false;
    }

    // The nearest object from `go` up that can handle I, or null.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<I>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Calls fn on every enabled I of the object. Components added meanwhile are not called.
    template <typename I, typename Fn>
    static bool Execute(GameObject* go, Fn&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        Handle<GameObject> alive(go);
        bool handled = false;
        const size_t n = go->components().size();
        for (size_t i = 0; i < n && alive && i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            auto* h = dynamic_cast<I*>(c);
            if (!h || !Enabled(c)) continue;
            fn(*h);
            handled = true;
        }
        return handled;
    }

    // Execute on GetEventHandler; returns the object that handled it.
    template <typename I, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<I>(go);
        if (target) Execute<I>(target, fn);
        return target;
    }

private:
    static bool Enabled(const Component* c) {
        auto* b = dynamic_cast<const Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine
