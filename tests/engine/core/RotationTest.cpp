/*
 * Checks rotations by what they do to vectors, not by their components, and checks float wrapping
 * with plain numbers.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct LookCase {
    Vec3 forward;
    Vec3 up;
};

TEST(RotationTest, LookRotationTurnsForwardOntoTheDirectionKeepingUpAbove) {
    const LookCase cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
        {{3, 0, 4}, {0, 1, 0}},  {{1, 2, -4}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}},  // up along forward
        {{0.2f, -0.5f, 1}, {0, 0, -1}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quat q = Quat::LookRotation(c.forward, c.up);
        ExpectNear(q * Vec3{0, 0, 1}, c.forward.normalized());
        const Vec3 up = q * Vec3{0, 1, 0};
        // The turned up stays square to forward and leans towards the asked up when it can.
        EXPECT_NEAR(Vec3::Dot(up, c.forward.normalized()), 0, 1e-4f);
        EXPECT_NEAR(up.magnitude(), 1, 1e-4f);
        // The cross product vanishes when up lies along forward, as in the (0, 1, 0) case. No lean
        // is defined then, so the check is skipped.
        if (Vec3::Cross(c.up, c.forward).sqrMagnitude() > 1e-6f) {
            EXPECT_GT(Vec3::Dot(up, c.up), 0);
        }
    }
    // A zero direction must give a rotation that leaves vectors unchanged.
    ExpectNear(Quat::LookRotation({0, 0, 0}) * Vec3{1, 2, 3}, {1, 2, 3});
}

TEST(RotationTest, FromToRotationTakesOneDirectionOntoTheOther) {
    // Equal and opposite pairs matter most: their cross product is zero and yields no axis to turn
    // about.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 1, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, -1, 0}},
        {{1, 0, 0}, {-1, 0, 0}}, {{1, 2, 3}, {-2, 0.5f, 1}},
    };
    for (const auto& [from, to] : cases) {
        ExpectNear(Quat::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(RotationTest, RepeatWrapsIntoTheRange) {
    EXPECT_FLOAT_EQ(engine::Repeat(7.5f, 2), 1.5f);
    // Negative input wraps upwards: -0.5 + 2 = 1.5.
    EXPECT_FLOAT_EQ(engine::Repeat(-0.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(engine::Repeat(4, 2), 0);
    // A zero length gives 0 where a plain division would give no usable number.
    EXPECT_FLOAT_EQ(engine::Repeat(3, 0), 0);
}

}  // namespace
