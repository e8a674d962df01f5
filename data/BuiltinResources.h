#pragma once
// Resources shipped with the application beside the asset bundles: "Default/transparent" and the
// map files "MapData/{name}". They live as files under one folder: the setting
// "resources.builtin_dir" when given, else the first "assets/builtin" found beside the executable
// or in a folder above it (so a build tree inside the repository finds the repository's copy).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Define {

class BuiltinResources {
public:
    static constexpr std::string_view kFolderSetting = "resources.builtin_dir";

    // Empty when no folder is configured or found.
    static std::filesystem::path Folder();
    // "Default/transparent" reads <folder>/Default/transparent.png. Null when missing or not a
    // picture, and for a name that is not a plain relative path.
    static std::shared_ptr<engine::Texture2D> LoadTexture(std::string_view name);
    // "MapData/x" reads <folder>/MapData/x.txt.
    static std::optional<std::string> LoadText(std::string_view name);

    // Names come from tables: only segments of their own, never "..", "." or a root.
    static bool IsSafeName(std::string_view name);
};

}  // namespace Define
