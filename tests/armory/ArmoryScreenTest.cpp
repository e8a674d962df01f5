// The armory screen in the menu scene on the sample game's store, against the recorded server
// serving the sample game, on the stepped clock: home to the list, the lock read back, the take-off
// that leaves the teams first, equip and change, and the board director.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryEquip.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryPanelDirector.h"
#include "armory/ArmoryScreens.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/WeaponTableSetter.h"
#include "commanders/CommanderScreens.h"
#include "data/TableRows.h"
#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/DataLoad.h"
#include "tests/net/NetTestSupport.h"
#include "tests/armory/ArmoryScreenFixture.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/ButtonAlert.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/UIScene.h"
#include "ui/UiServices.h"
#include "ui/widgets/DisableButton.h"

using namespace nettest;

namespace {

using armorytest::ArmoryScreen;
using menutest::Field;

// The last argument is the expected request as cha_seq/armory_seq/change_armory_seq. The ASSERT
// macros leave this helper and not the calling test, so callers do nothing after it.
void EquipFor(ArmoryScreen& t, int commanderSeq, const std::string& route, const std::string& fields) {
    // The answer holds a single commander and a single armory, so a store with one armory at the
    // end shows that the lists were replaced and not merged.
    const std::string body = R"({"ErrorCode":100,"msg":"success","cha_data":[{"seq":)" + std::to_string(commanderSeq) +
                             R"(,"cha_id":"ch0001","level":3,"armory_seq":2000153}],"armory_data":[{"seq":2000153,"armory_id":"ar0101","level":20,"equip_state":1}]})";
    t.rs.SetAnswer(route, body);
    auto commander = Define::TableRows::FindRef(ArmoryScreen::Store().List_User_Character,
                                                [&](const UserCharInven_Info& x) { return x.seq == commanderSeq; });
    ASSERT_NE(commander, nullptr);
    // Changes the store's own row. The commander's kind decides which branch the list is narrowed
    // to, checked below as ab0001.
    commander->cha_id = "ch0001";
    t.Settle();
    // Asks for Main but passes a commander, and it is the commander that puts the panel into Equip
    // mode.
    PanelManager::Instance->OpenArmory(ARMORY_STATE::Main, commander);
    t.w->h.StepFrames(2);
    ArmoryPanel* panel = ArmoryScreen::Panel();
    ASSERT_EQ(panel->m_ArmoryState, ARMORY_STATE::Equip);
    EXPECT_EQ(t.List().m_Property, "ab0001");
    ArmoryEquip* board = panel->widgets._Equip;
    EXPECT_TRUE(board->gameObject()->activeSelf()) << "shown inside SetState";
    for (const auto& o : t.List().List_PossibleArmory) EXPECT_NE(o->equip_state, 1);
    t.Select(2000153);
    ASSERT_NE(board->selectArmInven(), nullptr);
    EXPECT_EQ(board->selectArmInven()->seq, 2000153);
    // Forgets the traffic of opening the screen, so the routes below hold just what the button
    // sends.
    t.rs.ClearRequests();
    board->OnTryEquipClickToPublic();
    t.Settle();
    // Has to stop here on a mismatch: the next lines read the first request.
    ASSERT_EQ(t.Routes(), (std::vector<std::string>{route}));
    const auto sent = t.rs.requests();
    const auto& r = sent[0];
    EXPECT_EQ(Field(r, "cha_seq") + "/" + Field(r, "armory_seq") + "/" + Field(r, "change_armory_seq"), fields);
    EXPECT_EQ(ArmoryScreen::Store().List_User_Armory.size(), 1u) << "the answer's lists replace the store's";
    EXPECT_EQ(panel->m_ArmoryState, ARMORY_STATE::Main);
    // A successful equip ends the mode and leads to the character list, not back to the armory
    // list.
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::CharacterList));
}

TEST_F(ArmoryScreen, HomeToTheListShowsEveryArmoryAndTheFirstOnTheBoard) {
    ArmoryPanel* panel = OpenArmory();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_ArmoryState, ARMORY_STATE::Main);
    const size_t owned = Store().List_User_Armory.size();
    // The possible list holds the armories alone, while the use list is padded with empty cells
    // for the grid. Their sizes therefore differ unless the owned count already fills the grid.
    EXPECT_EQ(List().List_PossibleArmory.size(), owned);
    EXPECT_EQ(List().List_UseArmory.size(), static_cast<size_t>(armory::FilledCount(static_cast<int>(owned), 4)));
    ASSERT_NE(panel->_SelectArmoryInven, nullptr);
    EXPECT_EQ(panel->_SelectArmoryInven, List().List_UseArmory[0]);
    EXPECT_EQ(panel->widgets._TextCount->text(), std::to_string(owned) + "/" + std::to_string(Store().UserInvenLimit->armory));
    EXPECT_NE(panel->widgets._TextValue[0]->text(), "-");
    // A material grade offers nothing.
    Select(2000158);
    EXPECT_FALSE(panel->widgets._ButtonEnhance->interactable());
    EXPECT_FALSE(panel->widgets._Button_LockOff->interactable());
    EXPECT_EQ(panel->widgets._WeaponTable->_WeaponInfo[0]._Text_Value[0]->text().empty(), false);
    // The navy toggle rebuilds with navy armories only.
    List().OnChangeNavy(true);
    for (const auto& o : List().List_PossibleArmory) EXPECT_EQ(armory::RowOf(Store(), *o)->property_id, "ab0002");
    // The rebuild also moves the selection to the first armory left, so the board does not keep
    // one that is no longer listed.
    EXPECT_EQ(panel->_SelectArmoryInven, List().List_PossibleArmory.front());
}

TEST_F(ArmoryScreen, TheLockShownIsTheOneTheServerHoldsAfterTheToggle) {
    ArmoryPanel* panel = OpenArmory();
    ASSERT_NE(panel, nullptr);
    Select(2000154);
    EXPECT_TRUE(panel->widgets._Button_LockOff->gameObject()->activeSelf());
    struct Case {
        int serverLock;
        bool lockOn;
    };
    // The server's answer decides, not the tap: in the first case the toggle is sent from the
    // unlocked state, yet the server reports 0 and the button stays unlocked. In the second it
    // reports 1 and the lock appears.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        // Level 99 is a decoy. The store has 12, so copying the whole row instead of the lock
        // would show in the level check.
        rs.SetAnswer("user/user_armory_inven_info",
                     R"({"ErrorCode":100,"msg":"success","data":[{"seq":2000154,"armory_id":"ar0202","level":99,"lock_state":)" +
                         std::to_string(c.serverLock) + "}]}");
        rs.ClearRequests();
        // Taps whichever of the two lock buttons is visible, since they take each other's place.
        ASSERT_TRUE(d->Tap(panel->widgets._Button_LockOff->gameObject()->activeSelf() ? panel->widgets._Button_LockOff
                                                                                 : panel->widgets._Button_LockOn));
        Settle();
        // The toggle itself is followed by a fresh read of the inventory, and that read supplies
        // the lock shown.
        EXPECT_EQ(Routes(), (std::vector<std::string>{"user/user_armory_lock_set", "user/user_armory_inven_info"}));
        EXPECT_EQ(Field(rs.requests()[0], "armory_seq"), "2000154");
        const auto& row = panel->_SelectArmoryInven;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->lock_state, c.serverLock);
        EXPECT_EQ(row->level, 12) << "only the lock is read back";
        EXPECT_EQ(panel->widgets._Button_LockOn->gameObject()->activeSelf(), c.lockOn);
        // A locked armory cannot be decomposed, so this button has to change along with the lock.
        EXPECT_EQ(panel->widgets._ButtonDecompose->interactable(), !c.lockOn);
    }
}

TEST_F(ArmoryScreen, TakeOffLeavesEveryTeamAndTheDefenceFirst) {
    // 2000103 wears 2000152; he stands in team 2 slot 3, team 4 slot 1 and defence slot 5.
    for (const auto& t : Store().List_User_Team) {
        for (int* s : {&t->slot_1, &t->slot_2, &t->slot_3, &t->slot_4, &t->slot_5, &t->slot_6})
            if (*s == 2000103) *s = 0;
        if (t->team_num == 2) t->slot_3 = 2000103;
        if (t->team_num == 4) t->slot_1 = 2000103;
    }
    for (int* s : {&Store().UserPvpInfo->slot_1, &Store().UserPvpInfo->slot_2, &Store().UserPvpInfo->slot_3,
                   &Store().UserPvpInfo->slot_4, &Store().UserPvpInfo->slot_5, &Store().UserPvpInfo->slot_6})
        if (*s == 2000103) *s = 0;
    Store().UserPvpInfo->slot_5 = 2000103;
    rs.SetAnswer("user/user_team_unequip", R"({"ErrorCode":100,"msg":"success","data":[]})");
    // Without answers for the team and defence requests the chain could not reach the take-off,
    // which comes last.
    rs.SetAnswer("pvp/user_pvp_defence_team_change", R"({"ErrorCode":100,"msg":"success","data":{"slot_5":0}})");
    ArmoryPanel* panel = OpenArmory();
    ASSERT_NE(panel, nullptr);
    Select(2000152);
    EXPECT_FALSE(panel->widgets._ButtonEquit->interactable()) << "worn";
    rs.ClearRequests();

    // The button is not interactable for a worn armory, yet the tap still counts: it opens the
    // question whether to take the armory off.
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonEquit));
    w->h.StepFrames(2);
    Answer(false);
    Settle();
    EXPECT_TRUE(rs.requests().empty()) << "no sends nothing";

    ASSERT_TRUE(d->Tap(panel->widgets._ButtonEquit));
    w->h.StepFrames(2);
    Answer(true);
    // The take-off is the last link of the chain, so the test waits for its route to appear
    // instead of stepping a fixed number of frames.
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "user/user_cha_armory_unequip").empty(); }, 10, "the take-off"));
    Settle();
    const auto sent = rs.requests();
    // Two teams, the defence and the take-off make four requests. Stopping on any other count
    // keeps the indexes below valid.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].route, "user/user_team_unequip");
    EXPECT_EQ(Field(sent[0], "team_num") + "/" + Field(sent[0], "slot_num"), "2/3");
    EXPECT_EQ(Field(sent[1], "team_num") + "/" + Field(sent[1], "slot_num"), "4/1");
    EXPECT_EQ(sent[2].route, "pvp/user_pvp_defence_team_change");
    // Sending commander 0 for slot 5 is what empties it.
    EXPECT_EQ(Field(sent[2], "slot_num") + "/" + Field(sent[2], "cha_seq"), "5/0");
    EXPECT_EQ(sent[3].route, "user/user_cha_armory_unequip");
    // The commander is in no team by now, so the armory can leave him.
    EXPECT_EQ(Field(sent[3], "cha_seq") + "/" + Field(sent[3], "armory_seq"), "2000103/2000152");
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Armory)) << "the mode stays";
}

TEST_F(ArmoryScreen, ARefusedTeamRequestStopsTheChain) {
    // The sample's other slots are left alone here: the first team request is already refused, so
    // it does not matter how many would follow.
    for (const auto& t : Store().List_User_Team)
        if (t->team_num == 2) t->slot_3 = 2000103;
    // An ErrorCode other than the 100 of a success. The rest of the chain, and above all the
    // take-off, must not be sent after it.
    rs.SetAnswer("user/user_team_unequip", R"({"ErrorCode":10050,"msg":"no"})");
    ArmoryPanel* panel = OpenArmory();
    ASSERT_NE(panel, nullptr);
    Select(2000152);
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonEquit));
    w->h.StepFrames(2);
    Answer(true);
    Settle();
    // Waits a further second after things have settled, so that a request sent late would still be
    // caught.
    w->h.StepSeconds(1);
    EXPECT_EQ(Routes(), (std::vector<std::string>{"user/user_team_unequip"}));
    EXPECT_EQ(armory::WearerOf(Store(), 2000152)->seq, 2000103) << "still worn";
}

// Equip mode for that commander (made a ground commander), the ground armory 2000153 picked, the
// board's button pressed by the name the tutorial calls.
void EquipFor(ArmoryScreen& t, int commanderSeq, const std::string& route, const std::string& fields);

// A commander with empty hands needs the plain equip route, and its request has no
// change_armory_seq.
TEST_F(ArmoryScreen, EquipModeSendsAnEquipForACommanderWithoutArmory) {
    EquipFor(*this, 2000110, "user/user_cha_armory_equip", "2000110/2000153/<none>");
}

// This commander already wears 2000150. One request swaps the two: armory_seq names the worn
// armory and change_armory_seq the new one, so the picked armory sits in another field than in a
// plain equip.
TEST_F(ArmoryScreen, EquipModeSendsAChangeNamingTheWornAndThePickedArmory) {
    EquipFor(*this, 2000101, "user/user_cha_armory_equip_change", "2000101/2000150/2000153");
}

// Needs no change to the commander's kind, unlike EquipFor, and checks what the answer leaves in
// the store.
TEST_F(ArmoryScreen, TheSampleGameRecordsAnEquipForItsGroundCommanders) {
    // No answer set here: the recorded one for 2000110 taking 2000156.
    auto commander = Define::TableRows::FindRef(Store().List_User_Character, [](const UserCharInven_Info& x) { return x.seq == 2000110; });
    ASSERT_NE(commander, nullptr);
    Settle();
    PanelManager::Instance->OpenArmory(ARMORY_STATE::Main, commander);
    w->h.StepFrames(2);
    ArmoryPanel* panel = Panel();
    ASSERT_EQ(panel->m_ArmoryState, ARMORY_STATE::Equip);
    Select(2000156);
    rs.ClearRequests();
    panel->widgets._Equip->OnTryEquipClickToPublic();
    Settle();
    ASSERT_EQ(Routes(), (std::vector<std::string>{"user/user_cha_armory_equip"}));
    // Looked up again because the answer replaces the store's lists; the reference taken before
    // may still be the old row.
    const auto worn = Define::TableRows::FindRef(Store().List_User_Character, [](const UserCharInven_Info& x) { return x.seq == 2000110; });
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->armory_seq, 2000156);
    // Checks the link from the other side as well: starting from the armory, the same commander is
    // found.
    EXPECT_EQ(armory::WearerOf(Store(), 2000156)->seq, 2000110);
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::CharacterList));
}

TEST_F(ArmoryScreen, TheDirectorShowsTheBoardInsideSetStateAndHidingResetsEverything) {
    ArmoryPanel* panel = OpenArmory();
    ASSERT_NE(panel, nullptr);
    ArmoryPanelDirector* dir = panel->widgets._Director;
    // No frame is stepped before the next three checks, so the boards have to be switched inside
    // the call itself.
    panel->SetState(ARMORY_STATE::Compose);
    EXPECT_TRUE(dir->_ComposeBoard->gameObject()->activeSelf());
    EXPECT_FALSE(dir->_ButtonGroup->gameObject()->activeSelf());
    EXPECT_FALSE(dir->_EnhanceTable->gameObject()->activeSelf());
    // Long enough for the move to finish; the positions are then compared with a small tolerance.
    w->h.StepSeconds(0.4);
    EXPECT_NEAR(dir->_ComposeBoard->anchoredPosition().y, 0, 0.5);
    EXPECT_NEAR(dir->_InfoBoard->anchoredPosition().y, ArmoryPanelDirector::kInfoWork, 0.5);
    EXPECT_NEAR(dir->_ListBoard->anchoredPosition().y, ArmoryPanelDirector::kListWork, 0.5);

    // Back, then the same board again at once: it stays shown.
    panel->SetState(ARMORY_STATE::Main);
    EXPECT_TRUE(dir->_ButtonGroup->gameObject()->activeSelf());
    w->h.StepSeconds(0.1);
    // Comes while the hiding started by Main is still pending. The half second after it runs past
    // the moment when that hiding would strike, so a leftover timer would switch the board off and
    // fail the check.
    panel->SetState(ARMORY_STATE::Compose);
    w->h.StepSeconds(0.5);
    EXPECT_TRUE(dir->_ComposeBoard->gameObject()->activeSelf());

    // Back to Main: hidden 0.3 s later.
    panel->SetState(ARMORY_STATE::Main);
    w->h.StepSeconds(0.4);
    EXPECT_FALSE(dir->_ComposeBoard->gameObject()->activeSelf());

    // Hidden mid-move: every board in its Main place.
    panel->SetState(ARMORY_STATE::GrowUp);
    // Stops the move partway, with the boards between their two places.
    w->h.StepSeconds(0.1);
    panel->gameObject()->SetActive(false);
    // No frame runs after the hiding, so the places have to be set at once. The comparison is
    // float-exact and not a tolerance, because a board caught near its goal would not do.
    EXPECT_FLOAT_EQ(dir->_InfoBoard->anchoredPosition().y, ArmoryPanelDirector::kInfoMain);
    EXPECT_FLOAT_EQ(dir->_WeaponTable->anchoredPosition().y, ArmoryPanelDirector::kWeaponMain);
    EXPECT_FLOAT_EQ(dir->_ListBoard->anchoredPosition().y, ArmoryPanelDirector::kListMain);
    EXPECT_FLOAT_EQ(dir->_GrowUpBoard->anchoredPosition().y, ArmoryPanelDirector::kBoardOut);
    // The growth board is switched off as well as moved out, and the button group is back, so the
    // next opening starts from Main.
    EXPECT_FALSE(dir->_GrowUpBoard->gameObject()->activeSelf());
    EXPECT_TRUE(dir->_ButtonGroup->gameObject()->activeSelf());
}

}  // namespace
