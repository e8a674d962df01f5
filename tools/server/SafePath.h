#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace tools {

// A relative path from a request: only [A-Za-z0-9._/-], no "..", no "." segment, no leading,
// doubled or trailing "/".
bool IsSafeRelativePath(std::string_view path);

// Whether `path`, once links are resolved, lies inside `root`.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);

// `root`/`relative` when the path is safe and, once links are resolved, still inside `root`.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view relative);

}  // namespace tools
