#pragma once
#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Process-wide log. Default level is Info; form and answer bodies are only ever logged at Debug.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }
    // Replaces the stderr sink (tests capture lines); an empty sink restores stderr.
    static void SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Debug, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Info, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Warning, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Error, f, std::forward<Args>(args)...);
    }

private:
    template <typename... Args>
    static void Emit(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
        if (!Enabled(level)) return;
        Write(level, fmt::format(f, std::forward<Args>(args)...));
    }
};

}  // namespace engine
