#include "data/TextExam.h"

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"

namespace Define {

namespace {

// One compiled pattern, kept for the run. Texts are short, so a search per call is cheap.
class Pattern {
public:
    explicit Pattern(const char* source) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source), PCRE2_ZERO_TERMINATED,
                              PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
        if (!code_) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof message);
            engine::Log::Error("text pattern {} does not compile: {}", source,
                               reinterpret_cast<const char*>(message));
            return;
        }
        data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~Pattern() {
        pcre2_match_data_free(data_);
        pcre2_code_free(code_);
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // pcre2_match's result: positive when found, PCRE2_ERROR_NOMATCH when not, another negative
    // code for text that is not UTF-8 (or a pattern that did not compile).
    int Search(std::string_view text) const {
        if (!code_ || !data_) return PCRE2_ERROR_NULL;
        return pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data_, nullptr);
    }

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
};

// Code points of a UTF-8 text; a malformed sequence reads as U+FFFD, which no script test takes.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = lead;
        if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) {
            extra = text.size();  // an impossible lead or a stray continuation byte
        } else if (lead >= 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        }
        bool ok = i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool Any(const std::vector<char32_t>& points, char32_t lo, char32_t hi) {
    for (char32_t cp : points)
        if (cp >= lo && cp <= hi) return true;
    return false;
}

}  // namespace

bool TextExam::CheckExceptionText(std::string_view text) {
    return CheckSpecialText(text) || CheckKoreanExceptionText(text);
}

bool TextExam::CheckSpecialText(std::string_view text) {
    static const Pattern special("\\W");
    // Text that cannot be searched is refused with the rest.
    return special.Search(text) != PCRE2_ERROR_NOMATCH;
}

bool TextExam::CheckKoreanExceptionText(std::string_view text) {
    // ㄱ-ㅎ and ㅏ-ㅣ
    static const Pattern jamo("[\\x{3131}-\\x{314E}\\x{314F}-\\x{3163}]");
    return jamo.Search(text) >= 0;
}

int TextExam::CheckLanguage(std::string_view text) {
    const auto points = CodePoints(text);
    if (Any(points, 0x3040, 0x30FC)) return 0;
    if (Any(points, 0xAC00, 0xD7A3)) return 1;
    if (Any(points, 0x4E00, 0x9FFF)) return 3;
    if (Any(points, 0xFF21, 0xFF3A) || Any(points, 0xFF41, 0xFF5A)) return 2;
    return 0;
}

TextExam::Font TextExam::FontFor(std::string_view text) {
    return CheckLanguage(text) == 1 ? Font::NanumSquareEB : Font::TTG;
}

void TextExam::SetText(engine::Text* widget, std::string text) {
    if (!widget) return;
    const Font font = FontFor(text);
    widget->SetText(std::move(text));
    widget->SetFont(font == Font::NanumSquareEB ? engine::Font::Korean() : engine::Font::Japanese());
}

}  // namespace Define
