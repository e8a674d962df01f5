#include <gtest/gtest.h>

#include <string>

#include "data/TextExam.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Define::TextExam;

TEST(TextExamTest, RefusesAnythingButWordCharactersOfEveryScriptAndLoneJamo) {
    struct Case {
        std::string text;
        bool special, jamo;
    };
    const Case cases[] = {
        {"abc_123", false, false},
        {"abc 123", true, false},
        {"abc_123!", true, false},
        {"김철수", false, false},        // Hangul syllables
        {"さくら", false, false},        // hiragana
        {"サクラー", false, false},      // katakana with the prolonged-sound mark
        {"山田太郎", false, false},      // ideographs
        {"ＡＢ１２", false, false},      // full-width letters and digits
        {"Ünïcødé", false, false},       // accented Latin
        {"김ㅋ", false, true},           // a lone consonant among syllables
        {"ㄱ", false, true},             // first compatibility consonant
        {"ㅎ", false, true},             // last compatibility consonant
        {"ㅏ", false, true},             // first compatibility vowel
        {"ㅣ", false, true},             // last compatibility vowel
        {"名前・", true, false},         // the katakana middle dot is punctuation
        {"a\tb", true, false},
        {"😀", true, false},
        {"ab\xff", true, false},          // not UTF-8
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextExam::CheckSpecialText(c.text), c.special) << c.text;
        EXPECT_EQ(TextExam::CheckKoreanExceptionText(c.text), c.jamo) << c.text;
        EXPECT_EQ(TextExam::CheckExceptionText(c.text), c.special || c.jamo) << c.text;
    }
}

TEST(TextExamTest, CheckLanguageTakesTheFirstScriptTestThatAnyCharacterPasses) {
    struct Case {
        std::string text;
        int code;
        TextExam::Font font;
    };
    using F = TextExam::Font;
    const Case cases[] = {
        {"カ가", 0, F::TTG},             // kana is tested before Hangul
        {"가カ", 0, F::TTG},             // whatever the order in the text
        {"ー가", 0, F::TTG},             // U+30FC closes the kana range
        {"가山", 1, F::NanumSquareEB},   // Hangul before ideographs
        {"힣", 1, F::NanumSquareEB},     // U+D7A3 closes the syllables
        {"山", 3, F::TTG},
        {"鿿", 3, F::TTG},              // U+9FFF
        {"ＡＢ", 2, F::TTG},
        {"ｚ", 2, F::TTG},               // U+FF5A
        {"山ＡＢ", 3, F::TTG},           // ideographs before full-width Latin
        {"ＡＢ가", 1, F::NanumSquareEB},
        {"＠［", 0, F::TTG},             // U+FF20 and U+FF3B lie just outside the letters
        {"AB", 0, F::TTG},
        {"", 0, F::TTG},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextExam::CheckLanguage(c.text), c.code) << c.text;
        EXPECT_EQ(TextExam::FontFor(c.text), c.font) << c.text;
    }
}

}  // namespace

namespace {

TEST(TextExamTest, SetTextPicksTheHangulFontOnlyForHangulNames) {
    engine::testing::Harness h;
    auto* text = engine::RectTransform::Create("name")->gameObject()->AddComponent<engine::Text>();
    Define::TextExam::SetText(text, "지휘관");
    EXPECT_EQ(text->text(), "지휘관");
    EXPECT_EQ(text->font(), engine::Font::Korean());
    for (const char* other : {"ユーザー", "漢字", "Player", "한글かな"}) {
        Define::TextExam::SetText(text, other);
        EXPECT_EQ(text->font(), engine::Font::Japanese()) << other;
    }
}

}  // namespace
