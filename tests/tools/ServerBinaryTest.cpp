/*
 * Starts the built server as a child process and checks it from outside: by its first output line,
 * its HTTP answers, its log file and its exit status. ServerProcess starts the child and waits for
 * that first line, from which a test takes the port for its requests. The log is read only after
 * the child has been stopped. A server that refuses its settings shows up as an empty first line
 * and a nonzero status.
 */
#include "tests/tools/RawHttp.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; the child gets the test's own environment through
// it.
extern char** environ;

namespace {

using rawhttp::Testdata;

// Runs gameclient-server with `args` and reads the base URL it prints.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), GC_SERVER_BIN);
        std::vector<char*> argv;
        // The pointers refer to the strings in args, so args must not change between here and the
        // spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, and the read end stays
        // with the test.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&pid_, GC_SERVER_BIN, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The test has to drop its own write end, or a child that exits without printing would
        // never bring the end of input and the loop below would wait out its timeout.
        close(out[1]);
        pollfd wait{out[0], POLLIN, 0};
        // Reads byte by byte up to the newline, which is not kept. Waiting for a byte takes at
        // most five seconds, after which the line stays as far as it came.
        char c;
        while (pid_ > 0 && poll(&wait, 1, 5000) == 1 && read(out[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
        close(out[0]);
    }
    ~ServerProcess() {
        // Stop resets the pid, so a child the test has already stopped isn't waited for again.
        if (pid_ > 0) Stop();
    }
    const std::string& firstLine() const { return firstLine_; }
    // SIGTERM, then the exit status.
    int Stop() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // -1 stands for a child ended by a signal, which keeps it apart from a server that exits
        // by itself on SIGTERM.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    std::string firstLine_;
};

TEST(ServerBinary, ServesTheFoldersWithTheFaultsFileAndLogsToAFile) {
    // The process id in the name keeps test runs at the same time from sharing a log.
    const auto log = std::filesystem::temp_directory_path() / ("server-bin-" + std::to_string(getpid()) + ".jsonl");
    ServerProcess server({"--root", (Testdata() / "answers").string(), "--files", (Testdata() / "files").string(),
                          "--faults", (Testdata() / "faults.toml").string(), "--log", log.string(), "--port", "0"});
    const std::string prefix = "http://127.0.0.1:";
    ASSERT_TRUE(server.firstLine().starts_with(prefix)) << server.firstLine();
    // Port 0 lets the system pick a free one, so the real number is known only from the printed
    // URL.
    const int port = std::stoi(server.firstLine().substr(prefix.size()));

    EXPECT_EQ(rawhttp::Send(port, rawhttp::PostForm("/user/login", "user_id=7")).status, 503);  // once
    EXPECT_EQ(rawhttp::Send(port, rawhttp::PostForm("/user/login", "user_id=7")).body,
              "{\"ErrorCode\":100,\"who\":\"seven\"}");
    const auto cut = rawhttp::Send(port, rawhttp::Get("/files/notice/banner_01.png"));
    EXPECT_EQ(cut.status, 200);
    // The faults file cuts the body to ten bytes while the status stays 200.
    EXPECT_EQ(cut.body.size(), 10u);
    EXPECT_EQ(server.Stop(), 0);

    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(log);
    // One line per request, including the one answered with the fault.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"method":"POST","route":"user/login","fields":[["user_id","7"]],"status":503})");
}

TEST(ServerBinary, RefusesABadFaultsFile) {
    const auto faults = std::filesystem::temp_directory_path() / ("bad-faults-" + std::to_string(getpid()) + ".toml");
    std::ofstream(faults) << "[\"user/login\"]\nstatus = \"oops\"\n";
    ServerProcess server({"--faults", faults.string()});
    EXPECT_EQ(server.firstLine(), "");
    // The server has ended of its own accord, and its status waits for waitpid although SIGTERM is
    // sent afterwards.
    EXPECT_EQ(server.Stop(), 2);
    std::filesystem::remove(faults);
}

}  // namespace
