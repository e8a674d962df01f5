/*
 * Starts tweens on UI components, steps a simulated clock and checks the values the components
 * hold afterwards. The fixture supplies the harness that advances time and one panel to which each
 * test adds the widgets it needs. Tests step once with zero time first where exact timing matters,
 * because a new tween counts only from the next frame.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiTweens : public ::testing::Test {
protected:
    engine::testing::Harness h;
    RectTransform* rt = RectTransform::Create("panel");
};

TEST_F(UiTweens, WidgetsReachTheirEndValuesAlongTheEase) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    tween::AnchorPos(rt, {100, -40}, 1.0f).SetEase(Ease::Linear);
    tween::SizeDelta(rt, {300, 200}, 1.0f).SetEase(Ease::Linear);
    tween::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    tween::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    tween::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    h.Step(0.0);  // tweens started in a frame count from the next
    h.StepSeconds(0.5);
    // Halfway through, x has gone from 0 to 50, and the group's alpha from 1 towards 0.5 stands at
    // 0.75.
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 0.5);
    EXPECT_NEAR(image->color().a, 0.5, 0.01);
    EXPECT_NEAR(group->alpha(), 0.75, 0.01);
    // This brings the total to 1.1 s, past the one second duration, so the end values can be
    // compared exactly.
    h.StepSeconds(0.6);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(100, -40));
    EXPECT_EQ(rt->sizeDelta(), Vec2(300, 200));
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(UiTweens, FontSizeOfATextStepsInWholeNumbers) {
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    tween::FontSize(text, 30, 1.0f).SetEase(Ease::Linear);
    h.Step(0.0);
    // 20 + 0.525 × 10 = 25.25, which must show as 25.
    h.StepSeconds(0.525);
    EXPECT_EQ(text->fontSize(), 25);
    h.StepSeconds(1);
    EXPECT_EQ(text->fontSize(), 30);
}

TEST_F(UiTweens, ATweenDiesWithItsWidget) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    Tween t = tween::Fade(image, 0.0f, 1.0f);
    h.StepFrames(2);
    EXPECT_TRUE(t.IsActive());
    Destroy(rt->gameObject());
    h.StepFrames(2);  // ASan would catch a write into the freed image
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
