// A perspective camera's projection and rays, and the solid colliders those rays pick.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Layers.h"
#include "engine/render/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Perspective : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Camera* cam = nullptr;

    void SetUp() override {
        // Raised, turned down and sideways, drawing into the upper-right quarter of the screen.
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({3, 4, -10});
        go->transform()->SetRotation(Quat::Euler(20, -15, 0));
        cam = go->AddComponent<Camera>();
        cam->orthographic = false;
        cam->fieldOfView = 40;
        cam->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    }
    template <class C>
    C* Solid(const std::string& name, Vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<C>();
    }
    // The world point seen at a viewport point `distance` in front.
    Vec3 Seen(Vec2 viewport, float distance) const { return cam->ViewportToWorldPoint({viewport.x, viewport.y, distance}); }
};

TEST_F(Perspective, ViewportAndWorldPointsRoundTrip) {
    const Vec3 points[] = {{0.5f, 0.5f, 5}, {0, 0, 1}, {1, 1, 30}, {0.2f, 0.9f, 12.5f}, {1.4f, -0.3f, 3}};
    for (const Vec3 v : points) {
        SCOPED_TRACE(::testing::Message() << v.x << ", " << v.y << ", " << v.z);
        ExpectNear(cam->WorldToViewportPoint(cam->ViewportToWorldPoint(v)), v);
        const Vec3 screen = cam->ViewportToScreenPoint(v);
        ExpectNear(cam->ScreenToViewportPoint(screen), v);
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen, 2e-3f);
    }
    // The view widens with the distance: the top edge at distance d is d·tan(20°) above the axis.
    const Vec3 centre = Seen({0.5f, 0.5f}, 10), top = Seen({0.5f, 1}, 10);
    EXPECT_NEAR(Vec3::Distance(centre, top), 10 * std::tan(20.0f * 3.14159265f / 180), 1e-3f);
    // Turning perspective off restores the fixed-size view.
    cam->orthographic = true;
    cam->orthographicSize = 5;
    EXPECT_NEAR(Vec3::Distance(Seen({0.5f, 0.5f}, 10), Seen({0.5f, 1}, 10)), 5, 1e-3f);
}

TEST_F(Perspective, ARayLeavesTheEyeThroughThePixel) {
    const Vec2 pixel{560, 1100};
    const Ray ray = cam->ScreenPointToRay(pixel);
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
    // It starts on the near plane and every point on it shows at that pixel.
    EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
    for (float d : {1.0f, 7.0f, 40.0f}) {
        const Vec3 s = cam->WorldToScreenPoint(ray.GetPoint(d));
        EXPECT_NEAR(s.x, pixel.x, 1e-2f);
        EXPECT_NEAR(s.y, pixel.y, 1e-2f);
    }
}

TEST_F(Perspective, ARayThroughAPixelHitsTheBoxThereAndMissesBesideIt) {
    const Vec3 at = Seen({0.3f, 0.6f}, 12);
    auto* box = Solid<BoxCollider>("box", at);
    box->size = {1, 1, 1};
    box->transform()->SetRotation(Quat::Euler(0, 45, 30));
    const Ray ray = cam->ViewportPointToRay({0.3f, 0.6f});
    const RaycastHit hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.transform, box->transform());
    // It enters the box on its near side, within half a diagonal of the centre.
    EXPECT_LT(hit.distance, Vec3::Distance(ray.origin, at));
    EXPECT_GT(hit.distance, Vec3::Distance(ray.origin, at) - 0.87f);
    ExpectNear(hit.point, ray.GetPoint(hit.distance));
    // A quarter of the view aside is more than a unit away at that distance.
    EXPECT_FALSE(Physics::Raycast(cam->ViewportPointToRay({0.55f, 0.6f})));
    EXPECT_FALSE(Physics::Raycast(cam->ViewportPointToRay({0.3f, 0.85f})));
    // Too short a ray stops before it.
    EXPECT_FALSE(Physics::Raycast(ray, 5));
}

TEST_F(Perspective, TheNearestOfTwoSolidsOnTheRayIsHit) {
    auto* far = Solid<BoxCollider>("far", Seen({0.5f, 0.5f}, 20));
    far->size = {4, 4, 4};
    auto* nearSphere = Solid<SphereCollider>("near", Seen({0.5f, 0.5f}, 8));
    nearSphere->radius = 0.5f;
    nearSphere->transform()->SetLocalScale({1, 3, 1});  // grows with the largest axis
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f});
    RaycastHit hit = Physics::Raycast(ray);
    EXPECT_EQ(hit.collider, nearSphere);
    EXPECT_NEAR(hit.distance, 8 - cam->nearClipPlane - 1.5f, 2e-3f);
    // Seen a little aside, past the sphere's unscaled radius but inside the grown one.
    const Vec3 rim = Seen({0.5f, 0.5f}, 8) + cam->transform()->rotation() * Vec3{1.2f, 0, 0};
    const Vec3 s = cam->WorldToViewportPoint(rim);
    EXPECT_EQ(Physics::Raycast(cam->ViewportPointToRay({s.x, s.y})).collider, nearSphere);
    nearSphere->center = {0, 0, 30};  // moved off the ray
    EXPECT_EQ(Physics::Raycast(ray).collider, far);
}

TEST_F(Perspective, DisabledInactiveAndMaskedOutSolidsAreIgnored) {
    auto* behind = Solid<BoxCollider>("behind", Seen({0.5f, 0.5f}, 20));
    auto* front = Solid<BoxCollider>("front", Seen({0.5f, 0.5f}, 10));
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f});
    ASSERT_EQ(Physics::Raycast(ray).collider, front);
    front->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray).collider, behind);
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray).collider, behind);
    front->gameObject()->SetActive(true);
    SetLayer(front->gameObject(), 2);  // "Ignore Raycast"
    EXPECT_EQ(Physics::Raycast(ray).collider, behind);
    EXPECT_EQ(Physics::Raycast(ray, 100, 1 << 2).collider, front);
    behind->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(Perspective, TheDrawListPutsWhatIsFartherFromTheEyeFirst) {
    auto make = [](const char* name, Vec3 at, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(std::make_shared<Texture2D>(2, 2));
        r->sortingOrder = order;
        return r;
    };
    // The farther one has the lower world z, which an orthographic camera would draw last.
    auto* nearOne = make("near", Seen({0.5f, 0.5f}, 5), 0);
    auto* farOne = make("far", Seen({0.5f, 0.5f}, 15) + Vec3{0, 0, -20}, 0);
    auto* over = make("over", Seen({0.5f, 0.5f}, 30), 1);
    std::vector<Renderer*> list;
    Renderer::CollectDrawList(*cam, list);
    EXPECT_EQ(list, (std::vector<Renderer*>{farOne, nearOne, over}));
    cam->orthographic = true;
    Renderer::CollectDrawList(*cam, list);
    EXPECT_EQ(list, (std::vector<Renderer*>{nearOne, farOne, over}));
}

}  // namespace
