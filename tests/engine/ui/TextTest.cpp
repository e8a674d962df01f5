/*
 * Checks text measurement with real Korean and Japanese fonts, and the rich text parser that feeds
 * it. The measuring tests build text components in a scene and compare widths and heights with
 * each other or with the font's own advances and line height, so few expectations depend on a
 * particular font's metrics. The parser tests need no scene: they pass strings to RichText and
 * look at the runs or colours that come back.
 */
#include "UiTestScene.h"

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TextMeasure : public ::testing::Test {
protected:
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    // Leaves the font size at its default, which the tests below take to be 24 when they ask the
    // font for a line height or an advance.
    Text* MakeText(const std::string& s, std::shared_ptr<Font> font) {
        Text* t = uitest::Box("t", scene.root, {0, 0}, {300, 100})->gameObject()->AddComponent<Text>();
        t->SetFont(std::move(font));
        t->SetText(s);
        return t;
    }
};

TEST_F(TextMeasure, KoreanAndJapaneseFacesComeFromTheCollectionByFamilyName) {
    auto ko = Font::Korean();
    auto ja = Font::Japanese();
    // Stops here if the font could not be loaded, since the names and face indices below mean
    // nothing for a fallback.
    ASSERT_FALSE(ko->isFallback()) << "Noto Sans CJK is missing";
    ASSERT_FALSE(ja->isFallback());
    EXPECT_EQ(ko->name(), "Noto Sans CJK KR");
    EXPECT_EQ(ja->name(), "Noto Sans CJK JP");
    EXPECT_NE(ko->faceIndex(), ja->faceIndex());
    // Compares the shared pointers, so this demands the very same font object and not just an
    // equal one.
    EXPECT_EQ(Font::Korean(), ko);  // loaded once
}

TEST_F(TextMeasure, PreferredWidthOfKoreanAndJapaneseGrowsWithTheText) {
    struct Case {
        std::shared_ptr<Font> font;
        const char* shortText;
        const char* longText;
    };
    for (const Case& c : {Case{Font::Korean(), "전투", "전투 시작"}, Case{Font::Japanese(), "戦闘", "戦闘開始です"}}) {
        Text* a = MakeText(c.shortText, c.font);
        Text* b = MakeText(c.longText, c.font);
        EXPECT_GT(a->preferredWidth(), 20) << c.shortText;
        // The margin of 20 is a little under one full-width character at size 24, so rounding
        // alone cannot satisfy it.
        EXPECT_GT(b->preferredWidth(), a->preferredWidth() + 20) << c.longText;
        // Advances scale with the size.
        float w24 = a->preferredWidth();
        a->SetFontSize(48);
        EXPECT_NEAR(a->preferredWidth(), 2 * w24, 1e-3);
    }
}

TEST_F(TextMeasure, WrappingAddsLinesAndHeight) {
    Text* t = MakeText("가나다라마바사아자차카타파하 가나다라마바사아자차카타파하", Font::Korean());
    float oneLine = t->font()->LineHeight(24);
    EXPECT_NEAR(t->PreferredHeightAt(10000), oneLine, 1e-3);
    // The text is two equal words and a space. Half the full width plus 1 holds one word but not
    // both, hence two lines.
    float narrow = t->PreferredHeightAt(t->preferredWidth() / 2 + 1);
    EXPECT_NEAR(narrow, 2 * oneLine, 1e-3);  // Hangul breaks at the space, into two words
    t->SetLineSpacing(1.5f);
    // Line spacing stretches the step to the second line and not the first line itself: 1 + 1.5 =
    // 2.5 line heights, not 3.
    EXPECT_NEAR(t->PreferredHeightAt(t->preferredWidth() / 2 + 1), oneLine + 1.5f * oneLine, 1e-3);
    // Japanese may break between any two characters.
    Text* ja = MakeText("戦闘開始戦闘開始", Font::Japanese());
    float w = ja->preferredWidth();
    // Eight characters at a quarter of the width leave two per line, so four lines. The extra 1
    // keeps rounding from pushing the second character of a pair onto the next line.
    EXPECT_NEAR(ja->PreferredHeightAt(w / 4 + 1), 4 * ja->font()->LineHeight(24), 1e-3);
    ja->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // With overflow on, the given width no longer causes breaks, and the same call reports a
    // single line.
    EXPECT_NEAR(ja->PreferredHeightAt(w / 4 + 1), ja->font()->LineHeight(24), 1e-3);
}

TEST_F(TextMeasure, MeasurementsAreCachedUntilTheTextChanges) {
    Text* t = MakeText("Hello 세계", Font::Korean());
    float w = t->preferredWidth();
    t->preferredHeight();
    t->layout();
    // Taken after width, height and layout have each been requested once, so whatever they need is
    // already built and any later increase is a needless rebuild.
    long builds = t->layoutBuildCount();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t->preferredWidth(), w);
        t->preferredHeight();
        t->layout();
    }
    h.StepFrames(3);
    EXPECT_EQ(t->layoutBuildCount(), builds);
    t->SetText("Hello 세계");  // same text: nothing to redo
    t->preferredWidth();
    EXPECT_EQ(t->layoutBuildCount(), builds);
    t->SetText("Hello, 세계!");
    EXPECT_GT(t->preferredWidth(), w);
    // Exactly one more build: new text discards the cached layout once, and the width request
    // above is what makes it again.
    EXPECT_EQ(t->layoutBuildCount(), builds + 1);
}

TEST_F(TextMeasure, RichTextRunsFeedTheMeasurement) {
    Text* plain = MakeText("전투 시작", Font::Korean());
    Text* rich = MakeText("<size=48>전투</size> 시작", Font::Korean());
    float w48 = Font::Korean()->Advance(U'전', 48) + Font::Korean()->Advance(U'투', 48);
    float w24 = Font::Korean()->Advance(U'전', 24) + Font::Korean()->Advance(U'투', 24);
    // Both texts show the same characters, so the untagged part cancels out and the difference is
    // just the two syllables at 48 instead of 24.
    EXPECT_NEAR(rich->preferredWidth() - plain->preferredWidth(), w48 - w24, 1e-3);
    // A line is as tall as its largest run, even though the rest of it is set at 24.
    EXPECT_NEAR(rich->PreferredHeightAt(1000), Font::Korean()->LineHeight(48), 1e-3);
    EXPECT_EQ(rich->displayText(), "전투 시작");
    rich->SetSupportRichText(false);
    EXPECT_EQ(rich->displayText(), "<size=48>전투</size> 시작");
}

TEST_F(TextMeasure, MissingFontFailsLoudlyAndFallsBackToFixedAdvances) {
    std::vector<std::string> lines;
    // The sink keeps error lines only, so messages at other levels cannot upset the count below.
    // It refers to a local vector and has to be replaced before that goes out of scope.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) lines.emplace_back(line);
    });
    auto font = Font::Load("/nonexistent/NoSuchFont.ttf");
    Log::SetSink({});
    ASSERT_TRUE(font->isFallback());
    // An assert, because the next line indexes the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchFont.ttf"), std::string::npos);
    Text* t = MakeText("ab가나", font);
    // Without a real font, a Latin letter advances 0.55 of the size and a Hangul syllable the full
    // size: 24 * (1.1 + 2) = 74.4.
    EXPECT_NEAR(t->preferredWidth(), 24 * (0.55f * 2 + 2), 1e-3);
}

TEST_F(TextMeasure, MeshTextKeepsFractionalSizeOutlineAndGradient) {
    MeshText* m = uitest::Box("m", scene.root, {0, 0}, {300, 100})->gameObject()->AddComponent<MeshText>();
    m->SetText("123");
    // The half point must survive. Doubling 30.5 to 61 must then double the width exactly, which
    // would fail if the size were rounded while measuring.
    m->SetFontSize(30.5f);
    EXPECT_FLOAT_EQ(m->fontSize(), 30.5f);
    float w = m->preferredWidth();
    m->SetFontSize(61);
    EXPECT_NEAR(m->preferredWidth(), 2 * w, 1e-3);
    uint64_t v = m->version();
    m->SetOutlineColor(Color::FromHex(0x112233));
    m->SetColorGradient({Color{1, 0, 0}, Color{1, 0, 0}, Color{0.87f, 0, 0}, Color{0.87f, 0, 0}});
    EXPECT_TRUE(m->enableVertexGradient());
    // The third colour given is the bottom left corner. Setting a gradient also switches it on,
    // with no separate call.
    EXPECT_EQ(m->colorGradient().bottomLeft, (Color{0.87f, 0, 0}));
    EXPECT_GT(m->version(), v);  // the renderer sees the change
}

// ---- rich text parsing ----

struct RunCase {
    // The input, and the text of each run expected from it in order. Tags that were understood do
    // not appear in the texts; rejected ones stay in them as written.
    const char* source;
    std::vector<std::string> texts;
};

TEST(RichText, TagsBecomeRunsAndAnythingElseStaysText) {
    const RunCase cases[] = {
        {"plain", {"plain"}},
        {"<b>bold</b> rest", {"bold", " rest"}},
        {"<color=yellow>노랑</color>", {"노랑"}},
        {"<size=30><i>{1}</i></size>", {"{1}"}},
        {"<blink>x</blink>", {"<blink>x</blink>"}},              // unknown tag
        {"<b>open", {"<b>open"}},                                // never closed
        {"close</i>", {"close</i>"}},                            // never opened
        {"<color=#zzzzzz>x</color>", {"<color=#zzzzzz>x</color>"}},  // bad colour
        {"<size=abc>x</size>", {"<size=abc>x</size>"}},
        {"a < b > c", {"a < b > c"}},
        {"<b><i>x</b></i>", {"<b>", "x</b>"}},  // crossed: only the inner pair counts
        {"<script>alert(1)</script>", {"<script>alert(1)</script>"}},
    };
    for (const RunCase& c : cases) {
        auto runs = RichText::Parse(c.source);
        std::vector<std::string> texts;
        // Only the text is compared here; the styles are covered by the next test. Where runs
        // split still counts: in the crossed case the italic pair is honoured, so the unmatched
        // opening tag before it becomes a run of its own.
        for (const auto& r : runs) texts.push_back(r.text);
        EXPECT_EQ(texts, c.texts) << c.source;
    }
}

TEST(RichText, StylesNestAndUnwind) {
    auto runs = RichText::Parse("a<color=#ff000080>b<b>c</b></color><size=40>d</size>e");
    // Expected runs are a, b, c, d and e. The assert guards the indexing below.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_TRUE(runs[1].hasColor);
    // The last two hex digits are alpha: 80 is 128, or about 0.5.
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-4);
    EXPECT_FALSE(runs[1].bold);
    EXPECT_TRUE(runs[2].bold);
    // The inner bold run keeps the colour of the tag around it, while closing that tag removes the
    // colour again for the runs that follow.
    EXPECT_TRUE(runs[2].hasColor);
    EXPECT_FLOAT_EQ(runs[3].size, 40);
    EXPECT_FALSE(runs[3].hasColor);
    // Zero stands for no size tag in effect, so a reader of the runs must fall back to the
    // component's own size.
    EXPECT_FLOAT_EQ(runs[4].size, 0);
    EXPECT_EQ(runs[4].text, "e");
}

TEST(RichText, ColourValues) {
    struct C {
        const char* v;
        bool ok;
        Color c;
    };
    // Short hex doubles each digit, so #0f0 equals #00ff00. Eight digits carry alpha last, six
    // mean opaque, and five are refused. Quotes around a name are accepted, but the name has to
    // match as a whole, so "reddish" is not red.
    const C cases[] = {
        {"red", true, {1, 0, 0, 1}},
        {"#00ffff", true, {0, 1, 1, 1}},
        {"#71F25F", true, Color::FromHex(0x71F25F)},
        {"#ffff00ff", true, {1, 1, 0, 1}},
        {"#0f0", true, {0, 1, 0, 1}},
        {"\"blue\"", true, {0, 0, 1, 1}},
        {"#12345", false, {}},
        {"reddish", false, {}},
        {"", false, {}},
    };
    for (const C& c : cases) {
        Color out;
        EXPECT_EQ(RichText::ParseColor(c.v, &out), c.ok) << c.v;
        // The colour is compared only for accepted input; nothing is promised about it after a
        // failure.
        if (c.ok) {
            EXPECT_EQ(out, c.c) << c.v;
        }
    }
}

}  // namespace
