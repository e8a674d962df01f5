// The team board under the commander screen, made active as the layout would, on the sample
// game's store against the recorded server: the reveal, the ATK and DEF sums and their preview,
// taking and dropping a candidate, placing him and what a second place press does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/CharFormation.h"
#include "commanders/CharacterPanel.h"
#include "commanders/CommanderScreens.h"
#include "commanders/FormationRules.h"
#include "data/PlayerPrefsKey.h"
#include "data/TeamLookup.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"

using namespace nettest;

namespace {

using menutest::Field;

// Opens the team board by activating it directly, then drives it through its handlers and buttons.
// Candidates come from the panel: a test sets Select_UserChar there and tells the board that the
// cell list has stopped or been pressed.
class TeamBoard : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override { commanders::RegisterTemplates(); }

    void SetUp() override {
        SampleMenuTest::SetUp();
        // The chosen team is kept in the preferences, so a choice saved by one test would
        // otherwise decide which team the next one opens on.
        engine::Prefs::DeleteKey(Define::PlayerPrefsKey::SelectTeam);
        // Gives the candidate an armory, so the preview compares two commanders who both wear one.
        commanders::FindOwned(Store(), 2000110)->armory_seq = 2000154;
    }

    // Keeps the panel in the fixture because the tests set the candidate through it. Returns null
    // if the screen is not a CharacterPanel.
    CharFormation* OpenBoard() {
        panel = dynamic_cast<CharacterPanel*>(OpenFromHome(&MainPanel::Widgets::_Button_Character, Define::Panel::CharacterList));
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        CharFormation* board = panel->widgets._CharFormation;
        EXPECT_FALSE(board->gameObject()->activeSelf()) << "nothing on the commander screen shows it";
        // Activation starts the reveal, so a test that measures it has to count its time from
        // here.
        board->gameObject()->SetActive(true);
        return board;
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    CharacterPanel* panel = nullptr;
};

// Checks the sums at once, then steps frame by frame to record when each slot and line label first
// appears, and at last compares the texts after the counting has ended.
TEST_F(TeamBoard, ActivationRevealsTheSlotsATenthOfASecondApartWithTheStaticSums) {
    CharFormation* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const auto members = commanders::TeamMembers(Store(), Define::Teams::FindTeam(Store(), 1).get());
    const commanders::TeamStat sum = commanders::SumTeamStat(Store(), members);
    // Without this, a team that adds up to nothing would make the comparisons below pass as 0
    // against 0.
    EXPECT_GT(sum.atk, 0);
    EXPECT_FLOAT_EQ(board->atk, sum.atk);
    EXPECT_FLOAT_EQ(board->def, sum.def);
    // Slot k comes in 0.1 s after slot k - 1, the first 0.1 s after the start (a wait ends on the
    // first frame past it); the first line label starts with the second slot, the second with the
    // fifth.
    std::vector<double> at(6, -1);
    double lineOne = -1, lineTwo = -1, t = 0;
    // Ends when the last slot appears or after one second. A slot not seen keeps its -1 and fails
    // the bounds below.
    while (t < 1 && at[5] < 0) {
        w->h.StepFrames(1);
        t += w->h.frameSeconds();
        for (size_t k = 0; k < 6; ++k)
            if (at[k] < 0 && Shown(board->widgets._Button_Formation[k])) at[k] = t;
        if (lineOne < 0 && board->widgets._Text_Line_1->color().a > 0) lineOne = t;
        if (lineTwo < 0 && board->widgets._Text_Line_2->color().a > 0) lineTwo = t;
    }
    const double frame = w->h.frameSeconds();
    // Waits end on a frame boundary, so the first slot may be up to two frames late and later gaps
    // up to one frame long; 1e-9 absorbs the rounding from adding up frame times.
    EXPECT_GE(at[0], 0.1 - 1e-9);
    EXPECT_LE(at[0], 0.1 + 2 * frame);
    for (size_t k = 1; k < 6; ++k) {
        EXPECT_GE(at[k] - at[k - 1], 0.1 - 1e-9) << k;
        EXPECT_LE(at[k] - at[k - 1], 0.1 + frame + 1e-9) << k;
    }
    EXPECT_NEAR(lineOne, at[1], frame + 1e-9);
    EXPECT_NEAR(lineTwo, at[4], frame + 1e-9);
    w->h.StepSeconds(1);
    EXPECT_EQ(board->widgets._Text_Before_ATK->text(), engine::FormatValue(sum.atk, "N0"));
    EXPECT_EQ(board->widgets._Text_Before_DEF->text(), engine::FormatValue(sum.def, "N0"));
    EXPECT_NEAR(board->widgets._Text_Line_1->color().a, 1, 0.01f);
    EXPECT_NEAR(board->widgets._Text_Line_2->color().a, 1, 0.01f);
    EXPECT_EQ(board->char_seq, (std::array<int, 6>{2000101, 2000102, 2000103, 0, 0, 0}));
    EXPECT_TRUE(board->widgets.Formation_Icon[0]._Parent->activeSelf());
    EXPECT_FALSE(board->widgets.Formation_Icon[3]._Parent->activeSelf()) << "an empty slot keeps its icon hidden";

    // Team 2 is empty: its tab titles it "Team 02" and counts nothing.
    ASSERT_TRUE(d->Tap(board->widgets._Toggle_Team[1]));
    // The tab index counts from 0 and the saved team from 1, so tab 1 stores 2.
    w->h.StepSeconds(2);
    EXPECT_EQ(board->widgets._Text_Taem->text(), "Team 02");
    EXPECT_EQ(engine::Prefs::GetInt(Define::PlayerPrefsKey::SelectTeam), 2);
    EXPECT_EQ(board->widgets._Text_Before_ATK->text(), "0");
    EXPECT_EQ(board->widgets._Text_Before_DEF->text(), "0");
}

// First tries candidates against filled and empty slots without placing them, then places one and
// presses again. The loop leaves slot and candidate cleared after each case, which the press
// without a slot relies on.
TEST_F(TeamBoard, CandidatesPreviewTheSumsAndAPlacedCandidateIsNotPlacedTwice) {
    CharFormation* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    w->h.StepSeconds(2);
    const engine::Color up{0.13f, 1, 0.1f, 1};
    const engine::Color down{1, 0.176f, 0.1f, 1};
    struct Case {
        int slot;
        int candidate;
        bool atkDown;
    };
    // Slot 1 holds the commander with ar1001; slot 4 is empty; the candidate wears ar0202.
    const auto atkOf = [&](int seq) {
        // The ATK of one commander alone, which is enough to tell the colour, as the rest of the
        // team is the same before and after.
        return commanders::SumTeamStat(Store(), {commanders::FindOwned(Store(), seq)}).atk;
    };
    const Case cases[] = {
        {0, 2000110, atkOf(2000110) < atkOf(2000101)},
        {0, 2000101, false},  // the occupant himself: equal sums read green
        {3, 2000110, false},  // an empty slot only gains
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " candidate " << c.candidate);
        board->CharacterClick(c.slot);
        EXPECT_TRUE(Shown(board->widgets._SelectMark[static_cast<size_t>(c.slot)]._Image_Select));
        // The release button belongs to an occupied slot: slot index 0 has a commander, index 3 is
        // empty.
        EXPECT_EQ(Shown(board->widgets._SelectMark[static_cast<size_t>(c.slot)]._Button_Release), c.slot == 0);
        panel->Select_UserChar = commanders::FindOwned(Store(), c.candidate);
        // Stands for the cell list coming to rest, which takes the panel's selected commander as
        // the candidate.
        board->StopCell();
        EXPECT_EQ(board->Change_Icon.char_seq, c.candidate);
        EXPECT_TRUE(Shown(board->widgets._Text_After_ATK));
        EXPECT_EQ(board->widgets._Text_After_ATK->color(), c.atkDown ? down : up);
        board->StopCell();
        EXPECT_EQ(board->Change_Icon.char_seq, c.candidate) << "settling again on him keeps him";
        // Pressing the cell of the current candidate removes him; further down, with no candidate,
        // the same call takes him instead.
        board->CellClick();
        EXPECT_EQ(board->Change_Icon.char_seq, 0) << "a second press drops him";
        EXPECT_FALSE(Shown(board->widgets._Text_After_ATK));
        board->CharacterClick(c.slot);
        EXPECT_EQ(board->slot, -1) << "pressing the chosen slot again lets it go";
    }

    // No slot: nothing is sent, whoever is the candidate.
    rs.ClearRequests();
    board->PlaceClick();
    w->h.StepFrames(3);
    EXPECT_TRUE(RequestsTo(rs, "user/user_team_change").empty());

    // Index 3 is the fourth slot, stored as slot_4 and sent as slot_num 4.
    board->CharacterClick(3);
    panel->Select_UserChar = commanders::FindOwned(Store(), 2000110);
    board->CellClick();
    ASSERT_TRUE(d->Tap(board->widgets._Button_Place));
    // Waits for the store to hold the commander, since that shows the answer was applied and not
    // just the request sent.
    ASSERT_TRUE(w->h.RunUntil([] { return Define::Teams::FindTeam(Store(), 1)->slot_4 == 2000110; }, 10, "the change"));
    const auto sent = RequestsTo(rs, "user/user_team_change");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "slot_num"), "4");
    EXPECT_EQ(Field(sent[0], "cha_seq"), "2000110");
    w->h.StepSeconds(1.5);
    EXPECT_EQ(board->slot, -1);
    EXPECT_EQ(board->Change_Icon.char_seq, 0) << "a success clears the candidate";
    EXPECT_EQ(board->char_seq[3], 2000110);
    // The expected sum is worked out again from the changed team, so it now includes the placed
    // commander.
    EXPECT_FLOAT_EQ(board->atk, commanders::SumTeamStat(Store(), commanders::TeamMembers(Store(), Define::Teams::FindTeam(Store(), 1).get())).atk);
    // The slot is back at -1 after the success. Without a check for that, the press would send -1
    // + 1 = 0 as the slot number.
    board->PlaceClick();
    w->h.StepFrames(3);
    EXPECT_EQ(RequestsTo(rs, "user/user_team_change").size(), 1u) << "a second press sends nothing (no slot 0)";
}

}  // namespace
