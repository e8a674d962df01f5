// The record rows' bars and taps, and the intro's clock and stars, on the stepped clock.
#include "campaign/CharRecode.h"
#include "campaign/ResultPanelDirector.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/Command.h"

#include <gtest/gtest.h>

namespace {

using campaign::CharRecode;
using campaign::ResultPanelDirector;

// Checks the widgets of the result screen by stepping a harness clock, so that each growth, pause
// and star can be examined at a chosen moment. The first fixture builds one record row and a unit
// with fixed damage numbers, then watches bar heights, number texts and taps. The second assembles
// the intro director from bare objects and follows its emblem and stars. Times are written
// relative to the widgets' own constants where these exist, with a small margin to land just past
// a boundary.
class CharRecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = engine::RectTransform::Create("holder", nullptr);
        row = CharRecode::Build(holder);
        row->gameObject()->SetActive(true);
        unit = engine::GameObject::Create("unit")->AddComponent<units::Command>();
        unit->command_info = std::make_shared<Command_Info>(engine::MakeRef<UserCharInven_Info>());
        unit->command_info->char_info = engine::MakeRef<Character_Info>();
        unit->command_info->char_info->id = "ch0001";
        // Tests choose team totals to suit these numbers: 300 of 1200 is a quarter share, which
        // makes a bar 40 high.
        unit->attack_Amount = 300;
        unit->hit_Amount = 50;
    }
    float Height(int bar) const { return row->widgets._ImageDatas[bar]->sizeDelta().y; }
    std::string Number(int bar) const { return row->widgets._textDatas[bar]->text(); }

    // Being a member, the harness exists before SetUp creates the first object. The pointers below
    // are plain references to engine objects, and the fixture deletes none of them.
    engine::testing::Harness h;
    engine::RectTransform* holder = nullptr;
    CharRecode* row = nullptr;
    units::Command* unit = nullptr;
};

TEST_F(CharRecodeTest, TheBarsGrowToTheUnitsShareOfTheTeam) {
    // The pair holds the team totals for the two bars. The second is 0, so the share of 50 in 0
    // has to come out as a flat bar rather than a failed division. The true flag lights
    // _RectLevelParent.
    row->SetInfo(unit, {1200, 0}, true);
    EXPECT_TRUE(row->widgets._RectLevelParent->activeSelf());
    EXPECT_TRUE(row->widgets._ImageIcon->gameObject()->activeSelf());
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(Height(0), 0);
    EXPECT_EQ(Number(0), "0");
    // Half a second into the growth the bar must be between its ends. The next step adds the full
    // growth time, which takes it 0.5 seconds past the finish.
    h.StepSeconds(CharRecode::kGrowDelay + 0.5);
    EXPECT_GT(Height(0), 0);
    EXPECT_LT(Height(0), 40);
    h.StepSeconds(CharRecode::kGrowSeconds);
    EXPECT_FLOAT_EQ(Height(0), 40);
    EXPECT_EQ(Number(0), "300");
    // Nobody took damage: the second bar stays flat but tells the unit's own number.
    EXPECT_FLOAT_EQ(Height(1), 0);
    EXPECT_EQ(Number(1), "50");
}

TEST_F(CharRecodeTest, AnEmptyRowIsFlatAndItsTapCarriesNoUnit) {
    // The row is filled and left to run first, so that the empty SetInfo has old heights, numbers
    // and an icon to wipe.
    row->SetInfo(unit, {1200, 100}, false);
    h.StepSeconds(2);
    row->SetInfo(nullptr, {1200, 100}, false);
    h.StepFrames(2);
    EXPECT_FALSE(row->widgets._ImageIcon->gameObject()->activeSelf());
    EXPECT_FALSE(row->widgets._RectLevelParent->activeSelf());
    for (int i = 0; i < CharRecode::kBars; ++i) {
        EXPECT_FLOAT_EQ(Height(i), 0);
        EXPECT_EQ(Number(i), "");
    }
    int taps = 0;
    // Starts as the unit, so finding null afterwards proves that the tap passed null and did not
    // just leave the variable alone.
    battle::BattleUnit* tapped = unit;
    row->OnClick = [&](battle::BattleUnit* cmd, CharRecode* recode) {
        ++taps;
        tapped = cmd;
        EXPECT_EQ(recode, row);
    };
    row->widgets._Button->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, nullptr);
}

TEST_F(CharRecodeTest, ANewSetInfoWhileGrowingStartsAgainFromZero) {
    row->SetInfo(unit, {600, 100}, false);
    h.StepSeconds(CharRecode::kGrowDelay + 0.6);
    // 300 of 600 is a half share with a target above 40. The bar is already past the later target
    // of 40, so an old growth left running would show.
    ASSERT_GT(Height(0), 40);
    unit->attack_Amount = 150;
    row->SetInfo(unit, {600, 100}, false);
    // After a single frame the restarted row is back inside its delay and must read zero, not the
    // height it had reached.
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(Height(0), 0);
    EXPECT_EQ(Number(0), "0");
    h.StepSeconds(CharRecode::kGrowDelay + CharRecode::kGrowSeconds + 0.1);
    EXPECT_FLOAT_EQ(Height(0), 40) << "150 of 600, not the old growth towards 300";
    EXPECT_EQ(Number(0), "150");
}

TEST_F(CharRecodeTest, HidingTheRowDropsItsTapAndItsMark) {
    row->SetInfo(unit, {1200, 100}, true);
    int taps = 0;
    row->OnClick = [&](battle::BattleUnit*, CharRecode*) { ++taps; };
    row->gameObject()->SetActive(false);
    EXPECT_FALSE(row->widgets._RectLevelParent->activeSelf());
    row->widgets._Button->onClick.Invoke();
    EXPECT_EQ(taps, 0);
    // Showing the row again brings back the same handler without setting OnClick anew. One tap
    // counts once, so hiding and showing has not hooked it up twice.
    row->gameObject()->SetActive(true);
    row->widgets._Button->onClick.Invoke();
    EXPECT_EQ(taps, 1);
}

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = engine::RectTransform::Create("director", nullptr);
        // The director is added to an inactive object and its widgets are filled in before the
        // object is switched on, so whatever it does on activation finds them in place.
        root->gameObject()->SetActive(false);
        director = root->gameObject()->AddComponent<ResultPanelDirector>();
        auto& w = director->widgets;
        // The loop runs over the addresses of the pointers, so assigning through group fills the
        // director's own fields. The emblem and the stars come later because they hang below these
        // groups.
        for (auto** group : {&w._RectTopParent, &w._RectCharInfoParent, &w._RectResultParent, &w._RectButtonGroup,
                             &w._RectEmblemParent, &w._RectStarGroup})
            *group = engine::RectTransform::Create("group", root);
        w.win.emblem = engine::RectTransform::Create("win", w._RectEmblemParent);
        w.win.emblem->gameObject()->AddComponent<engine::Image>();
        w.win.white = engine::RectTransform::Create("white", w.win.emblem)->gameObject()->AddComponent<engine::Image>();
        for (int i = 0; i < 3; ++i) {
            w._ImageStars.push_back(engine::RectTransform::Create("star", w._RectStarGroup)->gameObject()->AddComponent<engine::Image>());
            w._ImageStars.back()->gameObject()->SetActive(false);
            engine::GameObject* particle = engine::GameObject::Create("particle", w._RectStarGroup);
            particle->SetActive(false);
            w._ParticleStars.push_back(particle);
        }
        root->gameObject()->SetActive(true);
    }
    // An unearned star is shown too, but in black, so being active is not enough: the red channel
    // must be 1. Shown below tests the visibility alone.
    bool Lit(int i) const {
        const engine::Image* star = director->widgets._ImageStars[i];
        return star->gameObject()->activeSelf() && star->color().r == 1;
    }
    bool Shown(int i) const { return director->widgets._ImageStars[i]->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    ResultPanelDirector* director = nullptr;
};

TEST_F(DirectorTest, TheIntroEndsByTheClockAndHidesTheContentMeanwhile) {
    // Switched on beforehand so that the check below sees the intro hide it.
    director->widgets._RectButtonGroup->gameObject()->SetActive(true);
    director->Intro(ResultPanelDirector::STATE::win);
    h.StepFrames(1);
    EXPECT_FALSE(director->widgets._RectButtonGroup->gameObject()->activeSelf());
    EXPECT_TRUE(director->widgets._RectEmblemParent->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(director->widgets.win.emblem->sizeDelta().x, ResultPanelDirector::kEmblemSize);
    // The end is bracketed: 2.1 seconds after the first frame the intro still runs, and at 2.25 it
    // is over with the emblem at its rest size.
    h.StepSeconds(2.1);
    EXPECT_FALSE(director->_IsEnd);
    h.StepSeconds(0.15);
    EXPECT_TRUE(director->_IsEnd);
    EXPECT_FLOAT_EQ(director->widgets.win.emblem->sizeDelta().x, ResultPanelDirector::kEmblemRestSize);
}

TEST_F(DirectorTest, TheStarsLightOneByOne) {
    director->SetStar(2);
    h.StepFrames(1);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Shown(1)) << "the next star waits its turn";
    // The 0.02 carries the clock just over the gap, far enough for the next star but not for the
    // one after it.
    h.StepSeconds(ResultPanelDirector::kStarGap + 0.02);
    EXPECT_TRUE(Lit(1));
    EXPECT_TRUE(director->widgets._ParticleStars[0]->activeSelf()) << "the first one's glow after its scale";
    EXPECT_FALSE(Shown(2));
    h.StepSeconds(ResultPanelDirector::kStarGap + 0.02);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Lit(2)) << "a star not earned is black";
    h.StepSeconds(0.5);
    EXPECT_TRUE(director->widgets._ParticleStars[1]->activeSelf());
    EXPECT_FALSE(director->widgets._ParticleStars[2]->activeSelf());
}

TEST_F(DirectorTest, NoStarsStillShowsThreeBlackOnes) {
    director->SetStar(0);
    // Three gaps and a little more let the whole row appear, which shows that unearned stars take
    // their turns as well.
    h.StepSeconds(3 * ResultPanelDirector::kStarGap + 0.1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(i));
        EXPECT_FALSE(Lit(i));
    }
}

}  // namespace
