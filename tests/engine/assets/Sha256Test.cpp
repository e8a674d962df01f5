/*
 * Checks the SHA-256 code against published digests, for data given whole, in chunks and from a
 * file.
 */
#include "engine/assets/Sha256.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/ZipFixture.h"

namespace {
using assets_test::Bytes;
using engine::Sha256;

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Sha256::Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex(Bytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256, ChunksHashLikeTheWhole) {
    // These 56 bytes leave no room in one 64-byte block for the padding and length, so finishing
    // has to fill a second block. They arrive as 5, 0 and 51 bytes; the empty chunk must change
    // nothing.
    const auto data = Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
    Sha256 h;
    h.Update({data.data(), 5});
    h.Update({data.data() + 5, 0});
    h.Update({data.data() + 5, data.size() - 5});
    EXPECT_EQ(h.FinishHex(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, FileLongerThanOneReadBuffer) {
    assets_test::TempDir dir;
    assets_test::WriteFile(dir.path() / "million", std::string(1000000, 'a'));
    auto hex = Sha256::HexOfFile(dir.path() / "million");
    ASSERT_TRUE(hex.ok()) << hex.error();
    EXPECT_EQ(hex.value(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // A file that can't be read gives an error, not the digest of empty data.
    EXPECT_FALSE(Sha256::HexOfFile(dir.path() / "absent").ok());
}

}  // namespace
