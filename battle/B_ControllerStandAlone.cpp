// The battle scene started without the start screen: it fetches the text table, signs in (a new
// guest signs up first), loads the store and the bundles, then enters the first step.
// Unlike the way in through the loading scene, nothing else loads the battle's bundles here.
#include "battle/B_Controller.h"
#include "boot/StartPanel.h"
#include "boot/StartServices.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "net/DataLoad.h"
#include "net/Server.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace battle {

using Key = Define::PlayerPrefsKey;

namespace {
// Seconds TempNext waits after starting the asset load before it first asks whether the load is
// done or failed.
constexpr float kAssetWait = 2.0f;
}

std::string B_Controller::LocalizeFilePath() {
    return (engine::Application::persistentDataPath() / "Resources" / "Localize" / "LocalizeJson.json").string();
}

// GetVersionData only starts a chain of server answers: version, text table, sign-in, store load.
// This routine waits for the end of that chain before it goes on to the bundles.
engine::Routine B_Controller::StandAloneStart() {
    GetVersionData();
    auto loaded = engine::WaitUntil([this] {
        const ServerData* store = ServerData::Instance;
        // Before the store load begins both counters can be 0, and 0 >= 0 would pass as finished;
        // the test for a positive dataListNum prevents that.
        return signedIn_ && store && store->dataListNum > 0 && store->progressNum >= store->dataListNum;
    });
    co_await loaded;
    co_await TempNext();
}

engine::Routine B_Controller::TempNext() {
    boot::IStartAssets& assets = boot::StartAssets();
    assets.Load();
    co_await engine::WaitForSeconds(kAssetWait);
    // Music and tile art are looked up from the first step on: the bundles must be in by then.
    auto loaded = engine::WaitUntil([&assets] { return assets.IsLoadDone() || assets.IsLoadFailed(); });
    // A failed load ends the wait too, so the routine goes on to the battle bundles in either
    // case.
    co_await loaded;
    bool battleLoaded = false;
    // The callback writes to a local of this routine, which stays valid because the routine does
    // not run past the wait below until the flag is set. The callback's own result is ignored: it
    // marks the end of the load, not its success.
    engine::Routine battleBundles = assets.BattleLoad([&battleLoaded](bool) { battleLoaded = true; });
    co_await battleBundles;
    auto battleReady = engine::WaitUntil([&battleLoaded] { return battleLoaded; });
    co_await battleReady;
    // None is the value cur_step starts with, so this ends the empty step and lets the battle
    // enter its first one.
    Next(Step::None);
}

void B_Controller::GetVersionData() {
    Server* server = Server::Instance;
    if (!server) return;
    // The answers may arrive after the scene is gone, so the callbacks hold a handle and test it
    // instead of capturing this.
    engine::Handle<B_Controller> self(this);
    server->RequestVersionInfo([self](const VersionInfo_Rp& version) {
        Server* s = Server::Instance;
        if (!self.Get() || !s) return;
        // An empty answer or a null first row counts as version 0.
        const float ver = version.data.empty() || !version.data[0] ? 0.0f : version.data[0]->ver;
        s->RequestLocalizeInfo([self, ver](const LocalizeInfo_Rp& rp) {
            B_Controller* c = self.Get();
            if (!c) return;
            std::vector<std::shared_ptr<Localize_Info>> rows(rp.data.begin(), rp.data.end());
            const std::filesystem::path file = LocalizeFilePath();
            // With an error code the call does not throw; a folder that could not be made shows up
            // as the failed stream below, which only logs a warning.
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << StartPanel::LocalizeLine(rows);
            if (!out) engine::Log::Warning("cannot write the text table to {}", file.string());
            engine::Prefs::SetFloat(Key::LocalizeVer, ver);
            c->GetUserData();
            StartPanel::FillLocalizeTable(rows);
        });
    });
}

// Reads back the file GetVersionData writes. The table is filled only after the whole text has
// parsed, so a missing or unreadable file returns false and leaves the table as it was.
bool B_Controller::LoadLocalizeInfo() {
    std::ifstream in(LocalizeFilePath(), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::shared_ptr<Localize_Info>> rows;
    if (!StartPanel::ParseLocalizeLine(text.str(), rows)) return false;
    StartPanel::FillLocalizeTable(rows);
    return true;
}

void B_Controller::GetUserData() {
    Server* server = Server::Instance;
    if (!server) return;
    const std::string userId = engine::Prefs::GetString(Key::UserId, "");
    engine::Handle<B_Controller> self(this);
    // Both ways in end in this one handler, which keeps the user id in the prefs so that the next
    // start finds it and skips the sign-up.
    auto signedIn = [self](const Login_Rp& rp) {
        B_Controller* c = self.Get();
        ServerData* store = ServerData::Instance;
        if (!c || !store || !rp.data) return;
        store->User = rp.data;
        engine::Prefs::SetString(Key::UserId, rp.data->user_id);
        engine::Prefs::Save();
        // Set before the store load starts, so StandAloneStart then waits on the store's counters
        // alone.
        c->signedIn_ = true;
        net::DataLoad(*store);
    };
    if (userId.empty()) {
        // The build marks itself to the server as a development client.
        const std::string os = engine::Settings::Global().GetString("battle.dev_os", "dev");
        // Signing up only yields a user id; the guest still has to log in with it, and signedIn
        // runs on that second answer.
        server->RequestSignUp(0, "0", "KR", os, [signedIn](const SignUp_Rp& rp) {
            Server* s = Server::Instance;
            if (!s || !rp.data) return;
            s->RequestLogin(0, "0", rp.data->user_id, signedIn, nullptr);
        });
    } else {
        server->RequestLogin(engine::Prefs::GetInt(Key::LoginType, 0), engine::Prefs::GetString(Key::LoginID, ""), userId,
                             signedIn, nullptr);
    }
}

}  // namespace battle
