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

// Runs `argv` with the environment, `env` added or replaced (an empty value removes a name).
RunResult Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
              std::chrono::seconds limit = std::chrono::seconds(120));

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
