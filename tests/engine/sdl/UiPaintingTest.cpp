/*
 * Builds small widget trees under one canvas, draws them off screen and samples single pixels to
 * check blending, sprite mapping, image types, clipping, fading and drawing order. Positions are
 * screen pixels counted from the lower-left corner, and sample points sit away from edges so that
 * smoothing does not affect them. Several tests change a widget and render again, which shows that
 * the renderer follows the change instead of reusing old geometry or textures. The renderer's
 * counters cover what pixels cannot show: culled widgets, texture uploads and text renderings.
 */
#include "PaintScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace painttest;

namespace {

// Copies both arguments first, so each is evaluated once even though it is used several times. A
// braced colour needs its own parentheses at the call, because the preprocessor would split it at
// the commas.
#define EXPECT_COLOR(actual, expected)                                                                   \
    do {                                                                                                 \
        const Color a_ = (actual), e_ = (expected);                                                      \
        EXPECT_TRUE(IsNear(a_, e_)) << #actual << " is (" << a_.r << ", " << a_.g << ", " << a_.b << "), " \
                                    << "expected (" << e_.r << ", " << e_.g << ", " << e_.b << ")";      \
    } while (0)

using UiPainting = PaintTest;

void TextAtForReset(Transform* parent) {
    Place("label", parent, {100, 300, 300, 60})->gameObject()->AddComponent<Text>()->SetText("지휘관");
}

TEST_F(UiPainting, FlatColoursBlendOverWhatIsBehind) {
    ImageAt("red", root, {100, 100, 200, 100}, kRed);
    ImageAt("half blue", root, {200, 100, 200, 100}, {0, 0, 1, 0.5f});
    Render();
    EXPECT_COLOR(At(150, 150), kRed);
    // Half-opaque blue over red keeps half of the red and adds half of the blue.
    EXPECT_COLOR(At(250, 150), (Color{0.5f, 0, 0.5f}));
    EXPECT_COLOR(At(350, 150), (Color::Lerp(kBackground, kBlue, 0.5f)));
    EXPECT_COLOR(At(50, 50), kBackground);
    EXPECT_COLOR(At(150, 205), kBackground);  // y up: the image ends at 200
}

TEST_F(UiPainting, SpritesKeepTheirOrientationAndAtlasRegion) {
    ImageAt("quadrants", root, {100, 100, 200, 200})->SetSprite(QuadrantSprite());
    // Yellow fills the upper-right quarter alone, so a region counted from the top would show
    // blue.
    auto atlas = Painted(4, 4, [](int x, int y) { return x >= 2 && y >= 2 ? Color{1, 1, 0, 1} : kBlue; });
    ImageAt("region", root, {400, 100, 100, 100})->SetSprite(Sprite::Create(atlas, {2, 2, 2, 2}));
    Render();
    EXPECT_COLOR(At(150, 150), kRed);
    EXPECT_COLOR(At(250, 150), kGreen);
    EXPECT_COLOR(At(150, 250), kBlue);
    EXPECT_COLOR(At(250, 250), kWhite);
    EXPECT_COLOR(At(410, 110), (Color{1, 1, 0}));  // the upper-right region, counted from the bottom
    EXPECT_COLOR(At(490, 190), (Color{1, 1, 0}));
}

TEST_F(UiPainting, RotationAndMirroringMoveThePicture) {
    Image* turned = ImageAt("turned", root, {100, 100, 200, 200});
    turned->SetSprite(QuadrantSprite());
    // The pivot moves to the centre, and the position with it, so the picture still covers 100 to
    // 300. About the lower-left corner, the turn would swing it left to x -100 to 100.
    turned->rectTransform()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200});
    turned->rectTransform()->SetLocalEulerAngles({0, 0, 90});  // a quarter turn anticlockwise
    Image* mirrored = ImageAt("mirrored", root, {400, 100, 200, 200});
    mirrored->SetSprite(QuadrantSprite());
    mirrored->rectTransform()->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 200}, {200, 200});
    mirrored->rectTransform()->SetLocalScale({-1, 1, 1});
    Render();
    // The turn carries the upper-left blue to the lower left and the lower-left red to the lower
    // right.
    EXPECT_COLOR(At(150, 150), kBlue);
    EXPECT_COLOR(At(250, 150), kRed);
    EXPECT_COLOR(At(150, 250), kWhite);
    EXPECT_COLOR(At(250, 250), kGreen);
    // A negative scale reverses the corner order of the quad; it must still be drawn, with left
    // and right exchanged.
    EXPECT_COLOR(At(450, 150), kGreen);
    EXPECT_COLOR(At(550, 150), kRed);
    EXPECT_COLOR(At(450, 250), kWhite);
}

TEST_F(UiPainting, SlicedImagesKeepTheirFrameWhileSimpleOnesStretchIt) {
    // A 32-pixel tile with a 4-pixel red frame and an 8-pixel slice border.
    auto tile = Sprite::FromTexture(Painted(32, 32, [](int x, int y) {
        // Each 8-pixel border holds 4 red pixels and then 4 blue ones, so a border scaled by
        // mistake shows as red too far inside.
        return x < 4 || y < 4 || x >= 28 || y >= 28 ? kRed : kBlue;
    }));
    tile->SetBorder({8, 8, 8, 8});
    Image* sliced = ImageAt("sliced", root, {100, 100, 320, 160});
    sliced->SetSprite(tile);
    sliced->SetType(Image::Type::Sliced);
    ImageAt("simple", root, {100, 400, 320, 160})->SetSprite(tile);
    Render();
    // The sliced border keeps its size: 2 pixels in is red, 10 pixels in is already past the
    // border.
    EXPECT_COLOR(At(102, 180), kRed);
    EXPECT_COLOR(At(110, 180), kBlue);
    EXPECT_COLOR(At(260, 102), kRed);
    EXPECT_COLOR(At(260, 258), kRed);
    EXPECT_COLOR(At(260, 180), kBlue);
    EXPECT_COLOR(At(110, 480), kRed);  // stretched ten times, the frame is 40 wide
}

TEST_F(UiPainting, TiledImagesRepeatAtTheSpriteSize) {
    auto stripes = Sprite::FromTexture(Painted(16, 16, [](int x, int) { return x < 8 ? kRed : kGreen; }));
    // 40 units hold two and a half 16-unit tiles, so the third ends after its red half.
    Image* tiled = ImageAt("tiled", root, {100, 100, 40, 16});
    tiled->SetSprite(stripes);
    tiled->SetType(Image::Type::Tiled);
    Render();
    EXPECT_COLOR(At(104, 108), kRed);
    EXPECT_COLOR(At(112, 108), kGreen);
    EXPECT_COLOR(At(120, 108), kRed);
    EXPECT_COLOR(At(128, 108), kGreen);
    EXPECT_COLOR(At(136, 108), kRed);  // the third tile, cut at 40
    EXPECT_COLOR(At(144, 108), kBackground);
}

TEST_F(UiPainting, FilledImagesShowOnlyTheirAmount) {
    Image* bar = ImageAt("bar", root, {100, 100, 200, 50}, kGreen);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    Image* dial = ImageAt("dial", root, {100, 300, 200, 200});
    dial->SetSprite(QuadrantSprite());
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillAmount(0.25f);  // from the bottom, clockwise: the lower-left quarter
    Render();
    EXPECT_COLOR(At(150, 125), kGreen);
    EXPECT_COLOR(At(250, 125), kBackground);
    // The dial's centre is (200, 400), so this point lies in the lower-left quarter and shows that
    // quadrant's red; a fill cuts the sprite without squeezing it.
    EXPECT_COLOR(At(150, 350), kRed);
    EXPECT_COLOR(At(250, 350), kBackground);
    EXPECT_COLOR(At(150, 450), kBackground);

    // Origin 1 is the right edge: the filled half moves to x 200 to 300.
    bar->SetFillOrigin(1);
    dial->SetFillAmount(1);
    Render();
    EXPECT_COLOR(At(150, 125), kBackground);
    EXPECT_COLOR(At(250, 125), kGreen);
    EXPECT_COLOR(At(250, 450), kWhite);
}

TEST_F(UiPainting, RectMasksAndMasksClipWhatIsBelowThem) {
    RectTransform* view = Place("view", root, {100, 100, 100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    // Child positions count from the parent's corner, so the content covers 0 to 300 on screen and
    // the mask leaves 100 to 200.
    ImageAt("content", view, {-100, -100, 300, 300}, kRed);

    Image* stencil = ImageAt("stencil", root, {400, 100, 100, 100}, kBlue);
    stencil->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // On screen this strip spans x 350 to 550 and y 125 to 175, wider than the stencil but lower
    // in height.
    ImageAt("masked", stencil->transform(), {-50, 25, 200, 50}, kGreen);
    Render();
    EXPECT_COLOR(At(150, 150), kRed);
    EXPECT_COLOR(At(250, 150), kBackground);
    EXPECT_COLOR(At(150, 90), kBackground);
    EXPECT_COLOR(At(450, 150), kGreen);
    // Inside the green strip but right of the stencil, which ends at x 500.
    EXPECT_COLOR(At(520, 150), kBackground);
    EXPECT_COLOR(At(450, 110), kBackground);  // the mask's own picture only clips

    // A disabled mask stops clipping at the next render, and the content shows again beyond the
    // view.
    view->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    Render();
    EXPECT_COLOR(At(250, 150), kRed);
}

TEST_F(UiPainting, CanvasGroupAlphaFadesTheWholeSubtree) {
    RectTransform* group = Place("group", root, {100, 100, 200, 200});
    CanvasGroup* g = group->gameObject()->AddComponent<CanvasGroup>();
    // The extra level has no graphic or group of its own; the alpha has to pass through it to
    // reach the image.
    RectTransform* inner = Place("inner", group, {0, 0, 200, 200});
    ImageAt("deep", inner, {0, 0, 100, 100}, kWhite);
    g->SetAlpha(0.5f);
    Render();
    EXPECT_COLOR(At(150, 150), (Color::Lerp(kBackground, kWhite, 0.5f)));
    g->SetAlpha(0);
    Render();
    EXPECT_COLOR(At(150, 150), kBackground);
    // A fully faded widget is skipped and counted as culled, not drawn with zero alpha.
    EXPECT_GE(frame.renderer().ui().counts().culled, 1);
}

TEST_F(UiPainting, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    RectTransform* overlay = RectTransform::Create("Overlay");
    // The sorting order decides here: the red image below is created later than the blue one and
    // still ends up underneath.
    overlay->gameObject()->AddComponent<Canvas>()->SetSortingOrder(5);
    ImageAt("top", overlay, {100, 100, 100, 100}, kBlue);
    Image* first = ImageAt("first", root, {100, 300, 100, 100}, kRed);
    ImageAt("second", root, {150, 300, 100, 100}, kGreen);
    ImageAt("under overlay", root, {100, 100, 100, 100}, kRed);
    Render();
    EXPECT_COLOR(At(175, 350), kGreen);
    EXPECT_COLOR(At(120, 350), kRed);
    EXPECT_COLOR(At(150, 150), kBlue);
    // The two overlap from x 150 to 200. Reordering siblings moves no widget, yet the next render
    // has to pick up the new order.
    first->transform()->SetAsLastSibling();
    Render();
    EXPECT_COLOR(At(175, 350), kRed);
}

TEST_F(UiPainting, MissingPicturesDrawAsNamedPlaceholders) {
    // Two ways to have no picture: a sprite without a texture, labelled with the sprite's name,
    // and a texture without pixels, labelled with its own.
    auto missing = Sprite::Create(nullptr, {0, 0, 64, 64});
    missing->SetName("icon_commander_07");
    ImageAt("missing", root, {100, 100, 300, 120})->SetSprite(missing);
    auto empty = std::make_shared<Texture2D>(0, 0);
    empty->SetName("banner_event");
    Place("raw", root, {100, 400, 300, 120})->gameObject()->AddComponent<RawImage>()->SetTexture(empty);
    Render();
    const Color fill = Color::FromHex(0x2E3B4A), border = Color::FromHex(0x4A5D73);
    for (float y : {100.0f, 400.0f}) {
        EXPECT_COLOR(At(101, y + 60), border);
        EXPECT_COLOR(At(250, y + 1), border);
        EXPECT_COLOR(At(106, y + 10), fill);
        // The name, in light text across the middle.
        const int label = frame.Count({110, y + 40, 280, 40}, [](Color c) { return c.r > 0.45f && c.b > 0.5f; });
        EXPECT_GT(label, 40) << "no name drawn at y " << y;
        // The empty strip lower down shows that the name is centred and not merely somewhere in
        // the box.
        EXPECT_EQ(frame.Count({110, y + 5, 280, 20}, [](Color c) { return c.r > 0.45f; }), 0);
    }
}

TEST_F(UiPainting, TexturesUploadOncePerRevision) {
    auto tex = Painted(4, 4, [](int, int) { return kRed; });
    auto sprite = Sprite::FromTexture(tex);
    ImageAt("a", root, {100, 100, 100, 100})->SetSprite(sprite);
    // A second sprite on the same texture must not cause a second upload.
    ImageAt("b", root, {300, 100, 100, 100})->SetSprite(Sprite::Create(tex, {0, 0, 2, 2}));
    Render();
    Render();
    Render();
    EXPECT_EQ(frame.renderer().textures().uploadCount(), 1);
    for (int y = 0; y < 4; ++y) {
        // Sixteen pixel writes between two renders add up to a single new upload.
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, kGreen);
    }
    Render();
    Render();
    EXPECT_EQ(frame.renderer().textures().uploadCount(), 2);
    EXPECT_COLOR(At(150, 150), kGreen);
    EXPECT_COLOR(At(350, 150), kGreen);
}

TEST_F(UiPainting, MovedWidgetsAreDrawnWhereTheyAreNow) {
    RectTransform* group = Place("group", root, {100, 100, 200, 200});
    ImageAt("child", group, {0, 0, 50, 50}, kRed);
    Render();
    EXPECT_COLOR(At(125, 125), kRed);
    // Only the parent changes. Doubled from its lower-left corner at (400, 100), it puts the
    // 50-unit child at x 400 to 500 and y 100 to 200.
    group->SetAnchoredPosition({400, 100});
    group->SetLocalScale({2, 2, 1});
    Render();
    EXPECT_COLOR(At(125, 125), kBackground);
    EXPECT_COLOR(At(490, 190), kRed);
    EXPECT_COLOR(At(510, 210), kBackground);
}

TEST_F(UiPainting, LostTexturesUploadAgain) {
    ImageAt("a", root, {100, 100, 100, 100})->SetSprite(QuadrantSprite());
    TextAtForReset(root);
    Render();
    const long uploads = frame.renderer().textures().uploadCount();
    const long renders = frame.renderer().texts().renderCount();
    // After this the renderer has to rebuild from the data the widgets still hold: one upload for
    // the sprite, and fresh renderings for the label.
    frame.renderer().DropTextures();
    Render();
    EXPECT_EQ(frame.renderer().textures().uploadCount(), uploads + 1);
    EXPECT_GT(frame.renderer().texts().renderCount(), renders);
    EXPECT_COLOR(At(120, 120), kRed);
}

TEST_F(UiPainting, WidgetsOutsideTheirClipAreNotDrawn) {
    RectTransform* view = Place("view", root, {0, 0, 720, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    // The rows start at y 210, just above the view's top at 200, and end at 1210, still on the
    // 1280-high screen. The clip is what removes them, not the screen edge.
    for (int i = 0; i < 50; ++i) ImageAt("row", view, {0, 210.0f + 20 * i, 720, 20}, kRed);
    ImageAt("seen", view, {0, 0, 720, 20}, kGreen);
    Render();
    const auto& counts = frame.renderer().ui().counts();
    EXPECT_EQ(counts.culled, 50);
    // The view has no graphic, so it adds to neither count.
    EXPECT_EQ(counts.drawn, 1);
    EXPECT_COLOR(At(360, 10), kGreen);
    EXPECT_COLOR(At(360, 300), kBackground);
}

}  // namespace
