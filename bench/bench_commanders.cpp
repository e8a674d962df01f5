// The commander list of 1,000 commanders: building the browsing list and sorting it by grade,
// against a std::stable_sort of the same rows by the same keys computed beforehand (the
// reference); and a scroll frame of the drawn list that brings no new row into view, whose
// allocations are counted with a replaced global operator new (it should make none).
#include "commanders/CharListScrollView.h"
#include "commanders/CharRules.h"

#include "data/ServerData.h"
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

constexpr int kCommanders = 1000;
constexpr double kFrame = 1.0 / 40.0;

void FillStore(ServerData& store) {
    const char* ratings[] = {"rt0001", "rt0002", "rt0003", "rt0004", "rt1001", "rt1002", "rt1003", "rt1004"};
    const char* branches[] = {"ab0001", "ab0002", "ab0003"};
    for (int i = 0; i < 24; ++i) {
        auto c = engine::MakeRef<Character_Info>();
        c->id = "ch" + std::to_string(1000 + i).substr(1);
        c->rating_id = ratings[i % 8];
        c->property_id = branches[i % 3];
        store.List_CharacterInfo.push_back(c);
    }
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
    grades.reserve(store.List_User_Character.size());
    std::vector<Keyed> keyed;
    for (const auto& r : store.List_User_Character) {
        const Character_Info* info = commanders::CharacterOf(store, r->cha_id);
        grades.push_back(commanders::GetRatingWithMaterial(info->rating_id));
        keyed.push_back({r, &grades.back(), r->level});
    }
    for (auto _ : state) {
        std::vector<Keyed> rows = keyed;
        std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) {
            if (*a.grade != *b.grade) return *a.grade < *b.grade;
            return a.level > b.level;
        });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ReferenceStableSortOfTheRows)->Unit(benchmark::kMicrosecond);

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
        for (int i = 0; i < 5; ++i) Frame();
    }
    ~ListWorld() {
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
    widgets.view->ScrollFrame(position);
    widgets.Frame();
    const long before = g_allocations;
    int step = 0;
    for (auto _ : state) {
        // A drag of a few hundredths of a cell: the same rows stay in view.
        position = 10.0f + 0.01f * static_cast<float>(step++ % 20);
        widgets.view->ScrollFrame(position);
        widgets.Frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.counters["cells"] = widgets.view->cellCount();
}
BENCHMARK(BM_ScrollFrameShowingNoNewRow)->Unit(benchmark::kMicrosecond);

}  // namespace
