/*
 * Drives a start panel directly and checks its loading bar, its exit question and its intro video.
 * The fixture builds the panel and a popup manager on top of two fakes: texts that resolve to
 * their own keys, and a video whose state the tests set by hand. Tests call the panel or start its
 * routines, move time on by stepping the harness, then read the outcome from widget state, from
 * flags such as isLoading and isIntroEnd, and from the application's quitting flag.
 */
#include "boot/StartPanel.h"

#include "boot/StartScene.h"
#include "boot/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "ui/OneButtonAlert.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include <gtest/gtest.h>

#include "data/Localizing.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Every key reads as "<key>", so a test sees which key a label shows.
class KeyTexts : public Define::ILocalizing {
public:
    // Registration lasts exactly as long as the object, and googletest builds a new fixture per
    // test, so one test's texts do not stay registered for the next.
    KeyTexts() { Define::LocalizingService::Register(this); }
    ~KeyTexts() override { Define::LocalizingService::Unregister(this); }
    std::string GetText(std::string_view key) const override {
        std::string text = "<";
        text += key;
        text += '>';
        return text;
    }
    std::string language() const override { return "Korean"; }
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font) const override { return nullptr; }
};

// Prepare finishes at once and playback never ends by itself: playing stays true until Stop is
// called or a test clears it, which is how a test plays the end of the video. The counters tell
// one Play or Stop from repeated ones.
class FakeVideo : public boot::IVideoPlayer {
public:
    void SetTargetTexture(engine::Texture2D* t) override { target = t; }
    void SetAudioTarget(engine::AudioSource*) override {}
    void Prepare() override { prepared = true; }
    bool isPrepared() const override { return prepared; }
    void Play() override {
        ++plays;
        playing = true;
    }
    bool isPlaying() const override { return playing; }
    void Stop() override {
        ++stops;
        playing = false;
    }
    engine::Texture2D* target = nullptr;
    bool prepared = false;
    bool playing = false;
    int plays = 0;
    int stops = 0;
};

class StartPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = StartScene::BuildPanel();
        popups = PopupManager::Create();
        panel->gameObject()->SetActive(true);  // no server: the boot waits at its first step
    }
    // Counts hexagons whose colour is exactly opaque cyan; any other colour, even a near one,
    // counts as unlit.
    int Lit() const {
        int n = 0;
        for (engine::Image* hexa : panel->widgets._HexaArr) n += hexa->color() == engine::Color{0, 1, 1, 1} ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the texts and the fake video outlive the harness
    // declared after them.
    KeyTexts texts;
    FakeVideo video;
    engine::testing::Harness h;
    StartPanel* panel = nullptr;
    PopupManager* popups = nullptr;
};

TEST_F(StartPanelTest, FortyFiveHexagonsInAZigzagRow) {
    ASSERT_EQ(panel->widgets._HexaArr.size(), 45u);
    auto pos = [&](int i) { return panel->widgets._HexaArr[static_cast<size_t>(i)]->rectTransform()->anchoredPosition(); };
    // The row is centred on zero with 15 between neighbours: 44 steps of 15 make 660, from -330 to
    // 330. Odd indices sit 8 lower, even ones at 0.
    EXPECT_EQ(pos(0), (engine::Vec2{-330, 0}));
    EXPECT_EQ(pos(1), (engine::Vec2{-315, -8}));
    EXPECT_EQ(pos(44), (engine::Vec2{330, 0}));
    // A further call with the same count must leave 45 children, not add a second row of 45.
    panel->CreateHexa(45);
    EXPECT_EQ(panel->widgets._RectHexaParent->transform()->childCount(), 45);
}

TEST_F(StartPanelTest, TheBarTextHexagonsAndCompletion) {
    // With perShow the label ends in a percentage, otherwise in curr/max. The expected lit count
    // is the fraction of 45 rounded up: 0.5 gives 22.5, so 23, and 0.25 gives 11.25, so 12.
    struct Case {
        double percent;
        int curr, max;
        bool perShow;
        bool complete;
        std::string text;
        int lit;
    };
    // Stands for the fraction of an empty total, 0/0. It must light nothing and must not count as
    // complete.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The second and third rows enclose the completion threshold: 0.9985 already reads as 100%
    // with all 45 lit, yet is not complete, while 0.9995 is. A fraction above 1, as in 71/70,
    // completes and lights no more than the 45 there are.
    const Case cases[] = {
        {0.5, 35, 70, false, false, "<k>(35/70)", 23},
        {0.9985, 0, -1, true, false, "<k>(100%)", 45},
        {0.9995, 0, -1, true, true, "<k>(100%)", 45},
        {0.25, 0, -1, true, false, "<k>(25%)", 12},
        {1.0, 70, 70, false, true, "<k>(70/70)", 45},
        {71.0 / 70.0, 71, 70, false, true, "<k>(71/70)", 45},
        {nan, 0, 0, false, false, "<k>(0/0)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // Puts the hexagons out and clears the completion flag before the next case. Without it
        // the 45 lit by one row would remain when the next row expects 12.
        panel->SetLoadingBar(nullptr);
        panel->SetLoadingBarGage(c.percent, c.curr, c.max, c.perShow, "k");
        // isLoading is true once the stage has completed, not while it is running.
        EXPECT_EQ(panel->isLoading, c.complete);
        EXPECT_EQ(panel->widgets._TextLoading->text(), c.text);
        EXPECT_EQ(Lit(), c.lit);
    }
}

TEST_F(StartPanelTest, HexagonsAreNeverTurnedBackWithinAStage) {
    panel->SetLoadingBar(nullptr);
    panel->SetLoadingBarGage(0.5, 0, -1, false, "k");
    // 0.1 alone would light 5 hexagons, so a count still at 23 shows that a smaller fraction does
    // not turn any back.
    panel->SetLoadingBarGage(0.1, 0, -1, false, "k");
    EXPECT_EQ(Lit(), 23);
    panel->SetLoadingBar(nullptr);
    EXPECT_EQ(Lit(), 0);
}

TEST_F(StartPanelTest, AStagePollsItsProgressUntilCompleteThenHidesTheBar) {
    int polls = 0;
    double fraction = 0;
    // The callback is the stage's poll: the panel calls it repeatedly, and it reports progress
    // back through SetLoadingBarGage. It captures locals by reference, so it must not run after
    // this test returns.
    panel->SetLoadingBar([&] {
        ++polls;
        panel->SetLoadingBarGage(fraction, 0, -1, true, "k");
    });
    EXPECT_TRUE(panel->widgets._RectLoadingBarParent->activeSelf());
    h.StepSeconds(1.0);
    // One second allows 9 to 12 polls, so the interval is about a tenth of a second; the range
    // absorbs frame rounding and a possible poll at the start.
    EXPECT_GE(polls, 9);
    EXPECT_LE(polls, 12);
    fraction = 1;
    ASSERT_TRUE(h.RunUntil([&] { return panel->isLoading; }, 1, "complete"));
    h.StepSeconds(0.2);
    EXPECT_FALSE(panel->widgets._RectLoadingBarParent->activeSelf());
    // The half second that follows would hold about five more polls if the stage were still
    // running.
    const int done = polls;
    h.StepSeconds(0.5);
    EXPECT_EQ(polls, done);
}

TEST_F(StartPanelTest, TheBackKeyAsksAndQuitsOnlyOnYes) {
    panel->StartRoutine(panel->BackKey());
    // No frame has been stepped yet, so the routine must open the question within StartRoutine
    // itself.
    ASSERT_TRUE(popups->IsAlertShown());
    popups->GetButtonAlert()->NOClick();
    h.StepFrames(2);
    EXPECT_FALSE(engine::Application::isQuitting());

    panel->StartRoutine(panel->BackKey());
    popups->GetButtonAlert()->OKClick();
    h.StepFrames(2);
    EXPECT_TRUE(engine::Application::isQuitting());
}

// The back key of the start screen asks to quit only when nothing else is asking: a question such
// as the download size, or a popup, keeps the key to itself.
TEST_F(StartPanelTest, TheBackKeyLeavesOpenQuestionsAndPopupsAlone) {
    engine::testing::UiDriver ui(h);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool asks;
    };
    const Case cases[] = {
        {"nothing open", [] {}, true},
        {"a question waits", [this] { popups->OpenButtonAlert("", "120MB 다운로드?"); }, false},
        {"an OK alert waits", [this] { popups->OpenOneButtonAlert("", "확인하세요"); }, false},
        {"a popup is open", [this] { popups->Stack_Popup.push_back(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left: first the stack, then the alerts. One that is still
        // active after CloseAlert is answered by its own button, NO for the question so that
        // nothing quits.
        popups->Stack_Popup.clear();
        popups->CloseAlert();
        if (popups->GetButtonAlert()->gameObject()->activeSelf()) popups->GetButtonAlert()->NOClick();
        if (popups->GetOneButtonAlert()->gameObject()->activeSelf()) popups->GetOneButtonAlert()->OKClick();
        h.StepFrames(2);
        c.arrange();
        const std::string before = popups->GetButtonAlert()->widgets._Text->text();
        ui.PressBack();
        h.StepFrames(2);
        // Being active is not enough, because the second case opens this same alert with another
        // text. Only the exit key as its text proves that the back key asked.
        const bool asked = popups->GetButtonAlert()->gameObject()->activeSelf() &&
                           popups->GetButtonAlert()->widgets._Text->text() == "<종료팝업>";
        EXPECT_EQ(asked, c.asks) << "before: " << before;
        if (asked) popups->GetButtonAlert()->NOClick();
        h.StepFrames(2);
        EXPECT_FALSE(engine::Application::isQuitting());
    }
}

TEST_F(StartPanelTest, ASkipDuringTheFirstFadeIsUndoneAndTheVideoPlaysToItsEnd) {
    panel->widgets._Video = &video;
    panel->isIntroEnd = false;
    panel->StartRoutine(panel->IntroVideo());
    EXPECT_TRUE(panel->widgets._ImageIntroFade->gameObject()->activeSelf());
    // Pressed while the fade is still showing, before the video has started. The flag goes true
    // here and must be false again once Play has been called.
    panel->widgets._ButtonIntroSkip->onClick.Invoke();
    EXPECT_TRUE(panel->isIntroEnd);
    ASSERT_TRUE(h.RunUntil([&] { return video.plays == 1; }, 3, "the video plays"));
    EXPECT_FALSE(panel->isIntroEnd);
    EXPECT_EQ(video.target, panel->widgets._VideoTexture.get());
    EXPECT_TRUE(panel->widgets._ImageRenderer->gameObject()->activeSelf());
    h.StepSeconds(2);
    EXPECT_FALSE(panel->isIntroEnd) << "plays until its end or the next press";
    // Ends the video from outside; the routine has to notice that isPlaying turned false, then
    // stop the player once, hide the picture and leave the fade fully transparent.
    video.playing = false;
    ASSERT_TRUE(h.RunUntil([&] { return panel->isIntroEnd; }, 1, "the end of the video"));
    EXPECT_EQ(video.stops, 1);
    EXPECT_FALSE(panel->widgets._ImageRenderer->gameObject()->activeSelf());
    EXPECT_EQ(panel->widgets._ImageIntroFade->color().a, 0);
}

}  // namespace
