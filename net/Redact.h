#pragma once
#include <string>
#include <string_view>

namespace net {

// The text with the value of every session id replaced, in JSON ("session_id":"...") and in form
// or query encoding (session_id=...), so a diagnostic line never carries a live session.
std::string RedactSessionId(std::string_view text);

}  // namespace net
