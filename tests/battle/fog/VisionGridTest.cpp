/*
 * Checks the fog's grid from the bottom up: flags and ground levels in the cell matrix, the
 * mapping between world points and cells, obstacles raising the ground, and the shape and blocking
 * of an observer's light. The tests build a small system with MakeSystem, set ground levels first,
 * then call UpdateVision directly with a cell, a range, the observer's flags and its level.
 * Results are read back cell by cell or as a text picture. Lit cells stay in the matrix until they
 * are cleared, so a case needs either a fresh system or a ClearValues before it.
 */
#include "FogRig.h"

#include "battle/fog/VisionManager.h"
#include "battle/fog/VisionObstacle.h"
#include "engine/render/Collider2D.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using Fog::Vision::VisionMatrix;
using Fog::Vision::VisionPosition;
using Fog::Vision::VisionSystem;
using fogtest::MakeSystem;
using fogtest::Picture;
using fogtest::Rows;

namespace {

// Keeps a harness alive for as long as the test's game objects. The matrix tests use plain TEST
// because they create none.
class FogGrid : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

TEST(FogMatrix, FlagTestsNeedAPositiveAnd) {
    struct Case {
        int cell;
        int mask;
        bool seen;
    };
    // A cell is seen when cell & mask is above zero, so one shared bit is enough: 3 & 2 = 2 is
    // seen, 1 & 2 = 0 is not.
    const Case cases[] = {
        {1, 1, true},
        {1, 2, false},
        {3, 2, true},
        {2, 3, true},
        // Bit 31 makes the AND negative, even with a lower bit matching too.
        {INT_MIN | 1, INT_MIN | 1, false},
        {INT_MIN | 1, 1, true},
        {INT_MIN, INT_MIN, false},
    };
    for (const Case& c : cases) {
        VisionMatrix m;
        m.Init(2, 2, 0, 0);
        m.SetVisible(c.cell, 1, 1);
        EXPECT_EQ(m.IsVisible(c.mask, 1, 1), c.seen) << c.cell << " & " << c.mask;
        // The index overload has to agree with the coordinate one, and SetVisible also records the
        // flags that WasVisible reads.
        EXPECT_EQ(m.IsVisible(c.mask, m.Index(1, 1)), c.seen);
        EXPECT_EQ(m.WasVisible(c.mask, m.Index(1, 1)), c.seen);
        EXPECT_FALSE(m.IsVisible(c.mask, 0, 1));
    }
    VisionMatrix m;
    m.Init(2, 2, 0, 0);
    m.SetVisible(3, 0, 0);
    // All three flag sets are combined: 3 & 1 & 2 is 0, while 3 & 3 & 2 is 2.
    EXPECT_FALSE(m.IsVisible(1, 0, 0, 2)) << "the observed object's flags narrow the test";
    EXPECT_TRUE(m.IsVisible(3, 0, 0, 2));
}

TEST(FogMatrix, ACopySharesTheCellsAndClearsKeepWhatTheyShould) {
    VisionMatrix m;
    m.Init(3, 2, 0, 0);
    // Copying duplicates the handle, not the cells, so writes through either matrix show in both.
    // Code that needs an independent snapshot cannot get it by assignment.
    VisionMatrix copy = m;
    copy.SetVisible(1, 2, 1);
    copy.SetGround(0, 1, 2);
    EXPECT_TRUE(m.IsVisible(1, 2, 1));
    EXPECT_EQ(m.GetGround(0, 1), 2);
    // ClearValues drops only what is lit now; Clear also forgets what was once seen. Neither
    // touches the ground, so obstacles need no new registration after a clear.
    m.ClearValues();
    EXPECT_FALSE(m.IsVisible(1, 2, 1));
    EXPECT_TRUE(m.WasVisible(1, m.Index(2, 1))) << "what was seen stays until the full clear";
    m.Clear();
    EXPECT_FALSE(m.WasVisible(1, m.Index(2, 1)));
    EXPECT_EQ(m.GetGround(0, 1), 2) << "ground levels outlive the clears";
}

TEST_F(FogGrid, WorldPointsRoundToTheNearestCellAndClampAtTheBorder) {
    VisionSystem* s = MakeSystem(16, 8, 1);
    struct Case {
        engine::Vec2 p;
        VisionPosition cell;
    };
    // The origin falls on cell (16 / 2, 8 / 2) = (8, 4). For x = 1.5 the sum is 9.5, which goes to
    // the even 10; for x = 0.5 it is 8.5, which goes to 8. Far points stop at the last valid
    // index, 15 or 7, or at 0.
    const Case cases[] = {
        {{0, 0}, {8, 4}},
        {{0.4f, -0.4f}, {8, 4}},
        // Halves go to the even neighbour.
        {{0.5f, 0.5f}, {8, 4}},
        {{1.5f, -1.5f}, {10, 2}},
        {{-7.6f, 3.4f}, {0, 7}},
        {{1e9f, -1e9f}, {15, 0}},
        {{-1e9f, 1e9f}, {0, 7}},
    };
    for (const Case& c : cases) {
        const VisionPosition got = s->GetMatrixPosition(c.p);
        EXPECT_EQ(got, c.cell) << c.p.x << "," << c.p.y << " gave " << got.x << "," << got.y;
    }
}

TEST_F(FogGrid, CellCentresRoundTripWithAPivot) {
    // The grid centred away from the origin, with cells wider than deep.
    VisionSystem* s = MakeSystem(12, 10, 1, {100, -50});
    // Unequal scales expose a mix-up of the axes, which square cells would hide.
    s->_localScale = {3, 2};
    for (int i = 0; i < s->width; ++i) {
        for (int j = 0; j < s->height; ++j) {
            const VisionPosition back = s->GetMatrixPosition(s->GetWorldPosition(i, j));
            ASSERT_EQ(back, VisionPosition(i, j)) << "cell " << i << "," << j;
        }
    }
    // The round trip alone would still pass if both directions left out the pivot, so the absolute
    // place of the middle cell (12 / 2, 10 / 2) is pinned as well.
    const engine::Vec2 centre = s->GetWorldPosition(6, 5);
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, -50);
}

TEST_F(FogGrid, AnObstacleRaisesTheCellsUnderItWhereverThePivotIs) {
    // Cell (11, 11) has its centre at (103, -47).
    VisionSystem* s = MakeSystem(16, 16, 1, {100, -50});
    engine::GameObject* go = engine::GameObject::Create("Rock");
    go->transform()->SetPosition({103, -47, 0});
    // The box spans 102.4 to 103.6 in x, so the neighbouring centres at 102 and 104 stay outside
    // and a single cell is raised.
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    auto* rock = go->AddComponent<Fog::Vision::VisionObstacleCollider2D>();
    rock->groundLevel = 2;
    s->RegisterObstacle(*rock);
    int raised = 0;
    // Counts over the whole matrix, so a cell raised in a wrong place is noticed too.
    for (int k = 0; k < s->_visionMatrix.size(); ++k) raised += s->_visionMatrix.GetGround(k) != 0;
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(s->_visionMatrix.GetGround(11, 11), 2);
    // The point rounds to the same cell (11, 11); its z of 5 plays no part.
    EXPECT_EQ(s->GetGroundLevel({103.2f, -46.8f, 5}), 2);
}

TEST_F(FogGrid, OfOverlappingObstaclesTheFirstRegisteredKeepsItsLevel) {
    VisionSystem* s = MakeSystem(10, 1, 1);
    // Takes the wall's left and right edges. The calls place them halfway between cell centres, so
    // no centre lies on an edge and the covered cells are unambiguous.
    auto wall = [](const char* name, float left, float right, int16_t level) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The one row's cells have their centres at y = -0.5.
        go->transform()->SetPosition({(left + right) / 2, -0.5f, 0});
        go->AddComponent<engine::BoxCollider2D>()->size = {right - left, 0.5f};
        auto* o = go->AddComponent<Fog::Vision::VisionObstacleCollider2D>();
        o->groundLevel = level;
        return o;
    };
    // Cells 2 to 4 and 3 to 6 (cell i has its centre at i - 5).
    wall("High", -3.5f, -0.5f, 2);
    wall("Low", -2.5f, 1.5f, 1);
    // The manager registers the scene's obstacles in scene order when it starts.
    auto* manager = s->gameObject()->AddComponent<Fog::Vision::VisionManager>();
    // Has to be assigned before the step below, in which the manager starts and registers the
    // walls.
    manager->_visionSystem = s;
    h.Step();
    std::vector<int> levels;
    for (int i = 0; i < 10; ++i) levels.push_back(s->_visionMatrix.GetGround(i, 0));
    // Cells 3 and 4 lie under both walls and keep the 2 of the first; if the later one overwrote
    // it, they would read 1.
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 2, 2, 2, 1, 1, 0, 0, 0}));
}

// One lighting of a 9 × 9 grid. Cells are one unit wide, so range is also a count of cells, and
// picture lists the top row first.
struct LightCase {
    const char* name;
    bool filledCircle;
    VisionPosition at;
    float range;
    std::string picture;
};

TEST_F(FogGrid, AnObserverLightsTheCellsOfItsRingOrCircle) {
    // The ring gives whole squares: 3 and 3.4 both reach 2 cells out, 1.5 reaches 1, and 0.5
    // leaves even the observer's own cell dark. The circle reaches its full range on the axes and
    // is slightly generous beyond them: with 3, offset (3, 2) is lit at a distance of about 3.61,
    // but (3, 3) is not.
    const LightCase cases[] = {
        {"ring of 3 stops one short of the range", false, {4, 4}, 3,
         Rows({".........", ".........", "..#####..", "..#####..", "..#####..", "..#####..", "..#####..",
               ".........", "........."})},
        {"ring of 3.4 stops short although (3, 0) is in range", false, {4, 4}, 3.4f,
         Rows({".........", ".........", "..#####..", "..#####..", "..#####..", "..#####..", "..#####..",
               ".........", "........."})},
        {"filled circle of 3 reaches the axes", true, {4, 4}, 3,
         Rows({".........", "..#####..", ".#######.", ".#######.", ".#######.", ".#######.", ".#######.",
               "..#####..", "........."})},
        {"ring at a corner does not wrap", false, {0, 0}, 3,
         Rows({".........", ".........", ".........", ".........", ".........", ".........", "###......",
               "###......", "###......"})},
        {"circle at a corner does not wrap", true, {8, 8}, 2,
         Rows({"......###", "......###", ".......##", ".........", ".........", ".........", ".........",
               ".........", "........."})},
        {"ring of 1.5 keeps the diagonals inside the range", false, {4, 4}, 1.5f,
         Rows({".........", ".........", ".........", "...###...", "...###...", "...###...", ".........",
               ".........", "........."})},
        {"ring under half a cell lights nothing", false, {4, 4}, 0.5f,
         Rows({".........", ".........", ".........", ".........", ".........", ".........", ".........",
               ".........", "........."})},
    };
    for (const LightCase& c : cases) {
        // A new system for each case, so no light is carried over from the one before.
        VisionSystem* s = MakeSystem(9, 9, 1);
        s->updateMethod = c.filledCircle;
        s->UpdateVision(c.at, c.range, 1, 0);
        EXPECT_EQ(Picture(s->_visionMatrix, 1), c.picture) << c.name;
        VisionMatrix none;
        none.Init(9, 9, 0, 0);
        EXPECT_EQ(Picture(s->_visionMatrix, 2), Picture(none, 2)) << c.name << ": only the observer's flags are lit";
    }
}

}  // namespace

namespace {

// A 12 × 12 grid of unit cells with a wall of level 1 in column 5, rows 4 to 8, and an observer
// at (3, 6) with a range of 6 cells.
class FogSight : public FogGrid {
protected:
    VisionSystem* s = nullptr;
    void SetUp() override {
        s = MakeSystem(12, 12, 1);
        // Writes the levels straight into the matrix, so these tests do not depend on colliders or
        // registration.
        for (int j = 4; j <= 8; ++j) s->_visionMatrix.SetGround(5, j, 1);
    }
    bool Lit(int i, int j) const { return s->_visionMatrix.IsVisible(1, i, j); }
    // Clears the previous light first, or a cell lit by an earlier case would still count. The
    // wall survives because ClearValues leaves the ground alone.
    void Light(int16_t observerLevel) {
        s->_visionMatrix.ClearValues();
        s->UpdateVision({3, 6}, 6, 1, observerLevel);
    }
};

TEST_F(FogSight, RaisedGroundHidesWhatLiesBehindIt) {
    struct Case {
        const char* name;
        bool filledCircle;
        int16_t level;
        VisionPosition cell;
        bool lit;
    };
    // Ground blocks only when it is higher than the observer's level, so level 1 sees onto and
    // over the level 1 wall. Cell (6, 1) is about 5.83 away, and the line to it crosses column 5
    // near row 2.7, below the wall's end at row 4.
    const Case cases[] = {
        {"in front of the wall", false, 0, {4, 6}, true},
        {"the wall itself is above the observer", false, 0, {5, 6}, false},
        {"right behind the wall", false, 0, {6, 6}, false},
        {"far behind the wall", false, 0, {8, 6}, false},
        {"past the wall's end", false, 0, {6, 1}, true},
        {"behind the wall, circle", true, 0, {7, 6}, false},
        {"past the wall's end, circle", true, 0, {6, 1}, true},
        {"an observer on level 1 sees over it", false, 1, {8, 6}, true},
        {"and onto it", false, 1, {5, 6}, true},
        {"on level 1 with the circle", true, 1, {7, 6}, true},
    };
    for (const Case& c : cases) {
        s->updateMethod = c.filledCircle;
        Light(c.level);
        EXPECT_EQ(Lit(c.cell.x, c.cell.y), c.lit) << c.name;
    }
}

TEST_F(FogSight, WithoutRaycastsEveryCellInRangeIsLit) {
    // This switches off the height test of the target cell as well as that of the cells between,
    // so the wall itself lights up for an observer on level 0.
    s->raycastEnabled = false;
    Light(0);
    EXPECT_TRUE(Lit(5, 6));
    EXPECT_TRUE(Lit(8, 6));
}

TEST_F(FogSight, AnObserverStandingAboveItsOwnLevelSeesNothing) {
    // Raises the ground under the observer to 1 while Light(0) keeps its level at 0. Its own cell
    // then blocks every line, including the one to itself.
    s->_visionMatrix.SetGround(3, 6, 1);
    for (bool circle : {false, true}) {
        s->updateMethod = circle;
        Light(0);
        VisionMatrix none;
        none.Init(12, 12, 0, 0);
        EXPECT_EQ(Picture(s->_visionMatrix, 1), Picture(none, 1)) << (circle ? "circle" : "ring");
    }
}

TEST_F(FogSight, TheLineOfSightTableCoversBothEnds) {
    struct Case {
        const char* name;
        int16_t level;
        VisionPosition from;
        bool blocked;
    };
    // The far cell is from, and the observer is always at (3, 6). The row to (9, 6) crosses the
    // wall at (5, 6); cell (5, 4) is blocked by its own height, since the ends of the line are
    // tested too.
    const Case cases[] = {
        {"along a clear row", 0, {0, 10}, false},
        {"through the wall", 0, {9, 6}, true},
        {"past the wall's end", 0, {6, 1}, false},
        {"a cell of the wall", 0, {5, 4}, true},
        {"over the wall from level 1", 1, {9, 6}, false},
        {"the observer's own cell", 0, {3, 6}, false},
    };
    s->_cacheVisible = false;
    for (const Case& c : cases) {
        EXPECT_EQ(s->IsBlocked(s->_visionMatrix, c.level, c.from.x, c.from.y, 3, 6), c.blocked) << c.name;
    }
}

}  // namespace
