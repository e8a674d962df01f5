// The detail board of the selected site on a small store: title, material and costs, the buttons
// and groups of every state, the finish second it already counts as passed, the gauge with its
// share and price, and sites whose data is incomplete.
#include "tests/base/SiteFixture.h"

#include "base/SectorBoard.h"
#include "boot/LocalizedLabel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using Define::BUILDINGSTATE;
using sitetest::SiteTest;

// Each test starts with site 3 of mp0001 holding exactly the 15 stars that unlock it and no
// building row, so the board would show constructAble until a test changes the store.
class Board : public SiteTest {
protected:
    void SetUp() override {
        SiteTest::SetUp();
        board = SectorBoard::Create(root, {0, 0});
        building = Building("bd0003", "mp0001", 3);
        Stars("mp0001", 15);
    }
public:
    // Looks at the widget's own flag and not at its parents', so a widget inside a hidden group
    // can still count as on. Groups therefore need a check of their own.
    static bool On(engine::Component* w) { return w->gameObject()->activeSelf(); }
    static bool Usable(engine::Button* b) { return On(b) && b->interactable(); }
    // Hides the two-argument helper of the base class and fixes the building. The qualified call
    // is needed, because name lookup would otherwise stop at this overload.
    engine::Ref<UserBuilding_Info> Running(int productionIn) { return SiteTest::Running("bd0003", productionIn); }
    // Public, like the helpers above, so that code holding just a Board& can reach it.
    SectorBoard* board = nullptr;
    engine::Ref<Building_Info> building;
};

TEST_F(Board, EveryStateOffersItsButtons) {
    // Added once for the whole table; the row with cha_seq 4 finds its face through this
    // commander.
    Commander(4, 50);
    struct Case {
        const char* what;
        void (*setup)(Board&);
        BUILDINGSTATE state;
        const char* label;
        int build;  // 0 hidden, 1 shown off, 2 shown on
        // Null means the caption is not checked, as in the rows where the button is hidden.
        const char* buildCaption;
        int harvest;
        bool instant;
        const char* cancelCaption;  // null: hidden
        bool gauge, money, fuel, group;
        // -1 skips the check. It stands in the rows whose commander group is hidden, where the
        // face's own flag says nothing to the player.
        int face;  // commander face: 0 hidden, 1 shown
    };
    // The rows follow a site's life. The money cost shows only while there is no building row, the
    // fuel cost only in the two waiting states, and the gauge both while something runs and while
    // its result waits to be claimed. The caption of the cancel button changes with the state,
    // since the same button cancels, dispatches and recalls.
    const Case cases[] = {
        {"locked", [](Board& t) { t.NoStars(); }, BUILDINGSTATE::close, "", 1, "건설", 0, false, nullptr, false, true,
         false, false, -1},
        {"open", [](Board&) {}, BUILDINGSTATE::constructAble, "", 2, "건설", 0, false, nullptr, false, true, false, false, -1},
        {"building", [](Board& t) { t.Row("bd0003")->create_time = t.At(60); }, BUILDINGSTATE::constructing, "건설중", 0,
         nullptr, 0, true, "취소", true, false, false, false, -1},
        {"built", [](Board& t) { t.Row("bd0003"); }, BUILDINGSTATE::constructed, "건설완료", 2, "완료", 0, false, nullptr,
         true, false, false, false, -1},
        {"nobody sent", [](Board& t) { t.Row("bd0003")->is_build = 1; }, BUILDINGSTATE::waitingWithout, "대기중", 0,
         nullptr, 1, false, "파견", false, false, true, true, 0},
        {"commander waits",
         [](Board& t) {
             auto r = t.Row("bd0003");
             r->is_build = 1;
             r->cha_seq = 4;
         },
         BUILDINGSTATE::waitingWith, "대기중", 0, nullptr, 2, false, "해제", false, false, true, true, 1},
        {"producing", [](Board& t) { t.Running(60); }, BUILDINGSTATE::harvesting, "생산중", 0, nullptr, 0, true, "취소",
         true, false, false, true, 1},
        {"produced", [](Board& t) { t.Running(-60); }, BUILDINGSTATE::harvested, "생산완료", 2, "완료", 0, false, nullptr,
         true, false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stars are cleared before they are given, so each row starts from exactly 15 whatever
        // the locked row removed.
        NoStars();
        Stars("mp0001", 15);
        store->List_User_Building = engine::List<UserBuilding_Info>::Empty();
        // What the previous site left on the board must not show through.
        board->widgets._TextMoney->SetText("stale");
        board->widgets._LocalState->SetKey("stale");
        c.setup(*this);
        // Handing over the building is what derives the state and redraws the board; changes made
        // to the store before this line are not visible until then.
        board->_BuildingInfo(building);
        const SectorBoard::Widgets& w = board->widgets;
        EXPECT_EQ(board->State(), c.state);
        // The two states without a building row expect an empty key, so the stale one has to be
        // overwritten and not merely left alone.
        EXPECT_EQ(w._LocalState->key(), c.label);
        EXPECT_EQ(On(w._ButtonTryBuildNCompl), c.build > 0);
        if (c.build > 0) {
            EXPECT_EQ(w._ButtonTryBuildNCompl->interactable(), c.build == 2);
        }
        if (c.buildCaption) {
            EXPECT_EQ(w._LocalTryBuildNCompl->key(), c.buildCaption);
        }
        EXPECT_EQ(On(w._ButtonTryHarvest), c.harvest > 0);
        if (c.harvest > 0) {
            EXPECT_EQ(w._ButtonTryHarvest->interactable(), c.harvest == 2);
        }
        EXPECT_EQ(On(w._ButtonTryInsCompl), c.instant);
        // Hidden and shown but not interactable both count as unusable here, so a null caption
        // does not tell the two apart.
        EXPECT_EQ(Usable(w._ButtonTryCancelNDis), c.cancelCaption != nullptr);
        if (c.cancelCaption) {
            EXPECT_EQ(w._LocalTryCancelNDis->key(), c.cancelCaption);
        }
        EXPECT_EQ(On(w._GageParent), c.gauge);
        EXPECT_EQ(On(w._RectMoneyCost), c.money);
        if (c.money) {
            EXPECT_EQ(w._TextMoney->text(), "1,500");
        }
        EXPECT_EQ(On(w._RectFuelCost), c.fuel);
        if (c.fuel) {
            EXPECT_EQ(w._TextFuel->text(), "7");
        }
        EXPECT_EQ(On(w._CharGroup), c.group);
        if (c.face >= 0) {
            EXPECT_EQ(On(w._ImageChar), c.face == 1);
        }
        EXPECT_EQ(w._TextSector->text(), "Sector03");
    }
}

// Two comparisons differ by one second. Deriving the state treats finish == now as done, while a
// gauge already running treats it as 0 seconds left and turns done only when now is past the
// finish.
TEST_F(Board, TheFinishSecondIsAlreadyPassed) {
    auto row = Row("bd0003");
    row->create_time = At(0);
    board->_BuildingInfo(building);
    EXPECT_EQ(board->State(), BUILDINGSTATE::constructed);

    // Derived a second before, the gauge counts down to the finish and turns it done after.
    row->create_time = At(1);
    board->_BuildingInfo(building);
    ASSERT_EQ(board->State(), BUILDINGSTATE::constructing);
    // The finish was 1 second ahead, so now 0 remain: the gauge is full and the price is 0, yet
    // the state holds. One more second makes the remainder -1 and the state changes.
    Later(1);
    h.Step();
    EXPECT_EQ(board->State(), BUILDINGSTATE::constructing);
    EXPECT_EQ(board->widgets._TextRemainTime->text(), "00:00:00");
    EXPECT_EQ(board->widgets._TextPercent->text(), "100.0%");
    EXPECT_EQ(board->widgets._TextInsCost->text(), "0");
    Later(1);
    h.Step();
    EXPECT_EQ(board->State(), BUILDINGSTATE::constructed);
    // The finished texts are read one frame after the change of state. The running gauge prints a
    // decimal, "100.0%", while the finished one has the fixed text "100%", so the two texts show
    // which path drew the gauge.
    h.Step();
    EXPECT_EQ(board->widgets._TextRemainTime->text(), "00:00:00");
    EXPECT_EQ(board->widgets._TextPercent->text(), "100%");
    EXPECT_EQ(board->widgets._ImageFill->fillAmount(), 1);
    EXPECT_FALSE(On(board->widgets._ButtonTryInsCompl));
    EXPECT_EQ(board->widgets._TextInsCost->text(), "0") << "no negative price once the finish has passed";
}

TEST_F(Board, GaugeSharePriceAndCountdown) {
    // The commander's cha_ls of 51 takes 2 seconds off the 1000, which gives the total the shares
    // below are measured against.
    building->sec = 1000;
    auto row = Running(0);
    row->cha_ls = 51;  // 998 seconds in all
    struct Case {
        int remain;
        const char* time;
        const char* percent;
        const char* price;
    };
    // The price is the remaining minutes, rounded with halves going to the even number: 90 s is
    // 1.5 and costs 2, 150 s is 2.5 and also costs 2, 210 s is 3.5 and costs 4, 30 s is 0.5 and
    // costs nothing. 998 s is 16.63 and costs 17.
    const Case cases[] = {
        {90, "00:01:30", "91.0%", "2"},  {150, "00:02:30", "85.0%", "2"}, {210, "00:03:30", "79.0%", "4"},
        {30, "00:00:30", "97.0%", "0"},  {998, "00:16:38", "0.0%", "17"},  {1200, "00:20:00", "0%", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        row->production_time = At(c.remain);
        board->_BuildingInfo(building);
        ASSERT_EQ(board->State(), BUILDINGSTATE::harvesting);
        h.Step();
        EXPECT_EQ(board->widgets._TextRemainTime->text(), c.time);
        EXPECT_EQ(board->widgets._TextInsCost->text(), c.price);
        EXPECT_EQ(board->widgets._TextPercent->text(), c.percent);
        // The rounded percentages hardly tell a total of 998 from one of 1000: 90 s left gives
        // 91.0% with either. The fill does, at 0.90982 against 0.91, which is why its tolerance is
        // so tight.
        const float p = 1 - static_cast<float>(c.remain) / 998.0f;
        EXPECT_NEAR(board->widgets._ImageFill->fillAmount(), std::max(p, 0.0f), 1e-5) << "more left than in all: empty";
    }
    row->production_time = At(100 * 3600);
    // The total is raised along with the remainder so that the gauge stays in its normal range.
    // Hours run past two digits and are not turned into days.
    building->sec = 200 * 3600;
    board->_BuildingInfo(building);
    h.Step();
    EXPECT_EQ(board->widgets._TextRemainTime->text(), "100:00:00");
}

TEST_F(Board, ANoTimeFinishCountsAsReachedOnce) {
    auto row = Running(30);
    board->_BuildingInfo(building);
    ASSERT_EQ(board->State(), BUILDINGSTATE::harvesting);
    // Changed after the state was derived, so only the per-frame gauge can notice it. The clock
    // stands still, which leaves the missing time as the sole cause of the change.
    row->production_time = engine::Str(engine::DateTime::kNone);
    h.Step();
    EXPECT_EQ(board->State(), BUILDINGSTATE::harvested);
    h.Step();
    EXPECT_EQ(board->widgets._TextPercent->text(), "100%");
    // Taking the stars away is the probe: a state derived again in one of the next frames would be
    // worked out from a store that no longer unlocks the site.
    NoStars();
    h.StepFrames(5);
    EXPECT_EQ(board->State(), BUILDINGSTATE::harvested) << "derived once, not every frame";
}

TEST_F(Board, IncompleteDataShowsWhatIsKnown) {
    // No material row: no icon and no name, the state works as usual.
    board->widgets._TextItem->SetText("stale");
    auto row = Row("bd0003");
    row->create_time = At(45);
    // With a total of 0 the share would divide by zero. The gauge shows full instead, while the
    // countdown and the price still follow the 45 seconds left: 0.75 minutes round to 1.
    building->build_time = 0;
    board->_BuildingInfo(building);
    EXPECT_EQ(board->widgets._TextItem->text(), "");
    EXPECT_EQ(board->widgets._ImageItem->texture(), nullptr);
    EXPECT_EQ(board->State(), BUILDINGSTATE::constructing);
    h.Step();
    EXPECT_EQ(board->widgets._TextRemainTime->text(), "00:00:45");
    EXPECT_EQ(board->widgets._ImageFill->fillAmount(), 1) << "no construction time is a full gauge, not NaN";
    EXPECT_EQ(board->widgets._TextPercent->text(), "100.0%");
    EXPECT_EQ(board->widgets._TextInsCost->text(), "1");

    // A commander missing from the inventory shows no face.
    store->List_User_Building = engine::List<UserBuilding_Info>::Empty();
    // No commander was added in this test, so the lookup by the row's number finds nothing. The
    // image stays switched on but has no texture.
    Running(60);
    board->_BuildingInfo(building);
    EXPECT_TRUE(On(board->widgets._ImageChar));
    EXPECT_EQ(board->widgets._ImageChar->texture(), nullptr);

    // Without a row the gauge does nothing; without a building nothing is drawn.
    store->List_User_Building = engine::List<UserBuilding_Info>::Empty();
    board->widgets._TextRemainTime->SetText("kept");
    // The marker text survives only if the frame leaves the gauge alone when the site has no row.
    h.Step();
    EXPECT_EQ(board->widgets._TextRemainTime->text(), "kept");
    // A null building leaves the last drawing in place, so the old title remains, and the
    // following frame has to cope with having no building.
    board->_BuildingInfo(nullptr);
    h.Step();
    EXPECT_EQ(board->widgets._TextSector->text(), "Sector03");
}

}  // namespace
