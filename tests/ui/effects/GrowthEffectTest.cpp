// The growth animation on a stepped clock: its total time, the touch block over the whole run,
// which particle each material flies with, and the clean-up when the screen goes away midway.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelManager.h"
#include "ui/effects/FlipBooks.h"
#include "ui/effects/GrowthEffect.h"
#include "ui/effects/OrbitEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::RectTransform;

namespace {

// One row of the table below: the inputs of GetToTalTime and the seconds it should return. In all
// four rows the expected value is fill + shot + 0.8 + 0.7 - 0.1, plus materials times
// separateSpeed when separate is true. Row two, for instance, gives 1.0 + 0.5 + 1.4 + 3 * 0.2 =
// 3.5.
struct TotalCase {
    float fill, shot;
    bool separate;
    float separateSpeed;
    int materials;
    float expected;
};

TEST(GrowthEffectTime, TheCallerWaitsFillPlusShotPlusTheFixedPartsAndTheSeparateDelays) {
    engine::testing::Harness h;
    auto* effect = GameObject::Create("Growth")->AddComponent<GrowthEffect>();
    const TotalCase cases[] = {
        {1.0f, 0.5f, false, 0.2f, 3, 1.0f + 0.5f + 0.8f + 0.7f - 0.1f},
        {1.0f, 0.5f, true, 0.2f, 3, 1.0f + 0.5f + 2.0f},  // three separate materials: fill + shot + 2.0
        {0.6f, 0.4f, true, 0.25f, 0, 0.6f + 0.4f + 1.4f},
        {2.0f, 1.0f, true, 0.1f, 5, 2.0f + 1.0f + 0.8f + 0.5f + 0.7f - 0.1f},
    };
    for (const TotalCase& c : cases) {
        effect->_FillSpeed = c.fill;
        effect->_ShotSpeed = c.shot;
        effect->_IsSeparate = c.separate;
        effect->_SeparateSpeed = c.separateSpeed;
        // Null entries are enough because only the number of materials enters the sum.
        // GetToTalTime must therefore not look inside the list.
        effect->_ListMaterials.assign(static_cast<size_t>(c.materials), nullptr);
        EXPECT_NEAR(effect->GetToTalTime(), c.expected, 1e-5) << c.materials << " materials";
    }
}

// Builds a screen with a target, a try button with its gauge, and two materials, then hands the
// effect particle templates that log each copy they make. The tests compare that log, the live
// copies and the touch state with the clock.
class GrowthRun : public ::testing::Test {
protected:
    void SetUp() override {
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        panels = GameObject::Create("PanelManager")->AddComponent<PanelManager>(events);
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        screen = RectTransform::Create("Screen", canvas);
        // The screen is hidden while it is built, so the effect wakes only at the last line of
        // SetUp, when its fields are already set.
        screen->gameObject()->SetActive(false);
        goal = RectTransform::Create("_Goal", screen);
        goal->SetAnchoredPosition({0, 200});
        goal->gameObject()->AddComponent<engine::RawImage>();
        RectTransform* button = RectTransform::Create("_TryButton", screen);
        button->gameObject()->AddComponent<engine::Image>();
        try_ = button->gameObject()->AddComponent<engine::Button>();
        RectTransform* fill = RectTransform::Create("_ImageButtonFill", button);
        gauge = fill->gameObject()->AddComponent<engine::Image>();

        GameObject* holder = GameObject::Create("Effect", screen);
        effect = holder->AddComponent<GrowthEffect>();
        effect->_Goal = goal;
        effect->_TryButton = try_;
        effect->_ImageButtonFill = gauge;
        effect->_FillSpeed = 1;
        effect->_ShotSpeed = 0.5f;
        effect->_ChargeEffect = Template("charge");
        effect->_GrowthEffect = Template("growth");
        effect->_SameEffect = Template("same");
        for (int i = 0; i < 2; ++i) {
            RectTransform* m = RectTransform::Create("Material" + std::to_string(i), screen);
            // Places the two materials at x = -200 and x = 200, both below the target.
            m->SetAnchoredPosition({-200.0f + 400.0f * static_cast<float>(i), -300});
            materials.push_back(m);
        }
        screen->gameObject()->SetActive(true);
    }

    // The returned builder captures the fixture and writes to made and copies, so it must not be
    // called after the fixture is gone. The copy starts inactive, which leaves time to turn
    // playOnAwake off before it can wake.
    engine::TemplateBuilder Template(std::string kind) {
        return [this, kind](engine::Transform* parent) {
            GameObject* go = GameObject::Create(kind, parent);
            go->SetActive(false);
            go->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
            made.push_back(kind);
            copies.emplace_back(go);
            return go;
        };
    }

    // Needed before every Play that should animate materials, since a finished or hidden run
    // leaves both lists empty. Entry i of same belongs to material i.
    void Fill(std::vector<bool> same) {
        effect->_ListMaterials = materials;
        effect->_SameList = std::move(same);
    }

    bool InputOn() const { return events->gameObject()->activeSelf(); }
    // A handle tests false once its object is destroyed, so this counts the copies still alive out
    // of all ever made.
    int LiveCopies() const {
        int n = 0;
        for (const auto& c : copies) n += c ? 1 : 0;
        return n;
    }

    engine::testing::Harness h;
    engine::EventSystem* events = nullptr;
    PanelManager* panels = nullptr;
    RectTransform* screen = nullptr;
    RectTransform* goal = nullptr;
    engine::Button* try_ = nullptr;
    engine::Image* gauge = nullptr;
    GrowthEffect* effect = nullptr;
    std::vector<RectTransform*> materials;
    std::vector<std::string> made;
    std::vector<engine::Handle<GameObject>> copies;
};

TEST_F(GrowthRun, TouchesAreBlockedFromPlayUntilTheCleanUpJustAfterTheCallersWait) {
    Fill({true, false});
    // Read before Play, because the run empties the material list and the list's length can be
    // part of the time.
    const double total = effect->GetToTalTime();
    effect->Play();
    EXPECT_FALSE(InputOn());
    h.StepSeconds(0.5);
    // Half a second into a one-second fill the gauge should be near the middle. The wide band does
    // not tie the test to an exact curve.
    EXPECT_GT(gauge->fillAmount(), 0.3f);
    EXPECT_LT(gauge->fillAmount(), 0.7f);

    // Brings the clock to 1.9 seconds after Play: the 1.0 fill, the fixed 0.8 and 0.1 into the
    // shot.
    h.StepSeconds(1.0 + 0.8 + 0.1 - 0.5);  // the shot is under way
    // Both materials charge first, one copy each. Then material 0, flagged true, flies with "same"
    // and material 1, flagged false, with "growth".
    EXPECT_EQ(made, (std::vector<std::string>{"charge", "charge", "same", "growth"}))
        << "a material of the target's own kind flies with its own particle";
    EXPECT_FLOAT_EQ(materials[0]->localScale().x, 0) << "charged materials shrink away";

    // Lands exactly on the caller's wait. The clean-up has to fall within the 0.2 seconds stepped
    // after these checks.
    h.StepSeconds(total - 1.9);
    EXPECT_FALSE(InputOn()) << "still blocked when the caller's wait ends";
    EXPECT_NE(effect->Flash(), nullptr) << "the flash blooms over the target";
    h.StepSeconds(0.2);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(effect->Flash(), nullptr);
    EXPECT_EQ(LiveCopies(), 0);
    EXPECT_TRUE(effect->_ListMaterials.empty());
    EXPECT_TRUE(effect->_SameList.empty());
    EXPECT_FLOAT_EQ(materials[0]->localScale().x, 1) << "materials get their scale back";
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
    EXPECT_FLOAT_EQ(goal->anchoredPosition().y, 200) << "the shake ends where it began";
}

TEST_F(GrowthRun, HidingOrDestroyingTheEffectMidwayLetsTouchesThroughAgain) {
    // Hiding comes first because the effect can be shown and played again, while after the
    // destroying pass its pointer is no longer usable.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        Fill({false, false});
        effect->Play();
        h.StepSeconds(1.0 + 0.8 + 0.1);
        ASSERT_FALSE(InputOn());
        ASSERT_GT(LiveCopies(), 0);
        if (destroy) {
            engine::Destroy(effect->gameObject());
        } else {
            screen->gameObject()->SetActive(false);
        }
        // The checks allow one frame for the clean-up, whichever way the effect went away.
        h.Step();
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(LiveCopies(), 0) << "no particle is left flying";
        // Runs the clock on to about 3.9 seconds after Play, so a leftover step that touched the
        // input again would show.
        h.StepSeconds(2);
        EXPECT_TRUE(InputOn());
        screen->gameObject()->SetActive(true);
    }
}

TEST_F(GrowthRun, AfterTheScreenWasHiddenAPlayAnimatesNoMaterials) {
    Fill({false, true});
    // Hiding drops the lists that Fill has just set, even though no run was started.
    screen->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(true);
    EXPECT_TRUE(effect->_ListMaterials.empty());
    effect->Play();
    // With no materials the wait is 1.0 + 0.5 + 1.4 = 2.9 seconds, and this steps to 3.1, past the
    // clean-up.
    h.StepSeconds(1.0 + 0.8 + 0.5 + 0.7 + 0.1);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(InputOn()) << "an empty run still ends and lets touches through";
}

TEST_F(GrowthRun, ReadyArmsTheTryButtonAndTheEffectsBehindTheTarget) {
    auto* hexa = GameObject::Create("Hexa", screen)->AddComponent<Effect_Hexa>();
    auto* circle = GameObject::Create("Circle", screen)->AddComponent<Circle_CA_Effect>();
    effect->_HexaEff = hexa;
    effect->_CircleEff = circle;
    // Going from true to false shows that Ready also disarms all three, not just arms them.
    for (const bool ready : {true, false}) {
        effect->Ready(ready);
        EXPECT_EQ(hexa->isStart, ready);
        EXPECT_EQ(circle->isPlay, ready);
        EXPECT_EQ(try_->interactable(), ready);
    }
}

}  // namespace
