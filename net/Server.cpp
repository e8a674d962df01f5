/*
 * Brings the server object up, takes it down for a restart and filters its diagnostics. Awake
 * publishes the instance, reads the config and installs hooks that look up Instance when they run.
 * The restart, the destroyer hook and OnDestroy all stop work through Shutdown, so it may run
 * twice on one object.
 */
#include "net/Server.h"

#include "data/AmiscReboot.h"
#include "data/AssetSource.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/http/HttpClient.h"
#include "engine/settings/Settings.h"
#include "net/Redact.h"
#include "net/ServerLoading.h"
#include "net/Services.h"

using net::Service;

Server* Server::Spawn() {
    engine::GameObject* root = engine::GameObject::Create("Server");
    auto* server = root->AddComponent<Server>();
    ServerLoading::Create(root->transform());
    return server;
}

void Server::Awake() {
    Instance = this;
    config_ = net::ServerConfig::FromSettings(engine::Settings::Global());
    engine::Application::SetKeepScreenOn(true);
    engine::DontDestroyOnLoad(gameObject());
    // The store lives on the server object, so every restart begins with a fresh one.
    store_ = gameObject()->AddComponent<ServerData>();
    // Captures no server, so the hook keeps working with the next one after a restart; with none
    // alive, onAnswer is not called.
    ServerData::SetNowTimeRequest([](bool activeLoading, std::function<void(std::string)> onAnswer) {
        if (!Instance) return;
        Instance->RequestNowTime([onAnswer](const std::string& time) { onAnswer(time); }, activeLoading);
    });
    Define::Amisc::SetServerObjectDestroyer([] {
        if (Server* server = Instance) {
            server->Shutdown();
            engine::Destroy(server->gameObject());
        }
    });
    // Needs config_ filled, as the three bases come from it.
    AllowTransfers({});
    if (auto* analytics = Service<net::Analytics>::Get()) {
        analytics->EventAppStart();
    } else {
        engine::Log::Error("no analytics logger for the start event");
    }
}

void Server::AllowTransfers(std::vector<std::string> alsoAllowed) const {
    std::vector<std::string> bases = {SERVER(), NOTICE_SERVER(), SHOP_SERVER()};
    for (std::string& base : alsoAllowed) {
        if (!base.empty()) bases.push_back(std::move(base));
    }
    engine::http::HttpClient::Instance().SetAllowedBases(std::move(bases));
}

void Server::OnDestroy() {
    Shutdown();
    // A newer server's Awake may already have replaced Instance, and that one must stay.
    if (Instance == this) Instance = nullptr;
    if (ServerData::Instance == store_) ServerData::Instance = nullptr;
}

void Server::Shutdown() {
    closed_ = true;
    promptOpen_ = false;
    // Destroys the queued handlers; a Reply whose last handler copy goes here settles without an
    // answer.
    waiting_.clear();
    StopAllRoutines();
}

bool Server::InBattle() { return engine::SceneManager::IsLoaded(kBattleScene); }

void Server::RestartGame() {
    // A second press in the frame of the first finds the restart under way.
    if (Instance && Instance->closed_) return;
    if (Define::IAssetSource* bundles = Define::AssetSource::Require("the restart")) {
        bundles->UnLoadAll();
    } else {
        engine::Log::Error("no asset bundle manager to unload before the restart");
    }
    if (Server* server = Instance) {
        server->Shutdown();
        // Scene loads leave this object alive, so loading scene 0 alone would not remove it.
        engine::Destroy(server->gameObject());
    }
    engine::SceneManager::LoadScene(0);
}

// ---- diagnostics ----

bool Server::DebugEnabled() const {
#ifdef NDEBUG
    return false;
#else
    // Both the setting and the log level must allow it.
    return config_.debugLog && engine::Log::Enabled(engine::LogLevel::Debug);
#endif
}

void Server::DEBUG(std::string_view msg) const {
    // Passed as an argument, so braces in msg are not read as format fields.
    if (DebugEnabled()) engine::Log::Debug("{}", net::RedactSessionId(msg));
}

void Server::DEBUG_ERROR(std::string_view msg) const {
    if (DebugEnabled()) engine::Log::Debug("{}", net::RedactSessionId(msg));
}
