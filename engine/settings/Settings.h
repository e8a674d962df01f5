#pragma once
// Deployment settings: a TOML file and command-line overrides, read as dotted keys
// ("server.type", "server.live_url"). Every built-in address or secret of the game is a setting
// with its default given by the code that reads it.
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What a setting may hold. A base URL has a path to which routes or file names are appended, so it
// ends in "/"; a number has a range (a timeout's lower end is its floor).
enum class SettingKind { Text, Path, Url, BaseUrl, Int, Number, Bool };

struct SettingRule {
    std::string_view key;
    SettingKind kind = SettingKind::Text;
    double min = -1e300;
    double max = 1e300;
    std::string_view meaning;  // for the error line: what the value should be
};

class Settings {
public:
    // Reads a TOML file; tables become dotted prefixes. Returns false (with `error`) on a syntax
    // error or an unreadable file; the keys read before stay.
    bool LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
    bool LoadText(std::string_view toml, std::string* error = nullptr);
    // "key=value" from the command line; wins over the file.
    bool Override(std::string_view assignment);
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Text that is not a whole number reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    // Every key against `rules`: an unknown key (a misspelling) or a value of the wrong kind or out
    // of range is a one-line `error` naming the key. True when all is well.
    bool Check(std::span<const SettingRule> rules, std::string* error) const;
    // The same check for one value.
    static bool CheckValue(const SettingRule& rule, std::string_view value, std::string* error);

    // The settings of the running program (set up by main, read by the game's services).
    static Settings& Global();

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
