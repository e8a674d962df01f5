/*
 * Holds settings as a flat map from dotted keys to text, read from TOML and from key=value
 * overrides. Loads and overrides write to the same map, so a later call replaces equal keys from
 * an earlier one and the call order sets the precedence. The typed getters parse the text on each
 * call and quietly return the fallback when it does not fit. Check is the step that reports
 * unknown keys and bad values, so it belongs after the last load or override.
 */
#include "engine/settings/Settings.h"

#include <toml++/toml.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {
// Recurses into sub-tables, joining names with dots: port = 80 under [net] is stored as "net.port"
// with the text "80". Node types not tested here, such as arrays and dates, leave no entry.
void Flatten(const toml::table& table, const std::string& prefix, std::map<std::string, std::string, std::less<>>& out) {
    for (const auto& [k, node] : table) {
        std::string key = prefix.empty() ? std::string(k.str()) : prefix + "." + std::string(k.str());
        if (const auto* sub = node.as_table()) {
            Flatten(*sub, key, out);
        } else if (const auto* s = node.as_string()) {
            out[key] = s->get();
        } else if (const auto* i = node.as_integer()) {
            out[key] = std::to_string(i->get());
        } else if (const auto* f = node.as_floating_point()) {
            std::ostringstream os;
            // Default stream formatting drops a zero fraction: 2.0 is stored as "2", which GetInt
            // can read as well.
            os << f->get();
            out[key] = os.str();
        } else if (const auto* b = node.as_boolean()) {
            out[key] = b->get() ? "true" : "false";
        }
    }
}
}  // namespace

// Parsing finishes before Flatten touches values_, so a syntax error leaves the earlier settings
// as they were. error may be null when the caller does not want the message.
bool Settings::LoadText(std::string_view text, std::string* error) {
    try {
        toml::table table = toml::parse(text);
        Flatten(table, "", values_);
        return true;
    } catch (const toml::parse_error& e) {
        if (error) {
            std::ostringstream os;
            os << e.description() << " at line " << e.source().begin.line;
            *error = os.str();
        }
        return false;
    }
}

bool Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
    try {
        // toml++ reports a file it cannot open as a parse_error too, so a missing file also ends
        // in the handler below and returns false.
        toml::table table = toml::parse_file(file.string());
        Flatten(table, "", values_);
        return true;
    } catch (const toml::parse_error& e) {
        if (error) {
            std::ostringstream os;
            os << file.string() << ": " << e.description() << " at line " << e.source().begin.line;
            *error = os.str();
        }
        return false;
    }
}

// Splits at the first '=', so the value may contain more of them: "a.b=x=y" sets a.b to "x=y".
// "a=" stores an empty value, while "=x" and text without '=' are refused. Spaces are kept as part
// of the key or value.
bool Settings::Override(std::string_view assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    values_[std::string(assignment.substr(0, eq))] = std::string(assignment.substr(eq + 1));
    return true;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int v = 0;
    const std::string& s = it->second;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12px" stops early and gives the fallback, as do an empty
    // value, a leading space or '+', and a number too large for int.
    return (r.ec == std::errc() && r.ptr == s.data() + s.size()) ? v : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    double v = 0;
    const std::string& s = it->second;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size()) ? v : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Exact, case-sensitive matches; "True" or "yes" gives the fallback.
    if (it->second == "true" || it->second == "1") return true;
    if (it->second == "false" || it->second == "0") return false;
    return fallback;
}

namespace {

// Returns the integer as a double so that CheckValue can compare both number kinds with the same
// limits. "3.0" fails because parsing stops at the point. out is written on success alone.
bool WholeNumber(std::string_view s, double& out) {
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.empty()) return false;
    out = static_cast<double>(v);
    return true;
}

bool Number(std::string_view s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts "inf" and "nan", hence the isfinite test. A NaN would otherwise pass the
    // range check in CheckValue, since comparing it with either limit is false.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

// http or https, a host, and nothing that would let the text carry a second address or a space.
bool IsUrl(std::string_view s) {
    // Length of the matched prefix, so the host search starts right behind it. rfind with position
    // 0 matches at the start of the text and nowhere else.
    size_t scheme = 0;
    if (s.rfind("http://", 0) == 0) scheme = 7;
    else if (s.rfind("https://", 0) == 0) scheme = 8;
    else return false;
    const std::string_view rest = s.substr(scheme);
    // When none of the three characters occurs this is npos, and substr then takes the whole rest
    // as the host, port included.
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    // In an address, text before an '@' is user information and the real host follows it.
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    for (char c : s) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative, count as
        // below a space and get non-ASCII text refused.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || static_cast<unsigned char>(c) == 0x7f) return false;
    }
    return true;
}

// Makes a value fit for a one-line message: control characters become '?', and text beyond 80
// bytes is cut and marked with dots.
std::string Quoted(std::string_view v) {
    std::string out = "'";
    for (char c : v.substr(0, 80)) out += (static_cast<unsigned char>(c) < ' ') ? '?' : c;
    if (v.size() > 80) out += "...";
    return out + "'";
}

}  // namespace

bool Settings::CheckValue(const SettingRule& rule, std::string_view value, std::string* error) {
    // Writes the message if one is wanted and returns false, so each case can report and leave in
    // a single return.
    auto bad = [&](std::string_view expected) {
        if (error) {
            *error = "setting " + std::string(rule.key) + " = " + Quoted(value) + ": expected " + std::string(expected);
        }
        return false;
    };
    const std::string meaning = rule.meaning.empty() ? std::string() : std::string(rule.meaning);
    double n = 0;
    switch (rule.kind) {
        case SettingKind::Text:
            return true;
        case SettingKind::Path:
            if (value.empty() || value.find('\0') != std::string_view::npos) return bad(meaning.empty() ? "a path" : meaning);
            return true;
        case SettingKind::Url:
            if (!IsUrl(value)) return bad(meaning.empty() ? "an http:// or https:// address" : meaning);
            return true;
        case SettingKind::BaseUrl:
            // IsUrl has to come first: it refuses empty text, which back() must not be called on.
            if (!IsUrl(value) || value.back() != '/') {
                return bad(meaning.empty() ? "an http:// or https:// address ending in /" : meaning);
            }
            return true;
        case SettingKind::Bool:
            if (value != "true" && value != "false" && value != "1" && value != "0") return bad("true or false");
            return true;
        case SettingKind::Int:
        case SettingKind::Number: {
            const bool ok = rule.kind == SettingKind::Int ? WholeNumber(value, n) : Number(value, n);
            if (!ok || n < rule.min || n > rule.max) {
                std::ostringstream os;
                os << (rule.kind == SettingKind::Int ? "a whole number" : "a number");
                // Limits beyond ±1e299 count as no limit and are left out of the message. 1 and
                // 65535 give "a whole number from 1 to 65535"; a minimum of 0 with an open top
                // gives "of at least 0".
                if (rule.min > -1e299 && rule.max < 1e299) os << " from " << rule.min << " to " << rule.max;
                else if (rule.min > -1e299) os << " of at least " << rule.min;
                else if (rule.max < 1e299) os << " of at most " << rule.max;
                if (!meaning.empty()) os << " (" << meaning << ")";
                return bad(os.str());
            }
            return true;
        }
    }
    return true;
}

// Walks the stored values in key order and stops at the first problem, so one message is given at
// a time. Rules whose key is not set are not reported. If two rules share a key, the later one
// applies.
bool Settings::Check(std::span<const SettingRule> rules, std::string* error) const {
    for (const auto& [key, value] : values_) {
        const SettingRule* rule = nullptr;
        for (const SettingRule& r : rules) {
            if (r.key == key) rule = &r;
        }
        if (!rule) {
            if (error) *error = "unknown setting " + key + " (see the settings table in net/README.md and the README)";
            return false;
        }
        if (!CheckValue(*rule, value, error)) return false;
    }
    return true;
}

Settings& Settings::Global() {
    // Created on the first call, so other static objects can use it during start-up whatever their
    // order.
    static Settings s;
    return s;
}

}  // namespace engine
