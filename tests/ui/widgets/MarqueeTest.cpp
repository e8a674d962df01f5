/*
 * Checks a label that slides back and forth when its text is wider than its box. Each test sizes
 * the box relative to the measured text, calls CheckText and steps the clock to see where the
 * label stands. CheckText has to be called again after the text or the box has changed, and it
 * then starts, stops or restarts the sweep. Text that fits, a shorter text and disabling must all
 * leave the label at x = 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SlideText.h"

namespace {

constexpr const char* kLong = "Panzerkampfwagen VI Ausf. B";

// A box with a left-aligned label whose rest position is anchored x = 0.
class Marquee : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::RectTransform* box = nullptr;
    engine::RectTransform* label = nullptr;
    engine::Text* text = nullptr;
    SlideText* slide = nullptr;

    void SetUp() override {
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        box = engine::RectTransform::Create("Box", canvas);
        label = engine::RectTransform::Create("Label", box);
        label->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 40});
        text = label->gameObject()->AddComponent<engine::Text>();
        // The label's rect is only 100 wide; with overflow the text keeps to one line, and its
        // preferred width is what counts.
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->SetText(kLong);
        slide = box->gameObject()->AddComponent<SlideText>();
        slide->_Rect_Box = box;
        slide->_Rect_Text = label;
        slide->_Text = text;
    }
    // The box as wide as the label's text minus `excess`.
    void FitBox(float excess) { box->SetSizeDelta({text->preferredWidth() - excess, 40}); }
    float X() const { return label->anchoredPosition().x; }
};

TEST_F(Marquee, WiderTextSlidesLeftThenSwingsBetweenBothEnds) {
    FitBox(30);
    slide->CheckText();
    EXPECT_FLOAT_EQ(slide->fRoutineTime, 2.5f);
    // The tolerance is one frame at the speed of a full swing: from -40 to 10 is 50 units in 2.5
    // s. The first slide covers only 40 units in the same time, so it is slower.
    const float step = 20 * static_cast<float>(h.frameSeconds());  // 20 units per second

    h.StepSeconds(1.25);
    EXPECT_NEAR(X(), -20, step) << "evenly paced";
    h.StepSeconds(1.25);
    EXPECT_NEAR(X(), -40, 0.01);
    h.StepSeconds(2.5);
    EXPECT_NEAR(X(), 10, step + 0.01);
    h.StepSeconds(2.5);
    EXPECT_NEAR(X(), -40, step + 0.01);
    h.StepSeconds(2.5);
    EXPECT_NEAR(X(), 10, step + 0.01) << "swings on for ever";
}

TEST_F(Marquee, TextThatFitsStaysStill) {
    // 0 is the edge case of a text exactly as wide as its box, which must not slide either.
    for (float excess : {0.0f, -50.0f}) {
        FitBox(excess);
        slide->CheckText();
        h.StepSeconds(3);
        EXPECT_EQ(X(), 0) << excess;
        EXPECT_FALSE(engine::tween::IsTweening(label)) << excess;
    }
}

TEST_F(Marquee, CheckingAShorterTextStopsTheSweepAtRest) {
    FitBox(30);
    slide->CheckText();
    h.StepSeconds(1);
    ASSERT_LT(X(), -5);
    text->SetText("T-34");
    slide->CheckText();
    // Checked without a frame in between, so CheckText itself has to put the label back. The wait
    // that follows shows that no old sweep goes on moving it.
    EXPECT_EQ(X(), 0);
    h.StepSeconds(3);
    EXPECT_EQ(X(), 0);

    // a longer text again sweeps its own distance: 80 wider takes 2.5 * 100 / 50 s per swing
    text->SetText(kLong);
    FitBox(80);
    slide->CheckText();
    EXPECT_FLOAT_EQ(slide->fRoutineTime, 5.0f);
    h.StepSeconds(5);
    // The left end lies 10 beyond the excess: 80 + 10 here, 30 + 10 in the first test.
    EXPECT_NEAR(X(), -90, 0.01);
}

TEST_F(Marquee, DisablingPutsTheLabelBackAtRest) {
    FitBox(30);
    slide->CheckText();
    h.StepSeconds(1);
    ASSERT_LT(X(), -5);
    slide->SetEnabled(false);
    // No frame is stepped here either: disabling resets the position at once.
    EXPECT_EQ(X(), 0);
}

}  // namespace
