#include "UiTestScene.h"

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using engine::testing::UiDriver;

namespace {

constexpr Vec2 kCenter{360, 640};

// A 400 × 600 view over a 400 × 2000 column whose top starts at the view's top.
class Scrolling : public ::testing::Test {
protected:
    std::vector<Vec2> values;
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    UiDriver ui{h};
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;

    void SetUp() override {
        view = uitest::Box("view", scene.root, {0, 0}, {400, 600});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = RectTransform::Create("content", view);
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vec2 v) { values.push_back(v); });
        h.Step();
    }
    float y() const { return content->anchoredPosition().y; }
    // Holds the finger at `to` for a few frames so that the release carries no speed.
    void DragAndHold(Vec2 to) {
        Input::InjectTouch(0, TouchPhase::Began, kCenter);
        h.Step();
        for (int i = 1; i <= 10; ++i) {
            Input::InjectTouch(0, TouchPhase::Moved, Vec2::Lerp(kCenter, to, i / 10.0f));
            h.Step();
        }
        h.StepFrames(20);
        Input::InjectTouch(0, TouchPhase::Ended, to);
        h.Step();
    }
};

TEST_F(Scrolling, DragPastTheStartIsDampedAndSpringsBack) {
    DragAndHold(kCenter + Vec2{0, -300});  // pull the content down: past the top end
    float released = y();
    // Rubber band: 300 px of pull, far less of travel, but some.
    EXPECT_LT(released, -20);
    EXPECT_GT(released, -200);
    h.StepSeconds(0.1);
    EXPECT_GT(y(), released);  // on its way back
    h.StepSeconds(1.0);
    EXPECT_NEAR(y(), 0, 0.5);
    EXPECT_NEAR(scroll->velocity().y, 0, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);  // back at the top
}

TEST_F(Scrolling, ElasticReturnRunsOnUnscaledTime) {
    DragAndHold(kCenter + Vec2{0, -300});
    Time::SetTimeScale(0);
    h.StepSeconds(1.5);
    EXPECT_NEAR(y(), 0, 0.5);
    Time::SetTimeScale(1);
}

TEST_F(Scrolling, AFlingCoastsAndSlowsDown) {
    ui.DragAt(kCenter, kCenter + Vec2{0, 300}, 0.2);  // fast upward flick: content moves up
    float atRelease = y();
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 500);  // about 300 px in 0.2 s
    h.StepSeconds(0.25);
    float v1 = scroll->velocity().y;
    EXPECT_GT(y(), atRelease + 50);  // kept moving after the finger left
    EXPECT_LT(v1, v0);
    // Speed falls by the deceleration rate per second: 0.135 ^ 0.25 ≈ 0.61.
    EXPECT_NEAR(v1 / v0, std::pow(0.135f, 0.25f), 0.08);
    h.StepSeconds(5);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = y();
    h.StepSeconds(1);
    EXPECT_EQ(y(), rest);
}

TEST_F(Scrolling, WithoutInertiaTheContentStopsWithTheFinger) {
    scroll->SetInertia(false);
    ui.DragAt(kCenter, kCenter + Vec2{0, 300}, 0.2);
    float atRelease = y();
    h.StepSeconds(0.5);
    EXPECT_EQ(y(), atRelease);
}

TEST_F(Scrolling, FlingPastTheEndComesBackToTheEnd) {
    // Content 2000, view 600: the far end is at y = 1400.
    content->SetAnchoredPosition({0, 1300});
    h.Step();
    ui.DragAt(kCenter, kCenter + Vec2{0, 250}, 0.1);
    h.StepSeconds(2);
    EXPECT_NEAR(y(), 1400, 0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
}

TEST_F(Scrolling, ClampedNeverGoesPastTheEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragAndHold(kCenter + Vec2{0, -300});
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, NormalizedPositionMovesTheContentAndReportsChanges) {
    values.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 700, 1e-2);
    h.Step();
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 0.5f, 1e-4);
    values.clear();
    h.StepFrames(5);
    EXPECT_TRUE(values.empty());  // nothing moved, nothing reported
}

TEST_F(Scrolling, ScrollbarFollowsAndDrivesTheList) {
    RectTransform* track = uitest::Box("track", scene.root, {250, 0}, {20, 600});
    RectTransform* handle = RectTransform::Create("handle", track);
    handle->SetSizeDelta({0, 0});
    Scrollbar* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    h.Step();
    EXPECT_NEAR(bar->size(), 600.0f / 2000, 1e-4);
    EXPECT_NEAR(bar->value(), 1, 1e-4);
    bar->SetValue(0);
    EXPECT_NEAR(y(), 1400, 1e-2);
    EXPECT_NEAR(handle->anchorMin().y, 0, 1e-4);
}

}  // namespace
