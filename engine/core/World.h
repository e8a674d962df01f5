#pragma once
// The object world of an App: every object, the update order, deferred destroys and the
// templates. Which scene an object belongs to, and loading, are the scene set's (SceneSet.h).
#include "engine/core/Scene.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

class World {
public:
    World();
    ~World();

    // ---- objects ----
    void Add(GameObject* go);
    void MarkForDestroy(GameObject* go);
    void MarkForDestroy(Component* c);
    void ProcessDestroys();
    void DestroyImmediate(GameObject* go);
    void DestroyEverything();
    const std::vector<GameObject*>& objects() const { return objects_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }

    // ---- lifecycle ----
    void Activate(GameObject* go);    // go just became active in the hierarchy
    void Deactivate(GameObject* go);  // go just became inactive in the hierarchy
    void OnBehaviourAdded(Behaviour* b);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // ---- templates ----
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    const TemplateBuilder* FindTemplate(std::string_view name) const;

private:
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CallOnDestroy(GameObject* go);
    void FreeTree(GameObject* go);
    void CompactBehaviours();

    std::vector<GameObject*> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    bool behavioursHaveHoles_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;

    std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
