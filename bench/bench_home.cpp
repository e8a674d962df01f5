// The home screen's idle frame (full fuel, no special shop, the midnight watch waiting) and the
// same screen with the special shop's countdown running, against an empty App's frame measured
// first in the same run. Allocations are counted with a replaced global operator new.
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/UIScene.h"

#include "AllocCounter.h"
#include "MenuWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using bench::g_allocations;
using bench::NsPerFrame;

namespace {

double g_emptyFrameNs = 0;

struct World : bench::MenuWorld {
    void BuildHome(bool specialShop) {
        ServerData::Instance = &store;
        store.curTime = {2024, 3, 9, 12, 0, 0};
        store.List_UserLevelInfo = engine::List<UserLevel_Info>::Empty();
        for (int level = 1; level <= 2; ++level) {
            auto row = engine::MakeRef<UserLevel_Info>();
            row->level = level;
            row->next_exp = 100;
            row->cumulative_exp = 100 * (level - 1);
            row->max_fuel = 30;
            store.List_UserLevelInfo.push_back(row);
        }
        auto user = engine::MakeRef<User_Info>();
        user->user_id = "u7";
        user->user_nick = "Falcon";
        user->user_level = 1;
        user->current_fuel = 30;
        user->last_use_fuel_time = std::string(engine::DateTime::kNone);
        store.User = user;
        if (specialShop) {
            store.UserSSInfo = engine::MakeRef<SSOpen_Info>();
            store.UserSSInfo->close_time = "2024-03-09 13:05:03";
        }
        UIScene::Build();
        for (int i = 0; i < 10; ++i) Frame();
    }
};

void BM_EmptyAppFrame(benchmark::State& state) {
    World w;
    for (int i = 0; i < 5; ++i) w.Frame();
    const long before = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) w.Frame();
    g_emptyFrameNs = NsPerFrame(state, std::chrono::steady_clock::now() - start);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyAppFrame)->Unit(benchmark::kMicrosecond);

void RunHome(benchmark::State& state, bool specialShop) {
    World w;
    w.BuildHome(specialShop);
    if (!PanelManager::Instance || PanelManager::Instance->Cur_Panel != static_cast<int>(Define::Panel::Main)) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    const long before = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) w.Frame();
    const double ns = NsPerFrame(state, std::chrono::steady_clock::now() - start);
    // Read once: adding a counter allocates.
    const auto allocs = static_cast<double>(g_allocations - before);
    state.counters["allocs"] = allocs;
    state.counters["allocs_per_frame"] = allocs / static_cast<double>(state.iterations());
    if (g_emptyFrameNs > 0) state.counters["x_empty_frame"] = ns / g_emptyFrameNs;
}

void BM_HomeIdleFrame(benchmark::State& state) { RunHome(state, false); }
// A fixed million frames, so "no allocation" covers every timer of the screen firing many times.
BENCHMARK(BM_HomeIdleFrame)->Iterations(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameWithSpecialShopCountdown(benchmark::State& state) { RunHome(state, true); }
BENCHMARK(BM_HomeFrameWithSpecialShopCountdown)->Unit(benchmark::kMicrosecond);

}  // namespace
