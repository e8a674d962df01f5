#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace engine {

struct ManifestEntry {
    std::string name;
    int version = 0;
    std::uint64_t size = 0;
    std::string sha256;  // 64 lowercase hex digits
};

// The server's list of bundles, as JSON:
//   {"bundles": [{"name": "ui_main", "version": 3, "size": 18233, "sha256": "9f86d0..."}, ...]}
// Every listed field is required; other keys are ignored. A version is a non-negative 32-bit
// integer; the hash may be given in either case and is kept in lower case. Names are kept as
// written (they may hold a folder part); they are checked when they become paths, not here.
// A name listed twice is an error.
class Manifest {
public:
    static AssetResult<Manifest> Parse(std::string_view json);

    const std::vector<ManifestEntry>& Entries() const { return entries_; }
    const ManifestEntry* Find(std::string_view name) const;

private:
    std::vector<ManifestEntry> entries_;
};

}  // namespace engine
