/*
 * Drives a slider with simulated touches and checks its value, the anchors of its fill and handle,
 * and the change events it raises. Each test starts from a 400 pixel track centred on the screen
 * with values from 0 to 10, so a touch position converts directly into an expected value.
 */
#include "UiTestScene.h"

#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::testing::UiDriver;

namespace {

constexpr Vec2 kCenter{360, 640};

// The listener added in SetUp writes to values, which is declared first and so outlives the scene.
// The driver needs the harness and must come after it.
class Sliders : public ::testing::Test {
protected:
    std::vector<float> values;
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    UiDriver ui{h};
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;

    void SetUp() override {
        Image* bg = uitest::ImageBox("slider", scene.root, {0, 0}, {400, 40});
        slider = bg->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = RectTransform::Create("fillArea", bg->transform());
        fillArea->StretchToParent();
        fill = RectTransform::Create("fill", fillArea);
        // With no size of its own, the fill is exactly as wide as its anchors make it, so the
        // slider can resize it by moving anchors alone.
        fill->SetSizeDelta({0, 0});
        RectTransform* handleArea = RectTransform::Create("handleArea", bg->transform());
        handleArea->StretchToParent();
        handle = RectTransform::Create("handle", handleArea);
        handle->SetSizeDelta({20, 0});
        handle->gameObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMaxValue(10);
        // Added after the range is set, so the setup itself records no events.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
};

TEST_F(Sliders, PressingTheTrackJumpsAndDraggingFollowsTheFinger) {
    // The track spans -200 to 200, so +100 is 300 / 400 = 0.75 of the way.
    ui.TapAt(kCenter + Vec2{100, 0});  // three quarters along
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-4);
    EXPECT_NEAR(handle->anchorMin().x, 0.75f, 1e-4);
    // A slider drags from the first movement: no threshold.
    ui.DragAt(kCenter + Vec2{-100, 0}, kCenter + Vec2{-104, 0}, 0.1);
    // The finger moves just 4 pixels, from 2.5 to 2.4 in value. The tolerance is tight enough to
    // fail if that movement were swallowed.
    EXPECT_NEAR(slider->value(), 10 * (96.0f / 400), 1e-3);
    // Far past the end stays at the end.
    ui.DragAt(kCenter, kCenter + Vec2{400, 0}, 0.1);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(Sliders, WholeNumbersAndDirection) {
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    values.clear();
    ui.TapAt(kCenter + Vec2{-110, 0});  // 0.775 from the right end
    // Counted from the right, the touch is 310 / 400 = 0.775 along, so 7.75 rounds to 8. The fill
    // grows from the right and follows the rounded value: its left edge is at 1 - 0.8 = 0.2.
    EXPECT_EQ(slider->value(), 8);
    EXPECT_NEAR(fill->anchorMin().x, 0.2f, 1e-4);
    // One entry for the whole tap: the press changes the value and the release adds nothing.
    EXPECT_EQ(values, (std::vector<float>{8}));
    slider->SetValueWithoutNotify(3);
    EXPECT_EQ(values.size(), 1u);
    slider->SetValue(3);  // unchanged: no event
    EXPECT_EQ(values.size(), 1u);
}

}  // namespace
