// Answer dispatch: an answer decoded into its record goes by its ErrorCode to the caller, an
// alert, the session error or the maintenance stop.
#include "net/Server.h"

#include "data/AmiscTexts.h"
#include "engine/core/Application.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "net/Services.h"

namespace {

using net::Service;

// Turns the text of an answer into one outcome. Ask wraps the decoder and the error callback in a
// handler and gives it to Issue with the route's fields; once the handler gets a body, it decodes
// it and lets DispatchAnswer choose by the route's handling and the code. Failures go through
// Alert to Error, or to SessionError for 10153 and 10163 where the handling tells those apart, and
// 10161 makes Error start CheckGame, which ends in quitting. InBattle decides which alert service
// shows the text, and once closed_ is set Error and SessionError do nothing.
bool IsSessionCode(int code) { return code == 10153 || code == 10163; }

}  // namespace

void Server::Ask(const net::RouteSpec& route, std::vector<std::string> values, Decoder decode,
                 ErrorCallback error_method, bool active_loading) {
    // Read when the request is made, so a resend scope that ends before the answer comes still
    // counts for it.
    const bool resend = resendScopes_ > 0;
    // A view, not a copy: the route's text has to outlive the pending handler.
    const std::string_view path = route.path;
    const net::Handling handling = route.handling;
    const net::Codes alsoToCallback = route.alsoToCallback;
    AnswerHandler handler = [path, handling, alsoToCallback, resend, decode = std::move(decode),
                             error_method = std::move(error_method),
                             self = engine::Handle<Server>(this)](const std::string& body) {
        // The handler may outlive the server, so it holds a handle; with the server gone the
        // answer counts as used and no callback runs.
        Server* server = self.Get();
        if (!server) return AnswerUse::Used;
        if (server->DebugEnabled()) server->DEBUG("txt : " + body);
        Decoded decoded = decode(body);
        if (!decoded.fits) {
            engine::Log::Warning("answer of {} does not fit its record: {}", path, decoded.error);
            return AnswerUse::Unfit;
        }
        const Dispatched dispatched =
            server->DispatchAnswer(handling, alsoToCallback, decoded.code, decoded.msg, decoded.deliver, error_method);
        // Resend needs both the flag and a plain alert: 10161 comes back from Alert as Maintenance
        // and a session code under Standard as SessionError, so both end as Used.
        return resend && dispatched == Dispatched::ErrorAlert ? AnswerUse::Resend : AnswerUse::Used;
    };
    const bool overlay = route.overlay == net::Overlay::On || active_loading;
    Issue(route.path, route.verb, route.fields, std::move(values), std::move(handler), overlay);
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
            // There is no session branch here: an unlisted 10163 gets the same alert as other
            // failures.
            if (toCallbackAlone) break;
            return Alert(code, msg);
        case net::Handling::InApp:
            // The route's extra callback codes have no effect here, and 10161 goes to the error
            // callback without starting the maintenance stop.
            if (code == 100) break;
            if (IsSessionCode(code)) {
                SessionError(code, msg);
                return Dispatched::SessionError;
            }
            if (toErrorCallback) toErrorCallback(msg);
            return Dispatched::ErrorCallback;
        case net::Handling::CallbackThenAlert:
            // The callback runs first whatever the code, and session codes get a plain alert:
            // 10153 reaches the callback and then Alert, not SessionError.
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
        // Leaves even without a HUD, so a battle error is then just logged and does not fall
        // through to the menu alert.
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
        // Looked up anew at each poll, since the alert service may go away during the wait; its
        // absence ends the wait too, so the quit below still comes.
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
        // Where Error is content with a log line, a lost session restarts the game when no alert
        // can be shown.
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

