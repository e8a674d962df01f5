/*
 * Game code reaches the running App's scene set and template builders through the static calls
 * here. A build index is first turned into a name, and the call then takes the by-name path. A
 * load is applied on the spot outside a frame; inside one it is queued with the frame from which
 * it may be applied. The asynchronous forms wrap the queued request's shared state in an operation
 * that a routine can await.
 */
#include "engine/core/Scene.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
SceneSet& S() { return App::Get().scenes(); }

std::string NameFor(int buildIndex) {
    std::string name = SceneRegistry::NameOf(buildIndex);
    if (name.empty()) Log::Error("LoadScene: no scene with build index {}", buildIndex);
    return name;
}

// The operation is already done, so a routine that awaits it continues without suspending.
SceneOperation Failed(std::string error) {
    auto s = std::make_shared<SceneOperation::State>();
    s->done = s->failed = true;
    s->error = std::move(error);
    return SceneOperation(s);
}
}  // namespace

const std::string& SceneOperation::error() const {
    static const std::string none;
    return state_ ? state_->error : none;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    App& app = App::Get();
    if (!app.inFrame()) return app.scenes().LoadNow(std::string(name), mode);
    // The load is only queued here, so true means that the name is registered, not that the
    // scene's objects exist yet.
    auto state = app.scenes().QueueLoad(std::string(name), mode, app.time.frameCount);
    return !state->failed;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = NameFor(buildIndex);
    return !name.empty() && LoadScene(name, mode);
}

SceneOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    App& app = App::Get();
    // A request made in frame 10 is ready from frame 11, so the changes applied for frame 10 leave
    // it queued unless all are forced.
    return SceneOperation(app.scenes().QueueLoad(std::string(name), mode, app.time.frameCount + 1));
}

SceneOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = NameFor(buildIndex);
    if (name.empty()) return Failed("unknown build index " + std::to_string(buildIndex));
    return LoadSceneAsync(name, mode);
}

SceneOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    App& app = App::Get();
    return SceneOperation(app.scenes().QueueUnload(std::string(name), app.time.frameCount + 1));
}

bool SceneManager::IsLoaded(std::string_view name) { return S().IsLoaded(name); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return S().GetByName(name); }
Scene* SceneManager::GetActiveScene() { return S().active(); }
bool SceneManager::SetActiveScene(Scene* scene) { return S().SetActive(scene); }
std::vector<Scene*> SceneManager::loadedScenes() { return S().loaded(); }

void Templates::Register(std::string name, TemplateBuilder builder) {
    App::Get().world().RegisterTemplate(std::move(name), std::move(builder));
}

bool Templates::Has(std::string_view name) { return App::Get().world().FindTemplate(name) != nullptr; }

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    const TemplateBuilder* builder = App::Get().world().FindTemplate(name);
    if (!builder) {
        Log::Error("Instantiate: no template named '{}'", name);
        return nullptr;
    }
    TemplateBuilder copy = *builder;  // the builder may register templates
    return copy(parent);
}

}  // namespace engine
