// A whole stage battle played headless from its seed at the highest battle speed (time scale 2)
// with nothing drawn: the step machine from the first turn to the result, the turn playback, the
// damage model and the scripted orders of both sides (every unit attacks the nearest enemy each
// turn), at 60 frames per game second. Reference measured in the same run: as many frames of the
// same battle scene standing idle (map, store and step machine built, no unit placed).
#include "battle/HexTile.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "tests/units/HeadlessBattle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kSeed = 2024;
// A battle that has not ended after this many frames is a fault of the build, not a figure.
constexpr long kFrameLimit = 60L * 60 * 60;

struct BattleBench {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::App> app;

    BattleBench() {
        engine::AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        config.dataFolder = std::filesystem::temp_directory_path();
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<engine::App>(std::move(config));
    }
    void Step() {
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }
    // Frames until the map's neighbours are linked.
    void Settle() {
        for (double t = 0; t < battle::HexTile::kLinkDelay + 0.1; t += kFrame) Step();
    }
    // One battle from its seed to its result; the frames it took.
    long PlayOne(int* turns = nullptr) {
        long frames = 0;
        {
            battle_sim::HeadlessBattle battle(kSeed);
            Settle();
            battle.Begin();
            while (!battle.Done()) {
                Step();
                if (++frames > kFrameLimit) {
                    std::fprintf(stderr, "bench_battle: the battle did not end\n");
                    std::abort();
                }
            }
            if (turns) *turns = battle.bm->battle_turn - 1;
        }
        Step();
        return frames;
    }
};

long g_battleFrames = 0;

void BM_WholeBattle(benchmark::State& state) {
    BattleBench b;
    long frames = 0;
    int turns = 0;
    for (auto _ : state) frames = b.PlayOne(&turns);
    g_battleFrames = frames;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["turns"] = turns;
    state.counters["game_s"] = static_cast<double>(frames) * kFrame;
}

void BM_IdleSceneSameFrames(benchmark::State& state) {
    BattleBench b;
    const long frames = g_battleFrames > 0 ? g_battleFrames : b.PlayOne();
    battle_sim::HeadlessBattle idle(kSeed);
    b.Settle();
    for (auto _ : state)
        for (long f = 0; f < frames; ++f) b.Step();
    state.counters["frames"] = static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSceneSameFrames)->Unit(benchmark::kMillisecond);
