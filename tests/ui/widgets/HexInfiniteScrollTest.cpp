/*
 * Checks a horizontal list of honeycomb cells that reuses a small set of cell objects for a longer
 * run of indices. The first two tests pin the geometry: where an index lies and how wide the first
 * n cells are, for both column patterns. The last test moves the content by hand and steps a
 * frame, after which the list must have moved cells from one end to the other. It relies on the
 * position function pinned before, since recycled cells are compared with what that returns for
 * their index.
 */
#include "ui/widgets/HexInfiniteScroll.h"
#include "ui/widgets/HexItemControllerLimited.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/ui/ListTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

using HexCell = listtest::ShownCell;

// A 600 × 400 horizontal view over 100 × 100 cells.
class Honeycomb : public listtest::ListFixture<HexInfiniteScroll, HexItemControllerLimited> {
protected:
    void SetUp() override {
        view = listtest::MakeListView({600, 400});
        content = RectTransform::Create("content", RectTransform::Of(view->gameObject()));
        // Anchored to the left edge and stretched over the view's height with no height of its
        // own, which is why the width test finds a content height of 400.
        content->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {600, 0});
        listtest::RegisterShownCell("HexCell", {100, 100});
        list = content->gameObject()->AddComponent<HexInfiniteScroll>();
        ctrl = content->gameObject()->AddComponent<HexItemControllerLimited>();
        // The template is named by the string registered above, so the registration has to come
        // first.
        list->SetItemTemplate("HexCell");
    }

    // Sets the number of cells and returns the scroll to the start before creating them, so a
    // rebuild does not begin from an earlier position. Type and paddings have to be set before the
    // call.
    void Build(int max) {
        ctrl->_Max = max;
        list->SnapScroll(0);
        list->CreateItem();
    }
    // Negative x pulls the content to the left, which moves the list on to higher indices.
    void ScrollTo(float x) { content->SetAnchoredPosition({x, 0}); }
    // Takes a place in the list's current run, not an index: after scrolling, place 0 can hold
    // index 4.
    HexCell* Cell(int position) const { return list->ItemAt(position)->GetComponent<HexCell>(); }
};

TEST_F(Honeycomb, PositionsFollowTheGroupTables) {
    struct Case {
        HexInfiniteScroll::HexType type;
        int num;
        Vec2 pos;
    };
    // Type1 without offsets; Type2 with Left 10 and Top 5. Height 100, so half a pitch is 50.
    const Case cases[] = {
        {HexInfiniteScroll::HexType::Type1, 0, {50, 0}},    {HexInfiniteScroll::HexType::Type1, 1, {125, 50}},
        {HexInfiniteScroll::HexType::Type1, 2, {125, -50}}, {HexInfiniteScroll::HexType::Type1, 3, {200, 0}},
        {HexInfiniteScroll::HexType::Type1, 5, {275, -50}}, {HexInfiniteScroll::HexType::Type1, -1, {0, 0}},
        {HexInfiniteScroll::HexType::Type2, 0, {60, 5}},    {HexInfiniteScroll::HexType::Type2, 2, {60, -195}},
        {HexInfiniteScroll::HexType::Type2, 3, {135, 55}},  {HexInfiniteScroll::HexType::Type2, 6, {135, -245}},
        {HexInfiniteScroll::HexType::Type2, 7, {210, 5}},   {HexInfiniteScroll::HexType::Type2, 10, {285, 55}},
        {HexInfiniteScroll::HexType::Type2, -1, {10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " #" << c.num);
        list->_Type = c.type;
        list->Left_Padding = c.type == HexInfiniteScroll::HexType::Type2 ? 10.0f : 0.0f;
        list->Top_Padding = c.type == HexInfiniteScroll::HexType::Type2 ? 5.0f : 0.0f;
        const Vec2 p = list->GetItemPos(c.num);
        EXPECT_FLOAT_EQ(p.x, c.pos.x);
        EXPECT_FLOAT_EQ(p.y, c.pos.y);
    }
}

TEST_F(Honeycomb, WidthOfTheFirstCellsAndTheContentWidth) {
    struct Case {
        HexInfiniteScroll::HexType type;
        float pads;  // Left + Right
        int n;
        float width;
    };
    // A width is the paddings plus 100 for the first column and 75 for each further one begun.
    // Type2 with 8 cells needs three columns: 17 + 100 + 150 = 267. Cells that only fill up a
    // column add nothing, so 4 and 7 both give 192. For no cells the paddings are left out as
    // well.
    const Case cases[] = {
        {HexInfiniteScroll::HexType::Type1, 0, 0, 0},     {HexInfiniteScroll::HexType::Type1, 0, 1, 100},
        {HexInfiniteScroll::HexType::Type1, 0, 2, 175},   {HexInfiniteScroll::HexType::Type1, 0, 3, 175},
        {HexInfiniteScroll::HexType::Type1, 0, 4, 250},   {HexInfiniteScroll::HexType::Type1, 0, 5, 325},
        {HexInfiniteScroll::HexType::Type2, 17, 0, 0},    {HexInfiniteScroll::HexType::Type2, 17, 1, 117},
        {HexInfiniteScroll::HexType::Type2, 17, 3, 117},  {HexInfiniteScroll::HexType::Type2, 17, 4, 192},
        {HexInfiniteScroll::HexType::Type2, 17, 7, 192},  {HexInfiniteScroll::HexType::Type2, 17, 8, 267},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " n=" << c.n);
        list->_Type = c.type;
        // The 17 of the table is split unevenly into 10 and 7, in line with the Left 10 of the
        // position test.
        list->Left_Padding = c.pads == 0 ? 0.0f : 10.0f;
        list->Right_Padding = c.pads == 0 ? 0.0f : 7.0f;
        EXPECT_FLOAT_EQ(list->GetSize(c.n), c.width);
        Build(c.n);
        // The content has no empty case: no cells still leave room for a column and a half.
        const float content_width = c.n == 0 ? 175 + c.pads : c.width;
        EXPECT_FLOAT_EQ(content->size().x, content_width);
        EXPECT_FLOAT_EQ(content->size().y, 400);
        EXPECT_EQ(view->movementType(), ScrollRect::MovementType::Elastic);
        EXPECT_TRUE(view->horizontal());
        EXPECT_FALSE(view->vertical());
        h.Step();
    }
}

TEST_F(Honeycomb, ScrollingRecyclesCellsBothWaysAndHidesNegativeIndices) {
    Build(30);
    h.Step();
    // At rest after the build no hidden cell is parked in front.
    EXPECT_EQ(list->currentItemNo(), 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Cell(i)->shown, i);

    // Expects the nine cells to show consecutive indices from first on, each at its computed place
    // and active only within 0 to 29.
    auto expectRun = [&](int first) {
        std::set<int> seen;
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            GameObject* go = list->ItemAt(i);
            const int index = first + i;
            const Vec2 at = RectTransform::Of(go)->anchoredPosition();
            EXPECT_FLOAT_EQ(at.x, list->GetItemPos(index).x);
            EXPECT_FLOAT_EQ(at.y, list->GetItemPos(index).y);
            EXPECT_EQ(go->activeSelf(), index >= 0 && index < 30);
            if (go->activeSelf()) {
                EXPECT_EQ(Cell(i)->shown, index);
                seen.insert(index);
            }
        }
        // Counts the different indices on show. A run from -2 ends at 6, so min(7, 30) - max(-2,
        // 0) = 7 cells are active.
        EXPECT_EQ(static_cast<int>(seen.size()), std::min(first + 9, 30) - std::max(first, 0));
    };

    // The jump is made in one go, so a single frame has to move four cells from the front to the
    // back.
    ScrollTo(-400);
    h.Step();
    EXPECT_EQ(list->currentItemNo(), 4);
    // The same 250 that the width table gives for four Type1 cells.
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), 250);
    expectRun(4);

    ScrollTo(0);
    h.Step();
    EXPECT_EQ(list->currentItemNo(), 0);
    expectRun(0);

    // Dragged past the start: the cells brought to the front have negative indices and hide.
    ScrollTo(30);
    h.Step();
    EXPECT_EQ(list->currentItemNo(), -2);
    expectRun(-2);
}

}  // namespace
