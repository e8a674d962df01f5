// The tactical-training board on the commander screen, on the sample game: the ch0005 at level 30
// with five points and nothing learnt, his two-row board, the learn of a cell and its answers.
#include <gtest/gtest.h>

#include <string>

#include "commanders/CharList.h"
#include "commanders/CharRules.h"
#include "commanders/CharTacticalTraining.h"
#include "commanders/TTAInfo.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/commanders/CommanderScreenFixture.h"
#include "tests/net/NetTestSupport.h"
#include "ui/OneButtonAlert.h"
#include "ui/widgets/MaterialInfo.h"

using Category = CharacterPanel::Category;
using cmdtest::CommanderScreen;
using menutest::Field;
using nettest::RequestsTo;

namespace {

// Opens the training board from the commander list and reads its cells. Tests that change a
// board's shape, a commander's level or his learnt flags do so through Board and Row before the
// board is shown, because showing it is what draws the cells.
class Training : public CommanderScreen {
protected:
    // Goes in as a player would, by selecting the commander and tapping the training button, then
    // waits a second for the change of screen. The returned board belongs to the panel, so a test
    // can leave it and come back with the same pointer.
    CharTacticalTraining* OpenTraining(int seq) {
        CharacterPanel* panel = OpenList();
        if (!panel) return nullptr;
        Select(seq);
        EXPECT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_TT));
        w->h.StepSeconds(1);
        EXPECT_EQ(panel->Char_Category, Category::CharTT);
        return panel->widgets._CharTT;
    }
    // Every alert and error notice the player would tap away.
    void CloseAlerts() {
        PopupManager* popups = PopupManager::Instance;
        popups->CloseAlert();
        // The notice is separate from the alert closed above and may be absent or merely hidden,
        // so it is tapped only while it is showing.
        if (OneButtonAlert* notice = popups->GetOneButtonAlert(); notice && notice->gameObject()->activeSelf())
            d->Tap(notice->widgets._Button_OK);
        w->h.StepFrames(2);
    }
    // Cells run row by row, three to a row: index = row * 3 + column. Cell 1 is the top middle and
    // cell 4 the middle of the second row.
    static TTAInfo* Cell(CharTacticalTraining* b, int i) { return b->widgets._TTAInfo[static_cast<size_t>(i)]; }
    // A null object counts as hidden, so an expectation that something is shown fails cleanly
    // instead of crashing.
    static bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
    static UserCharInven_Info& Row(int seq) { return *commanders::FindOwned(Store(), seq); }
    // The ch0005's board row: one more row of abilities, or another shape.
    static CharacterTacticalTraining_Info& Board() {
        // Hands out the store's own row, so a test's edits reach the board when it is next drawn.
        for (const auto& b : Store().List_CharacterTTInfo)
            if (b->id == "tt0003") return *b;
        // There is no row to refer to, so it throws; gtest reports the exception as a failure of
        // the running test.
        throw std::runtime_error("no tt0003");
    }
};

// Follows one learn from the choice to the redrawn board. The cost shown beforehand must match
// what goes: money 10,000 - 2,000 = 8,000, the first material 10 - 2 = 8, points 5 - 1 = 4.
TEST_F(Training, LearningTheTopMiddleCellSendsItsPlaceAndAppliesTheAnswer) {
    CharTacticalTraining* b = OpenTraining(2000107);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->widgets._Text_Point->text(), "5");
    EXPECT_FALSE(b->widgets._Button_Open->interactable()) << "nothing chosen yet";
    ASSERT_TRUE(d->Tap(Cell(b, 1)->widgets._Button));
    w->h.StepFrames(1);
    EXPECT_TRUE(b->widgets._Button_Open->interactable());
    EXPECT_EQ(b->widgets._Text_Money->text(), "2,000");
    // Reads as owned, then needed. The third material box must be hidden because this ability asks
    // for two.
    EXPECT_EQ(b->widgets._MaterialInfo[0]->_Text_Amount->text(), "10/2");
    EXPECT_EQ(b->widgets._MaterialInfo[1]->_Text_Amount->text(), "5/1");
    EXPECT_FALSE(Shown(b->widgets._MaterialInfo[2]->Be));

    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(b->widgets._Button_Open));
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/cha_tta_open").empty(); }, 10, "the learn"));
    const auto sent = RequestsTo(rs, "game/cha_tta_open").front();
    EXPECT_EQ(Field(sent, "target_cha_seq"), "2000107");
    // The place is sent counting from 1, column first: cell 1 is row 0, column 1, so x is 2 and y
    // is 1.
    EXPECT_EQ(Field(sent, "slot_x") + "," + Field(sent, "slot_y"), "2,1");
    // Waits for the store and not for the request, because the balances change when the answer is
    // applied.
    ASSERT_TRUE(w->h.RunUntil([] { return Store().User->money == 8000; }, 10, "the balances copied"));
    Settle();
    // The learnt flags are addressed as row, then column, counting from 0, the reverse of the
    // order in the request.
    EXPECT_EQ(Row(2000107).is_tta(0, 1), 1);
    // Compares pointers, so a panel still holding an outdated row would fail even if its values
    // were equal.
    EXPECT_EQ(Panel()->Select_UserChar, commanders::FindOwned(Store(), 2000107)) << "the answer's row";
    EXPECT_TRUE(Cell(b, 1)->isLearn);
    EXPECT_EQ(Cell(b, 1)->background(), 1);
    EXPECT_FALSE(Shown(Cell(b, 0)->widgets._Image_CantLearn)) << "its side cells may be learnt now";
    EXPECT_FALSE(Shown(Cell(b, 4)->widgets._Image_CantLearn)) << "and the middle cell below";
    EXPECT_EQ(b->widgets._Text_Point->text(), "4");
    EXPECT_EQ(b->widgets._MaterialInfo[0]->_Text_Amount->text(), "8/2");
    EXPECT_FALSE(b->widgets._Button_Open->interactable()) << "the learnt cell stays chosen, disabled";
    EXPECT_EQ(AlertText(), Key("전술훈련 완료 알림"));
}

// Two separate bars are tested. A level lock stops a cell from being chosen at all, while a
// missing prerequisite lets it be chosen but keeps the learn button disabled.
TEST_F(Training, CellsLockByLevelAndWantTheirPrerequisite) {
    // Five rows: the levels 10 to 30 of their locks show on a commander at level 9.
    CharacterTacticalTraining_Info& board = Board();
    engine::Grid<engine::Str> ids(5, 3, engine::Str("tta0013"));
    ids(0, 0) = engine::Str("0");
    board.tta_id = ids;
    Row(2000107).level = 9;
    // The learnt flags get the same five by three shape as the ids, so that each cell has its
    // flag.
    Row(2000107).is_tta = engine::Grid<int>(5, 3, 0);
    CharTacticalTraining* b = OpenTraining(2000107);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(Shown(Cell(b, 0)->widgets._Parent)) << "an id \"0\" hides the cell";
    EXPECT_FALSE(Shown(b->widgets._Line[0])) << "and its connector";
    EXPECT_TRUE(Shown(b->widgets._Line[1]));
    const int levels[] = {10, 15, 20, 25, 30};
    // Looks at the middle column, cells 1, 4, 7, 10 and 13. The lock levels rise by five a row
    // from 10, so at level 9 even the first row is locked.
    for (int r = 0; r < 5; ++r) {
        TTAInfo* cell = Cell(b, r * 3 + 1);
        EXPECT_TRUE(Shown(cell->widgets._Lock)) << r;
        EXPECT_EQ(cell->widgets._Text_LockLv->text(), "LV." + std::to_string(levels[r]) + " " + Key("해금"));
    }
    ASSERT_TRUE(d->Tap(Cell(b, 1)->widgets._Button));
    EXPECT_EQ(b->CurIndex(), -1) << "a locked cell takes no touch";
    ASSERT_TRUE(d->Tap(b->widgets._Button_Back));
    w->h.StepSeconds(1.5);

    // Changed while the board is closed; opening it again is what brings the locks up to date.
    Row(2000107).level = 10;
    ASSERT_TRUE(d->Tap(Panel()->widgets._CharList->widgets._Button_TT));
    w->h.StepSeconds(1);
    EXPECT_FALSE(Shown(Cell(b, 1)->widgets._Lock)) << "level 10 opens row 0";
    EXPECT_FALSE(Shown(Cell(b, 1)->widgets._Image_CantLearn)) << "the top middle cell needs nothing";
    EXPECT_TRUE(Shown(Cell(b, 2)->widgets._Image_CantLearn)) << "a side cell needs its middle cell";
    // The second row needs level 15, so level 10 must not open it.
    EXPECT_TRUE(Shown(Cell(b, 4)->widgets._Lock));
    // Cell 2 is past its level lock but cell 1 beside it is not learnt, so the tap counts as a
    // choice and the learn button still refuses.
    ASSERT_TRUE(d->Tap(Cell(b, 2)->widgets._Button));
    EXPECT_EQ(b->CurIndex(), 2);
    EXPECT_FALSE(b->widgets._Button_Open->interactable()) << "its prerequisite is missing";
}

TEST_F(Training, BackgroundAndLastConnectorFollowTheGrade) {
    const struct {
        const char* cha;
        float height;
        bool lastLine;
    } cases[] = {{"ch0001", 663, true}, {"ch0003", 663, true}, {"ch0005", 567, false}, {"ch0007", 567, false}};
    CharTacticalTraining* b = OpenTraining(2000107);
    ASSERT_NE(b, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cha);
        // Swaps the commander under the same owned row, so the grade is what changes the
        // background height and the last connector, which go together here: 663 with the
        // connector, 567 without.
        Row(2000107).cha_id = c.cha;
        // Hiding and showing the board makes it draw itself again from the changed row.
        b->gameObject()->SetActive(false);
        b->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(b->widgets._Background->sizeDelta().y, c.height);
        EXPECT_EQ(Shown(b->widgets._LastLine), c.lastLine);
    }
}

// The first three cases must be stopped by the board itself, before a request goes out; the last
// three pass those checks and are refused by the server. In both groups the player gets an alert
// and the store must stay as it was.
TEST_F(Training, TheLearnChecksAndTheServersCodes) {
    struct Case {
        const char* name;
        int points;
        int sc1001;
        int64_t money;
        int code;
        const char* alert;
        bool sent;
    };
    // Each local case falls short in one thing: no points, one sc1001 where two are needed, or
    // 1,999 against a price of 2,000. The code set for these three goes unused, as nothing is
    // sent.
    const Case cases[] = {
        {"no point left", 0, 10, 10000, 100, "포인트 부족 경고", false},
        {"materials short", 5, 1, 10000, 100, "재료 부족", false},
        {"money short", 5, 10, 1999, 100, "군자금 부족", false},
        {"server: materials", 5, 10, 10000, 10060, "재료 부족", true},
        {"server: points", 5, 10, 10000, 10116, "포인트 부족 경고", true},
        {"server: prerequisite", 5, 10, 10000, 10120, "전술 훈련 미습득 경고", true},
    };
    CharTacticalTraining* b = OpenTraining(2000107);
    ASSERT_NE(b, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points, material and money are set again for each case, so a shortage from one does not
        // carry into the next.
        Row(2000107).tta_point = c.points;
        for (const auto& m : Store().List_User_Material)
            if (m->material_id == "sc1001") m->ea = c.sc1001;
        Store().User->money = c.money;
        // The code is spliced between two raw strings; for 10060 the answer becomes
        // {"ErrorCode":10060,"msg":"no"}.
        rs.SetAnswer("game/cha_tta_open", R"({"ErrorCode":)" + std::to_string(c.code) + R"(,"msg":"no"})",
                     {{"target_cha_seq", "2000107"}, {"slot_x", "2"}, {"slot_y", "1"}, {"user_id", "u20001"}});
        rs.ClearRequests();
        // The handlers are called directly, so the checks inside them are reached whether or not
        // the learn button would take a touch.
        b->TTAClick(1);
        b->OpenClick();
        w->h.StepFrames(2);
        Settle();
        EXPECT_EQ(RequestsTo(rs, "game/cha_tta_open").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(AlertText(), Key(c.alert));
        // A refusal of the server also gets the server client's own notice.
        OneButtonAlert* notice = PopupManager::Instance->GetOneButtonAlert();
        EXPECT_EQ(notice && notice->gameObject()->activeSelf(), c.sent);
        EXPECT_EQ(Row(2000107).is_tta(0, 1), 0) << "nothing applied";
        EXPECT_EQ(Store().User->money, c.money);
        // Alert and notice must be gone before the next case, or its checks could read what this
        // one left.
        CloseAlerts();
        w->h.StepFrames(2);
    }
}

// Guards against finding a cell by its ability id. Such a search would stop at the learnt copy in
// the top row, calling cell 4 learnt or sending the top row's place for it.
TEST_F(Training, TheTouchedCellIsJudgedAndSentWhereverElseItsAbilityStands) {
    // The same ability in the top middle and in the second row's middle.
    CharacterTacticalTraining_Info& board = Board();
    board.tta_id(1, 1) = board.tta_id(0, 1);
    // Learning the top copy also meets the prerequisite of the middle cell below, so cell 4 can be
    // learnt.
    Row(2000107).is_tta(0, 1) = 1;
    CharTacticalTraining* b = OpenTraining(2000107);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(d->Tap(Cell(b, 4)->widgets._Button));
    EXPECT_TRUE(b->widgets._Button_Open->interactable()) << "the second row's copy is not learnt";
    // Cell 4 gives 4 % 3 + 1 = 2 for x and 4 / 3 + 1 = 2 for y.
    EXPECT_EQ(b->GetTTAPosX(), 2);
    EXPECT_EQ(b->GetTTAPosY(), 2);
    // A refusal leaves the flags as they are, so the last check on the top copy still rests on the
    // state set up here.
    rs.SetAnswer("game/cha_tta_open", R"({"ErrorCode":10120,"msg":"no"})");
    rs.ClearRequests();
    b->OpenClick();
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/cha_tta_open").empty(); }, 10, "the learn"));
    EXPECT_EQ(Field(RequestsTo(rs, "game/cha_tta_open").front(), "slot_y"), "2");
    Settle();
    CloseAlerts();
    ASSERT_TRUE(d->Tap(Cell(b, 1)->widgets._Button));
    EXPECT_FALSE(b->widgets._Button_Open->interactable()) << "the learnt top copy";
}

TEST_F(Training, AGridBeyondTheLayoutIsCutAndAnOpenWithoutAChoiceDoesNothing) {
    CharacterTacticalTraining_Info& board = Board();
    // One row and one column more than the layout's five by three, so the surplus has to be
    // dropped and a warning logged that names the board.
    board.tta_id = engine::Grid<engine::Str>(6, 4, engine::Str("tta0013"));
    Row(2000107).is_tta = engine::Grid<int>(6, 4, 0);
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    CharTacticalTraining* b = OpenTraining(2000107);
    // The sink writes into a local vector, so it is removed before the first ASSERT, which could
    // leave the test early with the sink still in place.
    engine::Log::SetSink({});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->widgets._TTAInfo.size(), 15u);
    EXPECT_TRUE(Shown(Cell(b, 14)->widgets._Parent));
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& l) { return l.find("tt0003") != std::string::npos; }));
    rs.ClearRequests();
    // Called directly with no cell chosen, which must end quietly: neither a request nor an alert.
    b->OpenClick();
    Settle();
    EXPECT_TRUE(RequestsTo(rs, "game/cha_tta_open").empty());
    EXPECT_EQ(AlertText(), "<none>");
}

TEST_F(Training, LevelLabelsAndSkillAbilities) {
    // Level 0 hides the label, 1 to 5 have a numeral, and 6 lies past the numerals, so its label
    // is shown but blank.
    const struct {
        int level;
        bool shown;
        const char* label;
    } cases[] = {{0, false, ""}, {1, true, "Ⅰ"}, {5, true, "Ⅴ"}, {6, true, ""}};
    CharTacticalTraining* b = OpenTraining(2000107);
    ASSERT_NE(b, nullptr);
    for (const auto& c : cases) {
        // Edits the ability shown in cell 1; the board picks up the new level when it is switched
        // off and on below.
        for (const auto& a : Store().List_CharacterTTAInfo)
            if (a->id == "tta0014") a->level = c.level;
        b->gameObject()->SetActive(false);
        b->gameObject()->SetActive(true);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Shown(Cell(b, 1)->widgets._Text_Lv->gameObject()), c.shown);
        if (c.shown) {
            EXPECT_EQ(Cell(b, 1)->widgets._Text_Lv->text(), c.label);
        }
    }
    // tta0018 grants sk1002: its texts come from the skill and no level label shows.
    EXPECT_FALSE(Shown(Cell(b, 5)->widgets._Text_Lv->gameObject()));
}

}  // namespace
