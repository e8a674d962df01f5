// A recycling list of 10,000 rows shown by nine row objects: an idle frame, and frames that
// scroll it by one row each, against an empty App's frame measured in the same run. Allocations
// are counted with a replaced global operator new; neither kind of frame should make any.
#include "ui/BaseListItem.h"
#include "ui/InfiniteScroll.h"
#include "ui/ItemControllerLimited.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "AllocCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

using bench::g_allocations;

namespace {

using namespace engine;

// Seconds per simulated frame, 0.025. World::Frame moves the clock and runs the App by this same
// step, so the two agree on elapsed time.
constexpr double kFrame = 1.0 / 40.0;
constexpr int kDataRows = 10000;
// Distance between the tops of neighbouring rows: the template's height of kPitch - 10 = 100 plus
// the list's spacing of 10. Change the three together.
constexpr float kPitch = 110;

// Stores the number and does nothing else, so the figures reflect the list's work and not the
// row's.
class IndexRow : public BaseListItem {
public:
    int shown = 0;
    void UpdateItem(int count) override { shown = count; }
};

struct World {
    ManualClock* clock = nullptr;
    std::unique_ptr<App> app;
    RectTransform* content = nullptr;

    World() {
        AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        auto c = std::make_unique<ManualClock>();
        // The pointer is taken before the move empties c. The clock belongs to the App from then
        // on, so clock is usable only while app lives.
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<App>(std::move(config));
    }
    void Frame() {
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }
    void BuildList() {
        RectTransform* root = RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* view = RectTransform::Create("List", root);
        view->SetSizeDelta({600, 800});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        // With inertia off, no leftover velocity adds to the positions the scrolling benchmark
        // sets.
        view->gameObject()->AddComponent<ScrollRect>()->SetInertia(false);
        content = RectTransform::Create("Content", view);
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 800});
        Templates::Register("Row", [](Transform* parent) {
            RectTransform* r = RectTransform::Create("Row", parent);
            r->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kPitch - 10});
            r->gameObject()->AddComponent<Image>();
            r->gameObject()->AddComponent<IndexRow>();
            return r->gameObject();
        });
        auto* list = content->gameObject()->AddComponent<InfiniteScroll>();
        auto* ctrl = content->gameObject()->AddComponent<ItemControllerLimited>();
        // Spacing, template name and row count are all in place before CreateItem is called.
        list->spacing = 10;
        list->SetItemTemplate("Row");
        ctrl->_Max = kDataRows;
        list->SnapScroll(0);
        list->CreateItem();
        // Warm-up frames, so that one-off work after building falls before the callers read
        // g_allocations.
        for (int i = 0; i < 5; ++i) Frame();
    }
};

void BM_EmptyAppFrame(benchmark::State& state) {
    World w;
    for (int i = 0; i < 5; ++i) w.Frame();
    const long before = g_allocations;
    for (auto _ : state) w.Frame();
    // An average over all iterations: 3 allocations in 1,000 frames show as 0.003. The right side
    // is evaluated before the counter entry is created, so that insertion is not counted.
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyAppFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithARecyclingList(benchmark::State& state) {
    World w;
    w.BuildList();
    const long before = g_allocations;
    for (auto _ : state) w.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleFrameWithARecyclingList)->Unit(benchmark::kMicrosecond);

void BM_FrameScrollingTheListOneRow(benchmark::State& state) {
    World w;
    w.BuildList();
    float y = 0;
    const long before = g_allocations;
    for (auto _ : state) {
        y += kPitch;
        // The limit is 110 * 9,980 = 1,097,800, twenty rows short of the end. Frame 9,981 would
        // pass it and goes back to 0 instead, so that one frame jumps the whole way rather than
        // one row.
        if (y > kPitch * (kDataRows - 20)) y = 0;
        w.content->SetAnchoredPosition({0, y});
        w.Frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameScrollingTheListOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
