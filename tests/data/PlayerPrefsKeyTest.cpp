/*
 * Checks the preference keys in two ways: against a real store in a temporary folder, where Clear
 * must drop the listed settings and keep the rest, and as plain bit arithmetic for the seen pages.
 * The fixture opens the store before each test body and closes it before deleting its folder, so
 * the two steps in TearDown must keep their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"

namespace {

using Define::PlayerPrefsKey;
using engine::Prefs;

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's prefs file.
        folder_ = std::filesystem::temp_directory_path() / ("data_prefs_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Prefs::Open(folder_ / "prefs");
    }
    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

TEST_F(PrefsFile, ClearForgetsEverySettingButTheLanguageAndTheLocalizationVersion) {
    const std::string_view keys[] = {
        "PP_SELECTTEAM",   "PP_SELECTSTAGE",     "PP_SELECTDIFF",  "PP_SORTTYPE",    "PP_USERID",
        "PP_WARNING",      "PP_INITAILTERMS",    "PP_BATTLELOGSEQ", "PP_BATTLEAUTO", "PP_SKILLSKIP",
        "PP_AUTODEPLOY",   "PP_BATTLESPEED",     "PP_EFFECTIVETILE", "PP_BGM",        "PP_SE",
        "PP_HELP",         "PP_TUTOTRIGGER",     "PP_LOGINTYPE",   "PP_LOGINID",     "PP_BATTLETYPE",
        "PP_ATTENDDATE",   "PP_EVENTATTENDDATE", "PP_OLDPVPGRADE", "PP_THXCBT",      "PP_NOTICEPOPUPURL",
        "PP_NOTICECOUNT",
    };
    for (auto key : keys) Prefs::SetString(key, "set");
    // Stored as 0 because the default is 1: after Clear, a read of 1 can only come from the
    // default, while a kept value would give 0.
    Prefs::SetInt(PlayerPrefsKey::BGM, 0);
    Prefs::SetFloat(PlayerPrefsKey::LocalizeVer, 3.5f);
    Prefs::SetString(PlayerPrefsKey::Language, "Japanese");
    // A notice address listed under "PP_NOTICEPOPUPURL" is a key of its own and stays.
    Prefs::SetString("https://notice.example/pop1.png", "2024-03-10");

    PlayerPrefsKey::Clear();

    for (auto key : keys) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetInt(PlayerPrefsKey::BGM, PlayerPrefsKey::BGMDefault), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(PlayerPrefsKey::LocalizeVer), 3.5f);
    EXPECT_EQ(Prefs::GetString(PlayerPrefsKey::Language), "Japanese");
    EXPECT_EQ(Prefs::GetString("https://notice.example/pop1.png"), "2024-03-10");
}

TEST(PlayerPrefsKeyTest, SeenBitsFollowThePowerOfTwoOfTheIndex) {
    // "PP_HELP" holding 5: pages 0 and 2 seen, page 1 not.
    EXPECT_TRUE(PlayerPrefsKey::IsSeen(5, 0));
    EXPECT_FALSE(PlayerPrefsKey::IsSeen(5, 1));
    EXPECT_TRUE(PlayerPrefsKey::IsSeen(5, 2));
    EXPECT_FALSE(PlayerPrefsKey::IsSeen(5, 3));
    // 5 is binary 101. Setting bit 1 adds 2 and gives 7; bit 2 is set already, so the next line
    // gets 5 back unchanged.
    EXPECT_EQ(PlayerPrefsKey::MarkSeen(5, 1), 7);
    EXPECT_EQ(PlayerPrefsKey::MarkSeen(5, 2), 5);
    EXPECT_EQ(PlayerPrefsKey::MarkSeen(0, 15), 32768);
}

}  // namespace
