/*
 * Feeds stored answers of the server routes to the JSON decoder and checks what arrives in the
 * records. Answers loads the fixture of one route family and hands out an answer as text, which
 * Decoded turns into a typed record. The first test sends the answers of all five families through
 * their records and back, and demands that each known record is fed at least once. The others read
 * chosen fields by name, tell absent payloads from empty ones and pass union answers on to a
 * ServerData store.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/Envelopes.h"
#include "data/ServerData.h"
#include "engine/json/Json.h"
#include "tests/data/EnvelopeRecordChecks.h"

namespace {

// A file that cannot be opened gives an empty string, because inserting from the failed stream
// adds nothing; the parse in Answers then fails and reports the family by name.
std::string ReadFixture(const std::string& family) {
    std::ifstream in(std::string(GC_TESTDATA_DIR) + "/data/" + family + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using envelopetest::Checks;
using envelopetest::ThroughRecord;

// Maps a record's name to its round-trip function, filled once on first use. Each of the four
// calls adds every fourth entry of GC_ENVELOPES from its own offset, so without one of them a
// quarter of the records would be reported as unknown.
const Checks& Records() {
    static const Checks records = [] {
        Checks all = {{"string", &ThroughRecord<std::string>}};
        envelopetest::AddRecordChecks0(all);
        envelopetest::AddRecordChecks1(all);
        envelopetest::AddRecordChecks2(all);
        envelopetest::AddRecordChecks3(all);
        return all;
    }();
    return records;
}

// The answer of one route, as text, from the fixture of its family.
class Answers {
public:
    // The fatal ASSERT macros return from the function and so cannot be used in a constructor; a
    // parse error is recorded and the run goes on. The error code is zero on success, hence
    // EXPECT_FALSE.
    explicit Answers(const std::string& family) : text_(ReadFixture(family)) {
        EXPECT_FALSE(parser_.parse(text_).get(root_)) << family;
    }
    // The route is looked up as one key, slash included. An error in either lookup is carried
    // along the chain and surfaces in get().
    std::string Of(const std::string& route) const {
        simdjson::dom::element answer;
        EXPECT_FALSE(root_[route]["answer"].get(answer)) << route;
        return simdjson::minify(answer);
    }
    simdjson::dom::object Routes() const {
        simdjson::dom::object routes;
        EXPECT_FALSE(root_.get_object().get(routes));
        return routes;
    }

private:
    std::string text_;
    // Owns the document that root_ and the object from Routes() point into, so it must outlive
    // them, and parsing again with it would invalidate both.
    simdjson::dom::parser parser_;
    simdjson::dom::element root_;
};

// A failed decode is recorded with the route and the place in the JSON but does not stop the test,
// since this function returns a value; the caller then gets the record as the decoder left it.
template <class T>
T Decoded(const Answers& answers, const std::string& route) {
    T record;
    const auto status = engine::json::Decode(answers.Of(route), record);
    EXPECT_TRUE(status.ok()) << route << ": " << status.error().path << " " << status.error().message;
    return record;
}

TEST(EnvelopeDecodeTest, EveryAnswerOfEveryRouteGoesThroughItsRecordUnchanged) {
    std::set<std::string> fed;
    for (const std::string family : {"common", "user", "game", "union", "pvp"}) {
        const Answers answers(family);
        for (auto entry : answers.Routes()) {
            const std::string route(entry.key);
            std::string_view record;
            ASSERT_FALSE(entry.value["record"].get_string().get(record)) << route;
            const auto check = Records().find(std::string(record));
            ASSERT_NE(check, Records().end()) << route << " answers with an unknown record " << record;
            // The check returns the first place where the two documents differ, so an empty text
            // means that no key was lost, added or changed.
            EXPECT_EQ(check->second(answers.Of(route)), "") << route << " (" << record << ")";
            fed.insert(std::string(record));
        }
    }
    // The reverse direction: a record newly added to the envelope list fails here until some
    // fixture answer names it.
    for (const auto& [name, check] : Records())
        EXPECT_TRUE(fed.count(name)) << name << " has no answer in the fixtures";
}

// A round trip cannot notice two keys that decoder and encoder swap alike, so these checks read
// the members by name.
TEST(EnvelopeDecodeTest, TableAnswersKeepTheirRowsFields) {
    const Answers common("common");
    const auto characters = Decoded<CharacterInfo_Rp>(common, "common/info_character");
    EXPECT_EQ(characters.ErrorCode, 100);
    EXPECT_EQ(characters.msg, "success");
    ASSERT_EQ(characters.data.size(), 2u);
    EXPECT_EQ(characters.data[1]->tt_id, "tt0026");

    const auto buildings = Decoded<BuildingInfo_Rp>(common, "common/building_info");
    EXPECT_EQ(buildings.data[0]->soket_id, 655);
    EXPECT_EQ(buildings.data[0]->add_ea_wf_lv_3, 10);
    EXPECT_EQ(buildings.data[0]->build_cost, 32650);

    const auto abilities = Decoded<ArmorySAInfo_Rp>(common, "common/info_armory_special_ability");
    EXPECT_EQ(abilities.data[0]->param1, 156);
    EXPECT_EQ(abilities.data[0]->param2, 158);
    const auto reinforcement = Decoded<ArmoryRFInfo_Rp>(common, "common/info_armory_reinforce");
    EXPECT_EQ(reinforcement.data[1]->param_1, 130);
    EXPECT_EQ(reinforcement.data[1]->need_money, 7100);

    const auto enemies = Decoded<EnemyInfo_Rp>(common, "common/info_enemy");
    EXPECT_FLOAT_EQ(enemies.data[0]->def, 0.75f);
    EXPECT_FLOAT_EQ(enemies.data[0]->speed, 2.0f);

    const auto tiles = Decoded<UBMapInfo_Rp>(common, "common/union_battle_map_info");
    const auto& tile = *tiles.data[1];
    EXPECT_EQ(tile.seaseon_id, 1050);
    ASSERT_NE(tile.use_property, nullptr);
    EXPECT_EQ(tile.use_property->AF, 1);
    EXPECT_EQ(tile.use_rating->B, 0);
    EXPECT_EQ(tile.attack_buff->N, 15);

    const auto boards =
        Decoded<CharacterTacticalTrainingInfo_Rp>(common, "common/info_cha_tactical_training");
    // Two cells mirrored across the diagonal hold different ids, so swapped row and column indexes
    // would be noticed.
    EXPECT_EQ(boards.data[0]->tta_id(0, 1), "tta0031");
    EXPECT_EQ(boards.data[0]->tta_id(1, 0), "tta0032");

    const auto map = Decoded<StageMapInfo_Rp>(common, "common/info_stage_map");
    EXPECT_EQ(map.data[0]->tile_type_data, (std::vector<int>{1, 0, 2, 1}));
    EXPECT_EQ(map.data[0]->fd_id_data[1], "fd0745");
}

TEST(EnvelopeDecodeTest, SingleRecordAndNestedPayloads) {
    const Answers common("common");
    const auto version = Decoded<AppVersion_Rp>(common, "common/info_app_version");
    ASSERT_NE(version.data, nullptr);
    EXPECT_EQ(version.data->server_state, 1);
    EXPECT_EQ(version.data->android_ver, "1.0.1070");

    const auto download = Decoded<DownloadInfo_Rp>(common, "common/os_asset_download");
    ASSERT_NE(download.data, nullptr);
    EXPECT_EQ(download.data->host, "https://cdn.example.net/bundles/");
    ASSERT_EQ(download.data->file.size(), 1u);
    EXPECT_EQ(download.data->file[0]->file_name, "bundle_33");
    EXPECT_EQ(download.data->file[0]->ver, 1234);

    const auto missions = Decoded<DWMissionInfo_Rp>(common, "common/info_dw_mission");
    ASSERT_NE(missions.all_dw_reward_data, nullptr);
    EXPECT_EQ(missions.all_dw_reward_data->w_all_reward_data->m_id_1, "ch0873");
    EXPECT_EQ(missions.all_dw_reward_data->d_all_reward_data->user_exp, 6055);

    const auto notices = Decoded<NoticeList_Rp>(common, "common/notice_list");
    EXPECT_EQ(notices.data[0]->title->jp, "前進せよ");

    const auto versions = Decoded<VersionInfo_Rp>(common, "common/info_version");
    EXPECT_FLOAT_EQ(versions.data[0]->ver, 2.5f);

    // There is no envelope here: the whole answer is one JSON string.
    const auto now = Decoded<std::string>(common, "common/server_now_time");
    EXPECT_EQ(now, "2024-03-09 07:05:03");
}

TEST(EnvelopeDecodeTest, PlayerAnswers) {
    const Answers user("user");
    const auto login = Decoded<Login_Rp>(user, "user/login");
    ASSERT_NE(login.data, nullptr);
    EXPECT_EQ(login.data->user_nick, "매의눈");
    EXPECT_EQ(login.data->current_fuel, 79);
    // The none value is recognized by its text.
    EXPECT_TRUE(engine::DateTime::IsNone(login.data->last_use_fuel_time));

    const auto commanders = Decoded<UserCharInvenInfo_Rp>(user, "user/user_cha_inven_info");
    // This grid is its own mirror image and cannot reveal rows and columns being swapped; the 2 by
    // 3 grid in ActionAnswers can.
    const auto& grid = commanders.data[0]->is_tta;
    ASSERT_EQ(grid.rows(), 2u);
    ASSERT_EQ(grid.cols(), 2u);
    EXPECT_EQ(grid(0, 1), 1);
    EXPECT_EQ(grid(1, 0), 1);
    EXPECT_EQ(grid(0, 0), 0);
    EXPECT_EQ(grid(1, 1), 0);
    EXPECT_EQ(commanders.data[0]->md_seq_2, 11290);

    const auto mail = Decoded<UserMailReceive_Rp>(user, "user/user_mail_receive");
    ASSERT_NE(mail.get_id, nullptr);
    // The key id occurs in get_id, as a list beside it, and again in that list's rows. The last of
    // these checks makes sure that a row did not end up with the ids of get_id.
    EXPECT_EQ(mail.get_id->id, (std::vector<engine::Str>{"sc5004", "ch2169"}));
    ASSERT_EQ(mail.id.size(), 2u);
    EXPECT_NE(mail.id[0]->id, mail.get_id->id);

    const auto achievements = Decoded<UserAchievementInfo_Rp>(user, "user/user_achiev");
    EXPECT_EQ(achievements.data->is_get_achiev_id_array[0]->av_id, "av2200");

    const auto friends = Decoded<FriendList_Rp>(user, "user/user_friend_list");
    EXPECT_TRUE(engine::DateTime::IsNone(friends.friend_list[0]->point_send_time));

    const auto arena = Decoded<UserPvpInfo_Rp>(user, "user/user_pvp_info");
    EXPECT_EQ(arena.pvp_ticket_info->pvp_ticket, 1554);
    EXPECT_EQ(arena.user_rank->rank, 29);
    EXPECT_EQ(arena.data->slot_6, 11570);

    // The account patch of the home base carries ints, the star reward the whole account row.
    const auto building = Decoded<BuildingCreate_Rp>(user, "user/user_building_create");
    EXPECT_EQ(building.user_data->pay_crystal, 92950);
    const auto stars = Decoded<UserMissRwdGet_Rp>(user, "user/user_stage_mission_reward_get");
    EXPECT_EQ(stars.user_data->money, 2865000);
}

TEST(EnvelopeDecodeTest, AnAbsentPayloadIsAbsentNotEmpty) {
    const Answers user("user");
    // ErrorCode 100 does not promise a payload: this answer has no data list, and present() tells
    // that from an empty one.
    const auto teams = Decoded<UserTeamInfo_Rp>(user, "user/user_team_info");
    EXPECT_EQ(teams.ErrorCode, 100);
    EXPECT_FALSE(teams.data.present());

    UserTeamInfo_Rp empty;
    ASSERT_TRUE(engine::json::Decode(R"({"ErrorCode":100,"msg":"","data":[]})", empty).ok());
    EXPECT_TRUE(empty.data.present());
    EXPECT_TRUE(empty.data.empty());

    // Another code may leave out every payload key; the envelope still decodes.
    StageClear_Rp refused;
    ASSERT_TRUE(engine::json::Decode(R"({"ErrorCode":10152,"msg":"no fuel"})", refused).ok());
    EXPECT_EQ(refused.ErrorCode, 10152);
    EXPECT_EQ(refused.msg, "no fuel");
    // Absence shows in two ways: a list returns false from present(), a single object is a null
    // pointer.
    EXPECT_FALSE(refused.cha_data.present());
    EXPECT_EQ(refused.game_result, nullptr);
}

TEST(EnvelopeDecodeTest, TheNoUnionAnswerStoresNoUnion) {
    const Answers user("user");
    ServerData store;
    // Starting with a union in the store makes the null below prove that the setter cleared it.
    store.User_Union = engine::MakeRef<Union_Info>();
    const auto answer = Decoded<UserUnionInfo_Rp>(user, "user/user_union_info");
    EXPECT_EQ(answer.ErrorCode, 10009);
    store.SetUserUnionInfo(answer);
    EXPECT_EQ(store.User_Union, nullptr);
    EXPECT_EQ(store.userProgressNum, 1);

    const Answers unions("union");
    // Creating a union answers with the same record, and the same setter must fill the reference
    // it has just cleared.
    store.SetUserUnionInfo(Decoded<UserUnionInfo_Rp>(unions, "union/union_create"));
    ASSERT_NE(store.User_Union, nullptr);
    EXPECT_EQ(store.User_Union->union_name, "IronWolves");
    EXPECT_EQ(store.User_Union->join_type, 3);
}

TEST(EnvelopeDecodeTest, ActionAnswers) {
    const Answers game("game");
    const auto clear = Decoded<StageClear_Rp>(game, "game/stage_clear");
    const auto& grid = clear.cha_data[0]->is_tta;
    // The unequal sides settle the order of the indexes: with rows and columns swapped, (1, 2)
    // would fall outside the grid.
    ASSERT_EQ(grid.rows(), 2u);
    ASSERT_EQ(grid.cols(), 3u);
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(1, 2), 1);
    EXPECT_EQ(grid(0, 2), 0);
    EXPECT_EQ(clear.reward_m_id, (std::vector<std::string>{"sc5001", "ch3361"}));
    ASSERT_NE(clear.game_result, nullptr);
    EXPECT_EQ(clear.game_result->before_level_data[0]->cha_level, 5);
    EXPECT_EQ(clear.game_result->after_level_data[0]->cha_seq, 13362);

    const auto bought = Decoded<ShopBuy_Rp>(game, "game/shop");
    EXPECT_EQ(bought.get_id->id[0], "sc5002");

    const Answers unions("union");
    const auto tile = Decoded<UBTileInfo_Rp>(unions, "union/union_battle_tile_info");
    ASSERT_EQ(tile.user_data.size(), 2u);
    EXPECT_EQ(tile.user_data[1]->cha_id, "ch3659");
    const auto swap = Decoded<UBDisposeChageReceiveInfo_Rp>(unions, "union/union_battle_dispose_change_info");
    EXPECT_EQ(swap.change_seq, 13687);
    EXPECT_EQ(swap.cha_data[1]->armory_level, 42);

    const Answers pvp("pvp");
    const auto ready = Decoded<PvpAttactReady_Rp>(pvp, "pvp/pvp_attack_ready");
    // Refers into ready, which therefore has to stay in scope for the checks below.
    const auto& member = *ready.data[0]->inven_info[0];
    EXPECT_EQ(ready.data[0]->index, 1);
    EXPECT_EQ(member.cha_inven_info->cha_id, "ch3880");
    EXPECT_EQ(member.medal_inven_info2->medal_id, "md3924");
    const auto end = Decoded<PvpEnd_Rp>(pvp, "pvp/pvp_end");
    EXPECT_EQ(end.final_add_point, 5102);
    EXPECT_EQ(end.data->pvp_point, 5105);
}

}  // namespace
