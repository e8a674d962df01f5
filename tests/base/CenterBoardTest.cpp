// The headquarters board: its three faces, the countdown with its share and price, the sites that
// block an upgrade, and its own cancel and confirmation against the recorded server.
#include "tests/base/BaseActionsFixture.h"

#include "boot/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using basetest::BaseActionsTest;
using Define::BUILDINGSTATE;
using menutest::Field;
using STATE = CenterBoard::STATE;

class HeadquartersBoard : public BaseActionsTest {
protected:
    // Asks for activeInHierarchy rather than activeSelf, so a widget under a hidden parent counts
    // as off too.
    static bool On(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    // Hands the board the country it already shows, which makes it draw again from the rows.
    // Needed after each Headquarters call, before the board's state is checked.
    void Redraw() { center->_CountryInfo(center->_CountryInfo()); }
};

TEST_F(HeadquartersBoard, FacesFromTheLevel) {
    const CenterBoard::Widgets& cw = center->widgets;
    // No row: level 1, the offer of level 1 shown one higher.
    EXPECT_EQ(center->State(), STATE::standard);
    EXPECT_EQ(cw._TextLevel->text(), "LV.1");
    EXPECT_EQ(cw._TextUpgradeLevel->text(), "LV.2");
    EXPECT_EQ(cw._TextNeed->text(), "10");
    EXPECT_EQ(cw._TextCost->text(), "1,000");
    EXPECT_EQ(cw._LocalUpgrade->key(), "업그레이드");
    EXPECT_TRUE(On(cw._Upgrade));
    EXPECT_FALSE(On(cw._CompleteBox));
    EXPECT_TRUE(cw._ButtonTryUpgrade->interactable());
    EXPECT_FALSE(On(cw._RectGageParent));
    // The board is told the busy and total counts from outside; here they need not match the
    // sites.
    center->SetFactoryCount(2, 5);
    EXPECT_EQ(cw._TextFacCount->text(), "2/5");

    // The shown level is one above the row's, so 3 reads LV.4. With no offer for a further level
    // the board turns to its complete face and the button goes dead.
    Headquarters(3);
    Redraw();
    EXPECT_EQ(cw._TextLevel->text(), "LV.4");
    EXPECT_TRUE(On(cw._CompleteBox));
    EXPECT_FALSE(On(cw._Upgrade));
    EXPECT_EQ(cw._LocalUpgrade->key(), "완료");
    EXPECT_FALSE(cw._ButtonTryUpgrade->interactable());
    EXPECT_EQ(cw._TextNeed->text(), "10") << "no offer row: the offer stays as it was";
}

TEST_F(HeadquartersBoard, TheFinishSecondStillRuns) {
    const CenterBoard::Widgets& cw = center->widgets;
    // The third argument is the seconds left, so this upgrade finishes exactly at the current
    // clock and must still count as running.
    Headquarters(1, 1, 0);
    Redraw();
    ASSERT_EQ(center->State(), STATE::upgrading);
    w->h.StepFrames(1);
    EXPECT_EQ(cw._TextTime->text(), "00:00:00");
    EXPECT_EQ(cw._TextPercent->text(), "100.0%");
    EXPECT_EQ(cw._ImageFill->fillAmount(), 1);
    // While the finish second runs, the upgrade can still be cancelled or completed at once; the
    // latter offer is gone a second later.
    EXPECT_TRUE(On(cw._ButtonTryCancel));
    EXPECT_TRUE(On(cw._ButtonTryInsCompl));
    SetClock(At(1));
    w->h.StepFrames(1);
    EXPECT_EQ(center->State(), STATE::upgraded);
    EXPECT_EQ(cw._LocalState->key(), "업그레이드완료");
    w->h.StepFrames(1);
    // The finished board shows a plain 100%, while the running one keeps a decimal, as in the
    // 100.0% above.
    EXPECT_EQ(cw._TextPercent->text(), "100%");
    EXPECT_TRUE(cw._ButtonTryUpgrade->interactable());
    EXPECT_FALSE(On(cw._ButtonTryInsCompl));
}

// The share is 1 - remain / upgrade_time: 150 of 3600 seconds left is 95.8%. With 7200 of 3600
// left it would be -100%, and the text stops at 0%. An upgrade_time of 0 reads 100.0% though a
// minute remains.
TEST_F(HeadquartersBoard, CountdownShareAndPrice) {
    struct Case {
        int remain;
        int upgrade_time;
        const char* time;
        const char* percent;
        const char* price;
    };
    const Case cases[] = {
        {90, 3600, "00:01:30", "97.5%", "2"},   {150, 3600, "00:02:30", "95.8%", "2"},
        {210, 3600, "00:03:30", "94.2%", "4"},  {7200, 3600, "02:00:00", "0%", "120"},
        {60, 0, "00:01:00", "100.0%", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        // The total comes from the offer row of the level under upgrade, so it is changed before
        // the redraw. Each case sets it again because the store is shared by the whole loop.
        for (const auto& row : Store().List_CountryUp)
            if (row->level == 1) row->upgrade_time = c.upgrade_time;
        Headquarters(1, 1, c.remain);
        Redraw();
        w->h.StepFrames(1);
        EXPECT_EQ(center->widgets._TextTime->text(), c.time);
        EXPECT_EQ(center->widgets._TextPercent->text(), c.percent);
        EXPECT_EQ(center->widgets._TextInsCost->text(), c.price);
        // In the 7200 of 3600 case the raw share is negative, and the gauge must not follow it
        // below empty.
        EXPECT_GE(center->widgets._ImageFill->fillAmount(), 0.0f);
    }
}

TEST_F(HeadquartersBoard, BusySitesBlockTheUpgrade) {
    struct Case {
        BUILDINGSTATE state;
        bool blocks;
    };
    // A site blocks not just while it works but also when its result is still unclaimed:
    // constructed and harvested refuse the upgrade like constructing and harvesting. Both waiting
    // states let it through.
    const Case cases[] = {
        {BUILDINGSTATE::waitingWith, false}, {BUILDINGSTATE::waitingWithout, false}, {BUILDINGSTATE::constructing, true},
        {BUILDINGSTATE::constructed, true},  {BUILDINGSTATE::harvesting, true},      {BUILDINGSTATE::harvested, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The alert or popup of the previous case would otherwise still be up and be read as the
        // answer to this press.
        PopupManager::Instance->CloseAlert();
        PopupManager::Instance->CloseAllPopup();
        // The state is set straight on one site, without a matching row; a single busy site is
        // enough to block.
        screen->sites[1]->_State = c.state;
        ASSERT_TRUE(d->Tap(center->widgets._ButtonTryUpgrade));
        EXPECT_EQ(AlertText(), c.blocks ? Key("생산중 업그레이드 불가 경고") : "<none>");
        HarvestPopup* popup = Popup();
        EXPECT_EQ(popup != nullptr, !c.blocks);
        if (popup) {
            EXPECT_EQ(popup->m_State, HarvestPopup::STATE::upgrade);
            EXPECT_EQ(popup->widgets._TextMoney->text(), "1,000");
        }
    }
    // Neither a refusal nor opening the popup sends a request; that waits for the popup's
    // confirmation.
    EXPECT_TRUE(Routes().empty());
}

TEST_F(HeadquartersBoard, CancelAndConfirmationAreTheBoardsOwn) {
    std::vector<std::string> raisedFor;
    // Records the country of each raise, so the end of the test can count them: one after the
    // cancel and one after the confirmation.
    center->_OnClickUpgrade.AddListener([&](const engine::Ref<Country_Info>& c) { raisedFor.push_back(c->id.str()); });
    Headquarters(0, 1, 600);
    Redraw();
    ASSERT_TRUE(d->Tap(center->widgets._ButtonTryCancel));
    Answered();
    auto sent = Sent("user/user_country_upgrade_cancel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "map_id"), basetest::kMap);
    EXPECT_EQ(center->State(), STATE::standard);
    EXPECT_EQ(Store().User->money, 10000);

    // Five seconds past its finish the upgrade is over but not yet confirmed. The same button that
    // offers an upgrade now sends the completion.
    Headquarters(0, 1, -5);
    Redraw();
    ASSERT_EQ(center->State(), STATE::upgraded);
    ASSERT_TRUE(d->Tap(center->widgets._ButtonTryUpgrade));
    Answered();
    sent = Sent("user/user_country_upgrade_complete");
    ASSERT_EQ(sent.size(), 1u);
    // The time has run out by itself, so the request must not ask for the instant completion.
    EXPECT_EQ(Field(sent[0], "is_instantly_complete"), "0");
    EXPECT_EQ(center->widgets._TextLevel->text(), "LV.2");
    EXPECT_EQ(raisedFor, (std::vector<std::string>{basetest::kMap, basetest::kMap}));
    EXPECT_EQ(Popup(), nullptr) << "neither goes through the popup";
}

}  // namespace
