// The game client: settings, the app, the scene registry, the window and the frame loop.
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/demo/DemoScene.h"

#include "app/AutoPlay.h"
#include "app/GameSetup.h"
#include "app/SettingRules.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/ExitStatus.h"

#include "engine/settings/Settings.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counts frames and quits after the requested number (smoke runs and CI).
class FrameLimit : public engine::Behaviour {
public:
    explicit FrameLimit(int frames) : left_(frames) {}
    void Update() override {
        // With 3 frames the count goes 2, 1, 0 and the third Update quits.
        if (--left_ <= 0) engine::Application::Quit();
    }

private:
    int left_;
};

constexpr int kBadArguments = engine::kExitBadArguments;

// A flag's value check whose failure reads as one short line ("--frames: takes ..."), where the
// library's own range checks print their whole numeric range.
CLI::Validator WholeNumberFrom(int min, const std::string& takes) {
    // CLI11 reads an empty result as accepted and other text as the error to report.
    return CLI::Validator(
        [min, takes](const std::string& v) {
            int n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character that does not fit, so the end pointer is
            // checked too: 60x parses as 60 and is still refused. An empty value, a leading plus
            // and a number too large for int fail through the error code.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < min) return "takes " + takes;
            return std::string();
        },
        "", "");
}

// The first line of a library message, kept short, with the way to the full list.
std::string OneLine(std::string message) {
    // Without a line break find returns npos, and substr then keeps the whole message.
    message = message.substr(0, message.find('\n'));
    // 157 characters and three dots make 160, the longest message let through uncut.
    if (message.size() > 160) message = message.substr(0, 157) + "...";
    return message;
}

// Writes to stderr directly, not through the log, and returns the status so that main can report
// and leave in one statement.
int Fail(int status, const std::string& reason) {
    std::fprintf(stderr, "gameclient: %s\n", reason.c_str());
    return status;
}

}  // namespace

// Arguments, data folder and settings are settled before the App exists, and their failures leave
// through Fail with one line on stderr. From the App on, failures go to the log.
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
    cli.add_option("--frames", frames, "quit after this many frames (0: run until quit)")->check(WholeNumberFrom(0, "a whole number of 0 or more"));
    cli.add_option("--fixed-fps", fixedFps, "every frame advances exactly 1/N s of game time")->check(WholeNumberFrom(1, "a whole number of 1 or more"));
    cli.add_option("--screenshot", screenshot, "write the last frame to this PNG file");
    auto* windowedFlag = cli.add_flag("--windowed", windowed, "open a window (the default on a desktop)");
    auto* fullscreenFlag = cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    cli.add_option("--resolution", resolution, "window size WxH in screen points (default 540x960)")
        ->check([](const std::string& v) {
            int w, h;
            return engine::sdl::ParseResolution(v, &w, &h) ? std::string() : std::string("takes WxH, as 540x960");
        }, "", "");
    cli.add_flag("--headless", headless, "no window and no audio device");
    cli.add_flag("--nosound", nosound, "no audio device");
    cli.add_flag("--verbose", verbose, "log at debug level");
    cli.add_flag("--autoplay", autoplay, "tap through the start-up as a guest and quit on the home screen (smoke runs)");
    // Giving both flags becomes a parse error. The windowed value itself is read only in the
    // headless check below, since a window is what a run gets without --fullscreen.
    windowedFlag->excludes(fullscreenFlag);
    // The two help exceptions derive from ParseError in CLI11, so they have to be caught first;
    // otherwise --help would end as a bad argument.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(kBadArguments, OneLine(e.what()) + " (gameclient --help lists the flags)");
    }
    if (headless && (windowed || fullscreen || !resolution.empty())) {
        return Fail(kBadArguments, "--headless opens no window; drop --windowed, --fullscreen and --resolution");
    }
    if (verbose) engine::Log::SetLevel(engine::LogLevel::Debug);

    engine::AudioSettings audio;
    audio.output = headless || nosound ? engine::AudioOutput::Silent : engine::AudioOutput::Device;
    engine::AudioSystem::Configure(audio);

    engine::AppConfig config;
    config.dataFolder = engine::Application::DataFolderPath(
        dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
    {
        std::string error;
        if (!engine::Application::PrepareDataFolder(config.dataFolder, &error)) {
            return Fail(engine::kExitDataFolderUnusable, error + " (--data-dir picks another)");
        }
    }
    // Held until the App below has saved its preferences and gone.
    std::unique_ptr<engine::DataFolderLock> folderLock;
    {
        std::string error;
        engine::DataFolderLock::Outcome outcome{};
        folderLock = engine::DataFolderLock::Acquire(config.dataFolder, &outcome, &error);
        if (!folderLock) {
            // A folder held by another run gets its own exit status, so a calling script can tell
            // it from a folder that cannot be used.
            return Fail(outcome == engine::DataFolderLock::Outcome::InUse ? engine::kExitDataFolderInUse
                                                                           : engine::kExitDataFolderUnusable,
                        error);
        }
    }
    if (const char* lang = std::getenv("LANG"); lang && *lang) {
        std::string id(lang);
        // Drops the encoding: en_US.UTF-8 becomes en_US, and a value without a dot stays whole.
        config.systemLanguage = id.substr(0, id.find('.'));
    }
    {
        engine::Settings& settings = engine::Settings::Global();
        std::filesystem::path file = configFile.empty() ? config.dataFolder / "settings.toml" : std::filesystem::path(configFile);
        std::string error;
        // A file named with --config is loaded without asking whether it exists, while the default
        // settings.toml is skipped when absent.
        if ((!configFile.empty() || std::filesystem::exists(file)) && !settings.LoadFile(file, &error)) {
            return Fail(kBadArguments, OneLine(error));
        }
        for (const std::string& o : overrides) {
            if (!settings.Override(o)) return Fail(kBadArguments, "--set takes key=value, got '" + o + "'");
        }
        // Checked after the file and the overrides are both in, so one pass covers the values the
        // run will use.
        if (!settings.Check(app::SettingRules(), &error)) return Fail(kBadArguments, error);
    }
    // Stays null without --fixed-fps. The config takes ownership of the clock and is then moved
    // into the App, so this plain pointer is kept for the frame loop.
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

    // Has to follow the registrations above; a mistyped --scene then ends the run before a window
    // opens.
    if (!engine::SceneRegistry::Has(scene)) {
        engine::Log::Error("no scene named '{}' is registered in this build", scene);
        return engine::kExitFailure;
    }

    engine::sdl::BackendOptions display;
    display.headless = headless;
    display.window.fullscreen = fullscreen;
    // The flag's check has already accepted this text, so the result is not tested again.
    if (!resolution.empty()) engine::sdl::ParseResolution(resolution, &display.window.width, &display.window.height);
    display.screenshot = screenshot;
    std::string error;
    // Declared after the App, so it is destroyed before the App it was started with.
    auto backend = engine::sdl::Backend::Start(app, display, &error);
    if (!backend) {
        engine::Log::Error("cannot open the window: {} (--headless runs without one)", error);
        return engine::kExitFailure;
    }

    engine::SceneManager::LoadScene(scene);
    if (frames > 0) {
        engine::GameObject* limit = engine::GameObject::Create("FrameLimit");
        // The counter has to outlive scene changes, or the run would lose its frame limit at the
        // first one.
        engine::DontDestroyOnLoad(limit);
        limit->AddComponent<FrameLimit>(frames);
    }
    if (autoplay) {
        // The callback holds references to main's locals while its holder is static, so it may be
        // called only while main is running, as it is inside RunFrames.
        app::AutoPlay::Create();
        // A road that leaves the screen worth a picture takes it there, not at its last frame.
        if (!screenshot.empty()) app::AutoPlay::SetCapture([&backend, &screenshot] { backend->SaveScreenshot(screenshot); });
    }
    engine::sdl::LoopOptions loop;
    loop.fixedFps = fixedFps;
    loop.clock = steppedClock;
    // With --headless --fixed-fps 30, 300 frames cover 10 s of game time without waiting for the
    // wall clock; with a window the same run is still paced.
    loop.pace = !(headless && fixedFps > 0);  // a stepped headless run goes as fast as it can
    engine::sdl::RunFrames(app, loop);

    // The loop is over by now, so this Quit serves to set the exit status returned below.
    if (autoplay && !app::AutoPlay::ReachedHome()) {
        engine::Application::Quit(engine::kExitAutoplayUnfinished, "the scripted player ended before the home screen");
    }
    // Saves here only if no picture was taken during the run, so one taken by the scripted player
    // on its road is not replaced by the last frame.
    if (!screenshot.empty() && !backend->screenshotTaken() && !backend->SaveScreenshot(screenshot)) {
        // A failure status the run already set outranks the failed picture, which alone gives the
        // general failure.
        return engine::Application::exitStatus() != 0 ? engine::Application::exitStatus() : engine::kExitFailure;
    }
    return engine::Application::exitStatus();
}
