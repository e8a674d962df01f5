// The commander cut-in: one frame per commander at a time, a free frame for a second commander,
// nothing for a third; the grey look of a fallen commander; the text key's gender and number; the
// slide in and out and the second a commander's id stays on a frame after it has left.
#include "battle/AttackCutscene.h"

#include "boot/LocalizedLabel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using battle::AttackCutscene;
using STATE = AttackCutscene::STATE;

// Drives the commander cut-in through SetCut and reads the result back from the two entries of
// _CutSet. SetUp builds a fresh cut-in on its own canvas before each test, and the harness then
// moves the time on in steps, so slide, stay and release are checked at chosen moments. A call
// takes effect at once, on the frame's look and start position, while movement, leaving and the
// clearing of _CharID need StepSeconds. The tests depend on entry 0 being the right frame and
// entry 1 the left one.
class AttackCutsceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine::RectTransform::Create("canvas");
        canvas->SetSizeDelta({720, 1280});
        cut = AttackCutscene::Build(canvas);
        // The tests index both entries directly, so a failure here ends the set-up and googletest
        // skips the test body.
        ASSERT_EQ(cut->_CutSet.size(), 2u);
        ASSERT_EQ(cut->_CutSet[0]._Position, AttackCutscene::POS::right);
        ASSERT_EQ(cut->_CutSet[1]._Position, AttackCutscene::POS::left);
    }
    bool Shown(size_t i) const { return cut->_CutSet[i]._RectGroup->gameObject()->activeSelf(); }
    float X(size_t i) const { return cut->_CutSet[i]._RectGroup->anchoredPosition().x; }
    float Y(size_t i) const { return cut->_CutSet[i]._RectGroup->anchoredPosition().y; }

    engine::testing::Harness h;
    engine::RectTransform* canvas = nullptr;
    AttackCutscene* cut = nullptr;
};

TEST_F(AttackCutsceneTest, TheSameCommanderTwiceShowsOneCutIn) {
    cut->SetCut("ch0001", STATE::blue);
    // The second call comes 0.1 s into the first showing, while the commander still holds frame 0.
    h.StepSeconds(0.1);
    cut->SetCut("ch0001", STATE::blue);
    EXPECT_TRUE(cut->_CutSet[0]._IsActive);
    EXPECT_FALSE(cut->_CutSet[1]._IsActive);
    EXPECT_FALSE(Shown(1));
}

TEST_F(AttackCutsceneTest, TwoCommandersShowBothFramesAndAThirdWhileBothAreBusyShowsNothing) {
    cut->SetCut("ch0001", STATE::blue);
    cut->SetCut("ch0002", STATE::blue);
    cut->SetCut("ch0003", STATE::blue);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(cut->_CutSet[0]._CharID, "ch0001");
    EXPECT_EQ(cut->_CutSet[1]._CharID, "ch0002");
    // Slide in, stay and slide out, with 0.1 s to spare: if the third commander had been queued
    // instead of dropped, its id would be on a frame by now.
    h.StepSeconds(cut->_TestApearTime * 2 + cut->_StayTime + 0.1);
    EXPECT_FALSE(cut->_CutSet[0]._IsActive);
    EXPECT_NE(cut->_CutSet[0]._CharID, "ch0003");
    EXPECT_NE(cut->_CutSet[1]._CharID, "ch0003");
}

TEST_F(AttackCutsceneTest, AFallenCommanderShowsTheGreyFrameBackAndRetreatText) {
    cut->SetCut("ch0001", STATE::gray);
    // A reference, so the checks after the step below read the frame's state at that time.
    const AttackCutscene::CutSet& f = cut->_CutSet[0];
    // The frame sprites belong to each entry, the back sprites to the whole cut-in: gray picks 1
    // and 2, blue picks 0 and 0.
    EXPECT_EQ(f._ImageFrame->sprite(), f._SpriteFrame[1]);
    EXPECT_EQ(f._ImageBack->sprite(), cut->_SpriteBack[2]);
    EXPECT_TRUE(f._LocalOut->gameObject()->activeSelf());
    EXPECT_FALSE(f._LocalCri->gameObject()->activeSelf());
    // rfind from position 0 is a "starts with" test; the number at the end is left out because
    // drawNumber is not fixed here.
    EXPECT_EQ(f._LocalOut->key().rfind("batt_text_retreat_man", 0), 0u) << f._LocalOut->key();
    h.StepSeconds(cut->_TestApearTime + 0.1);
    EXPECT_TRUE(f._Anim->GetCurrentAnimatorStateInfo().IsName(AttackCutscene::kRetreat));

    // A critical hit of another commander takes the other frame with the blue look.
    cut->SetCut("ch0002", STATE::blue);
    const AttackCutscene::CutSet& g = cut->_CutSet[1];
    EXPECT_EQ(g._ImageFrame->sprite(), g._SpriteFrame[0]);
    EXPECT_EQ(g._ImageBack->sprite(), cut->_SpriteBack[0]);
    EXPECT_TRUE(g._LocalCri->gameObject()->activeSelf());
    h.StepSeconds(cut->_TestApearTime + 0.1);
    EXPECT_TRUE(g._Anim->GetCurrentAnimatorStateInfo().IsName(AttackCutscene::kCritical));
}

TEST_F(AttackCutsceneTest, TheTextKeyTakesTheGenderAndItsNumber) {
    std::vector<std::pair<int, int>> asked;
    // Answers 3 to every request and records the range asked for, so that both the key and the
    // number of draws can be checked.
    const auto three = [&asked](int a, int b) {
        asked.emplace_back(a, b);
        return 3;
    };
    struct Case {
        STATE state;
        const char* gender;
        const char* key;
    };
    // Red shares the critical text with blue. Without a draw, "deautica" gets 01, and an empty or
    // unknown gender gets 00.
    const Case cases[] = {
        {STATE::blue, "man", "batt_text_critical_man03"},
        {STATE::gray, "woman", "batt_text_retreat_woman03"},
        {STATE::red, "deautica", "batt_text_critical_deautica01"},
        {STATE::blue, "", "batt_text_critical_00"},
        {STATE::gray, "robot", "batt_text_retreat_robot00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttackCutscene::TextKey(c.state, c.gender, AttackCutscene::TextNumber(c.gender, three)), c.key);
    }
    // Two of the five cases draw. The upper bound 6 is exclusive. Compare before the SetCut below,
    // which draws through the same lambda and adds a pair.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 6}, {1, 6}})) << "1 to 5 for men and women only";

    // Through the cut-in: ch0001 is a man.
    cut->drawNumber = three;
    cut->SetCut("ch0001", STATE::blue);
    EXPECT_EQ(cut->_CutSet[0]._LocalCri->key(), "batt_text_critical_man03");
}

TEST_F(AttackCutsceneTest, FramesSlideInStayAndLeaveThenKeepTheirCommanderForASecond) {
    const float T = cut->_TestApearTime, S = cut->_StayTime;
    // The margins below are counted in frames, since a change shows only once a frame has run.
    const float frame = static_cast<float>(h.frameSeconds());
    cut->SetCut("ch0001", STATE::blue);
    cut->SetCut("ch0002", STATE::blue);
    EXPECT_FLOAT_EQ(X(0), AttackCutscene::kRightOut);
    EXPECT_FLOAT_EQ(Y(0), AttackCutscene::kRightY);
    EXPECT_FLOAT_EQ(X(1), AttackCutscene::kLeftOut);
    EXPECT_FLOAT_EQ(Y(1), AttackCutscene::kLeftY);
    h.StepSeconds(T / 2);
    // The right frame comes in from a larger x, so halfway it lies between kRightIn and kRightOut.
    EXPECT_GT(X(0), AttackCutscene::kRightIn);
    EXPECT_LT(X(0), AttackCutscene::kRightOut);
    h.StepSeconds(T / 2 + 2 * frame);
    EXPECT_NEAR(X(0), AttackCutscene::kRightIn, 0.01f);
    EXPECT_NEAR(X(1), AttackCutscene::kLeftIn, 0.01f);
    // The steps so far add up to T + S less two frames, just before the slide out begins.
    h.StepSeconds(S - 4 * frame);
    EXPECT_NEAR(X(0), AttackCutscene::kRightIn, 0.01f) << "it stays";
    // The total is now 2T + S plus two frames: the frame is hidden and inactive, but its id is
    // still held.
    h.StepSeconds(T + 4 * frame);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(cut->_CutSet[0]._IsActive);
    EXPECT_EQ(cut->_CutSet[0]._CharID, "ch0001");

    // Still kept: the same commander shows nothing, another one takes the free frame.
    cut->SetCut("ch0001", STATE::blue);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    // The hold began when the frames left, about two frames before the previous step ended, so its
    // plain length is enough here.
    h.StepSeconds(AttackCutscene::kKeepSeconds);
    EXPECT_EQ(cut->_CutSet[0]._CharID, "");
    EXPECT_EQ(cut->_CutSet[1]._CharID, "");
    cut->SetCut("ch0001", STATE::blue);
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(X(0), AttackCutscene::kRightOut) << "a new slide starts off screen";
}

TEST_F(AttackCutsceneTest, AFrameOnNeitherSideIsFreedWithoutSliding) {
    // 7 is neither right nor left, so there is no side to slide from.
    cut->_CutSet[0]._Position = static_cast<AttackCutscene::POS>(7);
    cut->SetCut("ch0001", STATE::blue);
    // No time has passed: the frame is freed within SetCut itself, yet its id is held as after a
    // normal showing.
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(cut->_CutSet[0]._IsActive);
    EXPECT_EQ(cut->_CutSet[0]._CharID, "ch0001");
    h.StepSeconds(AttackCutscene::kKeepSeconds + 0.1);
    EXPECT_EQ(cut->_CutSet[0]._CharID, "");
}

}  // namespace
