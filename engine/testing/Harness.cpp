/*
 * Builds an App around a manually advanced clock and drives it one frame at a time for tests.
 * Build hands the clock over inside the App's config and keeps a raw pointer to it, so that Step
 * can move time forward before it runs a frame. The other stepping methods and RunUntil all come
 * down to Step. Whenever the App is torn down, that happens before its data folder is reused or
 * removed.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace engine::testing {

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    if (!options_.dataFolder.empty()) {
        dataFolder_ = options_.dataFolder;
        options_.keepDataFolder = true;
        Build();
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gameclient-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    // mkdtemp has replaced the X's in place, so the pattern now holds the real folder name.
    dataFolder_ = pattern;
    Build();
}

Harness::~Harness() {
    // The App saves preferences as it goes down, so the folder has to outlive it.
    app_.reset();
    if (!options_.keepDataFolder) {
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
}

void Harness::Build() {
    AppConfig config;
    config.dataFolder = dataFolder_;
    config.systemLanguage = options_.systemLanguage;
    config.seed = options_.seed;
    config.platform = "headless";
    auto clock = std::make_unique<ManualClock>();
    // The pointer is taken before the move gives the clock away; each Build replaces it along with
    // the App.
    clock_ = clock.get();
    config.clock = std::move(clock);
    app_ = std::make_unique<App>(std::move(config));
}

void Harness::Restart() {
    app_.reset();
    Build();
}

void Harness::Step(double dt) {
    clock_->Advance(dt);
    app_->RunFrame(dt);
    if (wallPerFrame_.count() > 0) std::this_thread::sleep_for(wallPerFrame_);
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Harness::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.06 s at 1/40 s per frame is 2.4, which gives 2 frames.
    int frames = static_cast<int>(seconds / options_.frameSeconds + 0.5);
    StepFrames(frames);
}

bool Harness::RunUntil(const std::function<bool()>& pred, double maxSeconds, const std::string& what) {
    const auto wallStart = std::chrono::steady_clock::now();
    double elapsed = 0;
    const std::chrono::duration<double> wallCap(options_.wallSeconds);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!pred()) {
        if (elapsed >= maxSeconds) {
            ADD_FAILURE() << "RunUntil: '" << what << "' did not hold within " << maxSeconds << " s of game time";
            return false;
        }
        // A slow machine is not a stuck game: say so, or a long run cut short reads as a hang.
        if (std::chrono::steady_clock::now() - wallStart > wallCap) {
            ADD_FAILURE() << "RunUntil: '" << what << "' did not hold within " << options_.wallSeconds
                          << " s of wall time (" << elapsed << " s of game time played, the game-time limit is "
                          << maxSeconds << " s)";
            return false;
        }
        Step();
        elapsed += options_.frameSeconds;
    }
    return true;
}

}  // namespace engine::testing
