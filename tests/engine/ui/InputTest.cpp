/*
 * Injects raw touches, keys, mouse actions and text, steps frames and reads back what the Input
 * class reports. Injected events are queued and become visible with the next step, so each test
 * injects first, steps and then looks. Values such as "down" and "up" hold for a single frame,
 * while held keys and resting touches stay. The state belongs to the running harness and goes away
 * with it.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// What Input reported in one frame, kept so that the whole sequence can be checked after the loop.
struct Frame {
    int touches;
    TouchPhase phase;
    bool primaryDown, primaryUp;
};

TEST(Input, ATapInjectedAtOnceIsSpreadOverTwoFrames) {
    engine::testing::Harness h;
    Input::InjectTouch(0, TouchPhase::Began, {10, 20});
    // Began and Ended of the same finger may not share a frame, or the game would miss the press.
    // The queue holds the second back for the next step.
    Input::InjectTouch(0, TouchPhase::Ended, {10, 20});
    std::vector<Frame> seen;
    for (int i = 0; i < 3; ++i) {
        h.Step();
        int n = Input::touchCount();
        // Without a touch there is no phase to read, so Canceled fills the field.
        seen.push_back({n, n ? Input::GetTouch(0).phase : TouchPhase::Canceled, Input::primaryDown(), Input::primaryUp()});
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].touches, 1);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_TRUE(seen[0].primaryDown);
    EXPECT_FALSE(seen[0].primaryUp);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
    EXPECT_TRUE(seen[1].primaryUp);
    EXPECT_EQ(seen[2].touches, 0);
    EXPECT_FALSE(seen[2].primaryDown || seen[2].primaryUp);
}

TEST(Input, TouchPhasesAndDeltas) {
    engine::testing::Harness h;
    Input::InjectTouch(4, TouchPhase::Began, {100, 100});
    h.Step();
    // The second step brings no new event, which turns Began into Stationary.
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    Input::InjectTouch(4, TouchPhase::Moved, {110, 90});
    Input::InjectTouch(4, TouchPhase::Moved, {130, 80});
    h.Step();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{130, 80}));
    // Both moves fall into one frame, so the delta covers them together: 130 - 100 = 30 and 80 -
    // 100 = -20.
    EXPECT_EQ(t.deltaPosition, (Vec2{30, -20}));

    // A second finger; with multi-touch off only the first one is reported.
    Input::InjectTouch(5, TouchPhase::Began, {300, 300});
    h.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // GetTouch takes an index into the current touches, not a finger id.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::primaryHeld());
}

TEST(Input, KeysMouseAndTypedText) {
    engine::testing::Harness h;
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectText("가a");
    h.Step();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "가a");
    // Nothing new is injected: the down edge and the typed text are gone, yet the key still counts
    // as held.
    h.Step();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    Input::InjectKey(KeyCode::Escape, false);
    Input::InjectMouseMove({5, 6});
    Input::InjectMouseButton(0, true);
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::primaryDown());
    EXPECT_EQ(Input::primaryPosition(), (Vec2{5, 6}));
    EXPECT_TRUE(Input::mousePresent());
}

TEST(Input, EachAppHasItsOwnState) {
    {
        engine::testing::Harness h;
        Input::InjectKey(KeyCode::A, true);
        h.Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::A));
    }
    // The first harness ended with its block while A was still held, and the new one must not see
    // that key.
    engine::testing::Harness h2;
    h2.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST(Input, BackKeyFromTheDriverReachesTheGame) {
    engine::testing::Harness h;
    engine::testing::UiDriver ui(h);
    int presses = 0;
    struct Watch : Behaviour {
        int* n = nullptr;
        void Update() override {
            if (Input::backKeyDown()) ++*n;
        }
    };
    GameObject::Create("watch")->AddComponent<Watch>()->n = &presses;
    ui.PressBack();
    // The press is seen as down in exactly one Update, however many frames the driver steps.
    EXPECT_EQ(presses, 1);
}

}  // namespace
