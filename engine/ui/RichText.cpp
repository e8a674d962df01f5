/*
 * Turns marked-up text into styled runs in three passes. Tokenize cuts the source into text and
 * recognised tags, Parse pairs openers with closers on a stack of token indices, and a last loop
 * walks the tokens with a stack of styles and appends the runs. Tokens keep their byte range, so a
 * tag without a partner can still be copied to the output as it was typed. Bad markup is not an
 * error: it ends up as visible text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

enum class Kind { Text, Bold, Italic, Color, Size };

// The color and size values are set only by opening tags of that kind; matched stays false until
// Parse finds the partner.
struct Token {
    Kind kind = Kind::Text;
    bool close = false;
    size_t begin = 0, end = 0;  // bytes of the source this token covers
    Color color{};
    float size = 0;
    bool matched = false;
};

// Only `a` is lowered, so `b` must already be lower case or it can never match.
bool EqualsIgnoreCase(std::string_view a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    unsigned rgba;
};
// Searched from the top by ParseColor. Names must be lower case because EqualsIgnoreCase does not
// lower them.
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00FFFFFF},      {"black", 0x000000FF},    {"blue", 0x0000FFFF},   {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},      {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},      {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF},   {"maroon", 0x800000FF},   {"navy", 0x000080FF},   {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},    {"purple", 0x800080FF},   {"red", 0xFF0000FF},    {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},      {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
};

bool ParseSize(std::string_view v, float* out) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty()) return false;
    float f = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The number must use up the whole value, so "12px" fails. Writing the test as !(f > 0) also
    // turns away NaN, and the upper limit turns away infinity.
    if (ec != std::errc() || ptr != v.data() + v.size() || !(f > 0) || f > 10000) return false;
    *out = f;
    return true;
}

// Reads the tag in `body` (between '<' and '>'); false when it is not one we understand.
bool ReadTag(std::string_view body, Token* t) {
    if (!body.empty() && body.front() == '/') {
        t->close = true;
        body.remove_prefix(1);
    }
    size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    bool hasValue = eq != std::string_view::npos;
    if (t->close && hasValue) return false;
    if (EqualsIgnoreCase(name, "b")) {
        t->kind = Kind::Bold;
        return !hasValue;
    }
    if (EqualsIgnoreCase(name, "i")) {
        t->kind = Kind::Italic;
        return !hasValue;
    }
    if (EqualsIgnoreCase(name, "color")) {
        t->kind = Kind::Color;
        return t->close || (hasValue && RichText::ParseColor(value, &t->color));
    }
    if (EqualsIgnoreCase(name, "size")) {
        t->kind = Kind::Size;
        return t->close || (hasValue && ParseSize(value, &t->size));
    }
    return false;
}

void Tokenize(std::string_view s, std::vector<Token>& out) {
    size_t textStart = 0;
    size_t i = 0;
    // Emits the pending text as one token; nothing is pushed when two tags touch.
    auto flushText = [&](size_t upTo) {
        if (upTo > textStart) out.push_back({Kind::Text, false, textStart, upTo});
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t close = s.find('>', i + 1);
        size_t nextOpen = s.find('<', i + 1);
        // A '<' with no '>' before the next '<' is plain text. In "a < b <b>x</b>" the first '<'
        // is passed over and the scan still finds the real <b> after it.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        Token tag;
        if (!ReadTag(s.substr(i + 1, close - i - 1), &tag)) {
            // textStart stays where it was, so an unknown tag such as <u> becomes part of the
            // surrounding text token.
            i = close + 1;
            continue;
        }
        flushText(i);
        tag.begin = i;
        tag.end = close + 1;
        out.push_back(tag);
        i = close + 1;
        textStart = i;
    }
    flushText(s.size());
}

struct Style {
    bool hasColor = false;
    Color color{1, 1, 1, 1};
    float size = 0;
    bool bold = false;
    bool italic = false;
    // The color value counts only when a color is set, so two uncolored styles are equal whatever
    // their color field holds.
    bool operator==(const Style& o) const {
        return hasColor == o.hasColor && (!hasColor || color == o.color) && size == o.size && bold == o.bold &&
               italic == o.italic;
    }
};

}  // namespace

bool RichText::ParseColor(std::string_view v, Color* out) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty()) return false;
    if (v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
        int digits[8] = {};
        for (size_t k = 0; k < v.size(); ++k) {
            digits[k] = HexDigit(v[k]);
            if (digits[k] < 0) return false;
        }
        float c[4] = {1, 1, 1, 1};
        if (v.size() <= 4) {
            // A short digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as 88.
            // Without an alpha digit, c[3] keeps its 1.
            for (size_t k = 0; k < v.size(); ++k) c[k] = digits[k] * 17 / 255.0f;
        } else {
            for (size_t k = 0; k < v.size() / 2; ++k) c[k] = (digits[2 * k] * 16 + digits[2 * k + 1]) / 255.0f;
        }
        *out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    for (const NamedColor& n : kNamed) {
        if (EqualsIgnoreCase(v, n.name)) {
            *out = Color::FromRGBA(n.rgba);
            return true;
        }
    }
    return false;
}

void RichText::Plain(std::string_view text, std::vector<TextRun>& out) {
    out.clear();
    if (!text.empty()) out.push_back({std::string(text)});
}

void RichText::Parse(std::string_view s, std::vector<TextRun>& out) {
    out.clear();
    std::vector<Token> tokens;
    Tokenize(s, tokens);

    // A tag counts only with its partner: an opener closed by the same kind, properly nested.
    std::vector<size_t> open;
    // A closer is compared with the innermost open tag only, and a mismatch leaves the stack
    // alone. In "<b><i>x</b></i>" the </b> meets <i> and stays unmatched, </i> then pairs with
    // <i>, and the output is a plain "<b>" followed by an italic "x</b>".
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (t.kind == Kind::Text) continue;
        if (!t.close) {
            open.push_back(k);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }

    std::vector<Style> stack{Style{}};
    // Merges into the last run when the style is the same, so text around an unmatched tag, or
    // around an empty pair like <b></b>, stays one run.
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const Style& st = stack.back();
        if (!out.empty()) {
            TextRun& last = out.back();
            Style lastStyle{last.hasColor, last.color, last.size, last.bold, last.italic};
            if (lastStyle == st) {
                last.text.append(piece);
                return;
            }
        }
        out.push_back({std::string(piece), st.hasColor, st.color, st.size, st.bold, st.italic});
    };
    for (const Token& t : tokens) {
        if (t.kind == Kind::Text || !t.matched) {
            append(s.substr(t.begin, t.end - t.begin));
            continue;
        }
        if (t.close) {
            // Matched tags are always nested pairs, so each pop has its own earlier push and the
            // base style at the bottom is never removed.
            stack.pop_back();
            continue;
        }
        // Starting from a copy of the enclosing style lets nested tags add up, and popping brings
        // back the outer values.
        Style st = stack.back();
        switch (t.kind) {
            case Kind::Bold: st.bold = true; break;
            case Kind::Italic: st.italic = true; break;
            case Kind::Color: st.hasColor = true, st.color = t.color; break;
            case Kind::Size: st.size = t.size; break;
            case Kind::Text: break;
        }
        stack.push_back(st);
    }
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    Parse(text, runs);
    return runs;
}

}  // namespace engine
