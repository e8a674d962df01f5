#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Typed key-value preferences kept in one file of the data folder. Keys are arbitrary strings
// (some come from the server); they are stored inside the file and never become paths.
class Prefs {
public:
    // Binds the store to `file` and loads it; a missing file is an empty store.
    static void Open(const std::filesystem::path& file);
    // Writes pending changes (also done at quit) and unbinds.
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Atomic: temporary file, flush, rename. Returns false (and logs) when the disk refuses.
    static bool Save();

    // Test hook: called after the temporary file is written and before it replaces the old one.
    // Returning false simulates a crash at that moment: the rename never happens.
    static void SetCrashHookForTests(std::function<bool()> hook);
    // Test hook: unbinds without saving, as if the process had died.
    static void AbandonForTests();
};

}  // namespace engine
