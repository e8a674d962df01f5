/*
 * Starts child processes with posix_spawn and collects what the tests need from them. Run sends a
 * program's output to a temporary file, waits with a time limit and returns the text with the exit
 * code. The two server classes instead keep their child alive for the object's lifetime, learn its
 * address from a pipe while constructing, and stop and reap it in the destructor. A caller must
 * therefore check the address after construction, as a failed start leaves it empty.
 */
#include "Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace apptest {

std::string ErrorLines(const std::string& output) {
    std::string lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        // A last line without a newline still counts; it ends at the end of the text.
        if (end == std::string::npos) end = output.size();
        const std::string_view line(output.data() + start, end - start);
        if (line.starts_with("[error]")) {
            lines.append(line);
            lines += '\n';
        }
        start = end + 1;
    }
    return lines;
}

namespace {

// Inherited entries named in env are dropped first, then the non-empty ones are added back. So
// {"DISPLAY", ""} removes the variable, while a non-empty value replaces it without leaving a
// duplicate.
std::vector<std::string> Environment(const std::map<std::string, std::string>& env) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (env.find(name) == env.end()) out.push_back(entry);
    }
    for (const auto& [name, value] : env) {
        if (!value.empty()) out.push_back(name + "=" + value);
    }
    return out;
}

// Builds the null-terminated array that the spawn calls expect. The pointers lead into the given
// strings, which must stay alive and unchanged until the spawn returns.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Waits for `pid` up to `limit`; kills it after that. The exit code, or -1.
int Wait(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        // WNOHANG returns at once while the child runs, which lets the loop watch the deadline.
        // The child is asked before the clock, so one that has just finished at the limit still
        // yields its own code.
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return -1;
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

RunResult Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
              std::chrono::seconds limit) {
    RunResult result;
    char pattern[] = "/tmp/gameclient-run-XXXXXX";
    // A file, unlike a pipe, cannot fill up and block the child while the parent is only waiting
    // for it to end.
    const int out = ::mkstemp(pattern);
    if (out < 0) return result;
    std::vector<std::string> args = argv;
    std::vector<std::string> envs = Environment(env);
    auto argp = Pointers(args);
    auto envp = Pointers(envs);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share one open file and so one write position; neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDERR_FILENO);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    const int rc = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out);
    if (rc == 0) result.exitCode = Wait(pid, limit);
    std::ifstream in(pattern);
    std::stringstream ss;
    ss << in.rdbuf();
    result.output = ss.str();
    ::unlink(pattern);
    return result;
}

XServer::XServer() {
    int fds[2];
    if (::pipe(fds) != 0) {
        error_ = "no pipe";
        return;
    }
    // The child inherits the pipe's write end under the same number, which is why that number can
    // be passed as text.
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-noreset"};
    auto argp = Pointers(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argp.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        error_ = std::string("Xvfb could not be started: ") + std::strerror(rc);
        pid_ = -1;
        ::close(fds[0]);
        return;
    }
    // The server writes its display number once it accepts clients.
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        // Short waits of 100 ms bring the loop back to the 15 s deadline even if nothing arrives.
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;  // it exited
        number.append(buf, static_cast<size_t>(n));
        // The number may arrive in pieces; the newline marks it complete. "7\n" becomes display
        // ":7" below.
        if (number.find('\n') != std::string::npos) break;
    }
    ::close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        error_ = "Xvfb started but reported no display";
        return;
    }
    display_ = ":" + number;
}

XServer::~XServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        Wait(pid_, std::chrono::seconds(5));  // reaps it, killing it outright if it lingers
    }
}

// Works on a copy of the recorded answers, because the download list is rewritten below. The
// server has to start before that, since its port is not known until it prints its address.
SampleServer::SampleServer(const std::string& answers) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::copy(fs::path(GC_TESTDATA_DIR) / "sample-game", answers, fs::copy_options::recursive, ec);
    if (ec) return;
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string files = GC_SAMPLE_FILES;
    // Port 0 lets the system pick a free port, so servers running at once do not collide.
    const char* argv[] = {GC_SERVER_BIN, "--root", answers.c_str(), "--files", files.c_str(), "--port", "0", nullptr};
    if (posix_spawn(&pid_, GC_SERVER_BIN, &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    FILE* in = ::fdopen(out[0], "r");
    char line[256] = {};
    // Blocks until the server prints its first line or closes its output; in the latter case the
    // address stays empty.
    if (in && std::fgets(line, sizeof line, in)) url_ = line;
    if (in) std::fclose(in);
    while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) url_.pop_back();
    if (url_.empty()) return;
    // Answers are read per request, so the list can change once the port is known.
    const fs::path list = fs::path(answers) / "common" / "os_asset_download.json";
    std::ifstream read(list, std::ios::binary);
    std::ostringstream text;
    text << read.rdbuf();
    std::string body = text.str();
    const std::string recorded = "http://127.0.0.1:8080/";
    // Both addresses end in a slash, so the path after the replaced part stays intact.
    if (auto at = body.find(recorded); at != std::string::npos) body.replace(at, recorded.size(), url_);
    std::ofstream(list, std::ios::binary | std::ios::trunc) << body;
}

SampleServer::~SampleServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

std::vector<std::string> GameCommand(const std::string& dataDir) {
    return {GC_GAMECLIENT_BIN, "--data-dir", dataDir, "--set", std::string("app.data_dir=") + GC_ASSETS_DIR};
}

// url_ already ends in a slash, so the folder names are appended without one.
std::vector<std::string> SampleServer::ClientFlags() const {
    return {"--set", "server.type=0", "--set", "server.dev_url=" + url_,
            "--set", "server.dev_notice_url=" + url_ + "files/notice/", "--set", "server.dev_shop_url=" + url_ + "files/shop/"};
}

}  // namespace apptest
