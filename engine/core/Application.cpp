#include "engine/core/Application.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {
App::AppState& S() { return App::Get().state; }
}  // namespace

void Application::Quit() { S().quit = true; }
bool Application::isQuitting() { return S().quit; }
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
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

std::filesystem::path Application::ResolveDataFolder(const std::optional<std::filesystem::path>& override,
                                                     const std::string& appName) {
    std::filesystem::path dir;
    if (override) {
        dir = *override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / appName;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / appName;
    } else {
        dir = std::filesystem::current_path() / ("." + appName);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir.parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        Log::Error("cannot create the data folder {}", dir.string());
    }
    return dir;
}

}  // namespace engine
