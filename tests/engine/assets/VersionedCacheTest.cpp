/*
 * Stores small zip bundles in a cache below a temporary folder and checks what can be opened and
 * which files are left on disk. A bundle gets in by one of two ways: Store takes the bytes
 * directly, while Commit takes a file the caller has written to StagingPath. Both compare the data
 * with the size and hash of the manifest entry before the copy counts as cached. A successful
 * Store replaces older versions, and a refused one leaves the cache as it was.
 */
#include "engine/assets/VersionedCache.h"

#include <gtest/gtest.h>

#include "engine/assets/Sha256.h"
#include "tests/engine/assets/ZipFixture.h"

namespace {
using assets_test::FilesBelow;
using assets_test::MakeZip;
using assets_test::Text;
using engine::ManifestEntry;
using engine::VersionedCache;
namespace fs = std::filesystem;

// Size and hash are computed from the bytes, so the entry fits them. Tests that need a mismatch
// change the entry afterwards.
ManifestEntry EntryFor(std::string name, int version, const std::vector<std::uint8_t>& bytes) {
    return {std::move(name), version, bytes.size(), engine::Sha256::Hex(bytes)};
}

// Different content gives a different hash, which lets a test tell versions apart. The asset name
// is the one CachedContent asks for.
std::vector<std::uint8_t> BundleWith(std::string_view content) {
    return MakeZip({{.name = "tex/ch0001.png", .data = std::string(content)}});
}

std::string View(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// Gives each test an empty folder and a cache on top of it.
class VersionedCacheTest : public ::testing::Test {
protected:
    // Must stay declared before the cache, since members are initialised in that order and the
    // cache takes its path.
    assets_test::TempDir data;
    VersionedCache cache{data.path()};

    // Goes the full way from name and version to the asset text. Errors come back as text too, so
    // a failed comparison prints the reason.
    std::string CachedContent(std::string_view name, int version) {
        auto bundle = cache.Open(name, version);
        if (!bundle) return "error: " + bundle.error();
        auto bytes = bundle.value().Get("ch0001", "png");
        return bytes ? Text(bytes.value()) : "error: " + bytes.error();
    }
};

TEST_F(VersionedCacheTest, StoresOpensAndKnowsVersions) {
    const auto bytes = BundleWith("first art");
    ASSERT_TRUE(cache.Store(EntryFor("ui_main", 3, bytes), bytes).ok());
    EXPECT_TRUE(cache.Has("ui_main", 3));
    EXPECT_FALSE(cache.Has("ui_main", 2));
    EXPECT_FALSE(cache.Has("ui_other", 3));
    EXPECT_EQ(cache.Versions("ui_main"), std::vector<int>{3});
    EXPECT_EQ(CachedContent("ui_main", 3), "first art");
    EXPECT_FALSE(cache.Open("ui_main", 2).ok());
    // Fixes the layout on disk: one folder per bundle name, with the version as the file name.
    EXPECT_EQ(FilesBelow(data.path()), std::vector<std::string>{"bundles/ui_main/3.zip"});
}

// Storing version 2 removes version 1 without a separate call, so one copy per name remains.
TEST_F(VersionedCacheTest, NewVersionReplacesTheStaleOne) {
    const auto v1 = BundleWith("old art");
    const auto v2 = BundleWith("new art");
    ASSERT_TRUE(cache.Store(EntryFor("battle.jp", 1, v1), v1).ok());
    auto stored = cache.Store(EntryFor("battle.jp", 2, v2), v2);
    ASSERT_TRUE(stored.ok()) << stored.error();
    EXPECT_FALSE(cache.Has("battle.jp", 1));
    EXPECT_EQ(cache.Versions("battle.jp"), std::vector<int>{2});
    EXPECT_EQ(CachedContent("battle.jp", 2), "new art");
}

// A scene may still hold a bundle while its successor arrives. Storing version 2 must not pull the
// data away from the bundle opened earlier, even though version 1 is no longer cached.
TEST_F(VersionedCacheTest, BundleOpenedBeforeReplacementStaysReadable) {
    const auto v1 = BundleWith("old art");
    const auto v2 = BundleWith("new art");
    ASSERT_TRUE(cache.Store(EntryFor("story", 1, v1), v1).ok());
    auto open = cache.Open("story", 1);
    ASSERT_TRUE(open.ok()) << open.error();
    ASSERT_TRUE(cache.Store(EntryFor("story", 2, v2), v2).ok());
    auto bytes = open.value().Get("ch0001.png");
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    EXPECT_EQ(Text(bytes.value()), "old art");
}

// The order is StagingPath, write the file, then Commit. StagingPath only names the place, and the
// caller writes the bytes there.
TEST_F(VersionedCacheTest, DownloadIsCommittedFromItsStagingFile) {
    const auto bytes = BundleWith("downloaded art");
    auto staging = cache.StagingPath("tutorial", 4);
    ASSERT_TRUE(staging.ok()) << staging.error();
    // The staging file lies one folder below the cache root.
    EXPECT_EQ(staging.value().parent_path().parent_path(), cache.Root());
    assets_test::WriteFile(staging.value(), View(bytes));
    EXPECT_FALSE(cache.Has("tutorial", 4));  // a staged file is not a cached copy yet
    auto committed = cache.Commit(EntryFor("tutorial", 4, bytes));
    ASSERT_TRUE(committed.ok()) << committed.error();
    EXPECT_EQ(CachedContent("tutorial", 4), "downloaded art");
    // The staging file is gone after the commit; only the final copy is left.
    EXPECT_EQ(FilesBelow(cache.Root()), std::vector<std::string>{"tutorial/4.zip"});
}

// Each entry is wrong in one respect only: the hash of another bundle, or a size one byte too
// large or too small beside the right hash. Both ways in are tried with all three, each time on a
// fresh cache so that leftovers can't hide behind an earlier round.
TEST_F(VersionedCacheTest, MismatchIsRefusedAndLeavesNothing) {
    const auto good = BundleWith("the real bundle");
    const auto other = BundleWith("a different one");
    ManifestEntry wrongHash = EntryFor("ui_main", 5, good);
    wrongHash.sha256 = engine::Sha256::Hex(other);
    ManifestEntry wrongSize = EntryFor("ui_main", 5, good);
    wrongSize.size += 1;
    ManifestEntry shortSize = EntryFor("ui_main", 5, good);
    shortSize.size -= 1;

    for (bool download : {false, true}) {
        for (const ManifestEntry* entry : {&wrongHash, &wrongSize, &shortSize}) {
            SCOPED_TRACE(std::string(download ? "download, " : "store, ") + "size " + std::to_string(entry->size));
            assets_test::TempDir fresh;
            VersionedCache empty(fresh.path());
            engine::AssetStatus result;
            if (download) {
                auto staging = empty.StagingPath(entry->name, entry->version);
                ASSERT_TRUE(staging.ok()) << staging.error();
                assets_test::WriteFile(staging.value(), View(good));
                result = empty.Commit(*entry);
            } else {
                result = empty.Store(*entry, good);
            }
            ASSERT_FALSE(result.ok());
            EXPECT_NE(result.error().find("refused"), std::string::npos) << result.error();
            EXPECT_FALSE(empty.Has("ui_main", 5));
            EXPECT_TRUE(FilesBelow(fresh.path()).empty());
            // Looks for the folder itself, since an empty one would not show up in a list of
            // files.
            EXPECT_FALSE(fs::exists(empty.Root() / "ui_main"));
        }
    }
}

// The old version may go only after the new data has passed its checks. Removing it first would
// leave the player with neither after a bad download.
TEST_F(VersionedCacheTest, RefusedNewVersionKeepsTheOldOne) {
    const auto v1 = BundleWith("old art");
    const auto v2 = BundleWith("new art");
    ASSERT_TRUE(cache.Store(EntryFor("ui_main", 1, v1), v1).ok());
    ManifestEntry bad = EntryFor("ui_main", 2, v2);
    // The size still fits, so the refusal rests on the hash alone.
    bad.sha256 = engine::Sha256::Hex(v1);
    EXPECT_FALSE(cache.Store(bad, v2).ok());
    EXPECT_EQ(cache.Versions("ui_main"), std::vector<int>{1});
    EXPECT_EQ(CachedContent("ui_main", 1), "old art");
    EXPECT_EQ(FilesBelow(cache.Root()), std::vector<std::string>{"ui_main/1.zip"});
}

// With no staging file written, Commit must report that and not a mismatch of size or hash.
TEST_F(VersionedCacheTest, CommitWithoutDownloadFails) {
    const auto bytes = BundleWith("x");
    auto result = cache.Commit(EntryFor("ui_main", 1, bytes));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("no downloaded file"), std::string::npos) << result.error();
}

// The name becomes a folder below the cache root, so separators, leading dots, colons, spaces,
// zero bytes and non-ASCII bytes are refused. The same check has to guard every call that takes a
// name, removal included, or a name like ".." could reach outside the root. Length is limited to
// 128: 129 characters are refused below and 128 accepted. Dots inside a name are fine, as in
// "a..b".
TEST_F(VersionedCacheTest, ServerNamesThatCouldEscapeAreRefused) {
    const std::string refused[] = {
        "",
        ".",
        "..",
        "../escape",
        "..\\escape",
        "a/b",
        "/abs",
        "a\\b",
        ".hidden",
        std::string("a\0b", 3),
        std::string("ui\0", 3),
        "with space",
        "caf\xc3\xa9",
        "a:b",
        std::string(129, 'n'),
    };
    const auto bytes = BundleWith("x");
    for (const std::string& name : refused) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(VersionedCache::CheckName(name).ok());
        const ManifestEntry entry = EntryFor(name, 1, bytes);
        auto stored = cache.Store(entry, bytes);
        ASSERT_FALSE(stored.ok());
        EXPECT_NE(stored.error().find("bundle name"), std::string::npos) << stored.error();
        // Control bytes from the server never reach the message.
        EXPECT_EQ(stored.error().find('\0'), std::string::npos);
        EXPECT_FALSE(cache.StagingPath(name, 1).ok());
        EXPECT_FALSE(cache.Commit(entry).ok());
        EXPECT_FALSE(cache.Has(name, 1));
        EXPECT_FALSE(cache.Open(name, 1).ok());
        EXPECT_FALSE(cache.Remove(name).ok());
        EXPECT_FALSE(cache.RemoveOtherVersions(name, 1).ok());
    }
    // Stricter than a list of files: not even an empty folder may have been created by the refused
    // calls.
    EXPECT_TRUE(fs::is_empty(data.path()));

    const std::string accepted[] = {"ui_main", "battle.jp", "Story-01.kr", "a..b", "Android", std::string(128, 'n')};
    for (const std::string& name : accepted) EXPECT_TRUE(VersionedCache::CheckName(name).ok()) << name;
}

TEST_F(VersionedCacheTest, NegativeVersionIsRefused) {
    const auto bytes = BundleWith("x");
    EXPECT_FALSE(cache.Store(EntryFor("ui_main", -1, bytes), bytes).ok());
    EXPECT_FALSE(cache.StagingPath("ui_main", -1).ok());
    EXPECT_FALSE(cache.Has("ui_main", -1));
    EXPECT_TRUE(FilesBelow(data.path()).empty());
}

// The folder holds lookalikes beside the real 7.zip. "007.zip" would also read as 7, but only the
// exact spelling the cache writes counts, so version 7 is listed once. A folder named 10.zip is no
// version either.
TEST_F(VersionedCacheTest, OnlyFilesItWroteCountAsVersions) {
    const auto bytes = BundleWith("x");
    ASSERT_TRUE(cache.Store(EntryFor("ui_main", 7, bytes), bytes).ok());
    const fs::path folder = cache.Root() / "ui_main";
    assets_test::WriteFile(folder / "007.zip", "");
    assets_test::WriteFile(folder / "8.part", "");
    assets_test::WriteFile(folder / "9.zip.bak", "");
    fs::create_directories(folder / "10.zip");
    EXPECT_EQ(cache.Versions("ui_main"), std::vector<int>{7});
    EXPECT_FALSE(cache.Has("ui_main", 10));

    // Cleaning up is broader than listing: whatever is not 7.zip goes, including the lookalikes
    // and the folder 10.zip.
    ASSERT_TRUE(cache.RemoveOtherVersions("ui_main", 7).ok());
    EXPECT_EQ(FilesBelow(cache.Root()), std::vector<std::string>{"ui_main/7.zip"});
    EXPECT_FALSE(fs::exists(folder / "10.zip"));

    ASSERT_TRUE(cache.Remove("ui_main").ok());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(cache.Versions("ui_main").empty());
    // A name that was never cached has nothing to remove, which counts as success.
    EXPECT_TRUE(cache.RemoveOtherVersions("never_cached", 1).ok());
}

}  // namespace
