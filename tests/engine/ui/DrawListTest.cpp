/*
 * Builds small canvases and checks the flat list of graphics the canvas draws from: its order,
 * when it is rebuilt, and the clip, mask and colour that go with each item. Tests change the
 * hierarchy and then read the list through the canvas, mostly as object names. A build counter
 * shows whether a change caused a rebuild.
 */
#include "UiTestScene.h"

#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> Names(Canvas* c) {
    std::vector<std::string> out;
    for (const auto& item : c->drawList()) out.push_back(item.graphic->gameObject()->name());
    return out;
}

class DrawList : public ::testing::Test {
protected:
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
};

TEST_F(DrawList, HierarchyOrderBackToFrontAndRebuiltOnlyAfterChanges) {
    Image* a = uitest::ImageBox("a", scene.root, {0, 0}, {10, 10});
    uitest::ImageBox("a1", a->transform(), {0, 0}, {10, 10});
    Image* b = uitest::ImageBox("b", scene.root, {0, 0}, {10, 10});
    EXPECT_EQ(Names(scene.canvas), (std::vector<std::string>{"a", "a1", "b"}));
    // The list was just built by the read above, so any later increase comes from the steps that
    // follow.
    long builds = scene.canvas->drawListBuildCount();
    h.StepFrames(5);
    b->SetColor({1, 0, 0, 1});  // a colour change needs no new order
    h.Step();
    EXPECT_EQ(scene.canvas->drawListBuildCount(), builds);

    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(Names(scene.canvas), (std::vector<std::string>{"b", "a", "a1"}));
    // Switching off a parent takes its child a1 out of the list as well.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Names(scene.canvas), (std::vector<std::string>{"b"}));
    a->gameObject()->SetActive(true);
    Destroy(b->gameObject());
    h.Step();
    EXPECT_EQ(Names(scene.canvas), (std::vector<std::string>{"a", "a1"}));
    // With b gone, a is the first item drawn, so its depth is 0.
    EXPECT_EQ(a->depth(), 0);
}

TEST_F(DrawList, ItemsCarryTheirClipAndTheColourWithGroupAlpha) {
    RectTransform* view = uitest::Box("view", scene.root, {0, 0}, {100, 100});
    RectMask2D* clip = view->gameObject()->AddComponent<RectMask2D>();
    Image* inner = uitest::ImageBox("inner", view, {0, 0}, {300, 300});
    Image* stencil = uitest::ImageBox("stencil", scene.root, {0, 0}, {50, 50});
    Mask* mask = stencil->gameObject()->AddComponent<Mask>();
    Image* masked = uitest::ImageBox("masked", stencil->transform(), {0, 0}, {80, 80});
    const auto& list = scene.canvas->drawList();
    // The view has a clip but no graphic, so only inner, stencil and masked are listed, in that
    // order.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].graphic, inner);
    EXPECT_EQ(list[0].clip, clip);
    EXPECT_EQ(list[2].graphic, masked);
    EXPECT_EQ(list[2].mask, mask);
    EXPECT_EQ(list[1].mask, nullptr);  // the mask's own graphic draws the stencil
    Rect r = clip->clipRect();
    EXPECT_NEAR(r.width, 100, 1e-3);

    view->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->SetColor({1, 1, 1, 0.8f});
    // The image's own alpha times the group's: 0.8 × 0.5 = 0.4.
    EXPECT_NEAR(inner->drawColor().a, 0.4f, 1e-5);
}

}  // namespace
