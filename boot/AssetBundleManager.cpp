// Keys, versions, language filters and the size check.
#include "boot/AssetBundleManager.h"

#include "boot/Localization.h"
#include "data/ServerData.h"
#include "net/Server.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include <algorithm>

// Works out which listed files and videos this device takes, which of them are new, and how many
// bytes they come to. GetDownloadSize sets the order: transfer hosts are allowed, the listed names
// go into _BundleKeys, then a routine asks for the sizes over HTTP. Version questions go through
// _BundleKeys, so until SetKeys has run a listed name is treated like an unlisted one. Sizes
// learnt stay in checkedSizes_, from which SettleSize tells whether a file is already part of
// m_TotalByte.
AssetBundleManager::AssetBundleManager()
    : m_VideoNames{"Comp", "intro_kr", "intro_jp", "end_kr", "end_jp"},
      cache_(engine::Application::persistentDataPath()),
      videoFolder_(engine::Application::persistentDataPath()) {}

AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::Awake() {
    Instance = this;
    Define::AssetSource::Register(this);
}

void AssetBundleManager::OnDestroy() {
    // A manager that woke later has already put itself in Instance, and the end of an older one
    // must not clear it.
    if (Instance == this) Instance = nullptr;
    Define::AssetSource::Unregister(this);
}

namespace {
// The pointers are borrowed: the list keeps ownership, so a result must not be used after its
// bundles are released.
std::vector<const engine::Bundle*> BundlesOf(const auto& list) {
    std::vector<const engine::Bundle*> out;
    for (const auto& b : list) out.push_back(b.bundle.get());
    return out;
}
}  // namespace

std::vector<const engine::Bundle*> AssetBundleManager::bundles() const { return BundlesOf(m_AssetBundleCache); }
std::vector<const engine::Bundle*> AssetBundleManager::battleBundles() const { return BundlesOf(m_BattleCache); }

const Download_Info* AssetBundleManager::DownloadList() const {
    return ServerData::Instance ? ServerData::Instance->_DownloadInfo.get() : nullptr;
}

bool AssetBundleManager::Acceptable(const std::string& name) {
    if (refused_.contains(name)) return false;
    engine::AssetStatus checked = engine::VersionedCache::CheckName(name);
    if (checked) return true;
    // Once remembered, the name stops at the first test above, which keeps the error to one line
    // per name. Accepted names are not remembered and are checked on each call.
    refused_.insert(name);
    engine::Log::Error("download list: {}; the file is skipped", checked.error());
    return false;
}

void AssetBundleManager::SetKeys() {
    const Download_Info* list = DownloadList();
    if (!list) return;
    // A second size check appends the same names again; IsKey asks only for presence, so its
    // answer stays the same. Refused names become keys too, and IsBundleFile is what keeps them
    // out of the queries.
    for (const auto& file : list->file) {
        _BundleKeys.push_back(file->file_name);
        Acceptable(file->file_name);
    }
}

bool AssetBundleManager::IsKey(std::string_view key) const {
    return std::find(_BundleKeys.begin(), _BundleKeys.end(), key) != _BundleKeys.end();
}

// 0 stands for "not listed" as well as for a listed version 0. If a name is listed twice, the
// first entry decides.
int AssetBundleManager::GetVersion(std::string_view key) const {
    if (!IsKey(key)) return 0;
    if (const Download_Info* list = DownloadList())
        for (const auto& file : list->file)
            if (file->file_name == key) return file->ver;
    return 0;
}

bool AssetBundleManager::CheckNewVersion(std::string_view key) const {
    // An unlisted key counts as new. For a listed one, stored 3 against version 4 is new and 4
    // against 4 is not; version 0 with nothing stored compares 0 < 0 and is not new.
    if (!IsKey(key)) return true;
    return engine::Prefs::GetInt(key, 0) < GetVersion(key);
}

// Two videos can share one key, so "new" has to outlast SaveVersion. With 1 stored and 2 listed,
// the call for intro_kr sets the flag; once 2 is saved, the call for end_kr finds 2 >= 2 but still
// returns true from the flag.
bool AssetBundleManager::CheckNewVideoVersion(std::string_view key) {
    auto it = m_IsVideoGet.try_emplace(std::string(key), false).first;
    if (IsKey(key) && engine::Prefs::GetInt(key, 0) >= GetVersion(key)) return it->second;
    it->second = true;
    return true;
}

void AssetBundleManager::SaveVersion(std::string_view key, int newVer) {
    if (IsKey(key)) engine::Prefs::SetInt(key, newVer);
}

std::optional<std::string_view> AssetBundleManager::GetVideoKey(std::string_view name) {
    if (name == "Comp") return "ui_video";
    if (name == "intro_kr" || name == "end_kr") return "tutorial_video.kr";
    if (name == "intro_jp" || name == "end_jp") return "tutorial_video.jp";
    return std::nullopt;
}

bool AssetBundleManager::CheckLocalLanguage(std::string_view filename, std::string_view language) {
    // The suffix is everything after the first dot: "story.kr" gives "kr", while "a.b.kr" gives
    // "b.kr" and is refused in every language. A name without a dot suits all languages.
    const std::size_t dot = filename.find('.');
    if (dot == std::string_view::npos) return true;
    const std::string_view suffix = filename.substr(dot + 1);
    if (suffix == "jp") return language == "Japanese" || language == "English";
    if (suffix == "kr") return language == "Korean";
    return false;
}

bool AssetBundleManager::CheckLocalLanguageWithAndroid(std::string_view filename, std::string_view language) {
    if (filename.find("_kr") != std::string_view::npos) return language == "Korean";
    if (filename.find("_jp") != std::string_view::npos) return language == "Japanese" || language == "English";
    return true;
}

bool AssetBundleManager::CheckLocalLanguage(std::string_view filename) const {
    return CheckLocalLanguage(filename, Localization::CurrentLanguage());
}

bool AssetBundleManager::CheckLocalLanguageWithAndroid(std::string_view filename) const {
    return CheckLocalLanguageWithAndroid(filename, Localization::CurrentLanguage());
}

std::string AssetBundleManager::GetByteSize(int64_t size) {
    int64_t n = size;
    int unit = 0;
    // Exactly 1024 is not divided further, so 1024 gives "1024" and 1,048,576 gives "1024KB".
    while (n > 1024) {
        n /= 1024;
        ++unit;
    }
    static constexpr std::array<std::string_view, 5> kUnits{"", "KB", "MB", "GB", "TB"};
    const std::string_view suffix = unit < static_cast<int>(kUnits.size()) ? kUnits[unit] : std::string_view();
    return fmt::format("{}{}", n, suffix);
}

bool AssetBundleManager::IsBundleFile(const std::string& name) {
    // Entries named after the video version keys carry the videos' versions, not bundles.
    const bool videoKey = name == "ui_video" || name == "tutorial_video.kr" || name == "tutorial_video.jp";
    // The fixed names are ruled out first, so Acceptable, which may log and remember a refusal, is
    // not asked about them. Without the videoKey test "ui_video", having no dot, would pass the
    // language filter as a bundle.
    return name != kManifestBundle && name != kSkippedBundle && !videoKey && Acceptable(name) && CheckLocalLanguage(name);
}

AssetBundleManager::CacheList AssetBundleManager::ListOfName(std::string_view name) {
    if (name.starts_with("tutorial")) return CacheList::Tutorial;
    if (name.starts_with("battle")) return CacheList::Battle;
    if (name.starts_with("story")) return CacheList::Story;
    return CacheList::Main;
}

double AssetBundleManager::LoadProgress() const {
    if (loadDone_) return 1.0;
    // Guards the division while no size is known. The clamp below keeps the bar at 1 if the load
    // brings more bytes than were counted.
    if (m_TotalByte <= 0) return 0.0;
    return std::clamp(static_cast<double>(m_DownloadedByte) / static_cast<double>(m_TotalByte), 0.0, 1.0);
}

// ---------------------------------------------------------------- size check

void AssetBundleManager::AllowDownloadHosts() const {
    // Without a server object (the manager's own tests) the caller has set the allowed bases.
    Server* server = Server::Instance;
    if (!server) return;
    std::vector<std::string> bases = {_AndroidWebPath};
    if (const Download_Info* list = DownloadList()) bases.push_back(list->host);
    server->AllowTransfers(std::move(bases));
}

void AssetBundleManager::GetDownloadSize(SizeAction sizeAction) {
    // Must come before the routine starts, so that the hosts are allowed when the first HEAD goes
    // out. Without an action only the hosts and keys are set.
    AllowDownloadHosts();
    SetKeys();
    if (sizeAction) StartRoutine(GetTotalFileSize(std::move(sizeAction)), "GetTotalFileSize");
}

// Writes through size after the wait, so the target must outlive this routine; GetFileSize keeps
// it in its own coroutine frame.
engine::Routine AssetBundleManager::QuerySize(std::string url, int64_t* size) {
    engine::http::Request head = engine::http::HttpClient::Instance().Head(url);
    co_await head;
    *size = head.result().ok ? head.result().contentLength : -1;
}

engine::Routine AssetBundleManager::GetFileSize(std::string url, std::function<void(int64_t)> result) {
    int64_t size = -1;
    co_await QuerySize(std::move(url), &size);
    if (result) result(size);
}

// Attempts count from 1. With 3 attempts there is a pause after the first and second, and none
// after the last.
engine::Routine AssetBundleManager::RetryPause(int attempt) {
    if (attempt < m_Attempts && m_RetryDelaySeconds > 0) co_await engine::WaitForSecondsRealtime(m_RetryDelaySeconds);
}

engine::Routine AssetBundleManager::GetTotalFileSize(SizeAction sizeAction) {
    m_DownloadByte = 0;
    m_TotalByte = 0;
    checkedSizes_.clear();

    struct Query {
        std::string url;
        bool isNew = false;
        int64_t size = -1;
        engine::http::Request head = {};
    };
    std::vector<Query> queries;
    for (const std::string& name : m_VideoNames) {
        if (!CheckLocalLanguageWithAndroid(name)) continue;
        queries.push_back({_AndroidWebPath + name + ".mp4", CheckNewVersion(GetVideoKey(name).value_or(""))});
    }
    if (const Download_Info* list = DownloadList()) {
        for (const auto& file : list->file) {
            const std::string& name = file->file_name;
            if (!IsBundleFile(name)) continue;
            queries.push_back({list->host + "/" + name, CheckNewVersion(name)});
        }
    }

    // All queries run at once; the ones that fail are asked again, and a size still unknown after
    // the last try is counted by nobody rather than as -1.
    for (int attempt = 1; attempt <= m_Attempts; ++attempt) {
        // Only queries still at -1 are sent again. A size of 0 is an answer and is not retried.
        for (Query& q : queries)
            if (q.size < 0) q.head = engine::http::HttpClient::Instance().Head(q.url);
        auto answered = engine::WaitUntil([&queries] {
            // The size test comes first because a query answered in an earlier round has had its
            // head reset. With no queries this holds at once and the action receives "0".
            return std::all_of(queries.begin(), queries.end(), [](const Query& q) { return q.size >= 0 || q.head.done(); });
        });
        co_await answered;
        bool unknown = false;
        for (Query& q : queries) {
            if (q.size >= 0) continue;
            if (q.head.result().ok) q.size = q.head.result().contentLength;
            q.head = {};
            unknown = unknown || q.size < 0;
        }
        if (!unknown) break;
        co_await RetryPause(attempt);
    }

    for (const Query& q : queries) {
        if (q.size < 0) {
            engine::Log::Warning("size of {} is unknown; the load counts it once it is known", q.url);
            continue;
        }
        // A new file of 3000 bytes and a current one of 5000 give a total of 8000 but a download
        // of 3000, shown as "2KB".
        checkedSizes_[q.url] = q.size;
        m_TotalByte += q.size;
        if (q.isNew) m_DownloadByte += q.size;
    }
    sizeAction(GetByteSize(m_DownloadByte));
}

// The size asked for this time wins, then the one from the size check, then the bytes received.
// With asked -1, actual 700 and an unknown address, the total grows by 700; a repeat of that call
// returns 700 and leaves the total alone.
int64_t AssetBundleManager::SettleSize(const std::string& url, int64_t asked, int64_t actual) {
    const auto it = checkedSizes_.find(url);
    const bool counted = it != checkedSizes_.end();
    int64_t size = actual;
    if (asked >= 0)
        size = asked;
    else if (counted)
        size = it->second;
    if (!counted) {
        checkedSizes_[url] = size;
        m_TotalByte += size;
    }
    return size;
}
