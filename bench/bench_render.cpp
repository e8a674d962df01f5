// A frame of the demo scene drawn with SDL's software renderer into a surface at the reference
// resolution (720 × 1280): the scene alone, with 2,000 more widgets all on screen, and with 2,000
// widgets in a clipped list. References measured in the same run: clearing the target alone, and
// one texture blitted 2,000 times. Allocations per frame are counted; a steady frame makes none.
#include "AllocCounter.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/demo/DemoScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace engine;

// Each benchmark builds its own Bench, which ties an App on a hand-driven clock to a renderer on
// an offscreen target. The scene benchmarks load the demo, add widgets where wanted, run a few
// frames to settle, read the allocation counter and then enter the timed loop; Report turns the
// counter's growth into a per-frame figure. There, one Frame advances the clock and runs the app,
// whose Render hook calls the renderer's Draw. The two reference benchmarks run no app frame and
// draw straight to the target through SDL and the painter.
constexpr double kFrame = 1.0 / 40.0;

struct Bench {
    // Not owned: the App receives the clock through its config, so this pointer is good only while
    // app lives.
    ManualClock* clock = nullptr;
    std::unique_ptr<App> app;
    std::unique_ptr<sdl::RenderTarget> target;
    std::unique_ptr<sdl::FrameRenderer> frame;

    Bench() {
        AppConfig config;
        config.openPrefs = false;
        config.platform = "bench";
        config.dataFolder = std::filesystem::temp_directory_path();
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<App>(std::move(config));
        std::string error;
        target = sdl::RenderTarget::Offscreen(720, 1280, &error);
        if (!target) throw std::runtime_error(error);
        frame = std::make_unique<sdl::FrameRenderer>(*target);
        sdl::FrameRenderer* f = frame.get();
        // The hook holds a raw pointer to the renderer, so no frame may run once frame has been
        // reset.
        app->AddFrameHook(FramePhase::Render, [f] { f->Draw(); }, 1000);
    }
    // The renderer goes first, then the App, and target last, as members die after this body. Left
    // to member order alone, target would be destroyed before app.
    ~Bench() {
        frame.reset();
        app.reset();
    }
    void LoadDemo() {
        sdl::demo::RegisterDemoScene();
        SceneManager::LoadScene(sdl::demo::kSceneName);
    }
    // The clock and the frame get the same step, 0.025 s, so simulated time doesn't depend on how
    // long a frame really takes to draw.
    void Frame() {
        clock->Advance(kFrame);
        app->RunFrame(kFrame);
    }
    // Five frames, 0.125 s of simulated time, run outside the timed loop so that first-frame work
    // stays out of both the timing and the allocation count.
    void Settle() {
        for (int i = 0; i < 5; ++i) Frame();
    }
};

// An opaque 32 × 21 icon, drawn at its size as UI art is.
std::shared_ptr<Sprite> IconSprite() {
    auto t = std::make_shared<Texture2D>(32, 21);
    for (int y = 0; y < 21; ++y) {
        // Red and blue vary with position and stay within 0 to 1: red ends at 0.2 + 31/64, about
        // 0.68, and blue at 0.8 - 20/42, about 0.32.
        for (int x = 0; x < 32; ++x) t->SetPixel(x, y, {0.2f + x / 64.0f, 0.5f, 0.8f - y / 42.0f, 1});
    }
    return Sprite::FromTexture(t);
}

// 1,000 cells of an icon and a number, 20 across and 50 down: 2,000 widgets, all visible.
int AddGrid() {
    RectTransform* root = RectTransform::Create("Grid canvas");
    root->gameObject()->AddComponent<Canvas>()->SetSortingOrder(1);
    auto icon = IconSprite();
    for (int i = 0; i < 1000; ++i) {
        // The cells tile the reference resolution exactly: 20 × 36 = 720 and 50 × 25.6 = 1280.
        // Cell 45 is column 5, row 2, so it starts at (180, 51.2). With the offset of 2, a 32 × 21
        // icon still ends inside its cell.
        const float x = (i % 20) * 36.0f, y = (i / 20) * 25.6f;
        RectTransform* cell = RectTransform::Create("Icon", root);
        cell->SetLayout({0, 0}, {0, 0}, {0, 0}, {x + 2, y + 2}, {32, 21});
        cell->gameObject()->AddComponent<Image>()->SetSprite(icon);
        RectTransform* label = RectTransform::Create("Count", cell);
        // Anchors from 0 to 1 with no extra size stretch the label over its icon, so the number is
        // centred on it.
        label->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Text* t = label->gameObject()->AddComponent<Text>();
        t->SetText(std::to_string(i));
        t->SetFontSize(14);
        t->SetAlignment(TextAnchor::MiddleCenter);
    }
    return 2000;
}

// 250 rows of 8 widgets in a clipped list over the lower half of the screen.
int AddList() {
    RectTransform* root = RectTransform::Create("List canvas");
    root->gameObject()->AddComponent<Canvas>()->SetSortingOrder(1);
    RectTransform* view = RectTransform::Create("View", root);
    view->SetLayout({0, 0}, {0, 0}, {0, 0}, {20, 20}, {680, 520});
    view->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex(0x1B2430));
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = RectTransform::Create("Content", view);
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    auto icon = IconSprite();
    // The eight widgets of a row are its background, icon, name, value, button, button label,
    // badge and dot; the view's own background is left out of the returned 2,000. With rows 60
    // high and 4 apart, the list needs 250 × 60 + 249 × 4 = 15,996 units against a view of 520, so
    // nearly all of it lies outside the clip.
    for (int i = 0; i < 250; ++i) {
        RectTransform* row = RectTransform::Create("Row", content);
        row->SetSizeDelta({680, 60});
        row->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex(0x2E3B4A));
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetPadding({8, 8, 8, 8});
        h->SetSpacing(8);
        RectTransform::Create("Icon", row)->gameObject()->AddComponent<Image>()->SetSprite(icon);
        RectTransform::Create("Name", row)->gameObject()->AddComponent<Text>()->SetText("지휘관 " + std::to_string(i));
        RectTransform::Create("Value", row)->gameObject()->AddComponent<Text>()->SetText(std::to_string(i * 1000));
        RectTransform* button = RectTransform::Create("Button", row);
        button->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex(0xF28C28));
        RectTransform::Create("Label", button)->gameObject()->AddComponent<Text>()->SetText("강화");
        RectTransform* badge = RectTransform::Create("Badge", row);
        badge->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex(0x3CB371));
        RectTransform::Create("Dot", badge)->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex(0xD9534F));
    }
    return 2000;
}

// Call it after the timed loop, when iterations() holds the number of frames run. The caller must
// take allocsBefore after its setup, or setup allocations are spread over the frames.
void Report(benchmark::State& state, long allocsBefore) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - allocsBefore) / static_cast<double>(state.iterations());
}

void BM_ClearOnly(benchmark::State& state) {
    Bench b;
    SDL_Renderer* r = b.target->renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        b.frame->painter().FillRect(b.frame->painter().bounds(), sdl::FrameRenderer::kBackground);
        // SDL may queue render commands; the flush makes it carry them out inside the timed
        // iteration.
        SDL_RenderFlush(r);
    }
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMicrosecond);

void BM_Blit2000(benchmark::State& state) {
    Bench b;
    auto sprite = IconSprite();
    // Looked up once before the loop, so the timing holds only the clear and the copies.
    const sdl::TextureRef* tex = b.frame->textures().Get(sprite->texture());
    SDL_Renderer* r = b.target->renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < 2000; ++i) {
            // 40 columns 18 apart and 50 rows 25 apart: blit 45 lands at (90, 25). Neighbours in a
            // row overlap, as each is 32 wide.
            const SDL_FRect dst{static_cast<float>((i % 40) * 18), static_cast<float>((i / 40) * 25), 32, 21};  // as is
            SDL_RenderCopyF(r, tex->texture, nullptr, &dst);
        }
        SDL_RenderFlush(r);
    }
}
BENCHMARK(BM_Blit2000)->Unit(benchmark::kMicrosecond);

void BM_DemoScene(benchmark::State& state) {
    Bench b;
    b.LoadDemo();
    b.Settle();
    const long before = bench::g_allocations.load();
    for (auto _ : state) b.Frame();
    Report(state, before);
}
BENCHMARK(BM_DemoScene)->Unit(benchmark::kMicrosecond);

void BM_DemoScenePlus2000WidgetsOnScreen(benchmark::State& state) {
    Bench b;
    b.LoadDemo();
    b.Frame();
    // The widgets are added after the demo has had one frame, and Settle then runs frames with
    // both present before counting starts.
    state.counters["widgets"] = AddGrid();
    b.Settle();
    const long before = bench::g_allocations.load();
    for (auto _ : state) b.Frame();
    Report(state, before);
    state.counters["drawn"] = static_cast<double>(b.frame->ui().counts().drawn);
}
BENCHMARK(BM_DemoScenePlus2000WidgetsOnScreen)->Unit(benchmark::kMicrosecond);

void BM_DemoScenePlus2000WidgetsInAList(benchmark::State& state) {
    Bench b;
    b.LoadDemo();
    b.Frame();
    state.counters["widgets"] = AddList();
    b.Settle();
    const long before = bench::g_allocations.load();
    for (auto _ : state) b.Frame();
    Report(state, before);
    state.counters["drawn"] = static_cast<double>(b.frame->ui().counts().drawn);
    // Read next to "drawn", this shows how much of the list the clip kept from being drawn.
    state.counters["culled"] = static_cast<double>(b.frame->ui().counts().culled);
}
BENCHMARK(BM_DemoScenePlus2000WidgetsInAList)->Unit(benchmark::kMicrosecond);

}  // namespace
