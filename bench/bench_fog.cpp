// The fog of war on the battle's grid of 128 × 128 cells with 12 observers that all change cell
// in every frame and 24 observed units: one whole engine frame, with the ring walk and with the
// filled circle, and a frame in which nobody moves. Reference measured in the same run: the same frame without the fog. Allocations
// per frame are counted; the fog's steady frame makes none.
#include "AllocCounter.h"

#include "battle/fog/FogOfWar.h"
#include "battle/fog/Vision.h"
#include "battle/fog/VisionManager.h"
#include "battle/fog/VisionSystem.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kObservers = 12;
constexpr int kUnits = 24;

struct FogBench {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::App> app;
    std::vector<engine::Transform*> eyes;
    long frame = 0;
    bool moving = true;

    explicit FogBench(bool withFog, bool filledCircle) {
        engine::AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        config.dataFolder = std::filesystem::temp_directory_path();
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<engine::App>(std::move(config));
        engine::GameObject* field = engine::GameObject::Create("Field");
        if (withFog) {
            Fog::Vision::VisionSystem* fog = Fog::Vision::BuildFogOfWar(field->transform());
            fog->updateMethod = filledCircle;
            fog->gameObject()->SetActive(true);
            fog->SetNight();
        }
        for (int n = 0; n < kObservers; ++n) {
            engine::GameObject* eye = engine::GameObject::Create("Eye", field->transform());
            eye->AddComponent<Fog::Vision::Vision>()->SetVision(n % 2 ? 2 : 1, 50);
            eyes.push_back(eye->transform());
        }
        for (int n = 0; n < kUnits; ++n) {
            engine::GameObject* unit = engine::GameObject::Create("Unit", field->transform());
            unit->transform()->SetPosition({-300.0f + 25.0f * static_cast<float>(n), 40.0f * static_cast<float>(n % 5), 0});
            auto* v = unit->AddComponent<Fog::Vision::Visible>();
            v->player = n % 2 ? 2 : 1;
            v->bounds = {50, 50};
        }
        Step();
    }
    // Every observer walks its own circle, a cell or more per frame.
    void Step() {
        ++frame;
        for (size_t n = 0; moving && n < eyes.size(); ++n) {
            const float a = 0.1f * static_cast<float>(frame) + static_cast<float>(n);
            const float r = 60.0f + 20.0f * static_cast<float>(n);
            eyes[n]->SetPosition({r * std::cos(a), r * std::sin(a), 0});
        }
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }
};

void Run(benchmark::State& state, bool withFog, bool filledCircle, bool moving = true) {
    FogBench b(withFog, filledCircle);
    b.moving = moving;
    const long before = bench::g_allocations.load();
    for (auto _ : state) b.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    if (withFog) {
        state.counters["relights/frame"] = static_cast<double>(Fog::Vision::VisionManager::Instance()->relightCount()) /
                                           static_cast<double>(b.frame);
    }
}

void BM_FrameWithoutFog(benchmark::State& state) { Run(state, false, false); }
void BM_FogFrameRingWalk(benchmark::State& state) { Run(state, true, false); }
void BM_FogFrameFilledCircle(benchmark::State& state) { Run(state, true, true); }
void BM_FogFrameStill(benchmark::State& state) { Run(state, true, false, false); }

BENCHMARK(BM_FrameWithoutFog)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FogFrameRingWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FogFrameFilledCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FogFrameStill)->Unit(benchmark::kMicrosecond);

}  // namespace
