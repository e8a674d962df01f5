#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "data/SceneNames.h"
#include "net/AnswerCodec.h"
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
//
// A routine asks with Call and awaits the answer itself:
//     auto reply = server->Call(net::routes::url_nick_change, {user_id, nick});
//     std::optional<NickChange_Rp> rp = co_await reply;
// The named Request operations hand the same answers to callbacks.
class Server : public engine::Behaviour {
public:
    // The form fields of a POST, in order.
    using Form = std::vector<std::pair<std::string, std::string>>;
    // What an answer handler made of a body.
    enum class AnswerUse {
        Used,
        // The body does not decode into the route's record: the transport treats the answer like
        // a failed transfer.
        Unfit,
        // Its error alert is up: the request is sent again once the player confirms it.
        Resend,
    };
    // Receives the whole answer body.
    using AnswerHandler = std::function<AnswerUse(const std::string& body)>;
    template <class Answer>
    using Callback = std::function<void(const Answer&)>;
    // The callback of the routes whose caller learns only that the request succeeded.
    using Action = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& msg)>;

    // Where DispatchAnswer sent an answer.
    enum class Dispatched { Callback, ErrorAlert, CallbackThenAlert, SessionError, Maintenance, ErrorCallback };

    // Requests sent while one lives go again after their error alert (its OK standing in for the
    // retry prompt's), counted against the same retry limit as failed transfers. The start-up
    // load needs every answer; elsewhere an error alert drops the answer.
    class ResendErrorAnswers {
    public:
        explicit ResendErrorAnswers(Server& server) : server_(server) { ++server_.resendScopes_; }
        ~ResendErrorAnswers() { --server_.resendScopes_; }
        ResendErrorAnswers(const ResendErrorAnswers&) = delete;
        ResendErrorAnswers& operator=(const ResendErrorAnswers&) = delete;

    private:
        Server& server_;
    };

    // The answer a routine awaits. It resolves with the record when the dispatch hands it to the
    // caller, and with nothing when the answer went to an alert, the session error or the
    // maintenance stop, when the retry prompt gave up, or when the server object went away. A
    // routine stopped while it waits (its owner gone) never sees the answer.
    template <class Answer>
    class [[nodiscard]] Reply final : public engine::WaitBase {
    public:
        struct State {
            std::optional<Answer> answer;
            bool settled = false;
        };
        explicit Reply(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool Ready() override { return state_->settled; }
        std::optional<Answer> await_resume() { return std::move(state_->answer); }

    private:
        std::shared_ptr<State> state_;
    };

    static inline Server* Instance = nullptr;
    // Retries after the first attempt; the failure of the last one quits.
    static constexpr int kMaxRetries = 6;
    static constexpr std::string_view kRetryPhrase = "서버통신문제알림";
    static constexpr std::string_view kMaintenancePhrase = "서버 점검 중";
    static constexpr std::string_view kBattleScene = Define::SceneNames::BattleScene;

    // The long-lived group of the start scene: the server object (kept across scene loads) with
    // the request-wait overlay under it.
    static Server* Spawn();

    const net::ServerConfig& config() const { return config_; }
    SERVER_TYPE Server_Type() const { return config_.Server_Type; }
    std::string SERVER() const { return config_.GameBase(); }
    std::string NOTICE_SERVER() const { return config_.NoticeBase(); }
    std::string SHOP_SERVER() const { return config_.ShopBase(); }
    // Transfers may go to the game, notice and shop bases and to these further bases (the bundle
    // host of the download list, the video folder), and nowhere else.
    void AllowTransfers(std::vector<std::string> alsoAllowed) const;

    // Start a transfer routine and return at once.
    void POST(std::string url, Form form, AnswerHandler method, bool active_loading = true);
    void GET(std::string url, AnswerHandler method, bool active_loding = true);
    // One attempt; `count` is 0 for the first.
    engine::Routine WaitForRequest(std::string url, std::optional<Form> form, AnswerHandler del, int count,
                                   bool active_loading);
    // The retry prompt: one OK sends again every request that failed while it was open. With
    // alertShown the alert is already up (an error answer's) and the prompt only waits for its OK.
    engine::Routine ReRequest(bool alertShown = false);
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

    // Sends one route: the form in the route's field order with `values` for every field but
    // "session_id", which is read from the store now; the environment's base plus the route;
    // POST or GET; the overlay on unless the route leaves it to `active_loading`.
    template <class Answer>
    Reply<Answer> Call(const net::Route<Answer>& route, std::vector<std::string> values, bool active_loading = true) {
        return CallWith<Answer>(route, std::move(values), active_loading, nullptr);
    }
    // The login: 100 records the login events before the answer is handed over; 10005 (no
    // account for this sign-in) is handed over as it is. Sends the push token, empty while there
    // is none.
    Reply<Login_Rp> Login(int social_type, const std::string& social_id, const std::string& user_id);

    // The callback forms the Request operations are written with, defined in net/ServerSend.h for
    // net/ alone: the same send as Call, the record handed to `method` in the frame it arrives.
    template <class Answer>
    void Send(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
              bool active_loading = true);
    // The in-app kind: a success callback and an error callback receiving the answer's msg.
    template <class Answer>
    void SendInApp(const net::Route<Answer>& route, std::vector<std::string> values, Callback<Answer> method,
                   ErrorCallback error_method);
    // The routes whose callback takes no argument: the answer is decoded and dispatched the same.
    template <class Answer>
    void SendAction(const net::Route<Answer>& route, std::vector<std::string> values, Action method);

    // ---- Route operations: each sends one route of net/Routes.h and returns at once. ----

    // Static tables (GET), in the order the start-up load sends the first fifty.
    void RequestCharacterInfo(Callback<CharacterInfo_Rp> method);
    void RequestCharacterTacticlaTrainingInfo(Callback<CharacterTacticalTrainingInfo_Rp> method);
    void RequestCharacterTacticlaTrainingAbilityInfo(Callback<CharacterTacticalTrainingAbilityInfo_Rp> method);
    void RequestArmoryInfo(Callback<ArmoryInfo_Rp> method);
    void RequestArmoryRFInfo(Callback<ArmoryRFInfo_Rp> method);
    void RequestArmoryRFType(Callback<ArmoryRFType_Rp> method);
    void RequestArmoryTypeInfo(Callback<ArmoryTypeInfo_Rp> method);
    void RequestArmorySAInfo(Callback<ArmorySAInfo_Rp> method);
    void RequestArmorySAApplyInfo(Callback<ArmorySAApply_RP> method);
    void RequestArmorySAOpenInfo(Callback<ArmorySAOpenInfo_Rp> method);
    void RequestArmoryDecomposeInfo(Callback<ArmoryDecomposeInfo_Rp> method);
    void RequestWeaponInfo(Callback<WeaponInfo_Rp> method);
    void RequestWeaponTypeInfo(Callback<WeaponTypeInfo_Rp> method);
    void RequestSkillInfo(Callback<SkillInfo_Rp> method);
    void RequestStageInfo(Callback<StageInfo_Rp> method);
    void RequestCharLevelInfo(Callback<CharLevelInfo_Rp> method);
    void RequestArmoryLevelInfo(Callback<ArmoryLevelInfo_Rp> method);
    void RequestEnemyInfo(Callback<EnemyInfo_Rp> method);
    void RequestCharacterGrowthInfo(Callback<CharGrowthInfo_Rp> method);
    void RequestArmoryGrowthInfo(Callback<ArmoryGrowthInfo_Rp> method);
    void RequestCharacterComposeInfo(Callback<CharComposeInfo_Rp> method);
    void RequestArmoryComposeInfo(Callback<ArmoryComposeInfo_Rp> method);
    void RequestShopInfo(Callback<ShopInfo_Rp> method);
    void RequestMaterialInfo(Callback<MaterialInfo_Rp> method);
    void RequestMaterialMixInfo(Callback<MaterialMixInfo_Rp> method);
    void RequestRatingInfo(Callback<RatingInfo_Rp> method);
    void RequestStageMissionInfo(Callback<StageMissionInfo_Rp> method);
    void RequestStageMissRwdInfo(Callback<StageMissRwd_Rp> method);
    void RequestBuildingInfo(Callback<BuildingInfo_Rp> method);
    void RequestCountryInfo(Callback<CountryInfo_Rp> method);
    void RequestCountryUpgradeInfo(Callback<CountryUpInfo_Rp> method);
    void RequestTerrainInfo(Callback<TerrainInfo_Rp> method);
    void RequestTerrainEffectInfo(Callback<TerrainEffectInfo_Rp> method);
    void RequestStageMapInfo(Callback<StageMapInfo_Rp> method);
    void RequestMedalInfo(Callback<MedalInfo_Rp> method);
    void RequestMedalEffectInfo(Callback<MedalEffectInfo_Rp> method);
    void RequestStageEnemyLocationInfo(Callback<StageEnemyLocationInfo_Rp> method);
    void RequestWeatherInfo(Callback<WeatherInfo_Rp> method);
    void RequestBlueprintInfo(Callback<BlueprintInfo_Rp> method);
    void RequestAchievementsTypeInfo(Callback<AchievementsTypeInfo_Rp> method);
    void RequestSpecialShopInfo(Callback<SpecialShopInfo_Rp> method);
    void RequestDWMissionInfo(Callback<DWMissionInfo_Rp> method);
    void RequestCharacterVoiceInfo(Callback<CharacterVoiceInfo_Rp> method);
    void RequestCharacterSpeechInfo(Callback<CharacterSpeechInfo_Rp> method);
    void RequestBossSpeechInfo(Callback<BossSpeechInfo_Rp> method);
    void RequestDamageFactorInfo(Callback<DamageFactorInfo_Rp> method);
    void RequestLevelUpInfo(Callback<UserLevelInfo_Rp> method);
    void RequestInvenLimitInfo(Callback<InvenLimitInfo_Rp> method);
    void RequestPvpInfo(Callback<PvpInfo_Rp> method);
    void RequestAttendRewardInfo(Callback<AttendRewardInfo_Rp> method);
    void RequestAchievementInfo(Callback<AchievementInfo_Rp> method);
    void RequestGachaChanceInfo(const std::string& shop_id, Callback<GachaChanceInfo_Rp> method);
    void RequestUnionListInfo(Callback<UnionListInfo_Rp> method);
    void RequestUBMapInfo(Callback<UBMapInfo_Rp> method);

    // Start-up and account.
    void RequestAppVersion(const std::string& admin_pass, Callback<AppVersion_Rp> method);
    void RequestVersionInfo(Callback<VersionInfo_Rp> method);
    void RequestLocalizeInfo(Callback<LocalizeInfo_Rp> method);
    void RequestNowTime(Callback<std::string> method, bool active_loading);
    void RequestNoticeList(Callback<NoticeList_Rp> method);
    void RequestAssetDownloadInfo(int is_os, Callback<DownloadInfo_Rp> method);
    // 100 records the sign-up events before the callback; 10151 reaches the callback alone.
    void RequestSignUp(int social_type, const std::string& social_id, const std::string& c_code,
                       const std::string& os, Callback<SignUp_Rp> method);
    // 10005 (no account for this sign-in) calls sign_up; 100 records the login events, then
    // login_success. Sends the push token, empty while there is none.
    void RequestLogin(int social_type, const std::string& social_id, const std::string& user_id,
                      Callback<Login_Rp> login_success, Action sign_up);
    void RequestLoginLinked(int social_type, const std::string& social_id, const std::string& user_id,
                            Callback<LoginLinked_Rp> method);
    void RequestChangeNickname(const std::string& user_id, const std::string& nick, Callback<NickChange_Rp> method);

    // The player's state.
    void RequestUserCharInvenInfo(const std::string& user_id, Callback<UserCharInvenInfo_Rp> method,
                                  bool active_loading);
    void RequestUserArmoryInvenInfo(const std::string& user_id, Callback<UserArmoryInvenInfo_Rp> method,
                                    bool active_loading);
    void RequestUserMaterialInvenInfo(const std::string& user_id, Callback<UserMaterialInvenInfo_Rp> method,
                                      bool active_loading);
    void RequestUserBpPuzzleInvenInfo(const std::string& user_id, Callback<UserBpPuzzleInvenInfo_Rp> method);
    void RequestUserBlueprintInvenInfo(const std::string& user_id, Callback<UserBlueprintInvenInfo_Rp> method,
                                       bool active_loading);
    void RequestUserTeamInfo(const std::string& user_id, Callback<UserTeamInfo_Rp> method);
    void RequestUnionInfo(const std::string& user_id, Callback<UserUnionInfo_Rp> method);
    void RequestUserStageInfo(const std::string& user_id, Callback<UserStageInfo_Rp> method);
    void RequestUserStageMissionRewardInfo(const std::string& user_id, Callback<UserMissRwdInfo_Rp> method);
    void RequestUserBuildingInfo(const std::string& user_id, Callback<UserBuildingInfo_Rp> method);
    void RequestUserCountryInfo(const std::string& user_id, Callback<UserCountryInfo_Rp> method);
    void RequestUserBookInfo(const std::string& user_id, Callback<UserBookInfo_Rp> method);
    void RequestUserMedalInven(const std::string& user_id, Callback<UserMedalInven_Rp> method, bool active_loading);
    void RequestUserPackageBuyStae(const std::string& user_id, Callback<UserPackageBuyState_Rp> method);
    void RequestUserSpecialShopOpen(const std::string& user_id, Callback<UserSpecialShopOpen_Rp> method);
    void RequestUserInvenLimit(const std::string& user_id, Callback<UserInvenLimitInfo_Rp> method);
    void RequestUserPvpInfo(const std::string& user_id, Callback<UserPvpInfo_Rp> method);
    void RequestUserFuelInfo(const std::string& user_id, Callback<UserFuelInfo_Rp> method, bool active_loading);
    void RequestUserFreeGachaState(const std::string& user_id, Callback<UserFreeGachaState_Rp> method);
    void RequestUserUnionJoinReqList(const std::string& user_id, Callback<UserUnionJoinReqList_Rp> method);

    // Teams, equipment and locks.
    void RequestUserTeamChange(const std::string& user_id, int team_num, int slot_num, int cha_seq,
                               Callback<UserTeamChange_Rp> method);
    void RequestUserTeamUnequip(const std::string& user_id, int team_num, int slot_num,
                                Callback<UserTeamUnequip_Rp> method);
    void RequestArmoryEquip(const std::string& user_id, int cha_seq, int armory_seq, Callback<ArmoryEquip_Rp> method);
    void RequestArmoryUnEquip(const std::string& user_id, int cha_seq, int armory_seq,
                              Callback<ArmoryUnEquip_Rp> method);
    void RequestArmoryChange(const std::string& user_id, int cha_seq, int armory_seq, int change_armory_seq,
                             Callback<ArmoryChange_Rp> method);
    void RequestCharacterlock(const std::string& user_id, int cha_seq, Callback<CharacterLock_Rp> method);
    void RequestArmoryLock(const std::string& user_id, int armory_seq, Callback<ArmoryLock_Rp> method);
    void RequestMainChaSet(const std::string& user_id, int cha_seq, Callback<MainChaSet_Rp> method);
    void RequestUserMedalEquipState(const std::string& user_id, int cha_seq, int medal_seq, int slot_num,
                                    Callback<UserMedalEquipState_Rp> method);

    // Home base.
    void RequestBuildingCreate(const std::string& user_id, const std::string& b_id, Callback<BuildingCreate_Rp> method);
    void RequestBuildingCreateCancel(const std::string& user_id, const std::string& b_id,
                                     Callback<BuildingCreateCancel_Rp> method);
    void RequestBuildingCreateComplete(const std::string& user_id, const std::string& b_id, int is_instantly_complete,
                                       Callback<BuildingCreateComplete_Rp> method);
    void RequestBuildingCharDispatch(const std::string& user_id, const std::string& b_id, int cha_seq,
                                     Callback<BuildingCharDispatch_Rp> method);
    void RequestBuildingCharReturn(const std::string& user_id, const std::string& b_id,
                                   Callback<BuildingCharReturn_Rp> method);
    void RequestBuildingProduction(const std::string& user_id, const std::string& b_id,
                                   Callback<BuildingProduction_Rp> method, bool active_loading);
    void RequestBuildingProductionCancel(const std::string& user_id, const std::string& b_id,
                                         Callback<BuildingProductionCancel_Rp> method);
    void RequestBuildingProductionComplete(const std::string& user_id, const std::string& b_id,
                                           int is_instantly_complete, Callback<BuildingProductionComplete_Rp> method,
                                           bool active_loading);
    void RequestCountryUpgrade(const std::string& user_id, const std::string& map_id, int req_level,
                               Callback<CountryUpgrade_Rp> method);
    void RequestCountryUpgradeCancel(const std::string& user_id, const std::string& map_id,
                                     Callback<CountryUpgradeCancel_Rp> method);
    void RequestCountryUpgradeClear(const std::string& user_id, const std::string& map_id, int is_instantly_complete,
                                    Callback<CountryUpgradeClear_Rp> method);

    // Mail, rewards, missions and attendance.
    void RequestUserMailList(const std::string& user_id, Callback<UserMailList_Rp> method);
    void RequestUserMailReceive(const std::string& user_id, int mail_seq, Callback<UserMailReceive_Rp> method,
                                bool active_loading);
    void RequestUserAchievementInfo(const std::string& user_id, Callback<UserAchievementInfo_Rp> method);
    void RequestAchievementRewardReceive(const std::string& user_id, const std::string& av_id,
                                         Callback<AchievementRewardReceive_Rp> method);
    void RequestUserDWMission(const std::string& user_id, Callback<UserDWMission_Rp> method);
    // One mission's reward by its id, or the clear reward of all daily (1) or weekly (2) missions.
    void RequestUserDWMissionReceive(const std::string& user_id, const std::string& dw_id,
                                     Callback<UserDWMissionRewardReceive_Rp> method);
    void RequestUserDWMissionReceive(const std::string& user_id, int dw_type,
                                     Callback<UserDWClearRewardReceive_Rp> method);
    void RequestAttendance(const std::string& user_id, int attend_type, Callback<Attendance_Rp> method);
    void RequestUserStageMissionRewardGet(const std::string& user_id, const std::string& map_id,
                                          const std::string& diff, Callback<UserMissRwdGet_Rp> method);

    // Friends.
    void RequestAddFriend(const std::string& user_id, const std::string& to_user_id, Callback<AddFriend_Rp> method);
    void RequestAddFriendCancel(const std::string& user_id, int list_seq, Callback<AddFriendCancel_Rp> method);
    void RequestFriendReqList(const std::string& user_id, Callback<FriendReqList_Rp> method);
    void RequestAddFriendList(const std::string& user_id, Callback<AddFriendList_Rp> method);
    void RequestAddFriendDecide(const std::string& user_id, int decide, int list_seq,
                                Callback<AddFriendDecide_Rp> method);
    void RequestFriendList(const std::string& user_id, Callback<FriendList_Rp> method);
    void RequestDeleteFriend(const std::string& user_id, int friend_list_seq, Callback<DeleteFriend_Rp> method);
    void RequestFriendPointSend(const std::string& user_id, int friend_list_seq, Callback<FriendPointSend_Rp> method);
    void RequestFriendSearch(const std::string& user_nick, Callback<FriendSearch_Rp> method);
    void RequestFriendRecommendList(const std::string& user_id, Callback<FriendRecommendList_Rp> method);
    void RequestFriendPointAllSend(const std::string& user_id, Callback<FriendPointAllSend_Rp> method);

    // Coupons, slots, tickets and the tutorial.
    void RequestOneStoreCoupon(const std::string& user_id, const std::string& coupon,
                               Callback<OneStoreCoupon_Rp> method);
    void RequestUserInvenSlotAdd(const std::string& user_id, int inven_id, Callback<UserInvenSlotAdd_Rp> method);
    void RequestEventCharge(const std::string& user_id, int event_id, Callback<EventCharge_Rp> method);
    void RequestUserTutoSave(const std::string& user_id, Callback<UserTutoSave_Rp> method);
    void RequestUserTutoComplete(const std::string& user_id, Callback<UserTutoComplete_Rp> method);

    // Growth, crafting and storage. The growth material seqs travel as one JSON array text.
    void RequestItemSell(const std::string& user_id, int m_type, const std::string& m_id, int m_ea,
                         Callback<ItemSell_Rp> method);
    void RequestCharacterCompose(const std::string& user_id, int cha_seq1, int cha_seq2,
                                 Callback<CharacterCompose_Rp> method);
    void RequestCharacterGrowth(const std::string& user_id, int target_cha_seq, const std::vector<int>& seq_array,
                                Callback<CharacterGrowth_Rp> method);
    void RequestCharTTAOpen(const std::string& user_id, int target_cha_seq, int slot_x, int slot_y,
                            Callback<CharTTAOpen_Rp> method);
    void RequestArmoryCompose(const std::string& user_id, int armory_seq1, int armory_seq2,
                              Callback<ArmoryCompose_Rp> method);
    void RequestArmoryGrowth(const std::string& user_id, int target_armory_seq, const std::vector<int>& seq_array,
                             Callback<ArmoryGrowth_Rp> method);
    void RequestArmoryDecompose(const std::string& user_id, int armory_seq, Callback<ArmoryDecompose_Rp> method);
    void RequestArmoryReinforce(const std::string& user_id, int armory_seq, int rf_slot_num,
                                Callback<ArmoryReinforce_Rp> method);
    void RequestArmorySAOpen(const std::string& user_id, int armory_seq, int slot_num, Callback<ArmorySAOpen_Rp> method);
    void RequestMaterialMix(const std::string& user_id, const std::string& mix_m_id, int mix_ea,
                            Callback<MaterialMix_Rp> method);
    void RequestArmoryMaking(const std::string& user_id, const std::string& bp_id, Callback<ArmoryMaking_Rp> method);

    // Shop, stages and the special shop. The stage clear's arrays are JSON texts sent as given.
    void RequestShopBuy(const std::string& user_id, const std::string& shop_id, int gacha_ea,
                        Callback<ShopBuy_Rp> method);
    void RequestBpPuzzleGacha(const std::string& user_id, Callback<BpPuzzleGacha_Rp> method);
    void RequestBlueprintGacha(const std::string& user_id, Callback<BlueprintGacha_Rp> method);
    void RequestStageStart(const std::string& user_id, const std::string& stage_id, Callback<StageStart_Rp> method);
    void RequestStageClear(const std::string& user_id, const std::string& stage_id, const std::string& cha_seq_array,
                           const std::string& mission_array, Callback<StageClear_Rp> method);
    void RequestSpecialShopOpen(const std::string& user_id, Callback<SpecialShopOpen_Rp> method);
    void RequestUserSpecialShopBuy(const std::string& user_id, int slot_num, Callback<SpecialShopBuy_Rp> method);

    // Store receipts.
    void RequestInappGooglePlay(const std::string& user_id, const std::string& s_data, const std::string& signature,
                                Callback<InappInfo_RP> method, ErrorCallback error_method);
    void RequestInappAppStore(const std::string& user_id, const std::string& payload, Callback<InappInfo_RP> method,
                              ErrorCallback error_method);
    void RequestInappOneStore(const std::string& user_id, const std::string& purchasedata,
                              const std::string& signature, Callback<InappInfo_RP> method,
                              ErrorCallback error_method);

    // Unions.
    void RequestUnionCreate(const std::string& user_id, const std::string& union_name, int lv_limit, int join_type,
                            const std::string& notice, Callback<UserUnionInfo_Rp> method);
    void RequestUnionJoin(const std::string& user_id, int union_seq, Callback<UnionJoinInfo_Rp> method);
    void RequestUnionLeave(const std::string& user_id, Callback<UnionLeaveInfo_Rp> method);
    void RequestUnionExpelled(const std::string& user_id, const std::string& expelled_user_id,
                              Callback<UnionExpelledInfo_Rp> method);
    void RequestUnionRecommendList(Callback<UnionRecommendList_Rp> method);
    void RequestUnionSearch(const std::string& union_name, Callback<UnionSearch_Rp> method);
    void RequestUnionJoinCancel(const std::string& user_id, int union_seq, Callback<UnionJoinCancel_Rp> method);
    void RequestUnionJoinReqList(int union_seq, Callback<UnionJoinReqList_Rp> method);
    void RequestUnionJoinDecide(const std::string& user_id, int decide, int join_req_seq,
                                Callback<UnionJoinReqDecide_Rp> method);
    void RequestUnionSetting(const std::string& user_id, int lv_limit, int join_type, const std::string& comment,
                             Callback<UnionSetting_Rp> method);
    void RequestUnionNotice(const std::string& user_id, const std::string& notice, Callback<UnionNotice_Rp> method);
    void RequestUnionPersonInstate(const std::string& user_id, const std::string& target_user_id, int grade,
                                   Callback<UnionPersonInstate_Rp> method);

    // The union battle. A placement sends cha_seq as the six fields cha_seq1..cha_seq6, slot 1
    // first; missing slots go as 0, the empty slot.
    void RequestUBMatching(const std::string& user_id, Action method);
    void RequestUBMatchingCancel(const std::string& user_id, Callback<UBMatchingCancel_Rp> method);
    void RequestUBInfo(const std::string& user_id, Callback<UBInfo_Rp> method);
    void RequestUBStateChange(const std::string& user_id, Callback<UBStateChange_Rp> method);
    void RequestUBAllTileInfo(int battle_id, Callback<UBAllTileInfo_Rp> method);
    void RequestUBUserCharInfo(const std::string& user_id, Callback<UBUserCharInfo_Rp> method);
    void RequestUBTileInfo(const std::string& user_id, int battle_id, int tile_id, Callback<UBTileInfo_Rp> method);
    void RequestUBAttackTileInfo(const std::string& user_id, int battle_id, int tile_id,
                                 Callback<UBAttackTileInfo_Rp> method);
    void RequestUBDispose(const std::string& user_id, int battle_id, int tile_id, const std::vector<int>& cha_seq,
                          Action method);
    void RequestUBDisposeChange(const std::string& user_id, int battle_id, int tile_id,
                                const std::vector<int>& cha_seq, Action method);
    void RequestUBDisposeChangeInfo(const std::string& user_id, Callback<UBDisposeChageReceiveInfo_Rp> method);
    void RequestUBDisposeChangeAnswer(const std::string& user_id, int change_seq, int is_ok, Action method);
    void RequestUBDisposeChangeCancel(const std::string& user_id, Action method);
    void RequestUBAttackAndDispose(const std::string& user_id, int battle_id, int tile_id,
                                   const std::vector<int>& cha_seq, Callback<UBAttackAndDispose_Rp> method);
    void RequestUBTileLogList(int battle_id, int tile_id, Callback<UBTileLogList_Rp> method);
    void RequestUBLogLoad(int log_seq, Callback<UBLogLoad_Rp> method);

    // The arena.
    void RequestPvpDefenceTeamChange(const std::string& user_id, int slot_num, int cha_seq,
                                     Callback<PvpDFTeamChange_Rp> method);
    void RequestPvpRankList(const std::string& user_id, Callback<PvpRankList_Rp> method);
    void RequestPvpRankerDetail(const std::string& user_id, int list_user_seq, Callback<PvpRankerDetail_Rp> method);
    void RequestPvpAttackReady(const std::string& user_id, Callback<PvpAttactReady_Rp> method);
    void RequestPvpEnemyRefresh(const std::string& user_id, Callback<PvpEnemyRefresh_Rp> method);
    void RequestPvpStart(const std::string& user_id, Callback<PvpStart_Rp> method);
    // The one form with the session second: user_id, session_id, win_state, opp_index.
    void RequestPvpEnd(const std::string& user_id, int win_state, int opp_index, Callback<PvpEnd_Rp> method);

    // The dispatch of one decoded answer by its handling kind.
    Dispatched DispatchAnswer(net::Handling handling, const net::Codes& alsoToCallback, int code, const std::string& msg,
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
    // A body decoded into its route's record: what the dispatch reads of it and the hand-over of
    // the record to whoever asked.
    struct Decoded {
        bool fits = false;
        std::string error;
        int code = 0;
        std::string msg;
        std::function<void()> deliver;
    };
    using Decoder = std::function<Decoded(const std::string& body)>;
    struct Settle {
        std::function<void()> done;
        ~Settle() {
            if (done) done();
        }
    };

    template <class Answer>
    static Decoder DecoderFor(std::function<void(Answer&)> receive) {
        return [receive = std::move(receive)](const std::string& body) {
            Decoded out;
            auto answer = std::make_shared<Answer>();
            out.fits = net::DecodeInto(body, *answer, out.error);
            if (!out.fits) return out;
            out.code = net::CodeOf(*answer);
            out.msg = net::MsgOf(*answer);
            out.deliver = [receive, answer] {
                if (receive) receive(*answer);
            };
            return out;
        };
    }

    // Call, with `first` seeing the record before it is handed over.
    template <class Answer>
    Reply<Answer> CallWith(const net::RouteSpec& route, std::vector<std::string> values, bool active_loading,
                           std::function<void(const Answer&)> first) {
        auto state = std::make_shared<typename Reply<Answer>::State>();
        // Whatever way the request ends, the last holder of its handler settles the reply.
        auto settle = std::shared_ptr<Settle>(new Settle{[state] { state->settled = true; }});
        Ask(route, std::move(values),
            DecoderFor<Answer>([state, settle, first = std::move(first)](Answer& answer) {
                if (first) first(answer);
                state->answer = std::move(answer);
                state->settled = true;
            }),
            nullptr, active_loading);
        return Reply<Answer>(std::move(state));
    }
    // Sends a route whose answer goes through `decode` to the dispatch.
    void Ask(const net::RouteSpec& route, std::vector<std::string> values, Decoder decode, ErrorCallback error_method,
             bool active_loading);
    void Issue(std::string_view path, net::Verb verb, const net::FieldNames& fields, std::vector<std::string> values,
               AnswerHandler handler, bool active_loading);
    std::optional<Form> BuildForm(std::string_view path, const net::FieldNames& fields,
                                  std::vector<std::string> values) const;
    // A failed transfer, or with alertShown an error answer whose alert is up: waits at the prompt
    // to be sent again, or quits once the request has used up its retries.
    void OnTransferFailed(FailedRequest request, bool alertShown = false);
    Dispatched Alert(int code, const std::string& msg);
    bool OpenRetryAlert(bool inBattle);
    // The answer of the alert the prompt opened; -1 once its owner has gone.
    int RetryAnswer(bool inBattle) const;
    // Stops every routine and refuses new transfers; the restart's first step.
    void Shutdown();
    static bool InBattle();

    net::ServerConfig config_;
    ServerData* store_ = nullptr;  // a component of the server object
    std::vector<FailedRequest> waiting_;
    bool promptOpen_ = false;
    bool closed_ = false;
    int resendScopes_ = 0;
};
