#pragma once
#include "data/AssetSource.h"
#include "net/Services.h"
// Brings the game's downloadable content onto the device (the bundles of the server's download
// list and five videos), keeps the loaded bundles in four lists and serves every picture, sound
// and text asset of the game by name from them.
//
// What is new is decided by one integer preference per listed file (the version last received,
// under the file's own name); the bundle data is kept by the versioned cache of the data folder,
// so a bundle cached at its listed version is opened from disk instead of being transferred.
//
// A bundle is downloaded only with its entry of the manifest (the bundle "Android", whose entry
// "AssetBundleManifest.json" lists name, version, size and SHA-256 of every bundle), and kept
// only once its size and hash match that entry. A server file name becomes a cache key, a path
// and part of an address, so names outside the cache's rule are refused and never fetched.
#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/VersionedCache.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class Texture2D;
}  // namespace engine
struct Download_Info;

// A text entry of a bundle (txt, json, bytes, csv, xml).
struct TextAsset {
    std::string name;
    std::string text;
};

class AssetBundleManager : public engine::Behaviour, public Define::IAssetSource {
public:
    static inline AssetBundleManager* Instance = nullptr;

    // Extensions in order of preference.
    static constexpr std::array<std::string_view, 2> kPictureExtensions{"png", "jpg"};
    static constexpr std::array<std::string_view, 3> kSoundExtensions{"wav", "ogg", "mp3"};
    // The manifest bundle, and the entry for another platform that every pass skips.
    static constexpr std::string_view kManifestBundle = "Android";
    static constexpr std::string_view kSkippedBundle = "IOS";
    static constexpr std::string_view kManifestEntry = "AssetBundleManifest";

    enum class CacheList { Main, Tutorial, Battle, Story };

    using SizeAction = std::function<void(const std::string&)>;
    using EndAction = std::function<void(bool)>;
    struct LoadOutcome {
        bool ok = false;
        std::string error;  // what stopped the load; empty when ok
    };
    using LoadEnd = std::function<void(const LoadOutcome&)>;

    AssetBundleManager();
    ~AssetBundleManager() override;

    // ---- values of the scene ----
    // Base address of the videos: a video's address is this followed by its name and ".mp4".
    std::string _AndroidWebPath;
    // Tries per file (size query, video, manifest or bundle) before it counts as failed, and the
    // real-time wait between them.
    int m_Attempts = 3;
    double m_RetryDelaySeconds = 1.0;

    // ---- download state ----
    // Every listed file name, appended in list order by the size check; never cleared in a run.
    std::vector<std::string> _BundleKeys;
    const std::vector<std::string> m_VideoNames;
    // Per video version key: found new earlier in this run.
    std::map<std::string, bool, std::less<>> m_IsVideoGet;
    // Videos downloaded and installed in this run (a retried load keeps them).
    std::set<std::string, std::less<>> m_VideosStored;
    int64_t m_DownloadedByte = 0;  // progress of the load
    int64_t m_DownloadByte = 0;    // bytes of new files, from the size check
    int64_t m_TotalByte = 0;       // bytes of every file the load processes

    // What the start screen's loading bar reads.
    int64_t _DownloadedByte() const { return m_DownloadedByte; }
    int64_t _TotalByte() const { return m_TotalByte; }
    // _DownloadedByte / _TotalByte, and 1 once the load ended well (also when every size was 0).
    double LoadProgress() const;
    bool IsLoading() const { return loading_; }
    bool IsLoadDone() const { return loadDone_; }
    // The load stopped on a file that could not be fetched after every try; Load() tries again.
    bool IsLoadFailed() const { return loadFailed_; }
    const std::string& LoadError() const { return loadError_; }

    // Lets transfers reach the video folder and the download list's bundle host beside the
    // server's own bases; every size query and load asks again, so a newer list is followed.
    void AllowDownloadHosts() const;
    // Sets the keys, then (with an action) queries every size at once and calls the action once
    // with the size text of the new files. A size that cannot be learnt after every try is left out
    // of both totals and counted by the load once it is known.
    void GetDownloadSize(SizeAction sizeAction);
    // Fetches videos, manifest and bundles one at a time. Ends with onEnd (once), also on failure;
    // a new call restarts the load.
    void Load(LoadEnd onEnd = {});
    // HEAD of the address: the "Content-Length" (0 when absent), or -1 on a network or HTTP error.
    engine::Routine GetFileSize(std::string url, std::function<void(int64_t)> result);

    int GetVersion(std::string_view key) const;
    bool CheckNewVersion(std::string_view key) const;
    bool CheckNewVideoVersion(std::string_view key);
    void SaveVersion(std::string_view key, int newVer);
    // "ui_video", "tutorial_video.kr" or "tutorial_video.jp"; none for other names.
    static std::optional<std::string_view> GetVideoKey(std::string_view name);
    // Language filters of bundles (by the suffix after the first '.') and of videos (by "_kr" or
    // "_jp" in the name), against the current language or a given one.
    bool CheckLocalLanguage(std::string_view filename) const;
    bool CheckLocalLanguageWithAndroid(std::string_view filename) const;
    static bool CheckLocalLanguage(std::string_view filename, std::string_view language);
    static bool CheckLocalLanguageWithAndroid(std::string_view filename, std::string_view language);
    // Cut, never rounded: 1025 gives "1KB", 1,500,000 "1MB".
    static std::string GetByteSize(int64_t size);
    // The list a bundle of this name joins: prefixes "tutorial", "battle", "story", else main.
    static CacheList ListOfName(std::string_view name);

    // ---- per-scene loads and releases ----
    // Routines for the caller to start on an object of its own. They load the listed bundles of
    // their prefix, one at a time (tutorial and story through the language filter, battle every
    // language), and end with isEndAction(true); with false when a bundle could not be fetched
    // after every try or the manager went away.
    engine::Routine TutorialLoad(EndAction isEndAction);
    engine::Routine StoryLoad(EndAction isEndAction);
    engine::Routine BattleLoad(EndAction isEndAction);
    // Assets already taken stay alive with their holders; the manager forgets them.
    void UnLoadTutorial() override;
    void UnLoadBattle();
    void UnLoadStory();
    // Releases the manifest and every list (battle, tutorial, story, main) and forgets every
    // asset taken from them. The restart that follows destroys the scene objects holding them.
    void UnLoadAll() override;
    // The general cache in load order, as the lookups of the data layer search it.
    std::vector<const engine::Bundle*> bundles() const override;
    // The battle list, as the tile lookup of the data layer searches it.
    std::vector<const engine::Bundle*> battleBundles() const override;

    // ---- lookups ----
    // T: engine::Texture2D, engine::Sprite, engine::AudioClip or TextAsset. For each bundle of the
    // list in load order, each extension in the given order: the first entry found is returned as
    // T, or none when it is not of that kind. None too when nothing holds the name or the
    // extensions are missing. The same entry gives the same object while anything holds it.
    template <class T>
    std::shared_ptr<T> GetFromCache(std::string_view assetName, std::span<const std::string_view> extension) {
        return Lookup<T>(CacheList::Main, assetName, extension);
    }
    template <class T>
    std::shared_ptr<T> GetFromBattleCache(std::string_view assetName, std::span<const std::string_view> extension) {
        return Lookup<T>(CacheList::Battle, assetName, extension);
    }
    template <class T>
    std::shared_ptr<T> GetFromStoryCache(std::string_view assetName, std::span<const std::string_view> extension) {
        return Lookup<T>(CacheList::Story, assetName, extension);
    }
    template <class T>
    std::shared_ptr<T> GetFromTutorialCache(std::string_view assetName, std::span<const std::string_view> extension) {
        return Lookup<T>(CacheList::Tutorial, assetName, extension);
    }
    template <class T>
    std::shared_ptr<T> GetFromCache(std::string_view assetName, std::initializer_list<std::string_view> extension) {
        return Lookup<T>(CacheList::Main, assetName, {extension.begin(), extension.size()});
    }
    template <class T>
    std::shared_ptr<T> GetFromBattleCache(std::string_view assetName, std::initializer_list<std::string_view> extension) {
        return Lookup<T>(CacheList::Battle, assetName, {extension.begin(), extension.size()});
    }
    template <class T>
    std::shared_ptr<T> Lookup(CacheList list, std::string_view assetName, std::span<const std::string_view> extension);

    // The pictures and sounds the game asks for by bare name.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view assetName);
    std::shared_ptr<engine::Texture2D> GetTexture(std::string_view assetName);
    std::shared_ptr<engine::AudioClip> GetClip(std::string_view assetName);

    // Names of the bundles of a list, in load order.
    std::vector<std::string> BundleNames(CacheList list) const;
    bool HasManifestBundle() const { return m_CommandCache != nullptr; }
    const engine::VersionedCache& bundleCache() const { return cache_; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct LoadedBundle {
        std::string name;
        std::unique_ptr<engine::Bundle> bundle;
        uint64_t serial = 0;
    };
    struct FetchOutcome {
        std::unique_ptr<engine::Bundle> bundle;
        int64_t size = 0;  // bytes of the file, from the manifest
        std::string error;
    };
    struct SceneLoadState {
        bool done = false;
        bool ok = false;
    };
    using DecodedKey = std::tuple<uint64_t, std::string, int>;  // bundle serial, entry path, type

    const Download_Info* DownloadList() const;
    void SetKeys();
    // False (with one logged error per name) for a name the cache would refuse.
    bool Acceptable(const std::string& name);
    bool IsKey(std::string_view key) const;
    // A listed name the size check counts and the load fetches as a bundle of the main list or
    // the cache: not the manifest, not "IOS", not a video version key, acceptable, and taken by
    // the language filter.
    bool IsBundleFile(const std::string& name);
    const engine::ManifestEntry* FindManifestEntry(std::string_view name) const;
    std::vector<LoadedBundle>& List(CacheList list);
    const std::vector<LoadedBundle>& List(CacheList list) const;
    void Append(CacheList list, std::string name, std::unique_ptr<engine::Bundle> bundle);
    void Release(CacheList list);
    void FreeUnusedAssets();
    void Forget(uint64_t serial);
    // The size a finished file adds to the progress; counts it in the total when the size check
    // could not.
    int64_t SettleSize(const std::string& url, int64_t asked, int64_t actual);
    void FinishLoad(const LoadEnd& onEnd, std::string error);

    engine::Routine GetTotalFileSize(SizeAction sizeAction);
    engine::Routine QuerySize(std::string url, int64_t* size);
    engine::Routine LoadAssetBundles(LoadEnd onEnd);
    engine::Routine VideoDownload(std::string url, std::string key, int version, std::string* error);
    engine::Routine ManifestDownload(std::string url, std::string name, int version, std::string* error);
    engine::Routine BundleDownload(std::string url, std::string key, int version, std::string* error);
    // Opens name at version from the cache, or downloads and checks it first.
    engine::Routine FetchBundle(std::string url, std::string name, int version, int64_t base, bool progress,
                                FetchOutcome* out);
    engine::Routine CachedLoad(std::string url, std::string name, int version, std::string* error);
    engine::Routine SceneLoadInner(std::string prefix, bool filter, std::shared_ptr<SceneLoadState> state);
    static engine::Routine SceneLoad(engine::Handle<AssetBundleManager> self, std::string prefix, bool filter,
                                     EndAction isEndAction);
    engine::Routine RetryPause(int attempt);

    template <class T>
    std::shared_ptr<T> Take(const LoadedBundle& bundle, const engine::AssetInfo& asset);

    engine::VersionedCache cache_;
    std::filesystem::path videoFolder_;

    std::vector<LoadedBundle> m_AssetBundleCache;
    std::vector<LoadedBundle> m_TutorialCache;
    std::vector<LoadedBundle> m_BattleCache;
    std::vector<LoadedBundle> m_StoryCache;
    std::unique_ptr<engine::Bundle> m_CommandCache;
    std::optional<engine::Manifest> manifest_;
    uint64_t nextSerial_ = 1;
    std::map<DecodedKey, std::weak_ptr<void>> decoded_;

    std::set<std::string, std::less<>> refused_;
    // Sizes the size check learnt, by address; an address it could not size is absent.
    std::map<std::string, int64_t, std::less<>> checkedSizes_;
    engine::RoutineHandle loadRoutine_;
    bool loading_ = false;
    bool loadDone_ = false;
    bool loadFailed_ = false;
    std::string loadError_;
};
