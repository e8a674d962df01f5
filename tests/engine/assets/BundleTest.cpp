/*
 * Builds a small zip in memory, opens it as a Bundle and checks lookup, indexing, reading and the
 * refusal of bad input. The lookup, index and unload tests share one sample archive, so its
 * entries and their order decide the expected values, and a change there has to be carried into
 * those tests. The later tests pack small archives of their own and then cut or flip their bytes.
 * Failures are expected as results with an error text, not as exceptions.
 */
#include "engine/assets/Bundle.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/assets/ZipFixture.h"

namespace {
using assets_test::Bytes;
using assets_test::MakeZip;
using assets_test::Text;
using engine::AssetKind;
using engine::Bundle;

// The order matters: the index test expects win/flag.png at position 9, and a/mark.png has to come
// before b/mark.png for the lookup of a bare "mark" to give "mark in a". The folder entry comes
// first so that a bundle which listed it would shift every position. A new file also changes the
// expected count of assets.
std::vector<std::uint8_t> SampleZip() {
    return MakeZip({
        {.name = "chars", .folder = true},
        {.name = "chars/ch0001.png", .data = "png of ch0001"},
        {.name = "ch0002.jpg", .data = "jpg of ch0002"},
        {.name = "Armory/Battle/gun_batt.png", .data = "gun art"},
        {.name = "sound/bgm_title.ogg", .data = "ogg clip"},
        {.name = "icon.png", .data = "root icon"},
        {.name = "a/icon.png", .data = "icon in a"},
        {.name = "a/mark.png", .data = "mark in a"},
        {.name = "b/mark.png", .data = "mark in b"},
        {.name = "ui.jp/banner.v2.png", .data = "dotted"},
        {.name = "win\\flag.png", .data = "backslash folder"},
        {.name = "LICENSE", .data = "no extension"},
        {.name = "AssetBundleManifest.json", .data = "{\"bundles\":[]}"},
    });
}

// A failed open is reported with EXPECT because ASSERT can only be used in functions that return
// void. The bundle is moved out of the result to the caller.
Bundle OpenSample() {
    auto opened = Bundle::OpenMemory(SampleZip());
    EXPECT_TRUE(opened.ok()) << opened.error();
    return std::move(opened).value();
}

// Has and Get must agree on every row, hits and misses alike. Names and extensions match without
// regard to case, so CH0002 with JPG finds ch0002.jpg, while the extension itself must fit: ch0001
// with jpg is a miss although ch0001.png exists.
TEST(Bundle, LooksUpByNameAndExtension) {
    const Bundle bundle = OpenSample();
    struct Case {
        // The name excludes the extension, and an entry without one is asked for with an empty
        // extension.
        std::string_view name, extension;
        // No value means that the lookup must miss.
        std::optional<std::string_view> content;
    };
    const Case cases[] = {
        {"ch0001", "png", "png of ch0001"},
        {"ch0001", "jpg", std::nullopt},
        {"ch0002", "jpg", "jpg of ch0002"},
        {"CH0002", "JPG", "jpg of ch0002"},
        {"chars/ch0001", "png", "png of ch0001"},
        {"Armory/Battle/gun_batt", "png", "gun art"},
        {"armory/battle/GUN_BATT", "png", "gun art"},
        {"gun_batt", "png", "gun art"},
        {"Battle/gun_batt", "png", std::nullopt},  // a folder part must be the whole path
        {"bgm_title", "ogg", "ogg clip"},
        {"bgm_title", "wav", std::nullopt},
        {"icon", "png", "root icon"},  // the root entry beats one in a folder
        {"a/icon", "png", "icon in a"},
        {"mark", "png", "mark in a"},  // otherwise the first in archive order
        {"b/mark", "png", "mark in b"},
        {"banner.v2", "png", "dotted"},
        {"ui.jp/banner.v2", "png", "dotted"},
        {"win/flag", "png", "backslash folder"},
        {"LICENSE", "", "no extension"},
        {"chars", "", std::nullopt},  // folder entries are not assets
        {"ch000", "png", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "." + std::string(c.extension));
        EXPECT_EQ(bundle.Has(c.name, c.extension), c.content.has_value());
        auto got = bundle.Get(c.name, c.extension);
        ASSERT_EQ(got.ok(), c.content.has_value()) << got.error();
        if (c.content) {
            EXPECT_EQ(Text(got.value()), *c.content);
        } else {
            // The error has to quote the name as it was asked for, so that a message can be traced
            // to its request.
            EXPECT_NE(got.error().find(std::string(c.name)), std::string::npos) << got.error();
        }
    }
}

// The single-argument form takes name and extension in one string. Only the last dot separates
// them: "ui.jp/banner.v2.png" is the name "ui.jp/banner.v2" with the extension "png", and the dot
// in the folder counts for nothing. "ch0001" alone misses because it asks for a file without an
// extension.
TEST(Bundle, LooksUpByFullName) {
    const Bundle bundle = OpenSample();
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"ch0001.png", "png of ch0001"},
        {"Armory/Battle/gun_batt.png", "gun art"},
        {"banner.v2.png", "dotted"},
        {"ui.jp/banner.v2.png", "dotted"},
        {"LICENSE", "no extension"},
        {"ch0001.jpg", std::nullopt},
        {"ch0001", std::nullopt},
    };
    for (const auto& [full, content] : cases) {
        SCOPED_TRACE(std::string(full));
        auto got = bundle.Get(full);
        ASSERT_EQ(got.ok(), content.has_value()) << got.error();
        if (content) {
            EXPECT_EQ(Text(got.value()), *content);
        }
    }
}

TEST(Bundle, IndexListsFilesWithKindAndSize) {
    const Bundle bundle = OpenSample();
    const engine::AssetInfo* clip = bundle.Find("bgm_title", "ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path, "sound/bgm_title.ogg");
    EXPECT_EQ(clip->kind, AssetKind::Audio);
    // The unpacked size: "ogg clip" is 8 bytes long.
    EXPECT_EQ(clip->size, 8u);
    EXPECT_EQ(bundle.Find("ch0002.jpg")->kind, AssetKind::Texture);
    EXPECT_EQ(bundle.Find("AssetBundleManifest.json")->kind, AssetKind::Text);
    EXPECT_EQ(bundle.Find("LICENSE")->kind, AssetKind::Other);
    // Twelve files; the folder entry is not listed.
    ASSERT_EQ(bundle.Assets().size(), 12u);
    EXPECT_EQ(bundle.Assets().front().path, "chars/ch0001.png");
    // The entry was packed as win\flag.png, so backslashes are turned into slashes when the index
    // is built. Position 9 follows from archive order with the folder entry left out.
    EXPECT_EQ(bundle.Assets()[9].path, "win/flag.png");
}

TEST(Bundle, OpensFromFileAndReadsOnDemand) {
    assets_test::TempDir dir;
    const auto bytes = SampleZip();
    const auto file = dir.path() / "main.zip";
    // The length is passed along because zip data contains zero bytes, which would end a plain C
    // string early.
    assets_test::WriteFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    auto opened = Bundle::OpenFile(file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.value().Source(), file.string());
    auto text = opened.value().GetText("AssetBundleManifest", "json");
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(text.value(), "{\"bundles\":[]}");

    auto missing = Bundle::OpenFile(dir.path() / "absent.zip");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("absent.zip"), std::string::npos) << missing.error();
    // A file that exists but has no bytes is an error just like an absent one, not a bundle
    // without assets.
    assets_test::WriteFile(dir.path() / "empty.zip", "");
    EXPECT_FALSE(Bundle::OpenFile(dir.path() / "empty.zip").ok());
}

TEST(Bundle, UnloadForgetsEverything) {
    Bundle bundle = OpenSample();
    const engine::AssetInfo* asset = bundle.Find("ch0001", "png");
    ASSERT_NE(asset, nullptr);
    // Copied before Unload because the pointer leads into the bundle's own index, which Unload
    // empties. The copy stays valid, so the last check tests Read itself and not a dangling
    // pointer.
    const engine::AssetInfo copy = *asset;
    bundle.Unload();
    EXPECT_FALSE(bundle.IsLoaded());
    EXPECT_TRUE(bundle.Assets().empty());
    EXPECT_FALSE(bundle.Has("ch0001", "png"));
    EXPECT_FALSE(bundle.Get("ch0001", "png").ok());
    EXPECT_FALSE(bundle.Read(copy).ok());
}

// Both bundles come from the same bytes, so the two entries are equal in content and only their
// identity differs. The copy at the end shows the same rule inside one bundle: Read takes an entry
// from its own index, as Find and Assets hand it out, and refuses an equal one stored elsewhere.
TEST(Bundle, ReadRefusesAnAssetOfAnotherBundle) {
    const Bundle one = OpenSample();
    const Bundle other = OpenSample();
    const engine::AssetInfo* foreign = other.Find("ch0001", "png");
    ASSERT_NE(foreign, nullptr);
    EXPECT_FALSE(one.Read(*foreign).ok());
    const engine::AssetInfo copy = *one.Find("ch0001", "png");
    EXPECT_FALSE(one.Read(copy).ok());
}

TEST(Bundle, DamagedArchivesAreErrors) {
    const auto good = MakeZip({{.name = "a.txt", .data = "hello hello hello hello"}});
    std::vector<std::uint8_t> noEnd = good;
    // A zip is found through the record at its end, so losing the last 10 bytes breaks the archive
    // although the packed file itself is still whole.
    noEnd.resize(noEnd.size() - 10);
    // Starts with the signature of a local file header, so a check of the first four bytes alone
    // would accept it.
    std::vector<std::uint8_t> garbage = Bytes("PK\x03\x04 this is not really a zip archive at all");
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"text", Bytes("not a zip")},
        {"local header only", garbage},
        {"cut end record", noEnd},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        auto opened = Bundle::OpenMemory(bytes);
        ASSERT_FALSE(opened.ok());
        // An archive opened from memory has no path, so its errors name "bundle memory" as the
        // source.
        EXPECT_NE(opened.error().find("bundle memory"), std::string::npos) << opened.error();
    }
}

// Tries each proper prefix, from 0 bytes up to one byte short of the whole. The end record comes
// last in the file, so even the loss of a single byte must be noticed.
TEST(Bundle, EveryTruncationFailsToOpen) {
    const auto good = MakeZip({{.name = "a.txt", .data = "first"}, {.name = "b/c.png", .data = "second"}});
    for (std::size_t n = 0; n < good.size(); ++n) {
        auto opened = Bundle::OpenMemory({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)});
        EXPECT_FALSE(opened.ok()) << "prefix of " << n << " bytes opened";
    }
}

// Flips every byte in turn. A damaged archive may still open when the byte was one nobody checks
// (a time stamp), but it never hands out wrong bytes or renamed assets: every read answers the
// original or an error.
TEST(Bundle, FlippedBytesNeverGiveWrongData) {
    const std::string storedText = "stored bytes of the first asset";
    const std::string packedText(300, 'z');
    // One asset is stored as it is and the other may be compressed, so flips reach both ways of
    // reading. The stored text also appears verbatim in the archive, which is what lets the search
    // below find its position.
    const auto good = MakeZip({{.name = "one.txt", .data = storedText, .stored = true},
                               {.name = "dir/two.png", .data = packedText}});
    const auto at = std::search(good.begin(), good.end(), storedText.begin(), storedText.end());
    ASSERT_NE(at, good.end());
    const auto storedFrom = static_cast<std::size_t>(at - good.begin());

    // Counts refused opens and refused reads together, so one flip that spoils both assets adds
    // two.
    int refused = 0;
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::vector<std::uint8_t> bad = good;
        bad[i] ^= 0xff;
        auto opened = Bundle::OpenMemory(std::move(bad));
        if (!opened.ok()) {
            EXPECT_FALSE(opened.error().empty());
            ++refused;
            continue;
        }
        const Bundle& bundle = opened.value();
        EXPECT_EQ(bundle.Assets().size(), 2u) << "flip at " << i;
        for (const engine::AssetInfo& asset : bundle.Assets()) {
            const bool known = asset.path == "one.txt" || asset.path == "dir/two.png";
            ASSERT_TRUE(known) << "flip at " << i << " renamed an asset to " << asset.path;
            auto bytes = bundle.Read(asset);
            if (!bytes.ok()) {
                ++refused;
                continue;
            }
            const std::string& expected = asset.path == "one.txt" ? storedText : packedText;
            EXPECT_EQ(Text(bytes.value()), expected) << "flip at " << i << " in " << asset.path;
        }
        // Inside the stored text a flip changes content without disturbing any structure or
        // decompression, so the checksum is the only thing that can catch it.
        if (i >= storedFrom && i < storedFrom + storedText.size()) {
            EXPECT_FALSE(bundle.Get("one.txt").ok()) << "CRC missed a flip at " << i;
        }
    }
    // Guards against a test that passes without testing: if flips were mostly harmless or never
    // reached the data, the checks above would have little to catch.
    EXPECT_GT(refused, static_cast<int>(good.size() / 2));
}

}  // namespace
