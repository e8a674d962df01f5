// The base's confirmation popup against the recorded server: the price fixed when it opens, the
// balance checks, the headquarters levels it asks for, the stars that count, the server's
// refusals that keep it open, a second OK, the sector title and a price that cannot be known.
#include "tests/base/BaseActionsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using basetest::BaseActionsTest;
using Define::BUILDINGSTATE;
using menutest::Field;
using STATE = HarvestPopup::STATE;

// Each test seeds balances, stars and rows, opens the popup in one of its states and presses OK or
// NO. Answered() stands between the press and the checks because requests and their answers are
// handled by a routine, not within the press itself.
class Confirmation : public BaseActionsTest {
protected:
    // Build and produce act on a site and get the sector board; the upgrade states get the
    // headquarters board instead. Exactly one of the two is passed, the other is null.
    HarvestPopup* OpenFor(STATE state, const engine::Ref<UserBuilding_Info>& row = nullptr) {
        const bool sector = state == STATE::build || state == STATE::produce;
        PopupManager::Instance->OpenHarvest(state, sector ? nullptr : center, sector ? sector_() : nullptr, row);
        return Popup();
    }
    // The local flag in OpenFor hides the inherited member of the same name; this accessor still
    // reaches the board.
    SectorBoard* sector_() const { return sector; }
    static bool On(engine::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(Confirmation, ThePriceIsOneCrystalAMinuteFixedWhenOpened) {
    struct Case {
        int remain;
        int price;
    };
    // Halves round to the even number: 90 seconds are 1.5 minutes and cost 2, 150 are 2.5 and also
    // cost 2, 210 are 3.5 and cost 4. A finish time already 30 seconds past costs 0, not a
    // negative price.
    for (const Case c : {Case{90, 2}, Case{150, 2}, Case{210, 4}, Case{-30, 0}}) {
        SCOPED_TRACE(c.remain);
        // The price is taken at opening, so each case needs a newly opened popup.
        PopupManager::Instance->CloseAllPopup();
        auto row = Row(1);
        row->create_time = engine::Str(At(c.remain));
        HarvestPopup* popup = OpenFor(STATE::build, row);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_Cost, c.price);
        EXPECT_EQ(popup->widgets._TextCrystal->text(), std::to_string(c.price));
        EXPECT_TRUE(On(popup->widgets._RectCrystalCost));
        EXPECT_FALSE(On(popup->widgets._RectMoneyCost));
        EXPECT_TRUE(On(popup->widgets._RectSector));
        EXPECT_FALSE(On(popup->widgets._RectUpgrade));
    }
    // Waiting with it open changes nothing.
    SetClock(At(120));
    w->h.StepSeconds(2);
    // The popup still open is the one of the last case, 30 seconds past, hence 0.
    EXPECT_EQ(Popup()->m_Cost, 0);
}

TEST_F(Confirmation, FinishingAtOnceNeedsTheCrystalsShown) {
    Show(1);
    // 150 seconds cost 2 crystals, so the two passes lie on either side of the limit: 1 is refused
    // before anything is sent, 2 is just enough.
    for (const int64_t crystals : {1, 2}) {
        SCOPED_TRACE(crystals);
        Store().User->crystal = crystals;
        // Bought crystals count towards the balance and would blur the limit.
        Store().User->pay_crystal = 0;
        auto row = Row(1);
        row->create_time = engine::Str(At(150));
        // The board is shown again after the row has changed, so that it reads the running
        // construction asserted next.
        Show(1);
        ASSERT_EQ(sector->State(), BUILDINGSTATE::constructing);
        HarvestPopup* popup = OpenFor(STATE::build, row);
        ASSERT_NE(popup, nullptr);
        w->h.StepSeconds(1);  // the pop-in effect settles
        ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
        Answered();
        const auto sent = Sent("user/user_building_create_complete");
        if (crystals == 1) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(AlertText(), Key("크리스탈 부족"));
            EXPECT_EQ(Popup(), popup) << "stays open";
            PopupManager::Instance->CloseAlert();
            PopupManager::Instance->CloseAllPopup();
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Field(sent[0], "is_instantly_complete"), "1");
        EXPECT_EQ(Popup(), nullptr) << "closed after the answer";
        // The balance comes from the server's answer; a local subtraction would leave 2 - 2 = 0.
        EXPECT_EQ(Store().User->crystal, 480);
        EXPECT_EQ(sector->State(), BUILDINGSTATE::waitingWithout) << "the board was handed the new row";
        EXPECT_TRUE(Sent("common/server_now_time").empty()) << "the clock is left alone";
        EXPECT_TRUE(raised.empty());
    }
}

TEST_F(Confirmation, CollectingAtOnceReplacesTheMaterials) {
    Store().User->crystal = 100;
    auto row = Built(3, 2000101, 1, 90);
    Show(3);
    HarvestPopup* popup = OpenFor(STATE::produce, row);
    ASSERT_NE(popup, nullptr);
    // Called by its handler name and not tapped, so there is no pop-in effect to wait for.
    ASSERT_TRUE(popup->CallHandler("OnClickOK"));
    Answered();
    ASSERT_EQ(Sent("user/user_building_production_complete").size(), 1u);
    ASSERT_EQ(Store().List_User_Material.size(), 1u);
    EXPECT_EQ(Store().List_User_Material[0]->material_id, "sc1001");
    EXPECT_EQ(sector->State(), BUILDINGSTATE::waitingWith);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(Confirmation, TheUpgradeAsksForTheNextLevelUpToTheTop) {
    // Money and hard stars are ample for each level asked here, so the local checks let the
    // request through and the two alerts in the table come from the server's refusals.
    Store().User->money = 100000;
    Stars("df0002", 30);
    struct Case {
        int stored;  // -1: no row
        const char* req_level;  // null: nothing sent
        const char* alert;
    };
    // The level asked for is the stored one plus one, with a missing row counting as 0: no row
    // asks for 1, level 2 asks for 3. Level 3 is the top and sends nothing.
    const Case cases[] = {
        {-1, "1", nullptr},
        {1, "2", "생산중 업그레이드 불가 경고"},
        {2, "3", "요구 별 개수 경고"},
        {3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Requests, alert and popup outlive a pass of the loop; left in place they would be
        // counted for the next case.
        rs.ClearRequests();
        PopupManager::Instance->CloseAlert();
        PopupManager::Instance->CloseAllPopup();
        if (c.stored < 0)
            Store().List_User_Country = engine::List<UserCountry_Info>::Empty();
        else
            Headquarters(c.stored);
        // Assigning the board its own country makes it read the headquarters row just changed in
        // the store.
        center->_CountryInfo(center->_CountryInfo());
        HarvestPopup* popup = OpenFor(STATE::upgrade);
        ASSERT_NE(popup, nullptr);
        popup->OnClickOK();
        Answered();
        const auto sent = Sent("user/user_country_upgrade");
        if (!c.req_level) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(AlertText(), "<none>") << "the top level says nothing";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Field(sent[0], "map_id"), basetest::kMap);
        EXPECT_EQ(Field(sent[0], "req_level"), c.req_level);
        if (c.alert) {
            EXPECT_EQ(AlertText(), Key(c.alert));
            EXPECT_EQ(Popup(), popup) << "refused: stays open";
            EXPECT_TRUE(popup->IsRunning(popup->m_TryRoutine)) << "and keeps waiting";
            // A refusal must leave the stored level as it was.
            EXPECT_EQ(Store().List_User_Country[0]->level, c.stored);
            continue;
        }
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(Store().User->money, 9000);
        EXPECT_EQ(center->State(), CenterBoard::STATE::upgrading);
        ASSERT_FALSE(screen->laidOut.empty());
        EXPECT_EQ(screen->laidOut.back(), basetest::kMap) << "the site row laid out again";
    }
}

TEST_F(Confirmation, OnlyHardStarsCountAgainstTheTargetsOwnRow) {
    Store().User->money = 100000;
    Headquarters(0);
    center->_CountryInfo(center->_CountryInfo());
    Stars("df0001", 30);
    for (const int hard : {9, 10}) {
        SCOPED_TRACE(hard);
        rs.ClearRequests();
        PopupManager::Instance->CloseAlert();
        PopupManager::Instance->CloseAllPopup();
        // Both stage lists are emptied because Stars adds rows; otherwise the 9 stars of the first
        // pass would still be there in the second. This also removes the 30 ordinary stars, which
        // are therefore added again.
        Store().List_User_Stage.rows().clear();
        Store().List_Stage.rows().clear();
        Stars("df0001", 30);
        Stars("df0002", hard);
        // What the board shows is not what is checked.
        center->widgets._TextNeed->SetText("0");
        HarvestPopup* popup = OpenFor(STATE::upgrade);
        ASSERT_NE(popup, nullptr);
        popup->OnClickOK();
        Answered();
        // The limit for this upgrade is 10 hard stars: with 9 the popup raises the alert itself
        // and sends nothing, however many ordinary stars there are.
        EXPECT_EQ(Sent("user/user_country_upgrade").size(), hard == 10 ? 1u : 0u);
        EXPECT_EQ(AlertText(), hard == 10 ? "<none>" : Key("요구 별 개수 경고"));
    }
}

TEST_F(Confirmation, FinishingAnUpgradeAtOnceAsksNoStarsEvenAtTheTop) {
    Store().User->crystal = 50;
    // Level 3 with an upgrade running and 600 seconds left, which at one crystal a minute gives
    // the price of 10. No stars are seeded, so a star check would stop the request.
    Headquarters(3, 1, 600);
    center->_CountryInfo(center->_CountryInfo());
    ASSERT_EQ(center->State(), CenterBoard::STATE::upgrading);
    HarvestPopup* popup = OpenFor(STATE::upgradeIns);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Cost, 10);
    EXPECT_TRUE(On(popup->widgets._RectUpgrade));
    popup->OnClickOK();
    Answered();
    const auto sent = Sent("user/user_country_upgrade_complete");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "is_instantly_complete"), "1");
    // Again the answer's balance, not 50 - 10 = 40.
    EXPECT_EQ(Store().User->crystal, 440);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(center->State(), CenterBoard::STATE::standard);
}

TEST_F(Confirmation, ASecondOkStopsTheFirstRun) {
    Store().User->money = 100000;
    Stars("df0002", 10);
    HarvestPopup* popup = OpenFor(STATE::upgrade);
    ASSERT_NE(popup, nullptr);
    popup->OnClickOK();
    // Copied before the second press, which puts a new handle into m_TryRoutine.
    const engine::RoutineHandle first = popup->m_TryRoutine;
    ASSERT_TRUE(popup->IsRunning(first));
    popup->OnClickOK();
    EXPECT_FALSE(popup->IsRunning(first));
    EXPECT_TRUE(popup->IsRunning(popup->m_TryRoutine));
    Answered();
    // Stopping the first routine does not take its request back: the server gets both, and the
    // popup closes on the run that is left.
    EXPECT_EQ(Sent("user/user_country_upgrade").size(), 2u);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(Confirmation, EachBalanceIsCheckedWithItsOwnAlert) {
    User_Info& user = *Store().User;
    user.current_fuel = 7;
    user.money = 1500;
    user.crystal = 3;
    user.pay_crystal = 2;  // bought crystals count too
    struct Case {
        int type, cost;
        bool passes;
        const char* alert;
    };
    // Each currency is tried at its exact balance, which passes, and one above, which fails.
    // Crystals add up to 3 + 2 = 5. An unknown type fails even at cost 0 and raises no alert.
    const Case cases[] = {
        {0, 7, true, nullptr},  {0, 8, false, "연료 부족 경고"},  {1, 1500, true, nullptr},
        {1, 1501, false, "군자금 부족"}, {2, 5, true, nullptr}, {2, 6, false, "크리스탈 부족"},
        {3, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        // Packs type and cost into one number for the failure message: type 1 with cost 1501 reads
        // 11501.
        SCOPED_TRACE(c.type * 10000 + c.cost);
        PopupManager::Instance->CloseAlert();
        EXPECT_EQ(HarvestPopup::CheckEnoughCost(c.type, c.cost), c.passes);
        EXPECT_EQ(AlertText(), c.alert ? Key(c.alert) : "<none>");
    }
}

TEST_F(Confirmation, TheSectorTitleColoursLevelAndPlace) {
    Headquarters(2);
    auto row = Row(3);
    row->create_time = engine::Str(At(60));
    HarvestPopup* popup = OpenFor(STATE::build, row);
    ASSERT_NE(popup, nullptr);
    // The level in the title is that of the headquarters, 2, while the 3 is the number of the
    // site.
    EXPECT_EQ(popup->widgets._TextSector->text(),
              "<color=yellow>LV.2</color> <color=cyan>3" + Key("구역") + "</color>");
}

TEST_F(Confirmation, WithoutAPriceNothingIsSent) {
    Store().User->money = 100000;
    Store().User->crystal = 100;
    Stars("df0002", 30);
    // Without this table the upgrade has no price. Money, crystals and stars are all sufficient,
    // so the unknown price is the only thing that can hold the request back.
    Store().List_CountryUp = engine::List<CountryUp_Info>::Empty();
    HarvestPopup* popup = OpenFor(STATE::upgrade);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(On(popup->widgets._RectMoneyCost));
    popup->OnClickOK();
    auto row = Row(1);
    // A time that cannot be parsed leaves the remaining minutes unknown, and the crystal price
    // with them; it must not be taken for 0, which would finish the site for nothing.
    row->create_time = engine::Str("not a time");
    PopupManager::Instance->CloseAllPopup();
    popup = OpenFor(STATE::build, row);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(On(popup->widgets._RectCrystalCost));
    popup->OnClickOK();
    Answered();
    // Covers both presses, the one on the upgrade popup closed above and the one on the build
    // popup that is still open.
    EXPECT_TRUE(Routes().empty());
    EXPECT_EQ(Popup(), popup);
}

TEST_F(Confirmation, NoClosesAndForgetsTheBoard) {
    auto row = Row(1);
    row->create_time = engine::Str(At(60));
    HarvestPopup* popup = OpenFor(STATE::build, row);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_SectorBoard.Get(), sector);
    ASSERT_TRUE(popup->CallHandler("OnClickNO"));
    EXPECT_EQ(Popup(), nullptr);
    // Read after the popup has closed, so the object must outlive its closing; what closing does
    // is drop its references to the board and the building.
    EXPECT_EQ(popup->m_SectorBoard.Get(), nullptr);
    EXPECT_EQ(popup->m_BuildingInfo, nullptr);
}

}  // namespace
