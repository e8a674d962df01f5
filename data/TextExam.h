#pragma once
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace Define {

// Checks of text the player types (nicknames, union names and notices, friend search) and the
// script detection that picks a font for names other players wrote. Texts are UTF-8.
class TextExam {
public:
    // The two fonts of the localization manager a name can be shown in.
    enum class Font { NanumSquareEB, TTG };

    // True when the text is refused: a special character or a lone Hangul jamo.
    static bool CheckExceptionText(std::string_view text);
    // True when some character is not a letter or digit of any script, nor "_". Text that is not
    // valid UTF-8 is refused too.
    static bool CheckSpecialText(std::string_view text);
    // True when the text holds a Hangul compatibility consonant or vowel on its own.
    static bool CheckKoreanExceptionText(std::string_view text);
    // Script code, by the first test that any character passes: kana 0, Hangul syllables 1,
    // CJK ideographs 3, full-width Latin letters 2; anything else 0.
    static int CheckLanguage(std::string_view text);
    // The font SetText gives a widget for this text: the Hangul font only for code 1.
    static Font FontFor(std::string_view text);
    // Sets the widget's text, then its font by FontFor: Noto Sans CJK KR stands for the Hangul
    // font and Noto Sans CJK JP for the other one.
    static void SetText(engine::Text* widget, std::string text);
};

}  // namespace Define
