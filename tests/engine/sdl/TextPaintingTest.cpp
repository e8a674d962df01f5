/*
 * Draws Text and MeshText off screen and judges the result by counting pixels of a given colour
 * class inside screen rectangles. Counts are compared with loose bounds or with each other,
 * because the exact ink depends on the font and its smoothing. The render counter of the text
 * cache shows which changes need the glyphs rendered again and which only alter how the finished
 * picture is drawn.
 */
#include "PaintScene.h"

#include "engine/ui/Font.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace painttest;

namespace {

using TextPainting = PaintTest;

// The colour classes leave gaps between them, so smoothed edge pixels can fall in none, and no
// pixel counts as both Bright and Reddish.
bool Bright(Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }
bool Reddish(Color c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; }
bool Bluish(Color c) { return c.b > 0.6f && c.r < 0.35f && c.g < 0.35f; }
bool Dark(Color c) { return c.r < 0.15f && c.g < 0.15f && c.b < 0.15f; }

Text* TextAt(Transform* parent, Rect r, const char* s, int size) {
    Text* t = Place("text", parent, r)->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    return t;
}

TEST_F(TextPainting, KoreanAndJapaneseGlyphsFallInsideTheTextRectangle) {
    TextAt(root, {100, 700, 500, 60}, "대한민국 지휘관", 40);
    Text* jp = TextAt(root, {100, 500, 500, 60}, "日本語のテキスト", 40);
    jp->SetFont(Font::Japanese());
    Render();
    for (float y : {700.0f, 500.0f}) {
        const int inside = frame.Count({100, y, 500, 60}, Bright);
        // Eight or seven full-width glyphs at 40 pixels leave hundreds of solid pixels, and leave
        // most of the rectangle's background alone.
        EXPECT_GT(inside, 600) << "at y " << y;
        EXPECT_LT(inside, 500 * 60 / 3) << "at y " << y;
        // Both strips stay 5 pixels clear of the rectangle, which spans y to y + 60.
        EXPECT_EQ(frame.Count({100, y - 40, 500, 35}, Bright), 0) << "below y " << y;
        EXPECT_EQ(frame.Count({100, y + 65, 500, 40}, Bright), 0) << "above y " << y;
    }
    // Upper-left alignment: the first glyph starts at the left edge, the text ends well before the right.
    EXPECT_GT(frame.Count({100, 700, 40, 60}, Bright), 50);
    // Seven glyphs of about 40 pixels and a space end near x 420, short of this strip.
    EXPECT_EQ(frame.Count({450, 700, 150, 60}, Bright), 0);
}

TEST_F(TextPainting, AlignmentAndRichTextColoursPlaceAndTintTheRuns) {
    Text* t = TextAt(root, {100, 600, 500, 80}, "<color=#ff0000>적군</color> 전투", 40);
    t->SetAlignment(TextAnchor::MiddleRight);
    Render();
    EXPECT_GT(frame.Count({100, 600, 500, 80}, Reddish), 100);
    EXPECT_GT(frame.Count({100, 600, 500, 80}, Bright), 100);
    // Right alignment leaves the left 200 pixels free of either run.
    EXPECT_EQ(frame.Count({100, 600, 200, 80}, [](Color c) { return Bright(c) || Reddish(c); }), 0);
    // The red run comes first, left of the white one.
    EXPECT_EQ(frame.Count({520, 600, 80, 80}, Reddish), 0);
}

TEST_F(TextPainting, AStaticTextIsRenderedOnceMovesAndFadesWithoutRenderingAgain) {
    Text* t = TextAt(root, {100, 600, 500, 60}, "지휘관 본부", 32);
    Render();
    // The first count is a baseline, since one text may take more than one rendering.
    const long once = frame.renderer().texts().renderCount();
    EXPECT_GT(once, 0);
    for (int i = 0; i < 5; ++i) Render();
    t->SetAlignment(TextAnchor::UpperRight);
    t->SetAlpha(0.5f);
    // The pivot is the lower-left corner, so the text moves 20 right and 20 up; the counted areas
    // below are enlarged to cover it.
    t->rectTransform()->SetAnchoredPosition({120, 620});
    Render();
    EXPECT_EQ(frame.renderer().texts().renderCount(), once);
    EXPECT_EQ(frame.Count({100, 600, 500, 80}, Bright), 0);  // half faded into the background
    EXPECT_GT(frame.Count({100, 600, 520, 80}, [](Color c) { return c.r > 0.5f; }), 100);
    t->SetAlpha(1);
    // Unlike alpha, a new colour has to raise the render count. Alpha goes back to 1 first, so the
    // red is strong enough for Reddish.
    t->SetColor(kRed);
    Render();
    EXPECT_GT(frame.renderer().texts().renderCount(), once);
    EXPECT_GT(frame.Count({100, 600, 520, 80}, Reddish), 100);
    const long recoloured = frame.renderer().texts().renderCount();
    t->SetText("작전 개시");
    Render();
    EXPECT_GT(frame.renderer().texts().renderCount(), recoloured);
}

TEST_F(TextPainting, TruncatedLinesBeyondTheRectangleAreNotDrawn) {
    // Three lines of size 32 need at least 96 units and the rectangle has 60, so the last cannot
    // fit.
    Text* t = TextAt(root, {100, 600, 400, 60}, "첫째 줄\n둘째 줄\n셋째 줄", 32);
    Render();
    EXPECT_GT(frame.Count({100, 600, 400, 60}, Bright), 100);
    EXPECT_EQ(frame.Count({100, 450, 400, 145}, Bright), 0);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    Render();
    EXPECT_GT(frame.Count({100, 450, 400, 145}, Bright), 100);
}

TEST_F(TextPainting, MeshTextOutlineAndGradient) {
    // Mid grey is neither Dark, Reddish nor Bluish, so the counts below come from the glyphs and
    // their outline alone.
    ImageAt("backdrop", root, {80, 580, 560, 140}, {0.5f, 0.5f, 0.5f, 1});
    RectTransform* r = Place("mesh", root, {100, 600, 500, 100});
    MeshText* m = r->gameObject()->AddComponent<MeshText>();
    m->SetText("日本語");
    m->SetFont(Font::Japanese());
    m->SetFontSize(80);
    m->SetColorGradient({kRed, kRed, kBlue, kBlue});  // top left, top right, bottom left, bottom right
    m->SetOutlineColor({0, 0, 0, 1});
    m->SetOutlineWidth(0.5f);
    Render();
    // Glyph tops lean red, their feet blue, their edges black.
    const Rect upper{100, 650, 500, 50}, lower{100, 600, 500, 50};
    // The halves are compared with each other because the gradient's middle is a purple that fits
    // neither class.
    EXPECT_GT(frame.Count(upper, Reddish), frame.Count(lower, Reddish));
    EXPECT_GT(frame.Count(lower, Bluish), frame.Count(upper, Bluish));
    EXPECT_GT(frame.Count({100, 600, 500, 100}, Dark), 200);

    m->SetOutlineWidth(0);
    Render();
    EXPECT_EQ(frame.Count({100, 600, 500, 100}, Dark), 0);
}

TEST_F(TextPainting, ScaledTextIsRenderedAtItsScreenSize) {
    Text* t = TextAt(root, {100, 600, 300, 60}, "전투", 30);
    Render();
    // The counted area also holds the doubled text: scaled about its lower-left corner, it spans x
    // 100 to 700 and y 600 to 720.
    const int plain = frame.Count({100, 500, 620, 300}, Bright);
    t->rectTransform()->SetLocalScale({2, 2, 1});
    Render();
    const int doubled = frame.Count({100, 500, 620, 300}, Bright);
    // Four times the area in ink, give or take the glyphs' hinting.
    EXPECT_GT(doubled, plain * 3);
    EXPECT_LT(doubled, plain * 5);
}

}  // namespace
