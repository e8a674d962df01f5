#pragma once
// The object world of an App: every object, the update order, deferred destroys, scenes.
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

    // ---- scenes ----
    Scene* targetScene();  // where new root objects go
    Scene* persistentScene() { return persistent_.get(); }
    void SetRoot(GameObject* go, Scene* scene);  // go becomes (or stays) a root of scene
    void RemoveRoot(GameObject* go);
    void KeepAcrossLoads(GameObject* go);

    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::string SceneNameOf(int buildIndex) const;
    // Queues a load; applied by ApplySceneChanges once `readyFrame` is reached.
    std::shared_ptr<SceneOperation::State> QueueLoad(std::string name, LoadSceneMode mode, int readyFrame);
    std::shared_ptr<SceneOperation::State> QueueUnload(std::string name, int readyFrame);
    void ApplySceneChanges(int frame, bool all);
    bool LoadNow(const std::string& name, LoadSceneMode mode);
    bool IsLoaded(std::string_view name) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* s);
    std::vector<Scene*> loadedScenes() const;

    // ---- templates ----
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    const TemplateBuilder* FindTemplate(std::string_view name) const;

private:
    struct SceneEntry {
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingSceneOp {
        bool unload;
        std::string name;
        LoadSceneMode mode;
        int readyFrame;
        std::shared_ptr<SceneOperation::State> state;
    };
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CallOnDestroy(GameObject* go);
    void FreeTree(GameObject* go);
    void UnloadNow(Scene* scene);
    void CompactBehaviours();

    std::vector<GameObject*> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    bool behavioursHaveHoles_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;

    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextSceneHandle_ = 1;
    std::map<std::string, SceneEntry, std::less<>> sceneRegistry_;
    std::vector<PendingSceneOp> pendingSceneOps_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
