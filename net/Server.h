#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/http/HttpClient.h"
#include "net/AnswerDecode.h"
#include "net/Route.h"
#include "net/Routes.h"
#include "net/ServerConfig.h"

class ServerData;

// The client's one way to the game server. It lives from the start scene to the end of the run
// (or to a restart), owns the client store while it lives, and runs every transfer as a routine
// of its own: a form POST when the route has form fields, else a GET. A failed transfer waits at
// the retry prompt for the player's OK and is sent again, at most six times; an answer is decoded
// into its route's record and dispatched by ErrorCode (callback, error alert, maintenance stop or
// session restart).
class Server : public engine::Behaviour {
public:
    using Form = engine::http::FormFields;
    // Receives the whole answer body. Returns false when the body does not decode into the route's
    // record; the transport then treats the answer like a failed transfer.
    using AnswerHandler = std::function<bool(const std::string& body)>;
    template <class Answer>
    using Callback = std::function<void(const Answer&)>;
    using ErrorCallback = std::function<void(const std::string& msg)>;

    static inline Server* Instance = nullptr;
    // Retries after the first attempt; the failure of the last one quits.
    static constexpr int kMaxRetries = 6;
    static constexpr std::string_view kRetryPhrase = "서버통신문제알림";
    static constexpr std::string_view kMaintenancePhrase = "서버 점검 중";
    static constexpr std::string_view kBattleScene = "TestBattle2";

    // The long-lived group of the start scene: the server object (kept across scene loads) with
    // the request-wait overlay under it.
    static Server* Spawn();

    const net::ServerConfig& config() const { return config_; }
    SERVER_TYPE Server_Type() const { return config_.Server_Type; }
    std::string SERVER() const { return config_.GameBase(); }
    std::string NOTICE_SERVER() const { return config_.NoticeBase(); }
    std::string SHOP_SERVER() const { return config_.ShopBase(); }

    // Start a transfer routine and return at once.
    void POST(std::string url, Form form, AnswerHandler method, bool active_loading = true);
    void GET(std::string url, AnswerHandler method, bool active_loding = true);
    // One attempt; `count` is 0 for the first.
    engine::Routine WaitForRequest(std::string url, std::optional<Form> form, AnswerHandler del, int count,
                                   bool active_loading);
    // The retry prompt: one OK sends again every request that failed while it was open.
    engine::Routine ReRequest();
    engine::RoutineHandle m_ReLoadRoutine;

    // The localized alert of an error code, or the maintenance stop for 10161. msg is never shown.
    void Error(int error_code, const std::string& msg);
    // The session-error alert, whose confirmation restarts the game.
    void SessionError(int error_code, const std::string& msg);
    engine::Routine CheckGame();
    // Unloads the bundles, ends the server object with every routine it runs and loads scene 0,
    // whose new server object takes over.
    static void RestartGame();

    // Diagnostic hooks; silent unless the "server.debug_log" setting is on, session ids masked.
    void DEBUG(std::string_view msg) const;
    void DEBUG_ERROR(std::string_view msg) const;
    bool DebugEnabled() const;

    // The route operation pattern: the form in the route's field order with `values` for every
    // field but "session_id", which is read from the store now; the environment's base plus the
    // route; POST or GET; the overlay on unless the route leaves it to `active_loading`.
    template <class Answer>
    void Send(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
              bool active_loading = true) {
        SendWith(route, std::move(values), std::move(method), nullptr, active_loading);
    }
    // The in-app kind: a success callback and an error callback receiving the answer's msg.
    template <class Answer>
    void SendInApp(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
                   ErrorCallback error_method) {
        SendWith(route, std::move(values), std::move(method), std::move(error_method), true);
    }

    // Routes (the full table comes with the route Parts).
    void RequestAppVersion(const std::string& admin_pass, Callback<AppVersion_Rp> method);
    void RequestVersionInfo(Callback<VersionInfo_Rp> method);
    void RequestNowTime(Callback<std::string> method, bool active_loading);
    void RequestLoginLinked(int social_type, const std::string& social_id, const std::string& user_id,
                            Callback<LoginLinked_Rp> method);
    void RequestChangeNickname(const std::string& user_id, const std::string& nick, Callback<NickChange_Rp> method);
    void RequestArmoryInfo(Callback<ArmoryInfo_Rp> method);
    void RequestGachaChanceInfo(const std::string& shop_id, Callback<GachaChanceInfo_Rp> method);
    void RequestUnionListInfo(Callback<UnionListInfo_Rp> method);
    void RequestUserMaterialInvenInfo(const std::string& user_id, Callback<UserMaterialInvenInfo_Rp> method,
                                      bool active_loading);
    void RequestUnionInfo(const std::string& user_id, Callback<UserUnionInfo_Rp> method);
    void RequestUserMailList(const std::string& user_id, Callback<UserMailList_Rp> method);
    void RequestUserMailReceive(const std::string& user_id, int mail_seq, Callback<UserMailReceive_Rp> method,
                                bool active_loading);
    void RequestInappGooglePlay(const std::string& user_id, const std::string& s_data, const std::string& signature,
                                Callback<InappInfo_RP> method, ErrorCallback error_method);
    void RequestPvpEnd(const std::string& user_id, int win_state, int opp_index, Callback<PvpEnd_Rp> method);

    // The dispatch of one decoded answer by its handling kind.
    void DispatchAnswer(net::Handling handling, const net::Codes& alsoToCallback, int code, const std::string& msg,
                        const std::function<void()>& toCallback, const ErrorCallback& toErrorCallback);

    void Awake() override;
    void OnDestroy() override;

private:
    struct FailedRequest {
        std::string url;
        std::optional<Form> form;
        AnswerHandler handler;
        int count = 0;
    };

    template <class Answer>
    void SendWith(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
                  ErrorCallback error_method, bool active_loading);
    void Issue(std::string_view path, net::Verb verb, const net::FieldNames& fields, std::vector<std::string> values,
               AnswerHandler handler, bool active_loading);
    std::optional<Form> BuildForm(std::string_view path, const net::FieldNames& fields,
                                  std::vector<std::string> values) const;
    void OnTransferFailed(FailedRequest request);
    bool OpenRetryAlert(bool inBattle);
    // The answer of the alert the prompt opened; -1 once its owner has gone.
    int RetryAnswer(bool inBattle) const;
    // Stops every routine and refuses new transfers; the restart's first step.
    void Shutdown();

    net::ServerConfig config_;
    ServerData* store_ = nullptr;  // a component of the server object
    std::vector<FailedRequest> waiting_;
    bool promptOpen_ = false;
    bool closed_ = false;
};

template <class Answer>
void Server::SendWith(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
                      ErrorCallback error_method, bool active_loading) {
    AnswerHandler handler = [route, method = std::move(method), error_method = std::move(error_method),
                             self = engine::Handle<Server>(this)](const std::string& body) {
        Server* server = self.Get();
        if (!server) return true;
        if (server->DebugEnabled()) server->DEBUG("txt : " + body);
        Answer answer{};
        if (engine::json::Status status = net::DecodeAnswer(body, answer); !status) {
            engine::Log::Warning("answer of {} does not fit its record: {}", route.path, status.ToString());
            return false;
        }
        server->DispatchAnswer(
            route.handling, route.alsoToCallback, net::CodeOf(answer), net::MsgOf(answer),
            [&] {
                if (method) method(answer);
            },
            error_method);
        return true;
    };
    const bool overlay = route.overlay == net::Overlay::On || active_loading;
    Issue(route.path, route.verb, route.fields, std::move(values), std::move(handler), overlay);
}
