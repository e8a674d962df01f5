// The four bundle lists: per-scene loads, releases and the lookups by name.
#include "boot/AssetBundleManager.h"

#include "data/ServerData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Ties a C++ type to the asset kind it is read from and to a tag for the decoded-asset table.
// Texture2D and Sprite share the Texture kind, so their tags 0 and 1 are what keeps the two forms
// of one picture apart. The primary template has no body, so an unlisted type does not compile.
template <class T>
struct AssetType;
template <>
struct AssetType<engine::Texture2D> {
    static constexpr int kTag = 0;
    static constexpr engine::AssetKind kKind = engine::AssetKind::Texture;
};
template <>
struct AssetType<engine::Sprite> {
    static constexpr int kTag = 1;
    static constexpr engine::AssetKind kKind = engine::AssetKind::Texture;
};
template <>
struct AssetType<engine::AudioClip> {
    static constexpr int kTag = 2;
    static constexpr engine::AssetKind kKind = engine::AssetKind::Audio;
};
template <>
struct AssetType<TextAsset> {
    static constexpr int kTag = 3;
    static constexpr engine::AssetKind kKind = engine::AssetKind::Text;
};

// There is no specialization for Sprite: Take makes sprites from a decoded texture and does not
// come here for them.
template <class T>
std::shared_ptr<T> Decode(const std::vector<std::uint8_t>& bytes, const engine::AssetInfo& asset);

template <>
std::shared_ptr<engine::Texture2D> Decode(const std::vector<std::uint8_t>& bytes, const engine::AssetInfo& asset) {
    return engine::Texture2D::Decode(bytes, asset.name);
}

template <>
std::shared_ptr<engine::AudioClip> Decode(const std::vector<std::uint8_t>& bytes, const engine::AssetInfo& asset) {
    // Decoding sound can fail with a message; it is logged with the asset's path, and the caller
    // just sees a null pointer.
    auto clip = engine::AudioClip::Decode(bytes, asset.name);
    if (clip) return clip.value();
    engine::Log::Warning("sound {}: {}", asset.path, clip.error());
    return nullptr;
}

template <>
std::shared_ptr<TextAsset> Decode(const std::vector<std::uint8_t>& bytes, const engine::AssetInfo& asset) {
    // The bytes are copied as they are, without any conversion of the encoding.
    return std::make_shared<TextAsset>(TextAsset{asset.name, std::string(bytes.begin(), bytes.end())});
}

}  // namespace

std::vector<AssetBundleManager::LoadedBundle>& AssetBundleManager::List(CacheList list) {
    switch (list) {
        case CacheList::Tutorial: return m_TutorialCache;
        case CacheList::Battle: return m_BattleCache;
        case CacheList::Story: return m_StoryCache;
        case CacheList::Main: break;
    }
    // Main leaves the switch and ends here, so each path returns a list.
    return m_AssetBundleCache;
}

const std::vector<AssetBundleManager::LoadedBundle>& AssetBundleManager::List(CacheList list) const {
    // Reuses the one switch for const callers. The non-const List changes nothing itself, and the
    // result goes out as a const reference again.
    return const_cast<AssetBundleManager*>(this)->List(list);
}

std::vector<std::string> AssetBundleManager::BundleNames(CacheList list) const {
    std::vector<std::string> names;
    for (const LoadedBundle& b : List(list)) names.push_back(b.name);
    return names;
}

// Keeps names unique within a list and gives each stored bundle a fresh serial. Decoded assets are
// keyed by serial, so a replaced bundle cannot answer with assets of its predecessor. The
// replacement also keeps its place, which matters because Lookup takes the first match in list
// order.
void AssetBundleManager::Append(CacheList list, std::string name, std::unique_ptr<engine::Bundle> bundle) {
    auto& bundles = List(list);
    // A load that is run again replaces its bundles in place instead of listing them twice.
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const LoadedBundle& b) { return b.name == name; });
    if (it != bundles.end()) {
        // Must come before the serial is overwritten below, or the old entries could no longer be
        // found.
        Forget(it->serial);
        it->bundle = std::move(bundle);
        it->serial = nextSerial_++;
        return;
    }
    bundles.push_back({std::move(name), std::move(bundle), nextSerial_++});
}

// The first part of a decoded_ key is the bundle's serial. Only table entries go; assets someone
// still holds live on through their shared pointers.
void AssetBundleManager::Forget(uint64_t serial) {
    std::erase_if(decoded_, [serial](const auto& entry) { return std::get<0>(entry.first) == serial; });
}

// The table holds weak pointers, so this drops entries whose asset has already gone and takes
// nothing away from a holder.
void AssetBundleManager::FreeUnusedAssets() {
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.expired(); });
}

void AssetBundleManager::Release(CacheList list) {
    // The serials are read from the list, so this has to run before the list is cleared.
    for (const LoadedBundle& b : List(list)) Forget(b.serial);
    List(list).clear();
    FreeUnusedAssets();
}

void AssetBundleManager::UnLoadTutorial() { Release(CacheList::Tutorial); }
void AssetBundleManager::UnLoadBattle() { Release(CacheList::Battle); }
void AssetBundleManager::UnLoadStory() { Release(CacheList::Story); }

// The whole decoded table is emptied at the end, so no bundle needs its own Forget. With the
// manifest gone, FetchBundle can serve only cached bundles until ManifestDownload has run again.
void AssetBundleManager::UnLoadAll() {
    m_CommandCache.reset();
    manifest_.reset();
    for (CacheList list : {CacheList::Battle, CacheList::Tutorial, CacheList::Story, CacheList::Main}) List(list).clear();
    decoded_.clear();
}

// ---------------------------------------------------------------- per-scene loads

engine::Routine AssetBundleManager::CachedLoad(std::string url, std::string name, int version, std::string* error) {
    std::string why;
    for (int attempt = 1; attempt <= m_Attempts; ++attempt) {
        FetchOutcome fetched;
        // Base 0 and no progress: loads for a scene leave the downloaded-byte counter alone.
        co_await FetchBundle(url, name, version, 0, false, &fetched);
        if (fetched.bundle) {
            SaveVersion(name, version);
            // The list is chosen by the bundle's name, not by the scene load that asked. On this
            // path *error stays untouched, and the caller takes an empty string as success.
            Append(ListOfName(name), name, std::move(fetched.bundle));
            co_return;
        }
        why = std::move(fetched.error);
        engine::Log::Warning("bundle {} (try {} of {}): {}", name, attempt, m_Attempts, why);
        co_await RetryPause(attempt);
    }
    *error = fmt::format("bundle {}: {}", name, why);
}

// Loads the files whose names begin with the prefix, one after the other, and reports through the
// shared state. The first failure ends the run with ok still false; bundles added before it stay
// in their list, and a repeated load replaces them by name. When no file matches, the load counts
// as successful.
engine::Routine AssetBundleManager::SceneLoadInner(std::string prefix, bool filter,
                                                   std::shared_ptr<SceneLoadState> state) {
    AllowDownloadHosts();
    std::vector<File_info> files;
    std::string host;
    // The entries are copied because the loop below waits on downloads, and pointers into the list
    // could go stale meanwhile.
    if (const Download_Info* list = DownloadList()) {
        host = list->host;
        for (const auto& file : list->file) files.push_back(*file);
    }
    for (const File_info& file : files) {
        if (!file.file_name.starts_with(prefix) || !Acceptable(file.file_name)) continue;
        if (filter && !CheckLocalLanguage(file.file_name)) continue;
        // "tutorial_video.kr" and its kin are version entries of the videos, not bundles.
        if (file.file_name == "tutorial_video.kr" || file.file_name == "tutorial_video.jp") continue;
        std::string error;
        co_await CachedLoad(host + "/" + file.file_name, file.file_name, file.ver, &error);
        if (!error.empty()) {
            engine::Log::Error("{} load stopped: {}", prefix, error);
            state->done = true;
            co_return;
        }
    }
    state->ok = true;
    state->done = true;
}

engine::Routine AssetBundleManager::SceneLoad(engine::Handle<AssetBundleManager> self, std::string prefix, bool filter,
                                              EndAction isEndAction) {
    // The bundles are fetched by a routine of the manager, so nothing here outlives it; this side
    // only waits, and gives up when the manager goes first.
    auto state = std::make_shared<SceneLoadState>();
    if (AssetBundleManager* manager = self.Get()) {
        const engine::RoutineHandle inner = manager->StartRoutine(manager->SceneLoadInner(prefix, filter, state));
        // A load that has already ended is not running either, so done is tested first. For a
        // refused routine ok stays false, and the caller is told of a failure.
        if (!state->done && !manager->IsRunning(inner)) state->done = true;  // refused: the manager is inactive
    }
    if (self && !state->done) {
        // Both the state and the handle are captured by value, so the condition can still be
        // checked after the manager is gone.
        auto finished = engine::WaitUntil([state, self] { return state->done || !self; });
        co_await finished;
    }
    // The callback also runs when the manager has vanished, but then with false, even if the
    // bundles had been loaded.
    if (isEndAction) isEndAction(state->ok && self);
}

engine::Routine AssetBundleManager::TutorialLoad(EndAction isEndAction) {
    return SceneLoad(this, "tutorial", true, std::move(isEndAction));
}

engine::Routine AssetBundleManager::StoryLoad(EndAction isEndAction) {
    return SceneLoad(this, "story", true, std::move(isEndAction));
}

engine::Routine AssetBundleManager::BattleLoad(EndAction isEndAction) {
    // Battle bundles are not filtered by language, unlike those of the tutorial and the story.
    return SceneLoad(this, "battle", false, std::move(isEndAction));
}

// ---------------------------------------------------------------- lookups

template <class T>
std::shared_ptr<T> AssetBundleManager::Take(const LoadedBundle& bundle, const engine::AssetInfo& asset) {
    // Asking for the wrong type, such as an AudioClip from a picture, ends here instead of feeding
    // the bytes to the wrong decoder.
    if (asset.kind != AssetType<T>::kKind) return nullptr;
    DecodedKey key{bundle.serial, asset.path, AssetType<T>::kTag};
    // The tag in the key records the type the entry was stored as, which is what makes the static
    // cast correct. An entry whose asset has expired is passed over and decoded afresh.
    if (auto it = decoded_.find(key); it != decoded_.end())
        if (auto held = it->second.lock()) return std::static_pointer_cast<T>(held);

    std::shared_ptr<T> made;
    if constexpr (std::is_same_v<T, engine::Sprite>) {
        // The texture goes through the same table under its own tag, so a sprite and a direct
        // texture lookup of one asset can share a single decoded picture.
        if (auto texture = Take<engine::Texture2D>(bundle, asset)) {
            made = engine::Sprite::FromTexture(std::move(texture));
            made->SetName(asset.name);
        }
    } else {
        auto bytes = bundle.bundle->Read(asset);
        if (!bytes) {
            engine::Log::Warning("{}", bytes.error());
            return nullptr;
        }
        made = Decode<T>(bytes.value(), asset);
    }
    // Failures are not remembered, so the next lookup tries again. The table keeps only a weak
    // reference: a caller that drops the result lets the asset go.
    if (made) decoded_[std::move(key)] = made;
    return made;
}

template <class T>
std::shared_ptr<T> AssetBundleManager::Lookup(CacheList list, std::string_view assetName,
                                              std::span<const std::string_view> extension) {
    if (extension.empty()) return nullptr;
    // Bundles are searched in list order and, within each, extensions in the order given. The
    // first asset found decides the result, even if Take then returns null for it.
    for (const LoadedBundle& b : List(list)) {
        // A bundle that is not loaded ends the whole search; later bundles in the list are not
        // tried.
        if (!b.bundle || !b.bundle->IsLoaded()) return nullptr;
        for (std::string_view ext : extension)
            if (const engine::AssetInfo* asset = b.bundle->Find(assetName, ext)) return Take<T>(b, *asset);
    }
    return nullptr;
}

// The template's body lives in this source file, so other files can link only against the types
// instantiated here. A new type needs its AssetType, a Decode and a line in this group.
template std::shared_ptr<engine::Texture2D> AssetBundleManager::Lookup(CacheList, std::string_view,
                                                                       std::span<const std::string_view>);
template std::shared_ptr<engine::Sprite> AssetBundleManager::Lookup(CacheList, std::string_view,
                                                                    std::span<const std::string_view>);
template std::shared_ptr<engine::AudioClip> AssetBundleManager::Lookup(CacheList, std::string_view,
                                                                       std::span<const std::string_view>);
template std::shared_ptr<TextAsset> AssetBundleManager::Lookup(CacheList, std::string_view,
                                                               std::span<const std::string_view>);

std::shared_ptr<engine::Sprite> AssetBundleManager::GetSprite(std::string_view assetName) {
    return GetFromCache<engine::Sprite>(assetName, kPictureExtensions);
}

std::shared_ptr<engine::Texture2D> AssetBundleManager::GetTexture(std::string_view assetName) {
    return GetFromCache<engine::Texture2D>(assetName, kPictureExtensions);
}

std::shared_ptr<engine::AudioClip> AssetBundleManager::GetClip(std::string_view assetName) {
    return GetFromCache<engine::AudioClip>(assetName, kSoundExtensions);
}
