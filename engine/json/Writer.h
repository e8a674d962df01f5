#pragma once
// Compact JSON text, appended token by token. The encoder places the commas and brackets.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine::json::detail {

class Writer {
public:
    Writer() { out_.reserve(256); }

    void Raw(char c) { out_.push_back(c); }
    void Raw(std::string_view text) { out_.append(text); }
    // Quoted; escapes quote, backslash and control characters and keeps UTF-8 as it is. Bytes
    // that are not UTF-8 become U+FFFD, so the output always parses.
    void String(std::string_view text);
    void Int(std::int64_t v);
    void UInt(std::uint64_t v);
    // Shortest text that reads back to the same value, with ".0" on whole numbers (1280.0);
    // NaN and infinities, which JSON cannot hold, are written as null.
    void Float(float v);
    void Double(double v);
    void Bool(bool v) { Raw(v ? std::string_view("true") : std::string_view("false")); }
    void Null() { Raw("null"); }

    std::string Take() { return std::move(out_); }

private:
    template <typename F>
    void Floating(F v);

    std::string out_;
};

}  // namespace engine::json::detail
