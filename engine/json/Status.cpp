/*
 * Builds failed outcomes and renders them as text; a Status that holds no Error counts as success.
 */
#include "engine/json/Status.h"

namespace engine::json {

Status Status::Failure(std::string path, std::string message) {
    Status s;
    s.error_ = Error{std::move(path), std::move(message)};
    return s;
}

const Error& Status::error() const {
    // Static, so the returned reference outlives the call.
    static const Error none;
    return error_ ? *error_ : none;
}

std::string Status::ToString() const {
    if (!error_) return "ok";
    if (error_->path.empty()) return error_->message;
    return error_->path + ": " + error_->message;
}

}  // namespace engine::json
