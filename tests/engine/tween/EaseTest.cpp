/*
 * Checks the easing curves in three ways: exact values at and beyond the ends, no jumps near the
 * ends or the middle, and known values in between. The first two sweep the enum by number, and the
 * last walks a table.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Both sweeps cast the integers from 0 up to this value, so a curve numbered above it would go
// unchecked.
constexpr Ease kLast = Ease::InOutBack;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(ApplyEase(e, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(ApplyEase(e, 1.0f), 1.0f) << "ease " << i;
        // Progress outside 0..1 (a late frame, a rounding error) clamps to the ends.
        EXPECT_EQ(ApplyEase(e, -0.25f), 0.0f) << "ease " << i;
        EXPECT_EQ(ApplyEase(e, 1.5f), 1.0f) << "ease " << i;
    }
}

TEST(Ease, CurvesApproachTheirEndsContinuously) {
    // A curve with a wrong constant jumps at one of its ends or where its halves meet.
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        const Ease e = static_cast<Ease>(i);
        // The tolerance leaves room for steep but correct curves: 2^-10, about 0.001, for the
        // exponential start, and sqrt(2e-6), about 0.0014, for the circular one.
        EXPECT_NEAR(ApplyEase(e, 1e-6f), 0.0f, 2e-3f) << "ease " << i;
        EXPECT_NEAR(ApplyEase(e, 1.0f - 1e-6f), 1.0f, 2e-3f) << "ease " << i;
        EXPECT_NEAR(ApplyEase(e, 0.499999f), ApplyEase(e, 0.500001f), 3e-3f) << "ease " << i;
    }
}

struct Mid {
    Ease ease;
    float t;
    float expected;
};

// InOut curves are sampled at a quarter or three quarters, since at 0.5 their halves meet. The
// Back values fall below 0 or above 1 because those curves overshoot.
TEST(Ease, MidValuesMatchTheStandardCurves) {
    const Mid table[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
    };
    for (const Mid& m : table) {
        EXPECT_NEAR(ApplyEase(m.ease, m.t), m.expected, 1e-5f)
            << "ease " << static_cast<int>(m.ease) << " at " << m.t;
    }
}

}  // namespace
