#pragma once
// JSON mapping of plain records described with BOOST_DESCRIBE_STRUCT.
//
// Decoding: a key fills the member of the same name; keys the record does not declare are
// ignored; absent keys and null leave the member as it was (a Ref, List or optional stays
// absent). A value of the wrong kind, an integer member given a fraction or a number outside
// its range, a ragged Grid, or text that is not JSON, is an error naming the key path. On error
// `out` may be partly filled.
// Supported: bool, integers (range-checked), float, double, std::string, engine::Str, described
// structs, Ref<T>, List<T>, std::vector<T>, std::optional<T>, Grid<T>, nested as deep as needed.
//
// A decoded Ref or List row is always a new row, never the one `out` held before. The Str members
// of such a row (and of anything inside it) point into its answer's string buffer, which its
// block or Ref keeps, so a held row keeps its texts; Str members decoded outside any row, or from
// a document the caller parsed, own a copy.
//
// Encoding: compact, keys in declaration order, absent Ref/List/optional members left out;
// floats as the shortest text that reads back to the same bits. The output always decodes:
// bytes that are not UTF-8 become U+FFFD, NaN and infinities null.
#include "engine/json/Decoder.h"
#include "engine/json/Encoder.h"
#include "engine/json/Status.h"
#include "engine/json/Types.h"

#include <simdjson.h>

#include <string>
#include <string_view>

namespace engine::json {

namespace detail {
// Parses with this thread's parser, reused from answer to answer, into a string buffer of this
// answer's own. The element stays valid until the next parse on this thread.
Status Parse(std::string_view text, simdjson::dom::element& root);
Status ParsePadded(simdjson::padded_string_view text, simdjson::dom::element& root);
// The string buffer of this thread's latest parse when `v` lies in it; null for any other document.
AnswerTexts TextsOf(const Value& v);
}  // namespace detail

// For an element of the latest parse above, or of a document the caller parsed itself (whose
// texts are then copied).
template <class T>
Status Decode(simdjson::dom::element element, T& out) {
    const detail::Value root(element);
    if (root.IsNull()) return Status::Ok();
    detail::DecodeContext ctx;
    ctx.texts = detail::TextsOf(root);
    if (detail::ReadValue(root, out, ctx)) return Status::Ok();
    return ctx.ToStatus();
}

// Copies the text into the parser's reusable padded buffer.
template <class T>
Status Decode(std::string_view text, T& out) {
    simdjson::dom::element root;
    if (Status s = detail::Parse(text, root); !s) return s;
    return Decode(root, out);
}

// Without the copy, for text already in a buffer with simdjson::SIMDJSON_PADDING spare bytes.
template <class T>
Status DecodePadded(simdjson::padded_string_view text, T& out) {
    simdjson::dom::element root;
    if (Status s = detail::ParsePadded(text, root); !s) return s;
    return Decode(root, out);
}

template <class T>
std::string Encode(const T& value) {
    detail::Writer w;
    detail::WriteValue(value, w);
    return w.Take();
}

}  // namespace engine::json
