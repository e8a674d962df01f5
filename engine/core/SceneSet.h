#pragma once
// The scenes of an App: which are loaded and in what order, the active one, the scene of objects
// kept across loads, and the loads and unloads waiting for the end of a frame. Scenes are built
// from the registry; their objects are destroyed through the world.
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class SceneRegistry;
class World;

class SceneSet {
public:
    SceneSet(World& world, const SceneRegistry& registry);
    ~SceneSet();
    SceneSet(const SceneSet&) = delete;
    SceneSet& operator=(const SceneSet&) = delete;

    // ---- where objects belong ----
    Scene* Target();  // where new root objects go
    Scene* persistent() { return persistent_.get(); }
    // go becomes (or stays) a root of scene, with everything below it.
    static void AddRoot(GameObject* go, Scene* scene);
    static void RemoveRoot(GameObject* go);
    void KeepAcrossLoads(GameObject* go);

    // ---- loading ----
    // Queues a load; applied by ApplyChanges once `readyFrame` is reached.
    std::shared_ptr<SceneOperation::State> QueueLoad(std::string name, LoadSceneMode mode, int readyFrame);
    std::shared_ptr<SceneOperation::State> QueueUnload(std::string name, int readyFrame);
    void ApplyChanges(int frame, bool all);
    bool LoadNow(const std::string& name, LoadSceneMode mode);

    bool IsLoaded(std::string_view name) const;
    Scene* GetByName(std::string_view name) const;
    Scene* active() const { return active_; }
    bool SetActive(Scene* s);
    std::vector<Scene*> loaded() const;

    // Forgets every scene; the world has destroyed their objects first.
    void Clear();

private:
    struct PendingOp {
        bool unload;
        std::string name;
        LoadSceneMode mode;
        int readyFrame;
        std::shared_ptr<SceneOperation::State> state;
    };
    void UnloadNow(Scene* scene);

    World& world_;
    const SceneRegistry& registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
    std::vector<PendingOp> pending_;
};

}  // namespace engine
