/*
 * Builds zip archives in memory with libzip and handles the files a test keeps on disk. ZipEntry
 * values describe an archive, MakeZip turns them into its finished bytes, and WriteFile and
 * FilesBelow fill and list a folder such as the one a TempDir owns for its lifetime. A failure to
 * create an archive, add an entry or close it is thrown as std::runtime_error, so a broken fixture
 * stops the test before its checks.
 */
#pragma once
// Small archives built in the test itself, and a scratch data folder.
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assets_test {

// For a folder entry MakeZip reads the name alone; data and stored have no effect there.
struct ZipEntry {
    std::string name = {};
    std::string data = {};
    bool stored = false;  // no compression, so the bytes appear as written inside the archive
    bool folder = false;
};

inline std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
inline std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

inline std::vector<std::uint8_t> MakeZip(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out) throw std::runtime_error("zip source");
    // Closing the archive gives up its reference to the source, so this extra one keeps the buffer
    // alive to be read back; zip_source_free at the end drops it.
    zip_source_keep(out);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!za) throw std::runtime_error(zip_error_strerror(&error));
    for (const ZipEntry& e : entries) {
        if (e.folder) {
            if (zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) throw std::runtime_error(zip_strerror(za));
            continue;
        }
        // With the last argument 0 libzip neither copies nor frees the bytes, so the entries must
        // stay unchanged until zip_close has written them out.
        zip_source_t* s = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        const zip_int64_t at = s ? zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (at < 0) throw std::runtime_error(zip_strerror(za));
        if (e.stored) zip_set_file_compression(za, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
    }
    if (zip_close(za) != 0) throw std::runtime_error(zip_strerror(za));

    std::vector<std::uint8_t> bytes;
    if (zip_source_open(out) != 0) throw std::runtime_error("reopen zip source");
    zip_source_seek(out, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(out)));
    zip_source_seek(out, 0, SEEK_SET);
    if (zip_source_read(out, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        throw std::runtime_error("read zip source");
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view data) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Every regular file below `dir`, relative to it, sorted.
inline std::vector<std::string> FilesBelow(const std::filesystem::path& dir) {
    std::vector<std::string> files;
    // A folder that cannot be opened sets the error code, which ends the loop and gives an empty
    // list instead of an exception.
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), dir).string());
    std::sort(files.begin(), files.end());
    return files;
}

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the X's in place, so it needs a writable string, and the folder's real
        // name is known only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "gc-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace assets_test
