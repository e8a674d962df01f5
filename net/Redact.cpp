/*
 * Copies a text while replacing the value of each session_id it recognises, as a quoted JSON key
 * or followed by '=', with three asterisks. RedactSessionId goes from one find to the next and
 * keeps in copied the end of the input already dealt with, so the text between hits is appended in
 * one piece. MaskJsonValue writes the masked JSON value and returns where the walk resumes.
 */
#include "net/Redact.h"

namespace net {
namespace {

constexpr std::string_view kKey = "session_id";
constexpr std::string_view kMask = "***";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A key is only the whole word: "old_session_id" or "session_ids" are other keys.
bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// After `"session_id"`: optional blanks, ':', blanks, then a JSON string whose body is masked.
// Returns the end of the replaced value, or npos when no string value follows.
size_t MaskJsonValue(std::string_view text, size_t pos, std::string& out) {
    size_t i = pos;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || text[i] != ':') return std::string_view::npos;
    ++i;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || text[i] != '"') return std::string_view::npos;
    // A backslash skips two characters, so an escaped quote does not end the value. This can carry
    // end past the text, hence the size checks below.
    size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    out.append(text.substr(pos, i + 1 - pos));
    out.append(kMask);
    if (end < text.size()) out.push_back('"');
    return end < text.size() ? end + 1 : text.size();
}

}  // namespace

std::string RedactSessionId(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    size_t at = 0;
    while ((at = text.find(kKey, at)) != std::string_view::npos) {
        const size_t after = at + kKey.size();
        const bool wordStart = at == 0 || !IsKeyChar(text[at - 1]);
        const bool wordEnd = after >= text.size() || !IsKeyChar(text[after]);
        if (!wordStart || !wordEnd) {
            at = after;
            continue;
        }
        if (at > 0 && text[at - 1] == '"' && after < text.size() && text[after] == '"') {
            out.append(text.substr(copied, after + 1 - copied));
            const size_t end = MaskJsonValue(text, after + 1, out);
            // MaskJsonValue appends nothing before it returns npos, so resuming right after the
            // key's closing quote loses no text.
            if (end == std::string_view::npos) {
                copied = after + 1;
            } else {
                copied = end;
            }
            at = copied;
            continue;
        }
        // In a=1&session_id=XY&b=2 the key is found at 4, after is 14 and end stops at 17, which
        // gives a=1&session_id=***&b=2.
        if (after < text.size() && text[after] == '=') {
            size_t end = after + 1;
            while (end < text.size() && text[end] != '&' && !IsSpace(text[end])) ++end;
            out.append(text.substr(copied, after + 1 - copied));
            out.append(kMask);
            copied = end;
            at = end;
            continue;
        }
        at = after;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace net
