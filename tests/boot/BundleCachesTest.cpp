/*
 * Checks how assets are found in the opened bundles and how the tutorial, story and battle bundles
 * come and go with their scenes. After the start the main bundles answer lookups in list order,
 * while the others are only opened by a load routine run on another object, which reports its
 * success through a callback. Entry names repeat across bundles and their pictures differ in
 * width, so a width shows which bundle answered.
 */
#include "data/AmiscAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/testing/WavBytes.h"
#include "tests/boot/DownloadFixture.h"

namespace {

using boot_test::MakePng;
using CacheList = AssetBundleManager::CacheList;

// Turns the sound bytes into the string a bundle entry takes. The frame count comes back as the
// clip's number of samples, which identifies it.
std::string Wav(int frames) {
    const auto bytes = engine::testing::MakeWav({}, frames);
    return {bytes.begin(), bytes.end()};
}

// An empty behaviour that exists only to run routines, so that a scene load does not depend on the
// manager's own object.
struct Host : engine::Behaviour {};

class BundleCaches : public boot_test::DownloadFixture {
protected:
    // Pictures are told apart by width.
    void PutSample() {
        PutBundle("common_a", 1,
                  {{"shared.jpg", MakePng(1)}, {"only_a.png", MakePng(2)}, {"bgm_title.wav", Wav(441)},
                   {"Armory/Battle/ar0001_batt.png", MakePng(9)}, {"notes.txt", "hello"}});
        // shared exists here with another extension and only_a under the very same name, so both
        // kinds of conflict with common_a can be tried.
        PutBundle("common_b", 1, {{"shared.png", MakePng(3)}, {"only_a.png", MakePng(4)}, {"voice.ogg", "not ogg"}});
        PutBundle("tutorial_01", 1, {{"guide.png", MakePng(5)}});
        PutBundle("story.kr", 1, {{"scene.png", MakePng(6)}});
        PutBundle("story.jp", 1, {{"scene.png", MakePng(7)}});
        // The Japanese battle bundle is listed before the Korean one; the battle lookup below
        // relies on that order.
        PutBundle("battle_fx.jp", 1, {{"boom.png", MakePng(8)}});
        PutBundle("battle_fx.kr", 1, {{"boom.png", MakePng(10)}});
        PutVideos();
        Publish();
    }

    // Runs a per-scene load on an object of the test's own, as the scene loader does.
    std::optional<bool> RunSceneLoad(engine::Routine routine) {
        auto* host = engine::GameObject::Create("loader")->AddComponent<Host>();
        std::optional<bool>* out = &result;
        // Cleared before the routine starts, because a load with nothing to do calls back before
        // StartRoutine returns, and clearing later would wipe its answer.
        result.reset();
        host->StartRoutine(std::move(routine));
        h.RunUntil([out] { return out->has_value(); }, 30, "scene load callback");
        // Stays empty if the callback never came, which is a different failure from a reported
        // false.
        return result;
    }
    // The callback writes into the fixture, so it may be used only while the test is running.
    AssetBundleManager::EndAction Report() {
        return [this](bool ok) { result = ok; };
    }

    std::optional<bool> result;
};

TEST_F(BundleCaches, ALookupBeforeTheLoadAnswersNone) {
    PutSample();
    AssetBundleManager* m = MakeManager();
    EXPECT_EQ(m->GetSprite("only_a"), nullptr);
    EXPECT_EQ(m->GetFromBattleCache<engine::Texture2D>("boom", AssetBundleManager::kPictureExtensions), nullptr);
}

TEST_F(BundleCaches, BundleOrderComesBeforeExtensionOrder) {
    PutSample();
    AssetBundleManager* m = Start();
    // The widths expected below depend on this order, so the test stops here if it is different.
    ASSERT_EQ(m->BundleNames(CacheList::Main), (std::vector<std::string>{"common_a", "common_b"}));

    struct Case {
        std::string name;
        std::vector<std::string_view> extensions;
        int width;  // 0: none
    };
    // In the first case common_a has no shared.png, but its jpg is tried before common_b is looked
    // at, so the width is 1. Asking for png alone passes over common_a and gives 3.
    const std::vector<Case> cases = {
        {"shared", {"png", "jpg"}, 1},          // the earlier bundle's jpg beats the later png
        {"shared", {"png"}, 3},
        {"only_a", {"png", "jpg"}, 2},          // same name in two bundles: the earlier wins
        {"SHARED", {"JPG"}, 1},                 // names match without case
        {"ar0001_batt", {"png"}, 9},            // a bare name finds the entry in a folder
        {"Armory/Battle/ar0001_batt", {"png"}, 9},
        {"missing", {"png", "jpg"}, 0},
        {"shared", {}, 0},                      // no extensions, no asset
    };
    for (const Case& c : cases) {
        auto texture = m->GetFromCache<engine::Texture2D>(c.name, c.extensions);
        EXPECT_EQ(texture ? texture->width() : 0, c.width) << c.name << " " << c.extensions.size();
    }
}

TEST_F(BundleCaches, EachTypeComesFromItsKindOfEntryAndNoneFromAnother) {
    PutSample();
    AssetBundleManager* m = Start();

    auto clip = m->GetClip("bgm_title");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 441);
    auto sprite = m->GetSprite("only_a");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 2);
    EXPECT_EQ(sprite->name(), "only_a");
    auto text = m->GetFromCache<TextAsset>("notes", {"txt"});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");

    // The first entry found decides: a picture asked for as a sound is none, not the next bundle.
    EXPECT_EQ(m->GetFromCache<engine::AudioClip>("only_a", {"png", "wav"}), nullptr);
    EXPECT_EQ(m->GetFromCache<engine::Texture2D>("bgm_title", {"wav"}), nullptr);
    // A sound entry that does not decode gives none, and no crash.
    EXPECT_EQ(m->GetFromCache<engine::AudioClip>("voice", AssetBundleManager::kSoundExtensions), nullptr);
}

TEST_F(BundleCaches, AnAssetIsDecodedOnceWhileAnythingHoldsIt) {
    PutSample();
    AssetBundleManager* m = Start();
    auto first = m->GetTexture("only_a");
    auto second = m->GetTexture("only_a");
    EXPECT_EQ(first.get(), second.get());
    // The sprite is a temporary that is gone after this line, so it does not keep the texture
    // alive for the check below.
    EXPECT_EQ(m->GetSprite("only_a")->texture().get(), first.get()) << "the sprite shares the texture";
    std::weak_ptr<engine::Texture2D> watch = first;
    first.reset();
    second.reset();
    // The two pointers were the last owners. A strong reference kept inside the manager would
    // leave the texture alive here.
    EXPECT_TRUE(watch.expired()) << "the manager keeps nothing alive by itself";
}

TEST_F(BundleCaches, PerSceneLoadsFillTheirListsByPrefixAndLanguage) {
    PutSample();
    AssetBundleManager* m = Start();
    EXPECT_EQ(RunSceneLoad(m->TutorialLoad(Report())), std::optional<bool>(true));
    EXPECT_EQ(m->BundleNames(CacheList::Tutorial), (std::vector<std::string>{"tutorial_01"}));
    EXPECT_EQ(RunSceneLoad(m->StoryLoad(Report())), std::optional<bool>(true));
    EXPECT_EQ(m->BundleNames(CacheList::Story), (std::vector<std::string>{"story.kr"}));
    // Battle bundles of every language, although the player is Korean.
    EXPECT_EQ(RunSceneLoad(m->BattleLoad(Report())), std::optional<bool>(true));
    EXPECT_EQ(m->BundleNames(CacheList::Battle), (std::vector<std::string>{"battle_fx.jp", "battle_fx.kr"}));
    const auto gets = FileRequests("GET");
    // Seven are the manifest, the five bundles stored at the start (common_a, common_b,
    // tutorial_01, story.kr and battle_fx.kr) and battle_fx.jp, fetched by the battle load.
    EXPECT_EQ(std::count_if(gets.begin(), gets.end(), [](const std::string& r) { return r.starts_with("bundles/"); }), 7)
        << "of the battle bundles only the Japanese one came from the server";

    auto boom = m->GetFromBattleCache<engine::Texture2D>("boom", AssetBundleManager::kPictureExtensions);
    ASSERT_TRUE(boom);
    // Both battle bundles carry boom; the Japanese one is first in the list and its picture is 8
    // wide, the Korean one 10.
    EXPECT_EQ(boom->width(), 8);
    EXPECT_EQ(m->GetFromTutorialCache<engine::Texture2D>("guide", AssetBundleManager::kPictureExtensions)->width(), 5);
    EXPECT_EQ(m->GetFromStoryCache<engine::Texture2D>("scene", AssetBundleManager::kPictureExtensions)->width(), 6);
    EXPECT_EQ(engine::Prefs::GetInt("battle_fx.jp"), 1);
    EXPECT_EQ(m->GetTexture("boom"), nullptr) << "battle assets are not in the main list";

    // Leaving the battle: its lookups end, what was taken lives on.
    m->UnLoadBattle();
    EXPECT_TRUE(m->BundleNames(CacheList::Battle).empty());
    EXPECT_EQ(m->GetFromBattleCache<engine::Texture2D>("boom", AssetBundleManager::kPictureExtensions), nullptr);
    EXPECT_EQ(boom->width(), 8);
    // The pixels can still be read after the unload: 8 of them with 4 values each, so the texture
    // does not lean on the closed bundle.
    EXPECT_EQ(boom->pixels().size(), 8u * 4);

    // Loading a scene's bundles again does not list them twice.
    EXPECT_EQ(RunSceneLoad(m->TutorialLoad(Report())), std::optional<bool>(true));
    EXPECT_EQ(m->BundleNames(CacheList::Tutorial), (std::vector<std::string>{"tutorial_01"}));
}

// The terrain table names tiles by file; the battle map finds them in the battle bundles while
// those are loaded, and keeps any tile a main bundle carries at every time.
TEST_F(BundleCaches, TileLookupsReadTheBattleListWhileItIsLoaded) {
    PutBundle("common_a", 1, {{"tile_2_1.png", MakePng(4)}});
    PutBundle("battle_tiles", 1, {{"tile_1_1.png", MakePng(7)}, {"tile_2_1.png", MakePng(5)}});
    PutVideos();
    Publish();
    AssetBundleManager* m = Start();
    // Asks by file name with its extension, as the terrain table does, and gives 0 when no tile is
    // found.
    const auto width = [](std::string_view name) {
        auto sprite = Define::Amisc::GetTileSprite(name);
        return sprite ? sprite->texture()->width() : 0;
    };
    EXPECT_EQ(width("tile_1_1.png"), 0) << "no battle bundle loaded yet";
    EXPECT_EQ(RunSceneLoad(m->BattleLoad(Report())), std::optional<bool>(true));
    EXPECT_EQ(width("tile_1_1.png"), 7);
    // Both bundles carry this tile, 4 wide in the main one and 5 in the battle one.
    EXPECT_EQ(width("tile_2_1.png"), 4) << "a main bundle's tile comes first";
    EXPECT_EQ(width("tile_3_1.png"), 0);
    m->UnLoadBattle();
    EXPECT_EQ(width("tile_1_1.png"), 0);
    // Unloading the battle bundles leaves the main list alone, so this tile is still found.
    EXPECT_EQ(width("tile_2_1.png"), 4);
}

TEST_F(BundleCaches, ALoadWithNothingToLoadCallsBackAtOnce) {
    PutBundle("common_a", 1, {{"a.png", MakePng(1)}});
    PutVideos();
    Publish();
    AssetBundleManager* m = Start();
    auto* host = engine::GameObject::Create("loader")->AddComponent<Host>();
    // Started by hand and not through RunSceneLoad, which would run frames and hide whether the
    // callback came at once.
    host->StartRoutine(m->TutorialLoad(Report()));
    EXPECT_EQ(result, std::optional<bool>(true)) << "before StartRoutine returned";
}

TEST_F(BundleCaches, ASceneLoadThatCannotFetchItsBundleReportsFalse) {
    PutSample();
    AssetBundleManager* m = Start();
    // Still listed and in the manifest but no longer served, so the failure comes from the
    // transfer itself.
    std::filesystem::remove(BundleFile("battle_fx.jp"));  // the start cached only the Korean one
    EXPECT_EQ(RunSceneLoad(m->BattleLoad(Report())), std::optional<bool>(false));
    // The failure is reported only after all tries are used, and no version is stored, so a later
    // load would try the bundle again.
    EXPECT_EQ(CountOf("GET", "bundles/battle_fx.jp"), m->m_Attempts);
    EXPECT_FALSE(engine::Prefs::HasKey("battle_fx.jp"));
}

TEST_F(BundleCaches, ASceneLoadWhoseManagerGoesAwayReportsFalse) {
    PutSample();
    AssetBundleManager* m = Start();
    // Holds the answer back long enough for the manager to be destroyed while the transfer is
    // still under way.
    server.SetFault("files/bundles/battle_fx.jp", tools::Fault{.delayMs = 300});
    auto* host = engine::GameObject::Create("loader")->AddComponent<Host>();
    host->StartRoutine(m->BattleLoad(Report()));
    // Lets the load get going before its manager is taken away.
    h.StepFrames(2);
    // The routine runs on the host and so outlives the manager. It has to notice the loss and
    // still call back, or the waiting scene would never go on. The pointer m must not be used from
    // here on.
    engine::Destroy(m->gameObject());
    ASSERT_TRUE(h.RunUntil([this] { return result.has_value(); }, 5, "callback"));
    EXPECT_EQ(result, std::optional<bool>(false));
}

TEST_F(BundleCaches, UnloadAllEndsEveryLookup) {
    PutSample();
    AssetBundleManager* m = Start();
    // Fills two of the scene lists first, so that the unload has more than the main bundles to
    // clear.
    RunSceneLoad(m->TutorialLoad(Report()));
    RunSceneLoad(m->BattleLoad(Report()));
    m->UnLoadAll();
    EXPECT_FALSE(m->HasManifestBundle());
    for (CacheList list : {CacheList::Main, CacheList::Tutorial, CacheList::Battle, CacheList::Story}) {
        EXPECT_TRUE(m->BundleNames(list).empty());
        // Only the tutorial list could have answered for guide before the unload; the other lists
        // show that asking an empty one gives none.
        EXPECT_EQ(m->Lookup<engine::Texture2D>(list, "guide", AssetBundleManager::kPictureExtensions), nullptr);
    }
    EXPECT_EQ(m->GetTexture("only_a"), nullptr);
}

}  // namespace
