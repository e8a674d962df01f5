// The real binaries: each way the client can end, with the status and the one-line reason a
// script sees. gameclient plays headless on a stepped clock, with --autoplay answering every
// popup, against gameclient-server playing the sample game.
#include "Processes.h"

#include "engine/core/DataFolderLock.h"
#include "engine/core/ExitStatus.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are for exact comparison; a file that cannot be opened reads
// as empty text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A port of 127.0.0.1 on which nothing listens: bound, read, closed.
int ClosedPort() {
    // sin_port stays 0 from the zeroed struct, which makes bind pick a free port; getsockname then
    // tells which one it was.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        // A fallback port rather than an error code: the caller puts the result into a URL either
        // way.
        return 1;
    }
    ::close(fd);
    // The socket address holds the port in network byte order, so it is converted before use as a
    // number.
    return ntohs(a.sin_port);
}

// The lines of the output that start with "gameclient: ", the client's reasons for quitting.
std::vector<std::string> Reasons(const std::string& output) {
    // rfind with position 0 can match only at the start of the line, so a line that merely
    // mentions the prefix further on is not counted.
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("gameclient: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Gives each test its own temporary folder, which holds the data folders and server answers and is
// deleted afterwards. Play runs the scripted player against a sample server, while Game passes
// only the flags it is given.
class GameClientExit : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/gameclient-exit-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A scripted start against the sample game, with `extra` flags after the server's.
    apptest::RunResult Play(apptest::SampleServer& server, const std::vector<std::string>& extra,
                            const fs::path& data = {}, const std::string& frames = "40000") {
        // Without a folder of its own a run uses "data" under the test's folder. A frame count of
        // "0" means no limit, which the no-server test needs.
        std::vector<std::string> args = {GC_GAMECLIENT_BIN, "--data-dir", (data.empty() ? folder / "data" : data).string(),
                                         "--headless", "--fixed-fps", "40", "--autoplay", "--frames", frames};
        // The extra flags go last, after the server's, which is how the no-server test puts
        // another server.dev_url in place.
        for (const std::string& a : server.ClientFlags()) args.push_back(a);
        for (const std::string& a : extra) args.push_back(a);
        // Both display variables are passed empty, so that a run does not depend on the desktop
        // session the tests are started from.
        return apptest::Run(args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    }
    apptest::RunResult Game(const std::vector<std::string>& flags) {
        std::vector<std::string> args = {GC_GAMECLIENT_BIN};
        for (const std::string& f : flags) args.push_back(f);
        return apptest::Run(args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    }

    fs::path folder;
};

// What the server says at the version check, and what the client must end with.
TEST_F(GameClientExit, EachServerVerdictEndsWithItsOwnStatus) {
    struct Verdict {
        const char* what;
        const char* appVersion;  // the answer to the version check
        int status;
        const char* reason;
    };
    // Maintenance can arrive in two forms: a successful reply with server_state 0, or an error
    // code without data. The last case reports server_state 1, so only its version can stop the
    // client.
    const std::vector<Verdict> verdicts = {
        {"maintenance", R"({"ErrorCode":100,"msg":"success","data":{"server_state":0,"android_ver":"1.0.0"}})",
         engine::kExitMaintenance, "maintenance"},
        {"maintenance code", R"({"ErrorCode":10161,"msg":"maintenance"})", engine::kExitMaintenance, "maintenance"},
        {"another version", R"({"ErrorCode":100,"msg":"success","data":{"server_state":1,"android_ver":"9.9.9"}})",
         engine::kExitUpdateRequired, "another version"},
    };
    // One server serves all the rounds. The loop rewrites the answer file in the server's folder,
    // and the test relies on the next client getting the new text.
    apptest::SampleServer server((folder / "answers").string());
    ASSERT_FALSE(server.url().empty());
    for (const Verdict& v : verdicts) {
        SCOPED_TRACE(v.what);
        std::ofstream(folder / "answers" / "common" / "info_app_version.json", std::ios::trunc) << v.appVersion;
        // Each case has its own data folder, so nothing saved in one round can affect the next.
        const apptest::RunResult r = Play(server, {}, folder / v.what);
        EXPECT_EQ(r.exitCode, v.status) << r.output;
        const std::vector<std::string> reasons = Reasons(r.output);
        // An ASSERT, because reasons[0] is read below and must exist; the count also proves that
        // the client gives its reason just once.
        ASSERT_EQ(reasons.size(), 1u) << r.output;
        EXPECT_NE(reasons[0].find(v.reason), std::string::npos) << reasons[0];
        // The client has to stop at the version check, before the home screen is reported.
        EXPECT_EQ(r.output.find("home screen: "), std::string::npos);
    }
}

TEST_F(GameClientExit, NoServerEndsAfterTheLastRetryWithItsStatus) {
    apptest::SampleServer server((folder / "answers").string());
    ASSERT_FALSE(server.url().empty());
    // The sample server still supplies the usual flags; only the address the client calls is
    // changed, to a port that refuses connections.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    // A refused connection is tried for a second of wall time per request: no frame limit, the
    // run ends when the last retry has failed.
    const apptest::RunResult r = Play(server, {"--set", "server.dev_url=" + nowhere}, {}, "0");
    EXPECT_EQ(r.exitCode, engine::kExitServerUnreachable) << r.output;
    const std::vector<std::string> reasons = Reasons(r.output);
    ASSERT_EQ(reasons.size(), 1u) << r.output;
    EXPECT_NE(reasons[0].find("did not answer after"), std::string::npos) << reasons[0];
}

TEST_F(GameClientExit, TheScriptedPlayerEndingBeforeTheHomeScreenIsAFailure) {
    apptest::SampleServer server((folder / "answers").string());
    ASSERT_FALSE(server.url().empty());
    // At 40 frames a second, 20 frames are half a second of game time, against 1000 seconds for
    // the default 40000, so the limit ends the run early.
    const apptest::RunResult r = Play(server, {}, {}, "20");
    EXPECT_EQ(r.exitCode, engine::kExitAutoplayUnfinished) << r.output;
    EXPECT_EQ(Reasons(r.output).size(), 1u) << r.output;
}

TEST_F(GameClientExit, AnUnusableDataFolderIsNamedWithItsStatus) {
    std::ofstream(folder / "a-file") << "not a folder";
    // Two ways for a file to be in the way: the first path would need a folder created beneath a
    // file, the second is the file itself.
    for (const fs::path& data : {folder / "a-file" / "data", folder / "a-file"}) {
        SCOPED_TRACE(data.string());
        const apptest::RunResult r = Game({"--data-dir", data.string(), "--headless", "--scene", "DemoScene", "--frames", "2"});
        EXPECT_EQ(r.exitCode, engine::kExitDataFolderUnusable) << r.output;
        const std::vector<std::string> reasons = Reasons(r.output);
        ASSERT_EQ(reasons.size(), 1u) << r.output;
        EXPECT_NE(reasons[0].find(data.string()), std::string::npos) << reasons[0];
    }
}

TEST_F(GameClientExit, AnExistingDataFolderIsTightenedToTheOwnerAlone) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // Starts from mode 0755, so the group and other bits are really there to be removed.
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    const apptest::RunResult r = Game({"--data-dir", data.string(), "--headless", "--scene", "DemoScene", "--frames", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // perms::all also covers the set-id and sticky bits, so the mode must be exactly 0700.
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
}

// A client already runs on the folder (it holds the folder's lock, as this test does): the second
// one holds off, says why, and leaves the first one's preferences as they were.
TEST_F(GameClientExit, ASecondClientOnTheSameDataFolderHoldsOff) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // Each text follows its length: PP_USERID has 9 characters and u20001 has 6. A changed key or
    // value needs its number changed too.
    const std::string prefs = "gameclient-prefs 1\ns 9:PP_USERID 6:u20001\n";
    std::ofstream(data / "prefs", std::ios::binary) << prefs;
    engine::DataFolderLock::Outcome outcome{};
    std::string error;
    // The lock is taken in the test's own process, which is why the message below must name
    // getpid().
    auto first = engine::DataFolderLock::Acquire(data, &outcome, &error);
    ASSERT_TRUE(first) << error;

    const apptest::RunResult r = Game({"--data-dir", data.string(), "--headless", "--scene", "DemoScene", "--frames", "2"});
    EXPECT_EQ(r.exitCode, engine::kExitDataFolderInUse) << r.output;
    const std::vector<std::string> reasons = Reasons(r.output);
    ASSERT_EQ(reasons.size(), 1u) << r.output;
    EXPECT_NE(reasons[0].find("in use by another gameclient (process " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << reasons[0];
    // Compared byte for byte, so even rewriting the same preferences in another layout would fail.
    EXPECT_EQ(ReadText(data / "prefs"), prefs);
    EXPECT_FALSE(fs::exists(data / "prefs.bak")) << "nothing of the second client was written";

    // Releases the lock. The same command then succeeds on the same folder, which shows that the
    // lock alone had held the client off.
    first.reset();
    const apptest::RunResult after = Game({"--data-dir", data.string(), "--headless", "--scene", "DemoScene", "--frames", "2"});
    EXPECT_EQ(after.exitCode, 0) << "the folder is free once the first client is gone:\n" << after.output;
}

TEST_F(GameClientExit, BadSettingsAndFlagsAreOneLineAndStatusTwo) {
    // The key is misspelled on purpose, and the expected text in the cases below repeats the
    // spelling; correcting either one breaks the test.
    std::ofstream(folder / "misspelled.toml") << "[server]\nno_progres_seconds = 30\n";
    struct Bad {
        std::vector<std::string> flags;
        const char* named;
    };
    // Each case pairs the bad input with the setting or flag that the reason must name, so a
    // general complaint about the arguments is not enough.
    const std::vector<Bad> cases = {
        {{"--set", "server.no_progress_seconds=0"}, "server.no_progress_seconds"},
        {{"--set", "server.live_url=api.example.com"}, "server.live_url"},
        {{"--set", "server.debug_log=maybe"}, "server.debug_log"},
        {{"--config", (folder / "misspelled.toml").string()}, "server.no_progres_seconds"},
        {{"--frames", "abc"}, "--frames"},
        {{"--fixed-fps", "0"}, "--fixed-fps"},
        {{"--resolution", "wide"}, "--resolution"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.named);
        // The common flags are valid by themselves, so the one added after them is what the client
        // must reject.
        std::vector<std::string> flags = {"--data-dir", (folder / "data").string(), "--headless", "--scene", "DemoScene"};
        flags.insert(flags.end(), b.flags.begin(), b.flags.end());
        const apptest::RunResult r = Game(flags);
        EXPECT_EQ(r.exitCode, engine::kExitBadArguments) << r.output;
        const std::vector<std::string> reasons = Reasons(r.output);
        ASSERT_EQ(reasons.size(), 1u) << r.output;
        EXPECT_NE(reasons[0].find(b.named), std::string::npos) << reasons[0];
        EXPECT_LT(reasons[0].size(), 200u) << reasons[0];
        // The first newline has to be the last character, which rules out a second line. The
        // output cannot be empty here, because a reason was found in it above.
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line in all:\n" << r.output;
    }
}

}  // namespace
