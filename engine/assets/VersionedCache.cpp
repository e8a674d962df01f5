/*
 * Keeps bundles as numbered zip files in one folder per name. A download goes through StagingPath,
 * which makes the folder, then the caller's write, then Commit, which checks, flushes, renames and
 * clears out the rest; Store runs that whole path for bytes in memory. Has, Versions, Open and
 * Verify work on what was installed. Paths for a name are built by Folder, so CheckName runs
 * before the disk is touched. Verify remembers its matches in one map that all cache objects in
 * the process share.
 */
#include "engine/assets/VersionedCache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <string>

#include "engine/assets/Sha256.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameLength = 128;

// Server names go into messages; keep control bytes and the like out of the log.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, kMaxNameLength)) out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    if (name.size() > kMaxNameLength) out += "...";
    return out;
}

std::string CopyFile(int version) { return std::to_string(version) + ".zip"; }
std::string PartFile(int version) { return std::to_string(version) + ".part"; }

// Version 0 is valid. Negative numbers must stop here because RemoveOtherVersions reads a negative
// keep as "keep nothing": a Commit that let one through would delete the copy it had just
// installed.
AssetStatus CheckVersion(int version) {
    if (version < 0) return AssetStatus::Fail(fmt::format("bundle version {} is negative", version));
    return {};
}

AssetStatus WriteSynced(const fs::path& file, std::span<const std::uint8_t> bytes) {
    // O_TRUNC drops what an interrupted attempt may have left under the same .part name.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return AssetStatus::Fail(fmt::format("cannot create {}: {}", file.string(), std::strerror(errno)));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than it was given, so each round goes on from done: if the
        // first call takes 6 of 10 bytes, the next starts at offset 6 with 4 left. Empty input
        // skips the loop and leaves an empty file.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first, because close may change errno before the message is built.
            const int error = errno;
            ::close(fd);
            return AssetStatus::Fail(fmt::format("cannot write {}: {}", file.string(), std::strerror(error)));
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    // close stands first in the condition so that the descriptor is released even when fsync
    // failed; the other order would short-circuit past it.
    if (::close(fd) != 0 || !synced)
        return AssetStatus::Fail(fmt::format("cannot flush {}: {}", file.string(), std::strerror(error)));
    return {};
}

// The downloader wrote the file through its own handle; make it durable before it is renamed.
bool SyncPath(const fs::path& path, int flags) {
    // The caller's flags let one helper flush a file or, with O_DIRECTORY, a folder.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Sha256 writes lowercase digits and the comparisons are plain string compares, so a manifest hash
// in capitals has to be brought to the same form: "9AF0" becomes "9af0". Other characters pass
// through unchanged and simply never match.
std::string LowerHex(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

VersionedCache::VersionedCache(const fs::path& dataFolder) : root_(dataFolder / "bundles") {}

AssetStatus VersionedCache::CheckName(std::string_view name) {
    if (name.empty()) return AssetStatus::Fail("bundle name is empty");
    if (name.size() > kMaxNameLength) return AssetStatus::Fail(fmt::format("bundle name {} is too long", Printable(name)));
    // Covers "." and "..", which would mean the bundles folder itself and its parent. Dots further
    // in are harmless, since "a..b" is an ordinary file name, and the slash is not in the allowed
    // set below.
    if (name.front() == '.') return AssetStatus::Fail(fmt::format("bundle name {} starts with a dot", Printable(name)));
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '_' || c == '-';
        if (!allowed)
            return AssetStatus::Fail(fmt::format("bundle name {} has a character outside [A-Za-z0-9._-]", Printable(name)));
    }
    return {};
}

// Only builds the path; the folder need not exist. Methods that use the name in messages call this
// first, so they can print it without Printable.
AssetResult<fs::path> VersionedCache::Folder(std::string_view name) const {
    if (auto checked = CheckName(name); !checked) return AssetResult<fs::path>::Fail(checked.error());
    return root_ / fs::path(std::string(name));
}

bool VersionedCache::Has(std::string_view name, int version) const {
    auto folder = Folder(name);
    if (!folder || version < 0) return false;
    std::error_code ec;
    return fs::is_regular_file(folder.value() / CopyFile(version), ec);
}

std::vector<int> VersionedCache::Versions(std::string_view name) const {
    std::vector<int> versions;
    auto folder = Folder(name);
    if (!folder) return versions;
    std::error_code ec;
    // A folder that does not exist sets ec at construction, so a name that was never cached gives
    // an empty list.
    for (fs::directory_iterator it(folder.value(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        std::error_code kindError;
        int version = -1;
        // from_chars stops at the first character that is not a digit, so "12.zip" and "12.part"
        // both parse as 12. Rebuilding the name with CopyFile and comparing is what rejects the
        // second. A number too large for int reports an error and is skipped.
        const bool number = std::from_chars(file.data(), file.data() + file.size(), version).ec == std::errc();
        // Only names this cache writes count: "007.zip" or "1.zip.bak" are not versions.
        if (number && version >= 0 && file == CopyFile(version) && it->is_regular_file(kindError))
            versions.push_back(version);
    }
    std::sort(versions.begin(), versions.end());
    return versions;
}

AssetResult<Bundle> VersionedCache::Open(std::string_view name, int version) const {
    auto folder = Folder(name);
    if (!folder) return AssetResult<Bundle>::Fail(folder.error());
    if (!Has(name, version))
        return AssetResult<Bundle>::Fail(fmt::format("bundle {} version {} is not cached", name, version));
    return Bundle::OpenFile(folder.value() / CopyFile(version));
}

namespace {

// A copy that matched once in this process, with what it looked like then.
struct Checked {
    std::uintmax_t size = 0;
    fs::file_time_type modified;
    std::string sha256;
};

// Keyed by the full path of the copy, so caches with different data folders do not mix up their
// entries.
std::map<std::string, Checked>& CheckedCopies() {
    static std::map<std::string, Checked> copies;
    return copies;
}

}  // namespace

// Goes from cheap to costly: name and version, then size and time from the file system, then the
// remembered match, and only then a read of the whole file.
AssetStatus VersionedCache::Verify(const ManifestEntry& entry) const {
    auto folder = Folder(entry.name);
    if (!folder) return AssetStatus::Fail(folder.error());
    if (auto checked = CheckVersion(entry.version); !checked) return checked;
    const fs::path file = folder.value() / CopyFile(entry.version);
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return AssetStatus::Fail(fmt::format("cannot read {}: {}", file.string(), ec.message()));
    const fs::file_time_type modified = fs::last_write_time(file, ec);
    if (ec) return AssetStatus::Fail(fmt::format("cannot read {}: {}", file.string(), ec.message()));
    if (size != entry.size) {
        return AssetStatus::Fail(
            fmt::format("{} has {} bytes where the manifest says {}", file.filename().string(), size, entry.size));
    }
    const std::string expected = LowerHex(entry.sha256);
    auto& copies = CheckedCopies();
    const auto known = copies.find(file.string());
    // All three must agree. If the manifest now gives another hash for the same version, the
    // remembered one no longer equals expected and the file is hashed again.
    if (known != copies.end() && known->second.size == size && known->second.modified == modified &&
        known->second.sha256 == expected) {
        return {};
    }
    auto hash = Sha256::HexOfFile(file);
    if (!hash) return AssetStatus::Fail(hash.error());
    if (hash.value() != expected) {
        copies.erase(file.string());
        return AssetStatus::Fail(fmt::format("{} has SHA-256 {} where the manifest says {}", file.filename().string(),
                                             hash.value(), expected));
    }
    // size and modified were read before hashing, so a write that lands during the hash can still
    // be noticed by the next call as a changed size or time.
    copies[file.string()] = Checked{size, modified, expected};
    return {};
}

AssetResult<fs::path> VersionedCache::StagingPath(std::string_view name, int version) {
    using Path = AssetResult<fs::path>;
    auto folder = Folder(name);
    if (!folder) return folder;
    // Name and version are both checked before the folder is made, so a refused request leaves
    // nothing on disk. A folder that already exists is no error.
    if (auto checked = CheckVersion(version); !checked) return Path::Fail(checked.error());
    std::error_code ec;
    fs::create_directories(folder.value(), ec);
    if (ec) return Path::Fail(fmt::format("cannot create {}: {}", folder.value().string(), ec.message()));
    return folder.value() / PartFile(version);
}

AssetStatus VersionedCache::Store(const ManifestEntry& entry, std::span<const std::uint8_t> bytes) {
    auto staged = StagingPath(entry.name, entry.version);
    if (!staged) return AssetStatus::Fail(staged.error());
    if (auto written = WriteSynced(staged.value(), bytes); !written) {
        std::error_code ec;
        fs::remove(staged.value(), ec);
        fs::remove(staged.value().parent_path(), ec);  // only when nothing else is there
        return written;
    }
    return Commit(entry);
}

AssetStatus VersionedCache::Commit(const ManifestEntry& entry) {
    auto folder = Folder(entry.name);
    if (!folder) return AssetStatus::Fail(folder.error());
    if (auto checked = CheckVersion(entry.version); !checked) return checked;
    const fs::path staged = folder.value() / PartFile(entry.version);
    const fs::path copy = folder.value() / CopyFile(entry.version);

    // Shared exit for a staged file that cannot be installed; a copy already installed for this
    // name stays. The lambda has its own ec, so a failed clean-up does not replace the cause,
    // which the caller has already turned into text.
    auto refuse = [&](std::string why) {
        std::error_code ec;
        fs::remove(staged, ec);
        fs::remove(folder.value(), ec);  // only when nothing else is there
        return AssetStatus::Fail(fmt::format("bundle {} version {} refused: {}", entry.name, entry.version, why));
    };

    std::error_code ec;
    const std::uintmax_t size = fs::file_size(staged, ec);
    if (ec) return refuse("no downloaded file: " + ec.message());
    // Comparing sizes first spares hashing a file that was cut short.
    if (size != entry.size) return refuse(fmt::format("{} bytes where the manifest says {}", size, entry.size));
    auto hash = Sha256::HexOfFile(staged);
    if (!hash) return refuse(hash.error());
    if (hash.value() != LowerHex(entry.sha256))
        return refuse(fmt::format("SHA-256 {} where the manifest says {}", hash.value(), entry.sha256));
    // The data must reach the disk before the rename. In the other order, a power loss could leave
    // the final name pointing at contents that were never written.
    if (!SyncPath(staged, O_RDONLY)) return refuse("cannot flush the downloaded file");

    // Both names are in one folder, so the rename replaces an existing copy of the same version in
    // a single step.
    fs::rename(staged, copy, ec);
    if (ec) return refuse("cannot install: " + ec.message());
    // Flushes the folder entry so that the rename itself lasts, before the older versions are
    // deleted. The result is not used, as the new copy is already in place.
    SyncPath(folder.value(), O_RDONLY | O_DIRECTORY);
    // An error from here means that leftovers could not be removed; the new version is installed
    // by then.
    return RemoveOtherVersions(entry.name, entry.version);
}

AssetStatus VersionedCache::RemoveOtherVersions(std::string_view name, int keep) {
    auto folder = Folder(name);
    if (!folder) return AssetStatus::Fail(folder.error());
    // No directory entry has an empty name, so a negative keep removes everything. With keep 3,
    // "3.zip" stays while "2.zip", "4.part" and any other file or folder go.
    const std::string kept = keep >= 0 ? CopyFile(keep) : std::string();
    std::error_code ec;
    // Collected first and removed afterwards, because deleting entries during the walk leaves it
    // unspecified what the iterator still sees.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder.value(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() != kept) doomed.push_back(it->path());
    // A missing folder means there is nothing to remove, which counts as success.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return AssetStatus::Fail(fmt::format("cannot list {}: {}", folder.value().string(), ec.message()));
    for (const fs::path& p : doomed) {
        fs::remove_all(p, ec);
        if (ec) return AssetStatus::Fail(fmt::format("cannot remove {}: {}", p.string(), ec.message()));
    }
    return {};
}

AssetStatus VersionedCache::Remove(std::string_view name) {
    auto folder = Folder(name);
    if (!folder) return AssetStatus::Fail(folder.error());
    std::error_code ec;
    // remove_all reports no error for a path that does not exist, so removing a name that is not
    // cached succeeds.
    fs::remove_all(folder.value(), ec);
    if (ec) return AssetStatus::Fail(fmt::format("cannot remove {}: {}", folder.value().string(), ec.message()));
    return {};
}

}  // namespace engine
