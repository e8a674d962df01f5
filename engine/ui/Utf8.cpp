/*
 * Converts between UTF-8 bytes and code points, and measures or cuts text by UTF-16 units.
 * Measuring and cutting both step through the bytes with the decoder, so malformed input counts
 * the same in each. The encoder and the backward search for the last code point work on their own.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text stops here, before a read past it: E2 82 alone
    // gives two U+FFFD, one per byte.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // `min` rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values above
    // U+10FFFF are not valid in UTF-8 either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t Utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) units += Utf16Units(Next(s, i));
    return units;
}

std::string_view TruncateUtf16(std::string_view s, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < s.size()) {
        size_t at = i;
        size_t u = Utf16Units(Next(s, i));
        // Cutting at `at`, where this code point began, keeps a surrogate pair whole: "ab" plus an
        // emoji with maxUnits 3 gives "ab".
        if (units + u > maxUnits) return s.substr(0, at);
        units += u;
    }
    return s;
}

size_t LastCodePointStart(std::string_view s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    int back = 0;
    // A code point has at most three continuation bytes, which bounds the walk. For 61 E2 82 AC it
    // goes from 3 back to 1.
    while (i > 0 && back < 3 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
        --i;
        ++back;
    }
    return i;
}

}  // namespace engine::utf8
