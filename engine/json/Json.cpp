#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace engine::json::detail {
namespace {

// Each answer gets a string buffer of its own, put in place of the parser document's before the
// parse, so that the rows decoded from it can keep pointing into it after the parser moves on.
// That leans on how simdjson 3 fills a document: its strings go to the document's string_buf,
// at most 5/3 of the text's length plus the padding its copies may run past the last string
// (the bound its own document::allocate uses). Check both before moving to another version.
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3, "check how this simdjson fills a document's string buffer");

std::size_t StringBufferBytes(std::size_t length) {
    return (5 * length / 3 + simdjson::SIMDJSON_PADDING + 63) / 64 * 64;
}

class ThreadParser {
public:
    // The document's string buffer is the latest answer's, which `texts_` owns: the document must
    // not free it.
    ~ThreadParser() { static_cast<void>(parser_.doc.string_buf.release()); }

    template <typename ParseFn>
    Status Parse(std::size_t length, ParseFn parse, simdjson::dom::element& root) {
        simdjson::dom::document& doc = parser_.doc;
        static_cast<void>(doc.string_buf.release());  // the previous answer's, owned by its rows
        texts_.reset();
        // Capacity for this text first, so that the parse does not replace the buffer given to it.
        const std::size_t capacity = std::max(length, simdjson::dom::MINIMAL_DOCUMENT_CAPACITY);
        if (capacity > parser_.max_capacity()) return Failed(simdjson::CAPACITY);
        if (doc.capacity() < capacity) {
            if (const auto error = doc.allocate(capacity)) return Failed(error);
        }
        std::shared_ptr<std::uint8_t[]> texts(new (std::nothrow) std::uint8_t[StringBufferBytes(capacity)]);
        if (!texts) return Failed(simdjson::MEMALLOC);
        doc.string_buf.reset(texts.get());
        texts_ = std::move(texts);
        const auto result = parse(parser_);
        // A parse that replaced the buffer would have freed memory the rows own.
        if (doc.string_buf.get() != texts_.get()) std::terminate();
        if (const auto error = result.get(root); error != simdjson::SUCCESS) return Failed(error);
        return Status::Ok();
    }

    AnswerTexts TextsOf(const Value& v) const {
        const auto* strings = reinterpret_cast<const std::uint8_t*>(v.StringBuffer());
        return texts_ && strings == texts_.get() ? texts_ : nullptr;
    }

private:
    static Status Failed(simdjson::error_code error) {
        return Status::Failure({}, fmt::format("not JSON: {}", simdjson::error_message(error)));
    }

    simdjson::dom::parser parser_;
    std::shared_ptr<std::uint8_t[]> texts_;
};

ThreadParser& Parser() {
    // One per thread: the local test server decodes on its own thread.
    thread_local ThreadParser parser;
    return parser;
}

}  // namespace

Status Parse(std::string_view text, simdjson::dom::element& root) {
    return Parser().Parse(
        text.size(), [&](simdjson::dom::parser& p) { return p.parse(text.data(), text.size(), true); }, root);
}

Status ParsePadded(simdjson::padded_string_view text, simdjson::dom::element& root) {
    return Parser().Parse(text.size(), [&](simdjson::dom::parser& p) { return p.parse(text); }, root);
}

AnswerTexts TextsOf(const Value& v) { return Parser().TextsOf(v); }

}  // namespace engine::json::detail
