#include "engine/settings/Settings.h"

#include <toml++/toml.h>

#include <charconv>
#include <sstream>

namespace engine {
namespace {
void Flatten(const toml::table& table, const std::string& prefix, std::map<std::string, std::string, std::less<>>& out) {
    for (const auto& [k, node] : table) {
        std::string key = prefix.empty() ? std::string(k.str()) : prefix + "." + std::string(k.str());
        if (const auto* sub = node.as_table()) {
            Flatten(*sub, key, out);
        } else if (const auto* s = node.as_string()) {
            out[key] = s->get();
        } else if (const auto* i = node.as_integer()) {
            out[key] = std::to_string(i->get());
        } else if (const auto* f = node.as_floating_point()) {
            std::ostringstream os;
            os << f->get();
            out[key] = os.str();
        } else if (const auto* b = node.as_boolean()) {
            out[key] = b->get() ? "true" : "false";
        }
    }
}
}  // namespace

bool Settings::LoadText(std::string_view text, std::string* error) {
    try {
        toml::table table = toml::parse(text);
        Flatten(table, "", values_);
        return true;
    } catch (const toml::parse_error& e) {
        if (error) {
            std::ostringstream os;
            os << e.description() << " at line " << e.source().begin.line;
            *error = os.str();
        }
        return false;
    }
}

bool Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
    try {
        toml::table table = toml::parse_file(file.string());
        Flatten(table, "", values_);
        return true;
    } catch (const toml::parse_error& e) {
        if (error) {
            std::ostringstream os;
            os << file.string() << ": " << e.description() << " at line " << e.source().begin.line;
            *error = os.str();
        }
        return false;
    }
}

bool Settings::Override(std::string_view assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    values_[std::string(assignment.substr(0, eq))] = std::string(assignment.substr(eq + 1));
    return true;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int v = 0;
    const std::string& s = it->second;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size()) ? v : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    double v = 0;
    const std::string& s = it->second;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size()) ? v : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true" || it->second == "1") return true;
    if (it->second == "false" || it->second == "0") return false;
    return fallback;
}

Settings& Settings::Global() {
    static Settings s;
    return s;
}

}  // namespace engine
