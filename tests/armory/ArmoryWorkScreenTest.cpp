// The armory screen's work boards in the menu scene on the sample game, against the recorded
// server, on the stepped clock: growth by the automatic choice to the level-up popup, compose to
// the detail popup and back in Main, decompose to the reward popup, the money checked against the
// cost shown, the hold on an output slot, and a refused request followed by a new try.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "armory/ArmoryCompose.h"
#include "armory/ArmoryDecompose.h"
#include "armory/ArmoryDetailPopup.h"
#include "armory/ArmoryGrowUp.h"
#include "armory/ArmoryLevelUpPopup.h"
#include "data/Localizing.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/armory/ArmoryScreenFixture.h"
#include "ui/OneButtonAlert.h"
#include "ui/effects/DecomposeEffect.h"
#include "ui/effects/GrowthEffect.h"
#include "ui/widgets/DisableButton.h"
#include "ui/widgets/GetItemPopup.h"
#include "ui/widgets/GetItemPopupBaseIcon.h"

using namespace nettest;

namespace {

using armorytest::ArmoryScreen;
using menutest::Field;

// Plays the three work boards as a user would, from picking an armory to the popup that shows the
// result. EnterBy opens the screen, selects the armory and taps the mode's button; Confirm taps
// the board's try button and answers yes. The tests then step the clock until a request, a
// presentation or a popup appears, and compare labels, sent fields, money and the user's lists.
// Store values such as money or prices are changed before the step that reads them. Canned answers
// replace the recorded ones where a refusal or a certain level is needed.
class WorkBoards : public ArmoryScreen {
protected:
    // The armory picked in Main, then the mode's button.
    template <class B>
    ArmoryPanel* EnterBy(int seq, B* ArmoryPanel::Widgets::*button) {
        // Null is passed on so that the test can stop with its own assertion; a fatal one can't be
        // used in a function that returns a value.
        ArmoryPanel* panel = OpenArmory();
        if (!panel) return nullptr;
        Select(seq);
        // The pointer to member lets one helper serve all three modes, whatever the button's type.
        EXPECT_TRUE(d->Tap(panel->widgets.*button));
        w->h.StepSeconds(0.4);
        // Drops what opening the screen has sent, so later counts see only the board's own
        // requests.
        rs.ClearRequests();
        return panel;
    }
    static std::vector<int> Seqs(const armory::OwnedList& list) {
        std::vector<int> out;
        for (const auto& o : list) out.push_back(o ? o->seq : 0);
        return out;
    }
    // The try, the yes, the answer; then the presentation's time.
    void Confirm(engine::Button* tryButton) {
        // A fatal failure here leaves only this helper, not the calling test. The caller goes on,
        // so it has to check for the request or popup itself.
        ASSERT_TRUE(d->Tap(tryButton));
        w->h.StepFrames(2);
        Answer(true);
    }
};

TEST_F(WorkBoards, AutomaticGrowthSendsTheChosenSeqsPresentsAndOpensTheLevelUp) {
    ArmoryPanel* panel = EnterBy(2000156, &ArmoryPanel::Widgets::_ButtonGrowUp);
    ASSERT_NE(panel, nullptr);
    ArmoryGrowUp* board = panel->widgets._GrowUp;
    ASSERT_TRUE(board->gameObject()->activeInHierarchy());
    ASSERT_NE(board->_SelectedInven, nullptr);
    EXPECT_EQ(board->_SelectedInven->seq, 2000156);
    EXPECT_FALSE(board->widgets._ButtonTryGrowUp->interactable()) << "nothing chosen yet";
    // The automatic button only fills the choice; nothing is sent until the try is confirmed.
    ASSERT_TRUE(d->Tap(board->widgets._Button_Auto));
    w->h.StepFrames(2);
    // Same-branch material grade first, then by grade, higher level first.
    EXPECT_EQ(Seqs(board->_MatArmInven), (std::vector<int>{2000158, 2000159, 2000154, 2000153, 2000157}));
    EXPECT_EQ(board->widgets._Count->text(), "5/6");
    EXPECT_EQ(board->widgets._TextCost->text(), "900");
    EXPECT_EQ(board->widgets._TextGage->text(), "Lv.2(23%)");
    EXPECT_TRUE(board->widgets._ButtonTryGrowUp->interactable());
    // Taken before the confirmation, because the amount changes as soon as the answer is applied.
    const int64_t before = Money();

    Confirm(board->widgets._ButtonTryGrowUp);
    // Waits on a condition with a limit of 10 seconds instead of a fixed time, so the test doesn't
    // depend on how many frames the request takes.
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/armory_growth").empty(); }, 10, "the growth"));
    const auto sent = RequestsTo(rs, "game/armory_growth");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "target_armory_seq"), "2000156");
    // The array must list the seqs in the order in which they were chosen, the same order the
    // board showed.
    EXPECT_EQ(Field(sent[0], "g_armory_seq_array"), "[2000158,2000159,2000154,2000153,2000157]");
    // Input has to be off while the effect plays; otherwise a tap could change the board under a
    // running presentation.
    ASSERT_TRUE(w->h.RunUntil([&] { return board->widgets._GrowthEffect->BlocksInput(); }, 10, "the presentation"));
    EXPECT_FALSE(InputOn());
    ASSERT_TRUE(w->h.RunUntil([] { return Top<ArmoryLevelUpPopup>() != nullptr; }, 10, "the level-up popup"));
    EXPECT_EQ(Top<ArmoryLevelUpPopup>()->widgets._TextLevel->text(), "LV.1▶2(+1)");
    EXPECT_EQ(Money(), before - 900) << "lowered by the cost shown";
    EXPECT_EQ(Store().List_User_Armory.size(), 5u) << "the answer's list";
    ASSERT_NE(board->_SelectedInven, nullptr);
    // The selection must show the level from the answer, so the board can't go on holding the
    // state from before the growth.
    EXPECT_EQ(board->_SelectedInven->level, 2);
    EXPECT_TRUE(board->_MatArmInven.empty());
    EXPECT_EQ(board->widgets._TextCost->text(), "0");
    // Compares the references themselves: list and board must point at one object, or a later
    // change would show in only one of them.
    EXPECT_EQ(List().mainArmroy, board->_SelectedInven);
    EXPECT_FALSE(board->widgets._ButtonTryGrowUp->interactable());
    w->h.StepSeconds(0.5);
    EXPECT_TRUE(InputOn());

    // Back: the grown armory is current in Main.
    ASSERT_TRUE(d->Tap(Top<ArmoryLevelUpPopup>()->widgets._Button_Back));
    w->h.StepFrames(2);
    // Leaving by the back handler must carry the grown armory over as Main's selection.
    panel->OnBackClick();
    EXPECT_EQ(panel->m_ArmoryState, ARMORY_STATE::Main);
    ASSERT_NE(panel->_SelectArmoryInven, nullptr);
    EXPECT_EQ(panel->_SelectArmoryInven->seq, 2000156);
}

TEST_F(WorkBoards, TheLevelUpOpensOnlyWhenTheLevelRose) {
    // Raises the target before the screen opens, so that the board starts from level 5 and a rise
    // to 7 reads as +2.
    auto target = Define::TableRows::FindRef(Store().List_User_Armory, [](const UserArmoryInven_Info& a) { return a.seq == 2000156; });
    ASSERT_NE(target, nullptr);
    target->level = 5;
    target->exp = 3200;
    ArmoryPanel* panel = EnterBy(2000156, &ArmoryPanel::Widgets::_ButtonGrowUp);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int after;
        const char* popup;
    };
    // The case without a rise comes first: it leaves the level at 5 for the second round and no
    // popup on the stack that the second check could mistake for its own.
    for (const Case c : {Case{5, nullptr}, Case{7, "LV.5▶7(+2)"}}) {
        SCOPED_TRACE(c.after);
        // The target at the answer's level, the material still owned.
        rs.SetAnswer("game/armory_growth",
                     R"({"ErrorCode":100,"msg":"success","armory_data":[{"seq":2000156,"armory_id":"ar0104","level":)" +
                         std::to_string(c.after) +
                         R"(,"exp":3300},{"seq":2000158,"armory_id":"ar1003","level":3,"exp":480}]})");
        rs.ClearRequests();
        Select(2000158);
        Confirm(panel->widgets._GrowUp->widgets._ButtonTryGrowUp);
        Settle();
        // Long enough for the presentation to end, so a missing popup means that none was opened
        // and not that it is still to come.
        w->h.StepSeconds(4);
        // Proves that the growth was really sent; without this the case that expects no popup
        // would also pass if nothing had happened.
        ASSERT_EQ(RequestsTo(rs, "game/armory_growth").size(), 1u);
        ArmoryLevelUpPopup* popup = Top<ArmoryLevelUpPopup>();
        if (!c.popup) {
            EXPECT_EQ(popup, nullptr);
            continue;
        }
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->widgets._TextLevel->text(), c.popup);
    }
}

TEST_F(WorkBoards, TheMoneyIsCheckedAgainstTheCostShown) {
    // Two materials of 600 each: "1,200".
    for (const auto& g : Store().List_ArmoryGrowth) g->money = 600;
    ArmoryPanel* panel = EnterBy(2000156, &ArmoryPanel::Widgets::_ButtonGrowUp);
    ASSERT_NE(panel, nullptr);
    ArmoryGrowUp* board = panel->widgets._GrowUp;
    Select(2000158);
    Select(2000154);
    // The thousands separator is the point of this price. A check that read the label only up to
    // the comma would take the cost for 1, and 1,199 would pass.
    ASSERT_EQ(board->widgets._TextCost->text(), "1,200");
    Store().User->money = 1199;
    // The yes belongs to the growth's own question; the one about the missing money comes after it
    // and is what the next check reads.
    Confirm(board->widgets._ButtonTryGrowUp);
    Settle();
    EXPECT_EQ(YesNoText(), Key("군자금 부족"));
    EXPECT_TRUE(RequestsTo(rs, "game/armory_growth").empty()) << "nothing sent";
    EXPECT_EQ(Money(), 1199);
    // Declines the question so that the board is free again. The two materials stay chosen, and
    // the second try goes out without selecting them anew.
    Answer(false);

    // Money equal to the cost is enough, and the balance ends at exactly 0.
    Store().User->money = 1200;
    Confirm(board->widgets._ButtonTryGrowUp);
    Settle();
    EXPECT_EQ(RequestsTo(rs, "game/armory_growth").size(), 1u);
    w->h.StepSeconds(4);
    EXPECT_EQ(Money(), 0);
}

TEST_F(WorkBoards, TappingAChosenArmoryAgainRemovesItAndTheLastDisarmsTheTry) {
    ArmoryPanel* panel = EnterBy(2000156, &ArmoryPanel::Widgets::_ButtonGrowUp);
    ASSERT_NE(panel, nullptr);
    ArmoryGrowUp* board = panel->widgets._GrowUp;
    Select(2000158);
    Select(2000154);
    EXPECT_EQ(Seqs(board->_MatArmInven), (std::vector<int>{2000158, 2000154}));
    EXPECT_TRUE(List().isFramed(*board->_MatArmInven[0])) << "the list frames the chosen";
    EXPECT_EQ(board->widgets._MatArmIcon[1]._Text_Level->text(), "LV.12");
    // Same branch: 160 × 1.5; other: 80.
    EXPECT_EQ(board->m_GainExp, 240 + 80);
    // A second tap on a chosen armory takes it out and the rest move up: 2000154 goes from place 1
    // to place 0, which is why the next removal uses index 0.
    Select(2000158);
    EXPECT_EQ(Seqs(board->_MatArmInven), (std::vector<int>{2000154}));
    EXPECT_TRUE(board->widgets._ButtonTryGrowUp->interactable());
    // Takes the place in the choice, not a seq, as a tap on the board's own slot would.
    board->OnUnselectItem(0);
    EXPECT_TRUE(board->_MatArmInven.empty());
    EXPECT_FALSE(board->widgets._ButtonTryGrowUp->interactable());
    EXPECT_EQ(board->widgets._Count->text(), "0/6");
    // A freed slot must also hide its icon, or the removed armory would still seem to be chosen.
    EXPECT_FALSE(board->widgets._MatArmIcon[0]._ImageIcon->gameObject()->activeSelf());
}

TEST_F(WorkBoards, ARefusedGrowthLeavesEverythingAndANewTryPresentsOnce) {
    ArmoryPanel* panel = EnterBy(2000156, &ArmoryPanel::Widgets::_ButtonGrowUp);
    ASSERT_NE(panel, nullptr);
    ArmoryGrowUp* board = panel->widgets._GrowUp;
    Select(2000158);
    const int64_t before = Money();
    // Set without a field to match, so it answers every growth request until a more specific
    // answer is added below.
    rs.SetAnswer("game/armory_growth", R"({"ErrorCode":10090,"msg":"refused"})");
    Confirm(board->widgets._ButtonTryGrowUp);
    Settle();
    // Gives a presentation or popup started by mistake the time to appear before the checks say
    // there is none.
    w->h.StepSeconds(3);
    EXPECT_EQ(RequestsTo(rs, "game/armory_growth").size(), 1u);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Seqs(board->_MatArmInven), (std::vector<int>{2000158})) << "the choice stays";
    EXPECT_EQ(Top<ArmoryLevelUpPopup>(), nullptr);
    // The error's alert, confirmed.
    if (engine::GameObject* alert = PopupManager::Instance->_Obj_OneButtonAlert; alert && alert->activeSelf()) {
        ASSERT_TRUE(d->Tap(alert->GetComponent<OneButtonAlert>()->widgets._Button_OK));
    }
    PopupManager::Instance->CloseAlert();
    w->h.StepFrames(2);

    // The recorded success, now preferred to the refusal.
    std::ifstream file(Testdata() / "sample-game" / "game" / "armory_growth@target_armory_seq=2000156.json");
    const std::string success((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(success.empty());
    rs.SetAnswer("game/armory_growth", success, {{"target_armory_seq", "2000156"}});
    Confirm(board->widgets._ButtonTryGrowUp);
    ASSERT_TRUE(w->h.RunUntil([] { return Top<ArmoryLevelUpPopup>() != nullptr; }, 10, "the level-up popup"));
    w->h.StepSeconds(3);
    // One material costs 300. If the refused try had left its handler waiting, the answer could be
    // applied twice and take 600.
    EXPECT_EQ(Money(), before - 300) << "one answer applied once";
    // For the same reason the stack is counted: a second popup would lie under the first and not
    // be seen by looking at the top alone.
    EXPECT_EQ(PopupManager::Instance->Stack_Popup.size(), 1u) << "one popup";
    EXPECT_TRUE(InputOn());
}

TEST_F(WorkBoards, ComposeShowsTheNewArmoryAndReturnsToMainWithItCurrent) {
    ArmoryPanel* panel = EnterBy(2000153, &ArmoryPanel::Widgets::_ButtonCompose);
    ASSERT_NE(panel, nullptr);
    ArmoryCompose* board = panel->widgets._Compose;
    ASSERT_NE(board->_FirstInven, nullptr);
    EXPECT_EQ(board->_FirstInven->seq, 2000153);
    // The board fills the second place by itself on entry, so a compose can be confirmed without
    // another tap.
    ASSERT_NE(board->_SecondInven, nullptr) << "the first partner on offer";
    EXPECT_EQ(board->_SecondInven->seq, 2000159);
    EXPECT_EQ(board->widgets._TextCost->text(), "4,800") << "S with A";
    // The first armory is tapped again in the list; it must not become its own partner or clear
    // the one already set.
    List().SelectArmory(board->_FirstInven, nullptr);
    EXPECT_EQ(board->_SecondInven->seq, 2000159) << "picking the first changes nothing";
    const int64_t before = Money();

    Confirm(board->widgets._ButtonTryCompose);
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/armory_compose").empty(); }, 10, "the compose"));
    const auto sent = RequestsTo(rs, "game/armory_compose");
    // Joined in one string so that the order is checked too: the armory picked in Main goes first
    // and the partner second.
    EXPECT_EQ(Field(sent[0], "armory_seq1") + "/" + Field(sent[0], "armory_seq2"), "2000153/2000159");
    ASSERT_TRUE(w->h.RunUntil([] { return !InputOn(); }, 10, "the presentation"));
    ASSERT_TRUE(w->h.RunUntil([] { return Top<ArmoryDetailPopup>() != nullptr; }, 10, "the detail popup"));
    EXPECT_TRUE(InputOn());
    ArmoryDetailPopup* detail = Top<ArmoryDetailPopup>();
    // 2000160 is neither of the two sent; it is the armory that the answer brings.
    ASSERT_NE(detail->m_ArmoryInven, nullptr);
    EXPECT_EQ(detail->m_ArmoryInven->seq, 2000160);
    EXPECT_EQ(detail->widgets._TextValue[0]->text().empty(), false);
    // A dash would mean that the popup opened without values for the new armory.
    EXPECT_NE(detail->widgets._TextValue[0]->text(), "-");
    // The panel is already back in Main under the popup, so closing the popup needs no further
    // change of state.
    EXPECT_EQ(panel->m_ArmoryState, ARMORY_STATE::Main);
    ASSERT_NE(List()._CurrArmoryInven, nullptr);
    EXPECT_EQ(List()._CurrArmoryInven->seq, 2000160);
    EXPECT_EQ(panel->_SelectArmoryInven, List()._CurrArmoryInven);
    EXPECT_EQ(Money(), before - 4800);
    // The board is hidden as the mode changes. The extra time lets that finish, to show that it
    // doesn't reset the list's current armory.
    w->h.StepSeconds(0.5);
    EXPECT_EQ(List()._CurrArmoryInven->seq, 2000160) << "the board's hide keeps it";
}

TEST_F(WorkBoards, AComposeCostingMoreThanTheMoneyAsksAndSendsNothing) {
    // The row is stored as A with S while the board holds S first, so the price is found through
    // the reversed order. If no such row existed the loop would change nothing, and the cost check
    // below would fail.
    for (const auto& row : Store().List_ArmoryCompose)
        if (row->rating1 == "A" && row->rating2 == "S") row->money = 25000;
    ArmoryPanel* panel = EnterBy(2000153, &ArmoryPanel::Widgets::_ButtonCompose);
    ASSERT_NE(panel, nullptr);
    ArmoryCompose* board = panel->widgets._Compose;
    ASSERT_EQ(board->widgets._TextCost->text(), "25,000");
    // One short of the price, the nearest amount that must be refused.
    Store().User->money = 24999;
    Confirm(board->widgets._ButtonTryCompose);
    Settle();
    EXPECT_EQ(YesNoText(), Key("군자금 부족"));
    EXPECT_TRUE(RequestsTo(rs, "game/armory_compose").empty());
}

TEST_F(WorkBoards, DecomposeHoldsShowTheOwnedAmountAndTheRewardIsTheAnswers) {
    ArmoryPanel* panel = EnterBy(2000157, &ArmoryPanel::Widgets::_ButtonDecompose);
    ASSERT_NE(panel, nullptr);
    ArmoryDecompose* board = panel->widgets._Decompose;
    ASSERT_NE(board->_SelectArmoryInven, nullptr);
    EXPECT_EQ(board->_SelectArmoryInven->seq, 2000157);
    EXPECT_EQ(board->widgets._Text_Money->text(), "500");
    std::vector<bool> icons;
    // Reads the slots in order, so a skipped output must leave its own slot empty and not shift
    // the others.
    for (DecomposeItem* slot : board->widgets._Material) icons.push_back(slot->_Image_Icon->gameObject()->activeSelf());
    EXPECT_EQ(icons, (std::vector<bool>{true, true, true, false})) << "the \"0\" output is skipped";

    engine::PointerEventData touch;
    engine::GameObject* box = board->widgets._DetailParent->gameObject();
    DecomposeItem* first = board->widgets._Material[0];
    // Released after 0.2 seconds and then watched for another 0.3. Together that is longer than
    // the 0.35 that opens the box below, so lifting the finger must cancel the waiting hold and
    // not just come before it.
    first->OnPointerDown(touch);
    w->h.StepSeconds(0.2);
    first->OnPointerUp(touch);
    w->h.StepSeconds(0.3);
    EXPECT_FALSE(box->activeSelf()) << "a short press shows nothing";
    first->OnPointerDown(touch);
    w->h.StepSeconds(0.35);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(board->widgets._TextDetailCount->text(), "5") << "sc2001 owned";
    w->h.StepSeconds(1);
    EXPECT_TRUE(box->activeSelf()) << "until the finger lifts";
    // No frame is stepped between the release and the check: the box has to close in the handler
    // itself.
    first->OnPointerUp(touch);
    EXPECT_FALSE(box->activeSelf());
    DecomposeItem* last = board->widgets._Material[3];
    last->OnPointerDown(touch);
    w->h.StepSeconds(0.4);
    EXPECT_FALSE(box->activeSelf()) << "an empty slot has no detail";
    last->OnPointerUp(touch);
    // An output the user doesn't own still opens the box and shows 0, unlike an empty slot, which
    // opens nothing.
    DecomposeItem* third = board->widgets._Material[2];
    third->OnPointerDown(touch);
    w->h.StepSeconds(0.4);
    EXPECT_EQ(board->widgets._TextDetailCount->text(), "0") << "sc3001 not owned";
    third->OnPointerUp(touch);

    const int64_t before = Money();
    Confirm(board->widgets._ButtonTryDecompose);
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/armory_decompose").empty(); }, 10, "the decompose"));
    EXPECT_EQ(Field(RequestsTo(rs, "game/armory_decompose")[0], "armory_seq"), "2000157");
    ASSERT_TRUE(w->h.RunUntil([&] { return board->widgets._DecomposeEffect->BlocksInput(); }, 10, "the presentation"));
    EXPECT_FALSE(InputOn());
    ASSERT_TRUE(w->h.RunUntil([] { return Top<GetItemPopup>() != nullptr; }, 10, "the reward popup"));
    EXPECT_TRUE(InputOn());
    std::vector<std::string> got;
    GetItemPopup* reward = Top<GetItemPopup>();
    // Bounded by both lists, as they may differ in length, and skips holders that are switched
    // off. The cast is used without a check, so each reward shown here has to be a material icon.
    for (size_t i = 0; i < reward->_ItemIcon.size() && i < reward->widgets._MatHolder.size(); ++i)
        if (reward->_ItemIcon[i] && reward->widgets._MatHolder[i]->gameObject()->activeSelf())
            got.push_back(reward->_ItemIcon[i]->m_id + " " + dynamic_cast<MaterialIcon*>(reward->_ItemIcon[i].Get())->_TextCount->text());
    // The board offered three outputs but the popup lists two with their amounts, so it must be
    // built from the answer and not from the offer.
    EXPECT_EQ(got, (std::vector<std::string>{"sc2001 2", "sc2002 1"})) << "the answer's get_material";
    EXPECT_EQ(Money(), before - 500);
    // The decomposed armory is gone, so the board must drop it, show no cost and disarm the try;
    // otherwise the same seq could be sent again.
    EXPECT_EQ(board->_SelectArmoryInven, nullptr) << "the sub-view is empty";
    EXPECT_EQ(board->widgets._Text_Money->text(), "0");
    EXPECT_FALSE(board->widgets._ButtonTryDecompose->interactable());
    // Looked up only now, after the answer has been applied: the 5 owned before plus the 2
    // received make 7.
    const UserMatInven_Info* sc2001 = Define::TableRows::Find(Store().List_User_Material,
                                                              [](const UserMatInven_Info& m) { return m.material_id == "sc2001"; });
    ASSERT_NE(sc2001, nullptr);
    EXPECT_EQ(sc2001->ea, 7) << "the answer's material list";
}

TEST_F(WorkBoards, ADecomposeCostingMoreThanTheMoneyShowsThePlainAlert) {
    ArmoryPanel* panel = EnterBy(2000157, &ArmoryPanel::Widgets::_ButtonDecompose);
    ASSERT_NE(panel, nullptr);
    // One below the cost of 500. The text is the same as on the other boards, but here it comes as
    // a one-button alert and not as a yes/no question.
    Store().User->money = 499;
    Confirm(panel->widgets._Decompose->widgets._ButtonTryDecompose);
    Settle();
    EXPECT_EQ(AlertText(), Key("군자금 부족"));
    EXPECT_TRUE(RequestsTo(rs, "game/armory_decompose").empty());
}

}  // namespace
