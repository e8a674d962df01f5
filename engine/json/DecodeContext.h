#pragma once
// Failure state of one decode, with the key path collected as the failure unwinds.
#include "engine/json/Status.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::json::detail {

// The buffer simdjson unescaped one answer's strings into (each a 32-bit length, the bytes and a
// NUL), given to that parse alone so that decoded rows can point into it instead of copying their
// texts. Shared by the rows of the answer: the buffer goes when the last of them does.
using AnswerTexts = std::shared_ptr<const std::uint8_t[]>;

class DecodeContext {
public:
    // Each returns false so readers can `return ctx.Fail(...)`.
    bool Fail(std::string_view message);
    bool WrongType(std::string_view expected, char foundKind);
    bool OutOfRange(std::string_view type);
    // Row `row` of a grid has `cells` cells where row 0 has `cols`; the path ends at that row.
    bool Ragged(std::size_t row, std::size_t cells, std::size_t cols);

    // Called by each enclosing level on the way out, innermost first.
    void AtKey(std::string_view key);
    void AtIndex(std::size_t index);

    Status ToStatus() const { return Status::Failure(path_, message_); }

    // The string buffer of the answer being read, when the decoder owns it (see AnswerTexts); null
    // for a document the caller parsed. While `borrow` holds (inside a row, which keeps `texts`
    // alive) texts point into it; elsewhere each text owns a copy.
    AnswerTexts texts;
    bool borrow = false;

private:
    void Prepend(std::string segment);

    std::string message_;
    std::string path_;
};

}  // namespace engine::json::detail
