// RunUntil's two limits: a wait cut short by real time must not read as a game that stopped
// within its game time, and the real-time budget is the one the options give.
#include "engine/testing/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using engine::testing::Harness;
using engine::testing::HarnessOptions;

struct LimitCase {
    const char* name;
    double wallSeconds;
    double gameSeconds;
    int frameMillis;  // real time each frame takes
    const char* named;  // the limit the failure names
};

TEST(HarnessRunUntil, AWaitThatNeverHoldsNamesTheLimitItHit) {
    const LimitCase cases[] = {
        // 0.5 s of game time is 20 frames: well inside the wall budget.
        {"game time", 20, 0.5, 0, "s of game time"},
        // 1000 s of game time would take 400 s at 10 ms a frame: the wall budget ends it first.
        {"wall time", 0.2, 1000, 10, "s of wall time"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions options;
        options.wallSeconds = c.wallSeconds;
        Harness h(options);
        int frames = 0;
        const auto frameMillis = std::chrono::milliseconds(c.frameMillis);
        const auto slowNever = [&] {
            ++frames;
            std::this_thread::sleep_for(frameMillis);
            return false;
        };
        bool held = true;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NONFATAL_FAILURE(held = h.RunUntil(slowNever, c.gameSeconds, "never"), c.named);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(held);
        EXPECT_LT(wall, c.wallSeconds + 2) << "gave up on time";
        if (c.frameMillis == 0) {
            EXPECT_NEAR(frames, 21, 1) << "20 frames of 25 ms, then the last look";
        }
    }
}

}  // namespace
