#include "engine/format/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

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

// Fixed-point text of |v| with `decimals` digits, midpoints away from zero.
void SplitFixed(double v, int decimals, std::string& intPart, std::string& fracPart) {
    double a = std::fabs(v);
    double scale = std::pow(10.0, decimals);
    // The small nudge makes values printed as x.5 (but stored a hair below) round up, as .NET does.
    double scaled = std::floor(a * scale + 0.5 + 1e-9 * std::fmax(1.0, a * scale));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", scaled);
    std::string all = buf;
    if (decimals > 0) {
        while (static_cast<int>(all.size()) <= decimals) all.insert(all.begin(), '0');
        intPart = all.substr(0, all.size() - static_cast<size_t>(decimals));
        fracPart = all.substr(all.size() - static_cast<size_t>(decimals));
    } else {
        intPart = all;
        fracPart.clear();
    }
}

// Built by insert and append: g++ 12 warns falsely (-Wrestrict) on "-" + std::string at -O3.
std::string WithSign(bool negative, std::string body) {
    if (!negative) return body;
    std::string out(1, '-');
    out += body;
    return out;
}

void AppendFraction(std::string& body, const std::string& f) {
    if (f.empty()) return;
    body += '.';
    body += f;
}

bool IsZeroText(const std::string& i, const std::string& f) {
    for (char c : i)
        if (c != '0') return false;
    for (char c : f)
        if (c != '0') return false;
    return true;
}

std::string General(const FormatArg& arg) {
    const auto& v = arg.value();
    if (const int64_t* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&v)) {
        if (std::isnan(*d)) return "NaN";
        if (std::isinf(*d)) return *d > 0 ? "Infinity" : "-Infinity";
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        std::string s(buf, r.ptr);
        return s;
    }
    return std::get<std::string>(v);
}

double AsDouble(const FormatArg& arg) {
    const auto& v = arg.value();
    if (const int64_t* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return 0;
}

int Digits(std::string_view s, int fallback) {
    if (s.empty()) return fallback;
    int n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || n < 0 || n > 30) return -1;
    return n;
}

std::string Standard(const FormatArg& arg, char kind, int precision) {
    double v = AsDouble(arg);
    std::string i, f;
    switch (kind) {
        case 'N':
        case 'F': {
            SplitFixed(v, precision, i, f);
            std::string body = kind == 'N' ? GroupThousands(i) : i;
            AppendFraction(body, f);
            return WithSign(v < 0 && !IsZeroText(i, f), std::move(body));
        }
        case 'P': {
            SplitFixed(v * 100.0, precision, i, f);
            std::string body = GroupThousands(i);
            AppendFraction(body, f);
            body += '%';
            return WithSign(v < 0 && !IsZeroText(i, f), std::move(body));
        }
        case 'D': {
            const auto* iv = std::get_if<int64_t>(&arg.value());
            if (!iv) return General(arg);  // D is for integers only
            std::string digits = std::to_string(*iv < 0 ? -*iv : *iv);
            if (static_cast<int>(digits.size()) < precision) {
                std::string padded(static_cast<size_t>(precision) - digits.size(), '0');
                padded += digits;
                digits = std::move(padded);
            }
            return WithSign(*iv < 0, std::move(digits));
        }
        default:
            return General(arg);
    }
}

std::string Custom(const FormatArg& arg, std::string_view pattern) {
    size_t dot = pattern.find('.');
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
    double v = AsDouble(arg);
    std::string i, f;
    SplitFixed(v, maxFrac, i, f);
    while (static_cast<int>(f.size()) > minFrac && !f.empty() && f.back() == '0') f.pop_back();
    // Leading zeros: trim to the pattern's minimum, keep at least what the value needs.
    size_t firstNonZero = i.find_first_not_of('0');
    std::string digits = firstNonZero == std::string::npos ? std::string() : i.substr(firstNonZero);
    if (static_cast<int>(digits.size()) < minInt) {
        std::string padded(static_cast<size_t>(minInt) - digits.size(), '0');
        padded += digits;
        digits = std::move(padded);
    }
    if (group) digits = GroupThousands(digits);
    std::string body = digits;
    AppendFraction(body, f);
    if (body.empty()) body.push_back('0');
    return WithSign(v < 0 && !IsZeroText(i, f), std::move(body));
}

bool IsCustomPattern(std::string_view specifier) {
    if (specifier.empty()) return false;
    for (char c : specifier)
        if (c != '0' && c != '#' && c != ',' && c != '.') return false;
    return true;
}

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
    if (std::holds_alternative<std::string>(arg.value())) return General(arg);
    if (IsCustomPattern(specifier)) return Custom(arg, specifier);
    char kind = specifier[0];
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
    return Composite(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string Tolerant(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            size_t index;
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

double RoundHalfEven(double v) { return std::nearbyint(v); }

int RoundHalfEvenToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

size_t Utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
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
        if (units + u > maxUnits || i + len > s.size()) break;
        units += u;
        i += len;
    }
    return s.substr(0, i);
}

}  // namespace engine
