/*
 * Checks the rules by which the asset manager decides, without transferring a file. The first
 * group feeds names, languages and sizes to static functions in tables. The second gives a manager
 * a small hand-made download list and follows how listed and stored versions decide whether a file
 * is new; there the keys must be set by the size query before versions can be read or saved.
 */
#include "boot/AssetBundleManager.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using CacheList = AssetBundleManager::CacheList;

TEST(AssetRules, TheSizeTextCutsToTheLargestUnitAbove1024) {
    // Each step divides by 1024 and drops the rest, and only a value above 1024 goes on. 1049599
    // gives 1024 and stops at KB; 1049600 gives 1025, goes on and becomes 1MB. Zero and negative
    // sizes come back as they are.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},
        {512, "512"},
        {1024, "1024"},
        {1025, "1KB"},
        {1049599, "1024KB"},
        {1049600, "1MB"},
        {1500000, "1MB"},
        {5000000000, "4GB"},
        {int64_t{3} << 40, "3TB"},
        {int64_t{2} << 50, "2"},  // past TB: no unit
        {-5, "-5"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(AssetBundleManager::GetByteSize(size), text) << size;
}

TEST(AssetRules, TheBundleFilterReadsTheSuffixAfterTheFirstDot) {
    struct Case {
        const char* name;
        const char* language;
        bool taken;
    };
    // A name without a dot belongs to every language. The suffix must match as a whole, so kr2 is
    // not kr, and the Chinese languages take neither kr nor jp.
    const std::vector<Case> cases = {
        {"ui_main", "Korean", true},     {"ui_main", "Chinese_Simple", true},
        {"ui.kr", "Korean", true},       {"ui.kr", "Japanese", false},
        {"ui.jp", "Japanese", true},     {"ui.jp", "English", true},
        {"ui.jp", "Korean", false},      {"ui.jp", "Chinese_Traditional", false},
        {"ui.kr", "Chinese_Simple", false},
        {"ui.en", "English", false},     // any other suffix: never
        {"ui.jp.x", "Japanese", false},  // the suffix is everything after the first dot
        {"ui.kr2", "Korean", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetBundleManager::CheckLocalLanguage(c.name, c.language), c.taken) << c.name << " " << c.language;
}

TEST(AssetRules, TheVideoFilterLooksForLanguageMarksInTheName) {
    struct Case {
        const char* name;
        const char* language;
        bool taken;
    };
    // Here the mark is searched for inside the name, and a name without one is taken for every
    // language. In x_kr_jp the Korean mark decides, so Japanese does not get it.
    const std::vector<Case> cases = {
        {"Comp", "Korean", true},         {"Comp", "Chinese_Simple", true},
        {"intro_kr", "Korean", true},     {"intro_kr", "English", false},
        {"end_jp", "Japanese", true},     {"end_jp", "English", true},
        {"end_jp", "Korean", false},      {"intro_jp", "Chinese_Traditional", false},
        {"x_kr_jp", "Japanese", false},  // "_kr" is tested first
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetBundleManager::CheckLocalLanguageWithAndroid(c.name, c.language), c.taken)
            << c.name << " " << c.language;
}

TEST(AssetRules, VideoKeysAndListsByName) {
    EXPECT_EQ(AssetBundleManager::GetVideoKey("Comp"), "ui_video");
    EXPECT_EQ(AssetBundleManager::GetVideoKey("end_kr"), "tutorial_video.kr");
    EXPECT_EQ(AssetBundleManager::GetVideoKey("intro_jp"), "tutorial_video.jp");
    // No mark and not Comp: there is no key to version the video by, and the caller has to handle
    // the empty answer.
    EXPECT_EQ(AssetBundleManager::GetVideoKey("intro"), std::nullopt);

    // The prefix alone decides, with or without an underscore after it. What matches none of the
    // prefixes falls to the main list, also when the word stands later in the name.
    EXPECT_EQ(AssetBundleManager::ListOfName("tutorial01"), CacheList::Tutorial);
    EXPECT_EQ(AssetBundleManager::ListOfName("battle"), CacheList::Battle);
    EXPECT_EQ(AssetBundleManager::ListOfName("story.kr"), CacheList::Story);
    EXPECT_EQ(AssetBundleManager::ListOfName("Battle_fx"), CacheList::Main) << "prefixes are case-sensitive";
    EXPECT_EQ(AssetBundleManager::ListOfName("ui_battle"), CacheList::Main);
}

// A manager on a hand-made list, with no server behind it. The store is declared before the
// harness and so destroyed after it, which lets it outlive the objects the harness holds.
class AssetVersions : public ::testing::Test {
protected:
    void SetUp() override {
        auto info = engine::MakeRef<Download_Info>();
        info->host = "http://127.0.0.1:1/bundles";
        // ui_main is listed twice with different versions on purpose, to show which entry counts.
        for (const auto& [name, ver] : std::vector<std::pair<std::string, int>>{
                 {"ui_main", 3}, {"ui_main", 9}, {"tutorial_video.kr", 2}})
            info->file.push_back(engine::MakeRef<File_info>(File_info{engine::Str(name), ver}));
        store._DownloadInfo = info;
        ServerData::Instance = &store;
        m = engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    }
    // The store dies with the fixture, so the global pointer must not keep its address for the
    // next test.
    void TearDown() override { ServerData::Instance = nullptr; }

    ServerData store;
    engine::testing::Harness h;
    AssetBundleManager* m = nullptr;
};

TEST_F(AssetVersions, BeforeTheKeysAreSetEveryFileIsNewAndNothingIsWritten) {
    EXPECT_TRUE(m->CheckNewVersion("ui_main"));
    EXPECT_EQ(m->GetVersion("ui_main"), 0);
    // Saving a name that is not among the keys does nothing, and before the size query there are
    // no keys.
    m->SaveVersion("ui_main", 3);
    EXPECT_FALSE(engine::Prefs::HasKey("ui_main"));
}

TEST_F(AssetVersions, AFileIsNewWhileItsStoredVersionIsBelowTheFirstListedOne) {
    // Called for its side effect: it fills the keys before it returns, as the next line reads them
    // without running a frame. Doubled names stay doubled.
    m->GetDownloadSize(nullptr);
    EXPECT_EQ(m->_BundleKeys, (std::vector<std::string>{"ui_main", "ui_main", "tutorial_video.kr"}));
    EXPECT_EQ(m->GetVersion("ui_main"), 3) << "the first listed entry";
    EXPECT_TRUE(m->CheckNewVersion("ui_main"));
    m->SaveVersion("ui_main", 3);
    EXPECT_EQ(engine::Prefs::GetInt("ui_main"), 3);
    // 3 is stored and 3 is listed first, so the file is current. Were the later entry with 9 used,
    // it would stay new forever.
    EXPECT_FALSE(m->CheckNewVersion("ui_main"));
    m->SaveVersion("not_listed", 1);
    EXPECT_FALSE(engine::Prefs::HasKey("not_listed"));
    EXPECT_TRUE(m->CheckNewVersion("not_listed"));
}

TEST_F(AssetVersions, TwoVideosSharingANewKeyAreBothNewInTheRunThatFoundIt) {
    m->GetDownloadSize(nullptr);
    // Stored 1 is below the listed 2, so the first question finds the key new and the manager
    // remembers that in m_IsVideoGet.
    engine::Prefs::SetInt("tutorial_video.kr", 1);
    EXPECT_TRUE(m->CheckNewVideoVersion("tutorial_video.kr"));  // intro_kr
    m->SaveVersion("tutorial_video.kr", 2);
    EXPECT_TRUE(m->CheckNewVideoVersion("tutorial_video.kr")) << "end_kr comes in the same run";
    // A later run starts with nothing found.
    m->m_IsVideoGet.clear();
    // Now only the versions speak: 2 is stored and 2 is listed, so the key is current.
    EXPECT_FALSE(m->CheckNewVideoVersion("tutorial_video.kr"));
    // A key that is not listed is new every time.
    EXPECT_TRUE(m->CheckNewVideoVersion("ui_video"));
    m->m_IsVideoGet.clear();
    EXPECT_TRUE(m->CheckNewVideoVersion("ui_video"));
}

}  // namespace
