/*
 * Checks which object a touch at a given screen pixel lands on, and how screen points convert into
 * a rectangle's own space. Most tests place boxes at offsets from the screen centre, ask for the
 * topmost target at chosen pixels, then change one setting and ask again, so both answers come
 * from the same layout. The event system test goes further and sends taps and raw touches through
 * frames, counting the clicks that arrive. The last test skips target lookup and calls the
 * conversion helpers directly.
 */
#include "UiTestScene.h"

#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiDriver;

namespace {

// Screen centre: the canvas matches the headless screen, so canvas (0, 0) is pixel (360, 640).
constexpr Vec2 kCenter{360, 640};

// Members are built in declaration order, so the harness exists before MakeScene runs and is torn
// down after the scene. Keep that order when adding members.
class Raycast : public ::testing::Test {
protected:
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    // Takes a point in screen pixels, not canvas units relative to the centre, hence the kCenter +
    // offset at the call sites. Null means that nothing there takes touches.
    GameObject* Top(Vec2 p) { return UiDriver::TargetAt(p); }
};

// Along x, back spans -100 to 100, front -50 to 150 and child -80 to -40. The probe at -60
// therefore hits child and back but not front, which keeps the parent and child rule apart from
// the sibling rule.
TEST_F(Raycast, LaterSiblingIsOnTopAndChildrenAboveTheirParent) {
    Image* back = uitest::ImageBox("back", scene.root, {0, 0}, {200, 200});
    Image* front = uitest::ImageBox("front", scene.root, {50, 0}, {200, 200});
    Image* child = uitest::ImageBox("child", back->transform(), {-60, 0}, {40, 40});

    EXPECT_EQ(Top(kCenter + Vec2{100, 0}), front->gameObject());   // only front covers x = +100
    EXPECT_EQ(Top(kCenter + Vec2{-90, 0}), back->gameObject());    // only back there
    EXPECT_EQ(Top(kCenter + Vec2{-60, 0}), child->gameObject());   // a child draws over its parent
    EXPECT_EQ(Top(kCenter + Vec2{0, 0}), front->gameObject());     // both: the later sibling wins

    // Reordering the parent carries its whole subtree along, and the pixel both boxes share
    // changes hands without either one moving.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(Top(kCenter + Vec2{0, 0}), back->gameObject());
    EXPECT_EQ(Top(kCenter + Vec2{300, 0}), nullptr);
}

// The first scene's canvas must sort between the popup's two orders: below 5, so that the popup
// wins, and above -1, so that it then loses although it was created later.
TEST_F(Raycast, HigherSortingOrderCanvasWinsOverHierarchyOrder) {
    Image* low = uitest::ImageBox("low", scene.root, {0, 0}, {300, 300});
    uitest::Scene popup = uitest::MakeScene(5);
    Image* high = uitest::ImageBox("high", popup.root, {0, 0}, {100, 100});
    EXPECT_EQ(Top(kCenter), high->gameObject());
    popup.canvas->SetSortingOrder(-1);
    EXPECT_EQ(Top(kCenter), low->gameObject());
    // A nested canvas sorting on its own above its parent's canvas.
    RectTransform* nested = uitest::Box("nested", scene.root, {0, 0}, {50, 50});
    // Until overrideSorting is set, a nested canvas takes its place in the hierarchy like any
    // other child. That is why low, moved last, covers it in the first check below.
    Canvas* nc = nested->gameObject()->AddComponent<Canvas>();
    Image* inNested = nested->gameObject()->AddComponent<Image>();
    low->transform()->SetAsLastSibling();  // in hierarchy order the low image would now be on top
    EXPECT_EQ(Top(kCenter), low->gameObject());
    nc->SetOverrideSorting(true);
    // Order 1 has to beat only the canvas of the enclosing scene here, because the popup is still
    // at -1.
    nc->SetSortingOrder(1);
    EXPECT_EQ(Top(kCenter), inNested->gameObject());
}

// The tile spans -100 to 100, so the probes at -50 and +50 sit in the middle of each half, well
// away from the edge between transparent and opaque pixels.
TEST_F(Raycast, AlphaThresholdLetsTransparentPixelsThrough) {
    Image* behind = uitest::ImageBox("behind", scene.root, {0, 0}, {400, 400});
    Image* tile = uitest::ImageBox("tile", scene.root, {0, 0}, {200, 200});
    tile->SetSprite(uitest::HalfTransparentSprite());
    Vec2 leftHalf = kCenter + Vec2{-50, 0};
    Vec2 rightHalf = kCenter + Vec2{50, 0};

    EXPECT_EQ(Top(leftHalf), tile->gameObject());  // without a threshold the whole rect takes touches
    // With a threshold, the sprite's alpha at the touched pixel decides. The left half is below
    // 0.1 and lets the touch fall to the image behind, while the right half still takes it.
    tile->SetAlphaHitTestMinimumThreshold(0.1f);
    EXPECT_EQ(Top(leftHalf), behind->gameObject());
    EXPECT_EQ(Top(rightHalf), tile->gameObject());
}

TEST_F(Raycast, CanvasGroupThatDoesNotBlockPassesTouchesThroughItsSubtree) {
    Image* behind = uitest::ImageBox("behind", scene.root, {0, 0}, {400, 400});
    RectTransform* panel = uitest::Box("panel", scene.root, {0, 0}, {300, 300});
    Image* inner = uitest::ImageBox("inner", panel, {0, 0}, {100, 100});
    // The group sits on the panel and the image is its child, so the change below shows that the
    // setting is inherited and not just read from the touched object.
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_EQ(Top(kCenter), inner->gameObject());
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Top(kCenter), behind->gameObject());

    // A nested group that ignores its parents brings blocking back for its own subtree.
    RectTransform* island = uitest::Box("island", inner->transform(), {0, 0}, {20, 20});
    island->gameObject()->AddComponent<Image>();
    island->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(Top(kCenter), island->gameObject());
    // Inner reaches from -50 to 50 but the island only from -10 to 10. At +30 the touch is over
    // inner alone, which still obeys the panel's group and lets it through.
    EXPECT_EQ(Top(kCenter + Vec2{30, 0}), behind->gameObject());
}

TEST_F(Raycast, MasksClipTouchesToTheirRectangle) {
    RectTransform* view = uitest::Box("view", scene.root, {0, 0}, {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    // The child is 400 wide inside a view of 100, so +30 lies in both while +150 lies in the child
    // but outside the view's -50 to 50. With nothing behind it, the clipped touch finds no target
    // at all.
    Image* wide = uitest::ImageBox("wide", view, {0, 0}, {400, 100});
    EXPECT_EQ(Top(kCenter + Vec2{30, 0}), wide->gameObject());
    EXPECT_EQ(Top(kCenter + Vec2{150, 0}), nullptr);

    // The same check for the other mask type, moved up 300 so that it stays clear of the first
    // view.
    Image* maskImage = uitest::ImageBox("stencil", scene.root, {0, 300}, {100, 100});
    maskImage->gameObject()->AddComponent<Mask>();
    Image* inside = uitest::ImageBox("inside", maskImage->transform(), {0, 0}, {400, 100});
    EXPECT_EQ(Top(kCenter + Vec2{-30, 300}), inside->gameObject());
    EXPECT_EQ(Top(kCenter + Vec2{-150, 300}), nullptr);
}

// Covers three separate ways to take a graphic out of the running: the target flag, the
// component's enabled state and the object's active state. Each is restored before the next is
// tried, so every check depends on a single switch.
TEST_F(Raycast, NonTargetsAndDisabledGraphicsAreSkipped) {
    Image* behind = uitest::ImageBox("behind", scene.root, {0, 0}, {400, 400});
    Image* overlay = uitest::ImageBox("overlay", scene.root, {0, 0}, {400, 400});
    overlay->SetRaycastTarget(false);
    EXPECT_EQ(Top(kCenter), behind->gameObject());
    overlay->SetRaycastTarget(true);
    overlay->SetEnabled(false);
    EXPECT_EQ(Top(kCenter), behind->gameObject());
    overlay->SetEnabled(true);
    EXPECT_EQ(Top(kCenter), overlay->gameObject());
    overlay->gameObject()->SetActive(false);
    EXPECT_EQ(Top(kCenter), behind->gameObject());
}

TEST_F(Raycast, SwitchedOffEventSystemBlocksEveryTouch) {
    int clicks = 0;
    Image* img = uitest::ImageBox("button", scene.root, {0, 0}, {200, 100});
    Button* button = img->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    UiDriver ui(h);

    EXPECT_TRUE(ui.Tap(button));
    EXPECT_EQ(clicks, 1);

    // Deactivating the object that holds the event system also clears EventSystem::current(), so a
    // tap finds nothing to deliver to and reports false.
    scene.events->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_FALSE(ui.Tap(button));
    EXPECT_EQ(clicks, 1);

    // A press that began while it was off does not click when it is lifted after it came back.
    Input::InjectTouch(0, TouchPhase::Began, kCenter);
    // This frame consumes the press while no event system is active. Without it, press and release
    // would both be waiting when the system comes back.
    h.Step();
    scene.events->gameObject()->SetActive(true);
    Input::InjectTouch(0, TouchPhase::Ended, kCenter);
    h.Step();
    EXPECT_EQ(clicks, 1);

    // An ordinary tap must work again afterwards: the orphaned release may not leave touch 0 stuck
    // in a half-pressed state.
    EXPECT_TRUE(ui.Tap(button));
    EXPECT_EQ(clicks, 2);
}

// The box is 200 by 100 at scale 2, turned a quarter turn, so on screen it reaches 200 pixels up
// and down from its centre but 100 to each side. A point 190 up is inside and one 190 to the right
// is outside; without the rotation the two answers would swap.
TEST_F(Raycast, ScreenPointConvertsIntoARotatedScaledRectangle) {
    RectTransform* r = uitest::Box("r", scene.root, {100, 50}, {200, 100});
    r->SetLocalScale({2, 2, 1});
    r->SetLocalEulerAngles({0, 0, 90});
    Vec2 local;
    // An assert rather than an expect, because local holds no result worth checking if the
    // conversion fails.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, kCenter + Vec2{100, 50} + Vec2{0, 20}, &local));
    // 20 pixels up the screen is 10 units along the rectangle's x (rotated a quarter turn, scale 2).
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, kCenter + Vec2{100, 50} + Vec2{0, 190}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, kCenter + Vec2{100, 50} + Vec2{190, 0}));
}

}  // namespace
