/*
 * Runs the asset manager's size query and full load against a local file server and checks what is
 * requested, stored and counted. A test fills the server folder, publishes the download list and
 * manifest, has a manager compute the size text, then loads and inspects the outcome. The cached
 * files and the version keys in Prefs survive a restart of the fixture, which is how second
 * starts, updates and damaged caches are played through. The record of requests begins anew at a
 * restart, so the later checks see only the new run.
 */
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/settings/Settings.h"
#include "net/Server.h"
#include "tests/boot/DownloadFixture.h"

#include <algorithm>

namespace {

using boot_test::MakePng;
using boot_test::Noise;
using engine::Prefs;

// Keeps the bytes of the bundles a Korean player loads, because the sample's sizes are derived
// from them and one test puts the original bytes back on the server.
class AssetDownload : public boot_test::DownloadFixture {
protected:
    // A Korean player's content: three videos of their language and "Comp", a main bundle, one
    // per language, a tutorial bundle, and the version keys of the videos.
    void PutSample() {
        // Each bundle's picture has another width, so the width of a loaded picture tells which
        // bundle it came from: 5 is the Korean title, 7 the Japanese one.
        ui = PutBundle("ui_main", 1, {{"icon.png", MakePng(3)}});
        uiKr = PutBundle("ui.kr", 1, {{"title.png", MakePng(5)}});
        PutBundle("ui.jp", 1, {{"title.png", MakePng(7)}});
        tutorial = PutBundle("tutorial_01", 1, {{"guide.png", MakePng(2)}});
        List("IOS", 1);
        // Videos have no list entry under their own names. Comp is versioned by ui_video, while
        // intro_kr and end_kr share tutorial_video.kr and the two Japanese ones share
        // tutorial_video.jp.
        List("ui_video", 1);
        List("tutorial_video.kr", 1);
        List("tutorial_video.jp", 1);
        PutVideo("intro_kr", Noise(2000, 1));
        PutVideo("end_kr", Noise(1500, 2));
        PutVideo("intro_jp", Noise(4000, 3));
        PutVideo("end_jp", Noise(4000, 4));
        // "Comp" makes the Korean total exactly 2 MiB and 4000 bytes: the text reads "2MB".
        const size_t others = ui.size() + uiKr.size() + tutorial.size() + 2000 + 1500;
        // Comp fills up whatever the three bundles and the 3500 bytes of Korean videos leave of
        // 2101152 bytes, so the total stays fixed even if the size of the packed bundles changes.
        PutVideo("Comp", Noise(2 * 1048576 + 4000 - others, 5));
        Publish();
    }
    // The sum of ui_main, ui.kr, tutorial_01, Comp, intro_kr and end_kr. The Japanese bundle and
    // videos are no part of it.
    int64_t KoreanTotal() const { return 2 * 1048576 + 4000; }

    std::string ui, uiKr, tutorial;
};

TEST_F(AssetDownload, TheSizeTextCountsNewAndChangedFilesAndNothingCached) {
    PutSample();
    AssetBundleManager* m = MakeManager();
    EXPECT_EQ(SizeText(m), "2MB");
    // The text is cut to whole units, so the exact byte counts are checked beside it: bytes still
    // to fetch, and bytes of the whole content. On a first start the two are equal.
    EXPECT_EQ(m->m_DownloadByte, KoreanTotal());
    EXPECT_EQ(m->_TotalByte(), KoreanTotal());
    // Neither the manifest nor "IOS" nor the other language is asked for.
    const auto heads = FileRequests("HEAD");
    // One query for each file of the Korean total: three bundles and three videos.
    EXPECT_EQ(heads.size(), 6u);
    EXPECT_EQ(std::count(heads.begin(), heads.end(), "bundles/Android"), 0);
    EXPECT_EQ(std::count(heads.begin(), heads.end(), "bundles/ui.jp"), 0);
    EXPECT_EQ(std::count(heads.begin(), heads.end(), "video/intro_jp.mp4"), 0);
    ASSERT_TRUE(LoadAll(m).ok);

    Restart();
    AssetBundleManager* again = MakeManager();
    EXPECT_EQ(SizeText(again), "0");
    EXPECT_EQ(again->_TotalByte(), KoreanTotal()) << "cached files still count in the total";

    // A new version of one bundle: only its bytes are new.
    const std::string changed = PutBundle("ui.kr", 2, {{"title.png", MakePng(6)}, {"note.txt", "v2"}});
    // The list now names version 2 of ui.kr while Prefs holds 1, which makes this one bundle new
    // again.
    Publish();
    Restart();
    AssetBundleManager* third = MakeManager();
    // Up to 1024 the size text is the plain number without a unit, so the comparison below can be
    // exact to the byte.
    ASSERT_LT(changed.size(), 1024u);
    EXPECT_EQ(SizeText(third), std::to_string(changed.size()));
}

TEST_F(AssetDownload, TheLoadStoresEveryVersionAndOpensTheBundlesOfThePlayersLanguage) {
    PutSample();
    AssetBundleManager* m = Start();

    EXPECT_EQ(Prefs::GetInt("Android"), 1);
    EXPECT_EQ(Prefs::GetInt("ui_main"), 1);
    EXPECT_EQ(Prefs::GetInt("ui.kr"), 1);
    EXPECT_EQ(Prefs::GetInt("tutorial_01"), 1);
    EXPECT_EQ(Prefs::GetInt("ui_video"), 1);
    EXPECT_EQ(Prefs::GetInt("tutorial_video.kr"), 1);
    // A file counts as new while its stored version is below the listed one. A key written for a
    // file that was not fetched would hide that file after a change of language.
    EXPECT_FALSE(Prefs::HasKey("ui.jp"));
    EXPECT_FALSE(Prefs::HasKey("tutorial_video.jp"));
    EXPECT_FALSE(Prefs::HasKey("IOS"));

    // Main bundles stay open in list order; the tutorial bundle is only stored for its scene.
    EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main), (std::vector<std::string>{"ui_main", "ui.kr"}));
    EXPECT_TRUE(m->BundleNames(AssetBundleManager::CacheList::Tutorial).empty());
    EXPECT_TRUE(m->bundleCache().Has("tutorial_01", 1));
    EXPECT_TRUE(m->HasManifestBundle());
    // Both language bundles carry an entry named title, so finding one is not enough; its width
    // has to be checked too.
    auto title = m->GetFromCache<engine::Texture2D>("title", AssetBundleManager::kPictureExtensions);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->width(), 5) << "the Korean bundle's picture";

    const auto folder = h.dataFolder();
    EXPECT_EQ(boot_test::ReadFile(folder / "intro_kr.mp4"), Noise(2000, 1));
    EXPECT_EQ(boot_test::ReadFile(folder / "end_kr.mp4"), Noise(1500, 2));
    EXPECT_TRUE(std::filesystem::exists(folder / "Comp.mp4"));
    EXPECT_FALSE(std::filesystem::exists(folder / "intro_jp.mp4"));

    // Holds only if every file was counted once with its true size, which is also what lets the
    // progress end at exactly 1.0.
    EXPECT_EQ(m->_DownloadedByte(), m->_TotalByte());
    EXPECT_EQ(m->LoadProgress(), 1.0);
    EXPECT_TRUE(m->IsLoadDone());
}

TEST_F(AssetDownload, ASecondStartDownloadsNothing) {
    PutSample();
    Start();
    Restart();
    AssetBundleManager* m = MakeManager();
    EXPECT_EQ(SizeText(m), "0");
    ASSERT_TRUE(LoadAll(m).ok);
    EXPECT_TRUE(FileRequests("GET").empty()) << "every file came from disk";
    EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main), (std::vector<std::string>{"ui_main", "ui.kr"}));
    // Nothing was transferred, yet the counts agree: files taken from the cache count as
    // downloaded, so the progress can still reach its end.
    EXPECT_EQ(m->_DownloadedByte(), m->_TotalByte());
}

// A cached file damaged between two starts (cut short, or bytes changed on the disk) would fail
// at every later start; the next start fetches it again, and only it.
TEST_F(AssetDownload, ADamagedCachedFileIsFetchedAgainOnTheNextStart) {
    // One way to spoil the cache: file finds the target below the data folder, spoil changes it in
    // place, and fetchedAgain is the single route the next start may fetch. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Damage {
        const char* what;
        std::filesystem::path (*file)(const std::filesystem::path& data);
        void (*spoil)(const std::filesystem::path& file);
        const char* fetchedAgain;
    };
    const std::vector<Damage> damages = {
        {"a truncated video", [](const std::filesystem::path& d) { return d / "intro_kr.mp4"; },
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); },
         "video/intro_kr.mp4"},
        {"a byte changed inside a cached bundle, same size",
         [](const std::filesystem::path& d) { return d / "bundles" / "ui_main" / "1.zip"; },
         [](const std::filesystem::path& f) {
             std::string bytes = boot_test::ReadFile(f);
             // Flips one bit in the middle and keeps the length, so a comparison of sizes alone
             // would not notice the damage.
             bytes[bytes.size() / 2] ^= 0x01;
             assets_test::WriteFile(f, bytes);
         },
         "bundles/ui_main"},
        {"a cached bundle cut short",
         [](const std::filesystem::path& d) { return d / "bundles" / "ui.kr" / "1.zip"; },
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1); },
         "bundles/ui.kr"},
    };
    PutSample();
    Start();
    // Each pass ends with the file whole again, so one start at the top serves all the damages and
    // every pass begins with a complete cache.
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const std::filesystem::path file = d.file(h.dataFolder());
        const std::string whole = boot_test::ReadFile(file);
        d.spoil(file);
        // Guards the test itself: if spoil changed nothing, the checks below would say nothing
        // about repair.
        ASSERT_NE(boot_test::ReadFile(file), whole);

        Restart();
        AssetBundleManager* m = MakeManager();
        SizeText(m);
        ASSERT_TRUE(LoadAll(m).ok);
        // Comparing the whole list also catches a file fetched twice, not just a wrong one.
        EXPECT_EQ(FileRequests("GET"), std::vector<std::string>{d.fetchedAgain}) << "only the damaged file";
        EXPECT_EQ(boot_test::ReadFile(file), whole);
        EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main), (std::vector<std::string>{"ui_main", "ui.kr"}));
        EXPECT_EQ(m->_DownloadedByte(), m->_TotalByte());
    }
}

TEST_F(AssetDownload, EnglishTakesTheJapaneseBundlesAndVideos) {
    PutSample();
    // Set before the manager is made, so both the size query and the load filter by English, which
    // shares the jp files with Japanese.
    Localization::SetCurrentLanguage("English");
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    ASSERT_TRUE(LoadAll(m).ok);
    EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main), (std::vector<std::string>{"ui_main", "ui.jp"}));
    EXPECT_TRUE(std::filesystem::exists(h.dataFolder() / "intro_jp.mp4"));
    EXPECT_TRUE(std::filesystem::exists(h.dataFolder() / "end_jp.mp4"));
    EXPECT_FALSE(std::filesystem::exists(h.dataFolder() / "intro_kr.mp4"));
    EXPECT_EQ(Prefs::GetInt("tutorial_video.jp"), 1);
}

TEST_F(AssetDownload, VideosSharingANewKeyAreBothFetchedAndAVideoWithoutAKeyEveryTime) {
    PutSample();
    // Without its ui_video entry Comp has no listed version to compare with, so no start can find
    // it current.
    listed.erase(std::remove_if(listed.begin(), listed.end(), [](const Listed& l) { return l.name == "ui_video"; }),
                 listed.end());
    Publish();
    Start();
    EXPECT_EQ(CountOf("GET", "video/intro_kr.mp4"), 1);
    EXPECT_EQ(CountOf("GET", "video/end_kr.mp4"), 1) << "the key went current with intro_kr, yet end_kr comes too";
    // A version is saved only for a listed name, so the missing key is also why the next start
    // takes Comp as new again.
    EXPECT_FALSE(Prefs::HasKey("ui_video"));

    Restart();
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    // intro_kr and end_kr are current by now, so the bytes still to fetch are exactly the served
    // size of Comp.
    EXPECT_EQ(m->m_DownloadByte, static_cast<int64_t>(std::filesystem::file_size(files.path() / "video" / "Comp.mp4")));
    ASSERT_TRUE(LoadAll(m).ok);
    EXPECT_EQ(FileRequests("GET"), (std::vector<std::string>{"video/Comp.mp4"}));
}

TEST_F(AssetDownload, AFileNameOutsideTheCacheRuleIsRefusedAndNeverFetched) {
    PutSample();
    // One name climbs out at its beginning and the other from inside a folder, so a check of the
    // first characters alone would let the second through.
    List("../../prefs", 9);
    List("ui/../../x", 9);
    Publish();
    AssetBundleManager* m = Start();
    for (std::string bad : {"../../prefs", "ui/../../x"}) {
        EXPECT_FALSE(Prefs::HasKey(bad)) << bad;
        // Both words must stand in the same line; a skip message about some other file does not
        // count.
        const bool named = std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return line.find("skipped") != std::string::npos && line.find(bad) != std::string::npos;
        });
        EXPECT_TRUE(named) << "a logged error names " << bad;
    }
    // Looks at requests of every kind, so a mere size query for such a name would fail the test as
    // well.
    for (const auto& r : server.requests()) EXPECT_EQ(r.route.find(".."), std::string::npos) << r.route;
    // A refused name costs only itself: the other listed bundles still load.
    EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main), (std::vector<std::string>{"ui_main", "ui.kr"}));
}

TEST_F(AssetDownload, ABundleWhoseHashDiffersFromTheManifestIsRefusedRetriedAndNotKept) {
    PutSample();
    // Same size, one byte changed: only the hash can tell.
    std::string tampered = ui;
    tampered[tampered.size() / 2] ^= 0x20;
    // Written straight to the served file, without a new Publish, so the manifest keeps the hash
    // of the original bytes.
    assets_test::WriteFile(BundleFile("ui_main"), tampered);

    AssetBundleManager* m = MakeManager();
    SizeText(m);
    const AssetBundleManager::LoadOutcome outcome = LoadAll(m);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(m->IsLoadFailed());
    EXPECT_NE(outcome.error.find("ui_main"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("SHA-256"), std::string::npos) << outcome.error;
    // A wrong hash is handled like a failed transfer: the bundle is fetched anew until all
    // m_Attempts tries are used up.
    EXPECT_EQ(CountOf("GET", "bundles/ui_main"), m->m_Attempts);
    EXPECT_TRUE(m->bundleCache().Versions("ui_main").empty());
    // With neither a cached file nor a stored version, the next load sees the bundle as new and
    // asks for it again.
    EXPECT_FALSE(Prefs::HasKey("ui_main"));
    EXPECT_LT(m->LoadProgress(), 1.0);

    // The start screen's retry: the right bytes now arrive and are kept.
    assets_test::WriteFile(BundleFile("ui_main"), ui);
    // The same manager loads again without a restart, so a failed load must leave it in a state
    // from which it can begin anew.
    EXPECT_TRUE(LoadAll(m).ok);
    EXPECT_TRUE(m->bundleCache().Has("ui_main", 1));
    EXPECT_EQ(Prefs::GetInt("ui_main"), 1);
    EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main), (std::vector<std::string>{"ui_main", "ui.kr"}));
}

TEST_F(AssetDownload, ACutTransferIsTriedAgain) {
    PutSample();
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    // Spoils the step's size query (which has no body to cut) and its transfer.
    server.SetFault("files/bundles/ui.kr", tools::Fault{.truncateAfter = 40, .times = 2});
    ASSERT_TRUE(LoadAll(m).ok);
    // The first transfer is the cut one, so at least one more is needed to get the whole bundle.
    EXPECT_GE(CountOf("GET", "bundles/ui.kr"), 2);
    EXPECT_TRUE(m->bundleCache().Has("ui.kr", 1));
    // The bytes that arrived before the cut must not stay in the count, or the sum would pass the
    // total.
    EXPECT_EQ(m->_DownloadedByte(), m->_TotalByte());
}

TEST_F(AssetDownload, AFailedStepReportsTheFailureInsteadOfWaitingForever) {
    PutSample();
    List("ui_extra", 1);  // listed, but neither served nor in the manifest
    Publish();
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    const AssetBundleManager::LoadOutcome outcome = LoadAll(m);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find("ui_extra"), std::string::npos) << outcome.error;
    // The callback and the manager's own state give the same text, so a screen may read either.
    EXPECT_EQ(m->LoadError(), outcome.error);
    EXPECT_FALSE(m->IsLoading());
    EXPECT_FALSE(Prefs::HasKey("ui_extra"));

    PutBundle("ui_extra", 1, {{"extra.txt", "x"}});
    // The manifest's version rises to 2 above the stored 1, so the running manager fetches the new
    // manifest and with it the entry for ui_extra.
    Publish(2);  // a new manifest lists it
    EXPECT_TRUE(LoadAll(m).ok);
    EXPECT_EQ(m->BundleNames(AssetBundleManager::CacheList::Main),
              (std::vector<std::string>{"ui_main", "ui.kr", "ui_extra"}));
}

TEST_F(AssetDownload, AFailedSizeQueryIsAskedAgainAndNeverAddsMinusOne) {
    PutSample();
    AssetBundleManager* m = MakeManager();
    // Fails the first size query for this video only; the second one is answered.
    server.SetFault("files/video/end_kr.mp4", tools::Fault{.status = 500, .times = 1});
    EXPECT_EQ(SizeText(m), "2MB");
    // The text could not show an error of one byte, since 2101151 bytes also read 2MB. The exact
    // total can.
    EXPECT_EQ(m->_TotalByte(), KoreanTotal());
    EXPECT_EQ(CountOf("HEAD", "video/end_kr.mp4"), 2);
}

TEST_F(AssetDownload, ASizeUnknownAfterEveryTryIsCountedByTheLoadOnceKnown) {
    PutSample();
    AssetBundleManager* m = MakeManager();
    // Three faults use up every try of the size query, so SizeText ends with this one size
    // unknown.
    server.SetFault("files/video/end_kr.mp4", tools::Fault{.status = 500, .times = 3});
    EXPECT_EQ(SizeText(m), "2MB") << "2 MiB + 4000 - 1500 bytes";
    // The unknown video is left out altogether: 2101152 - 1500 = 2099652 bytes, still above the
    // 2097152 of 2 MiB.
    EXPECT_EQ(m->_TotalByte(), KoreanTotal() - 1500);
    ASSERT_TRUE(LoadAll(m).ok);
    // The load's own step for the video learns its size and adds the 1500 bytes, so the total is
    // complete again before the counts are compared.
    EXPECT_EQ(m->_TotalByte(), KoreanTotal());
    EXPECT_EQ(m->_DownloadedByte(), KoreanTotal());
}

TEST_F(AssetDownload, TheResourceProgressGrowsToOneHundredPercent) {
    PutSample();
    // Comp is almost 2 MiB, so at 4 MiB a second its transfer takes about half a second and
    // spreads over many frames.
    server.SetFault("files/video/Comp.mp4", tools::Fault{.bytesPerSecond = 4 * 1048576});
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    bool ended = false;
    // Set only by a successful end, so a failed load shows up as a wait that runs out.
    m->Load([&](const AssetBundleManager::LoadOutcome& o) { ended = o.ok; });
    std::vector<int64_t> seen;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Stores a value only when it changed, and does so before it reports the end, so the
            // last entry is the final count.
            if (seen.empty() || seen.back() != m->_DownloadedByte()) seen.push_back(m->_DownloadedByte());
            return ended;
        },
        60, "end of the load"));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
    EXPECT_GT(seen.size(), 3u) << "the trickled video shows partial progress";
    EXPECT_EQ(seen.back(), KoreanTotal());
    EXPECT_EQ(m->_DownloadedByte(), m->_TotalByte());
    EXPECT_EQ(m->LoadProgress(), 1.0);
}

}  // namespace

namespace {

// A load that stopped on a bundle is asked again after the retry alert; the videos it already put
// in place are kept, also those that share a version key (which stays "new" for the whole run).
TEST_F(AssetDownload, ARetriedLoadDoesNotFetchTheVideosItAlreadyStored) {
    PutSample();
    List("ui_extra", 1);  // listed, but neither served nor in the manifest: the first load stops
    Publish();
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    // The load has to fail here, for the retry is what the test is about. The videos are already
    // in place by then.
    ASSERT_FALSE(LoadAll(m).ok);
    for (const char* video : {"video/Comp.mp4", "video/intro_kr.mp4", "video/end_kr.mp4"}) {
        EXPECT_EQ(CountOf("GET", video), 1) << video;
    }

    PutBundle("ui_extra", 1, {{"extra.txt", "x"}});
    Publish(2);
    ASSERT_TRUE(LoadAll(m).ok);
    for (const char* video : {"video/Comp.mp4", "video/intro_kr.mp4", "video/end_kr.mp4"}) {
        // There was no restart, so the counts cover both loads: 1 means the retry took the stored
        // file.
        EXPECT_EQ(CountOf("GET", video), 1) << video << " was fetched again";
    }
    EXPECT_EQ(m->_DownloadedByte(), m->_TotalByte());
}

// With a server object, transfers go to its own bases, the video folder and the bundle host the
// download list names (here another server than the game's), and nowhere else.
TEST_F(AssetDownload, BundlesComeFromTheListedHostAndOtherAddressesAreRefused) {
    // Plays the game's server, while the fixture's server keeps the bundles and videos. All
    // configured bases point here, so the bundle host is known from the download list alone.
    tools::RecordedServer api;
    ASSERT_TRUE(api.Start());
    engine::Settings& s = engine::Settings::Global();
    s.Set("server.type", "0");
    s.Set("server.dev_url", api.baseUrl());
    s.Set("server.dev_notice_url", api.baseUrl() + "files/notice/");
    s.Set("server.dev_shop_url", api.baseUrl() + "files/shop/");
    PutSample();
    Server::Spawn();
    // Assigned after Spawn and before the manager is made, so that the manager finds this store
    // whatever Spawn left in Instance.
    ServerData::Instance = &store;  // the fixture's store holds the download list
    AssetBundleManager* m = MakeManager();
    SizeText(m);
    const AssetBundleManager::LoadOutcome outcome = LoadAll(m);
    EXPECT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(CountOf("GET", "bundles/ui_main"), 1) << "fetched from the listed host";
    EXPECT_EQ(CountOf("GET", "video/intro_kr.mp4"), 1) << "fetched from the video folder";

    // Another folder of the listed host, another port, and a path that begins in the bundle folder
    // but climbs into the video folder. The last is refused although both folders are allowed by
    // themselves.
    for (const std::string& url : {server.filesUrl() + "notice/a.png", std::string("http://127.0.0.1:9/x"),
                                   server.filesUrl() + "bundles/../video/Comp.mp4"}) {
        // Asks the HTTP client directly, so the refusal is shown to lie in the client and not in
        // the manager's choice of files.
        engine::http::Request r = engine::http::HttpClient::Instance().Get(url);
        ASSERT_TRUE(h.RunUntil([&] { return r.done(); }, 5, "the refusal"));
        EXPECT_NE(r.result().error.find("not a configured server"), std::string::npos) << url;
    }
    // The refusal comes before anything is sent: the server has not seen the request.
    EXPECT_EQ(CountOf("GET", "notice/a.png"), 0);
}

}  // namespace
