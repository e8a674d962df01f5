#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Process-level services of the running App.
class Application {
public:
    // Ends the frame loop after the current frame; nothing calls exit(). The player's own quit:
    // the process ends with status 0.
    static void Quit();
    // A quit for a reason the player did not choose: `reason` goes to stderr as one line and the
    // process ends with `status` (engine/core/ExitStatus.h). The first such reason is the one kept.
    static void Quit(int status, std::string_view reason);
    static bool isQuitting();
    // What main returns: 0 unless a quit with a status came first.
    static int exitStatus();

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

    // $XDG_DATA_HOME/<app> (default ~/.local/share/<app>) unless overridden, made ready by
    // PrepareDataFolder; a folder that cannot be used is logged as an error.
    static std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override,
                                                   const std::string& appName = "gameclient");
    static std::filesystem::path DataFolderPath(const std::optional<std::filesystem::path>& override,
                                                const std::string& appName = "gameclient");
    // Creates the folder with mode 0700, tightens an existing one to 0700 (it holds the account
    // link), and checks that a file can be written in it. False with a one-line `error` otherwise.
    static bool PrepareDataFolder(const std::filesystem::path& dir, std::string* error);
};

}  // namespace engine
