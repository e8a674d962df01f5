/*
 * Checks how keys are matched to names, first on KeyIndex directly and then through Decode and
 * Encode. An index is built from a list of names, and a lookup answers with the name's position in
 * that list or -1. The direct tests vary the hint and the bytes lying after the key. The decoding
 * tests give described records their keys out of declaration order, some with near-miss keys mixed
 * in, so a wrong match shows up as a wrong member value.
 */
#include "engine/json/KeyIndex.h"
#include "tests/engine/json/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace jsontest {
namespace {

using engine::json::Decode;
using engine::json::Encode;
using engine::json::detail::KeyIndex;

struct ArmorySA_Apply {
    std::string id;
    int at1001 = 0, at1002 = 0, at1003 = 0, at1004 = 0, at1005 = 0, at1006 = 0, at1007 = 0, at1008 = 0;
    int at1009 = 0, at1010 = 0, at2001 = 0, at2002 = 0, at2003 = 0, at2004 = 0, at2005 = 0, at2006 = 0;
    int at3001 = 0, at3002 = 0, at3003 = 0, at3004 = 0, at3005 = 0;
};
// A new member has to be added here too: describe_members reports just what this list names, so an
// int left out would be skipped by the loop that fills the expected row.
BOOST_DESCRIBE_STRUCT(ArmorySA_Apply, (), (id, at1001, at1002, at1003, at1004, at1005, at1006, at1007, at1008,
                                           at1009, at1010, at2001, at2002, at2003, at2004, at2005, at2006, at3001,
                                           at3002, at3003, at3004, at3005))

// Same length, same first and last eight bytes: only the middle tells them apart.
struct LongKeys {
    int achievement_level_of_union = 0;
    int achievement_count_of_union = 0;
    int achievement_order_of_union = 0;
};
BOOST_DESCRIBE_STRUCT(LongKeys, (), (achievement_level_of_union, achievement_count_of_union,
                                     achievement_order_of_union))

TEST(JsonKeyIndex, EveryNameIsFoundWhateverTheHintAndNearMissesAreNot) {
    const std::vector<std::string_view> names = {"id", "m_id_1", "m_ea_1", "m_id_2", "m_ea_2", "m_id_10",
                                                 "is_get_sa_2", "is_get_sa_10", "add_ea_wf_lv_1",
                                                 "add_ea_wf_lv_2", "is_get_achiev_id_array", "", "x"};
    const KeyIndex index(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The hint runs one past the last position, so a wrong or out-of-range hint must still
        // lead to the right answer.
        for (std::size_t hint = 0; hint <= names.size(); ++hint) {
            ASSERT_EQ(index.Find(names[i], hint), static_cast<int>(i)) << names[i] << " hint " << hint;
        }
    }
    using namespace std::string_view_literals;
    // The sv suffix keeps an embedded NUL in the length. Without it "x\0" would shrink to "x",
    // which is a real name at position 12, and the miss would be found.
    const std::string_view misses[] = {"m_id_3"sv, "m_id_", "m_id_1 ", "M_ID_1", "is_get_sa_1", "is_get_achiev_id_arra",
                                  "is_get_achiev_id_arrays", "is_get_achiev_id_arrax", "idx", "y", "add_ea_wf_lv_0",
                                  "x\0"sv, "m_id_1\0"sv};
    for (std::string_view miss : misses) {
        for (std::size_t hint = 0; hint <= names.size(); ++hint) EXPECT_EQ(index.Find(miss, hint), -1) << miss;
    }
    EXPECT_EQ(KeyIndex({}).Find("id", 0), -1);
}

TEST(JsonKeyIndex, PaddedKeysMatchOnlyTheirOwnBytes) {
    // What follows a key in the parser's buffer must not take part in the comparison.
    const std::vector<std::string_view> names = {"seq", "cha_id", "get_date", "is_get_sa_10", "is_get_achiev_id_array"};
    const KeyIndex index(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string buffer(names[i]);
        buffer += "_tail_that_is_not_part_of_the_key";
        EXPECT_EQ(index.FindPadded(std::string_view(buffer.data(), names[i].size()), 0), static_cast<int>(i));
        // One byte more or less must miss: for "seq" the views are "seq_" and "se", neither of
        // which is in the list.
        EXPECT_EQ(index.FindPadded(std::string_view(buffer.data(), names[i].size() + 1), 0), -1);
        EXPECT_EQ(index.FindPadded(std::string_view(buffer.data(), names[i].size() - 1), 0), -1);
    }
}

TEST(JsonKeyIndex, ManyMembersInAnyKeyOrder) {
    ArmorySA_Apply expected;
    std::vector<std::pair<std::string, int>> fields;
    int value = 1;
    boost::mp11::mp_for_each<boost::describe::describe_members<ArmorySA_Apply, boost::describe::mod_public>>(
        [&](auto d) {
            // The string id is passed over here and set by hand below. The ints get 1 to 21, so
            // none equals the default 0 and a member that was never filled cannot pass unnoticed.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(expected.*d.pointer)>, int>) {
                expected.*d.pointer = value;
                fields.emplace_back(d.name, value++);
            }
        });
    std::mt19937 rng(7);
    for (int round = 0; round < 4; ++round) {
        // Round 0 keeps declaration order, round 1 reverses it, and later rounds shuffle with a
        // fixed seed.
        if (round == 1) std::reverse(fields.begin(), fields.end());
        if (round > 1) std::shuffle(fields.begin(), fields.end(), rng);
        std::string text = R"({"unknown":0,"id":"sa0001")";
        // Each real key is followed by an unknown twin, as in "at1001":1,"at1001_x":-1. A lookup
        // that took the twin for the member would overwrite its value with -1.
        for (const auto& [name, v] : fields) text += ",\"" + name + "\":" + std::to_string(v) + ",\"" + name + "_x\":-1";
        text += "}";
        SCOPED_TRACE(text);
        ArmorySA_Apply row;
        ASSERT_TRUE(Decode(text, row));
        expected.id = "sa0001";
        EXPECT_EQ(Encode(row), Encode(expected));
    }
}

TEST(JsonKeyIndex, LongKeysThatDifferOnlyInTheMiddle) {
    LongKeys keys;
    // The fourth key has the same length and ends as the members do, yet names none of them, so
    // its 9 must not land in any field.
    ASSERT_TRUE(Decode(R"({"achievement_order_of_union":3,"achievement_level_of_union":1,
        "achievement_count_of_union":2,"achievement_other_of_union":9})",
                       keys));
    EXPECT_EQ(keys.achievement_level_of_union, 1);
    EXPECT_EQ(keys.achievement_count_of_union, 2);
    EXPECT_EQ(keys.achievement_order_of_union, 3);
}

struct RowBase {
    int seq = 0;
    int user_seq = 0;
};
BOOST_DESCRIBE_STRUCT(RowBase, (), (seq, user_seq))

struct UserMatInven_Info : RowBase {
    std::string material_id;
    int ea = 0;
};
// Naming RowBase as a base is what lets the inherited seq and user_seq be found through this
// description.
BOOST_DESCRIBE_STRUCT(UserMatInven_Info, (RowBase), (material_id, ea))

TEST(JsonKeyIndex, InheritedMembersComeFirst) {
    UserMatInven_Info row;
    ASSERT_TRUE(Decode(R"({"ea":4,"material_id":"sc5001","user_seq":2,"seq":1})", row));
    EXPECT_EQ(row.seq, 1);
    EXPECT_EQ(row.user_seq, 2);
    EXPECT_EQ(Encode(row), R"({"seq":1,"user_seq":2,"material_id":"sc5001","ea":4})");
}

}  // namespace
}  // namespace jsontest
