// The armory list's rebuild in the growth mode (the candidates of the mode, then the drop-down's
// grade sort) over 1,000 armories against the same over 100 (the reference): the grid redraws a
// fixed number of cells, so the rebuild's cost is the rows', and it should grow no faster than the
// rows do (at most 15 times the reference).
#include "armory/ArmoryRules.h"

#include "data/ServerData.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

void FillStore(ServerData& store, int armories) {
    const char* ratings[] = {"rt0001", "rt0002", "rt0003", "rt0004", "rt1001", "rt1002", "rt1003", "rt1004"};
    const char* branches[] = {"ab0001", "ab0002", "ab0003"};
    for (int i = 0; i < 24; ++i) {
        auto a = engine::MakeRef<Armory_Info>();
        a->id = "ar" + std::to_string(1000 + i).substr(1);
        a->rating_id = ratings[i % 8];
        a->property_id = branches[i % 3];
        store.List_Armory.push_back(a);
    }
    for (int g = 0; g < 8; ++g) {
        auto r = engine::MakeRef<Rating_Info>();
        r->id = ratings[g];
        r->armory_max_lv = 20 + 10 * (g % 4);
        store.List_Rating.push_back(r);
    }
    std::mt19937 random(7);
    for (int i = 0; i < armories; ++i) {
        auto o = engine::MakeRef<UserArmoryInven_Info>();
        o->seq = 1000 + i;
        o->armory_id = store.List_Armory[static_cast<size_t>(random() % 24)]->id;
        o->level = 1 + static_cast<int>(random() % 50);
        o->lock_state = static_cast<int>(random() % 5 == 0);
        store.List_User_Armory.push_back(o);
    }
}

void BM_GrowUpSetList(benchmark::State& state) {
    ServerData store;
    FillStore(store, static_cast<int>(state.range(0)));
    const armory::Owned main = store.List_User_Armory[0];
    for (auto _ : state) {
        armory::Candidates c = armory::BuildCandidates(store, ARMORY_STATE::GrowUp, "", main);
        armory::SortCandidates(store, c, 0, 0);
        benchmark::DoNotOptimize(c.use.data());
    }
}
BENCHMARK(BM_GrowUpSetList)->Arg(100)->Arg(1000);

}  // namespace
