// The looping blinks and bobs while shown, and their resting state when hidden; the shakes.
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/effects/ObjectShake.h"
#include "ui/effects/TweenEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::GameObject;
using engine::RectTransform;

namespace {

// The values a looping tween turns at (lowest and highest points in turn) and when, sampled each
// frame for `seconds`.
struct Turn {
    // Seconds since Turns was called, not since the tween began.
    double at;
    float value;
};
// Steps the clock itself and samples once before the first frame and once after each. Values and
// times share an index, and a turn is found by comparing a sample with its two neighbours.
std::vector<Turn> Turns(engine::testing::Harness& h, const std::function<float()>& read, double seconds) {
    std::vector<float> values{read()};
    std::vector<double> times{0};
    for (double t = 0; t < seconds; t += h.frameSeconds()) {
        h.Step();
        values.push_back(read());
        times.push_back(t + h.frameSeconds());
    }
    std::vector<Turn> turns;
    // The first and last samples have a neighbour on one side only, so an extreme there is not
    // reported.
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        // Strict on the left and loose on the right, so a flat extreme counts once: in 0.3, 0.2,
        // 0.2, 0.3 the first 0.2 is a turn and the second is not.
        const bool low = values[i] < values[i - 1] && values[i] <= values[i + 1];
        const bool high = values[i] > values[i - 1] && values[i] >= values[i + 1];
        if (low || high) turns.push_back({times[i], values[i]});
    }
    return turns;
}

// A hidden UI object with an image, so a component added to it wakes at the first show.
template <class Graphic = engine::Image>
RectTransform* Element(const char* name) {
    RectTransform* rt = RectTransform::Create(name);
    rt->gameObject()->SetActive(false);
    rt->gameObject()->AddComponent<Graphic>();
    return rt;
}

TEST(Twinkle, TheAlphaGoesToItsTargetAndBackEveryPassAndHidingMakesItOpaqueWhite) {
    engine::testing::Harness h;
    RectTransform* rt = Element("Star");
    auto* image = rt->gameObject()->GetComponent<engine::Image>();
    // Red rather than white, so the check after hiding can tell a reset to white from a return to
    // the old colour.
    image->SetColor({1, 0, 0, 1});
    auto* twinkle = rt->gameObject()->AddComponent<TwinkleEffect>();
    twinkle->rt_Obj = rt;
    twinkle->_To = 0.2f;
    twinkle->_FromTime = 0.5f;
    rt->gameObject()->SetActive(true);
    // Ping-pong: down to the target in one pass, back up in the next, again and again.
    const std::vector<Turn> turns = Turns(h, [image] { return image->color().a; }, 2.3);
    // Passes of 0.5 seconds turn at 0.5, 1.0, 1.5 and 2.0. The fifth turn, at 2.5, lies outside
    // the 2.3 seconds sampled.
    ASSERT_EQ(turns.size(), 4u);
    for (size_t i = 0; i < turns.size(); ++i) {
        // The fade starts by going down, so even entries are the low points at 0.2 and odd ones
        // the high points at 1.
        EXPECT_NEAR(turns[i].value, i % 2 == 0 ? 0.2f : 1.0f, 0.01f) << i;
        if (i > 0) {
            EXPECT_NEAR(turns[i].at - turns[i - 1].at, 0.5, 0.03) << i;
        }
    }
    // Confirms that the hide comes in the middle of a pass, when the alpha is not already at its
    // resting value.
    EXPECT_LT(image->color().a, 0.9f);
    rt->gameObject()->SetActive(false);
    EXPECT_EQ(image->color(), engine::Color::white());
    EXPECT_FALSE(engine::tween::IsTweening(rt->gameObject()));
}

TEST(Twinkle, AGuideTextReturnsToTheColourItHadWhenMadeNotToWhite) {
    engine::testing::Harness h;
    RectTransform* rt = Element<engine::Text>("Guide");
    auto* text = rt->gameObject()->GetComponent<engine::Text>();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // Set before the component is added, as this is the colour it has to come back to.
    text->SetColor(grey);
    rt->gameObject()->AddComponent<TwinkleGuideText>();
    rt->gameObject()->SetActive(true);
    h.StepSeconds(1.3);
    // Only the alpha is meant here. It started at 1, so a value near 0.5 comes from the fade and
    // not from the grey.
    EXPECT_NEAR(text->color().a, 0.5f, 0.05f);
    rt->gameObject()->SetActive(false);
    EXPECT_EQ(text->color(), grey);
}

TEST(Twinkle, TheMapPulseKeepsTheImagesColourAndRestoresOnlyItsAlpha) {
    engine::testing::Harness h;
    RectTransform* rt = Element("Map");
    auto* image = rt->gameObject()->GetComponent<engine::Image>();
    image->SetColor({0.2f, 0.6f, 0.9f, 1});
    rt->gameObject()->AddComponent<MapSelectEffect>();
    rt->gameObject()->SetActive(true);
    h.StepSeconds(0.5);
    EXPECT_LT(image->color().a, 0.9f);
    rt->gameObject()->SetActive(false);
    // Compares all four channels: the three colour values were never changed and the alpha is back
    // at 1.
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.6f, 0.9f, 1}));
}

TEST(ScrollArrow, HiddenMidBobItRestsExactlyWhereItWasAndShownAgainBobsFromThere) {
    engine::testing::Harness h;
    RectTransform* rt = Element("Arrow");
    rt->SetAnchoredPosition({30, 120});
    rt->gameObject()->AddComponent<ScrollArrEffect>();
    rt->gameObject()->SetActive(true);
    // Part of the way through the first 0.7-second pass from 120 down to 110, so the arrow is
    // hidden while it is moving.
    h.StepSeconds(0.4);
    EXPECT_LT(rt->anchoredPosition().y, 119);
    EXPECT_GT(rt->anchoredPosition().y, 110);
    rt->gameObject()->SetActive(false);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vec2{30, 120}));
    rt->gameObject()->SetActive(true);
    const std::vector<Turn> turns = Turns(h, [rt] { return rt->anchoredPosition().y; }, 1.6);
    // Turns are due at about 0.7 and 1.4 seconds. The assertion stops the test before the lines
    // below could index a missing entry.
    ASSERT_GE(turns.size(), 2u);
    // Had the second show taken its start from a spot in mid-bob, say 114, the bottom would be at
    // 104 instead.
    EXPECT_NEAR(turns[0].value, 110, 0.01f) << "the bottom of the bob, from the resting y";
    EXPECT_NEAR(turns[1].value, 120, 0.01f);
    EXPECT_NEAR(turns[1].at - turns[0].at, 0.7, 0.03);
}

TEST(TweenList, OnlyTheFirstEntryOfEachKindRunsAndHidingPutsTheStartValuesBack) {
    engine::testing::Harness h;
    RectTransform* rt = Element("Banner");
    auto* image = rt->gameObject()->GetComponent<engine::Image>();
    auto* effect = rt->gameObject()->AddComponent<TweenEffect>();
    using T = TweenEffect;
    // The last three numbers of a row are the duration, the end value and the start value: the
    // first alpha row goes from 1 to 0.5 in one second.
    effect->_TweenSet = {
        {T::EFFECTTYPE::none, T::LoopKind::Once, engine::Ease::Linear, 1, 5, 5},
        {T::EFFECTTYPE::alpha, T::LoopKind::Once, engine::Ease::Linear, 1, 0.5f, 1},
        {T::EFFECTTYPE::alpha, T::LoopKind::Once, engine::Ease::Linear, 1, 0.0f, 0.8f},
        {T::EFFECTTYPE::anchoredPositionX, T::LoopKind::PingPong, engine::Ease::Linear, 1, 100, 0},
    };
    // An x of 40 differs from the tween's start of 0, so the later reading of 0 proves that the
    // start value is applied on show.
    rt->SetAnchoredPosition({40, 7});
    rt->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(image->color().a, 1) << "the first alpha entry's start value";
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0);
    // The alpha tween, run once, ended after one second and holds 0.5. The x ping-pong reached 100
    // at that time and is halfway back, at about 50.
    h.StepSeconds(1.5);
    EXPECT_NEAR(image->color().a, 0.5f, 0.01f) << "the second alpha entry never ran";
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 6) << "on its way back";
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 7);
    rt->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    // What comes back is the entry's start value, 0, and not the 40 the banner was placed at.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0);
}

TEST(Shake, ALocalShakeStaysLevelAndRunsOutAfterIntensityOverDecayFrames) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetLocalPosition({5, 3, -10});
    auto* shake = go->AddComponent<ObjectLocalShake>();
    // An intensity of 1 falling by 0.25 a frame lasts 1 / 0.25 = 4 frames.
    shake->Shake(1, 0.25f);
    int moves = 0;
    engine::Vec3 last = go->transform()->localPosition();
    for (int frame = 0; frame < 10; ++frame) {
        h.Step();
        const engine::Vec3 now = go->transform()->localPosition();
        EXPECT_FLOAT_EQ(now.y, 3);
        // Counts the frames in which the position changed. Ten frames are run so that a shake
        // lasting longer than four would be seen.
        if (!(now == last)) ++moves;
        last = now;
    }
    EXPECT_EQ(moves, 4);

    // Set by hand because the Shake without arguments takes the decay from this field. It starts
    // at 0.4, so 0.4 / 0.02 gives 20 frames.
    shake->shake_decay = 0.02f;
    shake->Shake();
    int frames = 0;
    // The limit of 100 frames turns an intensity that never falls into a failed check instead of
    // an endless loop.
    while (shake->shake_intensity > 0 && frames < 100) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "0.4 falling by 0.02 a frame";
}

TEST(Shake, AWorldShakeStartedTwiceCentresOnWhereTheFirstLeftIt) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("Board");
    go->transform()->SetPosition({0, 0, 0});
    auto* shake = go->AddComponent<ObjectShake>();
    shake->Shake();
    h.StepFrames(3);
    const engine::Vec3 reached = go->transform()->position();
    // The board has to be off its starting point by now, or the old and the new centre could not
    // be told apart.
    ASSERT_FALSE(reached == (engine::Vec3{0, 0, 0}));
    shake->Shake();
    // No frame passes between the two lines, so the second call itself must take the current
    // position as its centre. A board shaken again midway therefore does not settle around its
    // first position.
    EXPECT_EQ(shake->originPosition, reached);
    EXPECT_FLOAT_EQ(shake->ShakeIntensity(), shake->CoefShakeIntensity());
}

}  // namespace
