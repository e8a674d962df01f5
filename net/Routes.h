#pragma once
// The route table: one entry per server operation.
#include <string>

#include "data/EnvelopesActions.h"
#include "data/EnvelopesTables.h"
#include "data/EnvelopesUnion.h"
#include "data/EnvelopesUser.h"
#include "net/Route.h"

namespace net::routes {

// Start-up and account.
inline constexpr Route<AppVersion_Rp> url_info_app_version{"common/info_app_version", Verb::Post, {"admin_pass"},
                                                           Handling::Static};
inline constexpr Route<VersionInfo_Rp> url_info_version{"common/info_version", Verb::Get, {}, Handling::Static};
// The body is a bare JSON string: the empty text counts as code -1, any other text as 100.
inline constexpr Route<std::string> url_server_now_time{"common/server_now_time", Verb::Get, {}, Handling::Static, {},
                                                        Overlay::Caller};
inline constexpr Route<LoginLinked_Rp> url_login_linked{"user/login_linked", Verb::Post,
                                                        {"social_type", "social_id", "user_id", "session_id"},
                                                        Handling::Standard, {10151}};
inline constexpr Route<NickChange_Rp> url_nick_change{"user/nick_change", Verb::Post, {"user_id", "nick", "session_id"},
                                                      Handling::CallbackThenAlertUnlisted, {10039, 10162}};

// Static tables.
inline constexpr Route<ArmoryInfo_Rp> url_info_armory{"common/info_armory", Verb::Get, {}, Handling::Static};
inline constexpr Route<GachaChanceInfo_Rp> url_info_gacha_percent{"common/info_gacha_percent", Verb::Post,
                                                                  {"shop_id"}, Handling::Standard};
inline constexpr Route<UnionListInfo_Rp> url_union_list_info{"common/union_list_info", Verb::Get, {},
                                                             Handling::CallbackThenAlert};

// The player's state.
inline constexpr Route<UserMaterialInvenInfo_Rp> url_user_material_inven_info{
    "user/user_material_inven_info", Verb::Post, {"user_id", "session_id"}, Handling::Standard, {}, Overlay::Caller};
inline constexpr Route<UserUnionInfo_Rp> url_user_union_info{"user/user_union_info", Verb::Post,
                                                             {"user_id", "session_id"}, Handling::Standard, {10009}};
inline constexpr Route<UserMailList_Rp> url_user_mail_list{"user/user_mail_list", Verb::Post, {"user_id", "session_id"},
                                                           Handling::Standard};
inline constexpr Route<UserMailReceive_Rp> url_user_mail_receive{"user/user_mail_receive", Verb::Post,
                                                                 {"user_id", "mail_seq", "session_id"},
                                                                 Handling::Standard, {}, Overlay::Caller};

// Store receipts and the arena.
inline constexpr Route<InappInfo_RP> url_in_app_android{"game/in_app_android", Verb::Post,
                                                        {"user_id", "s_data", "signature", "session_id"},
                                                        Handling::InApp};
inline constexpr Route<PvpEnd_Rp> url_pvp_end{"pvp/pvp_end", Verb::Post,
                                              {"user_id", "session_id", "win_state", "opp_index"}, Handling::Standard};

}  // namespace net::routes
