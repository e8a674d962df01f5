// Arbitrary bytes into the decoder of record shapes that cover every member kind. A decode may
// fail but never crash; what decodes must encode to text that decodes to the same text again.
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Grid;
using engine::List;
using engine::Ref;

struct Cell {
    int info = 0;
};
// Boost.Describe sees just the members listed here, so a new field must be added to the list to
// take part in reflection.
BOOST_DESCRIBE_STRUCT(Cell, (), (info))

struct Row {
    int seq = 0;
    std::string cha_id;
    std::int64_t money = 0;
    float speed = 0;
    double row = 0;
    bool isActive = false;
    std::uint32_t flags = 0;
    Grid<int> is_tta;
    Grid<std::string> tta_id;
    std::vector<int> tile_type_data;
    std::vector<std::string> fd_id_data;
    std::vector<bool> can_equip;
    std::optional<int> next_time;
    std::optional<std::vector<std::int64_t>> seqs;
    Ref<Cell> use_property;
    std::vector<std::vector<Cell>> simpleMapCoord;
    std::vector<Ref<Cell>> cells;
};
BOOST_DESCRIBE_STRUCT(Row, (), (seq, cha_id, money, speed, row, isActive, flags, is_tta, tta_id, tile_type_data,
                                fd_id_data, can_equip, next_time, seqs, use_property, simpleMapCoord, cells))

// Recursion bounded only by the parser's depth limit.
struct Node {
    int id = 0;
    List<Node> children;
    Ref<Node> next;
};
BOOST_DESCRIBE_STRUCT(Node, (), (id, children, next))

struct Envelope {
    int ErrorCode = 0;
    std::string msg;
    List<Row> data;
    Ref<Row> user_data;
    std::optional<Node> tree;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (ErrorCode, msg, data, user_data, tree))

template <class T>
void Check(std::string_view text) {
    T value{};
    // Rejected input is a valid outcome; only accepted input has to pass the round trip.
    if (!engine::json::Decode(text, value)) return;
    const std::string once = engine::json::Encode(value);
    T again{};
    const auto status = engine::json::Decode(once, again);
    if (!status) {
        std::fprintf(stderr, "own output rejected: %s\n%s\n", status.ToString().c_str(), once.c_str());
        // Aborting is what makes the fuzzer record the input as a failure.
        std::abort();
    }
    // Compares the two encoded texts, not the input, which may differ in spacing or key order.
    // Comparing text also spares the record types an equality operator.
    if (engine::json::Encode(again) != once) {
        std::fprintf(stderr, "round trip changed the text:\n%s\n", once.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes carry no terminating zero, so the length has to travel with them.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes go through each shape in turn, so one corpus serves objects, recursive nodes,
    // lists, grids and a bare string at the root.
    Check<Envelope>(text);
    Check<Row>(text);
    Check<Node>(text);
    Check<List<Row>>(text);
    Check<std::vector<float>>(text);
    Check<Grid<std::int64_t>>(text);
    Check<std::string>(text);
    return 0;
}
