// The commander list of 1,000 commanders: building the browsing list and sorting it by grade,
// against a std::stable_sort of the same rows by the same keys computed beforehand (the
// reference); the formation list of 1,000 armed commanders sorted by power, against 1,000
// CalcPower calls and a std::stable_sort by those keys (the reference); and a scroll frame of the drawn list that brings no new row into view, whose
// allocations are counted with a replaced global operator new (it should make none).
#include "commanders/CharListScrollView.h"
#include "commanders/CharRules.h"
#include "commanders/FormationRules.h"

#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "AllocCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

using bench::g_allocations;

namespace {

// Times commander list code on generated data. FillStore makes the character table and the owned
// commanders from a fixed seed, so the measured code and its reference work on equal rows.
// ArmEveryone adds weapons and armories and has to run after it, since it walks the owned
// commanders. ArmedStore and ListWorld also publish their store through ServerData::Instance and
// clear it on destruction, so two of them must not be alive together. ListWorld drives a whole App
// with a manual clock, one Frame call at a time.
constexpr int kCommanders = 1000;
constexpr double kFrame = 1.0 / 40.0;

// The 24 characters cycle through 8 ratings and 3 branches; as 8 and 3 share no factor, each
// pairing occurs exactly once. Row 13, for example, gets rt1002 (13 % 8 = 5) and ab0002 (13 % 3 =
// 1).
void FillStore(ServerData& store) {
    const char* ratings[] = {"rt0001", "rt0002", "rt0003", "rt0004", "rt1001", "rt1002", "rt1003", "rt1004"};
    const char* branches[] = {"ab0001", "ab0002", "ab0003"};
    for (int i = 0; i < 24; ++i) {
        auto c = engine::MakeRef<Character_Info>();
        // Dropping the first digit of 1000 + i leaves a number padded to three digits: i = 7 gives
        // "1007", then ch007.
        c->id = "ch" + std::to_string(1000 + i).substr(1);
        c->rating_id = ratings[i % 8];
        c->property_id = branches[i % 3];
        store.List_CharacterInfo.push_back(c);
    }
    // The standard fixes the output of mt19937 for a given seed, and plain remainders keep the
    // rows independent of the library's distributions.
    std::mt19937 random(7);
    for (int i = 0; i < kCommanders; ++i) {
        auto c = engine::MakeRef<UserCharInven_Info>();
        c->seq = 1000 + i;
        c->cha_id = store.List_CharacterInfo[static_cast<size_t>(random() % 24)]->id;
        c->level = 1 + static_cast<int>(random() % 50);
        store.List_User_Character.push_back(c);
    }
}

void BM_SetListBuildAndSortByGrade(benchmark::State& state) {
    ServerData store;
    FillStore(store);
    for (auto _ : state) {
        // Built anew in each iteration, because the sort reorders the list in place and a second
        // pass would otherwise start from sorted rows.
        commanders::CharRows list = commanders::BuildBrowseList(store).usable;
        commanders::SortByDropDown(list, 0, 0, {}, store);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_SetListBuildAndSortByGrade)->Unit(benchmark::kMicrosecond);

// The reference: the rows with their keys (folded grade, level) already at hand, stable-sorted.
void BM_ReferenceStableSortOfTheRows(benchmark::State& state) {
    ServerData store;
    FillStore(store);
    struct Keyed {
        engine::Ref<UserCharInven_Info> row;
        const std::string* grade;
        int level;
    };
    std::vector<std::string> grades;
    // Keyed holds pointers into this vector. One string is pushed per commander, so the
    // reservation rules out a reallocation that would leave earlier pointers dangling.
    grades.reserve(store.List_User_Character.size());
    std::vector<Keyed> keyed;
    for (const auto& r : store.List_User_Character) {
        // The result is used without a null check, which relies on FillStore taking each cha_id
        // from the character table.
        const Character_Info* info = commanders::CharacterOf(store, r->cha_id);
        grades.push_back(commanders::GetRatingWithMaterial(info->rating_id));
        keyed.push_back({r, &grades.back(), r->level});
    }
    for (auto _ : state) {
        // Each iteration sorts a fresh copy in store order; the cost of copying is part of the
        // measured time.
        std::vector<Keyed> rows = keyed;
        std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) {
            // Grades ascend as text, then levels descend. Rows equal in both keep their store
            // order.
            if (*a.grade != *b.grade) return *a.grade < *b.grade;
            return a.level > b.level;
        });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ReferenceStableSortOfTheRows)->Unit(benchmark::kMicrosecond);

// Every commander armed: one of eight armories of different strength, each with two weapons.
void ArmEveryone(ServerData& store) {
    for (int w = 0; w < 2; ++w) {
        auto weapon = engine::MakeRef<Weapon_Info>();
        weapon->id = w == 0 ? "wp0001" : "wp0002";
        weapon->atk = 40 + 30 * w;
        weapon->hit = 80;
        weapon->cri = 10;
        weapon->turn = 1 + w;
        store.List_Weapon.push_back(weapon);
    }
    for (int a = 0; a < 8; ++a) {
        auto armory = engine::MakeRef<Armory_Info>();
        armory->id = "ar000" + std::to_string(a);
        armory->rating_id = "rt0001";
        armory->property_id = "ab0001";
        armory->wp_id_1 = "wp0001";
        armory->wp_id_2 = "wp0002";
        // No row of List_Weapon has the id "0", so this slot names no weapon.
        armory->wp_id_3 = "0";
        armory->hp = 300 + 97 * a;
        armory->def = 10 + a;
        armory->avoid = a;
        store.List_Armory.push_back(armory);
    }
    int i = 0;
    for (const auto& c : store.List_User_Character) {
        auto owned = engine::MakeRef<UserArmoryInven_Info>();
        owned->seq = 90000 + i;
        // Armories repeat every 8 commanders and levels every 20, which gives 40 different pairs.
        // Commander 45 gets ar0005 at level 6, the same as commander 5.
        owned->armory_id = store.List_Armory[static_cast<size_t>(i % 8)]->id;
        owned->level = 1 + i % 20;
        store.List_User_Armory.push_back(owned);
        // This seq is the link between a commander and its armory; both sides must carry the same
        // number.
        c->armory_seq = owned->seq;
        ++i;
    }
}

struct ArmedStore {
    ServerData store;
    ArmedStore() {
        ServerData::Instance = &store;
        engine::Log::SetLevel(engine::LogLevel::Error);
        FillStore(store);
        ArmEveryone(store);
    }
    // The body runs before the store member is destroyed, so the global pointer never outlives
    // what it points to.
    ~ArmedStore() { ServerData::Instance = nullptr; }
};

void BM_FormationListByPower(benchmark::State& state) {
    ArmedStore s;
    // Built once outside the loop, so the timing covers copying and sorting but not building the
    // list.
    const commanders::CharRows rows = commanders::BuildBrowseList(s.store).usable;
    for (auto _ : state) {
        commanders::CharRows list = rows;
        commanders::SortFormationList(list, 0, 0, {}, s.store);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_FormationListByPower)->Unit(benchmark::kMicrosecond);

// The reference: 1,000 CalcPower calls, then a std::stable_sort of the rows by those keys.
void BM_ReferencePowerCallsAndStableSort(benchmark::State& state) {
    ArmedStore s;
    const commanders::CharRows rows = commanders::BuildBrowseList(s.store).usable;
    struct Keyed {
        engine::Ref<UserCharInven_Info> row;
        float power;
    };
    for (auto _ : state) {
        std::vector<Keyed> keyed;
        keyed.reserve(rows.size());
        // Each power is computed once per row. Calling CalcPower inside the comparator would mean
        // two calls for each of the roughly 10,000 comparisons that sorting 1,000 rows takes.
        for (const auto& r : rows) keyed.push_back({r, Define::Amisc::CalcPower(r)});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.power > b.power; });
        benchmark::DoNotOptimize(keyed.data());
    }
}
BENCHMARK(BM_ReferencePowerCallsAndStableSort)->Unit(benchmark::kMicrosecond);

struct ListWorld {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::App> app;
    CharListScrollView* view = nullptr;
    CharListScrollViewContext context;
    ServerData store;

    ListWorld() {
        ServerData::Instance = &store;
        FillStore(store);
        engine::AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        auto c = std::make_unique<engine::ManualClock>();
        // The raw pointer is taken before the move, which leaves c empty. Ownership passes to the
        // config and on to the App, so the pointer is for use while the App exists.
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<engine::App>(std::move(config));
        engine::RectTransform* root = engine::RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<engine::Canvas>();
        engine::RectTransform* area = engine::RectTransform::Create("List", root);
        area->SetSizeDelta({470, 785});
        view = CharListScrollView::Build(area);
        std::vector<CharListCellRef> cells;
        for (const auto& r : store.List_User_Character) cells.push_back(std::make_shared<CharListCellDto>(CharListCellDto{r, true}));
        view->UpdateData(std::move(cells), &context);
        // These frames let the new view do its first-time work before anything is measured.
        for (int i = 0; i < 5; ++i) Frame();
    }
    ~ListWorld() {
        // Members are destroyed in reverse order, so without this reset the store and context
        // would go before the App whose view was given them. Instance is cleared last, while the
        // store still exists.
        app.reset();
        ServerData::Instance = nullptr;
    }
    void Frame() {
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }
};

void BM_ScrollFrameShowingNoNewRow(benchmark::State& state) {
    ListWorld w;
    float position = 10;
    w.view->ScrollFrame(position);
    w.Frame();
    // Taken after the jump to position 10 and one full frame, so bringing those rows into view is
    // not counted.
    const long before = g_allocations;
    int step = 0;
    for (auto _ : state) {
        // A drag of a few hundredths of a cell: the same rows stay in view.
        position = 10.0f + 0.01f * static_cast<float>(step++ % 20);
        // The position climbs from 10.00 to 10.19 in 20 steps and then drops back to 10.00, so it
        // stays in one narrow range however many iterations run.
        w.view->ScrollFrame(position);
        w.Frame();
    }
    // The right side of an assignment is evaluated first since C++17, so the allocation for the
    // counter's name falls after the count is read.
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.counters["cells"] = w.view->cellCount();
}
BENCHMARK(BM_ScrollFrameShowingNoNewRow)->Unit(benchmark::kMicrosecond);

}  // namespace
