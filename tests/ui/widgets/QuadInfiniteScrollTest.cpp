/*
 * Scrolls a grid that shows long lists through twelve reused cells, and checks which index each
 * cell shows and where it sits. A test sets direction and item count, builds the cells, moves the
 * content and runs a frame, in which the list shifts its cells to follow. The check of the run
 * then compares each live cell with the position the list computes for its index. The two
 * directions recycle differently: columns return whole, rows cell by cell, so each has its own
 * scrolling test.
 */
#include "ui/widgets/QuadInfiniteScroll.h"
#include "ui/widgets/QuadItemControllerLimited.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/ui/ListTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

using GridCell = listtest::ShownCell;

using Dir = QuadInfiniteScroll::Direction;

// 100 × 80 cells with gaps 10 × 5, so the pitch is 110 × 85; three cells per line, twelve cells.
class Grid : public listtest::ListFixture<QuadInfiniteScroll, QuadItemControllerLimited> {
protected:
    // The cell is registered under its name before the list is told to use that name as its
    // template. Counts and spacing are set here too, ahead of CreateItem. Three cells per line and
    // twelve cells give four live lines: columns when horizontal, rows when vertical.
    void SetUp() override {
        view = listtest::MakeListView({500, 500});
        content = RectTransform::Create("content", RectTransform::Of(view->gameObject()));
        listtest::RegisterShownCell("GridCell", {100, 80});
        list = content->gameObject()->AddComponent<QuadInfiniteScroll>();
        ctrl = content->gameObject()->AddComponent<QuadItemControllerLimited>();
        list->countNum = 3;
        list->instantateItemCount = 12;
        list->Spacing_X = 10;
        list->Spacing_Y = 5;
        list->SetItemTemplate("GridCell");
    }

    // Direction and maximum come first because the cells are created from them. SnapScroll(0) puts
    // the list back at its start, so a test can build repeatedly on the same fixture.
    void Build(Dir dir, int max) {
        list->_Direction = dir;
        ctrl->_Max = max;
        list->SnapScroll(0);
        list->CreateItem();
    }
    // Takes a place in the live run, not an item index; after scrolling, place 0 may show item 6.
    GridCell* Cell(int position) const { return list->ItemAt(position)->GetComponent<GridCell>(); }

    // The live cells show first, first + 1, … each placed for its index, once each.
    void ExpectRun(int first, int max) {
        // Catches an index shown by two cells, which could happen if recycling moved a cell
        // without refreshing it.
        std::set<int> seen;
        for (int i = 0; i < list->itemCount(); ++i) {
            SCOPED_TRACE(i);
            GameObject* go = list->ItemAt(i);
            const int index = first + i;
            const Vec2 at = RectTransform::Of(go)->anchoredPosition();
            EXPECT_FLOAT_EQ(at.x, list->GetItemPos(index).x);
            EXPECT_FLOAT_EQ(at.y, list->GetItemPos(index).y);
            // Cells outside 0 to max - 1 are hidden but still take their place in the run, so
            // positions are checked for them as well.
            EXPECT_EQ(go->activeSelf(), index >= 0 && index < max);
            if (go->activeSelf()) {
                EXPECT_EQ(Cell(i)->shown, index);
                EXPECT_TRUE(seen.insert(index).second);
            }
        }
    }
};

TEST_F(Grid, PositionsOfBothDirections) {
    list->Left_Padding = 4;
    list->Right_Padding = 10;
    list->Top_Padding = 20;
    list->Bottom_Padding = 6;
    struct Case {
        Dir dir;
        int num;
        Vec2 pos;
    };
    const Case cases[] = {
        {Dir::Horizontal, 0, {6, 14}},    {Dir::Horizontal, 1, {6, -71}},   {Dir::Horizontal, 2, {6, -156}},
        {Dir::Horizontal, 3, {116, 14}},  {Dir::Horizontal, 7, {226, -71}}, {Dir::Horizontal, -1, {6, 99}},
        {Dir::Vertical, 0, {6, 14}},      {Dir::Vertical, 2, {226, 14}},    {Dir::Vertical, 3, {6, -71}},
        {Dir::Vertical, 7, {116, -156}},  {Dir::Vertical, -1, {-104, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.dir) << " #" << c.num);
        list->_Direction = c.dir;
        const Vec2 p = list->GetItemPos(c.num);
        EXPECT_FLOAT_EQ(p.x, c.pos.x);
        EXPECT_FLOAT_EQ(p.y, c.pos.y);
    }
}

TEST_F(Grid, ContentSizeAnchorsAndHiddenCells) {
    list->Left_Padding = 4;
    list->Right_Padding = 10;
    list->Top_Padding = 20;
    list->Bottom_Padding = 6;
    struct Case {
        Dir dir;
        int max;
        Vec2 size;
        Vec2 anchor;
    };
    // Size is lines times pitch plus both paddings, and a started line counts in full. Seven items
    // need three columns: 3 * 110 + 14 = 344; ten need four: 454. Across the lines there are three
    // cells whatever the count: 3 * 85 + 26 = 281. With no items only the padding of 14 remains.
    const Case cases[] = {
        {Dir::Horizontal, 7, {344, 281}, {0, 0.5f}},  // three lines
        {Dir::Horizontal, 10, {454, 281}, {0, 0.5f}},
        {Dir::Horizontal, 0, {14, 281}, {0, 0.5f}},
        {Dir::Vertical, 7, {344, 281}, {0.5f, 1}},
        {Dir::Vertical, 10, {344, 366}, {0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.dir) << " max " << c.max);
        Build(c.dir, c.max);
        EXPECT_FLOAT_EQ(content->size().x, c.size.x);
        EXPECT_FLOAT_EQ(content->size().y, c.size.y);
        // Content, prototype and cells must share one anchor and pivot, left middle or top middle,
        // because cell positions are measured from that point.
        for (RectTransform* r : {content, list->itemPrototype(), RectTransform::Of(list->ItemAt(0))}) {
            EXPECT_EQ(r->anchorMin(), c.anchor);
            EXPECT_EQ(r->anchorMax(), c.anchor);
            EXPECT_EQ(r->pivot(), c.anchor);
        }
        EXPECT_EQ(view->horizontal(), c.dir == Dir::Horizontal);
        EXPECT_EQ(view->vertical(), c.dir == Dir::Vertical);
        EXPECT_EQ(view->movementType(), ScrollRect::MovementType::Elastic);
        int active = 0;
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->ItemAt(i)->activeSelf()) {
                ++active;
                EXPECT_LT(Cell(i)->shown, c.max);
            }
        }
        // Seven items activate seven of the twelve cells, and zero items activate none.
        EXPECT_EQ(active, std::min(c.max, 12));
        h.Step();
    }
}

// Columns: the first live column is partly in view, so a column scrolled back comes back whole.
TEST_F(Grid, HorizontalBackStepReturnsWholeColumns) {
    Build(Dir::Horizontal, 60);
    h.Step();
    EXPECT_EQ(list->currentItemNo(), 0);
    ExpectRun(0, 60);

    // At -275 columns 0 and 1 are fully out and column 2 is half in view, so the run starts at 2 *
    // 3 = 6 and the passed distance is -2 * 110 = -220.
    content->SetAnchoredPosition({-2.5f * 110, 0});
    h.Step();
    EXPECT_EQ(list->currentItemNo(), 6);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), -220);
    ExpectRun(6, 60);

    // Halfway into column 1: all three of its cells are back.
    content->SetAnchoredPosition({-1.5f * 110, 0});
    h.Step();
    EXPECT_EQ(list->currentItemNo(), 3);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), -110);
    ExpectRun(3, 60);

    // Past the start: the column before 0 is made of hidden cells.
    content->SetAnchoredPosition({20, 0});
    h.Step();
    // Only the sign is fixed here; the run check then uses whatever start the list reports.
    EXPECT_LT(list->currentItemNo(), 0);
    ExpectRun(list->currentItemNo(), 60);
    content->SetAnchoredPosition({-2.5f * 110, 0});
    h.Step();
    // The same offset as before gives the same start, so going past the edge and back leaves no
    // drift.
    EXPECT_EQ(list->currentItemNo(), 6);
    ExpectRun(6, 60);
}

// Rows: the first live row lies beyond the top edge, so rows come back a cell at a time.
TEST_F(Grid, VerticalBackStepKeepsTheRowAtTheEdgeWhole) {
    Build(Dir::Vertical, 60);
    h.Step();
    // Even at rest the run begins two cells before the first item. Cells -2 and -1 are hidden,
    // leaving items 0 to 9 live.
    EXPECT_EQ(list->currentItemNo(), -2);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), -85);
    ExpectRun(-2, 60);

    // At 212.5 row 2 is half in view, yet the run starts at 3, the first cell of row 1.
    content->SetAnchoredPosition({0, 2.5f * 85});
    h.Step();
    EXPECT_EQ(list->currentItemNo(), 3);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), 85);
    ExpectRun(3, 60);

    // Row 1 (cells 3..5) comes into view at the top: it is complete, cell 2 waits beyond the edge.
    content->SetAnchoredPosition({0, 100});
    h.Step();
    // Moving back from 3 to 2 recycles a single cell, not a row of three.
    EXPECT_EQ(list->currentItemNo(), 2);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), 0);
    ExpectRun(2, 60);

    content->SetAnchoredPosition({0, 0});
    h.Step();
    EXPECT_EQ(list->currentItemNo(), -2);
    ExpectRun(-2, 60);
}

}  // namespace

namespace {

// A screen that rebuilds its grid whenever it is switched on, as the depot and the material
// popup do: the grid's objects below it are not on yet while its own OnEnable runs.
class RebuildingScreen : public Behaviour {
public:
    QuadInfiniteScroll* list = nullptr;
    QuadItemControllerLimited* ctrl = nullptr;
    // Uses both pointers without a check, so they have to be set before the screen is switched on.
    void OnEnable() override {
        ctrl->_Max = 5;
        list->SnapScroll(0);
        list->CreateItem();
    }
};

TEST_F(Grid, AGridRebuiltAsItsScreenIsSwitchedOnFillsItsCells) {
    GameObject* screen = RectTransform::Of(view->gameObject())->parent()->gameObject();
    // Switching off comes before adding the component, so OnEnable can't run until the pointers
    // are filled in.
    screen->SetActive(false);
    auto* rebuild = screen->AddComponent<RebuildingScreen>();
    rebuild->list = list;
    rebuild->ctrl = ctrl;
    list->_Direction = Dir::Vertical;
    screen->SetActive(true);
    ASSERT_EQ(list->itemCount(), 12);
    // No frame has run since the switch, so the cells must have been filled during the SetActive
    // call itself. The run still starts at 0 here, not at -2 as it does after a frame in the
    // vertical test.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Cell(i)->shown, i) << i;
    EXPECT_FALSE(list->ItemAt(5)->activeSelf());
}

}  // namespace
