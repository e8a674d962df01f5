#pragma once
// Failure state of one decode, with the key path collected as the failure unwinds.
#include "engine/json/Status.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json::detail {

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

    // The arena of the rows being read (see ReadList): a copy of the string buffer from
    // `textFrom` to `textTo` (the rows' own strings), which each text whose string-buffer offset
    // lies in that range points into. Texts outside the range (none while it is empty) own a copy.
    const char* arena = nullptr;
    std::size_t textFrom = 0;
    std::size_t textTo = 0;

private:
    void Prepend(std::string segment);

    std::string message_;
    std::string path_;
};

}  // namespace engine::json::detail
