#pragma once
// The game's frame loop for the desktop: frames until Application::Quit, paced in real time.
#include <chrono>

namespace engine {
class App;
class ManualClock;
}  // namespace engine

namespace engine::sdl {

struct LoopOptions {
    // > 0: every frame advances exactly 1/fixedFps seconds of the App's (manual) clock, however
    // long it really took, so a run is the same every time.
    int fixedFps = 0;
    ManualClock* clock = nullptr;  // the App's clock, needed with fixedFps
    // Sleep out the rest of each frame's share of Application::targetFrameRate.
    bool pace = true;
};

// Returns the number of frames run.
long RunFrames(App& app, const LoopOptions& options);

}  // namespace engine::sdl
