/*
 * Builds the running App, makes it the current one, and drives its frames. The constructor fills
 * the shared state and time, then starts the registered extensions; the destructor undoes this in
 * a fixed order. RunFrame advances the clocks and takes control through the hooks, the world, the
 * scheduler and the scene changes. Run calls it in a loop until the quit flag is set. Hooks live
 * in one sorted list, and changes made while it may be iterating are deferred.
 */
#include "engine/core/App.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {
App* g_app = nullptr;
}

namespace {

// Built on first use: extensions register during static initialisation, in any order of files.
std::vector<AppExtension>& Extensions() {
    static std::vector<AppExtension> extensions;
    return extensions;
}

}  // namespace

void App::RegisterExtension(AppExtension extension) { Extensions().push_back(std::move(extension)); }

App::App(AppConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<MonotonicClock>()),
      scenes_(world_, sceneRegistry_) {
    // Remembers the App that was current, so the destructor can put it back; Apps therefore have
    // to end in the reverse order of their creation. The pointer is set before the extensions
    // start, so they can already use App::Get().
    previous_ = g_app;
    g_app = this;
    state.dataFolder = config.dataFolder;
    state.systemLanguage = config.systemLanguage;
    state.platform = config.platform;
    state.dpi = config.dpi;
    Random::InitState(config.seed ? config.seed : static_cast<uint32_t>(clock_->Now() * 1e6) ^ 0x9E3779B9u);
    lastRealtime_ = clock_->Now();
    time.realtime = 0;
    for (const AppExtension& extension : Extensions()) {
        if (extension.start) extension.start(*this, config);
    }
}

App::~App() {
    // Objects hear of the quit while they still exist, and are destroyed before the scenes and
    // routines are cleared. The current pointer is restored last, so code called during these
    // steps still finds this App.
    world_.BroadcastQuit();
    world_.DestroyEverything();
    scenes_.Clear();
    scheduler_.StopEverything();
    const std::vector<AppExtension>& extensions = Extensions();
    for (auto it = extensions.rbegin(); it != extensions.rend(); ++it) {
        if (it->stop) it->stop(*this);
    }
    g_app = previous_;
}

App* App::Current() { return g_app; }

App& App::Get() {
    if (!g_app) throw std::logic_error("no engine::App is running");
    return *g_app;
}

int App::AddFrameHook(FramePhase phase, std::function<void()> fn, int order) {
    int id = nextHookId_++;
    Hook h{id, phase, order, std::move(fn)};
    if (runningHooks_) {
        // A hook is running (an input dispatch creating a service, say): inserting now would
        // move the list under it. The new hook joins before the next phase runs.
        pendingHooks_.push_back(std::move(h));
    } else {
        InsertHook(std::move(h));
    }
    return id;
}

void App::InsertHook(Hook h) {
    // Sorted by phase, then by order. upper_bound puts a new hook after its equals, so with orders
    // 0, 0, 5 another 0 lands third and hooks of equal order run as they were registered.
    auto it = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(it, std::move(h));
}

void App::RemoveFrameHook(int id) {
    // A hook can be removed before it ever joined the list; RunHooks drops pending entries without
    // a function.
    for (auto& p : pendingHooks_) {
        if (p.id == id) p.fn = nullptr;
    }
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) return;
    if (inFrame_ || runningHooks_) {
        it->fn = nullptr;  // removed at the end of the frame; the list may be iterating now
    } else {
        hooks_.erase(it);
    }
}

void App::RunHooks(FramePhase phase) {
    if (!pendingHooks_.empty()) {
        for (auto& h : pendingHooks_) {
            if (h.fn) InsertHook(std::move(h));
        }
        pendingHooks_.clear();
    }
    runningHooks_ = true;
    // Only empties are skipped here, never erased, so indices stay valid while a hook removes
    // itself or another one.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        hooks_[i].fn();
    }
    runningHooks_ = false;
}

void App::RunFrame(double dt) {
    if (dt < 0) dt = 0;
    inFrame_ = true;
    TimeState& t = time;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.realtime = clock_->Now() - lastRealtime_;

    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Network);

    if (t.fixedDeltaTime > 0) {
        t.fixedAccumulator += t.deltaTime;
        // With a fixed step of 0.02 and a delta of 0.05, two steps run and 0.01 stays for the next
        // frame. The 1e-9 keeps rounding from delaying a step that is due.
        for (int steps = 0; steps < 10 && t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime; ++steps) {
            t.fixedAccumulator -= t.fixedDeltaTime;
            t.fixedTime += t.fixedDeltaTime;
            world_.RunFixedUpdates();
            scheduler_.ResumePhase(WaitBase::Phase::Fixed);
        }
        // Ten steps cover 0.2 s, so a 0.33 s frame leaves about 0.13 s, which is discarded rather
        // than carried into later frames.
        if (t.fixedAccumulator > t.fixedDeltaTime) t.fixedAccumulator = 0;  // dropped steps after a stall
    }

    world_.RunUpdates();
    scheduler_.RunTimers();
    scheduler_.ResumePhase(WaitBase::Phase::Frame);
    world_.RunLateUpdates();

    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);

    scheduler_.ResumePhase(WaitBase::Phase::EndOfFrame);
    world_.ProcessDestroys();
    scenes_.ApplyChanges(t.frameCount, false);
    // Runs again so that destroys requested during the scene changes do not wait for the next
    // frame.
    world_.ProcessDestroys();

    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
    inFrame_ = false;
}

void App::Run() {
    double last = clock_->Now();
    while (!state.quit) {
        double frameStart = clock_->Now();
        // A long stall counts as at most maximumDeltaTime, a third of a second by default.
        double dt = std::min(frameStart - last, time.maximumDeltaTime);
        last = frameStart;
        RunFrame(dt);
        if (state.targetFrameRate > 0) {
            // At 60 frames per second the budget is about 16.7 ms; a frame that took 10 ms sleeps
            // the other 6.7.
            double budget = 1.0 / state.targetFrameRate;
            double spent = clock_->Now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
        }
    }
}

void App::SetPaused(bool paused) {
    world_.BroadcastPause(paused);
    // Iterates a copy, so a listener may add or remove listeners during the call.
    auto listeners = state.pauseListeners;
    for (auto& [id, fn] : listeners) fn(paused);
}

}  // namespace engine
