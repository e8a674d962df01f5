/*
 * Checks the exact text Encode writes and, through RoundTrip, that Decode reads it back to the
 * same value. Where the format matters, the text is compared with a literal; where only the value
 * matters, it is encoded, decoded and compared. Two kinds of input shown here do not come back as
 * they were: floats that are not finite are written as null, and bytes that are not UTF-8 turn
 * into replacement characters.
 */
#include "tests/engine/json/Records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace jsontest {
namespace {

using engine::json::Decode;
using engine::json::Encode;

// Decodes into a value-initialized object, so whatever the text leaves out comes back as its
// default. The status is checked with EXPECT because the ASSERT macros return without a value and
// cannot be used in a function that returns one. After a failure the caller gets whatever was read
// so far.
template <class T>
T RoundTrip(const T& value) {
    T back{};
    const std::string text = Encode(value);
    const auto status = Decode(text, back);
    EXPECT_TRUE(status.ok()) << status.ToString() << " in " << text;
    return back;
}

TEST(JsonEncode, KeysFollowDeclarationOrderWhateverOrderTheyCameIn) {
    User_Info user;
    // The keys arrive scrambled, and the text below must still follow the declaration: the record
    // keeps no trace of the order it was read in.
    ASSERT_TRUE(Decode(R"({"last_use_fuel_time":"0000-00-00 00:00:00","money":5,"seq":2,"pay_crystal":7,
        "user_nick":"n","crystal":6,"user_level":4,"user_id":"u"})",
                       user));
    EXPECT_EQ(Encode(user),
              R"({"seq":2,"user_id":"u","user_nick":"n","user_level":4,"money":5,"crystal":6,"pay_crystal":7,)"
              R"("last_use_fuel_time":"0000-00-00 00:00:00"})");
}

TEST(JsonEncode, IntArraysAreCompact) {
    struct Case {
        std::vector<int> seqs;
        const char* text;
    };
    const Case cases[] = {
        {{}, "[]"},
        {{1201, 1187, 1190}, "[1201,1187,1190]"},
        {{0, -1}, "[0,-1]"},
        {{INT32_MIN, INT32_MAX}, "[-2147483648,2147483647]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(c.seqs), c.text);
        EXPECT_EQ(RoundTrip(c.seqs), c.seqs);
    }
}

// A null reference, an unset optional and an absent list are left out together with their key. An
// empty string and an empty vector are values and are written as "" and [].
TEST(JsonEncode, AbsentMembersAreLeftOutAndReadBackAbsent) {
    Building_Rp rp;
    rp.ErrorCode = 100;
    EXPECT_EQ(Encode(rp), R"({"ErrorCode":100,"msg":"","g_cha_seq_array":[]})");
    Building_Rp back = RoundTrip(rp);
    EXPECT_EQ(back.user_data, nullptr);
    EXPECT_FALSE(back.next_time.has_value());

    rp.user_data = engine::MakeRef<UserResourceData_Rp>();
    rp.user_data->money = 3;
    // Zero is a value too: once set, the optional must be written as 0 and not be left out.
    rp.next_time = 0;
    EXPECT_EQ(Encode(rp),
              R"({"ErrorCode":100,"msg":"","user_data":{"money":3,"crystal":0,"current_fuel":0},"next_time":0,)"
              R"("g_cha_seq_array":[]})");

    Rows_Rp<SimpleCoord> rows;
    EXPECT_EQ(Encode(rows), R"({"ErrorCode":0,"msg":""})");
    EXPECT_FALSE(RoundTrip(rows).data.present());
    // Empty() is present without having rows, so it is written as [] and reads back as present,
    // while the list of a new record is left out.
    rows.data = List<SimpleCoord>::Empty();
    EXPECT_EQ(Encode(rows), R"({"ErrorCode":0,"msg":"","data":[]})");
    EXPECT_TRUE(RoundTrip(rows).data.present());

    // Without a key there is nothing to leave out, so absent values become null. Inside an array a
    // null also keeps the later elements at their places.
    EXPECT_EQ(Encode(List<SimpleCoord>{}), "null");
    EXPECT_EQ(Encode(Ref<SimpleCoord>{}), "null");
    EXPECT_EQ(Encode(std::vector<std::optional<int>>{1, std::nullopt}), "[1,null]");
}

TEST(JsonEncode, LongsBeyondThirtyTwoBitsRoundTrip) {
    User_Info user;
    // This is 2147483653, which would turn negative if cut down to 32 bits.
    user.money = (std::int64_t{1} << 31) + 5;
    user.crystal = std::numeric_limits<std::int64_t>::min();
    user.pay_crystal = std::numeric_limits<std::int64_t>::max();
    const std::string text = Encode(user);
    EXPECT_NE(text.find(R"("money":2147483653,)"), std::string::npos) << text;
    const User_Info back = RoundTrip(user);
    EXPECT_EQ(back.money, user.money);
    EXPECT_EQ(back.crystal, user.crystal);
    EXPECT_EQ(back.pay_crystal, user.pay_crystal);
}

TEST(JsonEncode, FloatsAreShortestAndKeepAPointOnWholeNumbers) {
    struct Case {
        float value;
        const char* text;
    };
    // A whole number gets ".0" unless it is written with an exponent. The value 7.038531e-26f
    // needs more digits than a float usually does: text is read as a double and then rounded to
    // float, and for the short form this second rounding would land on a neighbouring float. NaN
    // and infinity have no form in JSON and become null.
    const Case cases[] = {
        {1280.0f, "1280.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {-2.75f, "-2.75"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {7.038531e-26f, "7.038530691851209e-26"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(c.value), c.text);
        if (!std::isfinite(c.value)) continue;
        // The bits are compared because == holds 0.0 and -0.0 for equal, and the sign has to
        // survive as well.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(RoundTrip(c.value)), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
    EXPECT_EQ(Encode(0.1), "0.1");
    EXPECT_EQ(Encode(720.0), "720.0");

    SimpleMapData map;
    // The sizes of the map are floats and the tile size is an int, so 1280 is written with a point
    // and 40 without one.
    map.mapSizeX = 1280;
    map.mapSizeY = 720;
    map.tileSize = 40;
    map.simpleMapCoord = {{{0}, {1}}, {{2}, {3}}};
    EXPECT_EQ(Encode(map),
              R"({"mapSizeX":1280.0,"mapSizeY":720.0,"tileSize":40,)"
              R"("simpleMapCoord":[[{"info":0},{"info":1}],[{"info":2},{"info":3}]]})");
    const SimpleMapData back = RoundTrip(map);
    ASSERT_EQ(back.simpleMapCoord.size(), 2u);
    EXPECT_EQ(back.simpleMapCoord[1][0].info, 2);
}

TEST(JsonEncode, EveryFiniteFloatPatternTriedReadsBackBitForBit) {
    // Floats are read through double: the shortest text must survive the double rounding too.
    std::mt19937 rng(20240501);
    std::vector<float> floats;
    std::vector<double> doubles;
    // Random bit patterns cover the whole range, including the tiniest values, where evenly spread
    // numbers would rarely fall. A pattern with all exponent bits set is NaN or infinity and is
    // dropped, about one float in 256. The fixed seed repeats the same values in each run.
    while (floats.size() < 100000) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(f)) floats.push_back(f);
        // The generator gives 32 bits a call, so a double takes two. The number of doubles is not
        // fixed, as the loop counts floats.
        const double d = std::bit_cast<double>((std::uint64_t{rng()} << 32) | rng());
        if (std::isfinite(d)) doubles.push_back(d);
    }
    const std::vector<float> backF = RoundTrip(floats);
    ASSERT_EQ(backF.size(), floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(backF[i]), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    const std::vector<double> backD = RoundTrip(doubles);
    ASSERT_EQ(backD.size(), doubles.size());
    for (std::size_t i = 0; i < doubles.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(backD[i]), std::bit_cast<std::uint64_t>(doubles[i])) << doubles[i];
    }
}

TEST(JsonEncode, StringsEscapeQuotesBackslashAndControlCharacters) {
    struct Case {
        std::string value;
        const char* text;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"say \"fire\"", R"("say \"fire\"")"},
        {"C:\\maps\\mp0001", R"("C:\\maps\\mp0001")"},
        {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"/ and \x7f stay", "\"/ and \x7f stay\""},
        {"전 포문 개방! 全砲門、開け！", "\"전 포문 개방! 全砲門、開け！\""},
        {"\xF0\x9F\x9A\x80", "\"\xF0\x9F\x9A\x80\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Encode(c.value), c.text);
}

TEST(JsonEncode, TextsRoundTripWithEveryAsciiCharacterAndCjk) {
    std::vector<std::string> texts = {"이미 닉변한 계정입니다", "ステージクリア！", "\"돌격\"\n\t하라\\"};
    std::string ascii;
    // All 128 ASCII characters in one string, the zero byte among them, so the length has to be
    // carried along and not found by searching for an end.
    for (int c = 0; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
    texts.push_back(ascii);
    texts.push_back("\xE2\x80\xA8 line separator, \xEF\xBB\xBF bom, \xF4\x8F\xBF\xBF last code point");
    EXPECT_EQ(RoundTrip(texts), texts);

    CharacterSpeech_Info speech;
    speech.cha_id = "ch0001";
    speech.attack_kr = {"발사!", ""};
    speech.attack_jp = {"撃てッ！"};
    const CharacterSpeech_Info back = RoundTrip(speech);
    EXPECT_EQ(back.attack_kr, speech.attack_kr);
    EXPECT_EQ(back.attack_jp, speech.attack_jp);
}

TEST(JsonEncode, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string value;
        std::string decoded;
    };
    const std::string r = "\xEF\xBF\xBD";
    // Each byte that is not part of a valid character gives one replacement, not each broken
    // sequence: the three bytes of the surrogate half give three. Valid bytes next to them stay,
    // such as the ( after 0xC3.
    const Case cases[] = {
        {"\xC3\x28", r + "("},                      // lead byte without continuation
        {"\xC0\xAF", r + r},                        // overlong '/'
        {"\xED\xA0\x80", r + r + r},                // surrogate half
        {"\xF4\x90\x80\x80", r + r + r + r},        // above U+10FFFF
        {"ok\xE3\x81", "ok" + r + r},               // cut off at the end
        {"\x80\xFF\xFE", r + r + r},                // stray bytes
        {"\xE3\x81\x82\xE3", "\xE3\x81\x82" + r},  // valid kana, then a cut one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decoded);
        std::string back;
        // Compared after decoding, so the test does not depend on whether the replacement is
        // written as raw bytes or as an escape.
        ASSERT_TRUE(Decode(Encode(c.value), back));
        EXPECT_EQ(back, c.decoded);
    }
}

TEST(JsonEncode, GridsRoundTripWithTheirShape) {
    Grid<int> learned(2, 2);
    learned(0, 1) = 1;
    learned(1, 0) = 1;
    EXPECT_EQ(Encode(learned), "[[0,1],[1,0]]");
    EXPECT_EQ(RoundTrip(learned), learned);

    EXPECT_EQ(Encode(Grid<int>{}), "[]");
    EXPECT_EQ(RoundTrip(Grid<int>{}), Grid<int>{});
    // Two rows without columns are written as [[],[]] and must stay different from a grid without
    // rows, which is written as [].
    const Grid<int> noColumns(2, 0);
    EXPECT_EQ(Encode(noColumns), "[[],[]]");
    EXPECT_EQ(RoundTrip(noColumns), noColumns);

    Grid<std::string> ids(1, 2, "0");
    ids(0, 1) = "tta0102";
    EXPECT_EQ(Encode(ids), R"([["0","tta0102"]])");
    EXPECT_EQ(RoundTrip(ids), ids);
}

TEST(JsonEncode, EncodedAnswerDecodesToTheSameText) {
    Rows_Rp<UserCharInven_Info> rp;
    rp.ErrorCode = 100;
    rp.msg = "성공";
    for (int i = 0; i < 3; ++i) {
        auto row = engine::MakeRef<UserCharInven_Info>();
        row->seq = 1000 + i;
        row->cha_id = "ch000" + std::to_string(i);
        row->is_tta = Grid<int>(3, 3);
        // Puts the 1 on the other diagonal, at (0,2), (1,1) and (2,0), so each row has a grid of
        // its own. Swapped indexes would go unnoticed, as these grids are symmetric.
        row->is_tta(i, 2 - i) = 1;
        row->get_date = "2024-05-01 09:00:0" + std::to_string(i);
        rp.data.push_back(row);
    }
    const std::string text = Encode(rp);
    const auto back = RoundTrip(rp);
    // Comparing the texts covers all the members that are written, so the record needs no
    // operator==. The checks below then look at the decoded rows themselves.
    EXPECT_EQ(Encode(back), text);
    ASSERT_EQ(back.data.size(), 3u);
    EXPECT_EQ(back.data[2]->is_tta(2, 0), 1);
}

}  // namespace
}  // namespace jsontest
