#include "tools/server/FormCodec.h"

namespace tools {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

FormFields ParseForm(std::string_view body) {
    FormFields fields;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view piece = body.substr(0, amp);
        if (!piece.empty()) {
            const size_t eq = piece.find('=');
            fields.emplace_back(UrlDecode(piece.substr(0, eq)),
                                eq == std::string_view::npos ? std::string() : UrlDecode(piece.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

}  // namespace tools
