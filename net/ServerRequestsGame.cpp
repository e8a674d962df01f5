// The route operations of Server for growth and crafting, the shop and stages, store receipts and
// the arena.
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "net/ServerSend.h"

namespace routes = net::routes;

namespace {
// Builds the requests that act for one user: growth and crafting, buying, stages, store receipts
// and the arena. Each request method turns its arguments into text in the order the route expects,
// user id first, and passes them to Send or SendInApp with the callback. Numbers go through S,
// which gives "-1" for -1, and vectors through the JSON encoder, so that a whole list fills one
// value. Arguments are not checked here, and the outcome reaches the caller through the callbacks.
std::string S(int value) { return std::to_string(value); }
}  // namespace

void Server::RequestItemSell(const std::string& user_id, int m_type, const std::string& m_id, int m_ea,
                             Callback<ItemSell_Rp> method) {
    // The item id is text already and goes unchanged, while type and count are converted. The
    // count is not compared with what the user owns.
    Send(routes::url_item_sell, {user_id, S(m_type), m_id, S(m_ea)}, std::move(method));
}

void Server::RequestCharacterCompose(const std::string& user_id, int cha_seq1, int cha_seq2,
                                     Callback<CharacterCompose_Rp> method) {
    // The two sequence numbers keep the caller's order, and equal numbers are not turned away
    // here.
    Send(routes::url_cha_compose, {user_id, S(cha_seq1), S(cha_seq2)}, std::move(method));
}

void Server::RequestCharacterGrowth(const std::string& user_id, int target_cha_seq, const std::vector<int>& seq_array,
                                    Callback<CharacterGrowth_Rp> method) {
    // The list becomes one JSON array: 3 and 5 travel together as the third value, not as two
    // values that would upset the match with the route's fields. An empty list still takes its
    // place.
    Send(routes::url_cha_growth, {user_id, S(target_cha_seq), engine::json::Encode(seq_array)}, std::move(method));
}

void Server::RequestCharTTAOpen(const std::string& user_id, int target_cha_seq, int slot_x, int slot_y,
                                Callback<CharTTAOpen_Rp> method) {
    // x goes before y; swapped, both would still be valid numbers and would name another slot,
    // with no error on this side.
    Send(routes::url_cha_tta_open, {user_id, S(target_cha_seq), S(slot_x), S(slot_y)}, std::move(method));
}

void Server::RequestArmoryCompose(const std::string& user_id, int armory_seq1, int armory_seq2,
                                  Callback<ArmoryCompose_Rp> method) {
    Send(routes::url_armory_compose, {user_id, S(armory_seq1), S(armory_seq2)}, std::move(method));
}

void Server::RequestArmoryGrowth(const std::string& user_id, int target_armory_seq, const std::vector<int>& seq_array,
                                 Callback<ArmoryGrowth_Rp> method) {
    // Built like the growth of a character: the target stands apart from the list, and its own
    // number is not removed if the list holds it too.
    Send(routes::url_armory_growth, {user_id, S(target_armory_seq), engine::json::Encode(seq_array)},
         std::move(method));
}

void Server::RequestArmoryDecompose(const std::string& user_id, int armory_seq, Callback<ArmoryDecompose_Rp> method) {
    Send(routes::url_armory_decompose, {user_id, S(armory_seq)}, std::move(method));
}

void Server::RequestArmoryReinforce(const std::string& user_id, int armory_seq, int rf_slot_num,
                                    Callback<ArmoryReinforce_Rp> method) {
    // The slot number goes as given, with no shift between counting from 0 and from 1.
    Send(routes::url_armory_reinforce, {user_id, S(armory_seq), S(rf_slot_num)}, std::move(method));
}

void Server::RequestArmorySAOpen(const std::string& user_id, int armory_seq, int slot_num,
                                 Callback<ArmorySAOpen_Rp> method) {
    Send(routes::url_armory_special_ability_open, {user_id, S(armory_seq), S(slot_num)}, std::move(method));
}

void Server::RequestMaterialMix(const std::string& user_id, const std::string& mix_m_id, int mix_ea,
                                Callback<MaterialMix_Rp> method) {
    Send(routes::url_material_mix, {user_id, mix_m_id, S(mix_ea)}, std::move(method));
}

void Server::RequestArmoryMaking(const std::string& user_id, const std::string& bp_id,
                                 Callback<ArmoryMaking_Rp> method) {
    Send(routes::url_armory_making, {user_id, bp_id}, std::move(method));
}

// ---- shop, stages and the special shop ----

void Server::RequestShopBuy(const std::string& user_id, const std::string& shop_id, int gacha_ea,
                            Callback<ShopBuy_Rp> method) {
    Send(routes::url_shop, {user_id, shop_id, S(gacha_ea)}, std::move(method));
}

void Server::RequestBpPuzzleGacha(const std::string& user_id, Callback<BpPuzzleGacha_Rp> method) {
    Send(routes::url_bp_puzzle_gacha, {user_id}, std::move(method));
}

void Server::RequestBlueprintGacha(const std::string& user_id, Callback<BlueprintGacha_Rp> method) {
    Send(routes::url_blueprint_gacha, {user_id}, std::move(method));
}

void Server::RequestStageStart(const std::string& user_id, const std::string& stage_id,
                               Callback<StageStart_Rp> method) {
    Send(routes::url_stage_start, {user_id, stage_id}, std::move(method));
}

void Server::RequestStageClear(const std::string& user_id, const std::string& stage_id,
                               const std::string& cha_seq_array, const std::string& mission_array,
                               Callback<StageClear_Rp> method) {
    // Both arrays come as text and go unchanged, unlike the vectors of the growth calls, so the
    // caller must have encoded them already.
    Send(routes::url_stage_clear, {user_id, stage_id, cha_seq_array, mission_array}, std::move(method));
}

void Server::RequestSpecialShopOpen(const std::string& user_id, Callback<SpecialShopOpen_Rp> method) {
    Send(routes::url_ss_open, {user_id}, std::move(method));
}

void Server::RequestUserSpecialShopBuy(const std::string& user_id, int slot_num, Callback<SpecialShopBuy_Rp> method) {
    Send(routes::url_ss_buy, {user_id, S(slot_num)}, std::move(method));
}

// ---- store receipts ----

void Server::RequestInappGooglePlay(const std::string& user_id, const std::string& s_data,
                                    const std::string& signature, Callback<InappInfo_RP> method,
                                    ErrorCallback error_method) {
    // Under in-app handling DispatchAnswer gives code 100 to method and the message of other
    // failures to error_method, but session codes lead to SessionError and run neither callback. A
    // caller that waits for one of the two must allow for that case.
    SendInApp(routes::url_in_app_android, {user_id, s_data, signature}, std::move(method), std::move(error_method));
}

void Server::RequestInappAppStore(const std::string& user_id, const std::string& payload,
                                  Callback<InappInfo_RP> method, ErrorCallback error_method) {
    // Two values here, as payload stands alone; the other two stores send a signature beside the
    // purchase data.
    SendInApp(routes::url_in_app_ios, {user_id, payload}, std::move(method), std::move(error_method));
}

void Server::RequestInappOneStore(const std::string& user_id, const std::string& purchasedata,
                                  const std::string& signature, Callback<InappInfo_RP> method,
                                  ErrorCallback error_method) {
    // Purchase data and signature pass through untouched: a signature fits the exact text it was
    // made for, so trimming or re-encoding either would break the match.
    SendInApp(routes::url_in_app_onestore, {user_id, purchasedata, signature}, std::move(method),
              std::move(error_method));
}

// ---- the arena ----

void Server::RequestPvpDefenceTeamChange(const std::string& user_id, int slot_num, int cha_seq,
                                         Callback<PvpDFTeamChange_Rp> method) {
    Send(routes::url_user_pvp_defence_team_change, {user_id, S(slot_num), S(cha_seq)}, std::move(method));
}

void Server::RequestPvpRankList(const std::string& user_id, Callback<PvpRankList_Rp> method) {
    Send(routes::url_pvp_rank_list, {user_id}, std::move(method));
}

void Server::RequestPvpRankerDetail(const std::string& user_id, int list_user_seq,
                                    Callback<PvpRankerDetail_Rp> method) {
    // Two users are named in different ways: the one asking by user_id, the one to be shown by a
    // sequence number.
    Send(routes::url_pvp_rank_user_view_details, {user_id, S(list_user_seq)}, std::move(method));
}

void Server::RequestPvpAttackReady(const std::string& user_id, Callback<PvpAttactReady_Rp> method) {
    Send(routes::url_pvp_attack_ready, {user_id}, std::move(method));
}

void Server::RequestPvpEnemyRefresh(const std::string& user_id, Callback<PvpEnemyRefresh_Rp> method) {
    Send(routes::url_pvp_opp_list_refresh, {user_id}, std::move(method));
}

void Server::RequestPvpStart(const std::string& user_id, Callback<PvpStart_Rp> method) {
    Send(routes::url_pvp_start, {user_id}, std::move(method));
}

void Server::RequestPvpEnd(const std::string& user_id, int win_state, int opp_index, Callback<PvpEnd_Rp> method) {
    // With win_state 1 and opp_index 2 the values are the user id, "1" and "2". Nothing here
    // remembers whether RequestPvpStart was called, so keeping start before end is up to the
    // caller.
    Send(routes::url_pvp_end, {user_id, S(win_state), S(opp_index)}, std::move(method));
}
