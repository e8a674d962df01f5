// A frame of a screen with 2,000 widgets: idle, with one label changed, and while a finger drags
// the list. Allocations are counted with a replaced global operator new; an idle frame should
// make none. Times are also given against an empty App's frame measured in the same run.
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include "AllocCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

using bench::g_allocations;

namespace {

using namespace engine;

// One step of 0.025 simulated seconds, given to both the clock and RunFrame in World::Frame, so
// the two agree on how far time has moved.
constexpr double kFrame = 1.0 / 40.0;
// With 8 widgets a row this makes 2,000; the list itself adds 2, so BuildScreen returns 2,002.
constexpr int kRows = 250;  // 8 widgets each

// One app under test with its hand-driven clock. The app member owns the App; clock, values and
// content are borrowed pointers that must not be used once it is gone. Until BuildScreen runs,
// values is empty and content is null, which is the state the empty-frame benchmark measures.
struct World {
    ManualClock* clock = nullptr;
    std::unique_ptr<App> app;
    std::vector<Text*> values;
    RectTransform* content = nullptr;

    World() {
        AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        auto c = std::make_unique<ManualClock>();
        // The raw pointer has to be taken before the move, because the unique_ptr is null
        // afterwards and Frame still needs to reach the clock.
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<App>(std::move(config));
    }
    // Simulated time moves by the fixed step however long the real frame took, so the same number
    // of iterations covers the same span of simulated time on a slow machine and a fast one.
    void Frame() {
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }

    int BuildScreen() {
        int widgets = 0;
        RectTransform* root = RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* view = RectTransform::Create("List", root);
        view->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -200});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        widgets += 2;
        content = RectTransform::Create("Content", view);
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(4);
        column->SetChildForceExpandHeight(false);
        // The content takes its height from what the column of rows asks for, so kRows can change
        // without a height being edited here.
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        for (int i = 0; i < kRows; ++i) {
            RectTransform* row = RectTransform::Create("Row", content);
            row->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex(0x2E3B4A));
            auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            rowLayout->SetPadding({8, 8, 8, 8});
            rowLayout->SetSpacing(8);
            RectTransform* icon = RectTransform::Create("Icon", row);
            icon->gameObject()->AddComponent<Image>();
            RectTransform* name = RectTransform::Create("Name", row);
            name->gameObject()->AddComponent<Text>()->SetText("지휘관 " + std::to_string(i));
            RectTransform* value = RectTransform::Create("Value", row);
            Text* v = value->gameObject()->AddComponent<Text>();
            v->SetText(std::to_string(i * 1000));
            // Pushed in row order, so values[i] belongs to row i and its transform's parent is
            // that row. The tween benchmark relies on both facts to find the row's Image.
            values.push_back(v);
            RectTransform* button = RectTransform::Create("Button", row);
            button->gameObject()->AddComponent<Image>();
            button->gameObject()->AddComponent<Button>();
            RectTransform* label = RectTransform::Create("Label", button);
            label->gameObject()->AddComponent<Text>()->SetText("강화");
            RectTransform* toggle = RectTransform::Create("Toggle", row);
            toggle->gameObject()->AddComponent<Image>();
            Toggle* t = toggle->gameObject()->AddComponent<Toggle>();
            RectTransform* check = RectTransform::Create("Check", toggle);
            t->SetGraphic(check->gameObject()->AddComponent<Image>());
            widgets += 8;
        }
        return widgets;
    }
};

// Runs five untimed frames. Each benchmark calls this before it reads the allocation counter, so
// the work of the first frames after construction stays out of the result.
void Settle(World& w) {
    for (int i = 0; i < 5; ++i) w.Frame();
}

// The baseline: the same App and clock with no screen built, so the other timings can be set
// against the cost of the bare frame.
void BM_EmptyAppFrame(benchmark::State& state) {
    World w;
    Settle(w);
    long before = g_allocations;
    for (auto _ : state) w.Frame();
    // An average over the run: 30 allocations in 10 iterations would be reported as 3.
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyAppFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame2000Widgets(benchmark::State& state) {
    World w;
    int widgets = w.BuildScreen();
    Settle(w);
    // Read after Settle, so the passes that first laid out the screen are left out. The counter
    // below is the total for the whole run, not a value per frame.
    long passes = UiSystem::Get().layout().passCount();
    long before = g_allocations;
    for (auto _ : state) w.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.counters["layout_passes"] = static_cast<double>(UiSystem::Get().layout().passCount() - passes);
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_IdleFrame2000Widgets)->Unit(benchmark::kMicrosecond);

// The same screen with 200 endless tweens running: 100 row fades and 100 label moves.
void BM_Frame2000WidgetsWith200Tweens(benchmark::State& state) {
    World w;
    w.BuildScreen();
    for (int i = 0; i < 100; ++i) {
        // Only the first 100 of the 250 rows are animated. The value label was created directly
        // under its row, so its parent is the row that carries the Image to fade.
        auto* row = w.values[static_cast<size_t>(i)]->transform()->parent();
        tween::Fade(row->gameObject()->GetComponent<Image>(), 0.2f, 0.8f).SetLoops(-1, LoopType::Yoyo);
        auto* label = static_cast<RectTransform*>(w.values[static_cast<size_t>(i)]->transform());
        // Endless loops keep all 200 tweens alive however many iterations the library chooses;
        // finite ones could end partway and make later frames cheaper.
        tween::AnchorPosY(label, 6.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    Settle(w);
    long before = g_allocations;
    for (auto _ : state) w.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = tween::ActiveCount();
}
BENCHMARK(BM_Frame2000WidgetsWith200Tweens)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOneLabelChanged(benchmark::State& state) {
    World w;
    w.BuildScreen();
    Settle(w);
    long before = g_allocations;
    long n = 0;
    for (auto _ : state) {
        // Walks through the rows and wraps around: n = 251 writes "251" into row 1. Building the
        // string is inside the timed loop, so it is part of the measured cost.
        w.values[static_cast<size_t>(n % kRows)]->SetText(std::to_string(n));
        ++n;
        w.Frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithOneLabelChanged)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDraggingTheList(benchmark::State& state) {
    World w;
    w.BuildScreen();
    Settle(w);
    Vec2 p{360, 400};
    // The press gets a frame of its own before the counter is read, so only moves are measured. No
    // end of the touch is injected, so the finger stays down for the whole loop.
    Input::InjectTouch(0, TouchPhase::Began, p);
    w.Frame();
    long before = g_allocations;
    float dir = 1;
    for (auto _ : state) {
        p.y += dir * 6;
        // From 400 the finger climbs by 6 a frame to 1006, turns, comes down to 298 and turns
        // again. The next step after a turn lands back inside the range (1000 or 304), so the
        // direction cannot flip twice in a row.
        if (p.y > 1000 || p.y < 300) dir = -dir;
        Input::InjectTouch(0, TouchPhase::Moved, p);
        w.Frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWhileDraggingTheList)->Unit(benchmark::kMicrosecond);

}  // namespace
