/*
 * Gives static access to the state of the current App and prepares the folder its data lives in.
 * Setters only write into the shared AppState; the frame loop reads the quit flag and frame rate
 * from there, and App::SetPaused calls the pause listeners kept there. The folder functions use no
 * App state, so they can run before an App is built: ResolveDataFolder picks a path with
 * DataFolderPath, then makes it usable with PrepareDataFolder.
 */
#include "engine/core/Application.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {
// App::Get() throws when no App is running, so every accessor built on this needs one.
App::AppState& S() { return App::Get().state; }
}  // namespace

void Application::Quit() { S().quit = true; }

void Application::Quit(int status, std::string_view reason) {
    App::AppState& s = S();
    s.quit = true;
    // The first non-zero status wins: a quit with 4 followed by one with 3 leaves 4 and prints one
    // line. A plain Quit() beforehand leaves the status at 0, so a later reason is still recorded.
    if (s.exitStatus != 0 || status == 0) return;
    s.exitStatus = status;
    std::string line(reason);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "gameclient: %s\n", line.c_str());
    std::fflush(stderr);
}

bool Application::isQuitting() { return S().quit; }
int Application::exitStatus() { return S().exitStatus; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::keepScreenOn() { return S().keepScreenOn; }
void Application::SetKeepScreenOn(bool on) { S().keepScreenOn = on; }
const std::filesystem::path& Application::persistentDataPath() { return S().dataFolder; }
const std::string& Application::systemLanguage() { return S().systemLanguage; }

float Application::dpi() { return S().dpi; }
const std::string& Application::platform() { return S().platform; }

void Application::OpenURL(const std::string& url) {
    Log::Info("OpenURL {}", url);
    S().lastOpenedURL = url;
}

const std::string& Application::lastOpenedURL() { return S().lastOpenedURL; }

int Application::AddPauseListener(std::function<void(bool)> listener) {
    int id = S().nextListenerId++;
    S().pauseListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemovePauseListener(int id) {
    auto& l = S().pauseListeners;
    // An unknown id erases nothing, so removing a listener twice is harmless.
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

std::filesystem::path Application::DataFolderPath(const std::optional<std::filesystem::path>& override,
                                                  const std::string& appName) {
    if (override) return *override;
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / appName;
    }
    return std::filesystem::current_path() / ("." + appName);
}

bool Application::PrepareDataFolder(const std::filesystem::path& dir, std::string* error) {
    auto fail = [&](const std::string& what, int err) {
        if (error) *error = "the data folder " + dir.string() + " " + what + ": " + std::strerror(err);
        return false;
    };
    std::error_code ec;
    // Errors are not checked here, because a missing parent makes the mkdir below fail and that
    // failure is reported.
    if (!dir.parent_path().empty()) std::filesystem::create_directories(dir.parent_path(), ec);
    // Creating first and inspecting only on EEXIST leaves no gap between a check and the creation.
    // The mode is given at creation, so a new folder is never open to others, even briefly.
    if (::mkdir(dir.c_str(), 0700) != 0) {
        if (errno != EEXIST) return fail("cannot be created", errno);
        struct stat st {};
        if (::stat(dir.c_str(), &st) != 0) return fail("cannot be read", errno);
        if (!S_ISDIR(st.st_mode)) return fail("is not a folder", ENOTDIR);
        // A folder made by an older build or by hand may be open to other users.
        if ((st.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
            // Only a warning: a folder whose mode cannot be changed may still be usable, which the
            // write below decides.
            Log::Warning("cannot tighten the data folder {} to 0700: {}", dir.string(), std::strerror(errno));
        }
    }
    // Writes real bytes instead of reading permission bits, so a read-only or full disk is noticed
    // too.
    const std::string probe = (dir / ".write-check").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("is not writable", errno);
    const bool written = ::write(fd, "ok", 2) == 2;
    // Saved at once, since close and unlink may overwrite errno.
    const int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return fail("is not writable", err);
    return true;
}

std::filesystem::path Application::ResolveDataFolder(const std::optional<std::filesystem::path>& override,
                                                     const std::string& appName) {
    std::filesystem::path dir = DataFolderPath(override, appName);
    std::string error;
    // The path is returned even after a failure; a caller that needs the reason calls
    // PrepareDataFolder itself.
    if (!PrepareDataFolder(dir, &error)) Log::Error("{}", error);
    return dir;
}

}  // namespace engine
