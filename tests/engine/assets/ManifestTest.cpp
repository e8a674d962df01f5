/*
 * Feeds JSON text to Manifest::Parse and checks both the entries it yields and the errors it
 * gives. One bad entry fails the whole parse, and the message points at the field by its index in
 * the array. The accepted cases fix order, lookup by name and the normal form of the hash.
 */
#include "engine/assets/Manifest.h"

#include <gtest/gtest.h>

namespace {
using engine::Manifest;

// 64 lower-case hex digits, the length of a SHA-256 digest in text form. The refusal cases shorten
// or spoil it.
const std::string kHash(64, 'a');

// Wraps the given text as the content of the "bundles" array. It may be one object, several
// separated by commas, or something that is no object at all.
std::string Row(std::string_view fields) { return "{\"bundles\":[" + std::string(fields) + "]}"; }

// Also shows what is tolerated: the extra "format" and "crc" fields are ignored, and version 0 and
// size 0 are valid. The upper-case hash comes back in lower case, so later comparisons can be
// plain string equality.
TEST(Manifest, ReadsEntriesInOrder) {
    const std::string json = R"({"format": 2, "bundles": [
        {"name": "ui_main", "version": 3, "size": 18233, "sha256": "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08", "crc": 7},
        {"name": "bundles/battle.jp", "version": 0, "size": 0, "sha256": ")" + kHash + R"("}
    ]})";
    auto parsed = Manifest::Parse(json);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const auto& entries = parsed.value().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "ui_main");
    EXPECT_EQ(entries[0].version, 3);
    EXPECT_EQ(entries[0].size, 18233u);
    EXPECT_EQ(entries[0].sha256, "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    EXPECT_EQ(entries[1].name, "bundles/battle.jp");

    const engine::ManifestEntry* battle = parsed.value().Find("bundles/battle.jp");
    ASSERT_NE(battle, nullptr);
    // Find points into the list that Entries returns, so the pointer is good only while the
    // manifest lives. It compares the whole name, which is why "battle.jp" alone finds nothing.
    EXPECT_EQ(battle, &entries[1]);
    EXPECT_EQ(parsed.value().Find("battle.jp"), nullptr);
}

TEST(Manifest, EmptyListIsValid) {
    auto parsed = Manifest::Parse(R"({"bundles": []})");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_TRUE(parsed.value().Entries().empty());
}

// Each row pairs a text with a fragment its error must contain. 2147483648 is one more than a
// 32-bit int can hold. Dropping one digit from the hash leaves 63, and adding "g" restores the
// length with a character that is not hex, so length and digits are tested apart. The last rows
// put the fault in the second entry, where the index must read 1 and a repeated name is refused
// even with another version.
TEST(Manifest, RefusesWhatItCannotTrust) {
    const std::string hash = "\"" + kHash + "\"";
    const std::pair<std::string, std::string> cases[] = {
        {"{\"bundles\": [", "manifest:"},
        {"", "manifest:"},
        {"[]", "no \"bundles\" array"},
        {R"({"bundles": {}})", "no \"bundles\" array"},
        {Row("3"), "bundles[0] is not an object"},
        {Row(R"({"version": 1, "size": 1, "sha256": )" + hash + "}"), "bundles[0].name"},
        {Row(R"({"name": 5, "version": 1, "size": 1, "sha256": )" + hash + "}"), "bundles[0].name"},
        {Row(R"({"name": "", "version": 1, "size": 1, "sha256": )" + hash + "}"), "bundles[0].name is empty"},
        {Row(R"({"name": "a", "size": 1, "sha256": )" + hash + "}"), "bundles[0].version"},
        {Row(R"({"name": "a", "version": 1.5, "size": 1, "sha256": )" + hash + "}"), "bundles[0].version"},
        {Row(R"({"name": "a", "version": "2", "size": 1, "sha256": )" + hash + "}"), "bundles[0].version"},
        {Row(R"({"name": "a", "version": -1, "size": 1, "sha256": )" + hash + "}"), "bundles[0].version is out of range"},
        {Row(R"({"name": "a", "version": 2147483648, "size": 1, "sha256": )" + hash + "}"), "bundles[0].version is out of range"},
        {Row(R"({"name": "a", "version": 1, "size": -4, "sha256": )" + hash + "}"), "bundles[0].size"},
        {Row(R"({"name": "a", "version": 1, "sha256": )" + hash + "}"), "bundles[0].size"},
        {Row(R"({"name": "a", "version": 1, "size": 1})"), "bundles[0].sha256"},
        {Row(R"({"name": "a", "version": 1, "size": 1, "sha256": ")" + kHash.substr(1) + "\"}"), "bundles[0].sha256"},
        {Row(R"({"name": "a", "version": 1, "size": 1, "sha256": ")" + kHash.substr(1) + "g\"}"), "bundles[0].sha256"},
        {Row(R"({"name": "a", "version": 1, "size": 1, "sha256": )" + hash + R"(}, {"name": "b", "version": 1, "size": 1, "sha256": 7})"),
         "bundles[1].sha256"},
        {Row(R"({"name": "a", "version": 1, "size": 1, "sha256": )" + hash + R"(}, {"name": "a", "version": 2, "size": 1, "sha256": )" +
             hash + "}"),
         "bundle a is listed twice"},
    };
    for (const auto& [json, problem] : cases) {
        SCOPED_TRACE(json);
        auto parsed = Manifest::Parse(json);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(problem), std::string::npos) << parsed.error();
    }
}

}  // namespace
