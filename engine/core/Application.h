#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Process-level services of the running App.
class Application {
public:
    // Ends the frame loop after the current frame; nothing calls exit().
    static void Quit();
    static bool isQuitting();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // <= 0: unpaced
    static bool keepScreenOn();
    static void SetKeepScreenOn(bool on);

    static const std::filesystem::path& persistentDataPath();
    // Device language id such as "ja_JP" or "ko_KR".
    static const std::string& systemLanguage();
    static float dpi();
    static const std::string& platform();

    // Opens a web page; headless builds only log it. The last one is kept for tests.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();

    // Called with true when the app goes to the background and false when it returns.
    static int AddPauseListener(std::function<void(bool)> listener);
    static void RemovePauseListener(int id);

    // $XDG_DATA_HOME/<app> (default ~/.local/share/<app>) unless overridden; created with mode 0700.
    static std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override,
                                                   const std::string& appName = "gameclient");
};

}  // namespace engine
