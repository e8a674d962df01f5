#pragma once
// Child processes for tests: the game binary run with flags, and a private X server.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

namespace apptest {

struct RunResult {
    int exitCode = -1;  // -1: did not finish (killed after the time limit) or could not start
    std::string output;  // stdout and stderr together
};

// The lines of a run's output that the game logged at error level ("[error] ..."), one a line.
std::string ErrorLines(const std::string& output);

// Runs `argv` with the environment, `env` added or replaced (an empty value removes a name).
RunResult Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
              std::chrono::seconds limit = std::chrono::seconds(120));

// The game binary in `dataDir`, told where the checkout's data folder is: the build folder may
// lie anywhere.
std::vector<std::string> GameCommand(const std::string& dataDir);

// gameclient-server playing the sample game on a free port, until destroyed. Its answers are
// copied to `answers` with the download list pointed at this server.
class SampleServer {
public:
    explicit SampleServer(const std::string& answers);
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // "http://127.0.0.1:PORT/", or empty when it did not start.
    const std::string& url() const { return url_; }
    // The client's --set flags for this server as its dev environment.
    std::vector<std::string> ClientFlags() const;

private:
    pid_t pid_ = -1;
    std::string url_;
};

// Xvfb on a display it picks itself (-displayfd), so tests running at once never share one.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when no server could be started (then error() says why).
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

}  // namespace apptest
