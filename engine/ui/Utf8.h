#pragma once
// UTF-8 walking, and lengths in UTF-16 code units (how the game counts characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `i` and advances past it. A malformed sequence reads as U+FFFD and
// advances by one byte.
char32_t Next(std::string_view s, size_t& i);
void Append(std::string& out, char32_t cp);
// Number of UTF-16 code units the text takes (code points above U+FFFF count two).
size_t Utf16Length(std::string_view s);
inline size_t Utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }
// The longest prefix of whole code points that fits in `maxUnits` UTF-16 code units.
std::string_view TruncateUtf16(std::string_view s, size_t maxUnits);
// Byte offset where the last code point starts (0 for an empty text).
size_t LastCodePointStart(std::string_view s);

}  // namespace engine::utf8
