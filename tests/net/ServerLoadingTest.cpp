/*
 * Tests the loading overlay, first alone and then under real requests. Hold and Release count its
 * users: the first hold shows it, the last release hides it, and a spinner appears once it has
 * been up for half a second of game time. The first fixture drives the overlay directly with a
 * harness; the second sends requests with scripted delays and watches whether the overlay stays up
 * for as long as one of them needs it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "net/ServerLoading.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

class ServerLoadingSpinner : public ::testing::Test {
protected:
    void SetUp() override { overlay = ServerLoading::Create(); }
    // Reads the spinner's own flag, not whether its parent is visible, so a spinner left on under
    // a hidden overlay would be noticed.
    bool spinner() const { return overlay->_TectEffectGroup->activeSelf(); }
    bool shown() const { return overlay->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    ServerLoading* overlay = nullptr;
};

TEST_F(ServerLoadingSpinner, StartsHiddenAndIsTheInstance) {
    EXPECT_EQ(ServerLoading::Instance, overlay);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(spinner());
    EXPECT_TRUE(overlay->_Image_Back->activeSelf());
    EXPECT_TRUE(overlay->_Effect->activeSelf());
}

// Game time in frames of 1/40 s: the spinner is due at the 20th frame after the show.
TEST_F(ServerLoadingSpinner, TheSpinnerAppearsHalfASecondAfterTheShowAndOnlyThen) {
    const struct {
        const char* what;
        double hideAfter;  // seconds shown; 0: kept shown
        double observeAt;
        bool spinner;
    } cases[] = {
        {"answered quickly", 0.3, 1.0, false},
        {"just before the delay", 0.45, 1.0, false},
        {"still waiting before the delay", 0, 0.45, false},
        {"still waiting after the delay", 0, 0.55, true},
        {"long wait", 0, 3.0, true},
    };
    // The rows share one overlay, so each must end with its hold released; a leftover hold would
    // keep the next row's delay from starting at zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        overlay->Hold();
        double t = 0;
        bool released = false;
        // The small margin absorbs rounding in the summed frame times: 0.45 s is 18 frames of
        // 0.025 s, and without it a 19th could slip in. The spinner is due at frame 20, so 0.45 s
        // falls before it and 0.55 s, 22 frames, after.
        while (t + 1e-9 < c.observeAt) {
            if (c.hideAfter > 0 && !released && t + 1e-9 >= c.hideAfter) {
                overlay->Release();
                released = true;
            }
            h.Step();
            t += h.frameSeconds();
        }
        EXPECT_EQ(spinner(), c.spinner);
        EXPECT_EQ(shown(), c.hideAfter == 0);
        if (!released) overlay->Release();
        EXPECT_FALSE(spinner()) << "hiding hides the spinner too";
    }
}

TEST_F(ServerLoadingSpinner, ShowingAgainRestartsTheDelayFromZero) {
    overlay->Hold();
    h.StepSeconds(0.4);
    overlay->Release();
    h.Step();
    overlay->Hold();
    h.StepSeconds(0.4);
    EXPECT_FALSE(spinner()) << "0.8 s shown in all, but only 0.4 s since the second show";
    // Makes 0.55 s since the second show, past the half second counted from there.
    h.StepSeconds(0.15);
    EXPECT_TRUE(spinner());
}

TEST_F(ServerLoadingSpinner, AStoppedGameClockHoldsTheSpinnerBack) {
    // At scale 0 the 3 s of frames add no game time, so the overlay shows but the spinner's delay
    // does not advance.
    engine::Time::SetTimeScale(0);
    overlay->Hold();
    h.StepSeconds(3);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(spinner());
    engine::Time::SetTimeScale(1);
    h.StepSeconds(0.55);
    EXPECT_TRUE(spinner());
}

TEST_F(ServerLoadingSpinner, WithTheBackgroundOffTheRestStillShowsAndTheSpinnerFollows) {
    // Switches off the back image and the effect but not the overlay, so requests still show it
    // and the spinner still comes after its delay.
    overlay->SetStartSceneLoadingActive(false);
    overlay->Hold();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(overlay->_Image_Back->activeSelf());
    EXPECT_FALSE(overlay->_Effect->activeSelf());
    h.StepSeconds(0.55);
    EXPECT_TRUE(spinner());
    overlay->Release();
    overlay->Hold();
    EXPECT_FALSE(overlay->_Image_Back->activeSelf()) << "hiding and showing keep the start-up setting";
    overlay->SetStartSceneLoadingActive(true);
    EXPECT_TRUE(overlay->_Image_Back->activeSelf());
    EXPECT_TRUE(overlay->_Effect->activeSelf());
}

TEST_F(ServerLoadingSpinner, HoldsCountAndOnlyTheLastReleaseHides) {
    overlay->Hold();
    h.StepSeconds(0.3);
    overlay->Hold();
    // 0.55 s since the first hold but 0.25 s since the second: the spinner is on only if the delay
    // runs from the first.
    h.StepSeconds(0.25);
    EXPECT_TRUE(spinner()) << "a second hold does not restart the delay";
    overlay->Release();
    EXPECT_TRUE(shown());
    overlay->Release();
    EXPECT_FALSE(shown());
    // The count stays at 0 and does not drop to -1; otherwise the next hold would bring it to 0
    // and leave the overlay hidden.
    overlay->Release();
    EXPECT_EQ(overlay->holds(), 0) << "an extra release is refused";
    overlay->Hold();
    EXPECT_TRUE(shown());
}

class CountedOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        ConfigureServer(rs);
    }
    tools::RecordedServer rs;
};

TEST_F(CountedOverlay, StaysUpUntilTheLastOfTwoOverlappingRequestsEnds) {
    tools::Fault quick, slow;
    quick.delayMs = 100;
    slow.delayMs = 900;
    rs.SetFault("common/info_version", quick);
    rs.SetFault("common/info_armory", slow);
    rs.SetAnswer("common/info_version", Envelope(100));
    rs.SetAnswer("common/info_armory", Envelope(100));
    NetWorld w;
    bool quickDone = false, slowDone = false;
    w.server->RequestVersionInfo([&](const VersionInfo_Rp&) { quickDone = true; });
    w.server->RequestArmoryInfo([&](const ArmoryInfo_Rp&) { slowDone = true; });
    // No frame has been stepped yet: sending a request shows the overlay at once.
    EXPECT_TRUE(w.overlayShown());
    ASSERT_TRUE(w.h.RunUntil([&] { return quickDone; }, 60, "the quick answer"));
    bool hiddenBeforeSlow = false;
    ASSERT_TRUE(w.h.RunUntil(
        [&] {
            // Checked on each pass of the wait, since a short flicker between the answers would
            // escape a single check. Once the slow answer is in, hiding is right and no longer
            // counts.
            hiddenBeforeSlow |= !slowDone && !w.overlayShown();
            return slowDone;
        },
        60, "the slow answer"));
    EXPECT_FALSE(hiddenBeforeSlow);
    EXPECT_FALSE(w.overlayShown());
}

TEST_F(CountedOverlay, ARequestWithTheOverlayOffNeitherShowsNorHidesIt) {
    tools::Fault slow;
    slow.delayMs = 400;
    rs.SetFault("common/info_armory", slow);
    rs.SetAnswer("common/info_armory", Envelope(100));
    rs.SetAnswer("user/user_material_inven_info", Envelope(100));
    NetWorld w;
    bool armory = false, materials = false;
    // The last argument, false, turns the overlay off for this request.
    w.server->RequestUserMaterialInvenInfo("u7", [&](const UserMaterialInvenInfo_Rp&) { materials = true; }, false);
    EXPECT_FALSE(w.overlayShown());
    ASSERT_TRUE(w.h.RunUntil([&] { return materials; }, 60, "the quiet answer"));
    w.server->RequestArmoryInfo([&](const ArmoryInfo_Rp&) { armory = true; });
    w.server->RequestUserMaterialInvenInfo("u7", [&](const UserMaterialInvenInfo_Rp&) { materials = true; }, false);
    // Still true from the first quiet answer, so it is cleared before stepping on, or the wait
    // below would end at once.
    materials = false;
    ASSERT_TRUE(w.h.RunUntil([&] { return materials; }, 60, "the second quiet answer"));
    // If the armory's answer came first, the overlay may rightly be down already; otherwise it
    // must still be up.
    EXPECT_TRUE(armory || w.overlayShown()) << "the quiet request did not hide the armory's overlay";
    ASSERT_TRUE(w.h.RunUntil([&] { return armory; }, 60, "the armory answer"));
    EXPECT_FALSE(w.overlayShown());
}

}  // namespace
