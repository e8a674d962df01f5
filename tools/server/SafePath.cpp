#include "tools/server/SafePath.h"

#include <algorithm>
#include <system_error>

namespace tools {

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find("..") != std::string_view::npos || path.find("//") != std::string_view::npos) return false;
    if (path == "." || path.starts_with("./") || path.ends_with("/.") || path.find("/./") != std::string_view::npos) {
        return false;
    }
    return std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '/' || c == '-';
    });
}

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::error_code ec;
    const auto base = std::filesystem::canonical(root, ec);
    if (ec) return false;
    const auto target = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    return std::mismatch(base.begin(), base.end(), target.begin(), target.end()).first == base.end();
}

std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view relative) {
    if (root.empty() || !IsSafeRelativePath(relative)) return std::nullopt;
    // A link inside the root may point anywhere, so the resolved path is checked too.
    std::filesystem::path candidate = root / relative;
    if (!IsInside(root, candidate)) return std::nullopt;
    std::error_code ec;
    return std::filesystem::weakly_canonical(candidate, ec);
}

}  // namespace tools
