#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace engine {

enum class AssetKind { Texture, Audio, Text, Other };

// png, jpg, jpeg: Texture; wav, ogg, mp3: Audio; txt, json, bytes, csv, xml: Text; else Other.
// Case-insensitive.
AssetKind KindOfExtension(std::string_view extension);

struct AssetInfo {
    std::string path;       // entry name in the archive, folders separated by '/'
    std::string name;       // file name without folders and without the last extension
    std::string extension;  // after the last '.' of the file name, no dot; empty when none
    AssetKind kind = AssetKind::Other;
    std::uint64_t size = 0;  // uncompressed bytes, as the archive declares them
};

// A zip archive of named assets.
//
// The index is the archive's own directory, read once at open; no separate index file exists
// and no asset data is read until asked for. Every file entry is an asset ("chars/ch0001.png"
// has name "ch0001", extension "png"); folder entries are skipped and '\' counts as '/'.
//
// Lookups are ASCII case-insensitive. A name holding '/' must match the entry's whole path
// without extension ("Armory/Battle/x_batt"); a bare name matches the file name in any folder,
// an entry at the root first, otherwise the first such entry in archive order.
//
// Bytes are read and checked (CRC, declared size) on every Get; callers keep what they decode.
class Bundle {
public:
    // An unloaded bundle: holds nothing, finds nothing.
    Bundle();
    ~Bundle();
    Bundle(Bundle&&) noexcept;
    Bundle& operator=(Bundle&&) noexcept;
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Keeps the file open and reads entries from it on demand.
    static AssetResult<Bundle> OpenFile(const std::filesystem::path& file);
    // Takes the archive's bytes and keeps them until Unload.
    static AssetResult<Bundle> OpenMemory(std::vector<std::uint8_t> bytes);

    bool IsLoaded() const;
    // Closes the archive and frees its index and bytes. Bytes already returned stay valid.
    void Unload();
    // The file path, or "memory"; for messages.
    const std::string& Source() const;

    const std::vector<AssetInfo>& Assets() const;
    const AssetInfo* Find(std::string_view name, std::string_view extension) const;
    // "ch0001.png": split at the file name's last '.'.
    const AssetInfo* Find(std::string_view fullName) const;
    bool Has(std::string_view name, std::string_view extension) const { return Find(name, extension) != nullptr; }
    bool Has(std::string_view fullName) const { return Find(fullName) != nullptr; }

    AssetResult<std::vector<std::uint8_t>> Get(std::string_view name, std::string_view extension) const;
    AssetResult<std::vector<std::uint8_t>> Get(std::string_view fullName) const;
    AssetResult<std::string> GetText(std::string_view name, std::string_view extension) const;
    // `asset` must come from this bundle's Assets() or Find.
    AssetResult<std::vector<std::uint8_t>> Read(const AssetInfo& asset) const;

    // Larger entries are refused instead of allocated.
    static constexpr std::uint64_t kMaxAssetBytes = std::uint64_t{512} << 20;

private:
    struct State;
    explicit Bundle(std::unique_ptr<State> state);
    static AssetResult<Bundle> FromArchive(std::unique_ptr<State> state);
    AssetResult<std::vector<std::uint8_t>> NotFound(std::string_view name, std::string_view extension) const;

    std::unique_ptr<State> state_;
};

}  // namespace engine
