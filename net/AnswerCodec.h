#pragma once
// What the server client's callers see of answer decoding: the decoder itself (and the JSON
// library under it) stays inside net/, instantiated there once for every answer of the route table.
#include <string>

namespace net {

// Decodes a body into a route's record; false, with `error` saying why, when it does not fit.
template <class Answer>
bool DecodeInto(const std::string& body, Answer& out, std::string& error);

// A bare string answer has no code of its own: the empty text stands for -1, any other for success.
inline int CodeOf(const std::string& text) { return text.empty() ? -1 : 100; }
template <class Answer>
int CodeOf(const Answer& answer) {
    return answer.ErrorCode;
}

inline std::string MsgOf(const std::string&) { return {}; }
template <class Answer>
std::string MsgOf(const Answer& answer) {
    return answer.msg;
}

}  // namespace net
