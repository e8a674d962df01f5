/*
 * Reads textures and texts from files in one folder on disk. Both loaders pass the name through
 * FileOf, which checks it with IsSafeName before joining it to Folder and the extension, then take
 * the bytes from ReadAll. A refused name, an absent folder and a file that cannot be opened are
 * logged and give an empty result.
 */
#include "data/BuiltinResources.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace Define {

namespace {

// Resolves the Linux link to the running program and climbs from its folder: for /opt/app/bin/game
// it tries /opt/app/bin/assets/builtin, then /opt/app/assets/builtin, and so on up to the root.
std::optional<std::filesystem::path> FindBesideExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const std::filesystem::path candidate = dir / "assets" / "builtin";
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        // The parent of the root is the root itself, so without this stop the loop would not end.
        if (dir == dir.root_path()) break;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FileOf(std::string_view name, std::string_view extension) {
    if (!BuiltinResources::IsSafeName(name)) {
        engine::Log::Warning("built-in resource name '{}' refused", name);
        return std::nullopt;
    }
    const std::filesystem::path folder = BuiltinResources::Folder();
    if (folder.empty()) {
        engine::Log::Error("no folder of built-in resources; '{}' is absent", name);
        return std::nullopt;
    }
    std::string file(name);
    file += '.';
    file += extension;
    return folder / file;
}

std::optional<std::vector<char>> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::filesystem::path BuiltinResources::Folder() {
    // Read at each call, so a changed setting counts at once, while the search below keeps its
    // first result, even a failed one.
    const std::string configured = engine::Settings::Global().GetString(kFolderSetting);
    if (!configured.empty()) return configured;
    // Found once: the executable does not move while it runs.
    static const std::optional<std::filesystem::path> found = FindBesideExecutable();
    return found.value_or(std::filesystem::path());
}

// Splits at each slash: "MapData/x" yields "MapData" and "x", while "a//b" fails on its empty
// middle segment.
bool BuiltinResources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        // Backslash and colon can act as separator and drive mark on Windows, and a zero byte
        // would end the path early in system calls.
        for (char c : segment)
            if (c == '\\' || c == '\0' || c == ':') return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<engine::Texture2D> BuiltinResources::LoadTexture(std::string_view name) {
    const auto file = FileOf(name, "png");
    if (!file) return nullptr;
    const auto bytes = ReadAll(*file);
    if (!bytes) {
        engine::Log::Error("built-in texture '{}' is missing ({})", name, file->string());
        return nullptr;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    // The texture is named by the last segment, so "Default/transparent" becomes "transparent".
    const size_t slash = name.rfind('/');
    return engine::Texture2D::Decode({data, bytes->size()},
                                     std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)));
}

std::optional<std::string> BuiltinResources::LoadText(std::string_view name) {
    const auto file = FileOf(name, "txt");
    if (!file) return std::nullopt;
    const auto bytes = ReadAll(*file);
    if (!bytes) {
        engine::Log::Warning("built-in text '{}' is missing ({})", name, file->string());
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Define
