#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"

namespace engine {

// Downloaded bundles kept on disk, one verified copy per name:
//   <data folder>/bundles/<name>/<version>.zip
// A copy only gets there after its size and SHA-256 matched its manifest entry; it is written
// next to its final place as <version>.part and renamed over it, so a crash never leaves a
// partial copy under a version's name. Installing a version removes the other versions of
// that name.
//
// Names come from the server, so every operation checks them first (CheckName) and refuses
// what could step outside the folder.
class VersionedCache {
public:
    explicit VersionedCache(const std::filesystem::path& dataFolder);

    const std::filesystem::path& Root() const { return root_; }

    // Accepts 1 to 128 characters of [A-Za-z0-9._-], not starting with '.'.
    static AssetStatus CheckName(std::string_view name);

    // False for a refused name or a negative version.
    bool Has(std::string_view name, int version) const;
    // Cached versions of `name`, ascending.
    std::vector<int> Versions(std::string_view name) const;
    AssetResult<Bundle> Open(std::string_view name, int version) const;
    // Checks the cached copy of the entry's name and version against the entry's size and
    // SHA-256: a disk that changed bytes inside a copy shows here and not at some later read.
    // The hash is computed the first time a copy is checked in this process, and again only when
    // its size or modification time changed since; a copy that does not match is not removed here.
    AssetStatus Verify(const ManifestEntry& entry) const;

    // Checks `bytes` against the entry, then installs them as the entry's version.
    AssetStatus Store(const ManifestEntry& entry, std::span<const std::uint8_t> bytes);
    // Where a download of this version is to be written before Commit (the folder is created).
    AssetResult<std::filesystem::path> StagingPath(std::string_view name, int version);
    // Installs the file at StagingPath after checking it against the entry; a file that does not
    // match is deleted and the cache is as it was.
    AssetStatus Commit(const ManifestEntry& entry);

    AssetStatus RemoveOtherVersions(std::string_view name, int keep);
    AssetStatus Remove(std::string_view name);

private:
    AssetResult<std::filesystem::path> Folder(std::string_view name) const;

    std::filesystem::path root_;
};

}  // namespace engine
