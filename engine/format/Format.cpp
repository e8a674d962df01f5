/*
 * Turns values into text through decimal digits rather than binary arithmetic. FormatValue picks
 * the route: General for plain text and as the fallback, Standard for a letter with a precision,
 * Custom for patterns of '0', '#', ',' and '.'. The last two convert the value to a Decimal, round
 * it with RoundTo, read off integer and fraction digits, and add the sign last. Composite and
 * Tolerant scan a text for numbered items and call FormatValue for them. The UTF-16 helpers at the
 * end stand apart and measure or cut UTF-8 text.
 */
#include "engine/format/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Expects bare digits, since a sign would be counted as one; callers add it afterwards. A comma
// follows a digit when a multiple of three digits is left: in "1234567" the '1' has 6 left and the
// '4' has 3, giving "1,234,567".
std::string GroupThousands(std::string digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<size_t>(i)];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// A number as decimal digits: value = 0.digits x 10^point, digits without leading zeros (zero has
// none). Integers and fractions go through the same digits, so no size ever passes through a
// binary rounding on its way to the text.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May lie outside the digits: 1234.5 is "12345" with point 4, 0.05 is "5" with point -1, and
    // 100 may be held as "1" with point 3.
    int point = 0;
};

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // The magnitude of the smallest int64 does not fit an int64.
    const uint64_t magnitude = d.negative ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (magnitude != 0) d.digits = std::to_string(magnitude);
    // All digits of an integer stand before the point. Zero gets no digits and point 0, the same
    // form FromFloating and RoundTo produce.
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// The shortest text that reads back as the same value, in its own precision.
Decimal FromFloating(double v, bool single) {
    Decimal d;
    // Also true for -0.0; Standard and Custom drop the sign when no digits remain.
    d.negative = std::signbit(v);
    char buf[64];
    // A float is narrowed back first, so 0.1f yields the digit 1 and not the longer expansion it
    // has as a double.
    const auto r = single ? std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<float>(v)), std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // Scientific form has one digit before its point, while Decimal has none, hence the shift by
    // one: 2.675 is "2.675e+00", so digits "2675" and point 1.
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
    return d;
}

// Keeps `decimals` digits after the point; a half goes to the even digit.
void RoundTo(Decimal& d, int decimals) {
    const int n = static_cast<int>(d.digits.size());
    // The number of leading digits that survive: for 2.675 and two decimals, 1 + 2 = 3.
    const int keep = d.point + decimals;
    if (keep >= n) return;
    if (keep < 0) {  // below half a unit of the last kept place
        d.digits.clear();
        d.point = 0;
        return;
    }
    const char next = d.digits[static_cast<size_t>(keep)];
    bool restNonZero = false;
    // Any non-zero digit further on makes a '5' more than a half, so evenness no longer matters.
    for (int i = keep + 1; i < n; ++i) restNonZero = restNonZero || d.digits[static_cast<size_t>(i)] != '0';
    const bool lastOdd = keep > 0 && (d.digits[static_cast<size_t>(keep - 1)] - '0') % 2 == 1;
    // 2.675 at two decimals has an odd 7 before the exact half and becomes 2.68; 2.665 has an even
    // 6 and stays 2.66. With nothing kept the last digit counts as an even 0, so 0.5 becomes 0.
    const bool up = next > '5' || (next == '5' && (restNonZero || lastOdd));
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines: 99.5 at no decimals keeps "99", which turns into "00".
        for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran past the first digit, or no digit was kept. "00" becomes "100" with
            // the point one further right, so 99.5 ends as 100.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// The digits before the point (none for a value below 1).
std::string IntegerDigits(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.point; ++i) {
        // Trailing zeros may have been trimmed from the digits, so places past their end are
        // written as '0'.
        out += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    }
    return out;
}

// Exactly `count` digits after the point.
std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = d.point; i < d.point + count; ++i) {
        // A negative index is a zero between the point and the first digit: 0.05 with two places
        // reads index -1 as '0' and index 0 as '5'.
        out += i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    }
    return out;
}

// Built by insert and append: g++ 12 warns falsely (-Wrestrict) on "-" + std::string at -O3.
std::string WithSign(bool negative, std::string body) {
    if (!negative) return body;
    std::string out(1, '-');
    out += body;
    return out;
}

// Without fraction digits the point is left out too.
void AppendFraction(std::string& body, const std::string& f) {
    if (f.empty()) return;
    body += '.';
    body += f;
}

std::string General(const FormatArg& arg) {
    const auto& v = arg.value();
    if (const int64_t* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&v)) {
        if (std::isnan(*d)) return "NaN";
        if (std::isinf(*d)) return *d > 0 ? "Infinity" : "-Infinity";
        char buf[64];
        // Without a format argument std::to_chars takes the shorter of fixed and scientific
        // notation, so a large value can come out with an exponent, such as "1e+20".
        auto r = arg.single() ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(*d))
                              : std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, r.ptr);
    }
    return std::get<std::string>(v);
}

// Not a number or an infinity has no digits; the general form writes it.
bool ToDecimal(const FormatArg& arg, Decimal& out) {
    const auto& v = arg.value();
    if (const int64_t* i = std::get_if<int64_t>(&v)) {
        out = FromInteger(*i);
        return true;
    }
    const double* d = std::get_if<double>(&v);
    if (!d || !std::isfinite(*d)) return false;
    out = FromFloating(*d, arg.single());
    return true;
}

// Reads the precision after the format letter. Anything but a whole number from 0 to 30 gives -1,
// which FormatValue answers with the general form; the bound also limits how much padding a
// specifier can ask for.
int Digits(std::string_view s, int fallback) {
    if (s.empty()) return fallback;
    int n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || n < 0 || n > 30) return -1;
    return n;
}

std::string Standard(const FormatArg& arg, char kind, int precision) {
    if (kind == 'D') {
        const auto* iv = std::get_if<int64_t>(&arg.value());
        if (!iv) return General(arg);  // D is for integers only
        Decimal d = FromInteger(*iv);
        std::string digits = d.digits;
        if (digits.empty()) digits.push_back('0');
        // The precision counts digits without the sign: -5 with D2 is padded to "05" and then
        // becomes "-05".
        if (static_cast<int>(digits.size()) < precision) {
            std::string padded(static_cast<size_t>(precision) - digits.size(), '0');
            padded += digits;
            digits = std::move(padded);
        }
        return WithSign(d.negative && !d.digits.empty(), std::move(digits));
    }
    Decimal d;
    if (!ToDecimal(arg, d)) return General(arg);
    // Moving the point two places multiplies by 100 exactly: 0.125 becomes 12.5, and P0 then
    // rounds the half to the even digit, "12%". Zero keeps point 0.
    if (kind == 'P') d.point += d.digits.empty() ? 0 : 2;  // x100 on the digits: no binary product
    RoundTo(d, precision);
    std::string i = IntegerDigits(d);
    if (i.empty()) i.push_back('0');  // push_back: g++ 12 warns falsely (-Wrestrict) on = "0" at -O2
    std::string body = kind == 'F' ? i : GroupThousands(i);
    AppendFraction(body, FractionDigits(d, precision));
    if (kind == 'P') body += '%';
    // Tested after rounding, so -0.001 with N2 is "0.00" without a minus.
    return WithSign(d.negative && !d.digits.empty(), std::move(body));
}

std::string Custom(const FormatArg& arg, std::string_view pattern) {
    size_t dot = pattern.find('.');
    // Only the first '.' splits the pattern; the counting loop passes over later ones. In the
    // integer part a '#' has no effect, as all integer digits are written anyway.
    std::string_view intPat = pattern.substr(0, dot);
    std::string_view fracPat = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    int minInt = 0;
    bool group = false;
    for (char c : intPat) {
        if (c == '0') ++minInt;
        if (c == ',') group = true;
    }
    int minFrac = 0, maxFrac = 0;
    for (char c : fracPat) {
        if (c == '0') {
            ++minFrac;
            ++maxFrac;
        } else if (c == '#') {
            ++maxFrac;
        }
    }
    Decimal d;
    if (!ToDecimal(arg, d)) return General(arg);
    RoundTo(d, maxFrac);
    // Rounds to the widest form first, then trims the optional zeros: 1.5 under "0.0#" gives "50",
    // cut to "5" because one place is required.
    std::string f = FractionDigits(d, maxFrac);
    while (static_cast<int>(f.size()) > minFrac && f.back() == '0') f.pop_back();
    std::string digits = IntegerDigits(d);
    // Padding comes before grouping so that the added zeros are grouped too: 5 under "0,000"
    // becomes "0005", then "0,005".
    if (static_cast<int>(digits.size()) < minInt) {
        std::string padded(static_cast<size_t>(minInt) - digits.size(), '0');
        padded += digits;
        digits = std::move(padded);
    }
    if (group) digits = GroupThousands(digits);
    std::string body = digits;
    AppendFraction(body, f);
    // A pattern of '#' only writes nothing at all for zero, as the price and stat lines expect.
    return WithSign(d.negative && !d.digits.empty(), std::move(body));
}

bool IsCustomPattern(std::string_view specifier) {
    if (specifier.empty()) return false;
    for (char c : specifier)
        if (c != '0' && c != '#' && c != ',' && c != '.') return false;
    return true;
}

// At most four digits, so the index cannot overflow; signs, blanks and an empty name are refused.
// The output is written only on success.
bool ParseIndex(std::string_view s, size_t& index) {
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    index = 0;
    for (char c : s) index = index * 10 + static_cast<size_t>(c - '0');
    return true;
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
    if (specifier.empty()) return General(arg);
    // Text has no numeric form, so its specifier is ignored.
    if (std::holds_alternative<std::string>(arg.value())) return General(arg);
    if (IsCustomPattern(specifier)) return Custom(arg, specifier);
    char kind = specifier[0];
    // Lower-case letters act like their capitals: "n0" equals "N0".
    if (kind >= 'a' && kind <= 'z') kind = static_cast<char>(kind - 'a' + 'A');
    int fallback = kind == 'D' ? 0 : 2;
    int precision = Digits(specifier.substr(1), fallback);
    if (precision < 0 || (kind != 'N' && kind != 'F' && kind != 'P' && kind != 'D')) return General(arg);
    return Standard(arg, kind, precision);
}

std::string Composite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Escapes are tested before items, so "{{0}}" comes out as the literal "{0}".
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view item = format.substr(i + 1, close - i - 1);
                size_t colon = item.find(':');
                size_t index;
                if (ParseIndex(item.substr(0, colon), index) && index < args.size()) {
                    std::string_view specifier = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
                    out += FormatValue(args[index], specifier);
                    // Continues behind the closing brace after the loop's own step. The inserted
                    // text is not scanned again, so braces inside an argument stay plain text.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string Composite(std::string_view format, std::initializer_list<FormatArg> args) {
    // The span only views the list's array, which lives until the caller's full expression ends.
    return Composite(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string Tolerant(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            size_t index;
            // The whole content between the braces must be an index, so "{0:N0}" is left alone.
            // Doubled braces are no escape here: "{{0}}" with the argument 7 gives "{7}".
            if (close != std::string_view::npos && ParseIndex(text.substr(i + 1, close - i - 1), index) &&
                index < args.size()) {
                out += FormatValue(args[index], {});
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Tolerant(std::string_view text, std::initializer_list<FormatArg> args) {
    return Tolerant(text, std::span<const FormatArg>(args.begin(), args.size()));
}

// std::nearbyint follows the current floating-point rounding mode; halves go to even under the
// default one.
double RoundHalfEven(double v) { return std::nearbyint(v); }

// The rounded value must fit an int, as the cast is undefined for NaN and for values out of range.
int RoundHalfEvenToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

size_t Utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of the sequence. A byte that starts no valid sequence
        // counts as one byte and one unit, so the loop always advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // Four-byte sequences lie beyond U+FFFF and take a surrogate pair in UTF-16.
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

std::string_view Utf16Prefix(std::string_view s, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        size_t u = len == 4 ? 2 : 1;
        // Stops before a character that would exceed the limit, so a pair with one unit left is
        // dropped whole. A sequence cut off by the end of the text is left out as well.
        if (units + u > maxUnits || i + len > s.size()) break;
        units += u;
        i += len;
    }
    return s.substr(0, i);
}

}  // namespace engine
