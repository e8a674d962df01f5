// Tap, long press and a press cut short by disabling, on the stepped clock with real touches.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/LongButton.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Input;
using engine::TouchPhase;

namespace {

// Sets up one button with a hold time of half a second and records its three events in a single
// list, so the tests compare their order as well as their number.
class LongButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::RectTransform* rect = engine::RectTransform::Create("Hold", canvas);
        rect->SetSizeDelta({200, 200});
        rect->gameObject()->AddComponent<engine::Image>();
        button = rect->gameObject()->AddComponent<LongButton>();
        button->holdTime = 0.5f;
        button->onClick.AddListener([this] { events.push_back("click"); });
        button->onLongPress.AddListener([this] { events.push_back("long"); });
        button->onUp.AddListener([this] { events.push_back("up"); });
        h.Step();
        // Worked out once after a frame has run; each press and release uses this same point.
        at = engine::testing::UiDriver::CenterOf(button->gameObject());
    }
    // Injects the touch and steps a frame to deliver it, so that frame comes on top of the seconds
    // a test waits afterwards.
    void Press() {
        Input::InjectTouch(0, TouchPhase::Began, at);
        h.Step();
    }
    void Release() {
        Input::InjectTouch(0, TouchPhase::Ended, at);
        h.Step();
    }

    std::vector<std::string> events;
    engine::testing::Harness h;
    LongButton* button = nullptr;
    engine::Vec2 at{};
};

TEST_F(LongButtonTest, AShortPressIsATap) {
    Press();
    // 0.3 s plus the frames of press and release stays below the hold time of 0.5 s.
    h.StepSeconds(0.3);
    Release();
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    EXPECT_FALSE(button->pointerDown);
    EXPECT_EQ(button->pointerDownTimer, 0);
}

TEST_F(LongButtonTest, AHoldFiresTheLongPressOnceWhileHeldAndItsReleaseIsNoTap) {
    Press();
    // Past the 0.5 s, so the long press must have fired without a release. The further second
    // shows that it does not repeat.
    h.StepSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"long"})) << "fired while the finger is still down";
    h.StepSeconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"long"}));
    Release();
    // After a long press the release reports "up" in place of "click".
    EXPECT_EQ(events, (std::vector<std::string>{"long", "up"}));
    EXPECT_FALSE(button->isLong) << "cleared at the end of the release's frame";

    events.clear();
    Press();
    Release();
    EXPECT_EQ(events, (std::vector<std::string>{"click"})) << "the next press starts afresh";
}

TEST_F(LongButtonTest, DisablingWhileHeldDropsThePress) {
    Press();
    h.StepSeconds(0.3);
    button->gameObject()->SetActive(false);
    h.Step();
    button->gameObject()->SetActive(true);
    // The finger was never lifted. 0.3 s before and 0.5 s after the break exceed the hold time
    // together, so a timer that kept running or kept its value would fire here.
    h.StepSeconds(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button->pointerDown);
    Release();
    // Only the long press is ruled out; the test leaves open whether the late release reports
    // anything else.
    EXPECT_EQ(std::count(events.begin(), events.end(), "long"), 0);
}

}  // namespace
