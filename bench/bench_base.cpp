// A country's base screen at rest with six countdowns running (three constructions and three
// productions, the detail board on one of them), against the home screen's idle frame measured
// first in the same run. The store's clock moves one second every 40 frames, as the game's does;
// allocations are counted apart for the frames in which no second passes, when nothing on the
// screen has to change.
#include "base/BaseScreens.h"
#include "base/HarvestPanel.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "ui/PanelManager.h"
#include "ui/UIScene.h"

#include "AllocCounter.h"
#include "MenuWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using bench::g_allocations;
using bench::NsPerFrame;

namespace {

constexpr int kFramesPerSecond = 40;
double g_homeFrameNs = 0;

struct World : bench::MenuWorld {
    int frames = 0;

    // One frame; true when the store's second moved in it.
    bool Frame() {
        const bool tick = ++frames % kFramesPerSecond == 0;
        if (tick) store.curTime = store.curTime.AddSeconds(1);
        MenuWorld::Frame();
        return tick;
    }

    void Player() {
        ServerData::Instance = &store;
        store.curTime = {2024, 3, 9, 12, 0, 0};
        store.List_UserLevelInfo = engine::List<UserLevel_Info>::Empty();
        auto level = engine::MakeRef<UserLevel_Info>();
        level->level = 1;
        level->next_exp = 100;
        level->max_fuel = 30;
        store.List_UserLevelInfo.push_back(level);
        auto user = engine::MakeRef<User_Info>();
        user->user_id = "u7";
        user->user_nick = "Falcon";
        user->user_level = 1;
        user->current_fuel = 30;
        user->money = 123456;
        user->last_use_fuel_time = std::string(engine::DateTime::kNone);
        store.User = user;
    }

    // Six sites of one country, all running for hours, and 30 normal stars to open them.
    void Base() {
        auto country = engine::MakeRef<Country_Info>();
        country->id = "mp0001";
        store.List_Country.push_back(country);
        for (int i = 0; i < 10; ++i) {
            auto stage = engine::MakeRef<Stage_Info>();
            stage->id = engine::Str("st" + std::to_string(1000 + i));
            stage->map_id = "mp0001";
            stage->diff = "df0001";
            store.List_Stage.push_back(stage);
            auto cleared = engine::MakeRef<UserStage_Info>();
            cleared->stage_id = stage->id;
            cleared->is_mission_1 = cleared->is_mission_2 = cleared->is_mission_3 = 1;
            store.List_User_Stage.push_back(cleared);
        }
        for (int soket = 1; soket <= 6; ++soket) {
            auto b = engine::MakeRef<Building_Info>();
            b->id = engine::Str("bd000" + std::to_string(soket));
            b->map_id = "mp0001";
            b->m_id = "sc1001";
            b->soket_id = soket;
            b->ea = 1500;
            b->sec = 36000;
            b->build_time = 36000;
            b->build_cost = 5000;
            store.List_Building.push_back(b);
            auto mine = engine::MakeRef<UserBuilding_Info>();
            mine->b_id = b->id;
            const std::string finish = store.curTime.AddSeconds(3600 * soket + 17).ToString();
            if (soket <= 3) {
                mine->create_time = engine::Str(finish);
                mine->production_time = engine::Str(engine::DateTime::kNone);
            } else {
                mine->create_time = "2024-03-01 00:00:00";
                mine->is_build = 1;
                mine->cha_seq = 0;
                mine->is_start = 1;
                mine->production_time = engine::Str(finish);
            }
            store.List_User_Building.push_back(mine);
        }
        auto hq = engine::MakeRef<UserCountry_Info>();
        hq->map_id = "mp0001";
        hq->level = 1;
        hq->upgrade_date = std::string(engine::DateTime::kNone);
        store.List_User_Country.push_back(hq);
    }

    void Build() {
        base::RegisterTemplates();
        UIScene::Build();
        for (int i = 0; i < 10; ++i) Frame();
    }

    HarvestPanel* OpenBase() {
        PanelManager* panels = PanelManager::Instance;
        if (!panels || !panels->OpenPanel(Define::Panel::Harvest)) return nullptr;
        auto* base = dynamic_cast<HarvestPanel*>(panels->GetPanel());
        if (!base) return nullptr;
        base->SetCountryInfo(store.List_Country[0]);
        for (int i = 0; i < 2 * kFramesPerSecond; ++i) Frame();
        return base;
    }
};

// The frames are timed whole; the allocation count of each is read around it, which costs the
// same on both screens.
void Run(benchmark::State& state, World& w, double* nsOut) {
    long quiet = 0;
    long quietFrames = 0;
    const long before = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long at = g_allocations;
        if (!w.Frame()) {
            quiet += g_allocations - at;
            ++quietFrames;
        }
    }
    const double ns = NsPerFrame(state, std::chrono::steady_clock::now() - start);
    // Read once: adding a counter allocates.
    const auto allocs = static_cast<double>(g_allocations - before);
    state.counters["allocs_per_frame"] = allocs / static_cast<double>(state.iterations());
    state.counters["allocs_in_frames_without_a_new_second"] = static_cast<double>(quiet);
    state.counters["frames_without_a_new_second"] = static_cast<double>(quietFrames);
    if (nsOut) *nsOut = ns;
}

void BM_HomeIdleFrame(benchmark::State& state) {
    World w;
    w.Player();
    w.Build();
    if (!PanelManager::Instance || PanelManager::Instance->Cur_Panel != static_cast<int>(Define::Panel::Main)) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    Run(state, w, &g_homeFrameNs);
}
BENCHMARK(BM_HomeIdleFrame)->Iterations(200'000)->Unit(benchmark::kMicrosecond);

void BM_BaseIdleFrameWithSixCountdowns(benchmark::State& state) {
    World w;
    w.Player();
    w.Base();
    w.Build();
    if (!w.OpenBase()) {
        state.SkipWithError("the base screen did not open");
        return;
    }
    double ns = 0;
    Run(state, w, &ns);
    if (g_homeFrameNs > 0) state.counters["x_home_idle_frame"] = ns / g_homeFrameNs;
}
BENCHMARK(BM_BaseIdleFrameWithSixCountdowns)->Iterations(200'000)->Unit(benchmark::kMicrosecond);

}  // namespace
