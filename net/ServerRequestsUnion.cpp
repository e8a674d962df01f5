// The route operations of Server for unions and the union battle.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "net/ServerSend.h"

namespace routes = net::routes;

namespace {

// Form values travel as text, so each number is written in plain decimal before it joins the list:
// -1 becomes "-1" and 0 becomes "0", not an empty string.
std::string S(int value) { return std::to_string(value); }

// The values of a placement form: the user, the tile, then one field per slot, slot 1 first. A
// slot the array does not reach is sent as 0, the empty slot; slots past the sixth are not sent.
std::vector<std::string> Placement(const std::string& user_id, int battle_id, int tile_id,
                                   const std::vector<int>& cha_seq) {
    constexpr std::size_t kSlots = 6;
    // The list comes to nine entries whatever the length of cha_seq, so a posted route must have
    // nine fields besides the session for BuildForm to accept it. With battle 7, tile 4 and
    // cha_seq {11, 12} it reads user_id, "7", "4", "11", "12", "0", "0", "0", "0".
    std::vector<std::string> values{user_id, S(battle_id), S(tile_id)};
    for (std::size_t i = 0; i < kSlots; ++i) values.push_back(S(i < cha_seq.size() ? cha_seq[i] : 0));
    return values;
}

}  // namespace

// BuildForm pairs these values with the route's field names by position, so their order must
// follow the route. Swapping lv_limit and join_type would still compile and pass the count check.
void Server::RequestUnionCreate(const std::string& user_id, const std::string& union_name, int lv_limit,
                                int join_type, const std::string& notice, Callback<UserUnionInfo_Rp> method) {
    Send(routes::url_union_create, {user_id, union_name, S(lv_limit), S(join_type), notice}, std::move(method));
}

// The braces copy user_id into the value list, so the caller's string need not outlive this call
// even though the answer comes later.
void Server::RequestUnionJoin(const std::string& user_id, int union_seq, Callback<UnionJoinInfo_Rp> method) {
    Send(routes::url_union_join, {user_id, S(union_seq)}, std::move(method));
}

void Server::RequestUnionLeave(const std::string& user_id, Callback<UnionLeaveInfo_Rp> method) {
    Send(routes::url_union_leave, {user_id}, std::move(method));
}

// Both ids have the same type, so order alone tells them apart: the acting user first, the one to
// be expelled second.
void Server::RequestUnionExpelled(const std::string& user_id, const std::string& expelled_user_id,
                                  Callback<UnionExpelledInfo_Rp> method) {
    Send(routes::url_union_expelled, {user_id, expelled_user_id}, std::move(method));
}

// When the route is posted, an empty list passes the count check only if the route has no field
// besides the session.
void Server::RequestUnionRecommendList(Callback<UnionRecommendList_Rp> method) {
    Send(routes::url_union_recommend_list, {}, std::move(method));
}

void Server::RequestUnionSearch(const std::string& union_name, Callback<UnionSearch_Rp> method) {
    Send(routes::url_union_search, {union_name}, std::move(method));
}

// Takes the union_seq that RequestUnionJoin sent, not the join_req_seq that RequestUnionJoinDecide
// uses.
void Server::RequestUnionJoinCancel(const std::string& user_id, int union_seq, Callback<UnionJoinCancel_Rp> method) {
    Send(routes::url_union_join_cancel, {user_id, S(union_seq)}, std::move(method));
}

void Server::RequestUnionJoinReqList(int union_seq, Callback<UnionJoinReqList_Rp> method) {
    Send(routes::url_union_join_req_list, {S(union_seq)}, std::move(method));
}

// The decision goes ahead of the request number, and both are ints: decide 1 on request 35 has to
// leave as "1", "35".
void Server::RequestUnionJoinDecide(const std::string& user_id, int decide, int join_req_seq,
                                    Callback<UnionJoinReqDecide_Rp> method) {
    Send(routes::url_union_join_req_decide, {user_id, S(decide), S(join_req_seq)}, std::move(method));
}

// A call carries all three settings, so a caller changing one must pass the present values of the
// other two.
void Server::RequestUnionSetting(const std::string& user_id, int lv_limit, int join_type, const std::string& comment,
                                 Callback<UnionSetting_Rp> method) {
    Send(routes::url_union_setting, {user_id, S(lv_limit), S(join_type), comment}, std::move(method));
}

void Server::RequestUnionNotice(const std::string& user_id, const std::string& notice,
                                Callback<UnionNotice_Rp> method) {
    Send(routes::url_union_notice, {user_id, notice}, std::move(method));
}

void Server::RequestUnionPersonInstate(const std::string& user_id, const std::string& target_user_id, int grade,
                                       Callback<UnionPersonInstate_Rp> method) {
    Send(routes::url_union_person_instate, {user_id, target_user_id, S(grade)}, std::move(method));
}

// ---- the union battle ----

void Server::RequestUBMatching(const std::string& user_id, Action method) {
    // Goes through SendAction, so method takes no argument: it learns that an answer was decoded
    // but not what the record held.
    SendAction(routes::url_union_battle_matching, {user_id}, std::move(method));
}

void Server::RequestUBMatchingCancel(const std::string& user_id, Callback<UBMatchingCancel_Rp> method) {
    Send(routes::url_union_battle_matching_cancel, {user_id}, std::move(method));
}

void Server::RequestUBInfo(const std::string& user_id, Callback<UBInfo_Rp> method) {
    Send(routes::url_union_battle_info, {user_id}, std::move(method));
}

// No wanted state is passed in; the caller has only the answer record to go by.
void Server::RequestUBStateChange(const std::string& user_id, Callback<UBStateChange_Rp> method) {
    Send(routes::url_union_battle_state_change, {user_id}, std::move(method));
}

void Server::RequestUBAllTileInfo(int battle_id, Callback<UBAllTileInfo_Rp> method) {
    Send(routes::url_union_battle_all_tile_info, {S(battle_id)}, std::move(method));
}

void Server::RequestUBUserCharInfo(const std::string& user_id, Callback<UBUserCharInfo_Rp> method) {
    Send(routes::url_union_battle_user_cha_info, {user_id}, std::move(method));
}

void Server::RequestUBTileInfo(const std::string& user_id, int battle_id, int tile_id,
                               Callback<UBTileInfo_Rp> method) {
    Send(routes::url_union_battle_tile_info, {user_id, S(battle_id), S(tile_id)}, std::move(method));
}

// Sends the same three values as RequestUBTileInfo, in the same order; the route and the answer
// record are what differ.
void Server::RequestUBAttackTileInfo(const std::string& user_id, int battle_id, int tile_id,
                                     Callback<UBAttackTileInfo_Rp> method) {
    Send(routes::url_union_battle_attack_tile_info, {user_id, S(battle_id), S(tile_id)}, std::move(method));
}

// The position in cha_seq is the slot: index 0 fills slot 1. A gap must be held open with a 0,
// since leaving it out would move the later characters down one slot.
void Server::RequestUBDispose(const std::string& user_id, int battle_id, int tile_id, const std::vector<int>& cha_seq,
                              Action method) {
    SendAction(routes::url_union_battle_dispose, Placement(user_id, battle_id, tile_id, cha_seq), std::move(method));
}

void Server::RequestUBDisposeChange(const std::string& user_id, int battle_id, int tile_id,
                                    const std::vector<int>& cha_seq, Action method) {
    SendAction(routes::url_union_battle_dispose_change, Placement(user_id, battle_id, tile_id, cha_seq),
               std::move(method));
}

void Server::RequestUBDisposeChangeInfo(const std::string& user_id, Callback<UBDisposeChageReceiveInfo_Rp> method) {
    Send(routes::url_union_battle_dispose_change_info, {user_id}, std::move(method));
}

// Here the number comes first and the decision second, the reverse of RequestUnionJoinDecide, so
// the argument order can't be carried over from there.
void Server::RequestUBDisposeChangeAnswer(const std::string& user_id, int change_seq, int is_ok, Action method) {
    SendAction(routes::url_union_battle_dispose_change_answer, {user_id, S(change_seq), S(is_ok)}, std::move(method));
}

// No change_seq goes along, so this call can't say which change it means to cancel.
void Server::RequestUBDisposeChangeCancel(const std::string& user_id, Action method) {
    SendAction(routes::url_union_battle_dispose_change_answer_cancel, {user_id}, std::move(method));
}

// Uses the same nine values as RequestUBDispose but goes through Send, because the caller receives
// the answer record.
void Server::RequestUBAttackAndDispose(const std::string& user_id, int battle_id, int tile_id,
                                       const std::vector<int>& cha_seq, Callback<UBAttackAndDispose_Rp> method) {
    Send(routes::url_union_battle_attack_and_dispose, Placement(user_id, battle_id, tile_id, cha_seq),
         std::move(method));
}

void Server::RequestUBTileLogList(int battle_id, int tile_id, Callback<UBTileLogList_Rp> method) {
    Send(routes::url_battle_tile_log_list, {S(battle_id), S(tile_id)}, std::move(method));
}

// The log number stands alone, without battle or tile, so it has to identify the log by itself.
void Server::RequestUBLogLoad(int log_seq, Callback<UBLogLoad_Rp> method) {
    Send(routes::url_battle_log_load, {S(log_seq)}, std::move(method));
}
