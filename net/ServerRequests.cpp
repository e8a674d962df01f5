// The route operations of Server: each is one declared route, its arguments and its callbacks.
#include <string>

#include "net/Server.h"

namespace routes = net::routes;

void Server::RequestAppVersion(const std::string& admin_pass, Callback<AppVersion_Rp> method) {
    Send(routes::url_info_app_version, {admin_pass}, std::move(method));
}

void Server::RequestVersionInfo(Callback<VersionInfo_Rp> method) {
    Send(routes::url_info_version, {}, std::move(method));
}

void Server::RequestNowTime(Callback<std::string> method, bool active_loading) {
    Send(routes::url_server_now_time, {}, std::move(method), active_loading);
}

void Server::RequestLoginLinked(int social_type, const std::string& social_id, const std::string& user_id,
                                Callback<LoginLinked_Rp> method) {
    Send(routes::url_login_linked, {std::to_string(social_type), social_id, user_id}, std::move(method));
}

void Server::RequestChangeNickname(const std::string& user_id, const std::string& nick,
                                   Callback<NickChange_Rp> method) {
    Send(routes::url_nick_change, {user_id, nick}, std::move(method));
}

void Server::RequestArmoryInfo(Callback<ArmoryInfo_Rp> method) {
    Send(routes::url_info_armory, {}, std::move(method));
}

void Server::RequestGachaChanceInfo(const std::string& shop_id, Callback<GachaChanceInfo_Rp> method) {
    Send(routes::url_info_gacha_percent, {shop_id}, std::move(method));
}

void Server::RequestUnionListInfo(Callback<UnionListInfo_Rp> method) {
    Send(routes::url_union_list_info, {}, std::move(method));
}

void Server::RequestUserMaterialInvenInfo(const std::string& user_id, Callback<UserMaterialInvenInfo_Rp> method,
                                          bool active_loading) {
    Send(routes::url_user_material_inven_info, {user_id}, std::move(method), active_loading);
}

void Server::RequestUnionInfo(const std::string& user_id, Callback<UserUnionInfo_Rp> method) {
    Send(routes::url_user_union_info, {user_id}, std::move(method));
}

void Server::RequestUserMailList(const std::string& user_id, Callback<UserMailList_Rp> method) {
    Send(routes::url_user_mail_list, {user_id}, std::move(method));
}

void Server::RequestUserMailReceive(const std::string& user_id, int mail_seq, Callback<UserMailReceive_Rp> method,
                                    bool active_loading) {
    Send(routes::url_user_mail_receive, {user_id, std::to_string(mail_seq)}, std::move(method), active_loading);
}

void Server::RequestInappGooglePlay(const std::string& user_id, const std::string& s_data,
                                    const std::string& signature, Callback<InappInfo_RP> method,
                                    ErrorCallback error_method) {
    SendInApp(routes::url_in_app_android, {user_id, s_data, signature}, std::move(method), std::move(error_method));
}

void Server::RequestPvpEnd(const std::string& user_id, int win_state, int opp_index, Callback<PvpEnd_Rp> method) {
    Send(routes::url_pvp_end, {user_id, std::to_string(win_state), std::to_string(opp_index)}, std::move(method));
}
