#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneSet;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    bool persistent_ = false;  // the scene of objects kept across loads
    std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that completes on a later frame; awaitable from a routine.
class SceneOperation final : public WaitBase {
public:
    struct State {
        bool done = false;
        bool failed = false;
        std::string error;
    };
    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}
    SceneOperation(const SceneOperation& o) : WaitBase(), state_(o.state_) {}
    SceneOperation& operator=(const SceneOperation& o) {
        state_ = o.state_;
        return *this;
    }
    bool done() const { return !state_ || state_->done; }
    bool failed() const { return state_ && state_->failed; }
    const std::string& error() const;

    bool await_ready() const noexcept { return done(); }
    bool Ready() override { return done(); }

private:
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    // Applied at the end of the current frame (at once outside a frame). Single destroys every
    // object of every loaded scene except those kept with DontDestroyOnLoad.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Completes at the end of a later frame.
    static SceneOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static SceneOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static SceneOperation UnloadSceneAsync(std::string_view name);

    static bool IsLoaded(std::string_view name);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the kept-objects scene is not listed).
    static std::vector<Scene*> loadedScenes();
};

// Templates ("prefabs"): builder functions registered by name, instantiated under a parent.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static bool Has(std::string_view name);
    // Null (and logged) for an unknown name.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
};

}  // namespace engine
