#pragma once
// The events log of the local analytics and push stand-ins: one JSON object per line, appended to
// "events.jsonl" in the data folder.
#include <filesystem>
#include <string>
#include <string_view>

class EventsFile {
public:
    static constexpr std::string_view kFileName = "events.jsonl";

    explicit EventsFile(std::filesystem::path file) : file_(std::move(file)) {}
    // The file of the running App's data folder.
    static EventsFile OfDataFolder();

    const std::filesystem::path& path() const { return file_; }
    // Appends the object and a line end; a failure is logged, never raised.
    void Append(std::string_view jsonObject) const;

private:
    std::filesystem::path file_;
};
