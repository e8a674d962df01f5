/*
 * Drives a scroll position controller with made-up drags and timed scrolls and checks where it
 * stops, how long it takes and which cell it reports. Positions are counted in cells, and a drag
 * across the 400-wide viewport moves by one cell. The fixture's two callbacks collect positions
 * and selected cells; the tests act, step frames, then read those lists and the controller's
 * auto-scroll state. Durations are measured on unscaled time.
 */
#include "ui/widgets/FixedScrollPositionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using Ctrl = FixedScrollPositionController;

namespace {

// A horizontal controller over a 400-wide viewport, ten cells.
class Carousel : public ::testing::Test {
protected:
    // Both lists are declared before the harness, so they outlive the controller whose callbacks
    // write to them.
    std::vector<float> positions;
    std::vector<int> selected;
    engine::testing::Harness h;
    Ctrl* ctrl = nullptr;
    RectTransform* area = nullptr;
    Vec2 centre{};

    void SetUp() override {
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        area = RectTransform::Create("viewport", canvas);
        area->SetSizeDelta({400, 400});
        ctrl = area->gameObject()->AddComponent<Ctrl>();
        ctrl->viewport = area;
        ctrl->directionOfRecognize = Ctrl::ScrollDirection::Horizontal;
        ctrl->SetDataCount(10);
        ctrl->OnUpdatePosition([this](float p) { positions.push_back(p); });
        ctrl->OnItemSelected([this](int i) { selected.push_back(i); });
        h.Step();
        centre = {Screen::width() * 0.5f, Screen::height() * 0.5f};
    }

    PointerEventData At(Vec2 screen) const {
        PointerEventData e;
        e.position = screen;
        return e;
    }
    // Jumps to a cell through a zero-length timed scroll.
    void Jump(int cell) {
        // The step completes the zero-length scroll, which may report its cell; clearing selected
        // keeps that report out of the test. The positions list is not cleared.
        ctrl->ScrollTo(cell, 0);
        h.Step();
        selected.clear();
    }
    // A drag of `cells` (positive: towards later cells) spread over `frames` frames.
    void DragBy(float cells, int frames) {
        // Each pointer position is worked out from the start point, so rounding does not add up
        // over the frames. The pointer moves left to reach later cells: 0.6 cells over 80 frames
        // is 240 pixels, 3 a frame. Stepping after each move gives the controller time from which
        // to derive a velocity.
        PointerEventData e = At(centre);
        ctrl->OnBeginDrag(e);
        for (int f = 1; f <= frames; ++f) {
            e.position = centre - Vec2{cells * 400 * static_cast<float>(f) / static_cast<float>(frames), 0};
            ctrl->OnDrag(e);
            h.Step();
        }
    }
    // Ends the drag without stepping, so a test can read the state at the release before the
    // controller reacts in the next frame.
    void Release() {
        PointerEventData e = At(centre);
        ctrl->OnEndDrag(e);
    }
    // Steps frames until a cell is reported; the unscaled seconds that took.
    float UntilSelected(float maxSeconds) {
        // Expects selected to be empty, otherwise it returns 0 at once. It also returns when the
        // time runs out, so callers check selected as well.
        const float start = Time::unscaledTime();
        while (selected.empty() && Time::unscaledTime() - start < maxSeconds) h.Step();
        return Time::unscaledTime() - start;
    }
};

TEST_F(Carousel, RoundingAndLoopPositions) {
    struct Round {
        float x;
        int cell;
    };
    // Halves go to the even cell: 2.5 gives 2 but 3.5 gives 4.
    for (Round c : {Round{2.5f, 2}, Round{3.5f, 4}, Round{-0.5f, 0}, Round{1.4f, 1}, Round{-1.6f, -2}}) {
        EXPECT_EQ(Ctrl::RoundToCell(c.x), c.cell) << c.x;
    }
    struct Loop {
        float x;
        float looped;
    };
    // Results stay from 0 up to but not including 10, for negative input too: -11 is one full turn
    // and -1, which gives 9.
    for (Loop c : {Loop{-1, 9}, Loop{-0.5f, 9.5f}, Loop{10.5f, 0.5f}, Loop{9.5f, 9.5f}, Loop{-11, 9}, Loop{4, 4}}) {
        EXPECT_FLOAT_EQ(Ctrl::GetLoopPosition(c.x, 10), c.looped) << c.x;
    }
}

// Dragged past an end and let go: a 0.35 s timed scroll back to the end cell, which is reported.
TEST_F(Carousel, ElasticReleaseReturnsToTheEndIn035Seconds) {
    struct Case {
        int from;
        float release;  // position at the release
        int back;
    };
    for (Case c : {Case{0, -0.4f, 0}, Case{9, 9.3f, 9}}) {
        SCOPED_TRACE(c.release);
        Jump(c.from);
        // The rubber band gives back r of an overshoot o where r = 1 - 1 / (0.55 o + 1).
        const float r = std::fabs(c.release - static_cast<float>(c.from));
        // The formula solved for o. To show 0.4 past the end, r = 0.4 gives (1 / 0.6 - 1) / 0.55,
        // so the pointer has to travel about 1.21 cells.
        const float overshoot = (1 / (1 - r) - 1) / 0.55f;
        DragBy(c.release < static_cast<float>(c.from) ? -overshoot : overshoot, 1);
        EXPECT_NEAR(ctrl->currentScrollPosition(), c.release, 1e-4);
        Release();
        h.Step();
        ASSERT_TRUE(ctrl->autoScrollState().Enable);
        EXPECT_FLOAT_EQ(ctrl->autoScrollState().Duration, 0.35f);
        EXPECT_FLOAT_EQ(ctrl->autoScrollState().EndScrollPosition, static_cast<float>(c.back));
        const float took = UntilSelected(1);
        EXPECT_GE(took, 0.35f - 1e-4f);
        // The scroll can only finish on a frame, so one 0.025 s frame plus a little slack is
        // allowed above the duration.
        EXPECT_LT(took, 0.35f + 0.026f);
        EXPECT_EQ(selected, std::vector<int>{c.back});
        EXPECT_EQ(ctrl->currentScrollPosition(), static_cast<float>(c.back));
        // Further frames at rest must not report the cell a second time.
        h.StepFrames(3);
        EXPECT_EQ(selected.size(), 1u);
    }
}

TEST_F(Carousel, ASlowReleaseSnapsToTheNearestCellIn03Seconds) {
    Jump(3);
    // 80 frames of 0.025 s last 2 s, so the drag stays slow enough to snap at once instead of
    // coasting.
    DragBy(0.6f, 80);  // 0.3 cells a second
    EXPECT_NEAR(ctrl->currentScrollPosition(), 3.6f, 1e-4);
    EXPECT_GT(ctrl->velocity(), 0.2f);
    EXPECT_LT(ctrl->velocity(), 0.5f);
    Release();
    h.Step();
    ASSERT_TRUE(ctrl->autoScrollState().Enable);
    EXPECT_FLOAT_EQ(ctrl->autoScrollState().Duration, 0.3f);
    // The snap takes over from the drag, so no leftover velocity may push the position as well.
    EXPECT_EQ(ctrl->velocity(), 0);
    const float took = UntilSelected(1);
    EXPECT_GE(took, 0.3f - 1e-4f);
    EXPECT_LT(took, 0.3f + 0.026f);
    EXPECT_EQ(selected, std::vector<int>{4});
    EXPECT_EQ(ctrl->currentScrollPosition(), 4.0f);
}

TEST_F(Carousel, AFastReleaseCoastsBeforeItSnaps) {
    Jump(2);
    DragBy(1.0f, 10);  // 4 cells a second
    Release();
    // Taken before the next step, so the comparison below shows movement that came after the
    // finger was lifted.
    const float atRelease = ctrl->currentScrollPosition();
    h.Step();
    EXPECT_FALSE(ctrl->autoScrollState().Enable);
    EXPECT_GT(ctrl->currentScrollPosition(), atRelease);
    UntilSelected(3);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(ctrl->currentScrollPosition(), static_cast<float>(selected[0]));
    // The drag alone ends at cell 3, so a later cell proves that the coasting carried the scroll
    // further.
    EXPECT_GT(selected[0], 3);
}

// Irregular frames, with the game clock running and stopped: the scroll ends exactly on its cell.
TEST_F(Carousel, TimedScrollEndsExactlyOnUnscaledTime) {
    // The seven lengths add up to 0.247 s, so the 0.5 s scroll ends early in the third pass, at
    // 0.507 s. No frame falls on the end time, and the last position must still be exactly 7.
    const float frames[] = {0.013f, 0.041f, 0.007f, 0.09f, 0.033f, 0.002f, 0.061f};
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Jump(4);
        // Jump leaves its own positions in the list, and on the second pass it moves back from 7
        // to 4, which would break the rising order checked below.
        positions.clear();
        Time::SetTimeScale(scale);
        ctrl->ScrollTo(7, 0.5f);
        for (int f = 0; selected.empty() && f < 100; ++f) h.Step(frames[f % 7]);
        // The time scale is global, so it is restored before the ASSERT below, which could leave
        // the test early.
        Time::SetTimeScale(1);
        EXPECT_EQ(selected, std::vector<int>{7});
        ASSERT_FALSE(positions.empty());
        EXPECT_EQ(positions.back(), 7.0f);
        for (size_t i = 1; i < positions.size(); ++i) EXPECT_GE(positions[i], positions[i - 1]);
        EXPECT_GT(positions.size(), 5u);
    }
}

TEST_F(Carousel, UnrestrictedScrollsTakeTheShortWayRound) {
    struct Case {
        int from;
        int to;
        float end;
        int reported;
    };
    // From 8 to 1 is three cells forward or seven back, so the scroll ends at 11. The position
    // itself is not wrapped, only the reported cell is.
    for (Case c : {Case{9, 0, 10, 0}, Case{0, 9, -1, 9}, Case{2, 5, 5, 5}, Case{8, 1, 11, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        // The jump is made in Elastic mode because the previous case may end outside 0 to 9. From
        // 10, an unrestricted jump to 0 would already be there and stay at 10, and the expected
        // end would no longer hold.
        ctrl->movementType = Ctrl::MovementType::Elastic;
        Jump(c.from);
        ctrl->movementType = Ctrl::MovementType::Unrestricted;
        ctrl->ScrollTo(c.to, 0.2f);
        EXPECT_FLOAT_EQ(ctrl->autoScrollState().EndScrollPosition, c.end);
        UntilSelected(1);
        EXPECT_EQ(selected, std::vector<int>{c.reported});
        EXPECT_EQ(ctrl->currentScrollPosition(), c.end);
    }
}

}  // namespace
