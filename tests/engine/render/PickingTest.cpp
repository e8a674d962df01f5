/*
 * Checks which 2D colliders contain a point, in what order overlapping ones are reported, and how
 * a camera turns a touch into a hit. The shape tests place one collider and run a table of points
 * against it, mostly just inside or outside its border. The later tests stack several colliders
 * and vary sorting, layers and enabled state to see which one comes out on top. Layer names and
 * the setting of layers on hierarchies, on which the masks depend, are covered last.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Layers.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Probe {
    Vec2 point;
    bool inside;
};

class Picking : public ::testing::Test {
protected:
    engine::testing::Harness h;

    template <typename C>
    C* Make(const std::string& name, Vec3 position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go->AddComponent<C>();
    }
    static void Check(const Collider2D& c, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            // Prints the point, since the failing line alone would not tell which probe of the
            // table was wrong.
            EXPECT_EQ(c.OverlapPoint(p.point), p.inside) << "(" << p.point.x << ", " << p.point.y << ")";
        }
    }
};

TEST_F(Picking, ABoxContainsPointsInItsTurnedScaledShape) {
    auto* box = Make<BoxCollider2D>("box", {100, 50, 3});
    box->size = {40, 20};
    box->offset = {5, 0};
    // The offset moves the centre to (105, 50), so the box covers x 85 to 125 and y 40 to 60. The
    // corner (125, 60) itself counts as inside.
    Check(*box, {{{105, 50}, true}, {{125, 60}, true}, {{126, 50}, false}, {{105, 61}, false}, {{84, 40}, false}});
    box->transform()->SetLocalEulerAngles({0, 0, 90});  // the long side now runs along y
    // Scale acts on the box's own axes before the turn, so it now covers x 90 to 110 and y 20 to
    // 100.
    box->transform()->SetLocalScale({2, 1, 1});
    // Offset (5, 0) turns to (0, 10); half sizes 40 along y and 10 along x.
    Check(*box, {{{100, 60}, true}, {{100, 99}, true}, {{100, 101}, false}, {{109, 60}, true}, {{111, 60}, false}});
}

TEST_F(Picking, ACircleStaysRoundUnderUnevenScale) {
    auto* circle = Make<CircleCollider2D>("circle", {0, 0, 0});
    circle->radius = 10;
    circle->transform()->SetLocalScale({1, 3, 1});
    // The larger scale counts in every direction, giving a radius of 30. (21, 21) is about 29.7
    // from the centre and (22, 22) about 31.1.
    Check(*circle, {{{0, 29}, true}, {{29, 0}, true}, {{21, 21}, true}, {{22, 22}, false}, {{0, 31}, false}});
}

TEST_F(Picking, APolygonHandlesConcaveShapesAndItsEdges) {
    auto* poly = Make<PolygonCollider2D>("L", {10, 10, 0});
    // Points are relative to the object at (10, 10), so the probe (15, 15) tests the local point
    // (5, 5).
    poly->points = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
    Check(*poly, {{{15, 15}, true},   // the foot
                  {{35, 35}, false},  // the notch of the L
                  {{15, 35}, true},   // the upright
                  {{40, 20}, true},   // a corner
                  {{25, 20}, true},   // on the edge into the notch
                  {{10, 10}, true},   // a vertex
                  {{41, 21}, false},
                  {{5, 15}, false}});
}

TEST_F(Picking, OverlapPointListsTheTopmostFirstAndHonoursTheLayerMask) {
    const int units = 10;
    LayerMask::SetLayerName(units, "Units");
    auto* ground = Make<BoxCollider2D>("ground", {0, 0, 0});
    ground->size = {100, 100};
    auto* low = ground->gameObject()->AddComponent<SpriteRenderer>();
    low->sortingOrder = 0;

    auto* unit = Make<BoxCollider2D>("unit", {0, 0, 0});
    unit->size = {20, 20};
    unit->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 5;

    // A collider on a child takes its sorting from the renderer above it.
    auto* badge = Make<CircleCollider2D>("badge", {0, 0, -1}, unit->transform());
    badge->radius = 5;
    // The badge is a child and moves to this layer too, which is why the Units mask below finds it
    // first.
    SetLayerRecursively(unit->gameObject(), units);

    auto* hidden = Make<BoxCollider2D>("hidden", {0, 0, 0});
    hidden->size = {100, 100};
    // Order 99 would put this one on top of everything if inactive objects were counted.
    hidden->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 99;
    hidden->gameObject()->SetActive(false);

    // Badge and unit share order 5, so the badge's z of -1 brings it to the front; the ground has
    // order 0.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{badge, unit, ground}));
    // (8, 8) is about 11.3 from the centre, outside the badge's radius of 5 but within the unit's
    // half size of 10.
    EXPECT_EQ(Physics2D::OverlapPoint({8, 8}), unit);
    EXPECT_EQ(Physics2D::OverlapPoint({30, 30}), ground);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Default"})), ground);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Units"})), badge);
    EXPECT_EQ(Physics2D::OverlapPoint({200, 0}), nullptr);

    // Only the unit's own collider is disabled, so the badge on its child can still be picked.
    unit->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{badge, ground}));
    LayerMask::SetLayerName(units, "");
}

TEST_F(Picking, ARaycastFromTheCameraFindsWhatIsUnderATouch) {
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition({1000, 0, -100});
    Camera* cam = camGo->AddComponent<Camera>();
    auto* tile = Make<BoxCollider2D>("tile", {1050, 20, 0});
    tile->size = {40, 40};
    // Lies in front of the tile and would be hit first if the default mask included its layer.
    auto* ignored = Make<BoxCollider2D>("ignored", {1050, 20, -1});
    ignored->size = {40, 40};
    SetLayer(ignored->gameObject(), LayerMask::NameToLayer("Ignore Raycast"));

    // The touch is 60 right of and 10 above the screen's centre, which a camera at x 1000 sees at
    // world (1060, 10).
    const Vec2 touch{360 + 50 + 10, 640 + 20 - 10};  // 10 units inside the tile's centre
    RaycastHit2D hit = Physics2D::Raycast(*cam, touch);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, tile);
    EXPECT_NEAR(hit.point.x, 1060, 1e-3);
    EXPECT_NEAR(hit.point.y, 10, 1e-3);
    // The distance is counted from the near plane, where the ray starts, and not from the camera.
    EXPECT_NEAR(hit.distance, 100 - cam->nearClipPlane, 1e-3);
    // World x 1080 is past the tile's right edge at 1070.
    EXPECT_FALSE(Physics2D::Raycast(*cam, {360 + 80, 640}));
    cam->farClipPlane = 50;  // the tile is beyond it now
    EXPECT_FALSE(Physics2D::Raycast(*cam, touch));
}

TEST_F(Picking, LayersAreNamedAndSetOnWholeHierarchies) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit to the mask, although its index is -1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), 1 | (1 << 5));
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");

    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    child->SetActive(false);
    // The inactive child does not stop the walk: the grandchild below it gets the layer as well.
    SetLayerRecursively(root, 5);
    EXPECT_EQ(GetLayer(root), 5);
    EXPECT_EQ(GetLayer(grandchild), 5);
    SetLayer(child, 0);
    EXPECT_EQ(GetLayer(child), 0);
    EXPECT_EQ(GetLayer(grandchild), 5);

    // A new object that reuses a destroyed one's slot starts on the default layer.
    Destroy(root);
    h.Step();
    // Eight new objects are more than the three of the destroyed hierarchy.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(GetLayer(GameObject::Create("fresh")), 0);
}

}  // namespace
