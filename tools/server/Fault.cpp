#include "tools/server/Fault.h"

#include <toml++/toml.h>

namespace tools {
namespace {

bool ReadInt(const toml::node& node, int64_t low, int64_t high, int64_t& out) {
    const auto value = node.value_exact<int64_t>();
    if (!value || *value < low || *value > high) return false;
    out = *value;
    return true;
}

bool ReadFault(const toml::table& table, Fault& fault, std::string& error) {
    for (const auto& [key, node] : table) {
        int64_t n = 0;
        const std::string_view name = key.str();
        bool ok = true;
        if (name == "delay_ms") {
            ok = ReadInt(node, 0, 3'600'000, n);
            fault.delayMs = static_cast<int>(n);
        } else if (name == "status") {
            ok = ReadInt(node, 100, 599, n);
            fault.status = static_cast<int>(n);
        } else if (name == "drop") {
            const auto value = node.value_exact<bool>();
            ok = value.has_value();
            fault.drop = value.value_or(false);
        } else if (name == "truncate_after") {
            ok = ReadInt(node, 0, INT64_MAX, n);
            fault.truncateAfter = n;
        } else if (name == "bytes_per_second") {
            ok = ReadInt(node, 1, INT32_MAX, n);
            fault.bytesPerSecond = static_cast<int>(n);
        } else if (name == "times") {
            ok = ReadInt(node, 1, INT32_MAX, n);
            fault.times = static_cast<int>(n);
        } else {
            error = "unknown key \"" + std::string(name) + "\"";
            return false;
        }
        if (!ok) {
            error = "bad value for \"" + std::string(name) + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Faults> LoadFaultsFile(const std::filesystem::path& file, std::string& error) {
    toml::table parsed;
    try {
        parsed = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        error = file.string() + ": " + std::string(e.description());
        return std::nullopt;
    }
    Faults faults;
    for (const auto& [route, node] : parsed) {
        const toml::table* table = node.as_table();
        if (!table) {
            error = file.string() + ": \"" + std::string(route.str()) + "\" is not a table";
            return std::nullopt;
        }
        Fault fault;
        std::string why;
        if (!ReadFault(*table, fault, why)) {
            error = file.string() + ": [" + std::string(route.str()) + "] " + why;
            return std::nullopt;
        }
        faults[std::string(route.str())] = fault;
    }
    return faults;
}

}  // namespace tools
