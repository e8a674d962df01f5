// The transport: one routine per attempt, the retry prompt, and the forms of the routes.
#include "net/Server.h"

#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/http/HttpClient.h"
#include "net/ServerLoading.h"
#include "net/Services.h"

namespace {

using net::Service;

// Shows the overlay for as long as it lives (or until released), so a transfer routine that is
// stopped halfway still gives its share of the overlay back.
class OverlayHold {
public:
    // A missing overlay does not stop the transfer: it is logged, overlay_ stays empty, and the
    // later Release does nothing.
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

    // Called early by WaitForRequest and again by the destructor. Reset empties the handle, so the
    // second call finds nothing and the overlay gets one release per hold.
    void Release() {
        if (ServerLoading* overlay = overlay_.Get()) overlay->Release();
        overlay_.Reset();
    }

private:
    engine::Handle<ServerLoading> overlay_;
};

}  // namespace

// ---- transport ----

void Server::POST(std::string url, Form form, AnswerHandler method, bool active_loading) {
    // Once closed_ is set no routine starts, and the handler is dropped without being called.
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

// Runs one attempt; count is the number of tries before it. An absent form means GET. The
// parameters are taken by value because they must live across the wait and then move into a
// FailedRequest.
engine::Routine Server::WaitForRequest(std::string url, std::optional<Form> form, AnswerHandler del, int count,
                                       bool active_loading) {
    OverlayHold overlay(active_loading);
    engine::http::Options options;
    options.noProgressSeconds = config_.noProgressSeconds;
    engine::http::HttpClient& client = engine::http::HttpClient::Instance();
    engine::http::Request request = form ? client.PostForm(url, *form, options) : client.Get(url, options);
    co_await request;
    // Given back before the handler runs, so neither the callback nor a retry prompt finds this
    // attempt still holding the overlay.
    overlay.Release();

    const engine::http::Result& result = request.result();
    std::string error;
    if (result.ok) {
        // With no handler, a successful transfer counts as used. Resend queues the request with
        // its alert already open; any other result falls through and is treated like a failed
        // transfer.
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
    // count starts at 0, so the limit allows kMaxRetries + 1 tries: if it were 3, the tries would
    // have counts 0 to 3 and the fourth failure would quit.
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

// Gives -1 when no alert service is registered, which ReRequest reads as a lost alert and not as a
// player still deciding.
int Server::RetryAnswer(bool inBattle) const {
    if (inBattle) {
        const auto* hud = Service<net::BattleAlerts>::Get();
        return hud ? hud->OneButtonAlertAnswer() : -1;
    }
    const auto* menu = Service<net::MenuAlerts>::Get();
    return menu ? menu->OneButtonAlertAnswer() : -1;
}

// Serves the whole queue with one prompt. When alertShown is true, the first pass only waits,
// because the handler has already opened the alert.
engine::Routine Server::ReRequest(bool alertShown) {
    bool open = !alertShown;
    for (;;) {
        const bool inBattle = InBattle();
        if (open && !OpenRetryAlert(inBattle)) {
            engine::Log::Error("no alert to ask before sending {} failed request(s) again; quitting", waiting_.size());
            // The prompt state is reset before quitting, so promptOpen_ does not stay set with no
            // routine behind it.
            promptOpen_ = false;
            waiting_.clear();
            engine::Application::Quit(engine::kExitServerUnreachable,
                                      "a request to the game server failed and no alert could offer a retry");
            co_return;
        }
        // Polls with the inBattle value of this pass, so the answer is read from the same alert
        // service that was asked, even if the scene changes meanwhile.
        auto answered = engine::WaitUntil([this, inBattle] {
            const int answer = RetryAnswer(inBattle);
            return answer == 1 || answer < 0;
        });
        co_await answered;
        // An alert whose owner went away while it waited is asked again through the current one.
        if (RetryAnswer(inBattle) == 1) break;
        open = true;
    }
    // Cleared before anything is sent again, so a new failure opens its own prompt instead of
    // joining one that has ended.
    promptOpen_ = false;
    // The queue is moved out first, so requests that fail again collect in an empty waiting_ and
    // not in the batch being walked.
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
    // The session value is filled in here and callers must not pass it: a route with four fields,
    // one of them the session, takes three values.
    const size_t expected = fields.size() - (fields.contains(net::kSessionField) ? 1 : 0);
    if (values.size() != expected) {
        engine::Log::Error("{} takes {} values, was given {}; not sent", path, expected, values.size());
        return std::nullopt;
    }
    Form form;
    form.reserve(fields.size());
    size_t next = 0;
    for (std::string_view name : fields) {
        // The session takes no entry from values and does not advance next. For fields a, session,
        // b and values x, y, the form pairs a with x and b with y.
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
    // A Get sends the bare url: fields and values are not used, and the value count is not
    // checked.
    if (verb == net::Verb::Get) {
        GET(std::move(url), std::move(handler), active_loading);
        return;
    }
    std::optional<Form> form = BuildForm(path, fields, std::move(values));
    if (!form) return;
    POST(std::move(url), std::move(*form), std::move(handler), active_loading);
}

