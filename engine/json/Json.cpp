#include "engine/json/Json.h"

#include <fmt/format.h>

namespace engine::json::detail {
namespace {

simdjson::dom::parser& Parser() {
    // One per thread: the local test server decodes on its own thread.
    thread_local simdjson::dom::parser parser;
    return parser;
}

Status Finish(simdjson::simdjson_result<simdjson::dom::element> result, simdjson::dom::element& root) {
    if (const auto error = result.get(root); error != simdjson::SUCCESS) {
        return Status::Failure({}, fmt::format("not JSON: {}", simdjson::error_message(error)));
    }
    return Status::Ok();
}

}  // namespace

Status Parse(std::string_view text, simdjson::dom::element& root) {
    return Finish(Parser().parse(text.data(), text.size(), true), root);
}

Status ParsePadded(simdjson::padded_string_view text, simdjson::dom::element& root) {
    return Finish(Parser().parse(text), root);
}

}  // namespace engine::json::detail
