// Pinches fed as real touches: ratio from the finger distance, bounds, continuity across pinches
// and the flag that outlives the first lifted finger.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"
#include "ui/widgets/MultiTouchFinder.h"

#include <utility>
#include <vector>

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

class MultiTouchFinderTest : public ::testing::Test {
protected:
    // The bounds and the listener are in place before the first frame, and clearing the list after
    // it means a test sees only the changes its own touches cause.
    void SetUp() override {
        finder = engine::GameObject::Create("Map")->AddComponent<MultiTouchFinder>();
        finder->_minRatio = 0.5f;
        finder->_MaxRatio = 2.5f;
        finder->OnChangeDistance.AddListener([this](float ratio, float delta) { changes.emplace_back(ratio, delta); });
        h.Step();
        changes.clear();
    }
    // Each call injects one finger event and runs one frame, so two fingers never change in the
    // same frame. The y is fixed at 600, which makes the finger distance the plain difference in
    // x.
    void Touch(int finger, TouchPhase phase, float x) {
        Input::InjectTouch(finger, phase, Vec2{x, 600});
        h.Step();
    }

    std::vector<std::pair<float, float>> changes;
    engine::testing::Harness h;
    MultiTouchFinder* finder = nullptr;
};

TEST_F(MultiTouchFinderTest, TheRatioFollowsTheSpreadWithinItsBounds) {
    EXPECT_TRUE(Input::multiTouchEnabled());
    Touch(0, TouchPhase::Began, 100);
    Touch(1, TouchPhase::Began, 300);
    EXPECT_TRUE(finder->_IsMultiTouch);
    EXPECT_FLOAT_EQ(finder->_Ratio(), 1);

    // The pinch began 200 apart and is now 400 apart, so the ratio is 400 / 200 = 2 and the
    // reported delta is 2 - 1 = 1.
    Touch(1, TouchPhase::Moved, 500);
    EXPECT_FLOAT_EQ(finder->_Ratio(), 2);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().first, 2);
    EXPECT_FLOAT_EQ(changes.back().second, 1);

    const size_t before = changes.size();
    Touch(1, TouchPhase::Moved, 700);  // 3, above the bound
    // The ratio keeps its last accepted value and is not clamped to the bound of 2.5.
    EXPECT_FLOAT_EQ(finder->_Ratio(), 2);
    EXPECT_EQ(changes.size(), before) << "a rejected value is not reported";

    Touch(0, TouchPhase::Ended, 100);
    EXPECT_TRUE(finder->_IsMultiTouch) << "the finger left of a pinch is no drag";
    Touch(1, TouchPhase::Ended, 700);
    h.Step();  // a lifted finger still counts in the frame it ends
    EXPECT_FALSE(finder->_IsMultiTouch);
}

TEST_F(MultiTouchFinderTest, ASecondPinchGoesOnFromTheCurrentRatio) {
    Touch(0, TouchPhase::Began, 100);
    Touch(1, TouchPhase::Began, 300);
    Touch(1, TouchPhase::Moved, 400);  // 1.5
    Touch(1, TouchPhase::Ended, 400);
    EXPECT_FLOAT_EQ(finder->_Ratio(), 1.5f);

    // A single finger moving from 100 to 150 must leave the ratio alone.
    Touch(0, TouchPhase::Moved, 150);
    Touch(1, TouchPhase::Began, 250);  // 100 apart: the new origin
    EXPECT_FLOAT_EQ(finder->_Ratio(), 1.5f) << "no jump when the second finger lands";
    Touch(1, TouchPhase::Moved, 200);  // half the distance
    // The new distance is scaled onto the ratio kept from the first pinch: 1.5 * 50 / 100 = 0.75.
    EXPECT_FLOAT_EQ(finder->_Ratio(), 0.75f);
}

TEST_F(MultiTouchFinderTest, EnablingStartsAgainFromOne) {
    // 2 lies within the bounds, so there is a value other than 1 for re-enabling to reset.
    finder->_Ratio(2);
    finder->gameObject()->SetActive(false);
    finder->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(finder->_Ratio(), 1);
    EXPECT_FLOAT_EQ(finder->m_LastRatio, 1);
}

}  // namespace
