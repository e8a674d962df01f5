// The home screen's dispatch side on the sample game's returning player against the recorded
// server: the countries it lists, the row's button role, the row's re-dispatch and collect, the
// side's collect-all and restart-all, what the batch records and how it ends.
#include "tests/base/BaseScreenFixture.h"

#include "base/BuildingRules.h"
#include "base/DispatchListItem.h"
#include "base/SideDispatch.h"
#include "net/ServerLoading.h"
#include "ui/InfiniteScroll.h"
#include "ui/ItemControllerLimited.h"
#include "ui/SideManager.h"

#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using base::DispatchListItem;
using base::SideDispatch;
using Cell = base::SideDispatchCI::DISPATCHSTATE;

// The date text of a building with no production; Mine and Producing turn it into is_start 0
// through DateTime::IsNone.
const char* kNone = "0000-00-00 00:00:00";
const char* kCollect = "user/user_building_production_complete";
const char* kProduce = "user/user_building_production";

// Tests share one pattern: OpenSide first, then SetClock and edits to the store, then Reopen so
// that the rows are filled from the edited data. Row pointers are fetched again after each Reopen.
class SideDispatchTest : public basetest::BaseScreenTest {
protected:
    // Home's dispatch button, as the player taps it: the building list asked for, then the side.
    SideDispatch* OpenSide() {
        MainPanel* home = Home();
        Settle();
        // Home has two dispatch buttons; the active one is tapped, and Off is taken whenever On is
        // hidden.
        engine::Button* button = home->widgets._Button_Dispatch_On->gameObject()->activeSelf()
                                     ? home->widgets._Button_Dispatch_On
                                     : home->widgets._Button_Dispatch_Off;
        EXPECT_TRUE(d->Tap(button));
        Settle();
        w->h.StepFrames(2);
        return Side();
    }
    // Gives null both without a SideManager and when the open side is of another type or none is
    // open, so a test can use it to check that the side has closed.
    static SideDispatch* Side() {
        SideManager* sides = SideManager::Instance;
        return sides ? dynamic_cast<SideDispatch*>(sides->GetSide()) : nullptr;
    }
    // The side shown again after the store was changed by the test, as reopening it would.
    void Reopen() {
        // This goes through the manager and not through home's button, which first asks for the
        // building list; the rows therefore show what the test has just written to the store.
        SideManager::Instance->CloseSide();
        SideManager::Instance->OpenDispatch();
        w->h.StepFrames(2);
    }
    // The shown row of a country (the list keeps a spare row above the first).
    static DispatchListItem* RowOf(const std::string& map_id) {
        // Needs an open side, since Side() is used unchecked. Inactive items such as the spare row
        // are skipped, and a country scrolled out of the list's items gives null.
        InfiniteScroll* scroll = Side()->_Scroll.Get();
        for (int i = 0; i < scroll->itemCount(); ++i) {
            engine::GameObject* item = scroll->ItemAt(i);
            auto* row = item && item->activeSelf() ? item->GetComponent<DispatchListItem>() : nullptr;
            if (row && row->map_id == map_id) return row;
        }
        return nullptr;
    }
    // The index counts countries in List_Map_ID, not items of the scroll, whose spare row would
    // shift it. An index past the list throws from at().
    static DispatchListItem* Row(int index) { return RowOf(Side()->List_Map_ID.at(static_cast<size_t>(index))); }
    static std::string Label(DispatchListItem* row) { return row->widgets.Text_Button->text(); }

    // The player's row of a building, made when missing: built, the commander, the production.
    static UserBuilding_Info& Mine(const char* b_id, int cha_seq, const char* production, int smt = 30) {
        // An existing row keeps its is_build, create_time and cha_ls; only the commander, his smt
        // and the production change. The returned reference stays good while the store's list
        // holds the row.
        for (auto& r : Store().List_User_Building)
            if (r && r->b_id == b_id) {
                r->cha_seq = cha_seq;
                r->production_time = engine::Str(std::string(production));
                // The flag is derived from the time, so a row can't say it is started while
                // carrying the zero date.
                r->is_start = engine::DateTime::IsNone(production) ? 0 : 1;
                r->cha_smt = smt;
                return *r;
            }
        auto row = std::make_shared<UserBuilding_Info>();
        row->b_id = engine::Str(std::string(b_id));
        row->is_build = 1;
        row->create_time = "2024-03-02 10:00:00";
        row->cha_seq = cha_seq;
        row->cha_smt = smt;
        row->cha_ls = 40;
        row->production_time = engine::Str(std::string(production));
        Store().List_User_Building.push_back(row);
        return *row;
    }
    // Returns the store's own table row, so a change to it reaches the rules under test. A missing
    // id throws and fails the test instead of letting the change go nowhere.
    static Building_Info& Table(const char* id) {
        for (auto& b : Store().List_Building)
            if (b && b->id == id) return *b;
        throw std::runtime_error(id);
    }
    // Unlike Mine this leaves the commander and his smt as they are and adds no row: with an
    // unknown building it changes nothing.
    static void Producing(const char* b_id, const char* production) {
        for (auto& r : Store().List_User_Building)
            if (r && r->b_id == b_id) {
                r->production_time = engine::Str(std::string(production));
                r->is_start = engine::DateTime::IsNone(production) ? 0 : 1;
            }
    }
    // Without a ServerLoading the result is -1, so a test that expects 0 holds fails instead of
    // passing for want of an overlay.
    static int Holds() { return ServerLoading::Instance ? ServerLoading::Instance->holds() : -1; }
    // One id for each request of the route, in the order Sent gives them, so a comparison checks
    // the order, the count and repeats at once.
    std::vector<std::string> SentIds(const char* route) const {
        std::vector<std::string> ids;
        for (const auto& r : Sent(route)) ids.push_back(menutest::Field(r, "b_id"));
        return ids;
    }
    // An answer of the restart route with every one of the three first buildings producing.
    static std::string ProductionAnswer(int code, int fuel) {
        // The rows differ only in b_id. Their production time of 10:00 lies an hour after the
        // 09:00 clock of the restart tests, so each of the three buildings counts as running once
        // an answer is applied.
        std::string rows;
        for (const char* id : {"bd0001", "bd0002", "bd0003"}) {
            if (!rows.empty()) rows += ",";
            rows += std::string(R"({"seq":1,"user_seq":20002,"b_id":")") + id +
                    R"(","cha_seq":2000201,"cha_ls":40,"cha_smt":30,"is_start":1,"production_time":"2024-03-09 10:00:00","is_build":1,"create_time":"2024-03-02 10:00:00"})";
        }
        return "{\"ErrorCode\":" + std::to_string(code) +
               R"(,"msg":"","user_data":{"money":239300,"crystal":1790,"pay_crystal":330,"current_fuel":)" +
               std::to_string(fuel) + R"(,"f_point":120},"data":[)" + rows + "]}";
    }
};

TEST_F(SideDispatchTest, TheRowsAreThePlayedCountriesInOrderOfFirstRecord) {
    ASSERT_NE(OpenSide(), nullptr);
    // The sample player played stages of two countries and event stages numbered from 1000.
    const std::vector<std::string> played{"mp0001", "mp0002"};
    EXPECT_EQ(Side()->List_Map_ID, played);
    // A stage of a third country played first: its number decides, a stage id with no number adds
    // nothing.
    struct Case {
        const char* id;
        bool adds;
    };
    // The number decides as a number: 999 is below the event range and adds mp0003, 1000 is the
    // first one left out. "st" has no digits and "stx12" has a letter before them, so neither
    // gives a number.
    for (const Case c : {Case{"st0999", true}, Case{"st1000", false}, Case{"st", false}, Case{"stx12", false}}) {
        SCOPED_TRACE(c.id);
        auto stage = std::make_shared<Stage_Info>();
        stage->id = c.id;
        stage->map_id = "mp0003";
        Store().List_Stage.push_back(stage);
        auto record = std::make_shared<UserStage_Info>();
        record->stage_id = c.id;
        auto& stages = Store().List_User_Stage.rows();
        // The record goes in front of the sample's own, which is why mp0003 is expected first; at
        // the end of the list it would test only that it is added, not the order.
        stages.insert(stages.begin(), record);
        std::vector<std::string> want = played;
        if (c.adds) want.insert(want.begin(), "mp0003");
        EXPECT_EQ(base::ClearedMapIds(Store()), want);
        // Both the record and its stage are taken out again, so the next case starts from the
        // sample player's data.
        stages.erase(stages.begin());
        Store().List_Stage.rows().pop_back();
    }
}

TEST_F(SideDispatchTest, TheButtonCollectsOverRedispatchOverManage) {
    ASSERT_NE(OpenSide(), nullptr);
    struct Case {
        const char* first;   // bd0001's production
        const char* second;  // bd0002's production
        const char* label;
        DispatchListItem::BUILDINGSTAE role;
    };
    SetClock("2024-03-09 09:00:00");
    // At 09:00 a time of 08:00 is done and 10:00 is running. Case one has a finished building and
    // an idle one, and collect wins; case two has a running and an idle one, and re-dispatch wins;
    // with both running only manage is left.
    for (const Case c : {Case{"2024-03-09 08:00:00", kNone, "수령", DispatchListItem::BUILDINGSTAE::Get},
                         Case{"2024-03-09 10:00:00", kNone, "재파견", DispatchListItem::BUILDINGSTAE::Dispatch},
                         Case{"2024-03-09 10:00:00", "2024-03-09 11:00:00", "관리", DispatchListItem::BUILDINGSTAE::None}}) {
        SCOPED_TRACE(c.label);
        Producing("bd0001", c.first);
        Producing("bd0002", c.second);
        Reopen();
        DispatchListItem* row = Row(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->map_id, "mp0001");
        EXPECT_EQ(row->eState, c.role);
        EXPECT_EQ(Label(row), Key(c.label));
    }
    // Manage opens the country's base with no site chosen.
    sounds->played.clear();
    // The loop's last case left the row in the None role, so this tap takes the manage path. A
    // different last case would make it collect or re-dispatch.
    ASSERT_TRUE(d->Tap(Row(0)->widgets._Button));
    Settle();
    EXPECT_TRUE(BaseShown());
    EXPECT_EQ(sounds->played, (std::vector<std::string>{basetest::kClick}));
}

TEST_F(SideDispatchTest, RedispatchAsksWithTheSummedFuelAndNeedsItAll) {
    ASSERT_NE(OpenSide(), nullptr);
    SetClock("2024-03-09 09:00:00");
    // The three costs add up to 5 + 5 + 10 = 20, the number the question must show and the least
    // fuel that lets the restart go.
    Table("bd0001").use_fuel = 5;
    Table("bd0002").use_fuel = 5;
    Table("bd0003").use_fuel = 10;
    Mine("bd0001", 2000201, kNone);
    Mine("bd0002", 2000205, kNone);
    Mine("bd0003", 2000203, kNone);
    rs.SetAnswer(kProduce, ProductionAnswer(100, 0));
    // 19 has to come first: the pass with 20 leaves the buildings producing, and the row would no
    // longer offer a re-dispatch.
    for (const int fuel : {19, 20}) {
        SCOPED_TRACE(fuel);
        Store().User->Fuel(fuel);
        Reopen();
        ASSERT_EQ(Row(0)->eState, DispatchListItem::BUILDINGSTAE::Dispatch);
        ASSERT_TRUE(d->Tap(Row(0)->widgets._Button));
        w->h.StepFrames(2);
        // The question shows the full sum for both amounts; the fuel is compared only after the
        // player says yes.
        EXPECT_EQ(YesNoText(), engine::Tolerant(Key("재파견 연료 경고"), {20}));
        Answer(true);
        Settle();
        // One fuel short stops the whole restart: no building is sent, not even the first two,
        // whose 10 would have been covered.
        if (fuel == 19) {
            EXPECT_EQ(AlertText(), Key("연료 부족 경고"));
            EXPECT_TRUE(Sent(kProduce).empty());
            PopupManager::Instance->CloseAlert();
            continue;
        }
        EXPECT_EQ(SentIds(kProduce), (std::vector<std::string>{"bd0001", "bd0002", "bd0003"}));
        // The request names only the building. Neither the commander nor the fuel is sent, so a
        // field added to it fails here.
        EXPECT_EQ(basetest::BaseScreenTest::FieldNames(Sent(kProduce)[0]),
                  (std::vector<std::string>{"user_id", "b_id", "session_id"}));
        EXPECT_EQ(Holds(), 0);
        EXPECT_FALSE(w->overlayShown());
        // The side isn't reopened here, so the cells and the button's role must have been
        // refreshed by the batch itself from the answers.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Row(0)->widgets._DispatchInfo[static_cast<size_t>(c)]->eState, Cell::Progress);
        EXPECT_EQ(Row(0)->eState, DispatchListItem::BUILDINGSTAE::None);
    }
}

TEST_F(SideDispatchTest, AnUpgradeRefusalAlertsAndTheRestartGoesOn) {
    ASSERT_NE(OpenSide(), nullptr);
    SetClock("2024-03-09 09:00:00");
    Mine("bd0001", 2000201, kNone);
    Mine("bd0002", 2000205, kNone);
    Mine("bd0003", 2000203, kNone);
    Store().User->Fuel(40);
    rs.SetAnswer(kProduce, ProductionAnswer(100, 34));
    // The extra field match limits this answer to bd0002; the other two buildings still get the
    // plain one with code 100.
    rs.SetAnswer(kProduce, ProductionAnswer(10105, 0), {{"b_id", "bd0002"}});
    Reopen();
    ASSERT_TRUE(d->Tap(Side()->_Button_AllDispatch.Get()));
    w->h.StepFrames(2);
    // The table's fuel costs are left as the sample has them and sum to 6, which agrees with the
    // 34 left of 40 in the answer.
    EXPECT_EQ(YesNoText(), engine::Tolerant(Key("재파견 연료 경고"), {6}));
    Answer(true);
    Settle();
    // bd0003 after the refused bd0002 is the point: this code raises an alert but doesn't end the
    // batch, and the overlay's hold must still be given back.
    EXPECT_EQ(SentIds(kProduce), (std::vector<std::string>{"bd0001", "bd0002", "bd0003"}));
    EXPECT_EQ(AlertText(), Key("국가업그레이드 중 경고"));
    EXPECT_EQ(Holds(), 0);
}

TEST_F(SideDispatchTest, TheRowsCollectsGoOneAfterTheOtherAndRecordWhatTheyGranted) {
    ASSERT_NE(OpenSide(), nullptr);
    SetClock("2024-03-09 09:10:00");
    // The client's estimate of the first building says 52; its answer grants 12.
    Table("bd0001").ea = 50;
    tools::Fault slow;
    slow.delayMs = 800;
    // Only the first collect is delayed. That opens a stretch of frames in which a second request,
    // if sent without waiting, would be seen.
    slow.times = 1;
    rs.SetFault(kCollect, slow);
    Reopen();
    DispatchListItem* row = Row(0);
    ASSERT_EQ(row->eState, DispatchListItem::BUILDINGSTAE::Get);
    ASSERT_TRUE(d->Tap(row->widgets._Button));
    ASSERT_TRUE(w->h.RunUntil([&] { return !Sent(kCollect).empty(); }, 5, "the first collect"));
    w->h.StepFrames(5);
    EXPECT_EQ(SentIds(kCollect), (std::vector<std::string>{"bd0001"})) << "the second waits for the first answer";
    Settle();
    w->h.StepFrames(3);
    EXPECT_EQ(SentIds(kCollect), (std::vector<std::string>{"bd0001", "bd0002"}));
    EXPECT_EQ(Owned("sc1001"), 132);
    EXPECT_EQ(Owned("sc1002"), 102) << "the second answer's inventory is the one kept";
    ASSERT_NE(base::UserRow(Store(), "bd0002"), nullptr);
    // The collected building is set back to the zero date; idle with its commander still there, it
    // turns the row's button to re-dispatch, as checked at the end.
    EXPECT_TRUE(engine::DateTime::IsNone(base::UserRow(Store(), "bd0002")->production_time.view()));
    // One entry for each collect, in sending order. The amounts come from the answers: the first
    // is 12 although the table's raised yield would suggest 52.
    ASSERT_EQ(row->LastRewards.size(), 2u);
    EXPECT_EQ(row->LastRewards[0].m_id, "sc1001");
    EXPECT_EQ(row->LastRewards[0].m_ea, 12);
    EXPECT_EQ(row->LastRewards[0].m_type, 1);
    EXPECT_EQ(row->LastRewards[1].m_id, "sc1002");
    EXPECT_EQ(row->LastRewards[1].m_ea, 22);
    EXPECT_EQ(Holds(), 0);
    EXPECT_EQ(row->eState, DispatchListItem::BUILDINGSTAE::Dispatch);
}

TEST_F(SideDispatchTest, AnAnswerThatGoesToAnAlertEndsTheBatchWithTheOverlayDown) {
    ASSERT_NE(OpenSide(), nullptr);
    SetClock("2024-03-09 09:10:00");
    // bd0001 keeps the recorded server's answer and only bd0002 is refused, so the batch breaks
    // off after one success.
    rs.SetAnswer(kCollect, R"({"ErrorCode":10001,"msg":"fail"})", {{"b_id", "bd0002"}});
    Reopen();
    ASSERT_TRUE(d->Tap(Side()->_Button_AllGet.Get()));
    Settle();
    w->h.StepFrames(3);
    EXPECT_EQ(SentIds(kCollect), (std::vector<std::string>{"bd0001", "bd0002"}));
    EXPECT_EQ(Holds(), 0);
    EXPECT_FALSE(w->overlayShown());
    // Collect-all records on the side, while a row's own collect records on the row. The entry of
    // bd0001 must outlive the refusal, and the refused building must add none.
    ASSERT_EQ(Side()->LastRewards.size(), 1u) << "what was collected before the refusal";
    EXPECT_EQ(Side()->LastRewards[0].m_id, "sc1001");
    EXPECT_EQ(Side()->LastRewards[0].m_ea, 12);
}

TEST_F(SideDispatchTest, ClosingTheSideMidBatchTakesItsOverlayDown) {
    ASSERT_NE(OpenSide(), nullptr);
    SetClock("2024-03-09 09:10:00");
    tools::Fault slow;
    // The delay keeps the first collect unanswered over the few frames until the side is closed,
    // so the close falls inside the batch.
    slow.delayMs = 1500;
    rs.SetFault(kCollect, slow);
    Reopen();
    ASSERT_TRUE(d->Tap(Side()->_Button_AllGet.Get()));
    w->h.StepFrames(3);
    // The batch holds the overlay once. This is checked before closing, since a later 0 would
    // prove nothing if no hold had ever been taken.
    EXPECT_EQ(Holds(), 1);
    Side()->BackClick();
    w->h.StepFrames(2);
    EXPECT_EQ(Side(), nullptr);
    // The home screen's own refresh may still be asking; the batch's hold is gone with the side.
    Settle();
    EXPECT_EQ(Holds(), 0);
    EXPECT_FALSE(w->overlayShown());
}

TEST_F(SideDispatchTest, NothingToCollectOrRestartOnlyAlerts) {
    ASSERT_NE(OpenSide(), nullptr);
    // bd0001 ends at exactly this second: not collected yet, while its cell already shows it done.
    SetClock("2024-03-09 09:06:40");
    Producing("bd0002", "2024-03-09 10:00:00");
    Reopen();
    // The two rules differ at the exact end: the cell counts an equal time as finished, while
    // collect-all wants the end to have passed and finds nothing here.
    EXPECT_EQ(Row(0)->widgets._DispatchInfo[0]->eState, Cell::Finish);
    ASSERT_TRUE(d->Tap(Side()->_Button_AllGet.Get()));
    w->h.StepFrames(2);
    EXPECT_EQ(AlertText(), Key("생산 완료한 곳 없음"));
    // Closed so that the next alert text read can only come from the restart.
    PopupManager::Instance->CloseAlert();
    // An idle staffed building of a country whose upgrade runs is left out of the restart.
    Mine("bd0011", 2000202, kNone);
    for (auto& c : Store().List_User_Country)
        if (c && c->map_id == "mp0002") c->is_upgrade = 1;
    ASSERT_TRUE(d->Tap(Side()->_Button_AllDispatch.Get()));
    w->h.StepFrames(2);
    EXPECT_EQ(AlertText(), Key("생산 가능한 곳 없음"));
    // Both buttons must stop at their alert: not one request may reach either route.
    EXPECT_TRUE(Sent(kCollect).empty());
    EXPECT_TRUE(Sent(kProduce).empty());
}

TEST_F(SideDispatchTest, TheYieldOfABuilding) {
    ASSERT_NE(OpenSide(), nullptr);
    Table("bd0001").ea = 100;
    for (auto& c : Store().List_User_Country)
        if (c && c->map_id == "mp0001") c->level = 0;
    struct Case {
        int cha_seq;
        int cha_smt;
        int yield;
    };
    // Without a commander the stored smt of 90 is ignored. A stored smt raises the yield only
    // above 50, and 30 doesn't lower it. Smt 60 is pinned at 104, not at the 105 that a factor of
    // 1.05 gives in exact arithmetic.
    for (const Case c : {Case{0, 90, 100}, Case{2000201, 50, 100}, Case{2000201, 60, 104}, Case{2000201, 30, 100}}) {
        SCOPED_TRACE(c.cha_smt);
        UserBuilding_Info& row = Mine("bd0001", c.cha_seq, kNone, c.cha_smt);
        EXPECT_EQ(SideDispatch::CalMaterialAmount(row), c.yield);
    }
    // The headquarters level adds its bonus first: 100 + 2 at level 2, raised by smt 60 (107.1).
    for (auto& c : Store().List_User_Country)
        if (c && c->map_id == "mp0001") c->level = 2;
    // (100 + 2) * 1.05 = 107.1, cut to 107. Adding the 2 after the smt to the 104 above would give
    // 106.
    EXPECT_EQ(SideDispatch::CalMaterialAmount(Mine("bd0001", 2000201, kNone, 60)), 107);
    // No stored smt: the commander's current one, with no threshold, so one below 50 lowers it.
    for (auto& c : Store().List_User_Country)
        if (c && c->map_id == "mp0001") c->level = 0;
    const float smt = base::CurrentSmt(Store(), 2000201);
    ASSERT_GT(smt, 0);
    // A stored smt of 0 stands for none stored and sends the calculation to the commander's
    // current value, so that value has to be above 0 for this check to mean anything.
    UserBuilding_Info& row = Mine("bd0001", 2000201, kNone, 0);
    EXPECT_EQ(SideDispatch::CalMaterialAmount(row), base::SmtFactorAmount(100, SideDispatch::CalSMT(2000201)));
    // The two CalSMT differ: the side cuts the fraction and the cell rounds half to even. 47.6
    // would be 47 on the side and 48 in the cell.
    EXPECT_EQ(SideDispatch::CalSMT(2000201), static_cast<int>(smt));
    EXPECT_EQ(base::SideDispatchCI::CalSMT(2000201), engine::RoundHalfEvenToInt(smt));
    // The sample commander's smt isn't fixed by this test, so the lowering is checked only when he
    // is below 50.
    if (smt < 50) {
        EXPECT_LT(SideDispatch::CalMaterialAmount(row), 100);
    }
}

TEST_F(SideDispatchTest, TheUpgradeGaugeAlwaysWrites) {
    struct Case {
        int64_t remaining;
        int duration;
        float fill;
        const char* percent;
    };
    const engine::DateTime now = *engine::DateTime::Parse("2024-03-09 09:00:00");
    // The fill is the elapsed share: 100 of 400 seconds left gives 1 - 0.25 = 0.75. An end already
    // passed stays at full, and a duration of 0 gives an empty gauge with no division.
    for (const Case c : {Case{0, 400, 1, "100%"}, Case{-5, 400, 1, "100%"}, Case{100, 400, 0.75f, "75%"},
                         Case{400, 400, 0, "0%"}, Case{100, 0, 0, "0%"}}) {
        SCOPED_TRACE(c.remaining);
        const auto g = DispatchListItem::GageAt(now.AddSeconds(c.remaining), c.duration, now);
        EXPECT_FLOAT_EQ(g.fill, c.fill);
        EXPECT_EQ(g.percent, c.percent);
    }
    // A row shown for an upgrade three quarters done, then filled with a country whose upgrade has
    // just begun, shows the new one's empty gauge.
    ASSERT_NE(OpenSide(), nullptr);
    SetClock("2024-03-09 09:00:00");
    // Reads the store's clock for the end time, so it must run after SetClock. The 400-second
    // table row carries the country's present level and goes in front of the rows already there.
    auto upgrade = [](const char* map, int64_t endsIn) {
        for (auto& c : Store().List_User_Country)
            if (c && c->map_id == map) {
                c->is_upgrade = 1;
                c->upgrade_date = engine::Str(Store().curTime.AddSeconds(endsIn).ToString());
                auto up = std::make_shared<CountryUp_Info>();
                up->map_id = map;
                up->level = c->level;
                up->upgrade_time = 400;
                auto& ups = Store().List_CountryUp.rows();
                ups.insert(ups.begin(), up);
            }
    };
    upgrade("mp0001", 100);
    upgrade("mp0002", 400);
    Reopen();
    DispatchListItem* row = Row(0);
    ASSERT_EQ(row->map_id, "mp0001");
    EXPECT_TRUE(row->widgets._Obj_Gage->activeSelf());
    EXPECT_FLOAT_EQ(row->widgets._Image_Gage->fillAmount(), 0.75f);
    EXPECT_EQ(row->widgets._Text_Percent->text(), "75%");
    // The same row object is filled with the second country, as a recycled row is. A fill of 0
    // that wasn't written would leave the first country's 75% standing.
    row->UpdateItem(1);
    ASSERT_EQ(row->map_id, "mp0002");
    EXPECT_FLOAT_EQ(row->widgets._Image_Gage->fillAmount(), 0);
    EXPECT_EQ(row->widgets._Text_Percent->text(), "0%");
    // A country without a running upgrade hides the gauge and stops the earlier one.
    row->UpdateItem(2);
    EXPECT_FALSE(row->widgets._Obj_Gage->activeSelf());
    EXPECT_FALSE(row->IsRunning(row->gageRoutine));
}

}  // namespace
