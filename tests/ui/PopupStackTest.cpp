/*
 * Checks the order, visibility and lifecycle calls of popups stacked in a PopupManager. The
 * fixture registers probe popups and then builds the menu screen that holds the manager; the
 * probes write their init, resume, pause and feed lines to one shared journal. Tests open and
 * close through the manager or through real taps, then compare the journal with the manager's
 * stack and current number. Stack entries are popup numbers, bottom first: Warning is 0, Setting
 * is 7 and ArmoryDetail is 10.
 */
#include "UiTestSupport.h"

#include "engine/ui/Input.h"

using namespace uitest;
using Define::Popup;
using engine::testing::UiDriver;

namespace {

class ArmoryDetailProbe : public ProbePopup, public ui::feed::ArmoryDetailPopup {
public:
    using ProbePopup::ProbePopup;
    // The number is journaled as text, so OpenArmoryDetail(42) ends up as the line
    // "ArmoryDetailPopup feed 42".
    void SetInfo(int armory_Seq) override { Feed(std::to_string(armory_Seq)); }
};

class PopupStack : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe<ProbePopup>(Popup::Warning, &journal);
        RegisterProbe<ProbePopup>(Popup::Setting, &journal);
        RegisterProbe<ArmoryDetailProbe>(Popup::ArmoryDetail, &journal);
        screen = MakeMenuScreen();
        m = screen.popups;
    }
    engine::GameObject* Object(Popup p) { return m->Popups[static_cast<size_t>(p)].Get(); }
    void TapClose(Popup p) {
        Settle(h);
        // A failed ASSERT returns from this helper only; the test that called it goes on to its
        // next line.
        ASSERT_TRUE(driver.Tap(ButtonIn(Object(p), "_Button_Close"))) << "the close button takes the tap";
    }

    // Declared before the harness and so destroyed after it, because the probes are registered
    // with its address.
    Journal journal;
    engine::testing::Harness h;
    UiDriver driver{h};
    MenuScreen screen;
    PopupManager* m = nullptr;
};

TEST_F(PopupStack, ClosingTheTopUncoversAndResumesTheOneBelow) {
    EXPECT_EQ(journal.lines, std::vector<std::string>{}) << "no popup wakes before it is opened";
    m->OpenPopup(Popup::Warning);
    m->OpenPopup(Popup::Setting);
    EXPECT_FALSE(Shown(m, Popup::Warning));
    EXPECT_TRUE(Shown(m, Popup::Setting));

    TapClose(Popup::Setting);
    EXPECT_TRUE(Shown(m, Popup::Warning));
    EXPECT_FALSE(Shown(m, Popup::Setting));
    EXPECT_EQ(m->Stack_Popup, std::vector<int>{0});
    EXPECT_EQ(m->Cur_Popup, 7) << "the closed popup stays the one last opened";
    EXPECT_EQ(journal.Count("WarningPopup init"), 1);
    // Two resumes: one when Warning is opened, one when closing Setting uncovers it. Its single
    // pause so far comes from being covered.
    EXPECT_EQ(journal.Count("WarningPopup resume"), 2);
    EXPECT_EQ(journal.Count("WarningPopup pause"), 1);
    EXPECT_EQ(journal.Count("SettingPopup pause"), 1);

    TapClose(Popup::Warning);
    EXPECT_TRUE(m->Stack_Popup.empty());
    EXPECT_FALSE(Shown(m, Popup::Warning));
    m->ClosePopup();
    EXPECT_EQ(m->Cur_Popup, -1) << "closing on an empty stack forgets the last popup";
}

TEST_F(PopupStack, CloseAllHidesEveryPopupAndEmptiesTheStack) {
    m->OpenPopup(Popup::Warning);
    m->OpenPopup(Popup::Setting);
    m->CloseAllPopup();
    EXPECT_FALSE(Shown(m, Popup::Warning));
    EXPECT_FALSE(Shown(m, Popup::Setting));
    EXPECT_TRUE(m->Stack_Popup.empty());
    EXPECT_EQ(m->GetPopup(), nullptr);
    // Unlike ClosePopup on an empty stack, which sets -1, CloseAllPopup leaves the last opened
    // number in place, even when called again with nothing open.
    EXPECT_EQ(m->Cur_Popup, 7);
    EXPECT_EQ(journal.Count("WarningPopup resume"), 1) << "the covered popup is not uncovered on the way";
    m->CloseAllPopup();
    EXPECT_EQ(m->Cur_Popup, 7);
}

TEST_F(PopupStack, OpeningAPopupAlreadyOnTheStackBringsItToTheTop) {
    m->OpenPopup(Popup::Warning);
    m->OpenPopup(Popup::Setting);
    m->OpenPopup(Popup::Warning);
    // Warning is moved, not pushed a second time: {0, 7} becomes {7, 0}, so a popup has one entry
    // at most here.
    EXPECT_EQ(m->Stack_Popup, (std::vector<int>{7, 0}));
    EXPECT_TRUE(Shown(m, Popup::Warning));
    EXPECT_FALSE(Shown(m, Popup::Setting));

    m->ClosePopup();
    EXPECT_TRUE(Shown(m, Popup::Setting));
    m->ClosePopup();
    EXPECT_TRUE(m->Stack_Popup.empty()) << "two closes remove both";

    m->OpenPopup(Popup::Warning);
    m->OpenPopup(Popup::Warning);
    EXPECT_EQ(m->Stack_Popup, std::vector<int>{0});
    // The four resumes are the first open, the open from beneath Setting, the open after both were
    // closed, and the reopening while already on top.
    EXPECT_EQ(journal.Count("WarningPopup resume"), 4) << "the top opened again is hidden and shown";
    m->ClosePopup();
    EXPECT_FALSE(Shown(m, Popup::Warning)) << "one close removes it";
}

TEST_F(PopupStack, AFedPopupIsShownBeforeItsFeedAndAPopupWithoutAScreenOpensNothing) {
    m->OpenArmoryDetail(42);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ArmoryDetailPopup init", "ArmoryDetailPopup resume",
                                                       "ArmoryDetailPopup feed 42"}));
    EXPECT_EQ(m->GetPopup(), Object(Popup::ArmoryDetail));

    ErrorLog errors;
    // No probe is registered for these two, so each open logs an error naming the popup and leaves
    // the stack, the current number and the visible popup untouched.
    m->OpenCharacterLevelUp(nullptr, nullptr);
    m->OpenMedal(nullptr);
    EXPECT_TRUE(errors.Has("CharacterLevelUpPopup"));
    EXPECT_TRUE(errors.Has("MedalPopup"));
    EXPECT_EQ(m->Stack_Popup, std::vector<int>{10});
    EXPECT_EQ(m->Cur_Popup, 10);
    EXPECT_TRUE(Shown(m, Popup::ArmoryDetail)) << "what was shown stays shown";
    EXPECT_EQ(journal.Count("ArmoryDetailPopup pause"), 0);
}

TEST_F(PopupStack, TheBackdropTakesTheTouchesBehindThePopup) {
    int panelClicks = 0;
    screen.panelButton->onClick.AddListener([&] { ++panelClicks; });
    // A point on the backdrop, away from the box.
    const engine::Vec2 corner{20, 20};
    // Proves that the point belongs to the panel's button while no popup is open; without this,
    // the missing click later could just mean a badly chosen point.
    ASSERT_EQ(UiDriver::TargetAt(corner), screen.panelButton->gameObject());

    m->OpenPopup(Popup::Warning);
    Settle(h);
    EXPECT_EQ(UiDriver::TargetAt(corner), Object(Popup::Warning));
    driver.TapAt(corner);
    EXPECT_EQ(panelClicks, 0);
    EXPECT_FALSE(driver.Tap(screen.panelButton));
    EXPECT_EQ(panelClicks, 0);
    EXPECT_TRUE(Shown(m, Popup::Warning)) << "a tap on the backdrop does not close the popup";

    m->ClosePopup();
    EXPECT_TRUE(driver.Tap(screen.panelButton));
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(PopupStack, TheBackKeyLeavesPopupsAndAlertsAndHoldsThePanelsBackKey) {
    EXPECT_FALSE(m->BlocksBackKey());
    m->OpenPopup(Popup::Warning);
    m->OpenPopup(Popup::Setting);
    driver.PressBack();
    EXPECT_EQ(m->Stack_Popup, (std::vector<int>{0, 7}));
    EXPECT_TRUE(Shown(m, Popup::Setting));
    EXPECT_TRUE(m->BlocksBackKey());

    m->CloseAllPopup();
    EXPECT_FALSE(m->BlocksBackKey());
    m->OpenOneButtonAlert("", "msg");
    driver.PressBack();
    EXPECT_TRUE(m->_Obj_OneButtonAlert->activeSelf());
    // CloseAllPopup has emptied the stack, so this block comes from the alert alone.
    EXPECT_TRUE(m->BlocksBackKey());
}

TEST_F(PopupStack, TheManagerIsTheMenusAlertsWhileItExists) {
    EXPECT_EQ(net::Service<net::MenuAlerts>::Get(), m);
    EXPECT_EQ(PopupManager::Instance, m);
    engine::Destroy(m->gameObject());
    // Gives the destruction a frame to finish before the two globals are read.
    h.Step();
    EXPECT_EQ(net::Service<net::MenuAlerts>::Get(), nullptr);
    EXPECT_EQ(PopupManager::Instance, nullptr);
}

}  // namespace
