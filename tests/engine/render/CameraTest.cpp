/*
 * Exercises an orthographic camera's conversions between world, viewport and screen space, the
 * choice of the main camera, the sorted draw list and the bounds of a sprite. Each test builds its
 * objects under a fresh harness from the fixture and compares results with hand-worked positions.
 * The conversions rest on the default view, in which a 720 by 1280 screen shows one world unit per
 * pixel around the camera. The draw-list test also renames layers through static calls and clears
 * those names when it is done.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Cameras : public ::testing::Test {
protected:
    engine::testing::Harness h;

    Camera* MakeCamera(const std::string& name, Vec3 position, bool main = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        Camera* cam = go->AddComponent<Camera>();
        cam->isMainCamera = main;
        return cam;
    }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Cameras, TheReferenceCameraMapsOneWorldUnitToOnePixel) {
    Camera* cam = MakeCamera("cam", {0, 0, -10});
    EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
    // A screen point's z is the distance from the camera along its view: 0 - (-10) = 10. The
    // camera looks at the middle of the screen, hence (360, 640).
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {360, 640, 10});
    ExpectNear(cam->WorldToScreenPoint({-360, -640, 5}), {0, 0, 15});
    ExpectNear(cam->WorldToViewportPoint({360, 640, 0}), {1, 1, 10});
    // The reverse way, depth 50 from a camera at z -10 gives world z 40.
    ExpectNear(cam->ScreenToWorldPoint({720, 1280, 50}), {360, 640, 40});
}

TEST_F(Cameras, WorldAndScreenPointsRoundTripForAMovedTurnedCameraInAViewport) {
    Screen::SetSize(540, 960);
    Camera* cam = MakeCamera("cam", {1000, -100, -30});
    cam->transform()->SetLocalEulerAngles({0, 0, 30});
    cam->orthographicSize = 200;
    // On a 540 by 960 screen this rect covers x 135 to 405 and y 96 to 576, so its centre is (270,
    // 336).
    cam->rect = {0.25f, 0.1f, 0.5f, 0.5f};
    const Vec3 points[] = {{1000, -100, 0}, {1100, 20, 12}, {850, -320, 100}, {1234.5f, 0, 1}};
    for (const Vec3& p : points) {
        const Vec3 s = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-2f);
        const Vec3 v = cam->WorldToViewportPoint(p);
        ExpectNear(cam->ViewportToWorldPoint(v), p, 2e-2f);
    }
    // The camera's own position lands on the centre of its viewport.
    ExpectNear(cam->WorldToScreenPoint({1000, -100, 0}), {270, 0.35f * 960, 30});
    EXPECT_EQ(cam->pixelWidth(), 270);
    EXPECT_EQ(cam->pixelHeight(), 480);
}

TEST_F(Cameras, ARayThroughAScreenPointRunsStraightAheadFromTheNearPlane) {
    Camera* cam = MakeCamera("cam", {0, 0, -10});
    // At one unit per pixel, 100 pixels right and 50 below the centre become world offsets of 100
    // and -50.
    const Ray r = cam->ScreenPointToRay({360 + 100, 640 - 50});
    ExpectNear(r.origin, {100, -50, -10 + cam->nearClipPlane});
    ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* loader = MakeCamera("loader", {});
    Camera* a = MakeCamera("a", {}, true);
    Camera* b = MakeCamera("b", {}, true);
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    // The loader camera is still enabled, but without the main mark it is no fallback.
    EXPECT_EQ(Camera::main(), nullptr);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), a);
    loader->depth = 5;
    std::vector<Camera*> all;
    Camera::GetAllCameras(all);
    // Depth 5 puts the loader after a although it was created first, and the disabled b is left
    // out.
    EXPECT_EQ(all, (std::vector<Camera*>{a, loader}));
}

TEST_F(Cameras, TheDrawListFollowsSortingAndLeavesOutCulledLayers) {
    const int hidden = 9;
    LayerMask::SetLayerName(hidden, "Hidden");
    SortingLayer::SetLayers({"Back", "Default", "UI"});
    Camera* cam = MakeCamera("cam", {0, 0, -10});
    cam->cullingMask = ~LayerMask::GetMask({"Hidden"});
    auto tex = std::make_shared<Texture2D>(4, 4);
    auto sprite = Sprite::FromTexture(tex);
    auto make = [&](const std::string& name, const std::string& layer, int order, float z) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    };
    // The sorting layer outranks the order within it: UI at -5 is still drawn last, and Back at
    // 100 first.
    auto* ui = make("ui", "UI", -5, 0);
    // Equal layer and order leave the distance to decide. From z -10 this one is 15 away and the
    // next 5, so it is drawn first, beneath the other.
    auto* far = make("far", "Default", 1, 5);
    auto* near = make("near", "Default", 1, -5);
    auto* back = make("back", "Back", 100, 0);
    auto* first = make("first", "Default", 0, 0);
    auto* unknown = make("unknown", "NoSuchLayer", 2, 0);  // counts as Default
    auto* gone = make("gone", "UI", 0, 0);
    SetLayerRecursively(gone->gameObject(), hidden);
    GameObject::Create("no sprite")->AddComponent<SpriteRenderer>();
    GameObject* line = GameObject::Create("line");
    auto* lr = line->AddComponent<LineRenderer>();
    lr->SetPositions({{0, 0, 0}, {10, 0, 0}});
    lr->sortingOrder = 3;

    std::vector<Renderer*> list;
    Renderer::CollectDrawList(*cam, list);
    EXPECT_EQ(list, (std::vector<Renderer*>{back, first, far, near, unknown, lr, ui}));

    far->gameObject()->SetActive(false);
    Renderer::CollectDrawList(*cam, list);
    EXPECT_EQ(list.size(), 6u);
    SortingLayer::SetLayers({"Default"});
    LayerMask::SetLayerName(hidden, "");
}

TEST_F(Cameras, SpriteBoundsFollowPivotPixelsPerUnitAndTransform) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    GameObject* go = GameObject::Create("s");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(tex, {0, 0, 64, 32}, {0.25f, 0.5f}, 32);
    // 64 by 32 pixels at 32 per unit make 2 by 1 units; the pivot lies 0.25 * 2 = 0.5 from the
    // left and 0.5 from the bottom.
    EXPECT_EQ(r->localBounds(), (Rect{-0.5f, -0.5f, 2, 1}));
    go->transform()->SetPosition({10, 20, 0});
    go->transform()->SetLocalScale({2, 3, 1});
    // The scale stretches the bounds about the pivot: left 10 - 0.5 * 2 = 9, bottom 20 - 0.5 * 3 =
    // 18.5.
    EXPECT_EQ(r->worldBounds(), (Rect{9, 18.5f, 4, 3}));
}

}  // namespace
