// The load: videos, the manifest and the bundles, one file at a time.
#include "boot/AssetBundleManager.h"

#include "data/ServerData.h"
#include "engine/assets/Sha256.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include <system_error>

namespace fs = std::filesystem;
using engine::http::HttpClient;

namespace {

// Falls back to the status code when the transfer itself reported no message, giving for instance
// "error : HTTP 404".
std::string TransferError(const engine::http::Result& result) {
    return fmt::format("error : {}", result.error.empty() ? fmt::format("HTTP {}", result.status) : result.error);
}

// Cuts everything up to the last slash: "a/b/story" gives "story", and a name without a slash
// comes back whole. The result is a view into the argument and must not outlive it.
std::string_view ShortName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

void AssetBundleManager::Load(LoadEnd onEnd) {
    // A new call replaces a load still under way. The stopped routine does not reach FinishLoad,
    // so its callback is not called.
    if (loading_) StopRoutine(loadRoutine_);
    loading_ = true;
    loadDone_ = false;
    loadFailed_ = false;
    loadError_.clear();
    loadRoutine_ = StartRoutine(LoadAssetBundles(std::move(onEnd)), "LoadAssetBundles");
}

// An empty error means success, and afterwards exactly one of loadDone_ and loadFailed_ is true.
// The callback comes last so that it finds the final state.
void AssetBundleManager::FinishLoad(const LoadEnd& onEnd, std::string error) {
    loading_ = false;
    loadDone_ = error.empty();
    loadFailed_ = !loadDone_;
    loadError_ = std::move(error);
    if (loadFailed_)
        engine::Log::Error("asset load stopped: {}", loadError_);
    else
        engine::Prefs::Save();  // the versions of what is now on disk
    if (onEnd) onEnd(LoadOutcome{loadDone_, loadError_});
}

// Compares the part of the entry's name after the last slash, and the first match wins. The
// pointer leads into manifest_ and is good only until that is replaced or reset.
const engine::ManifestEntry* AssetBundleManager::FindManifestEntry(std::string_view name) const {
    if (!manifest_) return nullptr;
    for (const engine::ManifestEntry& entry : manifest_->Entries())
        if (ShortName(entry.name) == name) return &entry;
    return nullptr;
}

// Runs in a fixed order: videos, then the manifest, then the bundles, whose sizes and hashes come
// from the manifest. The first step that fails after its retries ends the load, and each way out
// goes through FinishLoad.
engine::Routine AssetBundleManager::LoadAssetBundles(LoadEnd onEnd) {
    AllowDownloadHosts();
    m_DownloadedByte = 0;
    std::string error;

    for (const std::string& name : m_VideoNames) {
        if (!CheckLocalLanguageWithAndroid(name)) continue;
        const int version = GetVersion(GetVideoKey(name).value_or(""));
        co_await VideoDownload(_AndroidWebPath + name + ".mp4", name, version, &error);
        if (!error.empty()) {
            FinishLoad(onEnd, std::move(error));
            co_return;
        }
    }

    const Download_Info* list = DownloadList();
    const File_info* manifestFile = nullptr;
    if (list)
        for (const auto& file : list->file)
            if (file->file_name == kManifestBundle) {
                manifestFile = file.get();
                break;
            }
    if (!manifestFile) {
        FinishLoad(onEnd, list ? "the download list names no manifest" : "no download list");
        co_return;
    }
    // Copied because list may no longer be valid once the manifest download has waited.
    const std::string host = list->host;
    co_await ManifestDownload(host + "/" + manifestFile->file_name, manifestFile->file_name, manifestFile->ver, &error);
    if (!error.empty()) {
        FinishLoad(onEnd, std::move(error));
        co_return;
    }

    // The store may replace its list while the load waits, so take the files as they stand now.
    std::vector<File_info> files;
    if ((list = DownloadList()))
        for (const auto& file : list->file) files.push_back(*file);
    for (const File_info& file : files) {
        const std::string& name = file.file_name;
        if (!IsBundleFile(name)) continue;
        co_await BundleDownload(host + "/" + name, name, file.ver, &error);
        if (!error.empty()) {
            FinishLoad(onEnd, std::move(error));
            co_return;
        }
    }
    FinishLoad(onEnd, {});
}

// Installs one video under its key, while its version is kept under a separate video key. A
// download goes to a ".download" file beside the target and takes the real name only once its size
// fits, so a broken transfer leaves an existing copy alone.
engine::Routine AssetBundleManager::VideoDownload(std::string url, std::string key, int version, std::string* error) {
    const std::string videoKey(GetVideoKey(key).value_or(""));
    const fs::path target = videoFolder_ / (key + ".mp4");
    const fs::path incoming = videoFolder_ / (key + ".mp4.download");
    std::string why;
    for (int attempt = 1; attempt <= m_Attempts; ++attempt) {
        // Each try counts from here, so the bytes of a failed one can be taken back.
        const int64_t base = m_DownloadedByte;
        // Stays negative when the size could not be learned, and the size checks below are then
        // skipped.
        int64_t asked = -1;
        co_await QuerySize(url, &asked);

        std::error_code ec;
        const bool present = fs::is_regular_file(target, ec);
        const bool isNew = CheckNewVideoVersion(videoKey);
        const int64_t cached = present ? static_cast<int64_t>(fs::file_size(target, ec)) : -1;
        // A copy cut short (a full disk, a killed download of an older build) would fail to play
        // at every start: unless it has the size the server announces, it is fetched again.
        const bool whole = present && !ec && (asked < 0 || cached == asked);
        // Videos sharing a version key stay "new" for the whole run, so one already installed by
        // an earlier load of this run is known by its name, not by its key.
        const bool storedThisRun = present && m_VideosStored.contains(key);
        if (storedThisRun || (!isNew && whole)) {
            SaveVersion(videoKey, version);
            // Nothing was transferred, but the counter still moves on by the video's size so that
            // the total keeps adding up.
            m_DownloadedByte = base + SettleSize(url, asked, cached);
            co_return;
        }
        if (!isNew && present && !whole) {
            engine::Log::Warning("cached video {} has {} bytes where the server announces {}; fetching it again", key,
                                 cached, asked);
        }

        engine::http::Request request = HttpClient::Instance().Download(url, incoming);
        while (!request.done()) {
            // Set from base each frame, not added to: with base 500 and 200 bytes received it
            // shows 700.
            m_DownloadedByte = base + request.bytesReceived();
            co_await engine::NextFrame();
        }
        if (request.result().ok) {
            const auto received = static_cast<int64_t>(fs::file_size(incoming, ec));
            if (ec) {
                why = fmt::format("video {} was not written: {}", key, ec.message());
            } else if (asked >= 0 && received != asked) {
                why = fmt::format("video {} has {} bytes where the server announced {}", key, received, asked);
            } else {
                // Both names are in the same folder, so this is a plain rename that replaces an
                // older video without copying data.
                fs::rename(incoming, target, ec);
                if (!ec) {
                    // Only a video in place marks its version as current.
                    SaveVersion(videoKey, version);
                    m_VideosStored.insert(key);
                    m_DownloadedByte = base + SettleSize(url, asked, received);
                    co_return;
                }
                why = fmt::format("video {} cannot be installed: {}", key, ec.message());
            }
        } else {
            why = TransferError(request.result());
        }
        // Clears what the failed try left behind. The error code is ignored, since there may be no
        // file to remove.
        fs::remove(incoming, ec);
        m_DownloadedByte = base;
        engine::Log::Warning("video {} (try {} of {}): {}", key, attempt, m_Attempts, why);
        co_await RetryPause(attempt);
    }
    *error = fmt::format("video {}: {}", key, why);
}

engine::Routine AssetBundleManager::ManifestDownload(std::string url, std::string name, int version,
                                                     std::string* error) {
    std::string why;
    for (int attempt = 1; attempt <= m_Attempts; ++attempt) {
        int64_t asked = -1;
        co_await QuerySize(url, &asked);

        // With this version already in the cache, the transfer is skipped and the stored copy is
        // read below.
        if (!cache_.Has(name, version)) {
            // Nothing lists the manifest's own hash: it is kept once it opens and parses, at the
            // size the server announced.
            engine::http::Request request = HttpClient::Instance().Get(url);
            co_await request;
            const engine::http::Result& result = request.result();
            if (!result.ok) {
                why = TransferError(result);
            } else if (asked > 0 && static_cast<int64_t>(result.body.size()) != asked) {
                why = fmt::format("{} bytes where the server announced {}", result.body.size(), asked);
            } else {
                std::vector<std::uint8_t> bytes(result.body.begin(), result.body.end());
                // Opened from memory first, so a damaged download is turned down before anything
                // is written to the cache. Each step hands on the error of the one before, and
                // parsed ends up with the first failure.
                auto check = engine::Bundle::OpenMemory(bytes);
                auto text = check ? check.value().GetText(kManifestEntry, "json")
                                  : engine::AssetResult<std::string>::Fail(check.error());
                auto parsed = text ? engine::Manifest::Parse(text.value())
                                   : engine::AssetResult<engine::Manifest>::Fail(text.error());
                if (!parsed) {
                    why = parsed.error();
                } else {
                    // The entry describes the bytes just received, with size and hash computed
                    // from them.
                    engine::ManifestEntry self{name, version, bytes.size(), engine::Sha256::Hex(bytes)};
                    if (auto stored = cache_.Store(self, bytes); !stored) why = stored.error();
                }
            }
        }

        // Asked again because the block above may have just stored the file. If it did not, why
        // already holds the reason and the loop moves on to the next try.
        if (cache_.Has(name, version)) {
            auto opened = cache_.Open(name, version);
            auto text = opened ? opened.value().GetText(kManifestEntry, "json")
                               : engine::AssetResult<std::string>::Fail(opened.error());
            auto parsed = text ? engine::Manifest::Parse(text.value())
                               : engine::AssetResult<engine::Manifest>::Fail(text.error());
            if (parsed) {
                manifest_ = std::move(parsed).value();
                // The text has been read out by now, so the opened bundle can be moved into
                // m_CommandCache and kept.
                m_CommandCache = std::make_unique<engine::Bundle>(std::move(opened).value());
                SaveVersion(name, version);
                // Copies of bundles about to be replaced go now, before their new versions arrive.
                for (const engine::ManifestEntry& entry : manifest_->Entries()) {
                    const std::string shortName(ShortName(entry.name));
                    // Skips names the cache would not accept and bundles whose version is not new,
                    // so the files of unchanged bundles need no hashing here.
                    if (!engine::VersionedCache::CheckName(shortName) || !CheckNewVersion(shortName)) continue;
                    const std::vector<int> versions = cache_.Versions(shortName);
                    if (versions.empty()) continue;
                    // The copy whose hash equals the manifest's is kept. With versions 3 and 4 on
                    // disk and only 4 matching, 3 is dropped; with no match keep stays -1, which
                    // marks that there is none to keep.
                    int keep = -1;
                    for (int v : versions) {
                        auto hash = engine::Sha256::HexOfFile(cache_.Root() / shortName / (std::to_string(v) + ".zip"));
                        if (hash && hash.value() == entry.sha256) keep = v;
                    }
                    if (auto dropped = cache_.RemoveOtherVersions(shortName, keep); !dropped)
                        engine::Log::Warning("manifest: {}", dropped.error());
                }
                co_return;
            }
            why = parsed.error();
            (void)cache_.Remove(name);  // unreadable: fetched again on the next try
        }
        engine::Log::Warning("manifest {} (try {} of {}): {}", name, attempt, m_Attempts, why);
        co_await RetryPause(attempt);
    }
    *error = fmt::format("manifest {}: {}", name, why);
}

// Makes a single try and leaves either a bundle or an error in out; the retries belong to the
// callers. A cached copy is preferred, and one that fails its check or does not open is removed
// and downloaded again in the same call.
engine::Routine AssetBundleManager::FetchBundle(std::string url, std::string name, int version, int64_t base,
                                                bool progress, FetchOutcome* out) {
    const engine::ManifestEntry* listed = FindManifestEntry(name);
    if (cache_.Has(name, version) && listed) {
        // Bytes changed inside a cached copy would otherwise show only when an entry's read fails.
        const engine::ManifestEntry expected{name, version, listed->size, listed->sha256};
        if (auto verified = cache_.Verify(expected); !verified) {
            engine::Log::Warning("cached bundle {}: {}; fetching it again", name, verified.error());
            (void)cache_.Remove(name);
        }
    }
    // Has is asked again because a failed check above may have removed the copy.
    if (cache_.Has(name, version)) {
        auto opened = cache_.Open(name, version);
        if (opened) {
            out->bundle = std::make_unique<engine::Bundle>(std::move(opened).value());
            std::error_code ec;
            // The size comes from the manifest where the bundle is listed, otherwise from the file
            // itself.
            out->size = listed ? static_cast<int64_t>(listed->size)
                               : static_cast<int64_t>(fs::file_size(out->bundle->Source(), ec));
            co_return;
        }
        engine::Log::Warning("cached bundle {}: {}; fetching it again", name, opened.error());
        (void)cache_.Remove(name);
    }
    // Without an entry there is no hash to compare a download with, so none is started.
    if (!listed) {
        out->error = fmt::format("bundle {} is not in the manifest, so it cannot be checked", name);
        co_return;
    }
    // Copied before the first wait, because listed points into manifest_, which may be replaced or
    // reset in the meantime. Below the wait only this copy is used.
    const engine::ManifestEntry expected{name, version, listed->size, listed->sha256};
    auto staged = cache_.StagingPath(name, version);
    if (!staged) {
        out->error = staged.error();
        co_return;
    }
    engine::http::Request request = HttpClient::Instance().Download(url, staged.value());
    while (!request.done()) {
        if (progress) m_DownloadedByte = base + request.bytesReceived();
        co_await engine::NextFrame();
    }
    if (!request.result().ok) {
        out->error = TransferError(request.result());
        std::error_code ec;
        fs::remove(staged.value().parent_path(), ec);  // only when nothing else is cached there
        co_return;
    }
    // The staged file becomes a cached version only through Commit, which is given the expected
    // size and hash. The bundle is then opened from the cache, not from the staging path.
    if (auto committed = cache_.Commit(expected); !committed) {
        out->error = committed.error();
        co_return;
    }
    auto opened = cache_.Open(name, version);
    if (!opened) {
        out->error = opened.error();
        co_return;
    }
    out->bundle = std::make_unique<engine::Bundle>(std::move(opened).value());
    out->size = static_cast<int64_t>(expected.size);
}

// Brings one bundle into the cache, trying up to m_Attempts times. Bundles of the main list are
// also kept open; those of a scene are closed again and later reopened from the cache by
// CachedLoad.
engine::Routine AssetBundleManager::BundleDownload(std::string url, std::string key, int version, std::string* error) {
    std::string why;
    for (int attempt = 1; attempt <= m_Attempts; ++attempt) {
        const int64_t base = m_DownloadedByte;
        int64_t asked = -1;
        co_await QuerySize(url, &asked);
        FetchOutcome fetched;
        co_await FetchBundle(url, key, version, base, true, &fetched);
        if (fetched.bundle) {
            SaveVersion(key, version);
            // Replaces the running count of this transfer by the settled size, so a bundle taken
            // from the cache moves the counter as well.
            m_DownloadedByte = base + SettleSize(url, asked, fetched.size);
            if (ListOfName(key) == CacheList::Main) {
                Append(CacheList::Main, key, std::move(fetched.bundle));
            } else {
                // Stored for its scene; it takes no memory until then.
                fetched.bundle.reset();
                FreeUnusedAssets();
            }
            co_return;
        }
        why = std::move(fetched.error);
        // Takes back the bytes of the failed try: from base 1000, a transfer broken off after 300
        // returns to 1000, and the next try does not count them twice.
        m_DownloadedByte = base;
        engine::Log::Warning("bundle {} (try {} of {}): {}", key, attempt, m_Attempts, why);
        co_await RetryPause(attempt);
    }
    *error = fmt::format("bundle {}: {}", key, why);
}
