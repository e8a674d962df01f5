// Frames with 200 running tweens: time per tween update and heap allocations per frame.
//
// The reference is the same frame with the 200 values set by hand-written code (an ease and a
// SetLocalPosition per object), measured in the same run; quote the tween frame as a ratio of it.
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};

// Out of line, so the compiler does not pair the inlined malloc and free with new and delete.
[[gnu::noinline]] void* Allocate(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using namespace engine;

constexpr int kTweens = 200;
constexpr double kFrame = 1.0 / 60.0;

struct World {
    std::unique_ptr<App> app;
    std::vector<Transform*> transforms;

    World() {
        AppConfig config;
        config.openPrefs = false;
        config.seed = 1;
        config.clock = std::make_unique<ManualClock>();
        app = std::make_unique<App>(std::move(config));
        for (int i = 0; i < kTweens; ++i) transforms.push_back(GameObject::Create("box")->transform());
    }
};

void Report(benchmark::State& state, long allocations) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["per_tween"] =
        benchmark::Counter(frames * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunFrames(benchmark::State& state, App& app) {
    for (int i = 0; i < 3; ++i) app.RunFrame(kFrame);  // tweens start counting, pools settle
    const long before = g_allocations.load();
    for (auto _ : state) app.RunFrame(kFrame);
    Report(state, g_allocations.load() - before);
}

// Endless ping-pong moves, the commonest tween of the screens.
void BM_TransformTweens(benchmark::State& state) {
    World w;
    for (int i = 0; i < kTweens; ++i) {
        tween::LocalMoveX(w.transforms[static_cast<size_t>(i)], 100.0f + i, 0.5f + 0.01f * i)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    RunFrames(state, *w.app);
}
BENCHMARK(BM_TransformTweens);

// Half value tweens through a setter, half looping sequences of two steps each.
void BM_MixedTweens(benchmark::State& state) {
    World w;
    std::vector<float> values(kTweens / 2);
    for (int i = 0; i < kTweens / 2; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        tween::Value(nullptr, 0.0f, 1.0f, 0.7f, [v](float x) { *v = x; }).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < kTweens / 2; ++i) {
        Transform* t = w.transforms[static_cast<size_t>(i)];
        tween::NewSequence(t->gameObject())
            .Append(tween::LocalMoveY(t, 50, 0.3f))
            .Append(tween::ScaleX(t, 2, 0.2f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    RunFrames(state, *w.app);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_MixedTweens);

// The same moves as BM_TransformTweens written by hand: the floor a tween library can reach.
void BM_HandWrittenMoves(benchmark::State& state) {
    World w;
    std::vector<double> elapsed(kTweens, 0.0);
    App& app = *w.app;
    app.AddFrameHook(FramePhase::Tweens, [&] {
        const double dt = app.time.deltaTime;
        for (int i = 0; i < kTweens; ++i) {
            const size_t k = static_cast<size_t>(i);
            const double d = 0.5 + 0.01 * i;
            elapsed[k] += dt;
            double q = elapsed[k] / d;
            const int pass = static_cast<int>(q);
            q -= pass;
            if (pass % 2) q = 1 - q;
            const float e = ApplyEase(Ease::InOutSine, static_cast<float>(q));
            Transform* t = w.transforms[k];
            Vec3 p = t->localPosition();
            p.x = (100.0f + i) * e;
            t->SetLocalPosition(p);
        }
    });
    RunFrames(state, app);
}
BENCHMARK(BM_HandWrittenMoves);

// No tween at all: the frame loop itself.
void BM_IdleFrame(benchmark::State& state) {
    World w;
    tween::DelayedCall(nullptr, 0, [] {});  // the manager exists, with nothing to run
    RunFrames(state, *w.app);
}
BENCHMARK(BM_IdleFrame);

}  // namespace
