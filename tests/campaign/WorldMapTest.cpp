// The world map of the sample game's home screen: the countries opened by cleared stages, the
// centring on the current stage's country, the battle button's stage, pinch zoom, selection and
// the culling of markers out of view.
#include "tests/campaign/WorldMapFixture.h"

#include "campaign/EventStagePanel.h"
#include "ui/UiServices.h"
#include "ui/widgets/MultiTouchFinder.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace {

using worldtest::WorldMapTest;
using stagetest::Key;
namespace rules = Define::StageRules;

// Nine markers in a fixed order: the three countries at positions 0 to 2, then six other maps. The
// order is part of the contract, because the country test pairs m_Items[i] with _CountryHolder[i]
// and the selection test takes holder 1 for mp0002.
TEST_F(WorldMapTest, TheHomeScreenHoldsOneMarkerPerCountryThenTheSixSpecialMaps) {
    WorldMap* map = Map();
    ASSERT_NE(map, nullptr);
    std::vector<std::string> ids;
    for (const WorldItem* item : map->m_Items) ids.push_back(item->map_id);
    EXPECT_EQ(ids, (std::vector<std::string>{"mp0001", "mp0002", "mp0003", "mp0101", "mp0102", "mp0103", "mp0104", "mp0107",
                                             "mp0110"}));
    // The label of a country marker carries its number, while a special map shows a common caption
    // instead of a number.
    EXPECT_EQ(Item("mp0003")->_Text_Stage->text(), "Stage 3");
    EXPECT_EQ(Item("mp0104")->_Text_Stage->text(), "Event Stage");
    // Named with the text sheet in force.
    Item("mp0104")->SetInfo("mp0104");
    EXPECT_EQ(Item("mp0104")->_Text_Name->text(), Shown("채석장"));
    // A lookup for an id without a marker gives null, and the fixture's Item passes that null on,
    // so the tests dereference it only for ids in the list above.
    EXPECT_EQ(map->FindItem("mp0004"), nullptr);
}

// Each case rebuilds the stage rows and the upgrade table, locks the three markers by hand, runs
// the opening rule once and compares both the button state and the tint. A country opens when ten
// stages of difficulty df0001 are cleared in the one before it and it has upgrade rows of its own;
// mp0001 needs neither.
TEST_F(WorldMapTest, CountriesOpenByTenClearedNormalStagesOfTheCountryBefore) {
    struct Case {
        const char* what;
        int normal1;  // normal stages of mp0001 cleared
        int hard1;    // hard stages of mp0001 cleared
        int normal2;
        bool dropNextUpgrade;  // mp0002's country upgrade rows taken out of the table
        // Expected state of m_Items[0] to m_Items[2], in that order.
        std::vector<bool> open;
    };
    const Case cases[] = {
        {"a new player", 0, 0, 0, false, {true, false, false}},
        {"nine normal stages", 9, 0, 0, false, {true, false, false}},
        {"ten normal stages", 10, 0, 0, false, {true, true, false}},
        {"hard stages do not count", 9, 10, 0, false, {true, false, false}},
        {"ten, but the next country has no upgrade rows", 10, 0, 0, true, {true, false, false}},
        {"ten of the second country", 10, 0, 10, false, {true, true, true}},
    };
    // Kept so that every case can filter from the full table and the last line can put it back;
    // without it the case that drops mp0002 would also lock that country in the case after it.
    const auto upgrades = Store().List_CountryUp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoStages();
        ClearStages("mp0001", "df0001", c.normal1);
        // Ten hard stages with nine normal ones must leave mp0002 locked, so the count may not mix
        // difficulties.
        ClearStages("mp0001", "df0002", c.hard1);
        ClearStages("mp0002", "df0001", c.normal2);
        Store().List_CountryUp = engine::List<CountryUp_Info>::Empty();
        for (const auto& u : upgrades)
            if (!c.dropNextUpgrade || u->map_id != "mp0002") Store().List_CountryUp.push_back(u);
        // Opened countries stay open within a showing; each case starts from locked markers.
        for (const char* id : {"mp0001", "mp0002", "mp0003"}) Item(id)->SetInteractable(false);
        // Called directly instead of through a new showing, so the result depends only on the rows
        // just written and the locks just set. It has to come after both.
        Map()->SetClickAbleItem();
        for (size_t i = 0; i < c.open.size(); ++i) {
            const WorldItem* item = Map()->m_Items[i];
            EXPECT_EQ(item->Interactable(), c.open[i]) << item->map_id;
            // The tint is a second sign of the same rule: the holder of an open country takes
            // clearColor and a locked one stays opaque white.
            const engine::Color tint = Map()->_CountryHolder[i]->GetComponent<engine::RawImage>()->color();
            EXPECT_EQ(tint, c.open[i] ? WorldMap::clearColor : engine::Color(1, 1, 1, 1)) << item->map_id;
        }
    }
    Store().List_CountryUp = upgrades;
}

// Shows the screen twice, first with ten cleared stages and then with none. mp0002 opens on the
// first showing and must survive the second, which is why the table test above has to lock its
// markers itself before each case.
TEST_F(WorldMapTest, OpenCountriesStayOpenWhenTheRowsGoAway) {
    ClearStages("mp0001", "df0001", 10);
    ShowHomeAgain();
    ASSERT_TRUE(Item("mp0002")->Interactable());
    NoStages();
    ShowHomeAgain();
    EXPECT_TRUE(Item("mp0002")->Interactable()) << "the rule only ever opens";
}

// The view follows the map that the current stage belongs to, whatever its difficulty: the hard
// stage st1003 leads to mp0001 just as a normal one would. Without a current row the first country
// is centred. InView adds up the offsets of content, item parent and marker, so a centred marker
// comes out at 0, 0.
TEST_F(WorldMapTest, EveryShowingCentresOnTheCountryOfTheCurrentStage) {
    WorldMap* map = Map();
    struct Case {
        const char* current;  // nullptr: no row is current
        const char* country;
    };
    for (const Case& c : {Case{nullptr, "mp0001"}, Case{"st0013", "mp0002"}, Case{"st1003", "mp0001"}, Case{"st0022", "mp0003"}}) {
        SCOPED_TRACE(c.country);
        NoStages();
        ClearStages("mp0001", "df0001", 10);
        ClearStages("mp0001", "df0002", 3);
        ClearStages("mp0002", "df0001", 10);
        ClearStages("mp0003", "df0001", 2);
        // SetCurrent writes the mark on each row, 1 for the match and 0 for the rest, but it can
        // only mark rows already in the store. It must therefore follow the clears, and a stage
        // named in the table has to be among those cleared.
        SetCurrent(c.current ? c.current : "");
        // Opened without the Settle that ShowHomeAgain adds: the position is compared before the
        // test steps a frame, so the centring has to be in place at once and may not be an
        // animation.
        PanelManager::Instance->OpenMain(0);
        const engine::Vec2 at = InView(Item(c.country));
        EXPECT_NEAR(at.x, 0, 0.01f);
        EXPECT_NEAR(at.y, 0, 0.01f);
        EXPECT_EQ(map->GetSelectedItem(), nullptr) << "a showing starts without a selection";
        EXPECT_FALSE(map->_RectDetail->gameObject()->activeSelf());
        w->h.StepFrames(1);
    }
}

// Sets up cleared rows, current stage and preferred difficulty, then presses the battle button for
// one map. The current stage wins if it lies on that map; otherwise the last cleared stage of the
// preferred difficulty is used, normal when none is stored. A daily map takes its last cleared
// stage whatever the preference, so st0902 is expected despite df0001.
TEST_F(WorldMapTest, TheBattleButtonOpensTheStageScreenOnTheRightStage) {
    // A daily map with a normal and a hard stage, in code.
    AddStage("st0001", "st0901", "mp0101");
    AddStage("st1001", "st0902", "mp0101");
    struct Case {
        const char* what;
        const char* map;
        // Rows are added in this order. The third case puts st0003 before st0002 and still expects
        // st0003, so "last" means the highest id and not the newest row.
        std::vector<std::string> cleared;
        const char* current;
        const char* diff;  // the preferred difficulty; nullptr: none stored
        const char* stage;  // the stage handed to the stage screen; nullptr: none
    };
    const Case cases[] = {
        {"no cleared stage", "mp0001", {}, nullptr, nullptr, nullptr},
        {"the current stage on this map", "mp0001", {"st0001", "st0002", "st0003"}, "st0002", nullptr, "st0002"},
        {"current elsewhere: the last normal one", "mp0001", {"st0001", "st0003", "st0002", "st1001", "st0011"}, "st0011",
         nullptr, "st0003"},
        {"current elsewhere: the last hard one", "mp0001", {"st0001", "st0002", "st1001", "st1002", "st0011"}, "st0011",
         "df0002", "st1002"},
        {"current elsewhere, nothing of that difficulty", "mp0001", {"st0001", "st0011"}, "st0011", "df0002", nullptr},
        {"a daily map: any difficulty", "mp0101", {"st0001", "st0901", "st0902"}, "st0001", "df0001", "st0902"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoStages();
        for (const std::string& id : c.cleared) Clear(id, 0);
        SetCurrent(c.current ? c.current : "");
        if (c.diff) {
            engine::Prefs::SetString(Key::SelectDiff, c.diff);
        } else {
            // NoStages only empties the stage rows. The preference lives in Prefs and has to be
            // removed separately, or an earlier value would decide this case.
            engine::Prefs::DeleteKey(Key::SelectDiff);
        }
        PanelManager::Instance->OpenMain(0);
        // A new showing has no selected marker, so the map is set by hand; BattleClick works from
        // this id, the same field that selecting a marker fills.
        Map()->_CountryID = c.map;
        Map()->BattleClick();
        w->h.StepFrames(1);
        ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Stage));
        EXPECT_EQ(Stage()->_CountryID(), c.map);
        // Compares only whether a stage was handed over. As an assert it also ends the test on a
        // mismatch, so the id below is read only from a stage that exists.
        ASSERT_EQ(Stage()->stage_info != nullptr, c.stage != nullptr);
        if (c.stage) {
            EXPECT_EQ(Stage()->stage_info->id, c.stage);
        }
    }
}

// For these three ids the battle button leads to the chooser panel and not to the stage screen.
// The title must be the group's own text and the first entry must carry the group's id, so a
// chooser still filled for the previous group would fail.
TEST_F(WorldMapTest, TheEventGroupsBattleButtonOpensTheChooserOfThatGroup) {
    Clear("st0015", 1);
    for (const auto& [id, key] : {std::pair{"mp0104", "채석장"}, std::pair{"mp0107", "신비의 섬"}, std::pair{"mp0110", "연구소"}}) {
        SCOPED_TRACE(id);
        // The previous turn ended on the chooser, so each one goes back to the home screen first.
        PanelManager::Instance->OpenMain(0);
        Map()->_CountryID = id;
        Map()->BattleClick();
        ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::EventStage));
        // GetPanel hands out a general panel type; the cast gives null if another kind of panel is
        // open, which the assert catches before the widgets are read.
        auto* chooser = dynamic_cast<EventStagePanel*>(PanelManager::Instance->GetPanel());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->widgets._Text_Back->text(), Shown(key));
        EXPECT_EQ(chooser->widgets._EventItem[0]->map_id, id);
    }
}

// Drives the touch finder's callback directly with pinch ratios, first with is_tuto at 0, where
// nothing may change, then at 1. Content size, map scale and marker positions must all follow the
// same zoom, while the spot under the view's centre stays put.
TEST_F(WorldMapTest, PinchZoomsOnlyAfterTheTutorialAndKeepsThePointUnderTheCentre) {
    WorldMap* map = Map();
    // Moved off centre on purpose: at 0, 0 the centre would keep its place even if the zoom forgot
    // to correct the position.
    map->_Content->SetAnchoredPosition({120, -80});
    const engine::Vec2 size = map->_Content->size();
    // The point under the centre as a fraction of the content size. Zooming by 2.2 should turn the
    // offset 120, -80 into 264, -176, which over the enlarged size gives the same fraction.
    const engine::Vec2 focus{-120 / size.x, 80 / size.y};

    Store().User->is_tuto = 0;
    map->_MultiTouchFinder->_Ratio(2);
    EXPECT_EQ(map->m_ZoomSize, 1) << "the tutorial keeps the map at its zoom";
    EXPECT_EQ(map->_Content->size().x, size.x);

    Store().User->is_tuto = 1;
    map->_MultiTouchFinder->_Ratio(1.5f);
    // The second ratio replaces the first: after 1.5 and 2.2 the zoom is 2.2, not the product 3.3.
    map->_MultiTouchFinder->_Ratio(2.2f);
    EXPECT_FLOAT_EQ(map->m_ZoomSize, 2.2f);
    EXPECT_FLOAT_EQ(map->_Content->size().x, size.x * 2.2f);
    EXPECT_FLOAT_EQ(map->_Map->localScale().x, 2.2f);
    const engine::Vec3 at = map->_Content->localPosition();
    EXPECT_NEAR(-at.x / map->_Content->size().x, focus.x, 1e-5);
    EXPECT_NEAR(-at.y / map->_Content->size().y, focus.y, 1e-5);
    const WorldItem* first = Item("mp0001");
    // The marker is placed from its original position times the zoom, so several zoom steps in a
    // row do not pile up.
    EXPECT_NEAR(first->transform()->localPosition().x, first->m_OriginPos.x * 2.2f, 1e-3) << "markers follow the zoom";
}

// Follows one selection through its life: a first marker, a switch while the view is still moving,
// the settled end state, a repeated tap on the same marker and a press on the bare map. The steps
// build on each other, so their order matters.
TEST_F(WorldMapTest, SelectingZoomsScrollsAndUnrollsTheBoxReselectingRestartsAndTheBareMapClears) {
    ClearStages("mp0001", "df0001", 10);
    ShowHomeAgain();
    WorldMap* map = Map();
    WorldItem* first = Item("mp0001");
    WorldItem* second = Item("mp0002");
    ASSERT_TRUE(second->Interactable());

    ASSERT_TRUE(d->Tap(first->_Button));
    EXPECT_EQ(map->GetSelectedItem(), first);
    EXPECT_EQ(map->_CountryID, "mp0001");
    EXPECT_EQ(map->_RectDetail->parent(), first->transform()) << "the box hangs under the marker";
    EXPECT_EQ(first->_ImageFlag->transform()->localScale().x, 1.5f);
    EXPECT_TRUE(first->_Obj_TextBox->activeSelf());
    EXPECT_TRUE(map->Zooming());
    w->h.StepFrames(3);
    // Confirms that the movement is unfinished, as the next step is about changing the target in
    // the middle of it.
    EXPECT_TRUE(map->GoingTo()) << "still on its way";

    // Another marker while the routines run (it may lie under the box by now): everything moves to it.
    second->ButtonClick();
    EXPECT_EQ(map->GetSelectedItem(), second);
    // The former marker is remembered, and its enlarged flag and text box are put back at once
    // rather than when the movement ends.
    EXPECT_EQ(map->preItem, first);
    EXPECT_EQ(first->_ImageFlag->transform()->localScale().x, 1);
    EXPECT_FALSE(first->_Obj_TextBox->activeSelf());
    EXPECT_EQ(map->_RectDetail->parent(), second->transform());
    EXPECT_EQ(map->_Rect_NomalMask->sizeDelta().y, 0) << "the box unrolls afresh";
    // Long enough for the zoom, the scrolling and the unrolling box to finish; the values below
    // are those of the resting state.
    w->h.StepSeconds(3);
    EXPECT_FALSE(map->Zooming());
    EXPECT_NEAR(map->m_ZoomSize, WorldMap::kSelectZoom, 0.01f);
    // 310 is the height of the fully unrolled box, which starts from 0.
    EXPECT_EQ(map->_Rect_NomalMask->sizeDelta().y, 310);
    const engine::Vec2 at = InView(second);
    EXPECT_NEAR(at.x, 0, 0.5f);
    EXPECT_NEAR(at.y, WorldMap::kGoToRise, 0.5f) << "the marker stands above the centre, over its box";
    EXPECT_TRUE(map->_Rect_Vertical->gameObject()->activeSelf());
    // Holder 1 belongs to mp0002, the second marker, so the vertical line has to stand at that
    // country's position.
    EXPECT_FLOAT_EQ(map->_Rect_Vertical->anchoredPosition().x, map->_CountryHolder[1]->anchoredPosition().x);
    EXPECT_FALSE(map->_ScrollRect->enabled()) << "no dragging while a box is open";

    // The same marker again changes nothing.
    const engine::Vec2 content = map->_Content->anchoredPosition();
    ASSERT_TRUE(d->Tap(second->_Button));
    w->h.StepFrames(1);
    // One frame after a restart the box would still be far from its full height, so 310 here shows
    // that the tap did not start it again.
    EXPECT_EQ(map->_Rect_NomalMask->sizeDelta().y, 310);
    EXPECT_FALSE(map->Zooming());
    EXPECT_EQ(map->_Content->anchoredPosition().x, content.x);

    // A press on the bare map clears the selection.
    engine::Vec2 bare{-1, -1};
    // Looks for a point where a press would hit the map itself and no marker or box, in steps of
    // 20 units. A negative x means nothing found yet; both loop conditions test it, so the search
    // ends at the first hit.
    for (float x = 40; x < 540 && bare.x < 0; x += 20)
        for (float y = 200; y < 760 && bare.x < 0; y += 20)
            if (engine::testing::UiDriver::TargetAt({x, y}) == map->_Map->gameObject()) bare = {x, y};
    ASSERT_GE(bare.x, 0) << "some bare map in view";
    d->TapAt(bare);
    w->h.StepFrames(1);
    EXPECT_EQ(map->GetSelectedItem(), nullptr);
    EXPECT_FALSE(map->_RectDetail->gameObject()->activeSelf());
    EXPECT_FALSE(map->_Rect_Vertical->gameObject()->activeSelf());
    // Besides being hidden, the two guide lines are moved away to fixed places, the vertical one
    // to x -1500 and the horizontal one to y 850.
    EXPECT_EQ(map->_Rect_Vertical->localPosition().x, -1500);
    EXPECT_EQ(map->_Rect_Horizontal->localPosition().y, 850);
    EXPECT_EQ(second->_ImageFlag->transform()->localScale().x, 1);
    EXPECT_EQ(map->_CountryID, "mp0002") << "the buttons keep the last marker";
    // The selection is gone after one frame, but the zoom back to 1 takes time, and dragging is
    // checked only once that is over.
    w->h.StepSeconds(2);
    EXPECT_NEAR(map->m_ZoomSize, 1, 0.01f);
    EXPECT_TRUE(map->_ScrollRect->enabled());
}

// DisableClick is what a locked marker answers with: an alert appears and the selection stays
// empty.
TEST_F(WorldMapTest, ALockedMarkerIsNotSelected) {
    NoStages();
    ShowHomeAgain();
    ASSERT_FALSE(Item("mp0003")->Interactable());
    Item("mp0003")->DisableClick();
    EXPECT_EQ(Map()->GetSelectedItem(), nullptr);
    EXPECT_NE(AlertText(), "<none>");
}

// Slides the content so that a marker lands just inside or just on the margin around the view and
// looks at whether its object is active. A country marker is switched off and on again by its
// distance; the mp0104 marker stays on even 400 units out.
TEST_F(WorldMapTest, MarkersFiftyUnitsBeyondTheViewAreSwitchedOffButNotTheSpecialOnes) {
    WorldMap* map = Map();
    // With free movement the scroll view does not pull the content back when it is pushed far past
    // its edges.
    map->_ScrollRect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    WorldItem* first = Item("mp0001");
    WorldItem* daily = Item("mp0104");
    const engine::Rect view = map->_Viewport->rect();
    // Solves for the content position: marker x is content plus parent plus own offset, so the
    // content goes to x minus the other two. The frame afterwards gives the culling a chance to
    // run.
    auto putAt = [&](const WorldItem* item, float x) {
        const float offset = map->_ItemParent->localPosition().x + item->transform()->localPosition().x;
        map->_Content->SetAnchoredPosition({x - offset, map->_Content->anchoredPosition().y});
        w->h.StepFrames(1);
    };
    const float right = view.x + view.width;
    putAt(first, right + 49);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    putAt(first, right + 50);
    // The limit itself counts as outside: 49 units past the edge is still shown, 50 is not.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    putAt(first, view.x - 49);
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "back within the margin";
    putAt(daily, right + 400);
    EXPECT_TRUE(daily->gameObject()->activeSelf());
}

// The rows go in as st0003, st0001, st1002, so the expected answers come from id order and not
// from the order of the clears. Without a difficulty the hard stage is last, as st1002 sorts after
// st0003.
TEST_F(WorldMapTest, TheQueriesReadTheStoreInIdOrder) {
    NoStages();
    for (const char* id : {"st0003", "st0001", "st1002"}) Clear(id, 0);
    EXPECT_EQ(WorldMap::GetLastStage("mp0001")->id, "st1002");
    EXPECT_EQ(WorldMap::GetLastStage("mp0001", "df0001")->id, "st0003");
    EXPECT_EQ(WorldMap::GetLastStage("mp0002"), nullptr);
    EXPECT_EQ(WorldMap::GetLastStage(""), nullptr);
    EXPECT_EQ(WorldMap::GetUserStageList("mp0001", "df0001").size(), 2u);
    // The index starts at 0, so the third stage gives 2; a null row gives -1.
    EXPECT_EQ(WorldMap::GetStageIndex(StageRow("st0003")), 2);
    EXPECT_EQ(WorldMap::GetStageIndex(nullptr), -1);
}

// The whole path by real taps, without setting _CountryID by hand: selecting the marker has to
// supply the map that the battle button opens.
TEST_F(WorldMapTest, HomeToTheFirstCountrysMarkerToItsBattleButtonToItsStageScreen) {
    WorldItem* first = Item("mp0001");
    ASSERT_TRUE(first->Interactable()) << "the first country is always open";
    ASSERT_TRUE(d->Tap(first->_Button));
    // Gives the box under the marker time to unroll, so that its battle button can be tapped.
    w->h.StepSeconds(1);
    ASSERT_TRUE(d->Tap(Map()->_ButtonBattle));
    w->h.StepFrames(2);
    ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Stage));
    EXPECT_EQ(Stage()->_CountryID(), "mp0001");
    EXPECT_EQ(Stage()->widgets._StageBoard->_StageInfo()->id, "st0001") << "a new player starts on the first stage";
    EXPECT_EQ(AlertText(), "<none>");
}

}  // namespace

namespace {

using worldtest::WorldMapTest;

// Calls the handler by its name and expects the home screen to stay open. The log must receive at
// least one line, and none at Error or above.
TEST_F(WorldMapTest, TheBaseButtonAsksForTheCountrysBaseWithoutAnErrorWhileNoBaseScreenExists) {
    std::vector<engine::LogLevel> levels;
    // Keeps only the level of each line, since the wording does not matter to the checks.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { levels.push_back(level); });
    Map()->_CountryID = "mp0001";
    ASSERT_TRUE(Map()->CallHandler("HarvestClick")) << "the tutorial presses it by name";
    engine::Log::SetSink({});
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    EXPECT_FALSE(levels.empty()) << "the missing base screen is said once";
    for (engine::LogLevel level : levels) EXPECT_LT(level, engine::LogLevel::Error);
}

}  // namespace

namespace {

using worldtest::WorldMapTest;

// A tutorial manager whose one-time guide runs or not.
class Guides : public ui::TutorialGuides {
public:
    // Read on each IsTriggerIng call, so a test can switch the guide on or off without registering
    // a new object.
    bool running = false;
    bool IsGoToIng() const override { return false; }
    bool IsTriggerIng() const override { return running; }
    bool CheckSaveTrigger(int) const override { return true; }
    void SetTrigger(int, const std::string&) override {}
    void SetGoToUI() override {}
};

// Starts a selection, presses somewhere neutral while the view is moving and compares the movement
// with the guide flag: without a guide both zoom and scrolling stop, with one they go on. In both
// cases the selected marker is kept.
TEST_F(WorldMapTest, APressTakesOverFromTheMovementUnlessAGuideRuns) {
    Guides guides;
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "a guide runs" : "no guide");
        // A new showing drops the selection of the previous turn, so the click below really starts
        // a movement again.
        ShowHomeAgain();
        guides.running = guide;
        // Registered for this turn of the loop only, after the home screen has been shown.
        engine::ScopedService<ui::TutorialGuides> registered{&guides};
        Item("mp0001")->ButtonClick();
        // One frame starts the routines but does not finish them; the press has to arrive while
        // both are running.
        w->h.StepFrames(1);
        ASSERT_TRUE(Map()->GoingTo());
        ASSERT_TRUE(Map()->Zooming());
        // A press on the player's name, which takes no touch.
        d->TapAt(engine::testing::UiDriver::CenterOf(Home()->widgets._Text_UserName->gameObject()));
        EXPECT_EQ(Map()->GoingTo(), guide);
        EXPECT_EQ(Map()->Zooming(), guide);
        EXPECT_EQ(Map()->GetSelectedItem(), Item("mp0001")) << "the selection stays";
    }
}

}  // namespace
