/*
 * Exercises the process-wide services around the main loop: quitting and exit status, the data
 * folder and its lock, pause notices, random numbers and frame hooks. Much of this is reached
 * through static calls, so a test that needs a running engine builds a Harness first and takes its
 * app and a scratch data folder from it. The random tests build none and set the generator's state
 * directly. Folder tests go to the real file system and check the outcome with stat.
 */
#include "engine/core/Application.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

TEST(Application, QuitEndsTheLoopAfterTheFrame) {
    engine::testing::Harness h;
    struct Quitter : Behaviour {
        void Update() override {
            // The count rises before the comparison, so the quit is asked for within the third
            // Update; a total of 3 afterwards shows that no fourth frame began.
            if (++frames == 3) Application::Quit();
        }
        int frames = 0;
    };
    auto* q = GameObject::Create("q")->AddComponent<Quitter>();
    h.app().Run();  // returns instead of exiting the process
    EXPECT_EQ(q->frames, 3);
    EXPECT_TRUE(Application::isQuitting());
}

TEST(Application, DataFolderIsPrivateAndOverridable) {
    engine::testing::Harness h;
    auto dir = Application::ResolveDataFolder(h.dataFolder() / "custom");
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    // The mask drops the file type bits that stat also reports and leaves the permissions, which
    // must be for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ::setenv("XDG_DATA_HOME", (h.dataFolder() / "xdg").c_str(), 1);
    // Without an explicit folder the path comes from XDG_DATA_HOME plus a fixed subfolder, so the
    // variable has to be set before this call.
    EXPECT_EQ(Application::ResolveDataFolder(std::nullopt), h.dataFolder() / "xdg" / "gameclient");
    ::unsetenv("XDG_DATA_HOME");
}

TEST(Application, AnExistingDataFolderIsTightenedAndAFolderThatCannotBeWrittenIsRefused) {
    engine::testing::Harness h;
    const auto open = h.dataFolder() / "open";
    ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
    // The umask can strip bits from the mode given to mkdir, so chmod sets the wide-open mode
    // exactly.
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    std::string error;
    ASSERT_TRUE(Application::PrepareDataFolder(open, &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(open.c_str(), &st), 0);
    // The wider mask also covers the setuid, setgid and sticky bits, which must be clear too.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(open)) << "the write check leaves nothing behind";

    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // loop. A regular file can serve neither as the data folder nor as the parent of one.
    std::ofstream(h.dataFolder() / "plain") << "x";
    for (const auto& bad : {h.dataFolder() / "plain", h.dataFolder() / "plain" / "below"}) {
        // The string is shared by both rounds; text left from the first could otherwise satisfy
        // the checks of the second.
        error.clear();
        EXPECT_FALSE(Application::PrepareDataFolder(bad, &error)) << bad;
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(Application, AQuitWithAStatusKeepsTheFirstReason) {
    engine::testing::Harness h;
    EXPECT_EQ(Application::exitStatus(), 0);
    Application::Quit();
    EXPECT_EQ(Application::exitStatus(), 0) << "the player's own quit";
    // The earlier plain quit left status 0, so 4 is the first real status and is taken; the 3 that
    // follows does not replace it.
    Application::Quit(4, "the game server is under maintenance");
    Application::Quit(3, "a later failure");
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(Application::exitStatus(), 4);
}

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeOnceItIsGone) {
    engine::testing::Harness h;
    DataFolderLock::Outcome outcome{};
    std::string error;
    auto first = DataFolderLock::Acquire(h.dataFolder(), &outcome, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Locked);

    // The lock is refused even to the process that already holds it, which is why the message is
    // expected to name this test's own process id.
    auto second = DataFolderLock::Acquire(h.dataFolder(), &outcome, &error);
    EXPECT_FALSE(second);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::InUse);
    EXPECT_NE(error.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << error;
    EXPECT_NE(error.find(h.dataFolder().string()), std::string::npos) << error;

    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(h.dataFolder(), &outcome, &error)) << error;

    // A folder that does not exist is reported as Failed, which keeps it apart from one held by
    // another user of the lock.
    EXPECT_FALSE(DataFolderLock::Acquire(h.dataFolder() / "missing", &outcome, &error));
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Failed);
}

TEST(Application, PauseReachesBehavioursAndListeners) {
    engine::testing::Harness h;
    struct P : Behaviour {
        void OnApplicationPause(bool p) override { last = p ? 1 : 0; }
        // Starts at -1 so that a missing call can be told from a call with false, which stores 0.
        int last = -1;
    };
    auto* p = GameObject::Create("p")->AddComponent<P>();
    int heard = -1;
    int id = Application::AddPauseListener([&heard](bool paused) { heard = paused; });
    h.app().SetPaused(true);
    EXPECT_EQ(p->last, 1);
    EXPECT_EQ(heard, 1);
    Application::RemovePauseListener(id);
    h.app().SetPaused(false);
    EXPECT_EQ(p->last, 0);
    // The behaviour saw the resume and went to 0, while the removed listener keeps the 1 from
    // before.
    EXPECT_EQ(heard, 1);
}

TEST(RandomTest, RangesStayInBoundsAndASeedReplays) {
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the upper bound of the int range is excluded";
        seen.insert(v);
        // Float arguments pick the other overload, where a result equal to the upper bound is
        // accepted.
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty int range gives back its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(RandomTest, AnInjectedSourceDecides) {
    struct Fixed : RandomSource {
        // A source stuck at zero must map to the low end of a range: 10 for 10 to 20, and 0 for
        // value().
        uint32_t Next() override { return 0; }
    };
    Random::SetSource(std::make_unique<Fixed>());
    EXPECT_EQ(Random::Range(10, 20), 10);
    EXPECT_FLOAT_EQ(Random::value(), 0.0f);
    // The source is set through a static call, so it is cleared here to keep it from reaching
    // later tests.
    Random::SetSource(nullptr);
}

}  // namespace

namespace {

TEST(FrameHooks, AHookMayAddAndRemoveHooksWhileRunning) {
    engine::testing::Harness h;
    std::vector<int> order;
    int added = -1;
    h.app().AddFrameHook(FramePhase::Input, [&] {
        order.push_back(1);
        // Holds for the first frame alone, since added then receives an id; later frames just
        // record the 1.
        if (added < 0) {
            // Enough new hooks to make the list grow under the running one.
            for (int i = 0; i < 16; ++i) h.app().AddFrameHook(FramePhase::Input, [] {}, 5);
            added = h.app().AddFrameHook(FramePhase::Layout, [&order] { order.push_back(2); });
        }
    });
    h.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "a hook added in an earlier phase runs in the same frame";
    // With the Layout hook gone, the second frame appends a single 1 to the earlier 1 and 2.
    h.app().RemoveFrameHook(added);
    h.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

}  // namespace
