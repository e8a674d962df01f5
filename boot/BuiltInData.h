#pragma once
// The application's own data files (the built-in text sheet), shipped in the folder "assets".
#include <filesystem>
#include <optional>
#include <string_view>

class BuiltInData {
public:
    // Setting naming the data folder; without it the folder is looked for as "assets" next to the
    // executable or in any folder above it (a build tree inside the repository finds the
    // repository's "assets").
    static constexpr std::string_view kFolderSetting = "app.data_dir";
    // The built-in text sheet inside the data folder.
    static constexpr std::string_view kTextSheet = "text/LocalNomal.json";

    // Null when neither the setting nor the search finds a folder holding the text sheet.
    static std::optional<std::filesystem::path> Folder();
    // The first folder at `start` or above it whose "assets" holds the text sheet.
    static std::optional<std::filesystem::path> SearchUpFrom(const std::filesystem::path& start);
};
