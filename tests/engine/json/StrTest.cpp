// Text members of decoded rows: where their bytes live, how long they stay valid, and what a
// reader written against std::string can do with them. Run under AddressSanitizer, a text that
// outlived its bytes fails here.
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Grid;
using engine::List;
using engine::Ref;
using engine::Str;
using engine::json::Decode;

struct Reward {
    Str m_id;
    int m_ea = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (m_id, m_ea))

struct Row {
    int seq = 0;
    Str id;
    std::string note;  // records may still declare std::string members
    std::vector<Str> lines;
    Grid<Str> board;
    Ref<Reward> reward;
    List<Reward> extras;
};
BOOST_DESCRIBE_STRUCT(Row, (), (seq, id, note, lines, board, reward, extras))

struct Rows_Rp {
    int ErrorCode = 0;
    Str msg;
    List<Row> data;
};
BOOST_DESCRIBE_STRUCT(Rows_Rp, (), (ErrorCode, msg, data))

// Every text differs from row to row and from the texts of the other rows; some are longer than
// the short-copy path, some hold escapes and non-ASCII letters.
std::string RowJson(int i) {
    const std::string n = std::to_string(i);
    return R"({"seq":)" + n + R"(,"id":"ch)" + n + R"(","note":"note )" + n +
           R"(","lines":["돌격하라! 전 포문 개방 )" + n + R"(","\"quoted\"\n)" + n +
           R"("],"board":[["a)" + n + R"(","b"],["c","d)" + n + R"("]],"reward":{"m_id":"sc)" + n +
           R"(","m_ea":)" + n + R"(},"extras":[{"m_id":"ex)" + n + R"("}]})";
}

std::string Answer(int first, int count) {
    std::string text = R"({"ErrorCode":100,"msg":"ok","data":[)";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + RowJson(first + i);
    return text + "]}";
}

void ExpectRow(const Row& row, int i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(row.seq, i);
    EXPECT_EQ(row.id, "ch" + n);
    EXPECT_EQ(row.note, "note " + n);
    ASSERT_EQ(row.lines.size(), 2u);
    EXPECT_EQ(row.lines[0], "돌격하라! 전 포문 개방 " + n);
    EXPECT_EQ(row.lines[1], "\"quoted\"\n" + n);
    ASSERT_EQ(row.board.rows(), 2u);
    EXPECT_EQ(row.board(0, 0), "a" + n);
    EXPECT_EQ(row.board(1, 1), "d" + n);
    ASSERT_NE(row.reward, nullptr);
    EXPECT_EQ(row.reward->m_id, "sc" + n);
    ASSERT_EQ(row.extras.size(), 1u);
    EXPECT_EQ(row.extras[0]->m_id, "ex" + n);
    // Texts end with a NUL, for readers that hand them to C interfaces.
    EXPECT_EQ(row.id.c_str()[row.id.size()], '\0');
    EXPECT_EQ(row.lines[0].c_str()[row.lines[0].size()], '\0');
}

TEST(JsonStr, DecodedTextsMatchTheAnswerInEveryPlaceATextCanSit) {
    Rows_Rp rp;
    ASSERT_TRUE(Decode(Answer(0, 150), rp));
    EXPECT_EQ(rp.msg, "ok");
    ASSERT_EQ(rp.data.size(), 150u);
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(i);
        ExpectRow(*rp.data[static_cast<std::size_t>(i)], i);
    }
}

TEST(JsonStr, TextsOfEveryLengthAroundTheCopySizesKeepTheirBytesAndTheirNeighbours) {
    // Texts are copied into their rows' arena in 16-byte moves when short: each length around
    // those moves, in rows, in a list inside a row and at the very end of an arena, must come out
    // whole, NUL-terminated, and leave the text before it as it was.
    std::string text = R"({"data":[)";
    std::vector<std::string> expected;
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string id;
        for (std::size_t k = 0; k < n; ++k) id += static_cast<char>('a' + (n + k) % 26);
        std::string line(n, static_cast<char>('A' + n % 26));
        expected.push_back(id);
        text += (n ? "," : "") + (R"({"seq":)" + std::to_string(n) + R"(,"id":")" + id + R"(","lines":[")" + line +
                                  R"(",""],"extras":[{"m_id":")" + line + R"("}]})");
    }
    text += "]}";
    Rows_Rp rp;
    ASSERT_TRUE(Decode(text, rp));
    ASSERT_EQ(rp.data.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE(n);
        const Row& row = *rp.data[n];
        const std::string line(n, static_cast<char>('A' + n % 26));
        EXPECT_EQ(row.id, expected[n]);
        EXPECT_EQ(row.id.c_str()[n], '\0');
        ASSERT_EQ(row.lines.size(), 2u);
        EXPECT_EQ(row.lines[0], line);
        EXPECT_EQ(row.lines[0].c_str()[n], '\0');
        EXPECT_EQ(row.lines[1], "");
        ASSERT_EQ(row.extras.size(), 1u);
        EXPECT_EQ(row.extras[0]->m_id, line);
    }
}

TEST(JsonStr, HeldRowsAndTheirNestedRowsKeepTheirTextsAfterTheTableIsReplaced) {
    Rows_Rp rp;
    ASSERT_TRUE(Decode(Answer(0, 200), rp));
    const Ref<Row> first = rp.data[0];
    const Ref<Row> middle = rp.data[130];
    const Ref<Reward> reward = rp.data[199]->reward;
    const Ref<Reward> extra = rp.data[77]->extras[0];
    // Replaced, then the parser reused on other answers, so neither the old rows nor the parser's
    // buffers still hold the bytes.
    ASSERT_TRUE(Decode(Answer(1000, 3), rp));
    Rows_Rp other;
    ASSERT_TRUE(Decode(Answer(5000, 200), other));
    ExpectRow(*first, 0);
    ExpectRow(*middle, 130);
    EXPECT_EQ(reward->m_id, "sc199");
    EXPECT_EQ(extra->m_id, "ex77");
    ExpectRow(*rp.data[2], 1002);
}

TEST(JsonStr, AHeldRowKeepsItsAnswersTextsUntilTheLastRowOfThatAnswerGoes) {
    namespace detail = engine::json::detail;
    simdjson::dom::element root;
    ASSERT_TRUE(detail::Parse(Answer(0, 300), root));
    std::weak_ptr<const std::uint8_t[]> texts = detail::TextsOf(detail::Value(root));
    ASSERT_FALSE(texts.expired());
    Rows_Rp rp;
    ASSERT_TRUE(engine::json::Decode(root, rp));
    Ref<Row> row = rp.data[150];
    Ref<Reward> reward = rp.data[20]->reward;
    // The table replaced and the parser on to other answers: only the held rows keep the texts.
    ASSERT_TRUE(Decode(Answer(1000, 3), rp));
    Rows_Rp other;
    ASSERT_TRUE(Decode(Answer(5000, 2), other));
    EXPECT_FALSE(texts.expired());
    ExpectRow(*row, 150);
    EXPECT_EQ(reward->m_id, "sc20");
    std::weak_ptr<Row> watch = row;
    row.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(texts.expired());  // the nested row still holds them
    reward.reset();
    EXPECT_TRUE(texts.expired());
}

TEST(JsonStr, TextsOfADocumentTheCallerParsedAreCopies) {
    simdjson::dom::parser parser;
    const std::string text = Answer(0, 3);
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(text).get(root), simdjson::SUCCESS);
    EXPECT_EQ(engine::json::detail::TextsOf(engine::json::detail::Value(root)), nullptr);
    Rows_Rp rp;
    ASSERT_TRUE(engine::json::Decode(root, rp));
    ASSERT_EQ(parser.parse(Answer(9000, 3)).get(root), simdjson::SUCCESS);  // the caller's buffer reused
    ExpectRow(*rp.data[1], 1);
}

TEST(JsonStr, CopiesAndMovesOfADecodedTextOwnTheirBytes) {
    Str copied;
    Str moved;
    Row copiedRow;
    std::vector<Str> grown;
    {
        Rows_Rp rp;
        ASSERT_TRUE(Decode(Answer(0, 3), rp));
        copied = rp.data[1]->id;
        moved = std::move(rp.data[2]->id);
        copiedRow = *rp.data[0];
        grown = rp.data[1]->lines;
        for (int i = 0; i < 100; ++i) grown.push_back(rp.data[2]->lines[0]);  // reallocates: moves
    }
    Rows_Rp again;
    ASSERT_TRUE(Decode(Answer(7, 3), again));
    EXPECT_EQ(copied, "ch1");
    EXPECT_EQ(moved, "ch2");
    ExpectRow(copiedRow, 0);
    EXPECT_EQ(grown[1], "\"quoted\"\n1");
    EXPECT_EQ(grown.back(), "돌격하라! 전 포문 개방 2");
}

TEST(JsonStr, AssignedTextsReplaceTheDecodedOnesAndEncodeAsWritten) {
    Rows_Rp rp;
    ASSERT_TRUE(Decode(Answer(0, 2), rp));
    Row& row = *rp.data[0];
    row.id = "ch9999";
    row.lines[0] = std::string("changed");
    row.lines[1] = std::string_view("view");
    row.board(0, 0) += "+";
    row.reward->m_id.clear();
    const std::string written = engine::json::Encode(row);
    Row back;
    ASSERT_TRUE(Decode(written, back));
    EXPECT_EQ(back.id, "ch9999");
    EXPECT_EQ(back.lines, (std::vector<Str>{"changed", "view"}));
    EXPECT_EQ(back.board(0, 0), "a0+");
    EXPECT_TRUE(back.reward->m_id.empty());
    EXPECT_EQ(rp.data[1]->id, "ch1");
}

TEST(JsonStr, ErrorsAndAbsentMembersAreThoseOfStringMembers) {
    const struct {
        const char* text;
        const char* error;  // empty: decodes
    } cases[] = {
        {R"({"data":[{"seq":1,"id":5}]})", "data[0].id: expected string, got integer"},
        {R"({"data":[{"lines":["a",{}]}]})", "data[0].lines[1]: expected string, got object"},
        {R"({"data":[{"board":[["a"],["b","c"]]}]})", "data[0].board[1]: ragged grid: row 1 has 2 cells, row 0 has 1"},
        {R"({"data":[{"id":"x"},{"id":"y"}],"msg":"fine"})", ""},
        {R"({"data":[{"id":"unterminated)", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rows_Rp rp;
        const auto status = Decode(c.text, rp);
        if (*c.error == '\0') {
            EXPECT_TRUE(status) << status.ToString();
            continue;
        }
        ASSERT_FALSE(status);
        EXPECT_NE(status.ToString().find(c.error), std::string::npos) << status.ToString();
        EXPECT_EQ(status.ToString().find("unterminated"), std::string::npos) << "quotes the answer";
    }
    Rows_Rp rp;
    ASSERT_TRUE(Decode(R"({"data":[{"seq":3,"unknown":"skipped"}]})", rp));
    EXPECT_TRUE(rp.data[0]->id.empty());
    EXPECT_TRUE(rp.data[0]->lines.empty());
    EXPECT_EQ(rp.data[0]->reward, nullptr);
    EXPECT_FALSE(rp.data[0]->extras.present());
}

// What readers written against std::string do with a text member.
std::size_t TakesString(const std::string& s) { return s.size(); }

TEST(JsonStr, ReadersUseATextAsTheyUsedAString) {
    Str t = "ab0001";
    const std::string s = t;
    const std::string_view v = t;
    EXPECT_EQ(s, "ab0001");
    EXPECT_EQ(v, "ab0001");
    EXPECT_TRUE(t == "ab0001" && "ab0001" == t && t == s && s == t && t == v && v == t);
    EXPECT_TRUE(t != "ab0002" && t < Str("ab0002") && std::string("ab0000") < t);
    EXPECT_EQ(t + "-x", "ab0001-x");
    EXPECT_EQ("x-" + t, "x-ab0001");
    EXPECT_EQ(std::string("x-") + t + '!', "x-ab0001!");
    EXPECT_EQ(TakesString(t), 6u);
    EXPECT_EQ(t.substr(2), "0001");
    EXPECT_EQ(t.find("00"), 2u);
    EXPECT_TRUE(t.starts_with("ab") && t.ends_with('1'));
    EXPECT_EQ(fmt::format("[{}|{:>8}]", t, t), "[ab0001|  ab0001]");
    std::ostringstream os;
    os << t;
    EXPECT_EQ(os.str(), "ab0001");
    std::map<std::string, int> byId{{"ab0001", 7}};
    EXPECT_EQ(byId.at(t), 7);
    const bool flag = false;
    const std::string picked = flag ? std::string("none") : t;
    EXPECT_EQ(picked, "ab0001");
    Str empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_STREQ(empty.c_str(), "");
}

}  // namespace
