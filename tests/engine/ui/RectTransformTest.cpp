/*
 * Checks how anchors, pivot, offsets and parents combine into a rectangle's place, and how the
 * canvas scale turns layout units into screen pixels. The layout tests build small trees under the
 * scene root and compare local values with world rectangles. The canvas tests resize the screen,
 * run a frame and then read the result, since the scale has to follow the new size first.
 */
#include "UiTestScene.h"

#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Rects : public ::testing::Test {
protected:
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
};

// One layout and the rectangle it must produce. The first five values go to SetLayout in the same
// order as they are declared, so the rows below depend on that order.
struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedInParent;  // x, y of the lower-left corner from the parent's lower-left, and size
};

TEST_F(Rects, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    RectTransform* parent = uitest::Box("parent", scene.root, {0, 0}, {400, 200});
    // Third row: the anchor is the parent's top right corner (400, 200), the offset moves the
    // pivot to (390, 180), and as the pivot is the box's own top right corner, the lower left is
    // (290, 130). Fourth row: the anchors span the parent, so sizeDelta is added to its size, 400
    // - 20 = 380 by 200 - 40 = 160.
    const AnchorCase cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {290, 130, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 140, 400, 60}},     // a top bar
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 5}, {64, 64}, {168, 5, 64, 64}},  // a bottom button
    };
    for (const AnchorCase& c : cases) {
        RectTransform* r = RectTransform::Create("r", parent);
        r->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        // World rectangles are compared as a difference from the parent's corner, so the parent's
        // own place on the canvas drops out.
        Rect w = r->worldRect();
        Rect p = parent->worldRect();
        EXPECT_NEAR(w.x - p.x, c.expectedInParent.x, 1e-3);
        EXPECT_NEAR(w.y - p.y, c.expectedInParent.y, 1e-3);
        EXPECT_NEAR(w.width, c.expectedInParent.width, 1e-3);
        EXPECT_NEAR(w.height, c.expectedInParent.height, 1e-3);
    }
}

TEST_F(Rects, LocalPositionAndAnchoredPositionMoveTogether) {
    RectTransform* r = uitest::Box("r", scene.root, {30, 40}, {10, 10});
    r->SetAnchors({0, 0}, {0, 0});  // keeps the anchored offset, from the new anchor point
    EXPECT_EQ(r->anchoredPosition(), (Vec2{30, 40}));
    // Local position is measured from the parent's pivot at its centre, anchored position from the
    // anchor. The lower left anchor lies at (-360, -640) from the centre, which gives (-330,
    // -600).
    EXPECT_EQ(Vec2(r->localPosition()), (Vec2{-360 + 30, -640 + 40}));
    r->SetLocalPosition({0, 0, 5});  // a tween of the local position
    EXPECT_EQ(r->anchoredPosition(), (Vec2{360, 640}));
    EXPECT_EQ(r->anchoredPosition3D().z, 5);
    r->SetPivot({0, 0});  // the pivot stays at the anchored position, the rectangle moves
    EXPECT_EQ(r->anchoredPosition(), (Vec2{360, 640}));
    // The rect is relative to the pivot, so with the pivot in the lower left corner it starts at
    // (0, 0) instead of (-5, -5).
    EXPECT_EQ(r->rect(), (Rect{0, 0, 10, 10}));
    // The offset is the upper right corner seen from the anchor. The lower left corner stays at
    // (360, 640), so the size becomes 370 - 360 = 10 by 660 - 640 = 20.
    r->SetOffsetMax({370, 660});
    EXPECT_EQ(r->sizeDelta(), (Vec2{10, 20}));
}

TEST_F(Rects, ReparentingKeepsTheWorldPositionOrTheLocalLayout) {
    RectTransform* a = uitest::Box("a", scene.root, {-100, 0}, {200, 200});
    RectTransform* b = uitest::Box("b", scene.root, {100, 100}, {100, 100});
    RectTransform* r = uitest::Box("r", a, {10, 10}, {20, 20});
    Vec3 world = r->worldCenter();
    // The box sits at -100 + 10 = -90 on the canvas and b at 100, so keeping the world position
    // means an offset of -90 - 100 = -190 from b.
    r->SetParent(b, true);
    EXPECT_NEAR(r->worldCenter().x, world.x, 1e-3);
    EXPECT_NEAR(r->worldCenter().y, world.y, 1e-3);
    EXPECT_NEAR(r->anchoredPosition().x, -190, 1e-3);
    r->SetParent(a, false);  // a template copied under a list: its layout values stay
    EXPECT_NEAR(r->anchoredPosition().x, -190, 1e-3);
    EXPECT_NEAR(r->worldCenter().x - a->worldCenter().x, -190, 1e-3);
}

TEST_F(Rects, ComponentsThatNeedARectReplaceThePlainTransform) {
    GameObject* go = GameObject::Create("plain", scene.root);
    go->transform()->SetLocalPosition({12, 34, 0});
    // Created before the image, so that it hangs off the plain transform and has to be moved over
    // to the replacement.
    GameObject* child = GameObject::Create("child", go->transform());
    Image* img = go->AddComponent<Image>();
    // Fetched after AddComponent, because the object's transform is a different one from here on.
    // Position, parent, child and place in the root's child list must all carry over.
    RectTransform* r = RectTransform::Of(go);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(img->rectTransform(), r);
    EXPECT_EQ(r->anchoredPosition(), (Vec2{12, 34}));
    EXPECT_EQ(child->transform()->parent(), r);
    EXPECT_EQ(r->parent(), scene.root);
    EXPECT_EQ(scene.root->GetChild(0), r);
}

TEST_F(Rects, CanvasScalesToTheReferenceResolution) {
    struct ScreenCase {
        int w, h;
        float match;
        float scale;
    };
    // The reference is 720 by 1280. A 1440 by 1280 screen gives 1440 / 720 = 2 by width and 1280 /
    // 1280 = 1 by height; a match of 0.5 blends them as a geometric mean, the square root of 2,
    // not as the average 1.5.
    const ScreenCase cases[] = {
        {720, 1280, 0, 1},
        {540, 960, 0, 0.75f},       // a desktop window, same aspect
        {1080, 1920, 1, 1.5f},
        {1440, 1280, 0, 2.0f},      // wide: matching the width
        {1440, 1280, 1, 1.0f},      // matching the height
        {1440, 1280, 0.5f, std::sqrt(2.0f)},
    };
    for (const ScreenCase& c : cases) {
        Screen::SetSize(c.w, c.h);
        scene.canvas->SetMatchWidthOrHeight(c.match);
        h.Step();
        EXPECT_NEAR(scene.canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        Rect full = scene.root->worldRect();
        EXPECT_NEAR(full.x, 0, 1e-3);
        EXPECT_NEAR(full.width, c.w, 1e-2);
        EXPECT_NEAR(full.height, c.h, 1e-2);
        // In its own units the root is the screen divided by the scale: 540 / 0.75 = 720.
        EXPECT_NEAR(scene.root->size().x, c.w / c.scale, 1e-2);
    }
}

TEST_F(Rects, AnEdgeAnchoredBarStaysOnItsEdgeWhenTheScreenChanges) {
    RectTransform* bar = RectTransform::Create("top", scene.root);
    bar->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});
    // The screen is narrower but relatively taller than the reference. The scale follows the
    // width, 540 / 720 = 0.75, so the 80 unit bar is 60 pixels high and spans 1140 to 1200.
    Screen::SetSize(540, 1200);
    h.Step();
    Rect w = bar->worldRect();
    EXPECT_NEAR(w.y + w.height, 1200, 1e-2);
    EXPECT_NEAR(w.width, 540, 1e-2);
    EXPECT_NEAR(w.height, 80 * 0.75f, 1e-2);
}

}  // namespace
