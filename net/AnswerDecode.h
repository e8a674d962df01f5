#pragma once
// Decoding an answer body into a route's record; included by net/ alone. A body that is not JSON,
// is not an object with an ErrorCode, or whose values do not fit the record is refused, never
// half-used.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "net/AnswerCodec.h"

namespace net {

namespace detail {
// A received body usually has spare capacity; when it covers simdjson's padding the text is
// parsed where it lies instead of being copied first.
inline engine::json::Status ParseBody(std::string_view body, std::size_t capacity, simdjson::dom::element& root) {
    if (capacity >= body.size() + simdjson::SIMDJSON_PADDING) {
        return engine::json::detail::ParsePadded(simdjson::padded_string_view(body.data(), body.size(), capacity),
                                                 root);
    }
    return engine::json::detail::Parse(body, root);
}
}  // namespace detail

// capacity: the bytes readable from body.data(), when the caller knows more than body.size().
template <class Answer>
engine::json::Status DecodeAnswer(std::string_view body, Answer& out, std::size_t capacity = 0) {
    simdjson::dom::element root;
    if (engine::json::Status parsed = detail::ParseBody(body, capacity, root); !parsed) return parsed;
    if constexpr (std::is_same_v<Answer, std::string>) {
        // The one answer that is a bare JSON string.
        if (!root.is_string()) return engine::json::Status::Failure({}, "expected a string");
    } else {
        if (!root.is_object()) return engine::json::Status::Failure({}, "expected an object");
        if (root["ErrorCode"].error() != simdjson::SUCCESS) {
            return engine::json::Status::Failure("ErrorCode", "absent");
        }
    }
    return engine::json::Decode(root, out);
}

template <class Answer>
bool DecodeInto(const std::string& body, Answer& out, std::string& error) {
    const engine::json::Status status = DecodeAnswer(body, out, body.capacity());
    if (!status) error = status.ToString();
    return static_cast<bool>(status);
}

}  // namespace net
