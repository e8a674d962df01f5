#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

TEST(Prefs, ValuesSurviveARestart) {
    engine::testing::Harness h;
    Prefs::SetInt("PP_BATTLEAUTO", 1);
    Prefs::SetFloat("PP_BGM", 0.25f);
    Prefs::SetString("PP_USERID", "12345");
    // Keys come from outside: none of them may turn into a path or break the file.
    Prefs::SetString("../../etc/passwd", "x");
    Prefs::SetString("line\nbreak 3:key", "value with\nnewline");
    Prefs::SetString("닉네임", "ユーザー");
    h.Restart();
    EXPECT_EQ(Prefs::GetInt("PP_BATTLEAUTO"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PP_BGM"), 0.25f);
    EXPECT_EQ(Prefs::GetString("PP_USERID"), "12345");
    EXPECT_EQ(Prefs::GetString("../../etc/passwd"), "x");
    EXPECT_EQ(Prefs::GetString("line\nbreak 3:key"), "value with\nnewline");
    EXPECT_EQ(Prefs::GetString("닉네임"), "ユーザー");
    EXPECT_FALSE(std::filesystem::exists(h.dataFolder() / "etc"));
}

TEST(Prefs, DefaultsTypesAndDeletion) {
    engine::testing::Harness h;
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    Prefs::SetString("k", "text");
    EXPECT_EQ(Prefs::GetInt("k", 3), 3) << "a value of another type reads as the caller's default";
    EXPECT_TRUE(Prefs::HasKey("k"));
    Prefs::DeleteKey("k");
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetInt("a", 1);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::Save());
    h.Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST(Prefs, ACrashDuringSaveLeavesTheOldFileWhole) {
    engine::testing::Harness h;
    Prefs::SetInt("PP_TUTOTRIGGER", 3);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("PP_TUTOTRIGGER", 63);
    Prefs::SetCrashHookForTests([] { return false; });
    EXPECT_FALSE(Prefs::Save());
    Prefs::SetCrashHookForTests({});
    // The process "dies" here: reopen the file as the next run would, without saving again.
    Prefs::AbandonForTests();
    Prefs::Open(h.dataFolder() / "prefs");
    EXPECT_EQ(Prefs::GetInt("PP_TUTOTRIGGER"), 3);
}

TEST(Prefs, ATornTemporaryFileIsIgnoredAndAnUnreadableFileIsKeptAside) {
    engine::testing::Harness h;
    Prefs::SetInt("x", 5);
    ASSERT_TRUE(Prefs::Save());
    std::ofstream(h.dataFolder() / "prefs.tmp") << "gameclient-prefs 1\ni 1:x 9";
    Prefs::AbandonForTests();
    Prefs::Open(h.dataFolder() / "prefs");
    EXPECT_EQ(Prefs::GetInt("x"), 5);

    std::ofstream(h.dataFolder() / "prefs", std::ios::trunc) << "garbage";
    std::ofstream(h.dataFolder() / "prefs.bak", std::ios::trunc) << "gameclient-prefs 1\ni 1:x";
    Prefs::AbandonForTests();
    Prefs::Open(h.dataFolder() / "prefs");
    EXPECT_FALSE(Prefs::HasKey("x")) << "neither file is whole";
    EXPECT_TRUE(std::filesystem::exists(h.dataFolder() / "prefs.unreadable"));
}

// A damaged main file (a torn disk block, an editor) would make the next start sign up a new
// guest: the copy written beside it by the last good save brings the account link back.
TEST(Prefs, ADamagedFileIsRestoredFromTheCopyKeptByTheLastSave) {
    engine::testing::Harness h;
    const std::filesystem::path file = h.dataFolder() / "prefs";
    Prefs::SetString("PP_USERID", "70012");
    Prefs::SetInt("PP_LOGINTYPE", 2);
    ASSERT_TRUE(Prefs::Save());
    ASSERT_TRUE(std::filesystem::exists(h.dataFolder() / "prefs.bak"));

    for (const char* damage : {"", "garbage", "gameclient-prefs 1\ns 9:PP_USERID 5:700", "gameclient-prefs 2\n"}) {
        SCOPED_TRACE(damage);
        Prefs::AbandonForTests();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetString("PP_USERID"), "70012");
        EXPECT_EQ(Prefs::GetInt("PP_LOGINTYPE"), 2);
        // The next save writes the main file whole again.
        Prefs::Close();
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetString("PP_USERID"), "70012");
        std::error_code ec;
        std::filesystem::remove(h.dataFolder() / "prefs.bak", ec);
        Prefs::AbandonForTests();
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetString("PP_USERID"), "70012") << "the main file itself was repaired";
        ASSERT_TRUE(Prefs::Save());
    }
}

}  // namespace
