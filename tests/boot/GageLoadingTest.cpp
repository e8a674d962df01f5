// The sliding illustration of the event stage boards and the arena, on a stepped clock.
#include "boot/GageLoading.h"
#include "boot/LocalizedLabel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Runs one loading from slide in to slide out on a stepped clock and records when the end action
// fires and when the illustration hides.
TEST(GageLoading, TheEndActionComesOnceAfterTheSlideAndHoldAndTheSlideOutHidesItSoonAfter) {
    engine::testing::Harness h;
    engine::RectTransform* root = engine::RectTransform::Create("Gage");
    auto* loading = root->gameObject()->AddComponent<GageLoading>();
    engine::RectTransform* ill = engine::RectTransform::Create("_ImageIll", root);
    loading->widgets._ImageIll = ill->gameObject()->AddComponent<engine::Image>();
    // Starts hidden, so the active check below shows that SetLoading itself brings the
    // illustration up.
    ill->gameObject()->SetActive(false);
    engine::RectTransform* caption = engine::RectTransform::Create("_LocalImage", root);
    caption->gameObject()->AddComponent<engine::Image>();
    loading->widgets._LocalImage = caption->gameObject()->AddComponent<LocalizedImage>();
    for (const char* name : {"ev101", "ev102"}) {
        auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(4, 4));
        sprite->SetName(name);
        loading->widgets._EvnetIllu.push_back(sprite);
    }

    int ends = 0;
    double endedAt = -1;
    double elapsed = 0;
    // The index counts from zero: 1 picks ev102, and the caption key is that sprite's name plus
    // "_txt". The action reads elapsed before the loop adds the running frame, so endedAt lies one
    // frame early, which the tolerances below absorb.
    loading->SetLoading(1, [&] {
        ++ends;
        endedAt = elapsed;
    });
    EXPECT_TRUE(ill->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ill->anchoredPosition().x, GageLoading::kOffX);
    EXPECT_EQ(loading->widgets._ImageIll->sprite(), loading->widgets._EvnetIllu[1]);
    EXPECT_EQ(loading->widgets._LocalImage->key(), "ev102_txt");

    double hiddenAt = -1;
    // Stops at the hiding or after two seconds. In the second case hiddenAt stays -1 and the
    // difference check below fails.
    while (elapsed < 2 && hiddenAt < 0) {
        h.Step();
        elapsed += h.frameSeconds();
        if (elapsed > 0.2 && elapsed < 1.0) {
            EXPECT_FLOAT_EQ(ill->anchoredPosition().x, 0) << "held in place";
        }
        if (!ill->gameObject()->activeSelf()) hiddenAt = elapsed;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt, 1.1, 0.08);
    EXPECT_NEAR(hiddenAt - endedAt, 0.1, 0.06) << "the slide out follows at once";
    EXPECT_FLOAT_EQ(ill->anchoredPosition().x, GageLoading::kOffX);
    // Another second of frames would expose an end action that repeats.
    h.StepSeconds(1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
