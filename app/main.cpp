// The game client: settings, the app, the scene registry, the window and the frame loop.
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/demo/DemoScene.h"

#include "app/AutoPlay.h"
#include "app/GameSetup.h"

#include "engine/settings/Settings.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counts frames and quits after the requested number (smoke runs and CI).
class FrameLimit : public engine::Behaviour {
public:
    explicit FrameLimit(int frames) : left_(frames) {}
    void Update() override {
        if (--left_ <= 0) engine::Application::Quit();
    }

private:
    int left_;
};

constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"gameclient: the phone client of a turn-based strategy game, on the desktop"};
    std::string dataDir;
    std::string scene = "StartScene";
    std::string resolution;
    std::string screenshot;
    int frames = 0;
    int fixedFps = 0;
    bool autoplay = false;
    bool verbose = false, windowed = false, fullscreen = false, headless = false, nosound = false;
    std::string configFile;
    std::vector<std::string> overrides;
    cli.add_option("--data-dir", dataDir, "folder for preferences, caches and downloads");
    cli.add_option("--config", configFile, "settings file (TOML); default: settings.toml in the data folder if present");
    cli.add_option("--set", overrides, "a setting as key=value, over the settings file (repeatable)");
    cli.add_option("--scene", scene, "scene to start (DemoScene shows what the window draws)")->capture_default_str();
    cli.add_option("--frames", frames, "quit after this many frames (0: run until quit)")->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-fps", fixedFps, "every frame advances exactly 1/N s of game time")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", screenshot, "write the last frame to this PNG file");
    auto* windowedFlag = cli.add_flag("--windowed", windowed, "open a window (the default on a desktop)");
    auto* fullscreenFlag = cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    cli.add_option("--resolution", resolution, "window size WxH in screen points (default 540x960)")
        ->check([](const std::string& v) {
            int w, h;
            return engine::sdl::ParseResolution(v, &w, &h) ? std::string() : std::string("expected WxH, as 540x960");
        });
    cli.add_flag("--headless", headless, "no window and no audio device");
    cli.add_flag("--nosound", nosound, "no audio device");
    cli.add_flag("--verbose", verbose, "log at debug level");
    cli.add_flag("--autoplay", autoplay, "tap through the start-up as a guest and quit on the home screen (smoke runs)");
    windowedFlag->excludes(fullscreenFlag);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int rc = cli.exit(e);  // prints the help, or what was wrong
        return rc == 0 ? 0 : kBadArguments;
    }
    if (headless && (windowed || fullscreen || !resolution.empty())) {
        std::fprintf(stderr, "--headless opens no window; drop --windowed, --fullscreen and --resolution\n");
        return kBadArguments;
    }
    if (verbose) engine::Log::SetLevel(engine::LogLevel::Debug);

    engine::AudioSettings audio;
    audio.output = headless || nosound ? engine::AudioOutput::Silent : engine::AudioOutput::Device;
    engine::AudioSystem::Configure(audio);

    engine::AppConfig config;
    config.dataFolder = engine::Application::ResolveDataFolder(
        dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
    if (const char* lang = std::getenv("LANG"); lang && *lang) {
        std::string id(lang);
        config.systemLanguage = id.substr(0, id.find('.'));
    }
    {
        engine::Settings& settings = engine::Settings::Global();
        std::filesystem::path file = configFile.empty() ? config.dataFolder / "settings.toml" : std::filesystem::path(configFile);
        std::string error;
        if ((!configFile.empty() || std::filesystem::exists(file)) && !settings.LoadFile(file, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kBadArguments;
        }
        for (const std::string& o : overrides) {
            if (!settings.Override(o)) {
                std::fprintf(stderr, "--set expects key=value, got '%s'\n", o.c_str());
                return kBadArguments;
            }
        }
    }
    engine::ManualClock* steppedClock = nullptr;
    if (fixedFps > 0) {
        auto clock = std::make_unique<engine::ManualClock>();
        steppedClock = clock.get();
        config.clock = std::move(clock);
    }
    engine::App app(std::move(config));
    engine::Application::SetTargetFrameRate(60);
    engine::sdl::demo::RegisterDemoScene();
    app::RegisterGame();

    if (!engine::SceneRegistry::Has(scene)) {
        engine::Log::Error("no scene named '{}' is registered in this build", scene);
        return 1;
    }

    engine::sdl::BackendOptions display;
    display.headless = headless;
    display.window.fullscreen = fullscreen;
    if (!resolution.empty()) engine::sdl::ParseResolution(resolution, &display.window.width, &display.window.height);
    display.screenshot = screenshot;
    std::string error;
    auto backend = engine::sdl::Backend::Start(app, display, &error);
    if (!backend) {
        engine::Log::Error("cannot open the window: {} (--headless runs without one)", error);
        return 1;
    }

    engine::SceneManager::LoadScene(scene);
    if (frames > 0) {
        engine::GameObject* limit = engine::GameObject::Create("FrameLimit");
        engine::DontDestroyOnLoad(limit);
        limit->AddComponent<FrameLimit>(frames);
    }
    if (autoplay) app::AutoPlay::Create();
    engine::sdl::LoopOptions loop;
    loop.fixedFps = fixedFps;
    loop.clock = steppedClock;
    loop.pace = !(headless && fixedFps > 0);  // a stepped headless run goes as fast as it can
    engine::sdl::RunFrames(app, loop);

    if (!screenshot.empty() && !backend->screenshotTaken() && !backend->SaveScreenshot(screenshot)) return 1;
    return 0;
}
