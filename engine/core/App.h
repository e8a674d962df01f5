#pragma once
#include "engine/core/Clock.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneSet.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Work that engine modules run at fixed points of every frame.
enum class FramePhase { Input, Network, Tweens, Layout, Render };

struct AppConfig {
    std::filesystem::path dataFolder;  // preferences and caches; must exist
    std::string systemLanguage = "ko_KR";
    std::string platform = "linux";
    float dpi = 160.0f;
    uint32_t seed = 0;               // 0: seeded from the clock
    std::unique_ptr<Clock> clock;    // default: monotonic
    bool openPrefs = true;           // binds engine::Prefs to <dataFolder>/prefs
};

// One running application: its object world, its scenes, scheduler, time and hooks.
//
// Frame order: time advance -> input -> network -> fixed steps -> Start/Update -> routines and
// timed calls -> LateUpdate -> tweens -> layout -> render -> end-of-frame routines -> deferred
// destroys and scene changes.
class App;

// A layer above core that every App carries (the HTTP pump, the preferences file). It registers
// itself once, from its own file, so that core includes nothing above it; each App starts every
// registered extension when it is built and stops them, the last first, when it ends.
struct AppExtension {
    std::function<void(App&, const AppConfig&)> start;
    std::function<void(App&)> stop;
};

class App {
public:
    // Called during static initialisation by the layer's own file.
    static void RegisterExtension(AppExtension extension);

    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();
    static App& Get();

    // One frame with `dt` seconds of real time.
    void RunFrame(double dt);
    // The game's loop: frames paced to Application::targetFrameRate until Quit.
    void Run();

    int AddFrameHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveFrameHook(int id);
    void SetPaused(bool paused);

    World& world() { return world_; }
    SceneRegistry& sceneRegistry() { return sceneRegistry_; }
    SceneSet& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    Clock& clock() { return *clock_; }
    bool inFrame() const { return inFrame_; }

    struct TimeState {
        double deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02;
        double time = 0, unscaledTime = 0, realtime = 0;
        double fixedTime = 0, fixedAccumulator = 0;
        double maximumDeltaTime = 1.0 / 3.0;
        int frameCount = 0;
        float timeScale = 1.0f;
    } time;

    struct AppState {
        bool quit = false;
        int exitStatus = 0;
        int targetFrameRate = -1;
        bool keepScreenOn = false;
        std::filesystem::path dataFolder;
        std::string systemLanguage;
        std::string platform;
        float dpi = 160.0f;
        int screenWidth = 720;
        int screenHeight = 1280;
        std::string lastOpenedURL;
        int nextListenerId = 1;
        std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
    } state;

private:
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> fn;
    };
    void RunHooks(FramePhase phase);
    void InsertHook(Hook h);

    std::unique_ptr<Clock> clock_;
    Scheduler scheduler_;
    SceneRegistry sceneRegistry_;
    // Before the world, so the scenes its objects name outlive the world's last destroys.
    SceneSet scenes_;
    World world_;
    std::vector<Hook> hooks_;
    std::vector<Hook> pendingHooks_;
    bool runningHooks_ = false;
    int nextHookId_ = 1;
    bool inFrame_ = false;
    double lastRealtime_ = 0;  // clock reading at start-up
    App* previous_ = nullptr;
};

}  // namespace engine
