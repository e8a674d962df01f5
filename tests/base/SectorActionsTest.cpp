// The sector board's actions against the recorded server: each guard with its alert and nothing
// sent, the form of every route, the answer applied to the store and the board derived again,
// the answers that stop a routine, a reply that comes after the board was hidden, the clock
// re-read after a claim, and the named handlers that press the same buttons.
#include "tests/base/BaseActionsFixture.h"

#include "base/BuildingEff.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <functional>

namespace {

using basetest::BaseActionsTest;
using Define::BUILDINGSTATE;
using menutest::Field;

// Adds nothing to the shared fixture but a suite name. The tables below hand their lambdas a
// SectorActions&, so every helper they call through it must be public: protected access through a
// base reference does not compile inside the class TEST_F generates.
class SectorActions : public BaseActionsTest {};

// Counts the times the menus' input was switched off.
class InputWatch : public engine::Behaviour {
public:
    int offs = 0;
    // Runs when the component or its object is switched off. The test hangs it on the event
    // system's object, so each time the menus' input is cut off counts once.
    void OnDisable() override { ++offs; }
};

// The price is 1500, so 1499 and 1500 sit on either side of the guard. Money equal to the price is
// enough.
TEST_F(SectorActions, BuildingNeedsTheMoneyItCosts) {
    struct Case {
        int64_t money;
        bool sent;
    };
    // Created before the loop, so the count spans both passes. The single switch-off expected at
    // the end therefore also shows that the refused press never touched the input.
    auto* watch = PanelManager::Instance->EventSystem()->AddComponent<InputWatch>();
    // The refused case has to come first. The accepted one leaves a row for bx0001 in the store,
    // after which the site would no longer start out as constructAble.
    for (const Case c : {Case{1499, false}, Case{1500, true}}) {
        SCOPED_TRACE(c.money);
        Store().User->money = c.money;
        Show(1);
        ASSERT_EQ(sector->State(), BUILDINGSTATE::constructAble);
        ASSERT_TRUE(d->Tap(sector->widgets._ButtonTryBuildNCompl));
        // Replies are awaited in the refused case too, so the empty list below does not come from
        // looking too early.
        Answered();
        const auto sent = Sent("user/user_building_create");
        if (!c.sent) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(AlertText(), Key("군자금 부족"));
            EXPECT_EQ(sector->State(), BUILDINGSTATE::constructAble);
            EXPECT_TRUE(raised.empty());
            // Without this the alert would still be open when the next pass taps the board.
            PopupManager::Instance->CloseAlert();
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // The form in the route's order: the player first, the session last.
        ASSERT_EQ(sent[0].fields.size(), 3u);
        EXPECT_EQ(sent[0].fields.front().first, "user_id");
        EXPECT_EQ(sent[0].fields.front().second, "u20001");
        EXPECT_EQ(Field(sent[0], "b_id"), "bx0001");
        EXPECT_EQ(sent[0].fields.back().first, "session_id");
        // The player had 1500 and spent 1500, so a local subtraction would leave 0. Seeing 8500
        // proves the balance is copied from the reply.
        EXPECT_EQ(Store().User->money, 8500) << "the answer's balances";
        EXPECT_EQ(Store().User->f_point, 4);
        ASSERT_NE(Mine("bx0001"), nullptr);
        EXPECT_EQ(sector->State(), BUILDINGSTATE::constructing) << "derived from the answer's rows";
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0]->id, "bx0001");
        EXPECT_EQ(watch->offs, 1) << "the input switched off once at the end";
        EXPECT_TRUE(InputOn()) << "and on again";
    }
}

// The bar is attached by the test before the board is shown. Starting from 5000, a client that
// merely took off the price would show 3,500, so 8,500 can come only from the reply.
TEST_F(SectorActions, TheBaseScreensBarShowsTheAnswersBalances) {
    screen->top = TopGoods::Create(screen->transform());
    Store().User->money = 5000;
    Show(1);
    sector->ClickTryBuildNCompl();
    Answered();
    EXPECT_EQ(screen->top->_Text_Money->text(), "8,500");
}

// A production costs 7 fuel. With 6 the client refuses by itself. With 7 the request goes out and
// the server is the one to refuse, so the two passes end in different alerts.
TEST_F(SectorActions, ProductionNeedsItsFuelAndARunningUpgradeStopsIt) {
    for (const int fuel : {6, 7}) {
        SCOPED_TRACE(fuel);
        Store().User->current_fuel = fuel;
        Built(2, 2000101);
        Show(2);
        ASSERT_EQ(sector->State(), BUILDINGSTATE::waitingWith);
        ASSERT_TRUE(d->Tap(sector->widgets._ButtonTryHarvest));
        Answered();
        const auto sent = Sent("user/user_building_production");
        if (fuel == 6) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(AlertText(), Key("연료 부족 경고"));
            PopupManager::Instance->CloseAlert();
            continue;
        }
        // Answered 10105: the store is left, nothing is redrawn, the routine keeps waiting.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(AlertText(), Key("국가업그레이드 중 경고"));
        // The refusal must leave no trace: the row is not started, the 7 fuel are still there, and
        // the button stays usable for another try.
        EXPECT_EQ(Mine("bx0002")->is_start, 0);
        EXPECT_EQ(Store().User->current_fuel, 7);
        EXPECT_EQ(sector->State(), BUILDINGSTATE::waitingWith);
        EXPECT_TRUE(sector->widgets._ButtonTryHarvest->interactable());
        EXPECT_TRUE(raised.empty());
    }
}

TEST_F(SectorActions, CancelAfterTheConstructionOnlyClicks) {
    // create_time holds the moment the construction ends, not when it began. Five seconds ago with
    // is_build still 0 means finished but not yet claimed.
    Row(1)->create_time = engine::Str(At(-5));
    Show(1);
    ASSERT_EQ(sector->State(), BUILDINGSTATE::constructed);
    // The handlers are called directly because in this state the board offers none of these three
    // buttons. What is tested is that each handler checks the state itself and does not rely on
    // its button being hidden.
    sector->ClickTryCancelNDis();
    sector->ClickTryHarverst();
    sector->ClickTryInsCompl();
    Answered();
    EXPECT_TRUE(Routes().empty());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(sector->State(), BUILDINGSTATE::constructed);
}

TEST_F(SectorActions, AClaimReadsTheClockFromTheServerAgain) {
    // Ahead of the server by an hour; the claimed row's finish lies between the two.
    SetClock("2024-03-09 10:00:00");
    Row(1)->create_time = engine::Str("2024-03-09 07:50:00");
    Show(1);
    ASSERT_EQ(sector->State(), BUILDINGSTATE::constructed);
    // The handler that starts a construction in constructAble claims it in constructed; the state
    // picks the route.
    ASSERT_TRUE(sector->CallHandler("ClickTryBuildNCompl"));
    Answered();
    const auto claims = Sent("user/user_building_create_complete");
    ASSERT_EQ(claims.size(), 1u);
    // "0" marks the claim of a finished construction, as opposed to one completed early through
    // the paid button.
    EXPECT_EQ(Field(claims[0], "is_instantly_complete"), "0");
    const std::vector<std::string> routes = Routes();
    // The search for the clock request starts at the claim's own position, so one sent earlier,
    // for example while the screen was opening, cannot satisfy the check.
    const auto claim = std::find(routes.begin(), routes.end(), "user/user_building_create_complete");
    EXPECT_NE(std::find(claim, routes.end(), "common/server_now_time"), routes.end()) << "the clock asked after";
    const std::string now = Store().curTime.ToString();
    // The first 16 characters reach to the minute and the first 13 to the hour. The second check
    // stops at the hour because the clock may have moved on since the reply.
    EXPECT_NE(now.substr(0, 16), "2024-03-09 07:50") << "not set back to the finish";
    EXPECT_EQ(now.substr(0, 13), "2024-03-09 09") << "the server's clock";
    EXPECT_EQ(sector->State(), BUILDINGSTATE::waitingWithout);
}

TEST_F(SectorActions, AReplyAfterTheBoardIsHiddenStillReachesTheStore) {
    Store().User->money = 5000;
    Show(1);
    // The request leaves while the board is still visible; hiding it first would test a different
    // case.
    sector->ClickTryBuildNCompl();
    // Left before the answer: the routine is stopped, the request's handler is not.
    sector->gameObject()->SetActive(false);
    Answered();
    ASSERT_EQ(Sent("user/user_building_create").size(), 1u);
    ASSERT_NE(Mine("bx0001"), nullptr);
    EXPECT_EQ(Mine("bx0001")->create_time, "2024-03-09 09:10:00");
    EXPECT_EQ(Store().User->money, 8500);
    EXPECT_TRUE(raised.empty()) << "no redraw";
    // The store already holds the new row, yet the board keeps its old state, because the state is
    // derived when the board is redrawn and not when the store changes.
    EXPECT_EQ(sector->State(), BUILDINGSTATE::constructAble);
}

// One row per action, pressed by the name the tutorial calls.
TEST_F(SectorActions, EveryActionSendsItsRouteAndAppliesItsAnswer) {
    struct Case {
        const char* what;
        // Sites are numbered from 1, so the site list is read at soket - 1 below.
        int soket;
        // Runs after the building list has been emptied and builds the one row that puts the site
        // into the state named in before.
        std::function<void(SectorActions&)> setup;
        const char* handler;
        BUILDINGSTATE before;
        const char* route;
        BUILDINGSTATE after;
        std::function<void(SectorActions&)> check;
        // True where the action must turn the site's rings back to zero: cancelling a construction
        // and starting a production. The other rows require that the rings are left as they were.
        bool ringsReset;
    };
    // ClickTryCancelNDis appears three times with three routes, so the state alone decides what it
    // sends. The balances tell where a value comes from. Each row starts with 5000 money and 40
    // fuel: a production costing 7 would leave 33 if counted locally, but the reply's 54 is
    // expected. The recall is the exception, adding 7 to the 40 itself.
    const Case cases[] = {
        {"construction cancelled", 1, [](SectorActions& t) { t.Row(1)->create_time = engine::Str(t.At(300)); },
         "ClickTryCancelNDis", BUILDINGSTATE::constructing, "user/user_building_create_cancel",
         BUILDINGSTATE::constructAble, [](SectorActions& t) { EXPECT_EQ(t.Store().User->money, 10000); }, true},
        {"production started", 3, [](SectorActions& t) { t.Built(3, 2000101); }, "ClickTryHarverst",
         BUILDINGSTATE::waitingWith, "user/user_building_production", BUILDINGSTATE::harvesting,
         [](SectorActions& t) { EXPECT_EQ(t.Store().User->current_fuel, 54); }, true},
        {"production cancelled", 3, [](SectorActions& t) { t.Built(3, 2000101, 1, 300); }, "ClickTryCancelNDis",
         BUILDINGSTATE::harvesting, "user/user_building_production_cancel", BUILDINGSTATE::waitingWith,
         [](SectorActions& t) { EXPECT_EQ(t.Store().User->current_fuel, 61); }, false},
        {"output collected", 3, [](SectorActions& t) { t.Built(3, 2000101, 1, -5); }, "ClickTryBuildNCompl",
         BUILDINGSTATE::harvested, "user/user_building_production_complete", BUILDINGSTATE::waitingWith,
         [](SectorActions& t) {
             // An ASSERT inside a lambda leaves only the lambda. That is enough to protect the
             // index on the next line, but the outer loop carries on.
             ASSERT_EQ(t.Store().List_User_Material.size(), 1u);
             EXPECT_EQ(t.Store().List_User_Material[0]->ea, 30);
             EXPECT_EQ(t.Store().User->money, 9000);
             EXPECT_FALSE(t.Sent("common/server_now_time").empty()) << "the clock read again";
             // Reading element 0 is allowed because the loop has already asserted exactly one
             // request on this route before it calls check.
             EXPECT_EQ(menutest::Field(t.Sent("user/user_building_production_complete")[0], "is_instantly_complete"), "0");
         },
         false},
        {"commander recalled", 2, [](SectorActions& t) { t.Built(2, 2000101); }, "ClickTryCancelNDis",
         BUILDINGSTATE::waitingWith, "user/user_building_cha_return", BUILDINGSTATE::waitingWithout,
         [](SectorActions& t) { EXPECT_EQ(t.Store().User->current_fuel, 40 + 7) << "the fuel comes back on the client"; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests and events pile up across rows otherwise. The exact counts would break, and the
        // clock request expected after collecting could be one left by an earlier row.
        rs.ClearRequests();
        raised.clear();
        Store().User->money = 5000;
        Store().User->current_fuel = 40;
        Store().List_User_Building = engine::List<UserBuilding_Info>::Empty();
        c.setup(*this);
        Show(c.soket);
        ASSERT_EQ(sector->State(), c.before);
        BuildingEff* rings = screen->sites[static_cast<size_t>(c.soket - 1)]->widgets._Effect;
        // The rings are turned to 45 degrees by hand, since a reset would be invisible on rings
        // that already stand at 0.
        for (engine::Transform* ring : rings->_Circles) ring->SetLocalEulerAngles({0, 0, 45});
        ASSERT_TRUE(sector->CallHandler(c.handler));
        Answered();
        const auto sent = Sent(c.route);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].fields.front().first, "user_id");
        EXPECT_EQ(Field(sent[0], "b_id"), sector->_BuildingInfo()->id.str());
        EXPECT_EQ(sent[0].fields.back().first, "session_id");
        EXPECT_EQ(sector->State(), c.after);
        ASSERT_EQ(raised.size(), 1u);
        c.check(*this);
        // Comparing the two truth values checks both directions: a missing reset fails, and so
        // does a reset in a row that must not have one.
        for (engine::Transform* ring : rings->_Circles)
            EXPECT_EQ(ring->localEulerAngles().z == 0, c.ringsReset) << "the selected site's rings";
    }
}

// StartDispatch is called with the commander's number directly, skipping the screen where one is
// chosen. The fuel falls from 40 to 33, the same 7 that a recall gives back.
TEST_F(SectorActions, ADispatchTakesTheFuelOnTheClient) {
    Store().User->current_fuel = 40;
    Built(1);
    Show(1);
    sector->StartDispatch(2000101);
    Answered();
    const auto sent = Sent("user/user_building_cha_dispatch");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "cha_seq"), "2000101");
    EXPECT_EQ(Store().User->current_fuel, 33);
    EXPECT_EQ(sector->State(), BUILDINGSTATE::waitingWith);
}

TEST_F(SectorActions, TheDispatchButtonOpensTheDispatchScreenForTheSelectedSite) {
    engine::GameObject* go = engine::GameObject::Create("StandInDispatch", screen->transform()->parent());
    go->SetActive(false);
    auto* dispatch = go->AddComponent<basetest::StandInDispatch>();
    PanelManager::Instance->SetPanel(Define::Panel::Dispatch, dispatch);
    Built(2);
    Show(2);
    ASSERT_EQ(sector->State(), BUILDINGSTATE::waitingWithout);
    ASSERT_TRUE(sector->CallHandler("ClickTryCancelNDis"));
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Dispatch));
    ASSERT_NE(dispatch->building, nullptr);
    EXPECT_EQ(dispatch->building->id, "bx0002");
    // The index counts from 0, so site 2 arrives as 1.
    EXPECT_EQ(dispatch->index, 1);
    // Opening the screen sends nothing; the dispatch request belongs to StartDispatch, once a
    // commander is known.
    EXPECT_TRUE(Routes().empty());
}

TEST_F(SectorActions, ThePaidButtonOpensTheConfirmationWithTheBoardsPrice) {
    struct Case {
        std::function<void(SectorActions&)> setup;
        HarvestPopup::STATE state;
    };
    const Case cases[] = {
        {[](SectorActions& t) { t.Row(1)->create_time = engine::Str(t.At(150)); }, HarvestPopup::STATE::build},
        {[](SectorActions& t) { t.Built(1, 2000101, 1, 150); }, HarvestPopup::STATE::produce},
    };
    for (const Case& c : cases) {
        // A popup left from the previous pass would make Popup() return the old confirmation with
        // its old state.
        PopupManager::Instance->CloseAllPopup();
        c.setup(*this);
        Show(1);
        // The gauge writes the price during a frame, so one has to pass before the board's text
        // can be compared with the popup's.
        w->h.StepFrames(1);
        ASSERT_TRUE(sector->CallHandler("ClickTryInsCompl"));
        HarvestPopup* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_State, c.state);
        EXPECT_EQ(popup->widgets._TextCrystal->text(), sector->widgets._TextInsCost->text()) << "one price";
        // With 150 seconds left, 2.5 minutes round to 2, the same rounding that the board's own
        // price table checks.
        EXPECT_EQ(popup->m_Cost, 2);
    }
}

}  // namespace
