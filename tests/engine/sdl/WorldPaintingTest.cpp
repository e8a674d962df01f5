/*
 * Renders small scenes and compares single pixels, or counts of pixels in a region, with the
 * colours the layout predicts; one test compares projection arithmetic instead. The tests place
 * objects, call Render and read the frame with At, where y grows upward and (360, 640) is the
 * centre of a 720 by 1280 picture. With the fixture's camera left at its default size, one world
 * unit covers one pixel, so a world position plus the centre gives the pixel to sample. After a
 * property changes, Render runs again before the next check.
 */
#include "PaintScene.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Layers.h"
#include "engine/render/WorldText.h"
#include "engine/sdl/WorldPainter.h"
#include "engine/ui/CameraImage.h"

using namespace engine;
using namespace painttest;

namespace {

class WorldPainting : public PaintTest {
protected:
    Camera* camera = nullptr;
    // Replaces the base SetUp, so a test that needs the canvas and its root has to call
    // PaintTest::SetUp itself. The camera stands at z -10, ten units in front of objects at z 0.
    void SetUp() override {
        // No canvas: the world alone.
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    }
    // The sprite's size in world units is its pixels divided by pixels per unit: 4 / 0.04 = 100,
    // centred on the position by the middle pivot. The renderer is returned so that a test can
    // change its order later.
    SpriteRenderer* Square(const char* name, Vec3 at, Color c, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(Painted(4, 4, [c](int, int) { return c; }), {0, 0, 4, 4}, {0.5f, 0.5f}, 0.04f);
        r->sortingOrder = order;
        return r;
    }
};

bool SameColor(Color a, Color b) { return IsNear(a, b); }

TEST_F(WorldPainting, TheCameraClearsAndSpritesSortByOrderNotCreation) {
    SpriteRenderer* red = Square("red", {0, 0, 0}, kRed, 1);  // 100 world units, at the centre
    // Red covers x -50 to 50 and blue -10 to 90. Pixel 420 is 60 units right, in blue alone, while
    // pixel 400 is in both and so shows which one is drawn last.
    Square("blue", {40, 0, 0}, kBlue, 0);
    Render();
    EXPECT_TRUE(SameColor(At(360, 640), kRed));
    EXPECT_TRUE(SameColor(At(420, 640), kBlue));
    EXPECT_TRUE(SameColor(At(10, 10), camera->backgroundColor));
    red->sortingOrder = -1;
    Render();
    EXPECT_TRUE(SameColor(At(400, 640), kBlue));
}

TEST_F(WorldPainting, FlippedSpritesMirrorAboutTheirPivot) {
    GameObject* go = GameObject::Create("flag");
    auto* r = go->AddComponent<SpriteRenderer>();
    // Each quadrant is 100 units wide, so (310, 590), 50 units left of and below the pivot, is the
    // middle of the lower left one.
    r->sprite = Sprite::Create(QuadrantSprite()->texture(), {0, 0, 2, 2}, {0.5f, 0.5f}, 0.01f);  // 200 units
    Render();
    EXPECT_TRUE(SameColor(At(310, 590), kRed));
    r->flipX = true;
    Render();
    EXPECT_TRUE(SameColor(At(310, 590), kGreen));
    EXPECT_TRUE(SameColor(At(310, 690), kWhite));
    // flipX stays on, so the lower left sample now reads the opposite corner, the one that was
    // upper right.
    r->flipY = true;
    Render();
    EXPECT_TRUE(SameColor(At(310, 590), kWhite));
}

TEST_F(WorldPainting, CamerasDrawInDepthOrderIntoTheirRectangles) {
    Square("red", {0, 0, 0}, kRed, 0);
    GameObject* go = GameObject::Create("Left camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* left = go->AddComponent<Camera>();
    left->depth = 1;
    // The left half of the frame ends at pixel 360, so the samples at 355 and 365 lie on either
    // side of the edge, both within the red square's 310 to 410.
    left->rect = {0, 0, 0.5f, 1};
    left->clearFlags = CameraClearFlags::SolidColor;
    left->backgroundColor = kGreen;
    left->cullingMask = 0;  // draws nothing of the world
    Render();
    EXPECT_TRUE(SameColor(At(100, 640), kGreen));
    EXPECT_TRUE(SameColor(At(355, 640), kGreen));
    EXPECT_TRUE(SameColor(At(365, 640), kRed));
    left->clearFlags = CameraClearFlags::Depth;  // keeps what the first camera drew
    Render();
    EXPECT_TRUE(SameColor(At(355, 640), kRed));
    EXPECT_TRUE(SameColor(At(100, 640), camera->backgroundColor));
}

TEST_F(WorldPainting, CameraViewMatchesTheCamerasOwnMapping) {
    camera->transform()->SetPosition({120, -40, -10});
    camera->transform()->SetRotation(Quat::Euler(0, 0, 25));
    // The size is half the visible height: 600 units fill 1280 pixels, which gives the scale
    // checked at the end. The shift and the rotation make an error in either part of the mapping
    // show.
    camera->orthographicSize = 300;
    const sdl::CameraView view(*camera);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{300, 200, 0}, Vec3{-250, 90, 5}}) {
        const Vec3 expected = camera->WorldToScreenPoint(p);
        const Vec2 got = view.ToScreen(p);
        EXPECT_NEAR(got.x, expected.x, 1e-2f);
        EXPECT_NEAR(got.y, expected.y, 1e-2f);
    }
    EXPECT_NEAR(view.pixelsPerUnit(), 1280.0f / 600.0f, 1e-4f);
}

TEST_F(WorldPainting, LinesAndParticlesAreDrawn) {
    GameObject* path = GameObject::Create("path");
    auto* line = path->AddComponent<LineRenderer>();
    line->SetPositions({{-200, 0, 0}, {200, 0, 0}});
    line->startWidth = line->endWidth = 10;
    line->startColor = line->endColor = kGreen;

    GameObject* fx = GameObject::Create("fx");
    fx->transform()->SetPosition({0, 300, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    // With no rate and no speed, the five emitted particles are the only ones and do not drift.
    // Size 30 around y 940 reaches from 925 to 955, which leaves 990 clear.
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startSize = 30;
    ps->startColor = kRed;
    ps->Emit(5);
    Render();
    EXPECT_TRUE(SameColor(At(360, 640), kGreen));
    // The line is 10 wide and covers y 635 to 645, so 642 near its left end is still inside and
    // 660 is not.
    EXPECT_TRUE(SameColor(At(200, 642), kGreen));
    EXPECT_TRUE(SameColor(At(360, 660), camera->backgroundColor));
    EXPECT_TRUE(SameColor(At(360, 940), kRed));
    EXPECT_TRUE(SameColor(At(360, 990), camera->backgroundColor));
}

TEST_F(WorldPainting, ASpriteWithoutItsPictureIsAPlaceholder) {
    GameObject* go = GameObject::Create("unit");
    auto* r = go->AddComponent<SpriteRenderer>();
    // A null texture still leaves the rectangle to size the sprite: x 260 to 460 and y 590 to 690.
    // Pixel 266 is in the fill, and 261 is within the thin border.
    r->sprite = Sprite::Create(nullptr, {0, 0, 200, 100}, {0.5f, 0.5f}, 1);
    r->sprite->SetName("unit_tank");
    Render();
    EXPECT_TRUE(SameColor(At(266, 600), Color::FromHex(0x2E3B4A)));
    EXPECT_TRUE(SameColor(At(261, 640), Color::FromHex(0x4A5D73)));
}

// A perspective camera shown through a camera image: drawn in the UI's order inside the image's
// rectangle, sprites as projected quads, nearer ones over farther ones.
TEST_F(WorldPainting, APerspectiveSceneDrawsInsideItsCameraImage) {
    const int layer = 4;
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({0, -500, -10});
    auto* view = eye->AddComponent<Camera>();
    view->orthographic = false;
    view->fieldOfView = 60;
    view->cullingMask = 1 << layer;
    view->backgroundColor = kGreen;
    SpriteRenderer* red = Square("red", {0, -500, 0}, kRed, 0);  // 4 px at 0.04 ppu: 100 units
    red->transform()->SetLocalScale({0.01f, 0.01f, 1});           // one unit
    SpriteRenderer* blue = Square("blue", {0, -500, 10}, kBlue, 0);
    blue->transform()->SetLocalScale({0.04f, 0.04f, 1});  // four units, farther
    SetLayer(red->gameObject(), layer);
    SetLayer(blue->gameObject(), layer);

    PaintTest::SetUp();  // this one needs the canvas
    // The white cover hides what the fixture's camera draws, so a white pixel outside the image
    // shows that nothing leaked there.
    ImageAt("cover", root, {0, 0, 720, 1280}, kWhite);
    RectTransform* area = Place("map", root, {200, 400, 320, 480});
    auto* image = area->gameObject()->AddComponent<CameraImage>();
    image->SetCamera(view);
    ImageAt("over", root, {200, 820, 40, 60}, Color::black());
    h.Step();
    image->FitCamera();
    Render();

    // 480 px show 2·10·tan 30° units at the red square's distance: about 41.6 px a unit.
    const float cx = 360, cy = 640;
    // Red is one unit, about 21 px to each side of the centre. Blue is twice as far away, so its
    // four units take about 83 px, or 42 to each side: 17 hits red, 30 blue and 60 neither.
    EXPECT_TRUE(SameColor(At(cx, cy), kRed));
    EXPECT_TRUE(SameColor(At(cx + 17, cy - 17), kRed));
    EXPECT_TRUE(SameColor(At(cx + 30, cy), kBlue));   // the farther, larger square behind it
    EXPECT_TRUE(SameColor(At(cx + 60, cy), kGreen));  // the camera's own background
    EXPECT_TRUE(SameColor(At(210, 870), Color::black()));     // UI above the image covers it
    EXPECT_TRUE(SameColor(At(190, 640), kWhite));     // nothing of the camera outside the image
    EXPECT_TRUE(SameColor(At(360, 300), kWhite));

    // Swapping their depths puts the blue one in front.
    red->transform()->SetPosition({0, -500, 10});
    blue->transform()->SetPosition({0, -500, 0});
    // Blue is now a quarter unit at distance 10, about 5 px to each side. Red at distance 20
    // reaches about 10, so an offset of 8 falls on red alone.
    blue->transform()->SetLocalScale({0.0025f, 0.0025f, 1});
    Render();
    EXPECT_TRUE(SameColor(At(cx, cy), kBlue));
    EXPECT_TRUE(SameColor(At(cx + 8, cy), kRed));
}

TEST_F(WorldPainting, WorldTextsAndLinesFollowThePerspective) {
    camera->orthographic = false;
    camera->fieldOfView = 60;
    GameObject* label = GameObject::Create("label");
    label->transform()->SetPosition({-2, 0, 0});
    auto* text = label->AddComponent<WorldText>();
    text->text = "HH";
    text->characterSize = 1;
    GameObject* path = GameObject::Create("path");
    auto* line = path->AddComponent<LineRenderer>();
    // The line runs from 10 to 70 units away from the camera while it rises across the view.
    line->SetPositions({{2, -3, 0}, {2, 3, 60}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = kRed;
    Render();
    const auto isWhite = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    const auto isRed = [](Color c) { return c.r > 0.8f && c.g < 0.2f; };
    // 1280 px show 2·10·tan 30° units at distance 10: one unit is about 111 px; the label sits
    // 2 units left of the centre.
    EXPECT_GT(frame.Count({360 - 222 - 80, 640 - 60, 160, 120}, isWhite), 200);
    // At one pixel a unit the label would sit 2 px from the centre, so an empty middle shows that
    // the perspective moved it.
    EXPECT_EQ(frame.Count({360 - 60, 640 - 60, 120, 120}, isWhite), 0);
    // The line narrows as it goes away: wide at its near end, thin far off.
    const int nearWidth = frame.Count({360 + 222 - 60, 640 - 300, 120, 1}, isRed);
    // The line crosses this row about 63 units away, where a unit is near 18 px: its x of 2 lands
    // about 36 px right, and its width is about 9 px against some 50 at the near row.
    const int farWidth = frame.Count({360 + 36 - 60, 640 + 40, 120, 1}, isRed);
    EXPECT_GT(nearWidth, 40);
    EXPECT_GT(farWidth, 0);
    EXPECT_LT(farWidth, nearWidth / 3);
}

}  // namespace
