/*
 * Drops lines below a process-wide level and hands the rest to one replaceable sink, or to stderr
 * when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
// Built on first use, so a static initialiser elsewhere that logs still finds a constructed sink.
Log::Sink& SinkRef() {
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: break;
    }
    return "";
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }

void Log::Write(LogLevel level, std::string_view line) {
    if (!Enabled(level)) return;
    if (auto& sink = SinkRef()) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
