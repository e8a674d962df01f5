/*
 * Locates the data folder from the setting or, failing that, by walking up from the running
 * executable, found through Linux's /proc.
 */
#include "boot/BuiltInData.h"

#include "engine/settings/Settings.h"

#include <system_error>

namespace fs = std::filesystem;

std::optional<fs::path> BuiltInData::SearchUpFrom(const fs::path& start) {
    std::error_code ec;
    // A relative path would run out of parents before reaching the root.
    const fs::path from = fs::absolute(start, ec);
    if (ec) return std::nullopt;
    for (fs::path dir = from; !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "assets";
        std::error_code missing;
        if (fs::is_regular_file(candidate / kTextSheet, missing)) return candidate;
        // The root is its own parent, so without this stop the loop would never end.
        if (dir == dir.root_path()) break;
    }
    return std::nullopt;
}

std::optional<fs::path> BuiltInData::Folder() {
    const std::string configured = engine::Settings::Global().GetString(kFolderSetting);
    if (!configured.empty()) return fs::path(configured);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return SearchUpFrom(exe.parent_path());
}
