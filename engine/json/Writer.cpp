/*
 * Turns single values into JSON tokens and appends them to one output string. String copies plain
 * stretches whole and breaks off only where a byte needs an escape or a replacement; numbers go
 * through std::to_chars, which ignores the locale.
 */
#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine::json::detail {
namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 (overlong forms, surrogates
// and code points above U+10FFFF are not well-formed).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const auto cont = [&](std::size_t k) { return i + k < s.size() && (at(k) & 0xC0) == 0x80; };
    const unsigned char c = at(0);
    // C0 and C1 are left out because they could only begin overlong forms.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        // E0 80 80 would be an overlong NUL, so the second byte must be at least A0; ED followed
        // by A0 or more would be a surrogate.
        if (c == 0xE0 && at(1) < 0xA0) return 0;
        if (c == 0xED && at(1) > 0x9F) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && at(1) < 0x90) return 0;
        if (c == 0xF4 && at(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

void Writer::String(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_.push_back('"');
    std::size_t run = 0;  // start of the bytes not yet copied
    std::size_t i = 0;
    // Appends the bytes from run up to i, so i must still stand on the special byte when this is
    // called.
    const auto flush = [&] { out_.append(text.substr(run, i - run)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t n = SequenceLength(text, i)) {
                i += n;
                continue;
            }
            flush();
            out_.append("\xEF\xBF\xBD");
            // Only one byte is replaced before scanning resumes: E2 82 41 gives two U+FFFD and
            // then "A".
            run = ++i;
            continue;
        }
        flush();
        switch (c) {
            case '"': out_.append("\\\""); break;
            case '\\': out_.append("\\\\"); break;
            case '\b': out_.append("\\b"); break;
            case '\f': out_.append("\\f"); break;
            case '\n': out_.append("\\n"); break;
            case '\r': out_.append("\\r"); break;
            case '\t': out_.append("\\t"); break;
            default: {
                const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out_.append(esc, sizeof esc);
            }
        }
        run = ++i;
    }
    flush();
    out_.push_back('"');
}

void Writer::Int(std::int64_t v) {
    // The longest 64-bit value takes 20 characters, so to_chars cannot run out of room.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void Writer::UInt(std::uint64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

template <typename F>
void Writer::Floating(F v) {
    if (!std::isfinite(v)) {
        Null();
        return;
    }
    char buf[40];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    if constexpr (std::is_same_v<F, float>) {
        // Readers go through double; for a few floats (7.038531e-26) the shortest float text
        // then rounds twice to the neighbour. The double's shortest text is exact for them.
        double back = 0;
        std::from_chars(buf, end, back);
        if (static_cast<float>(back) != v) end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v)).ptr;
    }
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    out_.append(text);
    // Text with an exponent, such as 1e+20, already reads as fractional and gets no suffix.
    if (text.find_first_of(".e") == std::string_view::npos) out_.append(".0");
}

void Writer::Float(float v) { Floating(v); }

void Writer::Double(double v) { Floating(v); }

}  // namespace engine::json::detail
