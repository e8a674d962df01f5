/*
 * Lays out groups, grids, fitted texts and anchored boxes and checks the resulting sizes and
 * positions. Each test builds a hierarchy under the scene root and steps a frame so that the
 * layout groups can place their children. Plain anchored boxes need no step, as their size follows
 * the parent directly. World positions are compared after subtracting (360, 640), the centre of
 * the root. One test also counts layout passes to show that an unchanged screen costs nothing.
 */
#include "UiTestScene.h"

#include "engine/testing/Harness.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The counter runs on over the whole test, so callers compare it with a value they read earlier.
long Passes() { return UiSystem::Get().layout().passCount(); }

class Layout : public ::testing::Test {
protected:
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
};

TEST_F(Layout, VerticalGroupStacksRowsFromTheTopWithPaddingAndSpacing) {
    RectTransform* list = uitest::Box("list", scene.root, {0, 0}, {300, 500});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 10 on either side and 20 above the first row.
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(false);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = uitest::Box("row", list, {0, 0}, {50, 40.0f + 10 * i});
    h.Step();
    // Widths are controlled (stretched to 300 - 20), heights kept; y runs down from the top edge.
    for (RectTransform* r : rows) EXPECT_FLOAT_EQ(r->size().x, 280);
    // The list is 500 high and centred, so its top edge is at 250 and the first row starts at 230.
    // Rows of 40, 50 and 60 with a spacing of 5 give tops at 230, 185 and 130.
    float top = 250 - 20;
    float expectedTop[3] = {top, top - 40 - 5, top - 40 - 5 - 50 - 5};
    for (int i = 0; i < 3; ++i) {
        Rect wr = rows[i]->worldRect();
        EXPECT_NEAR(wr.y + wr.height - 640, expectedTop[i], 1e-3) << i;
        EXPECT_NEAR(wr.x - 360, -150 + 10, 1e-3) << i;
    }
    // An inactive row leaves no gap.
    rows[1]->gameObject()->SetActive(false);
    h.Step();
    Rect third = rows[2]->worldRect();
    // The third row moves up to 185, where the second one was.
    EXPECT_NEAR(third.y + third.height - 640, top - 40 - 5, 1e-3);
}

TEST_F(Layout, AStaticScreenCostsNoLayoutPasses) {
    RectTransform* list = uitest::Box("list", scene.root, {0, 0}, {300, 800});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* label = nullptr;
    for (int i = 0; i < 10; ++i) {
        label = uitest::Box("row", list, {0, 0}, {100, 30})->gameObject()->AddComponent<Text>();
        label->SetText("row");
    }
    h.Step();
    // The first step did the initial layout; from here both counters must stand still while
    // nothing changes.
    long settled = Passes();
    long builds = scene.canvas->drawListBuildCount();
    h.StepFrames(40);
    EXPECT_EQ(Passes(), settled);
    EXPECT_EQ(scene.canvas->drawListBuildCount(), builds);

    // One change, one pass, in the frame that follows it.
    label->SetText("a much longer row that needs two lines or more in three hundred units of width");
    h.Step();
    EXPECT_EQ(Passes(), settled + 1);
    h.StepFrames(10);
    // The fitter resizes the list as a result of the pass, and that resize must not set off
    // another one.
    EXPECT_EQ(Passes(), settled + 1);
    // The fitted list grew by the extra lines of the last row.
    EXPECT_GT(list->size().y, 10 * label->font()->LineHeight(24) + 1);

    // Moving a row is not a layout change; resizing the group is.
    list->SetAnchoredPosition({10, 10});
    h.Step();
    EXPECT_EQ(Passes(), settled + 1);
    // Only the width changes; the height is passed back as it is, since the fitter controls it.
    list->SetSizeDelta({200, list->sizeDelta().y});
    h.Step();
    EXPECT_EQ(Passes(), settled + 2);
}

TEST_F(Layout, FlexibleChildrenShareTheSpaceLeft) {
    RectTransform* bar = uitest::Box("bar", scene.root, {0, 0}, {600, 80});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Forced expansion would give the fixed child a share of the free space too, and the 1 : 3
    // split would no longer come out.
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    RectTransform* fixed = uitest::Box("fixed", bar, {0, 0}, {10, 10});
    fixed->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform* a = uitest::Box("a", bar, {0, 0}, {10, 10});
    a->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    RectTransform* b = uitest::Box("b", bar, {0, 0}, {10, 10});
    b->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(3);
    h.Step();
    // 600 - 100 - 2 × 10 = 480 left, shared 1 : 3.
    EXPECT_FLOAT_EQ(fixed->size().x, 100);
    EXPECT_FLOAT_EQ(a->size().x, 120);
    EXPECT_FLOAT_EQ(b->size().x, 360);
    EXPECT_FLOAT_EQ(a->size().y, 80);  // heights are controlled and expanded
    // The left edge is at -300; after the fixed box, a and two gaps, b starts at -60.
    EXPECT_NEAR(b->worldRect().x - 360, -300 + 100 + 10 + 120 + 10, 1e-3);
}

TEST_F(Layout, GridFillsRowsFromTheUpperLeft) {
    RectTransform* grid = uitest::Box("grid", scene.root, {0, 0}, {330, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    // Seven cells make rows of 3, 3 and 1, so the last one stands alone in the third row.
    RectTransform* cells[7];
    for (auto& c : cells) c = uitest::Box("cell", grid, {0, 0}, {1, 1});
    h.Step();
    // Three columns fit in 330 (3 × 100 + 2 × 10); cell 4 starts the second row.
    auto topLeft = [](RectTransform* r) {
        Rect w = r->worldRect();
        // Measures from the grid's upper left corner, with y growing downwards: the grid is 330 ×
        // 400, so its left edge lies 165 and its top edge 200 from the centre.
        return Vec2{w.x - 360 + 165, 640 + 200 - (w.y + w.height)};
    };
    EXPECT_EQ(cells[0]->size(), (Vec2{100, 50}));
    // A column step is 100 + 10, so the third column starts at 220; a row step is 50 + 5, which
    // puts the second and third rows at 55 and 110.
    EXPECT_NEAR(topLeft(cells[2]).x, 220, 1e-3);
    EXPECT_NEAR(topLeft(cells[3]).x, 0, 1e-3);
    EXPECT_NEAR(topLeft(cells[3]).y, 55, 1e-3);
    EXPECT_NEAR(topLeft(cells[6]).y, 110, 1e-3);

    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    h.Step();
    // With two columns the third cell already opens the second row, although three would still fit
    // the width.
    EXPECT_NEAR(topLeft(cells[2]).x, 0, 1e-3);
    EXPECT_NEAR(topLeft(cells[2]).y, 55, 1e-3);
}

TEST_F(Layout, ContentSizeFitterFollowsItsText) {
    RectTransform* r = uitest::Box("label", scene.root, {0, 0}, {10, 10});
    Text* t = r->gameObject()->AddComponent<Text>();
    auto* fit = r->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    t->SetText("가나다");
    h.Step();
    float w3 = r->size().x;
    EXPECT_NEAR(w3, t->preferredWidth(), 1e-3);
    EXPECT_NEAR(r->size().y, t->font()->LineHeight(24), 1e-3);
    t->SetText("가나다라마바");
    h.Step();
    // Six syllables take twice the width of three, so the box must have doubled.
    EXPECT_NEAR(r->size().x, 2 * w3, 1e-2);
}

TEST_F(Layout, StretchedChildrenFollowTheirParentsSize) {
    RectTransform* panel = uitest::Box("panel", scene.root, {0, 0}, {400, 300});
    RectTransform* fill = RectTransform::Create("fill", panel);
    // Anchored to all four edges, so the size delta is added to the parent's size: 400 - 20 = 380
    // and 300 - 20 = 280.
    fill->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    RectTransform* corner = RectTransform::Create("corner", panel);
    // Anchor and pivot are both the upper right corner, so the offset of -5 is the gap between the
    // two corners.
    corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50});
    EXPECT_EQ(fill->size(), (Vec2{380, 280}));
    panel->SetSizeDelta({600, 300});
    // Read without a step: no layout pass is involved.
    EXPECT_EQ(fill->size(), (Vec2{580, 280}));
    Rect c = corner->worldRect();
    EXPECT_NEAR(c.x + c.width - 360, 300 - 5, 1e-3);  // hugs the moved right edge
    EXPECT_NEAR(c.y + c.height - 640, 150 - 5, 1e-3);
}

}  // namespace
