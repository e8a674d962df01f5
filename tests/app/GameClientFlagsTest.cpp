// The game binary as a player or a script starts it: flags, exit codes, the headless screenshot.
#include "Processes.h"
#include "Screenshot.h"

#include "engine/sdl/demo/DemoScene.h"
#include "engine/testing/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace apptest;
using engine::sdl::demo::Layout;

namespace {

// Starts the real game binary as a child process with chosen flags and judges it from outside, by
// exit code, printed output and a saved picture. SetUp makes a fresh temporary folder, Game puts
// the data directory inside it, and TearDown deletes the folder with whatever the run left there.
// The tests tell three exit codes apart: 0 for a completed run, 2 for a refused command line, and
// 1 for accepted flags whose run cannot go on.
class GameClient : public ::testing::Test {
protected:
    std::filesystem::path folder;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array;
        // afterwards it holds the real path.
        char pattern[] = "/tmp/gameclient-app-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    RunResult Game(std::vector<std::string> args) {
        const std::vector<std::string> command = apptest::GameCommand((folder / "data").string());
        // The command goes in front because its first element is the program to start; the
        // caller's flags follow the common ones.
        args.insert(args.begin(), command.begin(), command.end());
        // No display: a test that needs a window brings its own server.
        return apptest::Run(args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    }
};

TEST_F(GameClient, HelpListsEveryFlag) {
    const RunResult r = Game({"--help"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* flag : {"--data-dir", "--scene", "--frames", "--fixed-fps", "--screenshot", "--windowed",
                             "--fullscreen", "--resolution", "--headless", "--nosound", "--verbose", "--config", "--set",
                             "--help"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag << " missing from:\n" << r.output;
    }
}

TEST_F(GameClient, BadFlagsExitWithTwo) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--no-such-flag"},
             {"--resolution", "wide"},
             {"--fixed-fps", "0"},
             {"--windowed", "--fullscreen"},
             {"--headless", "--fullscreen"},
             {"--headless", "--config", "/nonexistent/settings.toml"},
             {"--headless", "--set", "no-equals-sign"},
         }) {
        const RunResult r = Game(args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ":\n" << r.output;
    }
}

TEST_F(GameClient, AnUnknownSceneIsNamedAndExitsWithOne) {
    const RunResult other = Game({"--headless", "--scene", "NoSuchScene"});
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_NE(other.output.find("NoSuchScene"), std::string::npos) << other.output;
}

TEST_F(GameClient, WithoutADisplayAWindowRunFailsPlainly) {
    const RunResult r = Game({"--scene", "DemoScene", "--frames", "2", "--nosound"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST_F(GameClient, HeadlessDemoScreenshotAtTheReferenceSize) {
    const auto file = folder / "demo.png";
    // Twenty frames at a fixed 40 per second put the picture at 20 / 40 = 0.5 s of scene time,
    // however fast the machine is.
    const RunResult r =
        Game({"--headless", "--scene", "DemoScene", "--frames", "20", "--fixed-fps", "40", "--screenshot", file.string()});
    // A failed run stops the test here with its output, before a missing picture could hide the
    // cause.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    EXPECT_TRUE(engine::testing::Near(shot.At(Layout::kImage.center()), engine::Color::FromHex(0xF28C28)));
}

}  // namespace
