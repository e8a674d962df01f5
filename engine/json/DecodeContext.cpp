#include "engine/json/DecodeContext.h"

#include <fmt/format.h>

namespace engine::json::detail {

std::string_view KindName(simdjson::dom::element_type type) {
    using simdjson::dom::element_type;
    switch (type) {
        case element_type::ARRAY: return "array";
        case element_type::OBJECT: return "object";
        case element_type::INT64:
        case element_type::UINT64: return "integer";
        case element_type::DOUBLE: return "fractional number";
        case element_type::STRING: return "string";
        case element_type::BOOL: return "bool";
        case element_type::NULL_VALUE: return "null";
    }
    return "unknown";
}

bool DecodeContext::Fail(std::string_view message) {
    message_.assign(message);
    path_.clear();
    return false;
}

bool DecodeContext::WrongType(std::string_view expected, simdjson::dom::element found) {
    return Fail(fmt::format("expected {}, got {}", expected, KindName(found.type())));
}

bool DecodeContext::OutOfRange(std::string_view type) {
    return Fail(fmt::format("number out of range for {}", type));
}

bool DecodeContext::Ragged(std::size_t row, std::size_t cells, std::size_t cols) {
    Fail(fmt::format("ragged grid: row {} has {} cells, row 0 has {}", row, cells, cols));
    AtIndex(row);
    return false;
}

void DecodeContext::Prepend(std::string segment) {
    if (!path_.empty() && path_.front() != '[') segment += '.';
    path_.insert(0, segment);
}

void DecodeContext::AtKey(std::string_view key) { Prepend(std::string(key)); }

void DecodeContext::AtIndex(std::size_t index) { Prepend(fmt::format("[{}]", index)); }

}  // namespace engine::json::detail
