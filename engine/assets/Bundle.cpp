/*
 * Opens a zip archive from disk or memory, indexes its entries by name and reads them on request.
 * OpenFile and OpenMemory each prepare a State with a libzip handle and pass it to FromArchive,
 * which fills the asset list and two lookup maps. Find turns a name into a pointer into that list.
 * Get calls Find and then Read, which turns the pointer back into a position and so into the
 * archive entry to decompress. The list must stay fixed once built, because the maps, Find's
 * results and Read all depend on positions in it.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace engine {
namespace {

// Only A to Z change, whatever the locale; other bytes, such as those of UTF-8 letters, pass
// through untouched.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// One key shape for entries and lookups, so "a" with no extension never meets "a.b" by accident.
std::string Key(std::string_view stem, std::string_view extension) {
    std::string key = Lower(stem);
    key.push_back('.');
    key += Lower(extension);
    return key;
}

struct SplitName {
    std::string_view stem;
    std::string_view extension;
};

// A dot counts only after the last slash: "chars/ch0001.png" gives "chars/ch0001" and "png", while
// "v1.2/readme" has no extension. Both parts are views into fullName, which must outlive them.
SplitName SplitAtExtension(std::string_view fullName) {
    const std::size_t slash = fullName.rfind('/');
    const std::size_t dot = fullName.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {fullName, {}};
    return {fullName.substr(0, dot), fullName.substr(dot + 1)};
}

// The message belongs to the zip_error_t, so it is copied before zip_error_fini releases it.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

constexpr std::size_t kReadChunk = 64 * 1024;
// Caps the memory reserved before any data is read at 16777216 bytes.
constexpr std::uint64_t kReserveLimit = std::uint64_t{16} << 20;

}  // namespace

// Expects the extension without its dot; ".png" would come out as Other.
AssetKind KindOfExtension(std::string_view extension) {
    const std::string e = Lower(extension);
    if (e == "png" || e == "jpg" || e == "jpeg") return AssetKind::Texture;
    if (e == "wav" || e == "ogg" || e == "mp3") return AssetKind::Audio;
    if (e == "txt" || e == "json" || e == "bytes" || e == "csv" || e == "xml") return AssetKind::Text;
    return AssetKind::Other;
}

struct Bundle::State {
    zip_t* zip = nullptr;
    std::vector<std::uint8_t> bytes;  // backs a bundle opened from memory
    std::string source;
    std::vector<AssetInfo> assets;
    std::vector<zip_uint64_t> entries;  // archive index of assets[i]
    // Maps a lowercased whole path to a position in assets; byName does the same for the bare file
    // name.
    std::unordered_map<std::string, std::size_t> byPath;
    std::unordered_map<std::string, std::size_t> byName;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // This body runs before the members are destroyed, so libzip lets go of the archive while
    // bytes still exists. zip_discard closes it without writing anything back.
    ~State() {
        if (zip) zip_discard(zip);
    }
};

// These are defaulted here, not in the header, because unique_ptr needs the complete State to
// destroy it. A moved-from bundle has a null state_ and so counts as unloaded.
Bundle::Bundle() = default;
Bundle::Bundle(std::unique_ptr<State> state) : state_(std::move(state)) {}
Bundle::~Bundle() = default;
Bundle::Bundle(Bundle&&) noexcept = default;
Bundle& Bundle::operator=(Bundle&&) noexcept = default;

AssetResult<Bundle> Bundle::OpenFile(const std::filesystem::path& file) {
    auto state = std::make_unique<State>();
    state->source = file.string();
    // libzip takes zero bytes for an empty archive; a bundle never is.
    std::error_code ec;
    // The error_code overloads do not throw on file system errors. A missing file or a folder
    // skips this branch and gets its message from zip_open.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec)
        return AssetResult<Bundle>::Fail(fmt::format("bundle {}: {}", state->source, ZipErrorText(ZIP_ER_NOZIP)));
    int code = 0;
    state->zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!state->zip) return AssetResult<Bundle>::Fail(fmt::format("bundle {}: {}", state->source, ZipErrorText(code)));
    return FromArchive(std::move(state));
}

AssetResult<Bundle> Bundle::OpenMemory(std::vector<std::uint8_t> bytes) {
    auto state = std::make_unique<State>();
    state->source = "memory";
    if (bytes.empty()) return AssetResult<Bundle>::Fail("bundle memory: " + ZipErrorText(ZIP_ER_NOZIP));
    state->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays owned by state. The bytes are moved
    // into state first so that the address given here holds for as long as the archive is open.
    zip_source_t* source = zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, &error);
    if (source) {
        state->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (!state->zip) zip_source_free(source);
    }
    if (!state->zip) {
        std::string text = fmt::format("bundle {}: {}", state->source, zip_error_strerror(&error));
        zip_error_fini(&error);
        return AssetResult<Bundle>::Fail(std::move(text));
    }
    zip_error_fini(&error);
    return FromArchive(std::move(state));
}

AssetResult<Bundle> Bundle::FromArchive(std::unique_ptr<State> state) {
    const zip_int64_t count = zip_get_num_entries(state->zip, 0);
    if (count < 0) return AssetResult<Bundle>::Fail(fmt::format("bundle {}: no entry count", state->source));
    std::vector<std::size_t> inFolders;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        const auto index = static_cast<zip_uint64_t>(i);
        // Stat fields mean something only when their valid bit is set. One entry without a name or
        // size fails the whole open, so each listed asset has both.
        if (zip_stat_index(state->zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return AssetResult<Bundle>::Fail(fmt::format("bundle {}: entry {} is unreadable", state->source, i));
        std::string path = st.name;
        std::replace(path.begin(), path.end(), '\\', '/');
        const std::size_t start = path.find_first_not_of('/');
        // An empty name also yields npos, so back() is not reached on an empty string.
        if (start == std::string::npos || path.back() == '/') continue;
        path.erase(0, start);

        const SplitName split = SplitAtExtension(path);
        const std::size_t slash = path.rfind('/');
        AssetInfo info;
        // For "chars/ch0001.png" the slash is at 5 and the stem is "chars/ch0001", so the name is
        // "ch0001". The path key becomes "chars/ch0001.png" and the name key "ch0001.png".
        info.name = std::string(slash == std::string::npos ? split.stem : split.stem.substr(slash + 1));
        info.extension = std::string(split.extension);
        info.kind = KindOfExtension(info.extension);
        info.size = st.size;
        const std::size_t at = state->assets.size();
        // try_emplace keeps the first of two entries with the same key. The later one is still
        // listed in assets and can be read through Read.
        state->byPath.try_emplace(Key(split.stem, split.extension), at);
        if (slash == std::string::npos)
            state->byName.try_emplace(Key(info.name, info.extension), at);
        else
            inFolders.push_back(at);
        // Moved only now because split holds views into path.
        info.path = std::move(path);
        state->assets.push_back(std::move(info));
        // Pushed together with assets so the two stay parallel; skipped folder entries make i and
        // the asset position differ.
        state->entries.push_back(index);
    }
    // Root entries were placed first so they win a bare-name lookup over same-named ones in folders.
    for (std::size_t at : inFolders)
        state->byName.try_emplace(Key(state->assets[at].name, state->assets[at].extension), at);
    return Bundle(std::move(state));
}

bool Bundle::IsLoaded() const { return state_ != nullptr; }

void Bundle::Unload() { state_.reset(); }

const std::string& Bundle::Source() const {
    static const std::string unloaded = "unloaded";
    return state_ ? state_->source : unloaded;
}

const std::vector<AssetInfo>& Bundle::Assets() const {
    static const std::vector<AssetInfo> none;
    return state_ ? state_->assets : none;
}

const AssetInfo* Bundle::Find(std::string_view name, std::string_view extension) const {
    if (!state_) return nullptr;
    // A single slash in the name selects the whole-path map, with no fallback to the bare name if
    // that misses.
    const auto& map = name.find('/') == std::string_view::npos ? state_->byName : state_->byPath;
    const auto it = map.find(Key(name, extension));
    return it == map.end() ? nullptr : &state_->assets[it->second];
}

const AssetInfo* Bundle::Find(std::string_view fullName) const {
    const SplitName split = SplitAtExtension(fullName);
    return Find(split.stem, split.extension);
}

AssetResult<std::vector<std::uint8_t>> Bundle::NotFound(std::string_view name, std::string_view extension) const {
    return AssetResult<std::vector<std::uint8_t>>::Fail(
        fmt::format("bundle {}: no asset {}.{}", Source(), name, extension));
}

AssetResult<std::vector<std::uint8_t>> Bundle::Get(std::string_view name, std::string_view extension) const {
    const AssetInfo* asset = Find(name, extension);
    if (!asset) return NotFound(name, extension);
    return Read(*asset);
}

AssetResult<std::vector<std::uint8_t>> Bundle::Get(std::string_view fullName) const {
    const SplitName split = SplitAtExtension(fullName);
    return Get(split.stem, split.extension);
}

// The bytes are copied as they are, with no change of encoding or line ends.
AssetResult<std::string> Bundle::GetText(std::string_view name, std::string_view extension) const {
    auto bytes = Get(name, extension);
    if (!bytes) return AssetResult<std::string>::Fail(bytes.error());
    return std::string(bytes.value().begin(), bytes.value().end());
}

AssetResult<std::vector<std::uint8_t>> Bundle::Read(const AssetInfo& asset) const {
    using Bytes = AssetResult<std::vector<std::uint8_t>>;
    if (!state_) return Bytes::Fail("bundle unloaded: no asset " + asset.path);
    // std::less gives a total order even for unrelated pointers, which the built-in < does not
    // promise. The test is by address, so a copy of an AssetInfo is refused even if its fields
    // match.
    const std::less<const AssetInfo*> before;
    const AssetInfo* first = state_->assets.data();
    if (before(&asset, first) || !before(&asset, first + state_->assets.size()))
        return Bytes::Fail(fmt::format("bundle {}: {} is not one of its assets", state_->source, asset.path));
    const std::size_t at = static_cast<std::size_t>(&asset - first);
    const std::string& where = state_->source;
    if (asset.size > kMaxAssetBytes)
        return Bytes::Fail(fmt::format("bundle {}: {} declares {} bytes, over the limit", where, asset.path, asset.size));

    zip_file_t* file = zip_fopen_index(state_->zip, state_->entries[at], 0);
    if (!file) {
        std::string text = fmt::format("bundle {}: {}: {}", where, asset.path, zip_strerror(state_->zip));
        // The text is copied before the error is cleared on the archive handle, which later reads
        // share.
        zip_error_clear(state_->zip);
        return Bytes::Fail(std::move(text));
    }
    // Grow as data arrives instead of trusting the declared size with one allocation.
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(std::min(asset.size, kReserveLimit)));
    std::string failure;
    while (out.size() < asset.size) {
        const std::size_t got = out.size();
        // A 100000-byte asset is asked for as 65536 and then 34464 bytes; a short read just leaves
        // more for the next round.
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(asset.size - got, kReadChunk));
        out.resize(got + want);
        const zip_int64_t n = zip_fread(file, out.data() + got, want);
        // Trims the buffer to what really arrived. An error gives a negative n, which counts as 0
        // here, so got bytes remain.
        out.resize(got + static_cast<std::size_t>(std::max<zip_int64_t>(n, 0)));
        if (n < 0) failure = zip_file_strerror(file);
        if (n <= 0) break;
    }
    if (failure.empty() && out.size() < asset.size) failure = "shorter than its declared size";
    // Reading on to the end is what makes libzip check the CRC.
    if (failure.empty()) {
        std::uint8_t extra = 0;
        // One byte past the declared size should give 0, the end of the data. An empty asset skips
        // the loop above but still gets this check.
        const zip_int64_t n = zip_fread(file, &extra, 1);
        if (n < 0) failure = zip_file_strerror(file);
        if (n > 0) failure = "longer than its declared size";
    }
    // Reached after failed reads too, so the handle is closed on those paths; an earlier failure
    // keeps its own message.
    const int closed = zip_fclose(file);
    if (failure.empty() && closed != 0) failure = ZipErrorText(closed);
    if (!failure.empty()) return Bytes::Fail(fmt::format("bundle {}: {}: {}", where, asset.path, failure));
    return out;
}

}  // namespace engine
