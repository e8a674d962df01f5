#include "boot/EventsFile.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

EventsFile EventsFile::OfDataFolder() { return EventsFile(engine::Application::persistentDataPath() / kFileName); }

void EventsFile::Append(std::string_view jsonObject) const {
    std::FILE* out = std::fopen(file_.c_str(), "ab");
    bool ok = out != nullptr;
    if (out) {
        ok = std::fwrite(jsonObject.data(), 1, jsonObject.size(), out) == jsonObject.size() && std::fputc('\n', out) != EOF;
        ok = std::fclose(out) == 0 && ok;
    }
    if (!ok) engine::Log::Warning("events file {}: {}", file_.string(), std::strerror(errno));
}
