#include "engine/sdl/ImageShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::sdl;

namespace {

float Area(const Fan& f) {
    float a = 0;
    for (int i = 0; i < f.count; ++i) {
        const Vec2 p = f.points[i], q = f.points[(i + 1) % f.count];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// What the painter draws: the triangles of the fan around its first point.
bool Inside(const Fan& f, Vec2 p) {
    for (int i = 1; i + 1 < f.count; ++i) {
        if (InTriangle(p, f.points[0], f.points[i], f.points[i + 1])) return true;
    }
    return false;
}

struct RadialCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vec2 in, out;
};

using M = Image::FillMethod;

TEST(RadialFill, SweepsFromTheOriginInTheGivenDirection) {
    const RadialCase cases[] = {
        // About the centre, from the bottom: clockwise reaches the left side first.
        {M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {M::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {M::Radial360, 2, true, 0.25f, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        {M::Radial360, 1, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {M::Radial360, 3, true, 0.75f, 0.75f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {M::Radial360, 0, true, 1.0f, 1.0f, {0.99f, 0.01f}, {2, 2}},
        // About a corner: half of the sweep is the triangle next to the start edge.
        {M::Radial90, 0, true, 0.5f, 0.5f, {0.1f, 0.9f}, {0.9f, 0.1f}},
        {M::Radial90, 0, false, 0.5f, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
        {M::Radial90, 2, true, 0.5f, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
        {M::Radial90, 3, true, 1.0f, 1.0f, {0.1f, 0.1f}, {2, 2}},
        // About the middle of an edge: from the bottom, clockwise starts on the left.
        {M::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {M::Radial180, 1, true, 0.5f, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
        {M::Radial180, 2, false, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << (c.clockwise ? " cw " : " ccw ") << c.amount);
        const Fan f = RadialFill(c.method, c.origin, c.amount, c.clockwise);
        ASSERT_GE(f.count, 3);
        EXPECT_NEAR(Area(f), c.area, 1e-4f);
        EXPECT_TRUE(Inside(f, c.in));
        EXPECT_FALSE(Inside(f, c.out));
        for (int i = 0; i < f.count; ++i) {
            EXPECT_GE(f.points[i].x, 0);
            EXPECT_LE(f.points[i].x, 1);
            EXPECT_GE(f.points[i].y, 0);
            EXPECT_LE(f.points[i].y, 1);
        }
    }
}

TEST(RadialFill, NothingAtZero) { EXPECT_EQ(RadialFill(M::Radial360, 0, 0.0f, true).count, 0); }

TEST(LinearFill, GrowsFromTheOriginEdgeAndCutsTheSpriteAlike) {
    const Patch left = LinearFill(M::Horizontal, 0, 0.3f, {});
    EXPECT_EQ(left.area, (Span{0, 0, 0.3f, 1}));
    EXPECT_EQ(left.uv, (Span{0, 0, 0.3f, 1}));
    const Patch right = LinearFill(M::Horizontal, 1, 0.3f, {});
    EXPECT_NEAR(right.area.x0, 0.7f, 1e-6f);
    EXPECT_NEAR(right.uv.x0, 0.7f, 1e-6f);
    const Patch top = LinearFill(M::Vertical, 1, 0.25f, {0.5f, 0, 1, 1});  // inside a kept-aspect area
    EXPECT_NEAR(top.area.y0, 0.75f, 1e-6f);
    EXPECT_EQ(top.area.x0, 0.5f);
    EXPECT_NEAR(top.uv.y0, 0.75f, 1e-6f);
}

TEST(SlicedPatches, CornersKeepTheirSizeAndShrinkWhenTheRectIsSmall) {
    std::vector<Patch> out;
    // 32-unit sprite with 8-unit borders in a 200 × 100 rectangle.
    SlicedPatches({200, 100}, {32, 32}, {8, 8, 8, 8}, out);
    ASSERT_EQ(out.size(), 9u);
    EXPECT_NEAR(out[0].area.x1 * 200, 8, 1e-4f);   // lower-left corner, 8 units wide
    EXPECT_NEAR(out[0].area.y1 * 100, 8, 1e-4f);
    EXPECT_NEAR(out[0].uv.x1, 0.25f, 1e-6f);        // a quarter of the sprite
    EXPECT_NEAR(out[4].area.x0 * 200, 8, 1e-4f);    // the centre stretches between the borders
    EXPECT_NEAR(out[4].area.x1 * 200, 192, 1e-4f);
    EXPECT_NEAR(out[8].uv.x0, 0.75f, 1e-6f);

    // Narrower than both borders: each takes half; the empty middle column is left out.
    SlicedPatches({10, 100}, {32, 32}, {8, 8, 8, 8}, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(out[0].area.x1, 0.5f, 1e-6f);
    EXPECT_NEAR(out[0].uv.x1, 0.25f, 1e-6f);

    // Only a left border: two columns.
    SlicedPatches({100, 100}, {32, 32}, {8, 0, 0, 0}, out);
    EXPECT_EQ(out.size(), 2u);
}

TEST(TiledPatches, RepeatsAtTheTileSizeAndCutsTheLastRowAndColumn) {
    std::vector<Patch> out;
    ASSERT_TRUE(TiledPatches({100, 50}, {32, 32}, 100, out));
    ASSERT_EQ(out.size(), 8u);  // 4 columns, 2 rows
    const Patch& last = out.back();
    EXPECT_NEAR(last.area.x0 * 100, 96, 1e-3f);
    EXPECT_NEAR(last.area.x1, 1, 1e-6f);
    EXPECT_NEAR(last.uv.x1, 4.0f / 32, 1e-5f);
    EXPECT_NEAR(last.uv.y1, 18.0f / 32, 1e-5f);
    EXPECT_FALSE(TiledPatches({1000, 1000}, {1, 1}, 100, out));
    EXPECT_TRUE(out.empty());
}

TEST(PreserveAspect, SplitsTheSpareRoomByThePivot) {
    EXPECT_EQ(PreserveAspect({200, 100}, {10, 10}, {0.5f, 0.5f}), (Span{0.25f, 0, 0.75f, 1}));
    EXPECT_EQ(PreserveAspect({200, 100}, {10, 10}, {0, 0.5f}), (Span{0, 0, 0.5f, 1}));
    const Span tall = PreserveAspect({100, 200}, {20, 10}, {0.5f, 1});
    EXPECT_NEAR(tall.y0, 0.75f, 1e-6f);
    EXPECT_NEAR(tall.y1, 1, 1e-6f);
}

}  // namespace
