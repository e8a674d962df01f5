#include "engine/json/Tape.h"

namespace engine::json::detail {
struct ElementTape;
}  // namespace engine::json::detail

// dom::element keeps its tape position private but befriends every string_builder; this one,
// for a tag type of ours, only reads that position.
template <>
class simdjson::internal::string_builder<engine::json::detail::ElementTape> {
public:
    static const internal::tape_ref& Of(const dom::element& element) { return element.tape; }
};

namespace engine::json::detail {

Value::Value(simdjson::dom::element element)
    : Value(*simdjson::internal::string_builder<ElementTape>::Of(element).doc,
            simdjson::internal::string_builder<ElementTape>::Of(element).json_index) {}

std::string_view KindName(char kind) {
    switch (kind) {
        case Value::kObject: return "object";
        case Value::kArray: return "array";
        case Value::kInt64:
        case Value::kUInt64: return "integer";
        case Value::kDouble: return "fractional number";
        case Value::kString: return "string";
        case Value::kTrue:
        case Value::kFalse: return "bool";
        case Value::kNull: return "null";
        default: return "unknown";
    }
}

}  // namespace engine::json::detail
