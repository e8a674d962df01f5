#pragma once
// Number and text formats as the game writes them ("{0:N0}", "D2", "P0", "{0:00}:{1:00}"), with
// their .NET meaning, and the tolerant formatter for texts that come from the server or tables.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class FormatArg {
public:
    FormatArg(int v) : v_(static_cast<int64_t>(v)) {}
    FormatArg(long v) : v_(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : v_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : v_(static_cast<int64_t>(v)) {}
    FormatArg(float v) : v_(static_cast<double>(v)), single_(true) {}
    FormatArg(double v) : v_(v) {}
    FormatArg(const char* v) : v_(std::string(v)) {}
    FormatArg(std::string v) : v_(std::move(v)) {}
    FormatArg(std::string_view v) : v_(std::string(v)) {}
    // Other text types (the records' engine::Str): taken as the text they view.
    template <typename S>
        requires std::is_convertible_v<const S&, std::string_view>
    FormatArg(const S& v) : v_(std::string(std::string_view(v))) {}
    const std::variant<int64_t, double, std::string>& value() const { return v_; }
    // Given as a float: its decimal value is the shortest text that reads back as that float.
    bool single() const { return single_; }

private:
    std::variant<int64_t, double, std::string> v_;
    bool single_ = false;
};

// One value with a format specifier: "" (general), "N0"/"N2" (grouped), "D2" (zero-padded
// integer), "F1" (fixed), "P0" (percent), or a custom pattern of '0', '#', ',' and '.' ("00",
// "0.0", "#,##0", "###,###.##"; a pattern without '0' writes nothing for a value that rounds to
// 0). Integers are written exactly at every size. A fraction is rounded on its decimal value (the
// shortest text that reads back as the same number, so 2.675 is 2.675, not 2.67499...), halves
// to the even digit. An unknown specifier writes the value in the general form.
std::string FormatValue(const FormatArg& arg, std::string_view specifier);

// .NET composite format for formats written in the code: "{0}", "{1:N0}", "{{" and "}}" escapes.
// An item whose index has no argument is written as it stands.
std::string Composite(std::string_view format, std::initializer_list<FormatArg> args);
std::string Composite(std::string_view format, std::span<const FormatArg> args);

// For formats that come from outside (server texts, table texts): only "{0}".."{n}" with an
// argument are substituted; everything else, braces included, is left exactly as written.
std::string Tolerant(std::string_view text, std::initializer_list<FormatArg> args);
std::string Tolerant(std::string_view text, std::span<const FormatArg> args);

// Rounding to the nearest integer with halves to even (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);
int RoundHalfEvenToInt(double v);

// Length in UTF-16 code units of UTF-8 text (what the game counts as characters).
size_t Utf16Length(std::string_view utf8);
// The longest prefix of at most `units` UTF-16 code units, never cutting a character.
std::string_view Utf16Prefix(std::string_view utf8, size_t units);

}  // namespace engine
