/*
 * Checks that messages under the chosen level do not reach the sink.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TEST(Log, LinesBelowTheLevelAreDropped) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    engine::Log::SetLevel(engine::LogLevel::Info);
    engine::Log::Debug("body {}", 1);
    engine::Log::Info("started {}", "ok");
    // Drop the sink here, as it holds a reference to the local lines.
    engine::Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "started ok");
}
}  // namespace
