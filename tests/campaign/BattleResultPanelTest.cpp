// The result screen's settlement against the recorded server: what each outcome sends, how the
// answers reach the store and the screen, the unlock notices' copy of the cleared stages, the
// special shop's request and the error answer that must not leave the player stuck.
#include "tests/campaign/ResultPanelRig.h"
#include "tests/ui/UiTestSupport.h"

#include "engine/ui/Button.h"
#include "ui/ScreenLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace campaign_test {
namespace {

// The stage-clear answer of a win on st0001: both commanders one level up, 1,500 money and two
// units of one material, the cleared-stage row `stageRow`.
std::string ClearAnswer(const std::string& stageRow, const std::string& before = R"([{"cha_seq":101,"cha_level":3,"cha_exp":260,"cha_max_level":7},{"cha_seq":102,"cha_level":3,"cha_exp":250,"cha_max_level":7}])") {
    // Two parts can be swapped: the cleared-stage row and the list of levels before the battle. In
    // the rest, 101 goes from level 3 at 260 EXP to level 4 at 500, while 102 stays in level 3 and
    // goes from 250 to 300. The material id appears twice in reward_m_id, which is how a count of
    // two is told.
    return std::string(R"({"ErrorCode":100,"msg":"","reward_money":1500,)") +
           R"("cha_data":[{"seq":101,"cha_id":"ch01","level":4,"exp":500,"armory_seq":501},)"
           R"({"seq":102,"cha_id":"ch03","level":3,"exp":300,"armory_seq":502}],)"
           R"("armory_data":[{"seq":501,"armory_id":"ar_tank","level":1},{"seq":502,"armory_id":"ar_tank","level":1}],)"
           R"("material_data":[{"seq":1,"material_id":"sc1002","ea":2}],"user_bp_info":[],"user_md_info":[],)"
           R"("reward_m_id":["sc1002","sc1002"],"user_stage_info":)" +
           stageRow + R"(,"game_result":{"before_level_data":)" + before +
           R"(,"after_level_data":[{"cha_seq":101,"cha_level":4,"cha_exp":500,"cha_max_level":7},{"cha_seq":102,"cha_level":3,"cha_exp":300,"cha_max_level":7}]}})";
}

// Puts fixed levels, EXP and damage on top of the rig, so that the numbers on the result screen
// can be worked out by hand. Tests set the server's answers, let the panel settle, then compare
// requests, store and widgets.
class ResultSettlement : public ResultPanelRig {
protected:
    void SetUp() override {
        // Has to come first: the lines below change the store and the units that the rig sets up.
        ResultPanelRig::SetUp();
        ServerData& s = Store();
        // Levels of the grade of both commanders: 3 at 250, 4 at 450, 5 at 700.
        s.List_CharLevel = engine::List<CharLevel_Info>::Empty();
        // A row's cumulative_exp is where its level starts, and its next_exp is the step that
        // leads into it. The step from level 3 to 4 therefore stands in row 4: 450 - 250 = 200. A
        // commander at 260 in level 3 reads 260 - 250 = 10 of 200.
        for (auto [level, step, total] : {std::tuple{3, 150, 250}, {4, 200, 450}, {5, 250, 700}}) {
            CharLevel_Info row;
            row.level = level;
            row.next_exp = step;
            row.cumulative_exp = total;
            s.List_CharLevel.push_back(Row(row));
        }
        s.List_User_Character[0]->exp = 260;
        // Exactly the start of level 3, the edge where the bar must read 0 and not fall back a
        // level.
        s.List_User_Character[1]->exp = 250;
        // 101 deals the most: he is the best unit.
        units[1]->attack_Amount = 900;
        // The units stand in the opposite order to the store: units[0] is 102 and units[1] is 101.
        // Picking the best unit by position would therefore choose the wrong one.
        units[0]->attack_Amount = 300;
        units[0]->hit_Amount = 100;
    }
    // Adds a cleared-stage row and returns the same row the store holds, so a test can watch it
    // change when an answer is merged. Mission 1 is always met; m2 is left open for tests that
    // need it to change.
    engine::Ref<UserStage_Info> Cleared(int seq, const std::string& stage, int current, int m2 = 0) {
        UserStage_Info r;
        r.seq = seq;
        r.stage_id = stage;
        r.is_mission_1 = 1;
        r.is_mission_2 = m2;
        r.current_stage = current;
        auto row = Row(r);
        Store().List_User_Stage.push_back(row);
        return row;
    }
};

class LostOrDrawn : public ResultSettlement, public ::testing::WithParamInterface<STATE> {};

TEST_P(LostOrDrawn, NothingIsSentAndTheStoreIsLeftAlone) {
    // A mission is there to be counted, so the star count of 0 below comes from the outcome and
    // not from an empty list.
    AddMission("mi0001", "", 1);
    // Held to compare the row itself later: an answer that is taken in replaces the lists, which
    // would put another row in its place.
    auto before = Store().List_User_Character[0];
    OpenAndSettle(GetParam());
    // Leaves time for a late request to show up before the counts are read.
    h.StepSeconds(1);
    EXPECT_EQ(RequestCount("game/stage_clear"), 0);
    EXPECT_EQ(RequestCount("game/ss_open"), 0);
    // Above 2,147,483,647, the most a signed 32-bit number holds, so a narrowed copy anywhere on
    // the way would show.
    EXPECT_EQ(Store().User->money, 3'000'000'000);
    EXPECT_EQ(Store().List_User_Character[0], before);
    EXPECT_TRUE(panel->m_GetIDs.empty());
    // Both level lists stay unset, not merely empty, because no answer came to fill them.
    EXPECT_FALSE(panel->m_Befores.has_value());
    EXPECT_FALSE(panel->m_Afters.has_value());
    EXPECT_EQ(panel->m_StarCount, 0);
    EXPECT_EQ(panel->_RewardIcon[0], nullptr) << "no reward cells";
    EXPECT_FALSE(Active(panel->widgets._Director->widgets._RectStarGroup));
    // The records and the best unit are there all the same, with no EXP gained.
    ASSERT_EQ(panel->m_Cmds->size(), 2u);
    // Row 1 belongs to units[1], 101 with 900 dealt: the best unit is selected even after a
    // defeat, and he is not the first row.
    EXPECT_EQ(panel->m_SelectedRecode, panel->_RecordItem[1]);
    EXPECT_EQ(panel->widgets._TextExpGet->text(), "EXP+0");
    EXPECT_EQ(panel->widgets._TextExp->text(), "(10/200)") << "101 at 260 in level 3; 200 to level 4";
    // 260 - 250 = 10 of the 200 to level 4, a twentieth of the bar.
    EXPECT_FLOAT_EQ(panel->widgets._ImageExpFill->fillAmount(), 10.0f / 200);
    EXPECT_TRUE(Active(panel->widgets._ButtonBack));
    EXPECT_TRUE(Active(panel->widgets._Director->widgets._RectCharInfoParent));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LostOrDrawn, ::testing::Values(STATE::lose, STATE::draw),
                         [](const auto& info) { return info.param == STATE::lose ? "Lost" : "Drawn"; });

TEST_F(ResultSettlement, AWinReportsTheTeamAndTheMissionsAndTakesTheAnswerIn) {
    // The missions are added in the order 3, 1, 2 on purpose. The report must sort them by that
    // number: the first met, the second not, the third met, which gives [1,0,1].
    AddMission("mi0005", "0", 3);
    AddMission("mi0001", "", 1);
    AddMission("mi0006", "1", 2);
    // The row marked current until now; the answer brings a new current stage, so this one has to
    // lose its mark.
    auto older = Cleared(5, "st0000", 1);
    server.SetAnswer("game/stage_clear",
                     ClearAnswer(R"({"seq":9,"user_seq":1,"stage_id":"st0001","is_mission_1":1,"is_mission_2":0,"is_mission_3":1,"current_stage":1})"));
    std::vector<campaign::StageClear> heard;
    std::vector<int> storedWhenHeard;
    // Notes the size of the store's list at the moment of the call, which tells whether the row
    // was merged before or after. It captures locals by reference, so it must not be called once
    // this test has ended.
    campaign::SetStageClearListener([&](const campaign::StageClear& clear) {
        heard.push_back(clear);
        storedWhenHeard.push_back(static_cast<int>(Store().List_User_Stage.size()));
    });
    OpenAndSettle(STATE::win);

    const auto sent = nettest::RequestsTo(server, "game/stage_clear");
    ASSERT_EQ(sent.size(), 1u);
    // The team is reported as 101, 102, the order of the store's list, although the units stand
    // the other way round.
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"user_id", "u7"},
                                                 {"stage_id", "st0001"},
                                                 {"cha_seq_array", "[101,102]"},
                                                 {"mission_array", "[1,0,1]"},
                                                 {"session_id", "s-u7"}}));
    // The store: money in 64 bits, the lists replaced, the current stage moved, the row merged.
    ServerData& s = Store();
    // 3,000,000,000 plus the 1,500 of the answer.
    EXPECT_EQ(s.User->money, 3'000'001'500);
    ASSERT_EQ(s.List_User_Character.size(), 2u);
    EXPECT_EQ(s.List_User_Character[0]->level, 4);
    EXPECT_EQ(s.List_User_Material.size(), 1u);
    // Read through the reference kept from before: the mark is taken off the stored row itself, so
    // just one stage stays current.
    EXPECT_EQ(older->current_stage, 0);
    ASSERT_EQ(s.List_User_Stage.size(), 2u);
    EXPECT_EQ(s.List_User_Stage[1]->stage_id, "st0001");
    // The notices heard the clear before the merge, with their own copy of the rows.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].stage->id, "st0001");
    EXPECT_EQ(heard[0].newRow->seq, 9);
    // Still one row when the listener ran: st0001 was not in the store yet, so the notices can
    // compare before and after.
    EXPECT_EQ(storedWhenHeard[0], 1);
    ASSERT_EQ(heard[0].before.size(), 1u);
    // Another object with the same stage id, so later changes to the stored row do not reach the
    // notices.
    EXPECT_NE(heard[0].before[0], older);
    EXPECT_EQ(heard[0].before[0]->stage_id, "st0000");
    // The units show their new rows.
    EXPECT_EQ(units[1]->command_info->char_inven, s.List_User_Character[0]);
    // Two reward cells: the money with its count, then the material twice.
    ASSERT_EQ(panel->m_GetIDs, (std::vector<campaign::result::RewardGroup>{{"sc5001", 1500}, {"sc1002", 2}}));
    // Asserted because the cells' texts are read below. The material named twice shares one cell
    // with a count of 2, so the third cell stays empty.
    ASSERT_NE(panel->_RewardIcon[0], nullptr);
    ASSERT_NE(panel->_RewardIcon[1], nullptr);
    EXPECT_EQ(panel->_RewardIcon[2], nullptr);
    EXPECT_EQ(panel->_RewardIcon[0]->m_id, "sc5001");
    EXPECT_EQ(panel->_RewardIcon[0]->_Text_Count->text(), "1,500");
    EXPECT_EQ(panel->_RewardIcon[1]->m_id, "sc1002");
    EXPECT_EQ(panel->_RewardIcon[1]->_Text_Count->text(), "2");
    // Two stars of three light one by one.
    EXPECT_EQ(panel->m_StarCount, 2);
    // The stars light over time, so a second passes before their colours are read.
    h.StepSeconds(1);
    const auto& stars = panel->widgets._Director->widgets._ImageStars;
    EXPECT_EQ(stars[0]->color().r, 1);
    // Missions 1 and 3 were met, yet the first two stars light: they fill by count, not by the
    // place of the mission.
    EXPECT_EQ(stars[1]->color().r, 1);
    EXPECT_EQ(stars[2]->color().r, 0);
    // The best unit, 101, went from level 3 to 4: his mark, and his EXP from the answer's rows.
    EXPECT_EQ(panel->m_SelectedRecode, panel->_RecordItem[1]);
    EXPECT_TRUE(panel->_RecordItem[1]->widgets._RectLevelParent->activeSelf());
    // 102 stays in level 3 in the answer, so his row carries no mark.
    EXPECT_FALSE(panel->_RecordItem[0]->widgets._RectLevelParent->activeSelf());
    // After less before, both from the answer: 500 - 260 = 240.
    EXPECT_EQ(panel->widgets._TextExpGet->text(), "EXP+240");
    // Level 4 starts at 450, so 500 - 450 = 50 of the 250 that row 5 gives as its step.
    EXPECT_EQ(panel->widgets._TextExp->text(), "(50/250)");
    EXPECT_EQ(panel->widgets._TextLevel->text(), "Lv.4");
    // The next stage opens after a win; the costs show on a campaign map.
    EXPECT_TRUE(Active(panel->widgets._ButtonNext));
    // The two stages have different costs, so swapped labels would fail.
    EXPECT_EQ(panel->widgets._TextNextFuelCost->text(), "6");
    EXPECT_EQ(panel->widgets._TextFuelCost->text(), "4");
    EXPECT_TRUE(Active(panel->widgets._RectCostGroup));
}

TEST_F(ResultSettlement, ReplayingAnOlderStageKeepsTheCurrentStageAndTheNoticesSeeTheOldRow) {
    AddMission("mi0001", "", 1);
    // Same stage as the answer, with mission 2 unmet and no current mark: the row the merge has to
    // find and update.
    auto replayed = Cleared(9, "st0001", 0, 0);
    auto current = Cleared(5, "st0002", 1);
    // The answer's row has current_stage 0, so the merge must leave the mark on st0002. In the win
    // above it is 1 and the mark moves.
    server.SetAnswer("game/stage_clear",
                     ClearAnswer(R"({"seq":9,"user_seq":1,"stage_id":"st0001","is_mission_1":1,"is_mission_2":1,"is_mission_3":0,"current_stage":0})"));
    std::vector<engine::Ref<UserStage_Info>> before;
    // Copies the list of references, not the rows. That the old values survive the merge depends
    // on the rows having been copied before the listener was called.
    campaign::SetStageClearListener([&](const campaign::StageClear& clear) { before = clear.before; });
    OpenAndSettle(STATE::win);
    EXPECT_EQ(current->current_stage, 1) << "the player is still at st0002";
    // Seen through the reference from Cleared, which shows that the existing row was written to
    // and no second row for the stage took its place.
    EXPECT_EQ(replayed->is_mission_2, 1) << "merged in place";
    ASSERT_EQ(before.size(), 2u);
    EXPECT_NE(before[0], replayed) << "a copy of the row, not the row the merge overwrote";
    EXPECT_EQ(before[0]->is_mission_2, 0);
}

TEST_F(ResultSettlement, AMissingBeforeRowGainsNothing) {
    // The list of levels before the battle names only 102, so the selected 101 has nothing to be
    // compared with.
    server.SetAnswer("game/stage_clear",
                     ClearAnswer(R"({"seq":9,"stage_id":"st0001","current_stage":1})",
                                 R"([{"cha_seq":102,"cha_level":3,"cha_exp":250,"cha_max_level":7}])"));
    OpenAndSettle(STATE::win);
    ASSERT_EQ(panel->m_SelectedRecode, panel->_RecordItem[1]);
    // Without a before row the gain is 0; counting from zero would have claimed all 500.
    EXPECT_EQ(panel->widgets._TextExpGet->text(), "EXP+0");
    EXPECT_FALSE(panel->_RecordItem[1]->widgets._RectLevelParent->activeSelf()) << "no before row, no mark";
    // The bar needs only the row after the battle: 500 is 50 into the 250 of level 4. A missing
    // before row costs the gain and the mark, not the fill.
    EXPECT_FLOAT_EQ(panel->widgets._ImageExpFill->fillAmount(), 50.0f / 250);
}

TEST_F(ResultSettlement, OneLevelUpFillsTheBarOnceThenToTheNewLevelsShare) {
    server.SetAnswer("game/stage_clear", ClearAnswer(R"({"seq":9,"stage_id":"st0001","current_stage":1})"));
    // Opened without the settling helper, so that the samples begin as soon as the screen is shown
    // and catch the bar while it still moves.
    panel->Open(STATE::win);
    ASSERT_TRUE(h.RunUntil([&] { return panel->m_Shown; }, 10, "the result screen"));
    std::vector<float> fills;
    // Forty samples 0.02 seconds apart, each taken before its step, cover the first 0.78 seconds.
    for (int i = 0; i < 40; ++i) {
        fills.push_back(panel->widgets._ImageExpFill->fillAmount());
        h.StepSeconds(0.02);
    }
    // The lowest fill is looked for from the peak onwards, which proves the order: first full,
    // then empty. A low value from before the peak would not count.
    const auto top = std::max_element(fills.begin(), fills.end());
    // Not compared with 1, since a sample may fall just before or after the moment the bar is
    // full.
    EXPECT_GT(*top, 0.95f) << "the first run fills the bar";
    EXPECT_LT(*std::min_element(top, fills.end()), 0.05f) << "then it starts again from empty";
    EXPECT_FLOAT_EQ(fills.back(), 0.2f) << "50 of the 250 from level 4 to 5";
}

TEST_F(ResultSettlement, TappingAnotherRowSelectsItsCommander) {
    // A defeat brings no answer, so the EXP figures come from the rows set up in the store.
    OpenAndSettle(STATE::lose);
    campaign::CharRecode* other = panel->_RecordItem[0];
    // Invokes the button's event directly, so what is tested is the row's handler and not whether
    // the tap reaches it.
    other->widgets._Button->onClick.Invoke();
    EXPECT_EQ(panel->m_SelectedRecode, other);
    EXPECT_TRUE(other->widgets._ImageSelect->gameObject()->activeSelf());
    // Selecting one row must take the mark off the one before.
    EXPECT_FALSE(panel->_RecordItem[1]->widgets._ImageSelect->gameObject()->activeSelf());
    EXPECT_EQ(panel->widgets._TextExp->text(), "(0/200)") << "102 at 250, the start of level 3";
    // An empty row changes nothing.
    panel->_RecordItem[4]->widgets._Button->onClick.Invoke();
    // Only two commanders fought, so row 4 has none; its button still answers, and the selection
    // must stay where it was.
    EXPECT_EQ(panel->m_SelectedRecode, other);
}

TEST_F(ResultSettlement, AnErrorAnswerLeavesTheStoreAndTheButtonsLeadBack) {
    // The request gets through but the answer is an error, a case apart from a defeat, where
    // nothing is sent at all.
    server.SetAnswer("game/stage_clear", nettest::Envelope(10001));
    auto before = Store().List_User_Character[0];
    OpenAndSettle(STATE::win);
    // Sent once and not repeated after the error.
    EXPECT_EQ(RequestCount("game/stage_clear"), 1);
    EXPECT_TRUE(panel->m_SettleFailed);
    EXPECT_EQ(Store().User->money, 3'000'000'000);
    // The same row object as before: the lists were not replaced.
    EXPECT_EQ(Store().List_User_Character[0], before);
    EXPECT_TRUE(panel->m_GetIDs.empty());
    EXPECT_FALSE(Active(panel->widgets._Director->widgets._RectStarGroup)) << "nothing was cleared";
    // The battle was won, but the next stage opens only with a clear the server has accepted.
    EXPECT_FALSE(Active(panel->widgets._ButtonNext)) << "the next stage did not open";
    ASSERT_TRUE(Active(panel->widgets._ButtonBack));
    panel->widgets._ButtonBack->onClick.Invoke();
    // Waits for both the end of the load and the first recorded asset call, as either alone could
    // come too early.
    ASSERT_TRUE(h.RunUntil([&] { return !SceneLoader::isLoading && !assets.calls.empty(); }, 30, "back in the menus"));
    // The whole list is compared, so leaving must unload the battle once and ask for nothing else.
    EXPECT_EQ(assets.calls, (std::vector<std::string>{"unload battle"}));
}

// One row of the shop's table: the time from which it may be asked again, whether the request is
// expected, and whether its guide was already shown.
struct ShopCase {
    const char* name;
    const char* nextOpen;  // nullptr: no record
    bool sent;
    bool guideShown = false;
};
class SpecialShop : public ResultSettlement, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(SpecialShop, TheShopIsAskedWithTheClearWhenItsWindowIsOpen) {
    uitest::FakeTutorial tutorial;
    // Stands for the state of the shop's guide: 1 once it has been shown, 0 while it is due.
    tutorial.completed = GetParam().guideShown ? 1 : 0;
    ui::ScopedService<ui::TutorialGuides> tutorialReg{&tutorial};
    Cleared(3, "st0009", 0);
    // Fixes the clock that the table's times are measured against.
    Store().curTime = *engine::DateTime::Parse("2026-12-27 10:00:00");
    // With no time given, no record is made, which is the case of a player who has not had the
    // shop before.
    if (GetParam().nextOpen) {
        Store().UserSSInfo = engine::MakeRef<SSOpen_Info>();
        Store().UserSSInfo->next_open_time = GetParam().nextOpen;
    }
    // Answered in every case, so a request that should not go out would succeed and show up among
    // the routes.
    server.SetAnswer("game/ss_open", R"({"ErrorCode":100,"msg":"","data":{"seq":4,"next_open_time":"2026-12-28 10:00:00"}})");
    server.SetAnswer("game/stage_clear", ClearAnswer(R"({"seq":9,"stage_id":"st0001","current_stage":1})"));
    OpenAndSettle(STATE::win);
    h.StepSeconds(0.5);
    const std::vector<std::string> routes = RoutesSent();
    const auto shop = std::find(routes.begin(), routes.end(), "game/ss_open");
    const auto clear = std::find(routes.begin(), routes.end(), "game/stage_clear");
    // The clear must be there every time; otherwise a missing shop request could just mean that
    // nothing was settled.
    ASSERT_NE(clear, routes.end());
    // The limit counts as open: at 10:00:00 a time of 10:00:00 is asked for, one of 10:01:00 is
    // not.
    EXPECT_EQ(shop != routes.end(), GetParam().sent);
    if (GetParam().sent) {
        // In the case without a record, the answer has to create one, not only update it.
        ASSERT_TRUE(Store().UserSSInfo);
        EXPECT_EQ(Store().UserSSInfo->next_open_time, "2026-12-28 10:00:00");
    }
    // The shop's guide is led to from the result screen once, and only while it is still due.
    EXPECT_EQ(tutorial.goToUI, GetParam().sent && !GetParam().guideShown ? 1 : 0);
}

// The last case parts two decisions: a guide already shown holds back the lead to it, but not the
// request.
INSTANTIATE_TEST_SUITE_P(Table, SpecialShop,
                         ::testing::Values(ShopCase{"NoRecord", nullptr, true},
                                           ShopCase{"AMinuteAhead", "2026-12-27 10:01:00", false},
                                           ShopCase{"ExactlyNow", "2026-12-27 10:00:00", true},
                                           ShopCase{"GuideShownBefore", nullptr, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the arena

struct ArenaCase {
    const char* name;
    STATE state;
    // Signed, and sent by the server as final_add_point; the screen shows it and does not work it
    // out from the outcome.
    int points;
    const char* winState;
    // The sign is always written, so 0 reads "+0".
    const char* shown;
    engine::Color colour;
};
// Runs the settlement once per row of the arena table, each with its own outcome and points.
class Arena : public ResultSettlement, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(Arena, EveryOutcomeIsReportedAndItsPointsShown) {
    const ArenaCase& c = GetParam();
    // Sends the settlement down the arena's road; the fixture's stage stays set but must not be
    // reported.
    controller->cur_type = Type::PVP;
    ServerData& s = Store();
    s.List_PvpEnemyInfo = engine::List<PvpCurEnemy_Info>::Empty();
    for (int index : {70, 77}) {
        PvpCurEnemy_Info e;
        e.index = index;
        s.List_PvpEnemyInfo.push_back(Row(e));
    }
    // A position in the list, not an enemy's index: position 1 is the enemy with index 77, and 77
    // is what the request has to carry. Sending the position, or taking the first enemy, would
    // give 1 or 70.
    s.cur_PvpEnemy_Idx = 1;
    server.SetAnswer("pvp/pvp_end", R"({"ErrorCode":100,"msg":"","final_add_point":)" + std::to_string(c.points) +
                                        R"(,"data":{"seq":1,"pvp_point":1234,"win_count":7,"continued_win_count":2}})");
    OpenAndSettle(c.state);
    EXPECT_EQ(RequestCount("game/stage_clear"), 0);
    // Unlike a stage, a lost arena battle is reported too, and just once.
    ASSERT_EQ(RequestCount("pvp/pvp_end"), 1);
    EXPECT_EQ(Field("pvp/pvp_end", "win_state"), c.winState);
    EXPECT_EQ(Field("pvp/pvp_end", "opp_index"), "77");
    // The result is also noted on the enemy's row in the store: 1 for a win, 0 for anything else.
    EXPECT_EQ(s.List_PvpEnemyInfo[1]->win_state, c.state == STATE::win ? 1 : 0);
    // The total is taken from the answer as it stands, not added up from the points gained.
    EXPECT_EQ(s.UserPvpInfo->pvp_point, 1234);
    EXPECT_EQ(panel->widgets._TextGetPT->text(), c.shown);
    EXPECT_EQ(panel->widgets._TextGetPT->color(), c.colour);
    EXPECT_EQ(panel->widgets._TextTotalPT->text(), "1,234");
    EXPECT_EQ(panel->widgets._TextTotalWin->text(), "7");
    EXPECT_EQ(panel->widgets._TextTotalConWin->text(), "2");
    EXPECT_TRUE(Active(panel->widgets._RectPvPButtonGroup));
    EXPECT_FALSE(Active(panel->widgets._RectStageButtonGroup));
    // The arena gives no EXP, so that group is hidden along with the stage's buttons.
    EXPECT_FALSE(Active(panel->widgets._RectExpGroupInfo));
}

// Gain, loss and no change each have a colour of their own; a 0 may borrow neither the rising nor
// the falling one.
INSTANTIATE_TEST_SUITE_P(Table, Arena,
                         ::testing::Values(ArenaCase{"Won", STATE::win, 25, "1", "+25", screenui::kUp},
                                           ArenaCase{"Lost", STATE::lose, -12, "0", "-12", screenui::kDown},
                                           ArenaCase{"NothingGained", STATE::lose, 0, "0", "+0", {0, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace campaign_test
