// The sample game's recorded battle settlements agree with the players' stores: a won first or
// second stage returns every commander with the fighters' new EXP, the depot with the material
// rewards added, the other inventories as they are and the stage's cleared row; an arena end moves
// the player's points by what it reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "net/Routes.h"

namespace {

namespace fs = std::filesystem;
namespace r = net::routes;

// Reads "<route><variant>.json" under the sample-game folder and decodes it into the record type
// the caller names. Both expectations of success are non-fatal: a file that can't be opened gives
// an empty text to decode, the failure is noted with the file's name, and the record is still
// returned. Callers therefore assert on ErrorCode or data before they follow a pointer.
template <class Rp>
Rp Load(const std::string& route, const std::string& variant) {
    const fs::path file = fs::path(GC_TESTDATA_DIR) / "sample-game" / (route + variant + ".json");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Rp record;
    const auto status = engine::json::Decode(text.str(), record);
    EXPECT_TRUE(status.ok()) << file;
    return record;
}
// Takes the answer type from the route constant, so a test can't pair a route with the wrong
// record.
template <class Rp>
Rp Load(const net::Route<Rp>& route, const std::string& variant) {
    return Load<Rp>(std::string(route.path), variant);
}

// Whole records are compared as their JSON text: one check covers each field the encoder writes,
// and a mismatch prints both sides.
template <class T>
std::string Text(const T& value) {
    return engine::json::Encode(value);
}

// The parts of a player's store a stage clear changes, carried from one answer to the next.
struct Store {
    std::vector<UserCharInven_Info> chars;
    // Amount held by material id. Ordered, so it compares directly with the map built from an
    // answer's material rows.
    std::map<std::string, int> materials;
    std::vector<UserStage_Info> stages;
};

class SampleSettlementDataTest : public ::testing::TestWithParam<std::string> {
protected:
    std::string player() const { return GetParam(); }
    // The part of the file name that selects the player, such as "@user_id=u20001". Further
    // parameters are put before or after it to match the recorded name.
    std::string variant() const { return "@user_id=" + player(); }
};

// Replays two recorded clears in a row. The store is loaded once and then moved on by each answer,
// so st0002 is checked against what st0001 left behind and not against the first state.
TEST_P(SampleSettlementDataTest, TheFirstTwoStageClearsFollowFromTheStore) {
    const auto stages = Load(r::url_info_stage, "");
    const auto characters = Load(r::url_info_character, "");
    const auto ratings = Load(r::url_info_rating, "");
    const auto login = Load(r::url_login, variant());
    const auto armory = Load(r::url_user_armory_inven_info, variant());
    const auto blueprints = Load(r::url_user_blueprint_inven_info, variant());
    const auto medals = Load(r::url_users_medal_inven_info, variant());
    ASSERT_NE(login.data, nullptr);
    // Finds the level cap in two steps: the commander's row gives a rating id, and the rating's
    // row gives the cap. A commander or rating that isn't found records a failure and yields 0, so
    // the test goes on to its other checks.
    auto cap = [&](const std::string& cha_id) {
        for (const auto& c : characters.data) {
            if (c->id != cha_id) continue;
            for (const auto& rt : ratings.data)
                if (rt->id == c->rating_id) return rt->cha_max_lv;
        }
        ADD_FAILURE() << "no level cap for " << cha_id;
        return 0;
    };

    // The rows are copied out because each loaded answer lives only as long as its loop, while the
    // store is changed over both stages.
    Store store;
    for (const auto& c : Load(r::url_user_cha_inven_info, variant()).data) store.chars.push_back(*c);
    for (const auto& m : Load(r::url_user_material_inven_info, variant()).data) store.materials[m->material_id.str()] = m->ea;
    for (const auto& s : Load(r::url_user_stage_info, variant()).data) store.stages.push_back(*s);

    for (const std::string stage_id : {"st0001", "st0002"}) {
        SCOPED_TRACE(stage_id);
        const auto rp = Load(r::url_stage_clear, "@stage_id=" + stage_id + variant());
        ASSERT_EQ(rp.ErrorCode, 100);
        // Points into the stage table loaded above, which outlives the loop. It stays null if the
        // table has no such stage, and the assertion stops the test there.
        const Stage_Info* stage = nullptr;
        for (const auto& s : stages.data)
            if (s->id == stage_id) stage = s.get();
        ASSERT_NE(stage, nullptr);

        // The cleared row: the stage's own row again on a replay (the player stays where they
        // are), else a new row that makes the stage the current one.
        ASSERT_NE(rp.user_stage_info, nullptr);
        const UserStage_Info& row = *rp.user_stage_info;
        EXPECT_EQ(row.stage_id, stage_id);
        EXPECT_EQ(row.user_seq, login.data->seq);
        EXPECT_EQ(row.is_mission_1, 1) << "a won stage meets its first mission";
        // Points into store.stages, so it may be used only before the rows are erased and appended
        // at the end of this pass.
        const UserStage_Info* earlier = nullptr;
        for (const auto& s : store.stages) {
            if (s.stage_id == stage_id) earlier = &s;
            else EXPECT_NE(s.seq, row.seq) << "the row of " << s.stage_id.str();
        }
        if (earlier) {
            EXPECT_EQ(row.seq, earlier->seq);
            // A replay may add the second or third mission but can't take back one already met.
            EXPECT_GE(row.is_mission_2, earlier->is_mission_2);
            EXPECT_GE(row.is_mission_3, earlier->is_mission_3);
            EXPECT_EQ(row.current_stage, 0);
        } else {
            EXPECT_EQ(row.current_stage, 1);
        }

        EXPECT_GE(rp.reward_money, stage->reward_min_money);
        EXPECT_LE(rp.reward_money, stage->reward_max_money);
        // Counts repeated drops: an id listed twice in the rewards has to raise its material by
        // two.
        std::map<std::string, int> gained;
        for (const std::string& m : rp.reward_m_id) {
            ++gained[m];
            EXPECT_TRUE(m == stage->m_id_1 || m == stage->m_id_2 || m == stage->m_id_3 || m == stage->m_id_4 ||
                        m == stage->m_id_5 || m == stage->m_id_6 || m == stage->m_id_7 || m == stage->m_id_8)
                << m << " drops on the stage";
        }
        std::map<std::string, int> materials;
        for (const auto& m : rp.material_data) materials[m->material_id.str()] = m->ea;
        // The store itself is raised, which carries the rewards into the next stage. Indexing
        // gives 0 for a material that didn't drop. With 5 held and two drops, 7 is expected. Only
        // ids already held are raised, so an answer that lists a new id fails the comparison.
        for (auto& [id, ea] : store.materials) ea += gained[id];
        EXPECT_EQ(materials, store.materials) << "the depot with the rewards added";

        // These three are compared with the state loaded at the start in both passes, since
        // neither clear may touch them.
        EXPECT_EQ(Text(rp.armory_data), Text(armory.data));
        EXPECT_EQ(Text(rp.user_bp_info), Text(blueprints.data));
        EXPECT_EQ(Text(rp.user_md_info), Text(medals.data));

        // Every armed commander can be deployed by automatic play: each has a row before and
        // after, the EXP of the stage added below the level cap.
        ASSERT_NE(rp.game_result, nullptr);
        const auto& before = rp.game_result->before_level_data;
        const auto& after = rp.game_result->after_level_data;
        ASSERT_EQ(rp.cha_data.size(), store.chars.size());
        // Position in the before and after lists. It moves on only for commanders with an armory,
        // so those lists must keep the commanders' order and leave out the unarmed ones.
        size_t fighter = 0;
        for (size_t i = 0; i < store.chars.size(); ++i) {
            // A copy, because it is edited below into the record that the answer should hold.
            UserCharInven_Info was = store.chars[i];
            const UserCharInven_Info& now = *rp.cha_data[i];
            SCOPED_TRACE(was.seq);
            if (was.armory_seq != 0) {
                ASSERT_LT(fighter, before.size());
                ASSERT_LT(fighter, after.size());
                const StageClearChar_Info& b = *before[fighter];
                const StageClearChar_Info& a = *after[fighter];
                ++fighter;
                EXPECT_EQ(b.cha_seq, was.seq);
                EXPECT_EQ(a.cha_seq, was.seq);
                EXPECT_EQ(b.cha_level, was.level);
                EXPECT_EQ(b.cha_exp, was.exp);
                EXPECT_EQ(a.cha_max_level, cap(was.cha_id.str()));
                // The full stage reward is added below the cap and nothing at it. With a cap of 30
                // and a reward of 40, a commander of level 29 and 500 EXP ends at 540, while one
                // of level 30 stays at 500.
                EXPECT_EQ(a.cha_exp, was.exp + (was.level < a.cha_max_level ? stage->reward_exp : 0));
                EXPECT_GE(a.cha_level, was.level);
                EXPECT_LE(a.cha_level, a.cha_max_level);
                EXPECT_EQ(now.level, a.cha_level);
                EXPECT_EQ(now.exp, a.cha_exp);
                // Level and EXP have been checked by now, so they are taken over, and the
                // comparison of the whole record then catches a change in any other encoded field.
                was.level = now.level;
                was.exp = now.exp;
            }
            EXPECT_EQ(Text(now), Text(was)) << "nothing else of the commander changes";
            store.chars[i] = now;
        }
        // Both lists must be used up: a leftover row would belong to a commander without an armory
        // or to none at all.
        EXPECT_EQ(fighter, before.size());
        EXPECT_EQ(fighter, after.size());

        // Erased first, so a replayed stage keeps a single row in the store.
        std::erase_if(store.stages, [&](const UserStage_Info& s) { return s.stage_id == stage_id; });
        store.stages.push_back(row);
    }
}

// The win and the loss both start from the same recorded state; the second doesn't build on the
// first.
TEST_P(SampleSettlementDataTest, AnArenaEndMovesThePointsByWhatItReports) {
    const auto record = Load(r::url_user_pvp_info, variant());
    ASSERT_NE(record.data, nullptr);
    for (int win : {1, 0}) {
        SCOPED_TRACE(win);
        const auto rp = Load(r::url_pvp_end, variant() + "@win_state=" + std::to_string(win));
        ASSERT_EQ(rp.ErrorCode, 100);
        ASSERT_NE(rp.data, nullptr);
        UserPvp_Info expected = *record.data;
        // Together with the check that points don't fall below 0, this limits a reported loss to
        // the points the player holds.
        expected.pvp_point += rp.final_add_point;
        if (win) {
            EXPECT_GT(rp.final_add_point, 0);
            ++expected.win_count;
            ++expected.continued_win_count;
        } else {
            // A loss may cost nothing, so 0 is accepted here but not for a win.
            EXPECT_LE(rp.final_add_point, 0);
            ++expected.lose_count;
            // A loss ends the streak, while a win only adds one to it.
            expected.continued_win_count = 0;
        }
        EXPECT_GE(rp.data->pvp_point, 0);
        EXPECT_EQ(Text(*rp.data), Text(expected));
    }
}

// The answer must concern the same shop row and player as the recorded one, and only its next
// opening time has to move forward.
TEST_P(SampleSettlementDataTest, TheSpecialShopOpensItsNextWindowForThePlayer) {
    const auto rp = Load(r::url_ss_open, variant());
    ASSERT_EQ(rp.ErrorCode, 100);
    ASSERT_NE(rp.data, nullptr);
    const auto current = Load(r::url_user_ss_open, variant());
    ASSERT_NE(current.data, nullptr);
    EXPECT_EQ(rp.data->seq, current.data->seq);
    EXPECT_EQ(rp.data->user_seq, current.data->user_seq);
    // Times as "yyyy-MM-dd HH:mm:ss" order as text.
    EXPECT_GT(rp.data->next_open_time.str(), current.data->next_open_time.str());
}

// Each test above runs once per player, with the id reaching the fixture through GetParam.
INSTANTIATE_TEST_SUITE_P(BothPlayers, SampleSettlementDataTest, ::testing::Values("u20001", "u20002"));

}  // namespace
