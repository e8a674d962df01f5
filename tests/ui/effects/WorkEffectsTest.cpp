// The compose and decompose animations on a stepped clock: when they end and switch touches back
// on, what the gauge, the shake and the white copies do along the way, a shake of 0 skipped, a
// gauge slower than the run cancelled, and touches let through when the board is hidden midway.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelManager.h"
#include "ui/effects/ComposeEffect.h"
#include "ui/effects/DecomposeEffect.h"
#include "ui/effects/FlipBooks.h"
#include "ui/effects/OrbitEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using engine::GameObject;
using engine::RectTransform;

namespace {

// A fixed stream of draws, so a shake is the same on every run.
class Steady : public engine::RandomSource {
public:
    // The unsigned arithmetic wraps at 32 bits, which is well defined, so the stream can run for
    // any number of draws.
    uint32_t Next() override { return n_ = n_ * 1664525u + 1013904223u; }

private:
    // Every new Steady starts from the same state, and SetUp makes one for each test, so no test
    // depends on how many draws another took.
    uint32_t n_ = 12345;
};

// The scene shared by the compose and decompose tests: event system, panel manager, button with
// gauge, amount particle, hexagons and circle. A derived fixture must call this SetUp first,
// because its own objects hang under screen and its effect is wired to these members.
class EffectWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The unique_ptr hands the source over to Random, so the fixture keeps no pointer to it.
        engine::Random::SetSource(std::make_unique<Steady>());
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        panels = GameObject::Create("PanelManager")->AddComponent<PanelManager>(events);
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        screen = RectTransform::Create("Screen", canvas);
        RectTransform* button = RectTransform::Create("_Button", screen);
        button->gameObject()->AddComponent<engine::Image>();
        try_ = button->gameObject()->AddComponent<engine::Button>();
        gauge = RectTransform::Create("_Gauge", button)->gameObject()->AddComponent<engine::Image>();
        amount = GameObject::Create("_AmountEffect", screen)->AddComponent<engine::ParticleSystem>();
        // Starts hidden, so a test that finds it active knows the run switched it on.
        amount->gameObject()->SetActive(false);
        hexa = GameObject::Create("Hexa", screen)->AddComponent<Effect_Hexa>();
        circle = GameObject::Create("Circle", screen)->AddComponent<Circle_CA_Effect>();
    }
    // Takes the fixed stream out again, so it does not stay in place for tests outside this
    // fixture.
    void TearDown() override { engine::Random::SetSource(nullptr); }

    engine::RawImage* Picture(const std::string& name, engine::Vec2 at) {
        RectTransform* rt = RectTransform::Create(name, screen);
        rt->SetAnchoredPosition(at);
        return rt->gameObject()->AddComponent<engine::RawImage>();
    }
    // How far an item has been moved from its place. A result of 0 means it is exactly where it
    // was put.
    static float Off(const RectTransform* rt, engine::Vec2 origin) {
        const engine::Vec2 p = rt->anchoredPosition();
        return std::hypot(p.x - origin.x, p.y - origin.y);
    }
    bool InputOn() const { return events->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    engine::EventSystem* events = nullptr;
    PanelManager* panels = nullptr;
    RectTransform* screen = nullptr;
    engine::Button* try_ = nullptr;
    engine::Image* gauge = nullptr;
    engine::ParticleSystem* amount = nullptr;
    Effect_Hexa* hexa = nullptr;
    Circle_CA_Effect* circle = nullptr;
};

// ---- compose ----

class ComposeRun : public EffectWorld {
protected:
    void SetUp() override {
        EffectWorld::SetUp();
        main = Picture("_Image_Main", {-150, 0});
        sub = Picture("_Image_Sub", {150, 0});
        // The white overlays lie exactly over the items they belong to.
        mainWhite = Picture("_Image_MainWhite", {-150, 0});
        subWhite = Picture("_Image_SubWhite", {150, 0});
        circleSub = GameObject::Create("CircleSub", screen)->AddComponent<Circle_CA_Effect>();
        effect = GameObject::Create("Compose", screen)->AddComponent<ComposeEffect>();
        effect->_Circle_Main = circle;
        effect->_Circle_Sub = circleSub;
        effect->_Hexa = hexa;
        effect->_Image_Gage = gauge;
        effect->_AmountEffect = amount;
        effect->_Button_Compose = try_;
        effect->_Image_Main = main;
        effect->_Image_Sub = sub;
        effect->_Image_MainWhite = mainWhite;
        effect->_Image_SubWhite = subWhite;
        // These times put the gauge at 0 to 1 second, the shake at 1 to 2 and the overlays' growth
        // at 2 to 2.4. The clock steps in the tests are counted from them.
        effect->FillSpeed = 1;
        effect->ShakeSpeed = 0.5f;
        effect->ShakeDuration = 1;
        effect->ScaleSpeed = 0.4f;
        // Comes last, since the reset works on the objects wired above.
        effect->ResetData();
    }
    RectTransform* Rect(engine::RawImage* i) const { return RectTransform::Of(i->gameObject()); }

    engine::RawImage *main = nullptr, *sub = nullptr, *mainWhite = nullptr, *subWhite = nullptr;
    Circle_CA_Effect* circleSub = nullptr;
    ComposeEffect* effect = nullptr;
};

TEST_F(ComposeRun, ReadyArmsBothCirclesTheHexagonAndTheButton) {
    // Ends on true, so that the reset after the loop finds an armed button to disarm.
    for (const bool ready : {true, false, true}) {
        if (ready) effect->ReadyCompose();
        else effect->NotReadyCompose();
        EXPECT_EQ(circle->isPlay, ready);
        EXPECT_EQ(circleSub->isPlay, ready);
        EXPECT_EQ(hexa->isStart, ready);
        EXPECT_EQ(try_->interactable(), ready);
    }
    effect->ResetData();
    EXPECT_FALSE(try_->interactable()) << "the reset disarms too";
}

TEST_F(ComposeRun, TheRunFillsShakesThenBlowsTheOverlaysUpAndEndsWithTouchesOn) {
    effect->isEnd = true;  // left from an earlier run
    effect->TryCompose();
    EXPECT_FALSE(effect->isEnd) << "false from the call on";
    EXPECT_FALSE(InputOn());
    h.StepSeconds(0.5);
    // Half of a one-second fill, with a tolerance of 0.06 for the frames the clock advances in.
    EXPECT_NEAR(gauge->fillAmount(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(Off(Rect(main), {-150, 0}), 0) << "no shake while the gauge fills";
    EXPECT_FALSE(amount->gameObject()->activeSelf());

    h.StepSeconds(1.0);  // 1.5: shaking
    EXPECT_TRUE(amount->gameObject()->activeSelf());
    // The two distances are added so that one item passing through its own place in this frame
    // does not fail the check.
    EXPECT_GT(Off(Rect(main), {-150, 0}) + Off(Rect(sub), {150, 0}), 0) << "the items shake";
    EXPECT_LE(Off(Rect(main), {-150, 0}), ComposeEffect::kShakeRadius + 1e-3);
    // The overlay already brightens during the shake, before it starts to grow.
    EXPECT_GT(mainWhite->color().a, 0.2f);
    EXPECT_FALSE(effect->isEnd);

    h.StepSeconds(0.6);  // 2.1: the shake is over, the overlays grow
    // An exact zero: the items are put back in place when the shake ends, not left at their last
    // offset.
    EXPECT_FLOAT_EQ(Off(Rect(main), {-150, 0}), 0);
    EXPECT_FLOAT_EQ(Off(Rect(sub), {150, 0}), 0);
    EXPECT_GT(subWhite->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(effect->isEnd);
    EXPECT_FALSE(InputOn());

    h.StepSeconds(0.4);  // 2.5: past fill + shake + scale
    EXPECT_TRUE(effect->isEnd);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(amount->gameObject()->activeSelf());
    // The overlays stay at double size and half alpha after the run. Only hiding the screen clears
    // them, as the last checks show.
    EXPECT_NEAR(mainWhite->transform()->localScale().x, 2, 1e-3);
    EXPECT_NEAR(mainWhite->color().a, 0.5f, 1e-3);

    screen->gameObject()->SetActive(false);  // hidden: back to the plain look
    EXPECT_FLOAT_EQ(mainWhite->color().a, 0);
    EXPECT_FLOAT_EQ(mainWhite->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
}

TEST_F(ComposeRun, AShakeOfZeroGoesStraightFromTheGaugeToTheOverlays) {
    effect->ShakeDuration = 0;
    effect->TryCompose();
    // Twenty steps of 0.05 cover the one-second fill, and the item is checked after each, so a
    // shake at any of these points would be seen.
    for (int i = 0; i < 20; ++i) {
        h.StepSeconds(0.05);
        EXPECT_FLOAT_EQ(Off(Rect(main), {-150, 0}), 0) << "frame " << i;
    }
    // 1.0 fill + 0.4 scale.
    h.StepSeconds(0.35);
    // The clock is at 1.35 here, just short of the end at 1.0 + 0.4 = 1.4. The next step takes it
    // to 1.45.
    EXPECT_FALSE(effect->isEnd);
    h.StepSeconds(0.1);
    EXPECT_TRUE(effect->isEnd);
    EXPECT_TRUE(InputOn());
}

TEST_F(ComposeRun, ASecondTryRestartsAndHidingMidwayLetsTouchesThrough) {
    effect->TryCompose();
    h.StepSeconds(1.5);
    effect->TryCompose();
    EXPECT_FALSE(effect->isEnd);
    // The first run would have ended 0.9 seconds after the restart. That isEnd is still false
    // after 1.5 shows that it was dropped and did not finish the new one.
    h.StepSeconds(1.5);
    EXPECT_FALSE(effect->isEnd) << "the new run counts from its own start";
    h.StepSeconds(1.0);
    EXPECT_TRUE(effect->isEnd);

    effect->TryCompose();
    // The shake began at 1.0, so the items are moving when the screen goes away.
    h.StepSeconds(1.3);
    ASSERT_FALSE(InputOn());
    screen->gameObject()->SetActive(false);
    // Checked without stepping a frame: the hide itself has to let touches through, since a hidden
    // board may get no more updates.
    EXPECT_TRUE(InputOn());
    EXPECT_FLOAT_EQ(Off(Rect(main), {-150, 0}), 0) << "the items back in place";
}

// ---- decompose ----

class DecomposeRun : public EffectWorld {
protected:
    void SetUp() override {
        EffectWorld::SetUp();
        illust = RectRectOf(Picture("_Illust", {0, 120}));
        effect = GameObject::Create("Decompose", screen)->AddComponent<DecomposeEffect>();
        effect->_Illust = illust;
        effect->_AmountEffect = amount;
        effect->_TryButton = try_;
        effect->_ImageButtonFill = gauge;
        effect->_CircleEff = circle;
        effect->_HexaEff = hexa;
        effect->_ChargeEffect = Template("charge");
        effect->_MasicEffect = Template("burst");
        // The run lasts for the shake plus 0.3, so 1.3 seconds. The gauge is through at 0.5, well
        // before the shake ends at 1.0.
        effect->_FillSpeed = 0.5f;
        effect->_ShakeDuration = 1;
        effect->_ShakeRadius = 12;
        effect->_Magnification = 1.8f;
    }
    static RectTransform* RectRectOf(engine::RawImage* i) { return RectTransform::Of(i->gameObject()); }
    // The copies are inactive with playOnAwake off, so they show and play only when the effect
    // starts them. Nothing is logged here, as the tests ask the effect for its current copies.
    engine::TemplateBuilder Template(std::string kind) {
        return [kind](engine::Transform* parent) {
            GameObject* go = GameObject::Create(kind, parent);
            go->SetActive(false);
            go->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
            return go;
        };
    }

    RectTransform* illust = nullptr;
    DecomposeEffect* effect = nullptr;
};

TEST_F(DecomposeRun, ReadyArmsTheHexagonTheCircleAndTheButton) {
    // The second pass shows that Ready(false) turns all three off again.
    for (const bool ready : {true, false}) {
        effect->Ready(ready);
        EXPECT_EQ(hexa->isStart, ready);
        EXPECT_EQ(circle->isPlay, ready);
        EXPECT_EQ(try_->interactable(), ready);
    }
}

TEST_F(DecomposeRun, TheTimelineOfOneRun) {
    effect->Play();
    EXPECT_FALSE(effect->_IsEnd());
    EXPECT_FALSE(InputOn());
    h.StepSeconds(0.3);
    ASSERT_NE(effect->WhiteCopy(), nullptr);
    ASSERT_NE(effect->ChargeParticle(), nullptr);
    // The illustration shakes from the start, while the gauge is still filling. In the compose run
    // the shake waits for the gauge.
    EXPECT_GT(Off(illust, {0, 120}), 0) << "the illustration shakes";
    EXPECT_LE(Off(illust, {0, 120}), 12 + 1e-3);
    // The amount particle waits for the gauge, which completes at 0.5.
    EXPECT_FALSE(amount->gameObject()->activeSelf());

    h.StepSeconds(0.3);  // 0.6: the gauge has completed
    EXPECT_TRUE(amount->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0) << "empty again";

    h.StepSeconds(0.45);  // 1.05: the shake is over, the burst plays
    // At the end of the shake the charge particle is replaced by the burst, and the illustration
    // is back in place.
    EXPECT_EQ(effect->ChargeParticle(), nullptr);
    EXPECT_NE(effect->BurstParticle(), nullptr);
    EXPECT_FLOAT_EQ(Off(illust, {0, 120}), 0);
    h.StepSeconds(0.2);  // 1.25: the white copy has grown
    ASSERT_NE(effect->WhiteCopy(), nullptr);
    // The copy has reached the full _Magnification of 1.8 while the run is still going, so its
    // growth is over before touches return.
    EXPECT_NEAR(effect->WhiteCopy()->transform()->localScale().x, 1.8f, 1e-3);
    EXPECT_FALSE(effect->_IsEnd());
    EXPECT_FALSE(InputOn());

    h.StepSeconds(0.1);  // 1.35
    EXPECT_TRUE(effect->_IsEnd());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(effect->WhiteCopy(), nullptr);
    EXPECT_FALSE(amount->gameObject()->activeSelf());
    // The burst outlives the moment touches come back, so two frames pass before it is expected to
    // be gone.
    h.Step();
    h.Step();
    EXPECT_EQ(effect->BurstParticle(), nullptr) << "the burst goes once touches are on";
}

TEST_F(DecomposeRun, TheRunEndsAfterTheShakeAndThreeTenthsWhateverTheGauge) {
    // The three gauges end well before the shake, together with it, and long after the run is
    // over.
    for (const float fill : {0.2f, 1.0f, 3.0f}) {
        SCOPED_TRACE(fill);
        effect->_FillSpeed = fill;
        effect->Play();
        // The checks at 1.25 and 1.35 close in on the end at 1.0 + 0.3 = 1.3, which is the same
        // for all three gauges.
        h.StepSeconds(1.25);
        EXPECT_FALSE(effect->_IsEnd());
        h.StepSeconds(0.1);
        EXPECT_TRUE(effect->_IsEnd());
        EXPECT_TRUE(InputOn());
        EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
        // Applies only to the gauge of 3.0 seconds. Waiting another 3.0 passes the moment it would
        // have completed, so a fill that was not cancelled would switch the amount particle on.
        if (fill > 1.3f) {
            h.StepSeconds(fill);
            EXPECT_FALSE(amount->gameObject()->activeSelf()) << "a gauge cut short never completes";
            EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
        }
        // Leaves time for the last copies to go before the next pass plays again.
        h.StepSeconds(0.2);
    }
}

TEST_F(DecomposeRun, ARunCutShortByANewOneLeavesTheIllustrationWhereItWas) {
    effect->Play();
    h.StepSeconds(0.5);
    // The second Play must start with the illustration off its place. Otherwise the final check
    // could not tell the true origin from one taken in mid-shake.
    ASSERT_GT(Off(illust, {0, 120}), 0);
    effect->Play();
    // Counted from the second Play, whose run ends at 1.3.
    h.StepSeconds(1.4);
    EXPECT_TRUE(effect->_IsEnd());
    EXPECT_FLOAT_EQ(Off(illust, {0, 120}), 0);
    EXPECT_EQ(effect->WhiteCopy(), nullptr);
}

TEST_F(DecomposeRun, HidingMidwayRemovesTheCopiesAndLetsTouchesThrough) {
    effect->Play();
    h.StepSeconds(0.4);
    ASSERT_FALSE(InputOn());
    screen->gameObject()->SetActive(false);
    // As in the compose run no frame is stepped, so the copies, the shake and the touch block must
    // all be undone during the hide.
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(effect->WhiteCopy(), nullptr);
    EXPECT_EQ(effect->ChargeParticle(), nullptr);
    EXPECT_FLOAT_EQ(Off(illust, {0, 120}), 0);
    screen->gameObject()->SetActive(true);
    // A run broken off by hiding does not count as finished, so code that polls _IsEnd must not
    // expect it to turn true without a new Play.
    EXPECT_FALSE(effect->_IsEnd()) << "shown again, nothing has ended";
}

}  // namespace
