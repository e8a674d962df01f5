/*
 * Drives PanelManager with logging panels in place of the real screens and checks which panel is
 * current, which are shown and in what order they are called. The panels write into one shared
 * call log, so the order can be compared across panels as well as within one. The Panels fixture
 * builds the store, event system, manager, popups and panels, steps one frame so that home opens,
 * then clears the log. Each test therefore starts on the home screen with an empty log, apart from
 * the sounds already played.
 */
#include "PanelTestSupport.h"

#include "ui/PanelManager.h"
#include "ui/PopupManager.h"

#include "net/Server.h"
#include "tests/net/NetTestSupport.h"

#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace engine;
using namespace paneltest;

namespace {

// Logs the country id and adds the stage id only when a row was passed, giving "Stage.SetInfo mp1"
// or "Stage.SetInfo mp101 st0001".
class StagePanel : public LoggingPanel, public IStageFeed {
public:
    void SetInfo(const std::string& countryID, const Ref<Stage_Info>& stage) override {
        calls->push_back("Stage.SetInfo " + countryID + (stage ? " " + stage->id : ""));
    }
};

class GoodsShopPanel : public LoggingPanel, public IGoodsShopFeed {
public:
    // Starts at a value no test expects, so a missing SetCurPanel call cannot pass for a real
    // panel number.
    int cur_panel = -100;
    void SetCurPanel(int p) override { cur_panel = p; }
    void SetResource(int index) override { calls->push_back("GoodsShop.SetResource " + std::to_string(index)); }
    // The overlay leaves the back key to the panel underneath.
    engine::Routine BackKey() override { return LogBack(calls, "GoodsShop.ignored"); }
};

// Keeps what it was given instead of logging it. SetCountryInfo puts 5 into select, so a test can
// tell an index that was never passed on, which leaves 5, from one applied afterwards.
class HarvestPanel : public LoggingPanel, public IHarvestFeed {
public:
    Ref<Country_Info> country;
    int select = 0;
    void SetCountryInfo(const Ref<Country_Info>& c) override {
        country = c;
        select = 5;  // as the board's own set-up for the country would
    }
    void SetSelectIndex(int index) override { select = index; }
};

// Holds the list it was handed, so data stays null until the manager delivers an answer.
class NewsPanel : public LoggingPanel, public INewsFeed {
public:
    Ref<NoticeList_Rp> data;
    void SetInfo(const Ref<NoticeList_Rp>& d) override { data = d; }
};

// Logs every feed call with the state as a number. The word "commander" is added only for a
// non-null character, which separates the two ways of opening the armory.
class ArmoryPanel : public LoggingPanel, public IArmoryFeed {
public:
    void SetState(ARMORY_STATE state, const Ref<UserCharInven_Info>& c) override {
        calls->push_back("SetState " + std::to_string(static_cast<int>(state)) + (c ? " commander" : ""));
    }
    void ResetList() override { calls->push_back("ResetList"); }
    void SetInfo() override { calls->push_back("SetInfo"); }
    void SetArmoryState(ARMORY_STATE state) override {
        calls->push_back("_ArmoryState " + std::to_string(static_cast<int>(state)));
    }
    void SetCurrArmory(const Ref<UserArmoryInven_Info>&) override { calls->push_back("SetCurrArmory"); }
};


// The members are public because the BackKeyGate cases reach them through a Panels reference,
// which protected access would not allow from a derived test. Members are destroyed in reverse
// order, so calls, services and store outlive the harness, and h is declared before the ui driver
// that refers to it.
class Panels : public ::testing::Test {
public:
    Calls calls;
    std::vector<std::string> logLines;
    FakeServices services;
    ServerData store;
    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    EventSystem* events = nullptr;
    PanelManager* pm = nullptr;
    PopupManager* popups = nullptr;
    LoggingPanel* main = nullptr;
    StagePanel* stage = nullptr;
    GoodsShopPanel* goods = nullptr;
    HarvestPanel* harvest = nullptr;
    NewsPanel* news = nullptr;
    ArmoryPanel* armory = nullptr;

    void SetUp() override {
        // The store's clock is re-read through the server; here the request is written down.
        ServerData::SetNowTimeRequest([this](bool showLoading, std::function<void(std::string)>) {
            calls.push_back(showLoading ? "RefrashTime overlay" : "RefrashTime");
        });
        // This pair of values lets the back key through; BackKeyGate shows that tuto_num 7 or
        // is_tuto 0 stops it.
        store.User = std::make_shared<User_Info>();
        store.User->is_tuto = 1;
        store.User->tuto_num = 8;
        // Points the global at a fixture member, so TearDown has to clear it before the fixture
        // goes away.
        ServerData::Instance = &store;
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        pm = GameObject::Create("PanelManager")->AddComponent<PanelManager>(events);
        popups = PopupManager::Create();
        main = MakePanel(&calls, "Main");
        stage = MakePanel<StagePanel>(&calls, "Stage");
        goods = MakePanel<GoodsShopPanel>(&calls, "GoodsShop");
        harvest = MakePanel<HarvestPanel>(&calls, "Harvest");
        news = MakePanel<NewsPanel>(&calls, "News");
        pm->SetPanel(Define::Panel::Main, main);
        pm->SetPanel(Define::Panel::Stage, stage);
        pm->SetPanel(Define::Panel::GoodsShop, goods);
        pm->SetPanel(Define::Panel::Harvest, harvest);
        pm->SetPanel(Define::Panel::News, news);
        armory = MakePanel<ArmoryPanel>(&calls, "Armory");
        pm->SetPanel(Define::Panel::Armory, armory);
        h.Step();  // the first frame opens the home screen
        // Drops the entries of the home screen's opening, so tests can compare the whole log. The
        // played sounds are not cleared, as the first test reads them.
        calls.clear();
    }
    // The clock request, and the log sink in the test that sets one, capture this fixture. Both
    // are replaced with empty functions so that neither is called after it is destroyed.
    void TearDown() override {
        ServerData::SetNowTimeRequest({});
        ServerData::Instance = nullptr;
        Log::SetSink({});
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(calls.begin(), calls.end(), entry)); }
};

TEST_F(Panels, TheFirstFrameOpensHomeWithItsMusicAtFortyFramesAndAHalfCentimetreDrag) {
    EXPECT_EQ(pm->Cur_Panel, 1);
    EXPECT_EQ(pm->GetPanel(), main);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    ASSERT_EQ(services.sound.played.size(), 1u);
    EXPECT_EQ(services.sound.played[0], "bgm M02 0.000000");
    EXPECT_EQ(PanelManager::Instance, pm);
    EXPECT_EQ(Application::targetFrameRate(), 40);
    EXPECT_TRUE(Application::keepScreenOn());
    // 0.5 cm at 160 dpi is 31.5 pixels, truncated.
    EXPECT_EQ(events->pixelDragThreshold(), static_cast<int>(0.5f * Application::dpi() / 2.54f));
    // The line above follows whatever dpi is reported; this one pins the number, so a change in
    // the reported dpi is noticed too.
    EXPECT_EQ(events->pixelDragThreshold(), 31);

    // Opening home while it is already current must not start its music again, so the count stays
    // at one.
    pm->OpenMain(0);
    EXPECT_EQ(services.sound.played.size(), 1u);
}

// Init appears only at the first opening. Opening the current panel again logs Pause and Resume on
// the same panel, without Init and without SetInfo, because OpenPanel carries no stage data.
TEST_F(Panels, SwitchingHidesTheOldPanelFirstAndReopeningRunsPauseThenResume) {
    pm->OpenStage("mp1", nullptr);
    EXPECT_EQ(calls, (Calls{"Main.Pause", "Stage.Init", "Stage.Resume", "Stage.SetInfo mp1"}));
    EXPECT_FALSE(main->gameObject()->activeSelf());
    EXPECT_EQ(pm->Cur_Panel, 6);
    calls.clear();
    pm->OpenPanel(Define::Panel::Stage);
    EXPECT_EQ(calls, (Calls{"Stage.Pause", "Stage.Resume"}));
    EXPECT_TRUE(stage->gameObject()->activeSelf());
}

TEST_F(Panels, TheGoodsShopOverlayLeavesTheHomeScreenCurrent) {
    pm->OpenGoodsShop(3);
    EXPECT_EQ(pm->Cur_Panel, 1);
    EXPECT_EQ(pm->GetPanel(), main);
    EXPECT_EQ(pm->GetPanel(22), goods);
    // The shop is told the number of the panel beneath it, here 1 for home, while Cur_Panel keeps
    // that value.
    EXPECT_EQ(goods->cur_panel, 1);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_TRUE(goods->gameObject()->activeSelf());
    EXPECT_EQ(calls, (Calls{"GoodsShop.Init", "GoodsShop.Resume", "GoodsShop.SetResource 3"}));

    // Both see the back key; the overlay's routine leaves it to the panel underneath.
    ui.PressBack();
    EXPECT_EQ(Count("Main.BackKey"), 1);
    EXPECT_EQ(Count("GoodsShop.ignored.BackKey"), 1);

    // Switching the panel underneath keeps the overlay shown.
    pm->OpenStage("mp1", nullptr);
    EXPECT_TRUE(goods->gameObject()->activeSelf());
    EXPECT_EQ(pm->Cur_Panel, 6);

    calls.clear();
    // Panel 22 is the goods shop, and this route opens it with resource 4 instead of an index
    // chosen by the caller.
    pm->OpenNewsToPanel(22);
    EXPECT_EQ(calls.back(), "GoodsShop.SetResource 4");
}

// The flag covers one round trip: leaving home skips Pause, returning skips Resume and clears the
// flag. The counts run over the whole test, so a total of 1 after the second trip means that the
// first added nothing.
TEST_F(Panels, PreservationSkipsOneHideAndShow) {
    main->isPreservation = true;
    pm->OpenStage("mp1", nullptr);
    pm->OpenMain(0);
    EXPECT_EQ(Count("Main.Pause"), 0);
    EXPECT_EQ(Count("Main.Resume"), 0);
    EXPECT_FALSE(main->isPreservation);
    pm->OpenStage("mp1", nullptr);
    pm->OpenMain(0);
    EXPECT_EQ(Count("Main.Pause"), 1);
    EXPECT_EQ(Count("Main.Resume"), 1);
}

// Each case changes one condition from a state in which the back key works and tells whether the
// current panel's BackKey still runs. A missing user record does not block it.
TEST_F(Panels, BackKeyGate) {
    struct Case {
        const char* name;
        std::function<void(Panels&)> arrange;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"nothing in the way", [](Panels&) {}, true},
        {"popup on the stack", [](Panels& f) { f.popups->Stack_Popup.push_back(0); }, false},
        {"alert shown", [](Panels& f) { f.popups->OpenAlert("", "hello"); }, false},
        {"input off", [](Panels& f) { f.events->gameObject()->SetActive(false); }, false},
        {"tuto_num 7", [](Panels& f) { f.store.User->tuto_num = 7; }, false},
        {"is_tuto 0", [](Panels& f) { f.store.User->is_tuto = 0; }, false},
        {"no user record", [](Panels& f) { f.store.User = nullptr; }, true},
        {"tutorial go-to and guide",
         [](Panels& f) {
             // Both flags are needed to block the key; the next case sets goTo alone and the key
             // goes through.
             f.services.tutorial.goTo = true;
             f.services.tutorial.trigger = true;
         },
         false},
        {"tutorial go-to alone", [](Panels& f) { f.services.tutorial.goTo = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may have changed is restored before the next arrange, including the
        // event object switched off by "input off" and the user record set to null. The log is
        // cleared as well, so the count covers this one press.
        services.tutorial = {};
        popups->Stack_Popup.clear();
        popups->CloseAlert();
        store.User = std::make_shared<User_Info>();
        store.User->is_tuto = 1;
        store.User->tuto_num = 8;
        events->gameObject()->SetActive(true);
        calls.clear();
        c.arrange(*this);
        ui.PressBack();
        EXPECT_EQ(Count("Main.BackKey"), c.starts ? 1 : 0);
    }
}

TEST_F(Panels, StageOpensItsHelpPageOnlyForMapsAboveNinetyNine) {
    struct Case {
        const char* country;
        bool help;
    };
    // The pair mp100 and mp99 marks the limit and also needs a numeric comparison: as text, "mp99"
    // sorts after "mp100".
    for (Case c : {Case{"mp101", true}, Case{"mp100", true}, Case{"mp99", false}, Case{"mp1", false}}) {
        SCOPED_TRACE(c.country);
        services.popups.helps.clear();
        auto row = std::make_shared<Stage_Info>();
        row->id = "st0001";
        pm->OpenStage(c.country, row);
        EXPECT_EQ(calls.back(), std::string("Stage.SetInfo ") + c.country + " st0001");
        EXPECT_EQ(services.popups.helps, c.help ? std::vector<std::string>{"pt0012"} : std::vector<std::string>{});
    }
}

TEST_F(Panels, HarvestRefreshesTheClockFirstAndTakesTheStoresCountryRow) {
    auto stored = std::make_shared<Country_Info>();
    stored->id = "mp0003";
    // A row with another id comes first, so the right row has to be found by id and not by
    // position.
    store.List_Country.push_back(std::make_shared<Country_Info>());
    store.List_Country.push_back(stored);
    // A copy with the same id but a different address. The check on harvest->country compares
    // pointers, so it holds only if the manager hands over the store's row and not the argument.
    auto passed = std::make_shared<Country_Info>(*stored);

    pm->OpenHarvest(passed, -1);
    EXPECT_EQ(calls.front(), "RefrashTime overlay");
    EXPECT_EQ(calls[1], "Main.Pause");
    EXPECT_EQ(harvest->country, stored);
    // An index of -1 means no selection is passed on, so the 5 from SetCountryInfo remains. The
    // second opening passes 2, which must replace it.
    EXPECT_EQ(harvest->select, 5);
    EXPECT_EQ(services.popups.helps, std::vector<std::string>{"pt0009"});

    pm->OpenHarvest(passed, 2);
    EXPECT_EQ(harvest->select, 2);
}

// SetUp registers no panel 9 or 19, so these openers have nothing to show. The repeated OpenCraft
// adds no second line, while the other panel gets its own, which makes two lines for three calls.
// The empty call log shows that home was not even paused.
TEST_F(Panels, AnOpenerWithoutItsScreenLogsOnceAndOpensNothing) {
    Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    pm->OpenCraft();
    pm->OpenCraft();
    pm->OpenGachaEff({"a"}, "b");
    EXPECT_EQ(pm->Cur_Panel, 1);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_TRUE(services.popups.helps.empty());
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("panel 9"), std::string::npos);
    EXPECT_NE(logLines[1].find("panel 19"), std::string::npos);
}

TEST_F(Panels, NoticeLinkToTheNewsOpensItOnlyWhenTheListArrives) {
    tools::RecordedServer rs;
    ASSERT_TRUE(rs.Start());
    nettest::ConfigureServer(rs);
    rs.SetAnswer("common/notice_list", R"({"ErrorCode":100,"msg":"","data":[{"news_href":7}]})");
    h.SetWallTimePerFrame(std::chrono::microseconds(500));
    Server::Spawn();
    ServerData::Instance = &store;  // the fixture's store, not the new server's

    pm->OpenNewsToPanel(8);
    EXPECT_EQ(pm->Cur_Panel, 1) << "nothing opens before the answer";
    ASSERT_TRUE(h.RunUntil([&] { return pm->Cur_Panel == 8; }, 20, "the notice list"));
    ASSERT_NE(news->data, nullptr);
    ASSERT_EQ(news->data->data.size(), 1u);
    EXPECT_EQ(news->data->data[0]->news_href, 7);

    // Panel 6 needs no list, so it opens within the call. The last entry is Resume and not
    // SetInfo, as this route passes no stage data.
    pm->OpenNewsToPanel(6);
    EXPECT_EQ(pm->Cur_Panel, 6);
    EXPECT_EQ(calls.back(), "Stage.Resume");
}

}  // namespace

namespace {

// With a commander the asked state has no effect: Main and Compose both end in SetState 4. Without
// one the list is rebuilt, and a state call follows for Decompose but not for Main.
TEST_F(Panels, ArmoryEquipsForAGivenCommanderOrRebuildsItsListInTheAskedState) {
    struct Case {
        ARMORY_STATE state;
        bool commander;
        Calls feed;
    };
    const std::vector<Case> cases = {
        {ARMORY_STATE::Main, true, {"SetState 4 commander"}},
        {ARMORY_STATE::Compose, true, {"SetState 4 commander"}},
        {ARMORY_STATE::Main, false, {"ResetList", "SetInfo"}},
        {ARMORY_STATE::Decompose, false, {"ResetList", "SetInfo", "_ArmoryState 3"}},
    };
    for (const Case& c : cases) {
        // Doubling the state leaves room for the flag, so each combination gets its own number:
        // Decompose without a commander gives 3 * 2 + 0 = 6.
        SCOPED_TRACE(static_cast<int>(c.state) * 2 + c.commander);
        // Returns home first, so every case opens the armory from another panel and not on top of
        // itself.
        pm->OpenMain(0);
        calls.clear();
        pm->OpenArmory(c.state, c.commander ? std::make_shared<UserCharInven_Info>() : nullptr);
        // Stops the test before the iterator subtraction below could reach in front of the log's
        // beginning.
        ASSERT_GE(calls.size(), c.feed.size());
        // Compares only the end of the log, because the entries before it differ: Init is logged
        // on the first opening alone.
        EXPECT_EQ(Calls(calls.end() - static_cast<long>(c.feed.size()), calls.end()), c.feed);
        // The entry just before the feed must be Resume, so the data reaches a panel that has
        // already been resumed.
        EXPECT_EQ(calls[calls.size() - c.feed.size() - 1], "Armory.Resume");
    }
}

}  // namespace
