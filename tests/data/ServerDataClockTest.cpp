/*
 * Drives the server-time store through simulated frames and checks its clock, the daily ticket
 * reset, the idle alert and the restart of the game. A time text reaches the store through the
 * captured request callback or directly through ApplyNowTime; the tests then step the harness and
 * compare curTime. The alert window, the time request and the destroyer of the server object are
 * replaced by fakes or lambdas. These hooks outlive a single test, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/AmiscReboot.h"
#include "data/PopupAlerts.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"
#include "tests/data/AssetShelf.h"

namespace {

using engine::DateTime;

// Stands in for the alert window as long as it exists. It keeps each alert as "phrase|msg", so an
// empty message leaves a trailing bar, and a test answers by setting agree to 1.
class FakeAlerts final : public Define::IPopupAlerts {
public:
    FakeAlerts() { Define::PopupAlerts::Register(this); }
    ~FakeAlerts() override { Define::PopupAlerts::Unregister(this); }
    FakeAlerts(const FakeAlerts&) = delete;
    FakeAlerts& operator=(const FakeAlerts&) = delete;

    void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) override {
        opened.push_back(phrase + "|" + msg);
        // Each new alert starts unanswered, even if the one before was agreed to.
        agree = 0;
    }
    int oneButtonAgree() const override { return agree; }

    std::vector<std::string> opened;
    int agree = 0;
};

// The text must be a valid time, because the parse result is dereferenced directly.
DateTime At(const char* text) { return *DateTime::Parse(text); }

class ServerClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Attach();
        // Nothing is answered here: the flag is recorded and the callback kept, so that a test
        // decides when the answer arrives. A second request replaces the callback of the first.
        ServerData::SetNowTimeRequest([this](bool activeLoading, std::function<void(std::string)> onAnswer) {
            requests.push_back(activeLoading);
            pendingAnswer = std::move(onAnswer);
        });
        serverObject = engine::GameObject::Create("Server");
        store = serverObject->AddComponent<ServerData>();
        store->User = engine::MakeRef<User_Info>();
    }
    void TearDown() override {
        // The lambda holds a pointer to this fixture, so it has to be taken out before the fixture
        // is destroyed.
        ServerData::SetNowTimeRequest({});
        Define::Amisc::SetServerObjectDestroyer({});
        // The time scale is global; without this the 0 or 2 of a TimeScaleTest would carry over
        // into the next test.
        engine::Time::SetTimeScale(1);
    }

    // Steps frames until the store's clock reads `time`.
    void RunClockTo(const DateTime& time) {
        // The limit is the distance on the clock plus 5 s of slack: from 12:00:00 to 12:10:00 it
        // is 605 s.
        const double ahead = static_cast<double>(time.ToSeconds() - store->curTime.ToSeconds());
        h.RunUntil([&] { return store->curTime >= time; }, ahead + 5, "clock reaches " + time.ToString());
    }
    // Holds the button for one step and releases it for another, so the next press is again seen
    // as a new one.
    void Press() {
        engine::Input::InjectMouseButton(0, true);
        h.Step();
        engine::Input::InjectMouseButton(0, false);
        h.Step();
    }
    int64_t Elapsed(const DateTime& from) const { return store->curTime.ToSeconds() - from.ToSeconds(); }

    std::vector<bool> requests;
    std::function<void(std::string)> pendingAnswer;
    // Members are destroyed in reverse order, so the harness goes first and the alerts and assets
    // fakes still exist while it shuts down.
    FakeAlerts alerts;
    amisc_test::AssetShelf assets;
    engine::testing::Harness h;
    engine::GameObject* serverObject = nullptr;
    ServerData* store = nullptr;
};

TEST_F(ServerClockTest, TheStoreAndItsClockLiveAndGoWithTheirObject) {
    EXPECT_EQ(ServerData::Instance, store);
    ASSERT_NE(store->Clock(), nullptr);
    EXPECT_EQ(serverObject->GetComponent<ServerClock>(), store->Clock());
    EXPECT_EQ(store->Clock()->second, std::chrono::seconds(1));
    // A handle instead of a raw pointer, because it can still be asked after the clock has been
    // destroyed and then gives null.
    const engine::Handle<ServerClock> clock(store->Clock());
    engine::Destroy(serverObject);
    h.Step();
    EXPECT_EQ(ServerData::Instance, nullptr);
    EXPECT_EQ(clock.Get(), nullptr);
}

TEST_F(ServerClockTest, AReReadSetsTheClockAndTicksOnceASecondFromThen) {
    store->RefrashTime(true);
    store->RefrashTime(false);
    ASSERT_EQ(requests, (std::vector<bool>{true, false}));
    pendingAnswer("2024-03-09 12:00:00");
    const DateTime start = At("2024-03-09 12:00:00");
    EXPECT_EQ(store->curTime, start);
    EXPECT_EQ(store->lastInputTime, start);

    // The first tick is due 1 s after the answer: 0.9 s is too early, 1.1 s has one tick, and 10.1
    // s has ten.
    h.StepSeconds(0.9);
    EXPECT_EQ(Elapsed(start), 0);
    h.StepSeconds(0.2);
    EXPECT_EQ(Elapsed(start), 1);
    h.StepSeconds(9);
    EXPECT_EQ(Elapsed(start), 10);
}

TEST_F(ServerClockTest, TheStartUpTimeSetsTheClockWithoutATick) {
    // SetNowTime only sets the clock. The repeating tick is started by ApplyNowTime, so three
    // seconds pass here without a change.
    ASSERT_TRUE(store->SetNowTime("2024-03-09 12:00:00"));
    h.StepSeconds(3);
    EXPECT_EQ(store->curTime, At("2024-03-09 12:00:00"));
}

TEST_F(ServerClockTest, TwoReReadsLeaveOneTick) {
    store->ApplyNowTime("2024-03-09 12:00:00");
    h.StepSeconds(0.5);
    store->ApplyNowTime("2024-03-09 13:00:00");
    const DateTime second = At("2024-03-09 13:00:00");
    // The first re-read's tick would be due at 1.0 s, the second's is due at 1.5 s. This step ends
    // at 1.25 s, so a tick left over from the first would show as 1. The next step ends at 1.75 s
    // with one tick, and the last at 10.75 s with ten.
    h.StepSeconds(0.75);  // past the first re-read's tick
    EXPECT_EQ(Elapsed(second), 0);
    h.StepSeconds(0.5);
    EXPECT_EQ(Elapsed(second), 1);
    h.StepSeconds(9);
    EXPECT_EQ(Elapsed(second), 10);
}

TEST_F(ServerClockTest, ATextThatIsNoTimeLeavesClockAndTickRunning) {
    store->ApplyNowTime("2024-03-09 12:00:00");
    h.StepSeconds(2);
    // An empty text and a day that does not exist are both refused with false. The tick goes on
    // from the old time, so 2 s and 1 s add up to 12:00:03.
    EXPECT_FALSE(store->ApplyNowTime(""));
    EXPECT_FALSE(store->ApplyNowTime("2024-02-30 10:00:00"));
    h.StepSeconds(1);
    EXPECT_EQ(store->curTime, At("2024-03-09 12:00:03"));
}

class TimeScaleTest : public ServerClockTest, public ::testing::WithParamInterface<float> {};

TEST_P(TimeScaleTest, TheTickFollowsRealTime) {
    // Scale 0 would stop a tick that runs on scaled time and scale 2 would double it; ten real
    // seconds must give ten ticks at each scale.
    engine::Time::SetTimeScale(GetParam());
    store->ApplyNowTime("2024-03-09 12:00:00");
    h.StepSeconds(10);
    EXPECT_EQ(store->curTime, At("2024-03-09 12:00:10"));
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest, ::testing::Values(0.0f, 1.0f, 2.0f));

TEST_F(ServerClockTest, TheTickAcrossMidnightResetsTheDailyTicketsOnce) {
    // The start values lie below and above the reset values of 5 tickets and 3 charges. The 7 and
    // the 9 show that midnight sets the numbers and does not merely fill them up.
    User_Info& user = *store->User;
    user.e_ticket_1 = 0, user.e_ticket_2 = 1, user.e_ticket_3 = 7, user.e_ticket_4 = 2;
    user.charge_count_1 = 0, user.charge_count_2 = 1, user.charge_count_3 = 2, user.charge_count_4 = 9;
    store->ApplyNowTime("2024-03-09 23:59:58");
    h.StepSeconds(1);
    EXPECT_EQ(user.e_ticket_1, 0) << "23:59:59 is still the same day";

    h.StepSeconds(1);
    ASSERT_EQ(store->curTime, At("2024-03-10 00:00:00"));
    for (int ticket : {user.e_ticket_1, user.e_ticket_2, user.e_ticket_3, user.e_ticket_4}) EXPECT_EQ(ticket, 5);
    for (int charges : {user.charge_count_1, user.charge_count_2, user.charge_count_3, user.charge_count_4})
        EXPECT_EQ(charges, 3);

    // Changed after the reset, so that a second reset at 00:00:01 would be noticed.
    user.e_ticket_1 = 4, user.charge_count_4 = 2;
    h.StepSeconds(1);
    ASSERT_EQ(store->curTime, At("2024-03-10 00:00:01"));
    EXPECT_EQ(user.e_ticket_1, 4);
    EXPECT_EQ(user.charge_count_4, 2);
}

TEST_F(ServerClockTest, AReReadOnTheNextDayResetsNothing) {
    store->User->e_ticket_1 = 1;
    store->ApplyNowTime("2024-03-09 23:00:00");
    h.StepSeconds(1);
    // Here the date changes through the re-read and not through a tick. The tick that follows goes
    // from 08:00:00 to 08:00:01 within one day, so the single ticket stays.
    store->ApplyNowTime("2024-03-10 08:00:00");
    h.StepSeconds(1);
    EXPECT_EQ(store->curTime, At("2024-03-10 08:00:01"));
    EXPECT_EQ(store->User->e_ticket_1, 1);
}

TEST_F(ServerClockTest, TheIdleRebootAsksAfterMoreThanTenMinutesOnTheStoresClock) {
    store->ApplyNowTime("2024-03-09 12:00:00");
    RunClockTo(At("2024-03-09 12:10:00"));
    // Stops short of the next tick, so the clock still reads exactly 600 s of idle time. The limit
    // has to be exceeded, which first happens at 601 s.
    h.StepSeconds(0.9);
    EXPECT_TRUE(alerts.opened.empty()) << "600 s idle is not yet too long";
    EXPECT_FALSE(store->Clock()->lastInputRoutine.has_value());

    RunClockTo(At("2024-03-09 12:10:01"));
    EXPECT_TRUE(alerts.opened.empty()) << "the watch sees the tick in the next frame";
    h.Step();
    EXPECT_EQ(alerts.opened, (std::vector<std::string>{"장시간 ~ 실행합니다.|"}));
    ASSERT_TRUE(store->Clock()->lastInputRoutine.has_value());

    h.StepSeconds(5);
    EXPECT_EQ(alerts.opened.size(), 1u) << "one store asks once";
}

TEST_F(ServerClockTest, APressStartsTheIdleTimeAgain) {
    store->ApplyNowTime("2024-03-09 12:00:00");
    RunClockTo(At("2024-03-09 12:05:00"));
    Press();
    // This is 630 s after the re-read but only about 330 s after the press, so the idle time must
    // be counted from the press. At 12:15:02 it is past 600 s again.
    RunClockTo(At("2024-03-09 12:10:30"));
    h.StepSeconds(1.5);
    EXPECT_TRUE(alerts.opened.empty());
    RunClockTo(At("2024-03-09 12:15:02"));
    h.Step();
    EXPECT_EQ(alerts.opened.size(), 1u);
}

TEST_F(ServerClockTest, TheClockStandsStillUntilTheFirstReRead) {
    store->SetNowTime("2024-03-09 12:00:00");
    // Longer than the idle limit, but without a tick the idle time on the store's clock stays at
    // zero.
    h.StepSeconds(700);
    EXPECT_TRUE(alerts.opened.empty());
}

class IdleSceneTest : public ServerClockTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IdleSceneTest, NoIdleRebootWhileTheSceneIsLoaded) {
    engine::SceneRegistry::Register(GetParam(), 3, [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadScene(GetParam(), engine::LoadSceneMode::Additive));
    store->ApplyNowTime("2024-03-09 12:00:00");
    // Twenty minutes is twice the idle limit, so only the loaded scene can be holding the alert
    // back.
    RunClockTo(At("2024-03-09 12:20:00"));
    EXPECT_TRUE(alerts.opened.empty());
    EXPECT_FALSE(store->Clock()->lastInputRoutine.has_value());
}

INSTANTIATE_TEST_SUITE_P(Scenes, IdleSceneTest, ::testing::Values("StartScene", "LoadingScene", "TestBattle2"));

// Adds what a restart touches: a start scene that counts its loads, a main camera, and a destroyer
// that really destroys the server object. The clock already runs when the test body begins, so
// waiting is enough to bring up the alert.
class RebootTest : public ServerClockTest {
protected:
    void SetUp() override {
        ServerClockTest::SetUp();
        engine::SceneRegistry::Register("StartScene", 0, [this](engine::Scene&) { ++startScenes; });
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>()->isMainCamera = true;
        camera = cameraObject;
        Define::Amisc::SetServerObjectDestroyer([this] {
            ++serverDestroys;
            engine::Destroy(serverObject);
        });
        store->ApplyNowTime("2024-03-09 12:00:00");
    }
    void RunUntilAsked() {
        // The alert is due just after 601 s, so 610 s leaves a few seconds of slack.
        h.RunUntil([&] { return !alerts.opened.empty(); }, 610, "the idle alert");
    }

    int startScenes = 0;
    int serverDestroys = 0;
    engine::Handle<engine::GameObject> camera;
};

TEST_F(RebootTest, OnlyTheAlertsButtonRestartsTheGame) {
    RunUntilAsked();
    Press();
    h.StepSeconds(2);
    EXPECT_EQ(startScenes, 0) << "a press while the alert is open does not answer it";
    EXPECT_EQ(assets.fullUnloads, 0);

    // Stands for the alert's own button. One step is enough for the whole restart, from the unload
    // to the loaded start scene.
    alerts.agree = 1;
    h.Step();
    EXPECT_EQ(startScenes, 1);
    EXPECT_EQ(assets.fullUnloads, 1);
    EXPECT_EQ(serverDestroys, 1);
    EXPECT_EQ(ServerData::Instance, nullptr) << "the store went with the server object";
    EXPECT_TRUE(engine::SceneManager::IsLoaded("StartScene"));
    EXPECT_FALSE(camera) << "the old scene is gone";
}

TEST_F(RebootTest, TheRestartHidesTheViewAtOnce) {
    // Replaces the destroyer from SetUp to look at the state from inside the call; the order of
    // the restart's steps could not be seen afterwards.
    Define::Amisc::SetServerObjectDestroyer([this] {
        ++serverDestroys;
        EXPECT_FALSE(camera->activeSelf()) << "the camera is off before the server object goes";
        EXPECT_EQ(assets.fullUnloads, 1) << "the bundles are unloaded before the server object goes";
        engine::Destroy(serverObject);
    });
    Define::Amisc::Reboot();
    EXPECT_EQ(serverDestroys, 1);
}

TEST_F(RebootTest, TheTutorialSceneIsLeftBeforeTheAlert) {
    engine::SceneRegistry::Register("TutoScene", 4, [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("TutoScene", engine::LoadSceneMode::Additive));
    // Waits for the routine and not for the alert, because the routine starts first and leaves the
    // tutorial before it asks. At this point neither has happened yet.
    h.RunUntil([&] { return store->Clock()->lastInputRoutine.has_value(); }, 610, "the idle routine");
    EXPECT_TRUE(alerts.opened.empty());
    EXPECT_EQ(assets.tutorialUnloads, 0);

    RunUntilAsked();
    EXPECT_FALSE(engine::SceneManager::IsLoaded("TutoScene"));
    EXPECT_EQ(assets.tutorialUnloads, 1);
}

TEST_F(RebootTest, WithoutAnAlertTheIdleRoutineDoesNotRestart) {
    // With no alert window registered nobody can agree, so the routine starts but the store and
    // the scenes must stay.
    Define::PopupAlerts::Unregister(&alerts);
    h.RunUntil([&] { return store->Clock()->lastInputRoutine.has_value(); }, 610, "the idle routine");
    h.StepSeconds(2);
    EXPECT_EQ(startScenes, 0);
    EXPECT_NE(ServerData::Instance, nullptr);
}

TEST_F(ServerClockTest, AReturnFromTheBackgroundReReadsTheClockWithTheOverlay) {
    // Going into the background asks for nothing; only the return sends a request, with the flag
    // set to true.
    h.app().SetPaused(true);
    EXPECT_TRUE(requests.empty());
    h.app().SetPaused(false);
    EXPECT_EQ(requests, (std::vector<bool>{true}));
}

TEST_F(ServerClockTest, AnAnswerForADestroyedStoreIsDropped) {
    store->RefrashTime(true);
    // The copy keeps the callback usable after its store is gone. A new store takes over before
    // the answer comes, which shows that the answer belongs to the store that asked and not to
    // whichever is current.
    const auto answer = pendingAnswer;
    engine::Destroy(serverObject);
    h.Step();
    ServerData* next = engine::GameObject::Create("Server")->AddComponent<ServerData>();
    answer("2024-03-09 12:00:00");
    EXPECT_EQ(next->curTime, DateTime{});
    h.StepSeconds(2);
    EXPECT_EQ(next->curTime, DateTime{});
}

}  // namespace
