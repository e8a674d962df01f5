/*
 * Builds a minimal canvas with one DisableButton and taps it in both states, counting its two
 * events separately. A tap goes to onDisableClick while the button is not interactable and to
 * onClick once it is.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/DisableButton.h"

namespace {

TEST(DisableButtonTest, ATapOnTheUnusableButtonIsReportedAndNotClicked) {
    int clicks = 0, disabledClicks = 0;
    engine::testing::Harness h;
    engine::testing::UiDriver driver(h);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* rect = engine::RectTransform::Create("Buy", canvas);
    rect->SetSizeDelta({200, 100});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<DisableButton>();
    button->onClick.AddListener([&] { ++clicks; });
    button->onDisableClick.AddListener([&] { ++disabledClicks; });
    h.Step();

    button->SetInteractable(false);
    // Tap has to succeed here too: an unusable button still receives the tap and only reports it
    // differently.
    ASSERT_TRUE(driver.Tap(button));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(disabledClicks, 1);

    // The counters are not reset, so disabledClicks staying at 1 shows that the usable button
    // raises onClick alone.
    button->SetInteractable(true);
    ASSERT_TRUE(driver.Tap(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledClicks, 1);
}

}  // namespace
