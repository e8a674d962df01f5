// The commander screen in the menu scene on the sample game's store, against the recorded server
// serving the sample game, on the stepped clock: home to the list, growth, the take-off, the lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commanders/CharBotInfo.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharacterLevelUpPopup.h"
#include "commanders/CharacterPanel.h"
#include "commanders/CommanderScreens.h"
#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/DataLoad.h"
#include "tests/net/NetTestSupport.h"
#include "tests/commanders/CommanderScreenFixture.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/ButtonAlert.h"
#include "ui/MainPanel.h"
#include "ui/widgets/DisableButton.h"
#include "ui/OneButtonAlert.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/UIScene.h"
#include "ui/effects/GrowthEffect.h"

using namespace nettest;
using Category = CharacterPanel::Category;
using cmdtest::CommanderScreen;

namespace {

using menutest::Field;

// The panel must come up with a commander already selected, so the boards never start on an empty
// choice. The count text "10/50" pairs the ten owned commanders with the slot limit of 50.
TEST_F(CommanderScreen, HomeToTheListShowsEveryCommanderAndTheFirstSelected) {
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Char_Category, Category::CharList);
    EXPECT_EQ(List().cellData().size(), 10u);
    ASSERT_NE(panel->Select_UserChar, nullptr);
    EXPECT_EQ(panel->Select_UserChar, List().cellData()[0]->Data);
    EXPECT_EQ(panel->widgets._Text_Count->text(), "10/50");
    // An index beyond the built list selects the first cell.
    List().SetCellData(99, false);
    // With ten cells the valid indexes run from 0 to 9. Index 99 falls back to 0 and is not
    // clamped to the last cell, 9.
    EXPECT_EQ(List().context().SelectedIndex(), 0);
    EXPECT_EQ(panel->Select_UserChar, List().cellData()[0]->Data);
}

// The rows run in order on one open panel and one store, so what a row changes stays changed for
// the rows after it. That is why the locked 2000107 comes before the unlocked one.
TEST_F(CommanderScreen, TheListBoardsButtonsFollowTheSelectedCommander) {
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    CharList::Widgets& b = panel->widgets._CharList->widgets;
    struct Case {
        int seq;
        bool unlock;
        bool growth, compose, medal, training, notice, lockMark, representMark;
    };
    const Case cases[] = {
        {2000110, false, true, false, true, true, false, false, false},  // below his maximum level
        {2000107, false, true, false, true, true, true, true, false},    // maximum level, locked, points left
        {2000107, true, true, true, true, true, true, false, false},     // the same unlocked: a compose target
        {2000104, false, false, false, false, false, false, false, false},  // a material commander
        {2000101, false, true, false, true, true, false, true, true},   // in a team, armed, representative
    };
    for (const Case& c : cases) {
        // The lock is cleared in the store before the selection, because the buttons are read
        // straight after Select and must already reflect it.
        if (c.unlock) commanders::FindOwned(Store(), c.seq)->lock_state = 0;
        Select(c.seq);
        SCOPED_TRACE(c.seq);
        EXPECT_EQ(b._Button_Growth->interactable(), c.growth);
        EXPECT_EQ(b._Button_Compose->interactable(), c.compose);
        EXPECT_EQ(b._Button_Medal->interactable(), c.medal);
        EXPECT_EQ(b._Button_TT->interactable(), c.training);
        EXPECT_EQ(b._Imager_TTIssue->activeSelf(), c.notice);
        EXPECT_EQ(b._Image_LockOn->activeSelf(), c.lockMark);
        EXPECT_EQ(b._Image_RepresentOn->activeSelf(), c.representMark);
    }
    EXPECT_TRUE(b._Button_SlotAdd->gameObject()->activeSelf()) << "50 slots of at most 200";
    Store().UserInvenLimit->cha = 200;
    // Changing the limit in the store does not redraw the board by itself here, so the button's
    // rule is run by hand. At 50 slots the button shows; at the cap of 200 it goes.
    panel->widgets._CharList->SetCharSlotAddButon();
    EXPECT_FALSE(b._Button_SlotAdd->gameObject()->activeSelf());
}

// One growth button leads to two modes: a commander at his maximum level gets CharGrowthTT, one
// below it CharGrowth. The test visits the first and comes back, then runs a whole growth in the
// second: automatic choice, question, request, applied answer, effect, popup.
TEST_F(CommanderScreen, AutoGrowthSendsTheMaterialsInOrderAndShowsTheLevelUpAfterTheEffect) {
    // The newest commander is locked, so the auto choice takes the four the recorded answer spends.
    commanders::FindOwned(Store(), 2000111)->lock_state = 1;
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    // At his maximum level the growth button opens the training mode with his free copies.
    Select(2000107);
    ASSERT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_Growth));
    // The board slides in over 0.3 s.
    w->h.StepSeconds(0.4);
    EXPECT_EQ(panel->Char_Category, Category::CharGrowthTT);
    std::vector<int> copies;
    for (const auto& r : List().List_PossibleChar()) copies.push_back(r->seq);
    // The vectors are compared whole, so the test fixes the order of the copies as well as which
    // ones are offered.
    EXPECT_EQ(copies, (std::vector<int>{2000108, 2000109}));
    ASSERT_TRUE(d->Tap(panel->widgets._CharGrowth->widgets._Button_Back));
    // Going back is also a slide. The growth board is expected to be inactive only after it, so
    // checking at once would be too early.
    w->h.StepSeconds(0.5);
    EXPECT_EQ(panel->Char_Category, Category::CharList);
    EXPECT_FALSE(panel->widgets._CharGrowth->gameObject()->activeSelf());

    Select(2000110);
    ASSERT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_Growth));
    w->h.StepSeconds(0.4);
    ASSERT_EQ(panel->Char_Category, Category::CharGrowth);
    CharGrowth* growth = panel->widgets._CharGrowth;
    ASSERT_TRUE(d->Tap(growth->widgets._Button_Auto));
    w->h.StepFrames(2);
    EXPECT_EQ(growth->List_Material().size(), 4u);
    EXPECT_EQ(growth->widgets._Text_Money->text(), "1,700");
    // The balance is read before the growth is confirmed, so that the later check measures exactly
    // what the answer took: money minus 1,700, the price shown on the board.
    const int64_t money = Store().User->money;

    ASSERT_TRUE(d->Tap(growth->widgets._Button_Growth));
    // The growth button only raises the question. The two frames let it open before Answer
    // confirms it, and the request follows from that yes.
    w->h.StepFrames(2);
    Answer(true);
    // Waiting until the list of requests is no longer empty is what makes the front() below valid.
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/cha_growth").empty(); }, 10, "the growth request"));
    const auto sent = RequestsTo(rs, "game/cha_growth").front();
    EXPECT_EQ(Field(sent, "target_cha_seq"), "2000110");
    // The array is not in seq order: 2000106 comes before 2000104. Comparing the exact string
    // therefore proves that the order of choice reaches the server unsorted.
    EXPECT_EQ(Field(sent, "g_cha_seq_array"), "[2000106,2000104,2000108,2000109]");

    // Ten commanders less the four spent materials leave six, so this size marks the moment when
    // the answer has reached the store.
    ASSERT_TRUE(w->h.RunUntil([] { return Store().List_User_Character.size() == 6; }, 10, "the answer applied"));
    EXPECT_EQ(Store().User->money, money - 1700);
    // The popup follows the effect and not the answer, so the effect needs its time before the
    // popup is looked for.
    w->h.StepSeconds(0.3);
    EXPECT_TRUE(growth->widgets.growthEffect->_ListMaterials.empty()) << "the effect's end empties its lists";
    auto* popup = PopupManager::Instance->GetPopup();
    ASSERT_NE(popup, nullptr);
    auto* levelUp = popup->GetComponent<CharacterLevelUpPopup>();
    ASSERT_NE(levelUp, nullptr);
    // The text gives the old level, the new one and the gain: from 2 to 13 is +11.
    EXPECT_EQ(levelUp->widgets._TextLevel->text(), "LV.2▶13(+11)");
    // Level 13 is still below the maximum, so the board stays in the growth mode. The next test
    // covers the other outcome.
    EXPECT_EQ(panel->Char_Category, Category::CharGrowth);
    EXPECT_EQ(growth->Target()->level, 13);
}

// A prepared answer replaces the recorded one, so that a single growth lifts the target from level
// 2 to his maximum. The board must then change mode in place, without being closed and opened
// again.
TEST_F(CommanderScreen, AGrowthReachingTheMaximumLevelLeavesTheBoardInTrainingModeWithOneLevelUp) {
    commanders::FindOwned(Store(), 2000111)->lock_state = 1;
    // The answer: ch0002 (S, maximum 50) at level 50, the four materials gone.
    std::string chars;
    for (int seq : {2000101, 2000102, 2000103, 2000107}) {
        // The rows of the commanders who stay are copied from the store, so level and armory come
        // back unchanged and the target is the one whose level moves.
        const auto row = commanders::FindOwned(Store(), seq);
        chars += R"({"seq":)" + std::to_string(seq) + R"(,"cha_id":")" + row->cha_id + R"(","level":)" +
                 std::to_string(row->level) + R"(,"armory_seq":)" + std::to_string(row->armory_seq) + "},";
    }
    // Each row from the loop ends in a comma, so the target's row must come last and carry none,
    // or the array would not be valid JSON.
    chars += R"({"seq":2000110,"cha_id":"ch0002","level":50,"exp":122500})";
    rs.SetAnswer("game/cha_growth", R"({"ErrorCode":100,"msg":"success","cha_data":[)" + chars + R"(],"armory_data":[]})");
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Select(2000110);
    ASSERT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_Growth));
    w->h.StepSeconds(0.4);
    CharGrowth* growth = panel->widgets._CharGrowth;
    ASSERT_TRUE(d->Tap(growth->widgets._Button_Auto));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(growth->widgets._Button_Growth));
    w->h.StepFrames(2);
    Answer(true);
    // The store ends with exactly the five commanders the answer lists. 2000111 is not listed
    // either, so the count falls from ten to five and not to six.
    ASSERT_TRUE(w->h.RunUntil([] { return Store().List_User_Character.size() == 5; }, 10, "the answer applied"));
    w->h.StepSeconds(0.3);
    EXPECT_EQ(panel->Char_Category, Category::CharGrowthTT);
    EXPECT_EQ(growth->Target()->level, 50);
    EXPECT_EQ(growth->widgets._Text_Exp->text(), "Lv.Max");
    auto* popup = PopupManager::Instance->GetPopup();
    ASSERT_NE(popup, nullptr);
    // The gain is counted from the level before the growth: 50 less 2 is 48.
    EXPECT_EQ(popup->GetComponent<CharacterLevelUpPopup>()->widgets._TextLevel->text(), "LV.2▶50(+48)");
    // Reaching the maximum both raises the level and changes the mode. The stack size proves that
    // the change of mode adds no second popup.
    EXPECT_EQ(PopupManager::Instance->Stack_Popup.size(), 1u) << "one level-up popup";
}

// The question belongs to a commander who stands in a team or in the defence. This one is first
// taken out of both, so the tap must go straight to the take-off request.
TEST_F(CommanderScreen, ACommanderInNoTeamHasHisArmoryTakenOffWithoutAQuestion) {
    for (const auto& t : Store().List_User_Team)
        if (t->slot_2 == 2000102) t->slot_2 = 0;
    // The defence team counts as a place too, so clearing the ordinary teams alone would not be
    // enough for this case.
    Store().UserPvpInfo->slot_2 = 0;
    rs.SetAnswer("user/user_cha_armory_unequip", R"({"ErrorCode":100,"msg":"success","cha_data":[],"armory_data":[]})");
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Select(2000102);
    // Opening and selecting are over by now. Clearing here leaves only the take-off's own traffic
    // for the exact comparison of routes at the end.
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(panel->widgets._Button_Armory));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(panel->widgets._Button_UnequipArmory));
    Settle();
    // No Answer call comes before this check: the alert must be inactive although nobody has
    // answered it.
    EXPECT_FALSE(PopupManager::Instance->GetButtonAlert()->gameObject()->activeSelf());
    EXPECT_EQ(Routes(), (std::vector<std::string>{"user/user_cha_armory_unequip"}));
}

// The effect's lists are filled for a growth and emptied when the effect ends, as the successful
// growth shows. A refusal never gets that far, so trying again must not pile new entries on the
// old ones.
TEST_F(CommanderScreen, ARefusedGrowthLeavesTheEffectListsAtOneEntryPerMaterial) {
    commanders::FindOwned(Store(), 2000111)->lock_state = 1;
    rs.SetAnswer("game/cha_growth", R"({"ErrorCode":10050,"msg":"no"})");
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Select(2000110);
    ASSERT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_Growth));
    w->h.StepSeconds(0.4);
    CharGrowth* growth = panel->widgets._CharGrowth;
    ASSERT_TRUE(d->Tap(growth->widgets._Button_Auto));
    w->h.StepFrames(2);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(d->Tap(growth->widgets._Button_Growth));
        w->h.StepFrames(2);
        Answer(true);
        // The requests are not cleared between attempts, so the total equals the attempt number:
        // one after the first tap, two after the second.
        ASSERT_TRUE(w->h.RunUntil([&] { return RequestsTo(rs, "game/cha_growth").size() == static_cast<size_t>(attempt); },
                                  10, "the growth request"));
        Settle();
        // The refusal's alert, which the player closes.
        OneButtonAlert* refusal = PopupManager::Instance->GetOneButtonAlert();
        ASSERT_TRUE(refusal && refusal->gameObject()->activeSelf());
        // The alert has to be closed before the next round, which taps the growth button on the
        // board again.
        ASSERT_TRUE(d->Tap(refusal->widgets._Button_OK));
        w->h.StepFrames(2);
    }
    // Four materials over two attempts would give eight entries if the lists only grew; four shows
    // that each attempt starts them afresh.
    EXPECT_EQ(growth->widgets.growthEffect->_ListMaterials.size(), 4u);
    EXPECT_EQ(growth->widgets.growthEffect->_SameList.size(), 4u);
    EXPECT_EQ(Store().List_User_Character.size(), 10u) << "nothing applied";
}

// The question is answered twice. No must leave the server untouched. Yes must free the team
// places first, then the defence slot, and take off the armory last.
TEST_F(CommanderScreen, TakeOffLeavesEveryTeamAndTheDefenceFirstAndNoSendsNothing) {
    // 2000103 stands in team 2 slot 4, team 4 slot 1 and defence slot 3.
    for (const auto& t : Store().List_User_Team) {
        // He leaves team 1 and is put into teams 2 and 4 in different slots, so the requests must
        // carry the place found in each row and cannot pass with one fixed team or slot.
        if (t->team_num == 1) t->slot_3 = 0;
        if (t->team_num == 2) t->slot_4 = 2000103;
        if (t->team_num == 4) t->slot_1 = 2000103;
    }
    // His defence place comes from the sample game and is not set here. If that data changed, the
    // test would stop at this line and not at a puzzling request count.
    ASSERT_EQ(Store().UserPvpInfo->slot_3, 2000103);
    rs.SetAnswer("user/user_team_unequip", R"({"ErrorCode":100,"msg":"success","data":[]})");
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Select(2000103);
    rs.ClearRequests();

    ASSERT_TRUE(d->Tap(panel->widgets._Button_Armory));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(panel->widgets._Button_UnequipArmory));
    w->h.StepFrames(2);
    Answer(false);
    Settle();
    EXPECT_TRUE(rs.requests().empty()) << "no sends nothing";

    // After the no, the whole path is walked again from the armory button, which also shows that a
    // refusal leaves the screen usable.
    ASSERT_TRUE(d->Tap(panel->widgets._Button_Armory));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(panel->widgets._Button_UnequipArmory));
    w->h.StepFrames(2);
    Answer(true);
    // The armory request is the last of the chain, so once it is seen the earlier ones have been
    // sent too. Settle then gives its answer time to be applied.
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "user/user_cha_armory_unequip").empty(); }, 10, "the take-off"));
    Settle();
    const auto sent = rs.requests();
    // Two team slots, one defence slot and one armory make four. The no before it left the log
    // empty, so all four belong to the yes.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].route, "user/user_team_unequip");
    EXPECT_EQ(Field(sent[0], "team_num") + "/" + Field(sent[0], "slot_num"), "2/4");
    EXPECT_EQ(Field(sent[1], "team_num") + "/" + Field(sent[1], "slot_num"), "4/1");
    EXPECT_EQ(sent[2].route, "pvp/user_pvp_defence_team_change");
    // The defence has no separate release request here: slot 3 is emptied by putting commander 0
    // into it.
    EXPECT_EQ(Field(sent[2], "slot_num") + "/" + Field(sent[2], "cha_seq"), "3/0");
    EXPECT_EQ(sent[3].route, "user/user_cha_armory_unequip");
    EXPECT_EQ(Field(sent[3], "cha_seq") + "/" + Field(sent[3], "armory_seq"), "2000103/2000152");
    ASSERT_NE(panel->Select_UserChar, nullptr);
    EXPECT_EQ(panel->Select_UserChar->armory_seq, 0);
    EXPECT_EQ(Store().UserPvpInfo->slot_3, 0);
}

// The board must not simply flip its own mark. It sends the toggle, reads the list back and shows
// the lock found there, even when that equals the state before the tap.
TEST_F(CommanderScreen, TheLockShownIsTheOneTheServerHoldsAfterTheToggle) {
    CharacterPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    Select(2000110);
    CharList* board = panel->widgets._CharList;
    EXPECT_FALSE(board->widgets._Image_LockOn->activeSelf());
    // The server's list after the toggle: still unlocked (the toggle landed twice).
    struct Case {
        int serverLock;
        bool shown;
    };
    // The unlocked answer comes first, while the mark is still off, so a board that flipped the
    // mark itself would fail at once. The second answer then turns it on.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        // The answer deliberately says level 9 while the store has level 2, so copying the whole
        // row instead of the lock alone would be noticed.
        std::string body = R"({"ErrorCode":100,"msg":"success","data":[{"seq":2000110,"cha_id":"ch0002","level":9,"lock_state":)" +
                           std::to_string(c.serverLock) + R"(}]})";
        rs.SetAnswer("user/user_cha_inven_info", body);
        rs.ClearRequests();
        ASSERT_TRUE(d->Tap(board->widgets._Button_Lock));
        Settle();
        // The order matters: the list is read after the toggle was sent, otherwise it could still
        // hold the old lock.
        EXPECT_EQ(Routes(), (std::vector<std::string>{"user/user_cha_lock_set", "user/user_cha_inven_info"}));
        const auto row = commanders::FindOwned(Store(), 2000110);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->lock_state, c.serverLock);
        EXPECT_EQ(row->level, 2) << "only the lock is read back";
        EXPECT_EQ(board->widgets._Image_LockOn->activeSelf(), c.shown);
    }
}

}  // namespace
