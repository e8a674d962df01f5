/*
 * Checks a scroll list that shows any number of entries with nine row objects. Build sets the
 * number of entries, returns the scroll to the top and creates the rows; from then on a change of
 * the content's position takes effect in the next frame. In that frame rows left behind are moved
 * to the other end, renumbered and refilled. The tests compare the index a row was last filled
 * with against the one its position stands for, which must agree for rows from 0 on.
 */
#include "ui/BaseListItem.h"
#include "ui/InfiniteScroll.h"
#include "ui/ItemControllerLimited.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

class CountRow : public BaseListItem {
public:
    // A value that no index in these tests takes, so a row that was never filled stands out.
    int shown = -100;
    // Counts refills, which shows whether a row was recycled once, twice or not at all.
    int fills = 0;
    void UpdateItem(int count) override {
        shown = count;
        ++fills;
    }
};

constexpr float kRow = 100;
constexpr float kSpacing = 10;
// Distance from one row's start to the next, 110 here. Positions and scroll distances below are
// given in this unit.
constexpr float kPitch = kRow + kSpacing;
constexpr float kTop = 20;
constexpr float kBottom = 30;

// A 400 × 600 view over a column of 100-high rows, nine row objects.
class RecyclingList : public ::testing::Test {
protected:
    engine::testing::Harness h;
    RectTransform* content = nullptr;
    ScrollRect* view = nullptr;
    InfiniteScroll* list = nullptr;
    ItemControllerLimited* ctrl = nullptr;

    void SetUp() override {
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* viewport = RectTransform::Create("view", canvas);
        viewport->SetSizeDelta({400, 600});
        viewport->gameObject()->AddComponent<Image>();
        viewport->gameObject()->AddComponent<RectMask2D>();
        view = viewport->gameObject()->AddComponent<ScrollRect>();
        // Not the type the list works with, so a later check can see that building the list
        // changes it to Elastic.
        view->SetMovementType(ScrollRect::MovementType::Unrestricted);
        // Without inertia the content stays exactly where a test puts it; the fling test switches
        // it on again.
        view->SetInertia(false);
        content = RectTransform::Create("content", viewport);
        // Anchored along the top edge with the pivot at the top, so the content grows downwards
        // and scrolling forward raises its y.
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
        Templates::Register("CountRow", [](Transform* parent) {
            RectTransform* r = RectTransform::Create("row", parent);
            r->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRow});
            r->gameObject()->AddComponent<CountRow>();
            return r->gameObject();
        });
        list = content->gameObject()->AddComponent<InfiniteScroll>();
        ctrl = content->gameObject()->AddComponent<ItemControllerLimited>();
        list->top_padding = kTop;
        list->Bottom_padding = kBottom;
        list->spacing = kSpacing;
        list->SetItemTemplate("CountRow");
    }

    // The limit goes first, since creating the items fills the rows and sizes the content from it.
    void Build(int max) {
        ctrl->_Max = max;
        list->SnapScroll(0);
        list->CreateItem();
    }
    CountRow* Row(int position) const { return list->ItemAt(position)->GetComponent<CountRow>(); }
    // Index a row stands for, read back from where it was placed.
    int PlacedIndex(int position) const {
        // Rows lie at negative y below the top. A row at -350 gives (350 - 20) / 110 = 3. Rounding
        // absorbs float error, which a plain cast would turn into the index before.
        const float y = -RectTransform::Of(list->ItemAt(position))->anchoredPosition().y;
        return static_cast<int>(std::lround((y - kTop) / kPitch));
    }
    void ScrollTo(float distance) { content->SetAnchoredPosition({0, distance}); }
};

// In the first frame the last row object, named "8", moves in front of the first entry. It stands
// for index -1 and is hidden, and the other rows shift by one position without changing their
// entries.
TEST_F(RecyclingList, BuildFillsNineRowsThenTheFirstFrameParksOneBeforeTheStart) {
    Build(20);
    ASSERT_EQ(list->itemCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Row(i)->shown, i);
        EXPECT_EQ(list->ItemAt(i)->name(), std::to_string(i));
        EXPECT_EQ(PlacedIndex(i), i);
    }
    EXPECT_FALSE(list->itemPrototype()->gameObject()->activeSelf());

    h.Step();
    EXPECT_EQ(list->currentItemNo(), -1);
    EXPECT_EQ(list->ItemAt(0)->name(), "8");
    EXPECT_FALSE(list->ItemAt(0)->activeSelf());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(PlacedIndex(i), i - 1);
    for (int i = 1; i < 9; ++i) {
        EXPECT_TRUE(list->ItemAt(i)->activeSelf());
        EXPECT_EQ(Row(i)->shown, i - 1);
    }
}

TEST_F(RecyclingList, RowsBeyondMaxAreHiddenAndTheContentStopsAtTheLastRow) {
    struct Case {
        int max;
        int visible;
    };
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{20, 9}}) {
        SCOPED_TRACE(c.max);
        Build(c.max);
        int active = 0;
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->ItemAt(i)->activeSelf()) {
                ++active;
                EXPECT_LT(Row(i)->shown, c.max);
            }
        }
        EXPECT_EQ(active, c.visible);
        // Padding plus one pitch per entry: 20 + 330 + 30 = 380 for three entries, and just the
        // padding of 50 for none.
        EXPECT_FLOAT_EQ(content->size().y, kTop + kPitch * static_cast<float>(c.max) + kBottom);
        EXPECT_FLOAT_EQ(content->size().x, 400);
        EXPECT_EQ(view->movementType(), ScrollRect::MovementType::Elastic);
        h.Step();
    }
}

TEST_F(RecyclingList, AFlingOfManyRowsInOneFrameRecyclesAsManyRowsInThatFrame) {
    Build(100);
    h.Step();
    // 4405 units, far more than the nine rows cover, so each row has to be recycled several times
    // within a single frame.
    ScrollTo(40 * kPitch + 5);
    h.Step();
    // One to two rows wait beyond the leading edge: 40.05 rows scrolled, the first row shows 39.
    EXPECT_EQ(list->currentItemNo(), 39);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition(), -kPitch * 39);
    // A set, so two rows filled with the same entry would leave fewer than nine values.
    std::set<int> shown;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(PlacedIndex(i), 39 + i);
        EXPECT_EQ(Row(i)->shown, 39 + i);
        shown.insert(Row(i)->shown);
    }
    EXPECT_EQ(shown.size(), 9u);

    ScrollTo(40 * kPitch + 5 + kPitch);
    std::vector<int> fillsBefore;
    for (int i = 0; i < 9; ++i) fillsBefore.push_back(Row(i)->fills);
    h.Step();
    // One row further: exactly the row that crossed is refilled, once.
    EXPECT_EQ(list->currentItemNo(), 40);
    EXPECT_EQ(Row(8)->shown, 48);
    // The row that was at position 0 is now at position 8, hence the comparison with the first old
    // count. The others moved up one position and kept their counts.
    EXPECT_EQ(Row(8)->fills, fillsBefore[0] + 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Row(i)->fills, fillsBefore[i + 1]);

    // Back past the start: rows get negative indices and hide; forward again restores them.
    ScrollTo(-3 * kPitch);
    h.Step();
    // Three rows before the start, with one more waiting beyond the edge, give -4. The indices -4
    // to -1 name no entry, so four rows are hidden.
    EXPECT_EQ(list->currentItemNo(), -4);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(list->ItemAt(i)->activeSelf());
    // Forward again to the start: the recycling lags one row behind on the way back.
    ScrollTo(0);
    h.Step();
    // The same scroll position gave -1 right after the build. Coming from the other side it gives
    // -2, so the first index depends on the direction of travel.
    EXPECT_EQ(list->currentItemNo(), -2);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(list->ItemAt(i)->activeSelf());
    for (int i = 2; i < 9; ++i) {
        EXPECT_TRUE(list->ItemAt(i)->activeSelf());
        EXPECT_EQ(Row(i)->shown, i - 2);
        EXPECT_EQ(PlacedIndex(i), i - 2);
    }
}

TEST_F(RecyclingList, RebuildDestroysTheOldRowsAndStartsAgainAtTheTop) {
    Build(50);
    h.Step();
    ScrollTo(10 * kPitch);
    h.Step();
    GameObject* old = list->GetFirstItem();
    // The handle turns empty once its object is destroyed, whereas the raw pointer would tell
    // nothing. It is read only after a further frame.
    Handle<GameObject> oldRow = old;
    Build(50);
    EXPECT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(list->currentItemNo(), 0);
    EXPECT_EQ(Row(0)->shown, 0);
    EXPECT_EQ(Row(0)->fills, 1);
    h.Step();
    EXPECT_FALSE(oldRow);
    // One subscription however often the list is rebuilt: two rows recycled, two fills.
    int before = 0;
    for (int i = 0; i < 9; ++i) before += Row(i)->fills;
    // 221 units are just over two rows, which moves the first index from -1 to 1. A subscription
    // left from the earlier build would fill the rows more often than the expected two.
    ScrollTo(2 * kPitch + 1);
    h.Step();
    int after = 0;
    for (int i = 0; i < 9; ++i) after += Row(i)->fills;
    EXPECT_EQ(after - before, 2);
    EXPECT_EQ(list->currentItemNo(), 1);
}

// The first build fixes the pitch at 110. A later change of the spacing or of a row's height
// doesn't alter it, even when the list is built again.
TEST_F(RecyclingList, PitchIsFixedAtFirstUse) {
    Build(10);
    list->spacing = 50;
    RectTransform::Of(list->ItemAt(3))->SetSizeDelta({0, 300});
    Build(10);
    EXPECT_FLOAT_EQ(list->itemScale(), kPitch);
    EXPECT_EQ(PlacedIndex(3), 3);
}

TEST_F(RecyclingList, RowPositionsFollowDirectionAndReverse) {
    struct Case {
        InfiniteScroll::Direction dir;
        bool reverse;
        Vec2 second;
    };
    // Offset of the second row from the start edge: 20 of padding and one pitch, 130. Direction
    // picks the axis, and reverse flips the sign.
    const float p = kTop + kPitch;
    for (Case c : {Case{InfiniteScroll::Direction::Vertical, false, {0, -p}},
                   Case{InfiniteScroll::Direction::Vertical, true, {0, p}},
                   Case{InfiniteScroll::Direction::Horizontal, false, {p, 0}},
                   Case{InfiniteScroll::Direction::Horizontal, true, {-p, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.dir) * 2 + c.reverse);
        list->direction = c.dir;
        list->IsReverse = c.reverse;
        Build(5);
        const Vec2 at = RectTransform::Of(list->ItemAt(1))->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, c.second.x);
        EXPECT_FLOAT_EQ(at.y, c.second.y);
        EXPECT_EQ(view->horizontal(), c.dir == InfiniteScroll::Direction::Horizontal);
        EXPECT_EQ(view->vertical(), c.dir == InfiniteScroll::Direction::Vertical);
    }
}

}  // namespace

namespace {

TEST_F(RecyclingList, AFlingThroughTheScrollViewKeepsEveryRowOnItsOwnIndex) {
    // The content now keeps moving after the drag, so the list is tested at many uneven positions
    // and not just at chosen ones.
    view->SetInertia(true);
    Build(100);
    h.Step();
    engine::testing::UiDriver ui{h};
    ui.Drag(view->gameObject(), {0, -250}, {0, 250}, 0.1);
    h.StepFrames(4);
    // Makes sure the drag left some speed; the loop below would otherwise end without checking
    // anything.
    ASSERT_GT(std::abs(view->velocity().y), 100.0f);
    // The frame limit ends the loop even if the view never comes to rest.
    for (int frame = 0; frame < 200 && std::abs(view->velocity().y) > 1; ++frame) {
        h.Step();
        const int first = list->currentItemNo();
        // The recycled distance must equal whole rows exactly, so no error may build up over the
        // many frames.
        ASSERT_FLOAT_EQ(list->diffPreFramePosition(), -kPitch * static_cast<float>(first));
        for (int i = 0; i < 9; ++i) {
            ASSERT_EQ(PlacedIndex(i), first + i);
            // Rows before the start are hidden and keep an old number, so only their position is
            // checked.
            if (first + i >= 0) {
                ASSERT_EQ(Row(i)->shown, first + i);
            }
        }
    }
    h.Step();
    // At rest one to two rows wait beyond the leading edge.
    const float scrolled = -list->anchoredPosition() / kPitch;
    // The first index lies between one and two rows behind the scroll position, as with 39 for
    // 40.05 rows. The 0.001 allows for float error at the limits.
    EXPECT_LE(scrolled - 2, static_cast<float>(list->currentItemNo()) + 1e-3f);
    EXPECT_GE(scrolled - 1, static_cast<float>(list->currentItemNo()) - 1e-3f);
    // Shows that the fling really left the start, where the other checks could pass without any
    // recycling.
    EXPECT_GT(list->currentItemNo(), 5);
}

}  // namespace
