// The dispatch carousel's list (who may go, who is greyed, then the drop-down's order with the
// level-scaled smt and ls of every commander) over 1,000 commanders, 60 of them staffing
// buildings, against the reference of a plain std::stable_sort of the (commander, table row)
// pairs by the same keys, in the same run. The list is rebuilt on every showing and every
// drop-down change; it should cost at most three times the sort.
#include "base/DispatchCandidates.h"

#include "data/ServerData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCommanders = 1000, kBuildings = 60, kTable = 28;

std::string Id(const char* prefix, int n) { return prefix + std::to_string(10000 + n).substr(1); }

void FillStore(ServerData& store) {
    std::mt19937 random(17);
    const char* ratings[] = {"rt0001", "rt0002", "rt0003", "rt0004", "rt1001", "rt1002"};
    for (int i = 0; i < kTable; ++i) {
        auto c = engine::MakeRef<Character_Info>();
        c->id = engine::Str(Id("ch", i));
        // Material grades are rare, as in the game's tables.
        c->rating_id = ratings[i < 24 ? i % 4 : 4 + i % 2];
        c->ls = 40 + static_cast<int>(random() % 40);
        c->smt = 30 + static_cast<int>(random() % 40);
        store.List_CharacterInfo.push_back(c);
    }
    for (int i = 0; i < kCommanders; ++i) {
        auto o = engine::MakeRef<UserCharInven_Info>();
        o->seq = 100000 + i;
        o->cha_id = engine::Str(Id("ch", static_cast<int>(random() % kTable)));
        o->level = 1 + static_cast<int>(random() % 60);
        store.List_User_Character.push_back(o);
    }
    for (int i = 0; i < kBuildings; ++i) {
        auto b = engine::MakeRef<UserBuilding_Info>();
        b->b_id = engine::Str(Id("bd", i));
        b->cha_seq = 100000 + static_cast<int>(random() % kCommanders);
        store.List_User_Building.push_back(b);
    }
}

ServerData& Store() {
    static ServerData* store = [] {
        auto* s = new ServerData;
        FillStore(*s);
        return s;
    }();
    return *store;
}

void BM_SetDispatchList(benchmark::State& state) {
    const ServerData& store = Store();
    const int key = static_cast<int>(state.range(0));
    for (auto _ : state) {
        base::DispatchLists lists = base::BuildDispatchLists(store);
        base::DispatchRows all = lists.All();
        base::SortDispatchList(all, key, 0, lists.impossible, store);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_SetDispatchList)->Arg(0)->Arg(2);

// The reference: the pairs joined once, stable-sorted by the grade key's fields read through
// the rows.
void BM_StableSortReference(benchmark::State& state) {
    const ServerData& store = Store();
    using Pair = std::pair<const UserCharInven_Info*, const Character_Info*>;
    std::vector<Pair> pairs;
    for (const auto& owned : store.List_User_Character)
        for (const auto& c : store.List_CharacterInfo)
            if (c->id == owned->cha_id) {
                pairs.emplace_back(owned.get(), c.get());
                break;
            }
    for (auto _ : state) {
        std::vector<Pair> p = pairs;
        std::stable_sort(p.begin(), p.end(), [](const Pair& a, const Pair& b) {
            if (a.second->rating_id != b.second->rating_id) return a.second->rating_id.view() < b.second->rating_id.view();
            if (a.first->level != b.first->level) return a.first->level > b.first->level;
            if (a.second->smt != b.second->smt) return a.second->smt > b.second->smt;
            return a.second->ls > b.second->ls;
        });
        benchmark::DoNotOptimize(p.data());
    }
}
BENCHMARK(BM_StableSortReference);

}  // namespace
