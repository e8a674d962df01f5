// The storage grid's rebuild (the three runs of medals, materials and blueprints with their table
// lookups and sorts, one fresh item per cell) over 1,000 materials, 300 medals and 200 blueprints,
// against the reference of a plain std::stable_sort of those rows by the same keys, in the same
// run. The rebuild runs on every showing, filter change and sale; it should cost at most three
// times the sort.
#include "base/StorageRules.h"

#include "data/ServerData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaterials = 1000, kMedals = 300, kBlueprints = 200;

std::string Id(const char* prefix, int n) { return prefix + std::to_string(10000 + n).substr(1); }

void FillStore(ServerData& store) {
    std::mt19937 random(11);
    const char* ratings[] = {"rt0001", "rt0002", "rt0003", "rt0004"};
    for (int i = 0; i < kMaterials; ++i) {
        auto m = engine::MakeRef<Material_Info>();
        m->id = engine::Str(Id("sc", i));
        m->sc_type = 1 + static_cast<int>(random() % 5);
        m->sell_money = 10 * static_cast<int>(random() % 50);
        store.List_Material.push_back(m);
        auto o = engine::MakeRef<UserMatInven_Info>();
        o->seq = 1000 + i;
        o->material_id = m->id;
        o->ea = static_cast<int>(random() % 500);
        store.List_User_Material.push_back(o);
    }
    // Shuffled so the table order is not the players'.
    std::shuffle(store.List_User_Material.rows().begin(), store.List_User_Material.rows().end(), random);
    for (int i = 0; i < kBlueprints; ++i) {
        auto a = engine::MakeRef<Armory_Info>();
        a->id = engine::Str(Id("ar", i));
        a->rating_id = ratings[random() % 4];
        store.List_Armory.push_back(a);
        auto b = engine::MakeRef<Blueprint_Info>();
        b->id = engine::Str(Id("bp", i));
        b->armory_id = a->id;
        store.List_Blueprint.push_back(b);
        auto o = engine::MakeRef<UserBlueprintInven_Info>();
        o->seq = 5000 + i;
        o->bp_id = b->id;
        o->bp_ea = 1 + static_cast<int>(random() % 3);
        store.List_User_Blueprint.push_back(o);
    }
    for (int i = 0; i < kMedals; ++i) {
        auto o = engine::MakeRef<UserMedal_Info>();
        o->seq = 9000 + i;
        o->medal_id = engine::Str(Id("md", static_cast<int>(random() % 40)));
        store.List_User_Medal.push_back(o);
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

void BM_StorageRebuild(benchmark::State& state) {
    const ServerData& store = Store();
    for (auto _ : state) {
        base::ItemList list = base::SortByToggleGroup(base::GetItems(store), base::ITEMTYPE::all);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_StorageRebuild);

// The reference: the joined rows, in the players' order, stable-sorted by the same keys read
// through the rows, as a sort of the depot would read them.
void BM_StableSortReference(benchmark::State& state) {
    const ServerData& store = Store();
    std::vector<const Material_Info*> materials;
    for (const auto& owned : store.List_User_Material)
        for (const auto& m : store.List_Material)
            if (m->id == owned->material_id) {
                materials.push_back(m.get());
                break;
            }
    std::vector<const Armory_Info*> blueprints;
    for (const auto& a : store.List_Armory) blueprints.push_back(a.get());
    std::vector<const UserMedal_Info*> medals;
    for (const auto& m : store.List_User_Medal) medals.push_back(m.get());
    for (auto _ : state) {
        std::vector<const Material_Info*> m = materials;
        std::stable_sort(m.begin(), m.end(), [](const Material_Info* a, const Material_Info* b) {
            return a->sc_type != b->sc_type ? a->sc_type < b->sc_type : a->sell_money > b->sell_money;
        });
        std::vector<const Armory_Info*> b = blueprints;
        std::stable_sort(b.begin(), b.end(),
                         [](const Armory_Info* x, const Armory_Info* y) { return x->rating_id.view() < y->rating_id.view(); });
        std::vector<const UserMedal_Info*> d = medals;
        benchmark::DoNotOptimize(m.data());
        benchmark::DoNotOptimize(b.data());
        benchmark::DoNotOptimize(d.data());
    }
}
BENCHMARK(BM_StableSortReference);

}  // namespace
