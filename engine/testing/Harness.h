#pragma once
// A headless App with a stepped clock, for tests of every layer.
#include "engine/core/App.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine::testing {

struct HarnessOptions {
    std::string systemLanguage = "ko_KR";
    uint32_t seed = 12345;
    double frameSeconds = 1.0 / 40.0;  // the game's frame rate
    bool keepDataFolder = false;       // for debugging a failing test
    std::filesystem::path dataFolder{};  // an existing folder to start in (kept); empty: a fresh one
    // RunUntil's cap on real time, so a wait that can never hold does not stall the suite. A long
    // run of the whole game (a full battle under the sanitizers) needs more on a loaded machine.
    double wallSeconds = 20;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    App& app() { return *app_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    double frameSeconds() const { return options_.frameSeconds; }

    // One frame of `dt` seconds (the clock advances first).
    void Step(double dt);
    void Step() { Step(options_.frameSeconds); }
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    // Steps frames until `pred` holds; fails the current test with `what` after maxSeconds of game
    // time or the options' wall seconds of real time, whichever comes first, naming the limit that
    // was hit and the game time played. Returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds, const std::string& what = "condition");

    // While a test waits on something outside the process (the local server), each frame also
    // waits this long in real time, so game time does not race ahead of the answers.
    void SetWallTimePerFrame(std::chrono::microseconds wait) { wallPerFrame_ = wait; }

    // Simulates a restart: the App is torn down (preferences saved) and a new one is built on the
    // same data folder.
    void Restart();

private:
    void Build();
    HarnessOptions options_;
    std::filesystem::path dataFolder_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<App> app_;
    std::chrono::microseconds wallPerFrame_{0};
};

}  // namespace engine::testing
