// Routine scheduler and idle-frame cost of the engine core.
#include "AllocCounter.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Times App::RunFrame with ten thousand waiting coroutines and with ten thousand behaviours,
// beside a bare loop of the same Update calls. Each benchmark makes its App before creating
// objects and keeps it in scope while they are used.
std::unique_ptr<App> MakeApp() {
    AppConfig config;
    config.clock = std::make_unique<ManualClock>();
    config.openPrefs = false;
    config.seed = 1;
    return std::make_unique<App>(std::move(config));
}

struct Host : Behaviour {};
struct Idle : Behaviour {
    void Update() override { ++ticks; }
    int ticks = 0;
};

// Never returns, so the counter behind the pointer has to stay valid for as long as frames run.
Routine Loop(long* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

// 10,000 live routines, each resumed once per frame.
void BM_RoutineResume(benchmark::State& state) {
    auto app = MakeApp();
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    long resumes = 0;
    for (int i = 0; i < 10000; ++i) host->StartRoutine(Loop(&resumes));
    for (auto _ : state) {
        for (int f = 0; f < 1000; ++f) app->RunFrame(0.025);
    }
    // Rate and invert together give seconds per resume. Three iterations of 1,000 frames make
    // about 30 million resumes; 0.6 s of CPU time would show as 20n, that is 20 ns.
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["resumes"] = static_cast<double>(resumes);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMillisecond)->Iterations(3);

// A frame of 10,000 behaviours with nothing else to do.
void BM_IdleFrame(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Idle>();
    app->RunFrame(0.025);  // Start runs once
    app->RunFrame(0.025);
    // Read after two frames, which keeps the cost of Start out of the count.
    long before = bench::g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        app->RunFrame(0.025);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::g_allocations.load() - before) / frames;
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// Reference: a plain loop of 10,000 virtual calls, the floor of any frame.
void BM_ReferenceVirtualCalls(benchmark::State& state) {
    auto app = MakeApp();
    std::vector<Behaviour*> list;
    for (int i = 0; i < 10000; ++i) list.push_back(GameObject::Create("o")->AddComponent<Idle>());
    for (auto _ : state) {
        for (Behaviour* b : list) b->Update();
        // Forces the tick counts out to memory, so the compiler cannot merge the updates of
        // successive passes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceVirtualCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
