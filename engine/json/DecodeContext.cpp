/*
 * Builds a failure's message and path from the inside out: Fail starts with an empty path, then
 * each enclosing level puts its key or index in front.
 */
#include "engine/json/DecodeContext.h"

#include "engine/json/Tape.h"

#include <fmt/format.h>

namespace engine::json::detail {

bool DecodeContext::Fail(std::string_view message) {
    message_.assign(message);
    path_.clear();
    return false;
}

bool DecodeContext::WrongType(std::string_view expected, char foundKind) {
    return Fail(fmt::format("expected {}, got {}", expected, KindName(foundKind)));
}

bool DecodeContext::OutOfRange(std::string_view type) {
    return Fail(fmt::format("number out of range for {}", type));
}

bool DecodeContext::Ragged(std::size_t row, std::size_t cells, std::size_t cols) {
    Fail(fmt::format("ragged grid: row {} has {} cells, row 0 has {}", row, cells, cols));
    // Has to come after Fail, which clears the path.
    AtIndex(row);
    return false;
}

void DecodeContext::Prepend(std::string segment) {
    // The dot is left out before an index: "id" becomes "[2].id" under index 2, then "rows[2].id"
    // under key "rows".
    if (!path_.empty() && path_.front() != '[') segment += '.';
    path_.insert(0, segment);
}

void DecodeContext::AtKey(std::string_view key) { Prepend(std::string(key)); }

void DecodeContext::AtIndex(std::size_t index) { Prepend(fmt::format("[{}]", index)); }

}  // namespace engine::json::detail
