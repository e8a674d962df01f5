/*
 * Feeds JSON texts to Decode and checks either the values that land in the record or the key path
 * and message of the Status. Many tests are tables of cases, each decoded into a record of its own
 * so that nothing carries over, with SCOPED_TRACE naming the case when a check fails. The records
 * come from the shared header or are structs declared here and described with Boost.Describe;
 * ExpectErrors is the common path for tables of failing decodes. The tests that decode twice into
 * one record do so on purpose, to see what is kept, what is replaced and what earlier holders
 * still see. The last two read fixture files.
 */
#include "tests/engine/json/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace jsontest {
namespace {

using engine::json::Decode;
using engine::json::DecodePadded;
using engine::json::Status;

// A file that cannot be opened gives an empty string, which Decode refuses as not JSON, so a
// missing fixture shows up at the caller's check of the status. Binary mode keeps the bytes as
// they are on disk.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(GC_TESTDATA_DIR) + "/json/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using InvenRp = Rows_Rp<UserCharInven_Info>;

// Size alone cannot tell a missing list from an empty one, as both are 0; present() can. Of the
// three cases with size 0, "data":[] is the one that must report present.
TEST(JsonDecode, DataListIsAbsentOnlyWhenTheKeyIsMissingOrNull) {
    struct Case {
        const char* text;
        bool present;
        std::size_t size;
    };
    const Case cases[] = {
        {R"({"ErrorCode":100,"msg":""})", false, 0},
        {R"({"ErrorCode":100,"msg":"","data":null})", false, 0},
        {R"({"ErrorCode":100,"msg":"","data":[]})", true, 0},
        {R"({"ErrorCode":100,"msg":"","data":[{"seq":7},{}]})", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InvenRp rp;
        // The text after << is built when the assertion fails, so the second Decode runs just to
        // get the message and a passing case is decoded once.
        ASSERT_TRUE(Decode(c.text, rp)) << Decode(c.text, rp).ToString();
        EXPECT_EQ(rp.ErrorCode, 100);
        EXPECT_EQ(rp.data.present(), c.present);
        EXPECT_EQ(rp.data.size(), c.size);
        // An empty object still makes a row: the last case holds {"seq":7} and {}, and both places
        // must hold a record, the second one with its defaults.
        for (const auto& row : rp.data) EXPECT_NE(row, nullptr);
    }
}

TEST(JsonDecode, UnknownKeysAreIgnoredWhateverTheirValue) {
    // Near misses of declared names must not be taken for them.
    const char* text = R"({"Seq":9,"seq ":9,"se":9,"seqq":9,"extra":{"seq":9,"level":[1,2]},
        "seq":3,"cha_id":"ch0002","is_tta_x":[[1]],"level":12,"tail":null})";
    UserCharInven_Info row;
    // The object under "extra" has to be skipped whole: its "level" is an array, which would be an
    // error if it were read into the int member.
    ASSERT_TRUE(Decode(text, row)) << Decode(text, row).ToString();
    EXPECT_EQ(row.seq, 3);
    EXPECT_EQ(row.cha_id, "ch0002");
    EXPECT_EQ(row.level, 12);
    // Nothing after "is_tta_x" writes to the grid, so had that longer key been taken for is_tta,
    // its [[1]] would still be here.
    EXPECT_TRUE(row.is_tta.empty());
}

TEST(JsonDecode, AnyKeyOrderGivesTheSameRowAndARepeatedKeyKeepsItsLastValue) {
    // The values the row must end with. A member that the text leaves out, or gives as null, is
    // expected at its default: 0 for the numbers and an empty string for the texts.
    struct Case {
        const char* text;
        int seq, user_seq;
        const char* cha_id;
        int level;
        const char* get_date;
    };
    // Two cases to keep in mind when adding more: in {"x":{"seq":5},"level":4,"seq":1} the nested
    // seq belongs to an unknown key and must not reach the row, and where seq comes as 1 and later
    // as 7, the row must hold 7.
    const Case cases[] = {
        {R"({"seq":1,"user_seq":2,"cha_id":"c","level":4,"get_date":"d"})", 1, 2, "c", 4, "d"},
        {R"({"get_date":"d","level":4,"cha_id":"c","user_seq":2,"seq":1})", 1, 2, "c", 4, "d"},
        {R"({"seq":1,"x":0,"cha_id":"c","zz":[1],"get_date":"d"})", 1, 0, "c", 0, "d"},
        {R"({"x":{"seq":5},"level":4,"seq":1})", 1, 0, "", 4, ""},
        {R"({"seq":9,"user_seq":2,"seq":1,"cha_id":"c"})", 1, 2, "c", 0, ""},
        {R"({"seq":1,"user_seq":2,"cha_id":"c","level":4,"get_date":"d","seq":7,"cha_id":"e"})", 7, 2, "e", 4, "d"},
        {R"({"seq":1,"user_seq":null,"cha_id":null,"level":4})", 1, 0, "", 4, ""},
        {R"({"level":4,"level":5,"seq":1,"seq":2})", 2, 0, "", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UserCharInven_Info row;
        ASSERT_TRUE(Decode(c.text, row)) << Decode(c.text, row).ToString();
        EXPECT_EQ(row.seq, c.seq);
        EXPECT_EQ(row.user_seq, c.user_seq);
        EXPECT_EQ(row.cha_id, c.cha_id);
        EXPECT_EQ(row.level, c.level);
        EXPECT_EQ(row.get_date, c.get_date);
    }
    // A failure is named by the first bad key in the text, whatever the member order.
    UserCharInven_Info row;
    // Both cha_id and seq have the wrong type here. The path must be that of cha_id, which stands
    // earlier in the text.
    const Status s = Decode(R"({"level":4,"cha_id":7,"seq":"x"})", row);
    EXPECT_EQ(s.error().path, "cha_id");
}

// A decode that must fail, with the key path and the message it must give.
struct ErrorCase {
    const char* text;
    // Member names are joined by dots and list places follow in brackets, counted from zero, as in
    // data[3].level. The path is empty when the top-level value itself has the wrong type.
    const char* path;
    const char* message;
};

// Decodes each text into a new Record and compares path and message in full. The error is read
// after ASSERT_FALSE has shown there is one. That assertion returns from this helper and not from
// the calling test, so a text that decodes by mistake skips the remaining cases of its table while
// the caller goes on.
template <class Record>
void ExpectErrors(std::span<const ErrorCase> cases) {
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        Record record;
        const Status s = Decode(c.text, record);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().path, c.path);
        EXPECT_EQ(s.error().message, c.message);
    }
}

// One member of every kind the key-by-key walk writes by its place in the record, among members
// read by their own readers.
struct EveryKind {
    engine::Str name;
    int level = 0;
    std::int64_t money = 0;
    float hp = 0;
    double rate = 0;
    bool on = false;
    std::vector<engine::Str> tags;
    engine::Str note;
};
// Code that walks the record sees the members listed here, in this order. A member added to the
// struct must be added to this list too, or it stays invisible to such code.
BOOST_DESCRIBE_STRUCT(EveryKind, (), (name, level, money, hp, rate, on, tags, note))

TEST(JsonDecode, KeysOutOfOrderFillEveryKindOfMemberAndKeepTheirErrors) {
    // The keys stand in the order of the member list. The money value needs more than 32 bits, so
    // a reader that stored it through an int would be noticed.
    const char* inOrder =
        R"({"data":[{"name":"ab","level":-7,"money":-5000000000,"hp":2.5,"rate":1e300,"on":true,"tags":["x","yz"],"note":"long enough to leave the short copy"}]})";
    // Reversed, with integers where fractions go, a null and an unknown key between them.
    const char* reversed =
        R"({"data":[{"note":"long enough to leave the short copy","tags":["x","yz"],"zz":[1,{"a":2}],"on":true,"rate":1e300,"hp":2.5,"money":-5000000000,"level":null,"level":-7,"name":"ab"}]})";
    Rows_Rp<EveryKind> a, b;
    ASSERT_TRUE(Decode(inOrder, a));
    ASSERT_TRUE(Decode(reversed, b)) << Decode(reversed, b).ToString();
    ASSERT_EQ(b.data.size(), 1u);
    const EveryKind& r = *b.data[0];
    EXPECT_EQ(r.name, "ab");
    // The reversed text gives level as null first and as -7 later. The null must neither fail nor
    // stop the later value from being stored.
    EXPECT_EQ(r.level, -7);
    EXPECT_EQ(r.money, -5000000000);
    EXPECT_EQ(r.hp, 2.5f);
    EXPECT_EQ(r.rate, 1e300);
    EXPECT_TRUE(r.on);
    EXPECT_EQ(r.tags, (std::vector<engine::Str>{"x", "yz"}));
    EXPECT_EQ(r.note, "long enough to leave the short copy");
    // EveryKind has no operator==, so the encoded texts stand in for a comparison of all members.
    // The checks above pin the actual values, which keeps two rows that are wrong in the same way
    // from passing.
    EXPECT_EQ(engine::json::Encode(r), engine::json::Encode(*a.data[0]));
    // Integer literals are accepted for float and double members, while a fractional literal for
    // an int is refused in the table below.
    EveryKind ints;
    ASSERT_TRUE(Decode(R"({"rate":3,"hp":4,"name":"n"})", ints));
    EXPECT_EQ(ints.hp, 4.0f);
    EXPECT_EQ(ints.rate, 3.0);

    // Each text opens with note, the last member in the list, so the bad key that follows is met
    // out of order. The integers are one past the limit of their type: 2147483648 for int and
    // 9223372036854775808 for the 64-bit member. 1e39 lies beyond the largest float, about 3.4e38.
    const ErrorCase cases[] = {
        {R"({"note":"n","level":2147483648})", "level", "number out of range for int"},
        {R"({"note":"n","money":9223372036854775808})", "money", "number out of range for long"},
        {R"({"note":"n","hp":1e39})", "hp", "number out of range for float"},
        {R"({"note":"n","rate":"1"})", "rate", "expected double, got string"},
        {R"({"note":"n","name":5})", "name", "expected string, got integer"},
        {R"({"note":"n","level":1.5})", "level", "expected int, got fractional number"},
    };
    ExpectErrors<EveryKind>(cases);
}

// The rows of a list first try each key against the member the previous row had at its place.
// Whatever the rows' orders (shared, changed midway, with keys left out, unknown, null, repeated
// or one byte off), each row must read exactly as it reads alone.
TEST(JsonDecode, RowsOfAListReadAsEachRowAloneWhateverOrderTheyShare) {
    // A template for a row, with the keys in exactly the reverse of the member list. Each %
    // becomes the row number: for row 3, "rate":%.5 turns into 3.5, "money":-% into -3 and
    // "name":"a%" into "a3", so a value taken from a neighbouring row would show.
    const std::string shared = R"({"note":"n%","tags":["t%"],"on":true,"rate":%.5,"hp":%,"money":-%,"level":%,"name":"a%"})";
    const auto row = [](std::string text, int i) {
        // The search starts over after each replacement and ends because the digits put in contain
        // no % themselves.
        for (std::size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, std::to_string(i));
        return text;
    };
    struct Case {
        const char* name;
        std::vector<std::string> rows;
    };
    // The rows are filled in below by index, so moving or inserting a case here means changing
    // those indexes as well.
    std::vector<Case> cases = {
        {"one order", {}},
        {"the order changes midway", {}},
        {"keys left out, unknown, null, repeated, one byte off", {}},
        {"a new order each row, then one order", {}},
        {"an unknown key in every row, then a member in its place", {}},
    };
    for (int i = 0; i < 6; ++i) cases[0].rows.push_back(row(shared, i));
    // Rows 0 to 3 have all eight keys. Rows 4 to 7 start with level and have five, so an
    // expectation formed on row 3 is wrong from the first key of row 4 on.
    for (int i = 0; i < 8; ++i)
        cases[1].rows.push_back(row(i < 4 ? shared : R"({"level":%,"name":"b%","hp":%,"note":"m%","money":%})", i));
    // Plain rows stand before and after the odd ones, so an odd row must neither be misread nor
    // spoil the rows that follow. In the row with notE, hP and Name, one letter differs in case:
    // those keys are unknown, and note, hp and name keep their defaults. In the row with repeated
    // keys, hp must end as 2 and name as "w".
    cases[2].rows = {row(shared, 1),
                     row(shared, 2),
                     row(shared, 3),
                     R"({"note":"x","tags":["y"],"rate":2.5,"hp":1,"money":-1,"level":1,"name":"z"})",
                     R"({"note":"x","tags":["y"],"on":true,"extra":[1,{"on":false}],"rate":2.5,"hp":1,"money":-1,"level":1,"name":"z"})",
                     R"({"note":null,"tags":null,"on":null,"rate":null,"hp":null,"money":null,"level":null,"name":null})",
                     R"({"note":"x","tags":["y"],"on":false,"rate":2.5,"hp":1,"hp":2,"money":-1,"level":1,"name":"z","name":"w"})",
                     R"({"notE":"x","tags":["y"],"on":false,"rate":2.5,"hP":1,"money":-1,"level":1,"Name":"z"})",
                     row(shared, 4),
                     row(shared, 5),
                     row(shared, 6)};
    // These are the six possible orders of three keys. Rows 0 to 5 use one each, so no row has the
    // order of the row before it; rows 6 to 11 all use the second one.
    const char* orders[] = {
        R"({"level":%,"name":"a%","hp":%})", R"({"hp":%,"level":%,"name":"b%"})", R"({"name":"c%","hp":%,"level":%})",
        R"({"hp":%,"name":"d%","level":%})", R"({"name":"e%","level":%,"hp":%})", R"({"level":%,"hp":%,"name":"f%"})"};
    for (int i = 0; i < 12; ++i) cases[3].rows.push_back(row(orders[i < 6 ? i : 1], i));
    // Rows 0 to 4 open with zz, which no member has. Rows 5 to 7 have note in that place, so
    // having met an unknown key there before must not cause a real one to be skipped.
    for (int i = 0; i < 8; ++i)
        cases[4].rows.push_back(row(i < 5 ? R"({"zz":%,"level":%,"name":"a%","hp":%})" : R"({"note":"q%","level":%,"name":"a%","hp":%})", i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = R"({"data":[)";
        // The same row strings that are decoded alone below are joined with commas here, so the
        // two readings differ in nothing but the list around them.
        for (std::size_t i = 0; i < c.rows.size(); ++i) text += (i ? "," : "") + c.rows[i];
        text += "]}";
        Rows_Rp<EveryKind> rp;
        ASSERT_TRUE(Decode(text, rp)) << Decode(text, rp).ToString();
        ASSERT_EQ(rp.data.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(c.rows[i]);
            EveryKind alone;
            ASSERT_TRUE(Decode(c.rows[i], alone));
            // Compares all members at once through their text, as EveryKind has no operator==.
            EXPECT_EQ(engine::json::Encode(*rp.data[i]), engine::json::Encode(alone));
        }
    }
    // A row read by guess fails as any other: the first bad key in its text, with the row's place.
    const std::string good = row(shared, 1);
    // Three good rows come first, so the bad one has a previous row to be guessed from and sits at
    // index 3, which is where data[3] in the expected paths comes from.
    const auto list = [&](const std::string& last) { return R"({"data":[)" + good + "," + good + "," + good + "," + last + "]}"; };
    // ErrorCase stores bare pointers, and those below point into these strings, so the array has
    // to live until ExpectErrors has returned.
    const std::string bad[] = {list(R"({"note":"n","tags":["t"],"on":true,"rate":0.5,"hp":1,"money":-1,"level":"x","name":"a"})"),
                               list(R"({"note":5,"tags":["t"],"on":true,"rate":0.5,"hp":1,"money":-1,"level":1,"name":"a"})"),
                               list(R"({"note":"n","tags":["t"],"on":true,"rate":0.5,"hp":1e39,"money":-1,"level":1,"name":"a"})")};
    const ErrorCase cases2[] = {
        {bad[0].c_str(), "data[3].level", "expected int, got string"},
        {bad[1].c_str(), "data[3].note", "expected string, got integer"},
        {bad[2].c_str(), "data[3].hp", "number out of range for float"},
    };
    ExpectErrors<Rows_Rp<EveryKind>>(cases2);
}

// Member names of lengths on both sides of the places where the key test changes its loads (4,
// 12 and 20 bytes), each met in order by its own key and by a key of the same length that differs
// in one byte: only the own key fills the member.
struct NamedByLength {
    // The names are 1, 4, 5, 12, 13, 20, 21 and 31 bytes long, and each is the beginning of the
    // next. A key test that compared too few bytes could therefore take one for another.
    int a = 0;
    int abcd = 0;
    int abcde = 0;
    int abcdefghijkl = 0;
    int abcdefghijklm = 0;
    int abcdefghijklmnopqrst = 0;
    int abcdefghijklmnopqrstu = 0;
    int abcdefghijklmnopqrstuvwxyz_0123 = 0;
};
BOOST_DESCRIBE_STRUCT(NamedByLength, (), (a, abcd, abcde, abcdefghijkl, abcdefghijklm, abcdefghijklmnopqrst,
                                          abcdefghijklmnopqrstu, abcdefghijklmnopqrstuvwxyz_0123))

TEST(JsonDecode, KeysInOrderMatchTheirMemberByEveryByte) {
    const std::vector<std::string> names = {"a", "abcd", "abcde", "abcdefghijkl", "abcdefghijklm",
                                            "abcdefghijklmnopqrst", "abcdefghijklmnopqrstu",
                                            "abcdefghijklmnopqrstuvwxyz_0123"};
    // Lists the members in the order of names, so that place k of the result belongs to names[k].
    // A member added to the struct has to go into both lists and into the description above.
    const auto read = [](const NamedByLength& r) {
        return std::vector<int>{r.a, r.abcd, r.abcde, r.abcdefghijkl, r.abcdefghijklm, r.abcdefghijklmnopqrst,
                                r.abcdefghijklmnopqrstu, r.abcdefghijklmnopqrstuvwxyz_0123};
    };
    for (std::size_t m = 0; m < names.size(); ++m) {
        // The bound is inclusive to make room for the unchanged key. With one text for each byte
        // of each name and one for each whole name, that makes 107 + 8 = 115 texts.
        for (std::size_t at = 0; at <= names[m].size(); ++at) {
            // at == size: the member's own key; otherwise one byte changed there.
            std::string key = names[m];
            if (at < key.size()) key[at] = key[at] == 'X' ? 'Y' : 'X';
            std::string text = "{";
            for (std::size_t k = 0; k < names.size(); ++k) {
                // The value is the place plus one, so no key carries 0 and a member that reads 0
                // was not filled.
                text += (k ? "," : "") + ("\"" + (k == m ? key : names[k]) + "\":" + std::to_string(k + 1));
            }
            text += "}";
            SCOPED_TRACE(text);
            NamedByLength row;
            ASSERT_TRUE(Decode(text, row));
            std::vector<int> expected;
            // For the name abcd with its third byte changed, the key is abXd, which no member has:
            // the row must read 1, 0, 3, 4, 5, 6, 7, 8. The other members must be filled even
            // though an unknown key stands among them.
            for (std::size_t k = 0; k < names.size(); ++k) expected.push_back(k == m && at < key.size() ? 0 : static_cast<int>(k + 1));
            EXPECT_EQ(read(row), expected);
        }
    }
}

// Decode writes into the record it is given without resetting it first. Values set beforehand
// survive when their key is missing, as ErrorCode and g_cha_seq_array do here, or null, as msg
// does. A caller that reuses a record has to count on this.
TEST(JsonDecode, AbsentAndNullMembersKeepWhatTheyHeld) {
    Building_Rp rp;
    rp.ErrorCode = -5;
    rp.msg = "kept";
    rp.g_cha_seq_array = {4, 5};
    ASSERT_TRUE(Decode(R"({"msg":null,"user_data":null,"next_time":null})", rp));
    EXPECT_EQ(rp.ErrorCode, -5);
    EXPECT_EQ(rp.msg, "kept");
    EXPECT_EQ(rp.user_data, nullptr);
    EXPECT_FALSE(rp.next_time.has_value());
    EXPECT_EQ(rp.g_cha_seq_array, (std::vector<int>{4, 5}));

    // Values that are empty or zero are still values and do replace: 0 engages the optional, []
    // clears the two numbers held before, and {} creates a row with its defaults.
    ASSERT_TRUE(Decode(R"({"next_time":0,"g_cha_seq_array":[],"user_data":{}})", rp));
    EXPECT_EQ(rp.next_time, 0);
    EXPECT_TRUE(rp.g_cha_seq_array.empty());
    ASSERT_NE(rp.user_data, nullptr);
    EXPECT_EQ(rp.user_data->money, 0);
}

TEST(JsonDecode, GridIsOuterIndexFirst) {
    UserCharInven_Info row;
    ASSERT_TRUE(Decode(R"({"is_tta":[[0,1],[1,0]]})", row));
    ASSERT_EQ(row.is_tta.rows(), 2u);
    ASSERT_EQ(row.is_tta.cols(), 2u);
    EXPECT_EQ(row.is_tta(0, 0), 0);
    EXPECT_EQ(row.is_tta(0, 1), 1);
    EXPECT_EQ(row.is_tta(1, 0), 1);
    EXPECT_EQ(row.is_tta(1, 1), 0);

    // The grid above equals its own transpose and so cannot tell the two indexes apart. This one
    // has 2 rows and 3 columns, and "a3" at (0, 2) settles that the outer array comes first.
    CharacterTacticalTraining_Info tree;
    ASSERT_TRUE(Decode(R"({"tta_id":[["a1","a2","a3"],["b1","b2","b3"]]})", tree));
    ASSERT_EQ(tree.tta_id.rows(), 2u);
    ASSERT_EQ(tree.tta_id.cols(), 3u);
    EXPECT_EQ(tree.tta_id(0, 2), "a3");
    EXPECT_EQ(tree.tta_id(1, 0), "b1");
}

// A 64-bit, a 32-bit and a float member, to test the range of each. A case leaves out the members
// it does not test, and these must stay 0.
struct Numbers {
    std::int64_t money = 0;
    int level = 0;
    float hp = 0;
};
BOOST_DESCRIBE_STRUCT(Numbers, (), (money, level, hp))

TEST(JsonDecode, NumbersMustFitTheMember) {
    struct Case {
        const char* text;
        std::int64_t money;
        int level;
        float hp;
    };
    // Both ends of each integer range must be accepted. For floats, losing precision is no error:
    // -12345678901 becomes the nearest float, and 1e-50, below the smallest one, becomes 0. Too
    // large a value is an error, as the next test shows.
    const Case cases[] = {
        {R"({"money":2147483648,"level":2147483647})", 2147483648LL, 2147483647, 0},
        {R"({"money":-9223372036854775808,"level":-2147483648})", INT64_MIN, INT32_MIN, 0},
        {R"({"money":9223372036854775807})", INT64_MAX, 0, 0},
        {R"({"hp":3})", 0, 0, 3.0f},
        {R"({"hp":-12345678901})", 0, 0, -12345678901.0f},
        {R"({"hp":3.4028235e38})", 0, 0, FLT_MAX},
        {R"({"hp":1e-50})", 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Numbers n;
        ASSERT_TRUE(Decode(c.text, n)) << Decode(c.text, n).ToString();
        EXPECT_EQ(n.money, c.money);
        EXPECT_EQ(n.level, c.level);
        EXPECT_EQ(n.hp, c.hp);
    }
}

// Holds a member of each shape an error path may have to pass through: plain values, an array of
// numbers, a referenced record, a list of rows, and records inside nested arrays.
struct Everything {
    int level = 0;
    std::int64_t money = 0;
    float hp = 0;
    double row = 0;
    bool isActive = false;
    std::string cha_id;
    std::vector<int> g_cha_seq_array;
    Ref<UserResourceData_Rp> user_data;
    List<UserCharInven_Info> data;
    std::vector<std::vector<SimpleCoord>> simpleMapCoord;
};
BOOST_DESCRIBE_STRUCT(Everything, (), (level, money, hp, row, isActive, cha_id, g_cha_seq_array, user_data, data,
                                       simpleMapCoord))

TEST(JsonDecode, ErrorsNameTheKeyPath) {
    // Some rules here are easy to miss. 1e2 equals 100 but is refused for an int because of how it
    // is written. A null row in a list is an error, though a null member is skipped. A ragged grid
    // is reported at the first row whose length differs from row 0, so [[0,1],[1]] gives
    // is_tta[1].
    const ErrorCase cases[] = {
        {R"({"data":[{},{},{},{"level":"12"}]})", "data[3].level", "expected int, got string"},
        {R"({"data":[{},{"cha_id":5}]})", "data[1].cha_id", "expected string, got integer"},
        {R"({"level":1.5})", "level", "expected int, got fractional number"},
        {R"({"level":1e2})", "level", "expected int, got fractional number"},
        {R"({"level":2147483648})", "level", "number out of range for int"},
        {R"({"level":-2147483649})", "level", "number out of range for int"},
        {R"({"level":true})", "level", "expected int, got bool"},
        {R"({"money":9223372036854775808})", "money", "number out of range for long"},
        {R"({"money":"3000000000"})", "money", "expected long, got string"},
        {R"({"hp":1e39})", "hp", "number out of range for float"},
        {R"({"hp":-3.5e38})", "hp", "number out of range for float"},
        {R"({"hp":"1.5"})", "hp", "expected float, got string"},
        {R"({"row":[1]})", "row", "expected double, got array"},
        {R"({"isActive":1})", "isActive", "expected bool, got integer"},
        {R"({"g_cha_seq_array":[1,"2"]})", "g_cha_seq_array[1]", "expected int, got string"},
        {R"({"g_cha_seq_array":{}})", "g_cha_seq_array", "expected array, got object"},
        {R"({"user_data":{"money":0.5}})", "user_data.money", "expected int, got fractional number"},
        {R"({"user_data":[]})", "user_data", "expected object, got array"},
        {R"({"data":{}})", "data", "expected array, got object"},
        {R"({"data":[{},null]})", "data[1]", "expected object, got null"},
        {R"({"data":[{"is_tta":[[0,1],[1]]}]})", "data[0].is_tta[1]", "ragged grid: row 1 has 1 cells, row 0 has 2"},
        {R"({"data":[{"is_tta":[[0,1],2]}]})", "data[0].is_tta[1]", "expected array, got integer"},
        {R"({"data":[{"is_tta":[[0,1],[1,"x"]]}]})", "data[0].is_tta[1][1]", "expected int, got string"},
        {R"({"data":[{"is_tta":{}}]})", "data[0].is_tta", "expected array of arrays, got object"},
        {R"({"simpleMapCoord":[[{"info":1}],[{"info":"x"}]]})", "simpleMapCoord[1][0].info", "expected int, got string"},
        {R"([{"level":1}])", "", "expected object, got array"},
        {R"("level")", "", "expected object, got string"},
    };
    ExpectErrors<Everything>(cases);
}

// Text that does not parse belongs to no key, so the path must be empty and the message must begin
// with "not JSON: ". That prefix separates these failures from values of the wrong type.
TEST(JsonDecode, TextThatIsNotJsonIsAnErrorNotACrash) {
    // The cases are std::string because one contains a zero byte, which would end a plain C
    // string; its length of 13 is given for the same reason. In the case before it, 0xC3 announces
    // a two-byte character but 0x28 cannot continue one. The last is 2000 opening brackets, none
    // of them closed.
    const std::string cases[] = {
        "",
        "   ",
        "<html>502 Bad Gateway</html>",
        R"({"ErrorCode":100,"msg":"")",
        R"({"ErrorCode":100,})",
        R"({"ErrorCode":100} trailing)",
        R"({"ErrorCode":01})",
        R"({"ErrorCode":NaN})",
        R"({'ErrorCode':100})",
        R"({"msg":"tab	inside"})",
        std::string("{\"msg\":\"\xC3\x28\"}"),
        std::string("{\"msg\":\"a\0b\"}", 13),
        std::string(2000, '['),
    };
    for (const std::string& text : cases) {
        // Cut to 40 bytes so that the long row of brackets does not flood the log.
        SCOPED_TRACE(text.substr(0, 40));
        InvenRp rp;
        const Status s = Decode(text, rp);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().path, "");
        // A search backwards from position 0 can match nowhere but at the start, so this checks
        // the prefix and leaves the rest of the message open.
        EXPECT_EQ(s.error().message.rfind("not JSON: ", 0), 0u) << s.error().message;
    }
}

TEST(JsonDecode, DecodedRefIsANewRowAndLeavesTheOldOneToItsHolders) {
    Building_Rp rp;
    ASSERT_TRUE(Decode(R"({"user_data":{"money":10,"crystal":1}})", rp));
    // A second reference to the row of the first decode. The next decode must give rp another row
    // and not write into this one.
    const Ref<UserResourceData_Rp> held = rp.user_data;
    ASSERT_TRUE(Decode(R"({"user_data":{"money":20}})", rp));
    EXPECT_NE(rp.user_data, held);
    EXPECT_EQ(rp.user_data->money, 20);
    // The second text has no crystal, and the result is 0, not the 1 of the old row: a referenced
    // record is built anew from its defaults, unlike members of the top-level record, which keep
    // what they had.
    EXPECT_EQ(rp.user_data->crystal, 0);
    EXPECT_EQ(held->money, 10);
    EXPECT_EQ(held->crystal, 1);
}

TEST(JsonDecode, ReplacingAListKeepsRowsOthersHold) {
    InvenRp rp;
    ASSERT_TRUE(Decode(R"({"data":[{"seq":1},{"seq":2}]})", rp));
    const Ref<UserCharInven_Info> held = rp.data[1];
    ASSERT_TRUE(Decode(R"({"data":[{"seq":3}]})", rp));
    ASSERT_EQ(rp.data.size(), 1u);
    EXPECT_EQ(rp.data[0]->seq, 3);
    EXPECT_EQ(held->seq, 2);
}

// Holding on to a single row must not keep a whole table in memory. The test holds one row of
// 1000, replaces the list and counts how many old rows are still alive.
TEST(JsonDecode, AHeldRowKeepsOnlyABoundedBlockOfItsOldListAlive) {
    constexpr std::size_t kRows = 1000;
    std::string text = R"({"data":[)";
    for (std::size_t i = 0; i < kRows; ++i) text += (i ? ",{\"seq\":" : "{\"seq\":") + std::to_string(i) + "}";
    text += "]}";
    InvenRp rp;
    ASSERT_TRUE(Decode(text, rp));
    ASSERT_EQ(rp.data.size(), kRows);
    // Weak pointers watch the rows without keeping them alive, so what remains after the
    // replacement is due to held alone.
    std::vector<std::weak_ptr<UserCharInven_Info>> watch(rp.data.begin(), rp.data.end());
    const Ref<UserCharInven_Info> held = rp.data[kRows / 2];
    ASSERT_TRUE(Decode(R"({"data":[{"seq":-1}]})", rp));
    ASSERT_EQ(rp.data.size(), 1u);
    EXPECT_EQ(held->seq, static_cast<int>(kRows / 2));
    // A row shares its allocation with its block; no other row of the old list is kept.
    const std::size_t alive =
        static_cast<std::size_t>(std::count_if(watch.begin(), watch.end(), [](const auto& w) { return !w.expired(); }));
    EXPECT_GE(alive, 1u);
    // Rows of one block share one allocation and its count, so a weak pointer to any of them stays
    // valid while one is held. The number alive is thus the number of rows in the block of the
    // held row.
    EXPECT_LE(alive, engine::json::detail::RowBlockRows<UserCharInven_Info>());
    // The same bound in bytes. A row larger than kRowBlockBytes cannot fit the limit, so for such
    // a type the size of one row is allowed instead.
    EXPECT_LE(alive * sizeof(UserCharInven_Info), std::max(engine::json::detail::kRowBlockBytes, sizeof(UserCharInven_Info)));
}

struct Line {
    int id = 0;
    engine::Str text;
    std::vector<engine::Str> more;
};
BOOST_DESCRIBE_STRUCT(Line, (), (id, text, more))

// Rows of uneven texts (a row far longer than the rest, rows without texts, a last row without
// any, a text longer than a block of rows) must read every text whole and keep it after the table
// is replaced, and after half of them let go.
TEST(JsonDecode, RowsOfUnevenTextsKeepEveryTextAfterTheirTableIsReplaced) {
    // Builds a text that can be computed again from the row number and length. It starts with the
    // number and a colon and adds letters that depend on row and position: text(7, 5) is "7:jkl".
    // If the prefix is already longer than asked, it is returned whole, so text(150, 2) is "150:".
    const auto text = [](std::size_t i, std::size_t bytes) {
        std::string t = std::to_string(i) + ":";
        while (t.size() < bytes) t += static_cast<char>('a' + (i + t.size()) % 26);
        return t;
    };
    struct Case {
        const char* name;
        std::vector<std::size_t> bytes;  // per row; 0: a row without texts, {}
    };
    std::vector<Case> cases = {
        {"even", std::vector<std::size_t>(300, 20)},
        {"one row far longer", std::vector<std::size_t>(300, 8)},
        {"a long row first", std::vector<std::size_t>(300, 12)},
        {"growing", {}},
        {"rows without texts, the last too", std::vector<std::size_t>(200, 30)},
        {"one text longer than a block of rows", std::vector<std::size_t>(100, 10)},
    };
    cases[1].bytes[150] = 5000;
    cases[2].bytes[0] = 3000;
    // The lengths grow with the square of the index, from 2 bytes in row 0 to 3982 in row 399, so
    // an estimate made from earlier rows keeps falling short.
    for (std::size_t i = 0; i < 400; ++i) cases[3].bytes.push_back(2 + i * i / 40);
    // Every third row from 0 to 198 has no texts, and the line below adds row 199, so the table
    // ends with two such rows.
    for (std::size_t i = 0; i < 200; i += 3) cases[4].bytes[i] = 0;
    cases[4].bytes.back() = 0;
    cases[5].bytes[40] = 70000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = R"({"data":[)";
        for (std::size_t i = 0; i < c.bytes.size(); ++i) {
            json += i ? "," : "";
            if (c.bytes[i] == 0) {
                json += "{}";
                continue;
            }
            // The first entry of more is made from i + 1 and about half the length, so it differs
            // from text and a mix-up of the two would show. For row 5 with 20 bytes, text starts
            // with "5:" and has 20 bytes, and the entry starts with "6:" and has 11.
            json += R"({"id":)" + std::to_string(i) + R"(,"text":")" + text(i, c.bytes[i]) + R"(","more":[")" +
                    text(i + 1, c.bytes[i] / 2 + 1) + R"(","x"]})";
        }
        json += "]}";
        Rows_Rp<Line> rp;
        ASSERT_TRUE(Decode(json, rp)) << Decode(json, rp).ToString();
        ASSERT_EQ(rp.data.size(), c.bytes.size());
        // Takes a reference to each row before the table is replaced, so from here on these
        // references are what keeps the old rows and their texts.
        std::vector<Ref<Line>> held(rp.data.begin(), rp.data.end());
        ASSERT_TRUE(Decode(R"({"data":[{"id":-1,"text":"new"}]})", rp));
        // Builds the expected texts again from the index, so it does not depend on json or on the
        // replaced table. It starts at from because the rows before that may have been let go and
        // are then null.
        const auto check = [&](std::size_t from) {
            for (std::size_t i = from; i < held.size(); ++i) {
                SCOPED_TRACE(i);
                if (c.bytes[i] == 0) {
                    EXPECT_TRUE(held[i]->text.empty());
                    EXPECT_TRUE(held[i]->more.empty());
                    continue;
                }
                EXPECT_EQ(held[i]->id, static_cast<int>(i));
                ASSERT_EQ(held[i]->text, text(i, c.bytes[i]));
                ASSERT_EQ(held[i]->more.size(), 2u);
                EXPECT_EQ(held[i]->more[0], text(i + 1, c.bytes[i] / 2 + 1));
                EXPECT_EQ(held[i]->more[1], "x");
                // The byte after the text must be zero, so that c_str() can be given to code
                // expecting a C string, even if the text lies next to others in memory.
                EXPECT_EQ(held[i]->text.c_str()[held[i]->text.size()], '\0');
            }
        };
        check(0);
        // The rows of the first half let go: the others keep their blocks and texts.
        const std::size_t half = held.size() / 2;
        for (std::size_t i = 0; i < half; ++i) held[i].reset();
        check(half);
    }
}

TEST(JsonDecode, TopLevelValuesOfEveryKind) {
    std::string now;
    ASSERT_TRUE(Decode(R"("2024-05-01 12:00:00")", now));
    EXPECT_EQ(now, "2024-05-01 12:00:00");

    // Starts with an element so that the check also shows that an array replaces the contents and
    // does not append to them.
    std::vector<int> seqs{9};
    ASSERT_TRUE(Decode("[1201,1187,1190]", seqs));
    EXPECT_EQ(seqs, (std::vector<int>{1201, 1187, 1190}));

    Grid<int> grid;
    ASSERT_TRUE(Decode("[[1,2,3]]", grid));
    ASSERT_EQ(grid.rows(), 1u);
    EXPECT_EQ(grid.cells(), (std::vector<int>{1, 2, 3}));

    List<SimpleCoord> absent;
    ASSERT_TRUE(Decode("null", absent));
    EXPECT_FALSE(absent.present());

    // std::vector<bool> gives out proxies and not references to bool, so it cannot be filled in
    // the way other vectors are.
    std::vector<bool> flags;
    ASSERT_TRUE(Decode("[true,false,true]", flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));

    // A null is a legal element when the elements are optional and keeps its place in the list. In
    // a list of rows it is an error.
    std::vector<std::optional<int>> holes;
    ASSERT_TRUE(Decode("[1,null,3]", holes));
    EXPECT_EQ(holes, (std::vector<std::optional<int>>{1, std::nullopt, 3}));
}

TEST(JsonDecode, FromAnElementOrAPaddedBuffer) {
    // The elements of a parsed document point into memory the parser owns, so the parser has to
    // outlive root.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(simdjson::padded_string(std::string_view(R"({"wrap":{"seq":5}})"))).get(root),
              simdjson::SUCCESS);
    UserCharInven_Info row;
    // The text contains wrap, so the lookup succeeds and its value can be taken without asking for
    // the error first.
    ASSERT_TRUE(Decode(root["wrap"].value_unsafe(), row));
    EXPECT_EQ(row.seq, 5);

    const simdjson::padded_string padded(std::string_view(R"({"seq":6,"level":"x"})"));
    const Status s = DecodePadded(padded, row);
    // A failed decode does not undo what it stored before the bad key: seq already holds 6 when
    // level turns out to be a string.
    EXPECT_EQ(row.seq, 6);
    EXPECT_EQ(s.error().path, "level");
}

TEST(JsonDecode, SpeechFixtureWithKoreanAndJapaneseLines) {
    Rows_Rp<CharacterSpeech_Info> rp;
    // The status is kept so that the assertion can print it without decoding the file again.
    const Status s = Decode(ReadFixture("character_speech.json"), rp);
    ASSERT_TRUE(s.ok()) << s.ToString();
    ASSERT_EQ(rp.data.size(), 3u);
    EXPECT_EQ(rp.data[0]->attack_jp, (std::vector<std::string>{"撃てッ！", "全砲門、開け！"}));
    EXPECT_EQ(rp.data[0]->attack_kr, (std::vector<std::string>{"발사!", "전 포문 개방!"}));
    // Keys in another order, escapes resolved.
    EXPECT_EQ(rp.data[1]->cha_id, "en0000");
    EXPECT_EQ(rp.data[1]->attack_kr, (std::vector<std::string>{"\"돌격\"하라\n지금이다"}));
    EXPECT_EQ(rp.data[1]->attack_jp, (std::vector<std::string>{"進め"}));
    EXPECT_TRUE(rp.data[2]->attack_jp.empty());
    EXPECT_TRUE(rp.data[2]->attack_kr.empty());
}

TEST(JsonDecode, LoginFixtureWithLongCurrencies) {
    Login_Rp rp;
    const Status s = Decode(ReadFixture("login.json"), rp);
    ASSERT_TRUE(s.ok()) << s.ToString();
    ASSERT_NE(rp.data, nullptr);
    EXPECT_EQ(rp.data->user_nick, "제독たろう");
    // Above the 32-bit limit of 2147483647, so the currencies need 64-bit members. pay_crystal
    // below goes to the very end of that range.
    EXPECT_EQ(rp.data->money, 3000000000LL);
    EXPECT_EQ(rp.data->crystal, -1);
    EXPECT_EQ(rp.data->pay_crystal, INT64_MAX);
    // A time is kept as the text it came as, so this one passes through although it names no real
    // date.
    EXPECT_EQ(rp.data->last_use_fuel_time, "0000-00-00 00:00:00");
}

}  // namespace
}  // namespace jsontest
