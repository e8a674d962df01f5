// The real binaries: gameclient-server plays the sample game, and gameclient, headless on a
// stepped clock, plays its start-up as a guest until the home screen, then quits.
#include "Processes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Plays a whole client start against a live sample server, both as separate processes, and judges
// it by exit code, log and files. The server's address must be known first, since the client's
// flags are built from it.
TEST(GameClientRoad, TheHeadlessClientReachesTheHomeScreenOfTheSampleGame) {
    char pattern[] = "/tmp/gameclient-road-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    {
        // The inner block stops the server before the folder holding its answers is deleted.
        apptest::SampleServer server((folder / "answers").string());
        ASSERT_EQ(server.url().rfind("http://127.0.0.1:", 0), 0u) << server.url();
        std::vector<std::string> args = apptest::GameCommand((folder / "data").string());
        // 40000 frames at 40 per second allow 1000 s of game time.
        for (const char* a : {"--headless", "--fixed-fps", "40", "--autoplay", "--frames", "40000"}) args.push_back(a);
        for (const std::string& a : server.ClientFlags()) args.push_back(a);
        const apptest::RunResult r = apptest::Run(args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
        const auto home = r.output.find("home screen: ");
        ASSERT_NE(home, std::string::npos) << r.output;
        // Cuts out the home screen's own line, so that a level or sum logged elsewhere cannot
        // satisfy the checks below.
        const std::string line = r.output.substr(home, r.output.find('\n', home) - home);
        EXPECT_NE(line.find("LV.1"), std::string::npos) << line;
        EXPECT_NE(line.find("money 10,000"), std::string::npos) << line;
        EXPECT_TRUE(fs::exists(folder / "data" / "Localize"));
    }
    fs::remove_all(folder);
}

}  // namespace
