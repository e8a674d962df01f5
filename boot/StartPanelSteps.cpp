// The boot's steps: language, saved login, localization table, image prefetch, first-start
// notices and the fatal alerts.
#include "boot/StartPanel.h"

#include "boot/Localization.h"
#include "boot/StartServices.h"
#include "boot/WebTextureCache.h"
#include "data/Localized.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Handover.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "net/DataLoad.h"
#include "net/Server.h"
#include "ui/ButtonAlert.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupManager.h"

#include <simdjson.h>

#include <charconv>
#include <fstream>

using Key = Define::PlayerPrefsKey;

// A saved choice wins over the device; only when there is none is the language worked out and
// stored. The id is cut at its first underscore, so "ja_JP" becomes "ja" and gives Japanese, while
// "ko_KR" and "en_US" both give Korean. The boot runs this before WebImageUrls and OpenWarning,
// which branch on the result.
void StartPanel::SetLanguage() {
    std::string language = engine::Prefs::GetString(Key::Language, "");
    if (language.empty()) {
        std::string id = engine::DeviceLocale::LanguageId();
        if (auto cut = id.find('_'); cut != std::string::npos) id.resize(cut);
        language = id == "ja" ? "Japanese" : "Korean";
        engine::Prefs::SetString(Key::Language, language);
    }
    InitLogo(language == "Japanese" ? widgets._Sprite_Logo_JP : widgets._Sprite_Logo_KR);
    Localization::SetCurrentLanguage(engine::Prefs::GetString(Key::Language, ""));
}

// The result goes out through signedIn, which must outlive this routine; StartGame keeps it in its
// own frame while it waits. The early exits for a missing server, reply or player leave it false,
// and StartGame then stops. The login box opens only when no user id is saved or the server
// answers 10005 for it.
engine::Routine StartPanel::CheckLogin(bool& signedIn) {
    signedIn = false;
    const std::string userId = engine::Prefs::GetString(Key::UserId, "");
    if (!userId.empty()) {
        Server* server = Server::Instance;
        if (!server) {
            engine::Log::Error("no server object to sign in with");
            co_return;
        }
        auto reply = server->Login(engine::Prefs::GetInt(Key::LoginType, 0), engine::Prefs::GetString(Key::LoginID, ""),
                                   userId);
        std::optional<Login_Rp> rp = co_await reply;
        // A login without a reply does not open the box, and the saved account stays stored for
        // the next start.
        if (!rp) co_return;
        if (rp->ErrorCode != 10005) {
            if (!rp->data) {
                engine::Log::Error("the login answer holds no player");
                co_return;
            }
            if (ServerData* store = ServerData::Instance) store->User = rp->data;
            // The id in the answer replaces the saved one, so the next start signs in with what
            // the server returned.
            engine::Prefs::SetString(Key::UserId, rp->data->user_id);
            signedIn = true;
            co_return;
        }
        // The saved account is gone: forget it and sign in afresh.
        engine::Log::Warning("the saved account no longer exists; signing in afresh");
        // The user id alone decides whether a saved login is tried, so without it the next start
        // goes to the box as well, unless a new one has been stored by then.
        engine::Prefs::DeleteKey(Key::UserId);
        engine::Prefs::DeleteKey(Key::LoginType);
        engine::Prefs::DeleteKey(Key::LoginID);
    }
    // The routine sleeps here until the box calls the function it was given. This path makes no
    // Login call and does not touch store->User itself.
    engine::Handover<bool> box;
    boot::LoginBox().Show([done = box.Receiver()] { done(true); });
    signedIn = co_await box;
}

// An absolute fileName would replace the data directory instead of being appended to it, so
// callers must pass relative names.
std::filesystem::path StartPanel::pathForDocumentsFile(std::string_view fileName) {
    return engine::Application::persistentDataPath() / std::filesystem::path(fileName);
}

// Only the first line comes back, so the stored text must hold no line break. A missing or empty
// file gives an empty string, which ParseLocalizeLine rejects because it is not JSON.
std::string StartPanel::ReadStringFromFile(std::string_view fileName) {
    std::ifstream in(pathForDocumentsFile(fileName), std::ios::binary);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

bool StartPanel::WriteStringToFile(const std::string& text, std::string_view fileName) {
    const auto path = pathForDocumentsFile(fileName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Flushing before the check brings out errors of the buffered write, such as a full disk;
    // otherwise they could first show up when the stream closes, after true was returned.
    out.flush();
    if (!out) engine::Log::Error("cannot write {}", path.string());
    return static_cast<bool>(out);
}

// ParseLocalizeLine reads the fields by position, so the order in which Localize_Info is encoded
// must stay in step with the indices used there.
std::string StartPanel::LocalizeLine(const std::vector<std::shared_ptr<Localize_Info>>& rows) {
    engine::List<Localize_Info> list(rows);
    return engine::json::Encode(list);
}

// Expects an array of objects whose first nine fields are the id, key and type, then name and info
// in Korean, Japanese and English; the field names are not checked. One bad row rejects the whole
// line and can leave earlier rows in the vector, so use it only after true. An empty array is
// valid and gives no rows.
bool StartPanel::ParseLocalizeLine(std::string_view line, std::vector<std::shared_ptr<Localize_Info>>& rows) {
    rows.clear();
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(line.data(), line.size()).get(doc) != simdjson::SUCCESS) return false;
    simdjson::dom::array array;
    if (doc.get_array().get(array) != simdjson::SUCCESS) return false;
    for (simdjson::dom::element element : array) {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS) return false;
        std::vector<std::string> values;
        for (auto field : object) {
            std::string_view text;
            // Strings lose their quotes and other values keep their JSON text, so an id written as
            // 12 or as "12" ends up as the same two characters.
            if (field.value.get_string().get(text) == simdjson::SUCCESS) {
                values.emplace_back(text);
            } else {
                values.push_back(simdjson::minify(field.value));
            }
        }
        // Index 8 is the highest one read below, so fewer than nine values would read past the
        // end; further fields are ignored.
        if (values.size() < 9) return false;
        auto row = std::make_shared<Localize_Info>();
        const std::string& id = values[0];
        if (std::from_chars(id.data(), id.data() + id.size(), row->id).ec != std::errc()) return false;
        row->key = values[1];
        row->type = values[2];
        row->kr_name = values[3];
        row->kr_info = values[4];
        row->jp_name = values[5];
        row->jp_info = values[6];
        row->en_name = values[7];
        row->en_info = values[8];
        rows.push_back(std::move(row));
    }
    return true;
}

// The list of each kind is replaced, not extended, so a second call leaves no duplicates. A kind
// without rows gets an empty list instead of no entry, and a row whose type matches no name is
// left out.
void StartPanel::FillLocalizeTable(const std::vector<std::shared_ptr<Localize_Info>>& rows) {
    ServerData* store = ServerData::Instance;
    if (!store) return;
    for (int i = 0; i < static_cast<int>(Define::Localized::Max); ++i) {
        const std::string name(Define::LocalizedName(static_cast<Define::Localized>(i)));
        engine::List<Localize_Info> kind = engine::List<Localize_Info>::Empty();
        for (const auto& row : rows) {
            if (row && row->type == name) kind.push_back(row);
        }
        store->Dic_LocalizeInfo[name] = std::move(kind);
    }
}

// Nothing in the store changes unless the whole file parses; false makes GetVersionData download
// the table. DataLoad follows the filling of the table here and after a download alike.
bool StartPanel::LoadLocalizeInfo() {
    std::vector<std::shared_ptr<Localize_Info>> rows;
    if (!ParseLocalizeLine(ReadStringFromFile(kLocalizeFile), rows)) return false;
    FillLocalizeTable(rows);
    if (ServerData* store = ServerData::Instance) net::DataLoad(*store);
    return true;
}

void StartPanel::DownloadLocalizeTable(float ver) {
    Server* server = Server::Instance;
    if (!server) return;
    // Only the version is captured and the helpers called are static, so a late answer can still
    // be handled when the panel is gone.
    server->RequestLocalizeInfo([ver](const LocalizeInfo_Rp& rp) {
        std::vector<std::shared_ptr<Localize_Info>> rows(rp.data.begin(), rp.data.end());
        WriteStringToFile(LocalizeLine(rows), kLocalizeFile);
        // The version is saved after the file is written. If the game stops between the two, the
        // old number remains and the next start downloads the table again.
        engine::Prefs::SetFloat(Key::LocalizeVer, ver);
        FillLocalizeTable(rows);
        if (ServerData* store = ServerData::Instance) net::DataLoad(*store);
    });
}

// Downloads only when the server's number is higher: saved 1.5 against 1.75 fetches the table,
// while 1.75 against 1.75 reads the local file. The method returns before the answer arrives, so
// StartGame waits on isLoading afterwards.
void StartPanel::GetVersionData() {
    const float saved = engine::Prefs::GetFloat(Key::LocalizeVer, 0);
    Server* server = Server::Instance;
    if (!server) return;
    engine::Handle<StartPanel> self(this);
    server->RequestVersionInfo([self, saved](const VersionInfo_Rp& rp) {
        StartPanel* panel = self.Get();
        if (!panel) return;
        // An empty answer counts as version 0, which is not above a saved 0, so the local file is
        // tried first.
        const float ver = rp.data.empty() || !rp.data[0] ? 0.0f : rp.data[0]->ver;
        if (ver > saved) {
            panel->DownloadLocalizeTable(ver);
        } else if (!panel->LoadLocalizeInfo()) {
            engine::Log::Warning("the local localization table is missing or unreadable; downloading it again");
            panel->DownloadLocalizeTable(ver);
        }
    });
}

// Collects shop, news, notice and popup pictures in that order. Without a server object the
// prefixes are empty, and without a store the shop part is skipped.
std::vector<std::string> StartPanel::WebImageUrls() const {
    std::vector<std::string> urls;
    const bool japanese = Localization::CurrentLanguage() == "Japanese";
    Server* server = Server::Instance;
    const std::string shop = server ? server->SHOP_SERVER() : std::string();
    const std::string notice = server ? server->NOTICE_SERVER() : std::string();
    if (ServerData* store = ServerData::Instance) {
        for (const auto& row : store->List_Shop) {
            if (!row || row->is_use != 1) continue;
            std::string id = row->id;
            // Each erase shortens the id, so the loop ends. "bm12" becomes "12" and passes;
            // "bm1000" fails the limit, "bm7x" has text left after the number, and "bm" leaves
            // nothing to parse.
            for (auto at = id.find("bm"); at != std::string::npos; at = id.find("bm")) id.erase(at, 2);
            int number = 0;
            auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
            if (ec != std::errc() || end != id.data() + id.size() || number >= 1000) continue;
            urls.push_back(shop + (japanese ? row->img_name_jp : row->img_name_kr));
        }
    }
    boot::INoticeLists& notices = boot::NoticeLists();
    // Keep each Set call ahead of the read that follows it. News entries are used as whole
    // addresses, while notice and popup names get the notice server's prefix.
    notices.SetNoticeNewsURL();
    for (std::string& url : notices.NewsImageUrls()) urls.push_back(std::move(url));
    notices.SetOnlyNoiticeInfo();
    for (const std::string& name : notices.NoticeImageNames()) urls.push_back(notice + name);
    notices.SetNoticePopupURL();
    notices.MakePlayprefNotice();
    for (const std::string& name : notices.OpenPopupNames()) urls.push_back(notice + name);
    return urls;
}

engine::Routine StartPanel::GetWebImage(std::function<void(int, int)> callback) {
    const std::vector<std::string> urls = WebImageUrls();
    const int total = static_cast<int>(urls.size());
    // With nothing to fetch the stage is done at once.
    if (total == 0) {
        if (callback) callback(0, 0);
        co_return;
    }
    WebTextureCache* cache = WebTextureCache::Instance ? WebTextureCache::Instance : WebTextureCache::Create();
    // The counter is shared with the callbacks, so it stays valid for one that runs after this
    // routine has ended.
    auto done = std::make_shared<int>(0);
    // The routines are started without waiting for one another, so the callback's first number
    // counts finished pictures and does not say which one finished. The wait below needs one call
    // back per entry, and a url listed twice counts twice.
    for (const std::string& url : urls) {
        StartRoutine(cache->GetTexture(url,
                                       [done, total, callback](std::shared_ptr<engine::Texture2D>) {
                                           ++*done;
                                           if (callback) callback(*done, total);
                                       }),
                     "StartPanel.WebImage");
    }
    auto all = engine::WaitUntil([done, total] { return *done >= total; });
    co_await all;
}

engine::Routine StartPanel::OpenWarning() {
    const std::string language = engine::Prefs::GetString(Key::Language, "Japanese");
    PopupManager* popups = PopupManager::Instance;
    auto set = [](std::string_view key) { return !engine::Prefs::GetString(key, "").empty(); };
    if (language == "Japanese") {
        if (popups) popups->OpenWarning();
        // StartGame empties the Warning key on each run, so this waits for a fresh answer. It does
        // not empty InitailTerms, so terms accepted earlier let the next wait pass.
        auto warned = engine::WaitUntil([set] { return set(Key::Warning); });
        co_await warned;
        auto terms = engine::WaitUntil([set] { return set(Key::InitailTerms); });
        co_await terms;
    } else if (!set(Key::InitailTerms)) {
        if (popups) popups->OpenUseTerms();
        auto terms = engine::WaitUntil([set] { return set(Key::InitailTerms); });
        co_await terms;
    }
    co_await engine::WaitForSeconds(0.2);
    // StartGame waits for this flag before it goes on to the tutorial and the story, so it must be
    // set on both language paths.
    isWarningAgree = true;
}

// The game quits whatever the player answers; agreeing only opens the store page first.
engine::Routine StartPanel::DifferentVer() {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) {
        engine::Application::Quit(engine::kExitUpdateRequired, "the game server expects another version of the client");
        co_return;
    }
    ButtonAlert::Question q = popups->OpenButtonAlert("버전이 다름", "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() == ButtonAlert::Check::Agree) {
        const std::string store = engine::Settings::Global().GetString("app.store_url");
        if (store.empty()) {
            engine::Log::Error("no store page is configured (app.store_url)");
        } else {
            engine::Application::OpenURL(store);
        }
    }
    engine::Application::Quit(engine::kExitUpdateRequired,
                              "the game server expects another version of the client (this is " + version + ")");
}

engine::Routine StartPanel::CheckGame() {
    PopupManager* popups = PopupManager::Instance;
    if (popups) {
        popups->OpenOneButtonAlert("서버 점검 중", "");
        // The handle turns null if the popup manager is destroyed during the wait, which ends the
        // wait and lets the game quit.
        auto answered = engine::WaitUntil([popups = engine::Handle<PopupManager>(popups)] {
            return !popups || popups->OneButtonAlertAnswer() != 0;
        });
        co_await answered;
    }
    engine::Application::Quit(engine::kExitMaintenance, "the game server is under maintenance");
}
