/*
 * Runs the SDL backend without a window and the frame loop on a manual clock, and checks
 * screenshots, frame timing, resolution parsing and letterboxing. Small behaviours end a run by
 * calling Application::Quit from Update at a known frame. The screenshot test reads the written
 * PNG back and compares pixels, while the loop tests compare the number of frames with the time
 * that passed. The last two groups call plain functions with tables of input.
 */
#include "engine/sdl/Backend.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/testing/Harness.h"
#include "engine/testing/OffscreenFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

class QuitAt : public Behaviour {
public:
    QuitAt(int frame, Image* image) : frame_(frame), image_(image) {}
    void Update() override {
        // Acts in one chosen frame only, so the colour change and the quit fall into the same
        // frame.
        if (Time::frameCount() != frame_) return;
        if (Image* i = image_.Get()) i->SetColor({1, 0, 0, 1});  // what the kept frame shows
        Application::Quit();
    }

private:
    int frame_;
    // A handle is asked for its object on each use, and the null check above covers an image that
    // is gone.
    Handle<Image> image_;
};

// A file that cannot be opened yields no bytes, and decoding those gives null, so callers test the
// result.
std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Texture2D::Decode(bytes, file.string());
}

TEST(Backend, HeadlessScreenshotKeepsTheFrameInWhichTheAppQuit) {
    engine::testing::Harness h;
    const auto file = h.dataFolder() / "last.png";
    sdl::BackendOptions options;
    options.headless = true;
    options.screenshot = file;
    std::string error;
    auto backend = sdl::Backend::Start(h.app(), options, &error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);

    RectTransform* root = RectTransform::Create("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* box = RectTransform::Create("box", root);
    // The box covers x 100 to 300 and y 100 to 200, so the pixel (200, 150) checked below is its
    // middle and (50, 50) is background.
    box->SetLayout({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    Image* image = box->gameObject()->AddComponent<Image>();
    image->SetColor({0, 0, 1, 1});
    // Counted from the current frame: three steps pass without a picture and the fourth one quits.
    root->gameObject()->AddComponent<QuitAt>(h.app().time.frameCount + 4, image);

    h.StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(backend->renderer()->framesDrawn(), 0);  // off screen, only the kept frame is drawn
    h.Step();
    ASSERT_TRUE(backend->screenshotTaken());
    auto png = ReadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 720);
    EXPECT_EQ(png->height(), 1280);
    // Red and not the initial blue proves that the picture was drawn after the Update that quit.
    EXPECT_TRUE(engine::testing::Near(png->GetPixel(200, 150), {1, 0, 0, 1}));
    EXPECT_TRUE(engine::testing::Near(png->GetPixel(50, 50), sdl::FrameRenderer::kBackground));
}

TEST(Backend, HeadlessWithoutAScreenshotDrawsNothing) {
    engine::testing::Harness h;
    sdl::BackendOptions options;
    options.headless = true;
    auto backend = sdl::Backend::Start(h.app(), options, nullptr);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->renderer(), nullptr);
    EXPECT_EQ(backend->window(), nullptr);
    h.StepFrames(2);
    // Asked for one anyway, it draws the state as it is.
    const auto file = h.dataFolder() / "now.png";
    EXPECT_TRUE(backend->SaveScreenshot(file));
    EXPECT_TRUE(ReadPng(file));
}

class StopAfter : public Behaviour {
public:
    explicit StopAfter(int frames) : left_(frames) {}
    void Update() override {
        // Quits during the given number of updates, counting the current one. The number must be
        // at least 1, since 0 would go straight to -1 and miss the test.
        if (--left_ == 0) Application::Quit();
    }

private:
    int left_;
};

TEST(FrameLoop, AFixedRateAdvancesExactlyOneStepPerFrame) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("gameclient-loop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        AppConfig config;
        config.dataFolder = folder;
        config.openPrefs = false;
        auto clock = std::make_unique<ManualClock>();
        // Taken before the move below hands the clock to the app; it stays valid only as long as
        // the app owns the clock.
        ManualClock* manual = clock.get();
        config.clock = std::move(clock);
        App app(std::move(config));
        // Deliberately far from 30: the fixed rate has to set the step whatever the target says.
        Application::SetTargetFrameRate(1000);
        GameObject::Create("stop")->AddComponent<StopAfter>(12);
        sdl::LoopOptions loop;
        loop.fixedFps = 30;
        loop.clock = manual;
        // Without pacing the loop does not wait, so 0.4 s of simulated time passes without taking
        // that long.
        loop.pace = false;
        EXPECT_EQ(sdl::RunFrames(app, loop), 12);
        EXPECT_DOUBLE_EQ(manual->Now(), 12.0 / 30.0);
        EXPECT_NEAR(Time::timeAsDouble(), 12.0 / 30.0, 1e-9);
        EXPECT_NEAR(Time::deltaTime(), 1.0f / 30.0f, 1e-7f);
    }
    // The inner scope has ended, so the app is destroyed before its data folder is removed.
    std::filesystem::remove_all(folder);
}

TEST(FrameLoop, PacingHoldsFramesToTheTargetRate) {
    engine::testing::Harness h;  // a manual clock that nobody advances: real time is what paces
    Application::SetTargetFrameRate(100);
    GameObject::Create("stop")->AddComponent<StopAfter>(10);
    const auto start = std::chrono::steady_clock::now();
    sdl::LoopOptions loop;
    EXPECT_EQ(sdl::RunFrames(h.app(), loop), 10);
    // Ten frames at 100 per second take 100 ms; 90 ms covers the nine gaps between them, in case
    // the first or last is not waited for.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
}

TEST(Resolution, ParsesWidthByHeight) {
    int w = 0, h = 0;
    EXPECT_TRUE(sdl::ParseResolution("540x960", &w, &h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_TRUE(sdl::ParseResolution("1080X1920", &w, &h));
    EXPECT_EQ(h, 1920);
    // Covers missing parts, a third part, a sign, zero, spaces and a number that is too large.
    for (const char* bad : {"", "540", "x960", "540x", "540x960x2", "-540x960", "0x960", "540 x 960", "99999x10"}) {
        EXPECT_FALSE(sdl::ParseResolution(bad, &w, &h)) << bad;
    }
}

}  // namespace

namespace {

TEST(Letterbox, FitsThePortraitCanvasAndCentresTheBars) {
    // The smaller of the two scales wins. For 800 by 800 that is 800 / 1280 = 0.625, so the area
    // is 450 wide and the remaining 350 pixels split into bars of 175.
    struct Case {
        int w, h;
        sdl::RenderTarget::Area expected;
    } cases[] = {
        {720, 1280, {0, 0, 720, 1280}},
        {540, 960, {0, 0, 540, 960}},
        {800, 800, {175, 0, 450, 800}},     // bars left and right
        {1280, 1024, {352, 0, 576, 1024}},  // a landscape screen
        {720, 1600, {0, 160, 720, 1280}},   // a taller phone: bars above and below
        {518, 921, {0, 0, 518, 921}},       // near enough the same shape: no bars
        {518, 940, {0, 10, 518, 920}},       // the scale does not divide evenly: floored
    };
    for (const Case& c : cases) {
        // For 518 by 940 the height is 1280 * 518 / 720, about 920.9, floored to 920. The same
        // value against a height of 921 is close enough to fill the screen.
        const auto a = sdl::RenderTarget::Letterbox(c.w, c.h, 720, 1280);
        EXPECT_EQ(a.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(a.height, c.expected.height) << c.w << "x" << c.h;
    }
}

}  // namespace
