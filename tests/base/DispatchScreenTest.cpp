// The dispatch screen on the sample game: from the returning player's base, a built site without
// a commander opens it; the carousel lists his commanders with the staffing ones greyed last; the
// dispatch sends the chosen commander and the base comes back on the same site, now staffed; the
// back button and the back key lead there too; a greyed commander is never sent.
#include "tests/base/BaseScreenFixture.h"

#include "base/DispatchListScrollCon.h"
#include "base/DispatchPanel.h"
#include "ui/widgets/StateDropDown.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using basetest::BaseScreenTest;
using basetest::kClick;
using Define::BUILDINGSTATE;
using menutest::Field;

constexpr const char* kDispatch = "user/user_building_cha_dispatch";
constexpr const char* kClock = "common/server_now_time";

class DispatchScreen : public BaseScreenTest {
protected:
    static DispatchPanel* Screen() { return DispatchPanel::Current(); }
    static bool ScreenShown() {
        return PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::Dispatch) && Screen() &&
               Screen()->gameObject()->activeSelf();
    }
    static DispatchListScrollCon* List() { return Screen()->widgets._ScrollController; }
    static int IndexOf(int seq) {
        const auto& rows = List()->List_UserChar();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->seq == seq) return static_cast<int>(i);
        return -1;
    }
    // The carousel brought to that commander's cell as a tap does, and its scroll finished.
    void Choose(int seq) {
        const int at = IndexOf(seq);
        ASSERT_GE(at, 0) << seq;
        List()->widgets.scrollView->UpdateSelection(at);
        w->h.StepSeconds(0.5);
    }
    static bool DispatchOn() { return Screen()->widgets._Button_Dispatch->interactable(); }

    // The base of "mp0001" with its third site built and claimed: a site without a commander,
    // selected, its dispatch button offered.
    HarvestPanel* ToWaitingWithout() {
        HarvestPanel* base = OpenBase("mp0001");
        if (!base) return nullptr;
        SectorBoard* board = base->widgets._SectorBoard;
        EXPECT_TRUE(d->Tap(Site(2)->widgets._ButtonSector));
        EXPECT_TRUE(d->Tap(board->widgets._ButtonTryBuildNCompl));
        Answered();
        SetClock("2024-03-09 09:15:01");
        w->h.StepFrames(2);
        rs.SetAnswer(kClock, "\"2024-03-09 09:15:30\"");
        EXPECT_TRUE(d->Tap(board->widgets._ButtonTryBuildNCompl));
        Answered();
        EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWithout);
        return base;
    }
    void OpenDispatchFrom(HarvestPanel* base) {
        sounds->played.clear();
        ASSERT_TRUE(d->Tap(base->widgets._SectorBoard->widgets._ButtonTryCancelNDis));
        Settle();
        ASSERT_TRUE(ScreenShown());
    }
};

TEST_F(DispatchScreen, ASiteWithoutACommanderIsStaffedAndTheBaseReturnsOnItStaffed) {
    HarvestPanel* base = ToWaitingWithout();
    ASSERT_NE(base, nullptr);
    OpenDispatchFrom(base);
    DispatchPanel* screen = Screen();
    ASSERT_NE(screen->m_BuildingInfo, nullptr);
    EXPECT_EQ(screen->m_BuildingInfo->id, "bd0003");
    EXPECT_EQ(screen->select_index, 2);

    // Eleven commanders; the two producing at the first sites are greyed and last.
    EXPECT_EQ(screen->widgets._Text_Count->text(), "11/100");
    const auto& rows = List()->List_UserChar();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_TRUE(rows[9]->seq == 2000201 || rows[9]->seq == 2000205);
    EXPECT_TRUE(rows[10]->seq == 2000201 || rows[10]->seq == 2000205);
    EXPECT_EQ(List()->List_PossibleChar().size(), 9u);
    ASSERT_NE(screen->Select_UserChar, nullptr);
    EXPECT_EQ(screen->Select_UserChar, rows[0]) << "the first listed commander is shown";
    EXPECT_TRUE(DispatchOn());

    // A staffing commander is shown but not sent, whether by the button or by the handler's name.
    Choose(2000201);
    EXPECT_EQ(screen->Select_UserChar->seq, 2000201);
    EXPECT_EQ(screen->widgets._Text_Lv->text(), "Lv.20");
    EXPECT_FALSE(DispatchOn());
    ASSERT_TRUE(screen->CallHandler("DispatchClick"));
    w->h.StepFrames(3);
    EXPECT_TRUE(Sent(kDispatch).empty());
    DispatchScrollViewCell* greyed = List()->widgets.scrollView->CellOf(IndexOf(2000201));
    ASSERT_NE(greyed, nullptr);
    EXPECT_FALSE(greyed->isPossible());
    EXPECT_EQ(greyed->widgets._Text_Time->text(), "-");
    EXPECT_EQ(greyed->widgets._Text_Output->text(), "-");

    // The commander the sample server's answer names: ch0007 at level 20, ls 90 and smt 71.
    Choose(2000203);
    DispatchScrollViewCell* cell = List()->widgets.scrollView->CellOf(IndexOf(2000203));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isPossible());
    EXPECT_EQ(cell->widgets._Text_Time->text(), "8.0% " + Key("감소"));
    EXPECT_EQ(cell->widgets._Text_Output->text(), "10.5% " + Key("증가"));
    EXPECT_TRUE(DispatchOn());
    const int64_t fuel = Store().User->current_fuel;
    const int64_t money = Store().User->money;
    sounds->played.clear();
    ASSERT_TRUE(d->Tap(screen->widgets._Button_Dispatch));
    Answered();
    ASSERT_EQ(Sent(kDispatch).size(), 1u);
    const auto requests = Sent(kDispatch);
    const auto& sent = requests[0];
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"user_id", "b_id", "cha_seq", "session_id"}));
    EXPECT_EQ(Field(sent, "user_id"), "u20002");
    EXPECT_EQ(Field(sent, "b_id"), "bd0003");
    EXPECT_EQ(Field(sent, "cha_seq"), "2000203");
    EXPECT_EQ(sounds->played, std::vector<std::string>{kClick})
        << "the dispatch plays no click of its own; only the base's move to the site is heard";

    ASSERT_TRUE(BaseShown());
    EXPECT_EQ(base->widgets._HarvestBoard->_SelectIndex(), 2);
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWith);
    EXPECT_EQ(base->widgets._SectorBoard->State(), BUILDINGSTATE::waitingWith);
    ASSERT_EQ(Store().List_User_Building.size(), 3u) << "the answer's list";
    EXPECT_EQ(Store().List_User_Building[2]->cha_seq, 2000203);
    EXPECT_EQ(Store().User->current_fuel, fuel) << "a dispatch moves no balance";
    EXPECT_EQ(Store().User->money, money);
    EXPECT_EQ(screen->select_index, -1) << "hidden: no site held";
}

TEST_F(DispatchScreen, BackButtonAndBackKeyReturnToTheSameSiteWithTheClickAndSendNothing) {
    HarvestPanel* base = ToWaitingWithout();
    ASSERT_NE(base, nullptr);
    for (const bool key : {false, true}) {
        OpenDispatchFrom(base);
        sounds->played.clear();
        if (key) {
            d->PressBack();
        } else {
            ASSERT_TRUE(d->Tap(Screen()->widgets._Button_Back));
        }
        Settle();
        ASSERT_TRUE(BaseShown()) << (key ? "back key" : "back button");
        EXPECT_EQ(base->widgets._HarvestBoard->_SelectIndex(), 2);
        EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWithout) << "the site stays without commander";
        ASSERT_FALSE(sounds->played.empty());
        EXPECT_EQ(sounds->played.front(), kClick);
        EXPECT_EQ(sounds->played.size(), 2u) << "the back's click and the base's move to the site";
    }
    EXPECT_TRUE(Sent(kDispatch).empty());
}

TEST_F(DispatchScreen, ReopenedTheButtonIsDecidedForTheCommanderShownAndAGreyedOneIsNotSent) {
    HarvestPanel* base = ToWaitingWithout();
    ASSERT_NE(base, nullptr);
    OpenDispatchFrom(base);
    ASSERT_TRUE(DispatchOn());
    ASSERT_EQ(List()->context().selectedIndex, 0);
    ASSERT_TRUE(d->Tap(Screen()->widgets._Button_Back));
    Settle();

    // Only the two staffing commanders left: the first cell is greyed, the selected index stays 0.
    engine::List<UserCharInven_Info> staffing;
    for (const auto& r : Store().List_User_Character)
        if (r->seq == 2000201 || r->seq == 2000205) staffing.push_back(r);
    Store().List_User_Character = staffing;
    OpenDispatchFrom(base);
    ASSERT_EQ(List()->List_PossibleChar().size(), 0u);
    EXPECT_EQ(Screen()->widgets._Text_Count->text(), "2/100");
    EXPECT_FALSE(DispatchOn()) << "not the state of the last visit's selection";
    ASSERT_TRUE(Screen()->CallHandler("DispatchClick"));
    w->h.StepFrames(3);
    EXPECT_TRUE(Sent(kDispatch).empty());
    EXPECT_TRUE(ScreenShown());
}

TEST_F(DispatchScreen, ANewSelectionRestartsTheIllustrationFromItsFirstStep) {
    HarvestPanel* base = ToWaitingWithout();
    ASSERT_NE(base, nullptr);
    OpenDispatchFrom(base);
    DispatchPanel* screen = Screen();
    engine::Image* illu = screen->widgets._Image_Character;
    // Let the first commander's illustration get past its fade-in: shown, moving and breathing.
    w->h.StepSeconds(1.2);
    ASSERT_TRUE(illu->gameObject()->activeSelf());
    EXPECT_FALSE(screen->IllustrationRunning()) << "the routine ends once the breathing has begun";
    EXPECT_NE(illu->transform()->localScale().x, 1.0f) << "breathing";

    // Mid fade-in of a second commander, a third one starts over from the first step.
    Choose(2000203);
    ASSERT_TRUE(screen->IllustrationRunning());
    w->h.StepSeconds(0.45);
    ASSERT_TRUE(illu->gameObject()->activeSelf()) << "second step reached";
    List()->widgets.scrollView->UpdateSelection(IndexOf(2000204));
    w->h.StepFrames(1);
    EXPECT_EQ(screen->Select_UserChar->seq, 2000204);
    EXPECT_TRUE(screen->IllustrationRunning());
    EXPECT_FALSE(illu->gameObject()->activeSelf()) << "hidden again at the first step";
    EXPECT_FLOAT_EQ(illu->color().a, 0);
    EXPECT_FLOAT_EQ(illu->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(illu->transform()->localPosition().x, 0);
    // No tween of the earlier entrance survives: the slide to -13 does not come back.
    w->h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(illu->transform()->localPosition().x, 0);
    EXPECT_FALSE(illu->gameObject()->activeSelf());
    w->h.StepSeconds(1);
    EXPECT_FLOAT_EQ(illu->transform()->localPosition().x, -13);
}

TEST_F(DispatchScreen, TheSortDropDownKeepsTheDispatchableFirstAndSelectsTheFirstCellAgain) {
    HarvestPanel* base = ToWaitingWithout();
    ASSERT_NE(base, nullptr);
    OpenDispatchFrom(base);
    StateDropDown* drop = List()->widgets._DropDown;
    for (int key : {2, 3, 1, 0}) {
        drop->OnClickBoardButton(key);
        w->h.StepFrames(2);
        EXPECT_EQ(drop->sortType, key);
        const auto& rows = List()->List_UserChar();
        ASSERT_EQ(rows.size(), 11u);
        for (size_t i = 0; i < 9; ++i) EXPECT_TRUE(List()->IsPossible(*rows[i])) << key << " at " << i;
        EXPECT_EQ(List()->context().selectedIndex, 0);
        EXPECT_EQ(Screen()->Select_UserChar, rows[0]) << "the screen shows and would send the new first commander";
        EXPECT_EQ(Screen()->widgets._Text_Lv->text(), "Lv." + std::to_string(rows[0]->level)) << key;
        EXPECT_TRUE(Screen()->IllustrationRunning()) << "his illustration starts over";
        EXPECT_TRUE(DispatchOn());
    }
}

}  // namespace
