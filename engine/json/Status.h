#pragma once
// Outcome of a decode: success, or the key path and reason of the first failure.
#include <optional>
#include <string>
#include <utility>

namespace engine::json {

struct Error {
    // Where decoding stopped, as "data[3].cha_id"; empty for the document itself.
    std::string path;
    // Names the expected and the found kind; never quotes the text itself (answers are private).
    std::string message;
};

class Status {
public:
    Status() = default;
    static Status Ok() { return {}; }
    static Status Failure(std::string path, std::string message);

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    // An empty error when ok().
    const Error& error() const;
    // "data[3].cha_id: expected string, got int", or "ok".
    std::string ToString() const;

private:
    std::optional<Error> error_;
};

}  // namespace engine::json
