/*
 * Runs the App frame by frame until it quits, with either a fixed time step or measured time, and
 * sleeps off what is left of each frame.
 */
#include "engine/sdl/FrameLoop.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <thread>

namespace engine::sdl {

long RunFrames(App& app, const LoopOptions& options) {
    using clock = std::chrono::steady_clock;
    // Without a clock to advance, fixedFps is ignored and real time is used.
    const bool fixed = options.fixedFps > 0 && options.clock;
    const double step = fixed ? 1.0 / options.fixedFps : 0;
    double last = app.clock().Now();
    long frames = 0;
    // Checked between frames only, so the frame that asks to quit still finishes.
    while (!app.state.quit) {
        const auto started = clock::now();
        double dt;
        if (fixed) {
            options.clock->Advance(step);
            dt = step;
        } else {
            const double now = app.clock().Now();
            // A long stall is cut to maximumDeltaTime and the excess is dropped, because `last`
            // still moves to now.
            dt = std::min(now - last, app.time.maximumDeltaTime);
            last = now;
        }
        app.RunFrame(dt);
        ++frames;
        const int fps = app.state.targetFrameRate;
        if (options.pace && fps > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            const auto spent = clock::now() - started;
            // At 60 fps the budget is 16.7 ms; after 5 ms of work it sleeps 11.7 ms.
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    return frames;
}

}  // namespace engine::sdl
