#include "net/Server.h"

#include "data/AmiscReboot.h"
#include "data/AmiscTexts.h"
#include "data/AssetSource.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/Settings.h"
#include "net/Redact.h"
#include "net/ServerLoading.h"
#include "net/Services.h"

namespace {

using net::Service;

bool InBattle() { return engine::SceneManager::IsLoaded(Server::kBattleScene); }

bool IsSessionCode(int code) { return code == 10153 || code == 10163; }

// Shows the overlay for as long as it lives (or until released), so a transfer routine that is
// stopped halfway still gives its share of the overlay back.
class OverlayHold {
public:
    explicit OverlayHold(bool show) {
        if (!show) return;
        ServerLoading* overlay = ServerLoading::Instance;
        if (!overlay) {
            engine::Log::Error("no request-wait overlay to show");
            return;
        }
        overlay_ = overlay;
        overlay->Hold();
    }
    ~OverlayHold() { Release(); }
    OverlayHold(const OverlayHold&) = delete;
    OverlayHold& operator=(const OverlayHold&) = delete;

    void Release() {
        if (ServerLoading* overlay = overlay_.Get()) overlay->Release();
        overlay_.Reset();
    }

private:
    engine::Handle<ServerLoading> overlay_;
};

}  // namespace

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
    if (Instance == this) Instance = nullptr;
    if (ServerData::Instance == store_) ServerData::Instance = nullptr;
}

void Server::Shutdown() {
    closed_ = true;
    promptOpen_ = false;
    waiting_.clear();
    StopAllRoutines();
}

// ---- transport ----

void Server::POST(std::string url, Form form, AnswerHandler method, bool active_loading) {
    if (closed_) {
        engine::Log::Warning("request to {} refused: the server object is shutting down", url);
        return;
    }
    StartRoutine(WaitForRequest(std::move(url), std::move(form), std::move(method), 0, active_loading),
                 "Server.WaitForRequest");
}

void Server::GET(std::string url, AnswerHandler method, bool active_loding) {
    if (closed_) {
        engine::Log::Warning("request to {} refused: the server object is shutting down", url);
        return;
    }
    StartRoutine(WaitForRequest(std::move(url), std::nullopt, std::move(method), 0, active_loding),
                 "Server.WaitForRequest");
}

engine::Routine Server::WaitForRequest(std::string url, std::optional<Form> form, AnswerHandler del, int count,
                                       bool active_loading) {
    OverlayHold overlay(active_loading);
    engine::http::Options options;
    options.noProgressSeconds = config_.noProgressSeconds;
    engine::http::HttpClient& client = engine::http::HttpClient::Instance();
    engine::http::Request request = form ? client.PostForm(url, *form, options) : client.Get(url, options);
    co_await request;
    overlay.Release();

    const engine::http::Result& result = request.result();
    std::string error;
    if (result.ok) {
        const AnswerUse use = del ? del(result.body) : AnswerUse::Used;
        if (use == AnswerUse::Used) co_return;
        if (use == AnswerUse::Resend) {
            if (closed_) co_return;
            OnTransferFailed({std::move(url), std::move(form), std::move(del), count}, true);
            co_return;
        }
        error = "the answer does not fit the route's record";
    } else {
        error = result.error;
    }
    if (closed_) co_return;
    if (DebugEnabled()) DEBUG_ERROR("URL : " + url + " | Error : " + error);
    OnTransferFailed({std::move(url), std::move(form), std::move(del), count});
}

void Server::OnTransferFailed(FailedRequest request, bool alertShown) {
    if (closed_ || engine::Application::isQuitting()) return;
    if (request.count >= kMaxRetries) {
        engine::Log::Error("{} failed {} times; quitting", request.url, request.count + 1);
        engine::Application::Quit(engine::kExitServerUnreachable,
                                  "the game server did not answer after " + std::to_string(request.count + 1) + " tries");
        return;
    }
    waiting_.push_back(std::move(request));
    // A prompt already open takes this request too: the alert just opened replaced its text.
    if (promptOpen_) return;
    promptOpen_ = true;
    m_ReLoadRoutine = StartRoutine(ReRequest(alertShown), "Server.ReRequest");
}

bool Server::OpenRetryAlert(bool inBattle) {
    const std::string phrase(kRetryPhrase);
    if (inBattle) {
        auto* hud = Service<net::BattleAlerts>::Get();
        if (!hud) return false;
        hud->OpenOneButtonAlert(phrase, "");
        return true;
    }
    auto* menu = Service<net::MenuAlerts>::Get();
    if (!menu) return false;
    menu->OpenOneButtonAlert(phrase, "");
    return true;
}

int Server::RetryAnswer(bool inBattle) const {
    if (inBattle) {
        const auto* hud = Service<net::BattleAlerts>::Get();
        return hud ? hud->OneButtonAlertAnswer() : -1;
    }
    const auto* menu = Service<net::MenuAlerts>::Get();
    return menu ? menu->OneButtonAlertAnswer() : -1;
}

engine::Routine Server::ReRequest(bool alertShown) {
    bool open = !alertShown;
    for (;;) {
        const bool inBattle = InBattle();
        if (open && !OpenRetryAlert(inBattle)) {
            engine::Log::Error("no alert to ask before sending {} failed request(s) again; quitting", waiting_.size());
            promptOpen_ = false;
            waiting_.clear();
            engine::Application::Quit(engine::kExitServerUnreachable,
                                      "a request to the game server failed and no alert could offer a retry");
            co_return;
        }
        auto answered = engine::WaitUntil([this, inBattle] {
            const int answer = RetryAnswer(inBattle);
            return answer == 1 || answer < 0;
        });
        co_await answered;
        // An alert whose owner went away while it waited is asked again through the current one.
        if (RetryAnswer(inBattle) == 1) break;
        open = true;
    }
    promptOpen_ = false;
    std::vector<FailedRequest> batch = std::move(waiting_);
    waiting_.clear();
    for (FailedRequest& r : batch) {
        StartRoutine(WaitForRequest(std::move(r.url), std::move(r.form), std::move(r.handler), r.count + 1, true),
                     "Server.WaitForRequest");
    }
}

// ---- route operations ----

std::optional<Server::Form> Server::BuildForm(std::string_view path, const net::FieldNames& fields,
                                              std::vector<std::string> values) const {
    const size_t expected = fields.size() - (fields.contains(net::kSessionField) ? 1 : 0);
    if (values.size() != expected) {
        engine::Log::Error("{} takes {} values, was given {}; not sent", path, expected, values.size());
        return std::nullopt;
    }
    Form form;
    form.reserve(fields.size());
    size_t next = 0;
    for (std::string_view name : fields) {
        if (name == net::kSessionField) {
            const ServerData* store = ServerData::Instance;
            std::string session = store && store->User ? store->User->session_id : std::string();
            if (session.empty()) engine::Log::Warning("{} sent without a session id", path);
            form.emplace_back(std::string(name), std::move(session));
        } else {
            form.emplace_back(std::string(name), std::move(values[next++]));
        }
    }
    return form;
}

void Server::Issue(std::string_view path, net::Verb verb, const net::FieldNames& fields,
                   std::vector<std::string> values, AnswerHandler handler, bool active_loading) {
    std::string url = SERVER() + std::string(path);
    if (verb == net::Verb::Get) {
        GET(std::move(url), std::move(handler), active_loading);
        return;
    }
    std::optional<Form> form = BuildForm(path, fields, std::move(values));
    if (!form) return;
    POST(std::move(url), std::move(*form), std::move(handler), active_loading);
}

// ---- answer dispatch ----

Server::Dispatched Server::DispatchAnswer(net::Handling handling, const net::Codes& alsoToCallback, int code,
                                          const std::string& msg, const std::function<void()>& toCallback,
                                          const ErrorCallback& toErrorCallback) {
    const bool toCallbackAlone = code == 100 || alsoToCallback.contains(code);
    switch (handling) {
        case net::Handling::Standard:
            if (toCallbackAlone) break;
            if (IsSessionCode(code)) {
                SessionError(code, msg);
                return Dispatched::SessionError;
            }
            return Alert(code, msg);
        case net::Handling::Static:
            if (toCallbackAlone) break;
            return Alert(code, msg);
        case net::Handling::InApp:
            if (code == 100) break;
            if (IsSessionCode(code)) {
                SessionError(code, msg);
                return Dispatched::SessionError;
            }
            if (toErrorCallback) toErrorCallback(msg);
            return Dispatched::ErrorCallback;
        case net::Handling::CallbackThenAlert:
            toCallback();
            if (code == 100) return Dispatched::Callback;
            Alert(code, msg);
            return Dispatched::CallbackThenAlert;
        case net::Handling::CallbackThenAlertUnlisted:
            if (toCallbackAlone) break;
            if (IsSessionCode(code)) {
                SessionError(code, msg);
                return Dispatched::SessionError;
            }
            toCallback();
            Alert(code, msg);
            return Dispatched::CallbackThenAlert;
    }
    toCallback();
    return Dispatched::Callback;
}

Server::Dispatched Server::Alert(int code, const std::string& msg) {
    Error(code, msg);
    return code == 10161 ? Dispatched::Maintenance : Dispatched::ErrorAlert;
}

void Server::Error(int error_code, const std::string&) {
    // A callback may have started the restart just before.
    if (closed_) return;
    if (error_code == 10161) {
        StartRoutine(CheckGame(), "Server.CheckGame");
        return;
    }
    const std::string text = Define::Amisc::GetLocalizedErrorMessage(error_code);
    if (InBattle()) {
        if (auto* hud = Service<net::BattleAlerts>::Get()) {
            hud->OpenOneButtonAlert("", text);
        } else {
            engine::Log::Error("no battle HUD to show server error {}", error_code);
        }
        return;
    }
    if (auto* menu = Service<net::MenuAlerts>::Get()) {
        menu->OpenOneButtonAlert("", text);
    } else {
        engine::Log::Error("no menu alert to show server error {}", error_code);
    }
}

engine::Routine Server::CheckGame() {
    auto* menu = Service<net::MenuAlerts>::Get();
    if (!menu) {
        engine::Log::Error("the server is under maintenance and no alert can say so; quitting");
        engine::Application::Quit(engine::kExitMaintenance, "the game server is under maintenance");
        co_return;
    }
    menu->OpenOneButtonAlert(std::string(kMaintenancePhrase), "");
    auto answered = engine::WaitUntil([] {
        const auto* current = Service<net::MenuAlerts>::Get();
        return !current || current->OneButtonAlertAnswer() != 0;
    });
    co_await answered;
    engine::Application::Quit(engine::kExitMaintenance, "the game server is under maintenance");
}

void Server::SessionError(int error_code, const std::string&) {
    if (closed_) return;
    const std::string text = Define::Amisc::GetLocalizedErrorMessage(error_code);
    if (InBattle()) {
        if (auto* hud = Service<net::BattleAlerts>::Get()) {
            hud->SetAlertToSession();
            hud->OpenAlert("", text);
            return;
        }
        engine::Log::Error("session lost in battle with no battle HUD to say so; restarting");
        RestartGame();
        return;
    }
    if (auto* menu = Service<net::MenuAlerts>::Get()) {
        menu->OpenSessionError(text);
        return;
    }
    engine::Log::Error("session lost with no popup to say so; restarting");
    RestartGame();
}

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
        engine::Destroy(server->gameObject());
    }
    engine::SceneManager::LoadScene(0);
}

// ---- diagnostics ----

bool Server::DebugEnabled() const {
#ifdef NDEBUG
    return false;
#else
    return config_.debugLog && engine::Log::Enabled(engine::LogLevel::Debug);
#endif
}

void Server::DEBUG(std::string_view msg) const {
    if (DebugEnabled()) engine::Log::Debug("{}", net::RedactSessionId(msg));
}

void Server::DEBUG_ERROR(std::string_view msg) const {
    if (DebugEnabled()) engine::Log::Debug("{}", net::RedactSessionId(msg));
}
