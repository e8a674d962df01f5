// A site button of the base on a small store: unlocking by the country's normal stars, the face
// of every state, the countdown through the finish second, the yield text and its colour, the
// headquarters bonus, sites whose data is incomplete, and the busy rings.
#include "tests/base/SiteFixture.h"

#include "base/BuildingEff.h"
#include "base/SectorItem.h"
#include "boot/LocalizedLabel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using Define::BUILDINGSTATE;
using sitetest::SiteTest;

// Unlike the board's fixture, this one gives no stars, so a site starts out locked. Tests that
// need it open add the 15 themselves.
class Site : public SiteTest {
protected:
    void SetUp() override {
        SiteTest::SetUp();
        item = SectorItem::Create(root, {0, 0});
        building = Building("bd0003", "mp0001", 3);
    }
    bool On(engine::Component* w) const { return w->gameObject()->activeSelf(); }
    SectorItem* item = nullptr;
    engine::Ref<Building_Info> building;
};

// Each failing case holds 14 countable stars plus others that would lift the sum past 15 if they
// were counted, so a wrong filter shows up as an open site.
TEST_F(Site, OnlyNormalStarsOfItsCountryOpenIt) {
    struct Case {
        const char* what;
        void (*stars)(Site&);
        BUILDINGSTATE state;
    };
    // The hard and the foreign stars each bring 14 up to 17 if counted. In the last case the flags
    // {2, 1, 2} and {1, 0, 2} contain one 1 each, so 12 + 1 + 1 gives 14. Counting every flag that
    // is not zero would give 12 + 3 + 2 = 17.
    const Case cases[] = {
        {"exactly 15", [](Site& t) { t.Stars("mp0001", 15); }, BUILDINGSTATE::constructAble},
        {"14", [](Site& t) { t.Stars("mp0001", 14); }, BUILDINGSTATE::close},
        {"hard stars do not count",
         [](Site& t) {
             t.Stars("mp0001", 14);
             t.Cleared("mp0001", "df0002", 1, 1, 1);
         },
         BUILDINGSTATE::close},
        {"another country's do not count",
         [](Site& t) {
             t.Stars("mp0001", 14);
             t.Stars("mp0002", 3);
         },
         BUILDINGSTATE::close},
        {"a flag of 2 is no star",
         [](Site& t) {
             t.Stars("mp0001", 12);
             t.Cleared("mp0001", "df0001", 2, 1, 2);
             t.Cleared("mp0001", "df0001", 1, 0, 2);
         },
         BUILDINGSTATE::close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the stars of one case would carry over, and every case after the first
        // would open.
        NoStars();
        c.stars(*this);
        item->_BuildingInfo(building);
        EXPECT_EQ(item->_State, c.state);
        EXPECT_EQ(On(item->widgets._LockParent), c.state == BUILDINGSTATE::close);
        EXPECT_EQ(On(item->widgets._RectBuildAbleParent), c.state == BUILDINGSTATE::constructAble);
        // The site has no building row in this test, so the face for built sites must stay hidden
        // whether it is locked or open.
        EXPECT_FALSE(On(item->widgets._UnlockParent));
    }
    // Uses what the last case left in the store: 12 full stars and the two flags equal to 1. No
    // hard row is left, hence 0.
    EXPECT_EQ(SectorItem::GetStarCount("mp0001", "df0001"), 14);
    EXPECT_EQ(SectorItem::GetStarCount("mp0001", "df0002"), 0);
}

TEST_F(Site, EachBuiltStateHasItsFace) {
    Stars("mp0001", 15);
    // One row is reused and rewritten by each case, so a widget that a state forgets to switch
    // would keep the look of the state before.
    auto row = Row("bd0003");
    struct Case {
        // finishIn is in seconds from now and applies to whichever process the case is about; -1
        // means it ended a second ago.
        int is_build, cha_seq, is_start, finishIn;
        BUILDINGSTATE state;
        const char* phrase;
        bool wait, deco, effect, time;
    };
    const Case cases[] = {
        {0, 0, 0, 60, BUILDINGSTATE::constructing, "건설중", false, false, true, true},
        {0, 0, 0, -1, BUILDINGSTATE::constructed, "건설완료", false, true, false, false},
        {1, 0, 0, -1, BUILDINGSTATE::waitingWithout, "대기중", true, true, false, false},
        {1, 4, 0, -1, BUILDINGSTATE::waitingWith, "대기중", true, true, false, false},
        {1, 4, 1, 60, BUILDINGSTATE::harvesting, "생산중", false, false, true, true},
        {1, 4, 1, -1, BUILDINGSTATE::harvested, "생산완료", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        row->is_build = c.is_build;
        row->cha_seq = c.cha_seq;
        row->is_start = c.is_start;
        // For the two construction states finishIn goes into create_time. For the later ones the
        // construction ended an hour ago, and only production_time is left to decide between
        // running and done.
        if (c.state == BUILDINGSTATE::constructing || c.state == BUILDINGSTATE::constructed)
            row->create_time = At(c.finishIn);
        else
            row->create_time = At(-3600);
        row->production_time = At(c.finishIn);
        item->_BuildingInfo(building);
        EXPECT_EQ(item->_State, c.state);
        EXPECT_TRUE(On(item->widgets._UnlockParent));
        EXPECT_FALSE(On(item->widgets._LockParent));
        EXPECT_FALSE(On(item->widgets._RectBuildAbleParent));
        EXPECT_EQ(item->widgets._LocalState->key(), c.phrase);
        // Only the two waiting states use the wait colour. Construction shares the other colour
        // with production, despite the field's name.
        const engine::Color paint = c.wait ? item->_ColorWait : item->_ColorHarvest;
        EXPECT_EQ(item->widgets._TextState->color(), paint);
        EXPECT_EQ(item->widgets._ImageDeco->color(), paint);
        EXPECT_EQ(On(item->widgets._ImageDeco), c.deco);
        EXPECT_EQ(On(item->widgets._Effect), c.effect);
        EXPECT_EQ(On(item->widgets._TextTime), c.time);
    }
    // A value outside the states changes nothing.
    item->_State = static_cast<BUILDINGSTATE>(8);
    // Called directly, because assigning the building would derive a proper state and overwrite
    // the value under test. The phrase still standing is that of the table's last case.
    item->SetStateShow(building.get());
    EXPECT_EQ(item->widgets._LocalState->key(), "생산완료");
    EXPECT_TRUE(On(item->widgets._UnlockParent));
    // none is a real state, unlike the value before it: it hides the locked, the open and the
    // built face together.
    item->_State = BUILDINGSTATE::none;
    item->SetStateShow(building.get());
    EXPECT_FALSE(On(item->widgets._UnlockParent));
    EXPECT_FALSE(On(item->widgets._LockParent));
    EXPECT_FALSE(On(item->widgets._RectBuildAbleParent));
}

TEST_F(Site, TheFinishSecondStillRunsAndTheNextTurnsItDone) {
    Stars("mp0001", 15);
    auto row = Row("bd0003");
    row->create_time = At(2);
    item->_BuildingInfo(building);
    EXPECT_EQ(item->_State, BUILDINGSTATE::constructing);
    // The countdown text is written when the building is assigned, before any frame has run. The
    // fill is checked only after a step.
    EXPECT_EQ(item->widgets._TextTime->text(), "00:00:02");
    h.Step();
    // The building takes 600 seconds, so 2 left means 598 of them are done.
    EXPECT_FLOAT_EQ(item->widgets._ImageFill->fillAmount(), 1 - 2.0f / 600);

    // Moves the clock exactly onto the finish, leaving 0 seconds. A site that is already running
    // holds its state there, and the second after it turns the site done.
    Later(2);
    h.Step();
    EXPECT_EQ(item->_State, BUILDINGSTATE::constructing) << "the finish second itself";
    EXPECT_EQ(item->widgets._TextTime->text(), "00:00:00");
    EXPECT_EQ(item->widgets._ImageFill->fillAmount(), 1);

    Later(1);
    h.Step();
    EXPECT_EQ(item->_State, BUILDINGSTATE::constructed);
    EXPECT_EQ(item->widgets._LocalState->key(), "건설완료");
    // With the finish a second in the past the remainder would be -1; the text must stay at zero
    // and the fill at 1.
    EXPECT_EQ(item->widgets._TextTime->text(), "00:00:00");
    EXPECT_EQ(item->widgets._ImageFill->fillAmount(), 1);
}

TEST_F(Site, LongProductionsShowAllTheirHours) {
    Stars("mp0001", 15);
    // Longer than the remainder below, so the fill is a true share: 450189 of 720000 seconds are
    // left, which fills about 0.375.
    building->sec = 200 * 3600;
    Running("bd0003", 125 * 3600 + 3 * 60 + 9);
    item->_BuildingInfo(building);
    h.Step();
    EXPECT_EQ(item->_State, BUILDINGSTATE::harvesting);
    EXPECT_EQ(item->widgets._TextTime->text(), "125:03:09");
    const float left = static_cast<float>(125 * 3600 + 3 * 60 + 9);
    EXPECT_FLOAT_EQ(item->widgets._ImageFill->fillAmount(), 1 - left / static_cast<float>(200 * 3600));
}

// A running site whose finish is the no-time value turns done once; the frames after do not
// derive it again, so a store change between derivations stays unseen until the next one.
TEST_F(Site, ANoTimeFinishCountsAsReachedOnce) {
    Stars("mp0001", 15);
    auto row = Running("bd0003", 30);
    item->_BuildingInfo(building);
    ASSERT_EQ(item->_State, BUILDINGSTATE::harvesting);

    // The list replaced by an answer whose finish is no time.
    row->production_time = engine::Str(engine::DateTime::kNone);
    // The clock is not moved, so the replaced finish alone must bring the change, and a single
    // frame has to be enough.
    h.Step();
    EXPECT_EQ(item->_State, BUILDINGSTATE::harvested);
    EXPECT_EQ(item->widgets._TextTime->text(), "00:00:00");
    EXPECT_EQ(item->widgets._ImageFill->fillAmount(), 1);

    NoStars();
    h.StepFrames(5);
    EXPECT_EQ(item->_State, BUILDINGSTATE::harvested) << "derived once, not every frame";
}

TEST_F(Site, YieldTextAndColour) {
    Stars("mp0001", 15);
    building->ea = 1500;
    // A colour that none of the item's own rules produce, so keeping it proves that the colour is
    // not set while the site has no row.
    item->widgets._textCount->SetColor(engine::Color{0.2f, 0.3f, 0.4f, 1});
    item->_BuildingInfo(building);
    // Without a row the number is printed plainly; the thousands separator appears once the site
    // is built, as in "1,500" below.
    EXPECT_EQ(item->widgets._textCount->text(), "1500");
    EXPECT_EQ(item->widgets._textCount->color(), (engine::Color{0.2f, 0.3f, 0.4f, 1})) << "kept without a row";

    auto row = Row("bd0003");
    row->is_build = 1;
    row->cha_seq = 4;
    // Set high on purpose: if the row's own value were used, the yield would rise above 1,500. The
    // smt has to come from the commander's entry, which does not exist yet.
    row->cha_smt = 90;  // what the server stored is not the commander's smt
    item->_BuildingInfo(building);
    // A smt of 0 lies below the point where the bonus starts, and it must not lower the yield
    // under the building's own amount.
    EXPECT_EQ(item->widgets._textCount->text(), "1,500") << "no commander row: smt 0";
    EXPECT_EQ(item->widgets._textCount->color(), SectorItem::kPlain);

    struct Case {
        int ea, smt;
        const char* text;
        bool more;
    };
    // A smt of 51 adds half a percent and 60 adds five. 200 becomes 201, while 100 becomes 100.5,
    // is cut to 100 and keeps the plain colour. 100 with 60 shows 104 and not 105, because the
    // product falls just short in floating point and the fraction is dropped. Reordering the
    // arithmetic could change that text.
    const Case cases[] = {{100, 51, "100", false}, {200, 51, "201", true}, {100, 60, "104", true}, {1000, 60, "1,050", true}};
    int seq = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        building->ea = c.ea;
        // Each pass gets a commander with a new number, so the lookup cannot return one from an
        // earlier pass.
        Commander(++seq, c.smt);
        row->cha_seq = seq;
        item->_BuildingInfo(building);
        EXPECT_EQ(item->widgets._textCount->text(), c.text);
        // The colour follows the number shown: a bonus lost in the rounding does not count as
        // more.
        EXPECT_EQ(item->widgets._textCount->color(), c.more ? SectorItem::kMore : SectorItem::kPlain);
    }
}

TEST_F(Site, HeadquartersAddsOnlyItsLevelsBonus) {
    Stars("mp0001", 15);
    Row("bd0003")->is_build = 1;
    // Level 3 abroad must add nothing here, so the yield stays at 100 until the site's own country
    // gains a level.
    Headquarters("mp0002", 3);  // another country's
    item->_BuildingInfo(building);
    EXPECT_EQ(item->widgets._textCount->text(), "100");
    Headquarters("mp0001", 0);
    item->_BuildingInfo(building);
    EXPECT_EQ(item->widgets._textCount->text(), "100");
    // Index 1 is the headquarters of mp0001, because that of mp0002 was added first.
    store->List_User_Country[1]->level = 2;
    item->_BuildingInfo(building);
    EXPECT_EQ(item->widgets._textCount->text(), "120");
    // The bonus is looked up for the exact level. Level 4 has none in this store, so the yield
    // drops back to 100 and does not keep the 120 of level 2.
    store->List_User_Country[1]->level = 4;
    item->_BuildingInfo(building);
    EXPECT_EQ(item->widgets._textCount->text(), "100");
}

TEST_F(Site, IncompleteDataShowsWhatIsKnown) {
    Stars("mp0001", 15);
    auto row = Row("bd0003");
    // Makes the total 0 while 30 seconds are still left, so the share cannot be worked out by
    // division but the countdown can.
    building->build_time = 0;
    row->create_time = At(30);
    item->_BuildingInfo(building);
    h.Step();
    EXPECT_EQ(item->_State, BUILDINGSTATE::constructing);
    EXPECT_EQ(item->widgets._TextTime->text(), "00:00:30");
    EXPECT_EQ(item->widgets._ImageFill->fillAmount(), 1) << "no total is a full gauge, not NaN";

    // Text that is not a date counts as a finish already reached, so the site becomes claimable
    // and does not run forever.
    row->create_time = "yesterday-ish";
    item->_BuildingInfo(building);
    EXPECT_EQ(item->_State, BUILDINGSTATE::constructed);

    // The row gone from the list while the site runs: the frame changes nothing.
    row->create_time = At(30);
    item->_BuildingInfo(building);
    item->widgets._TextTime->SetText("kept");
    // The test still holds the row, but the store no longer lists it. The running item must look
    // it up, find nothing, and leave both its state and the marker text alone.
    store->List_User_Building = engine::List<UserBuilding_Info>::Empty();
    h.Step();
    EXPECT_EQ(item->_State, BUILDINGSTATE::constructing);
    EXPECT_EQ(item->widgets._TextTime->text(), "kept");

    // A country without stage rows or buildings at all.
    NoStars();
    auto lone = Building("bd0101", "mp0009", 1);
    lone->ea = 0;
    item->_BuildingInfo(lone);
    EXPECT_EQ(item->_State, BUILDINGSTATE::close);
    // A null building does not reset the item: the state of the last one stays.
    item->_BuildingInfo(nullptr);
    EXPECT_EQ(item->_State, BUILDINGSTATE::close);
}

TEST_F(Site, RingsTurnOppositeWaysAndStopWhenHidden) {
    BuildingEff* eff = item->widgets._Effect;
    // Stops the test before the reads of rings 0 and 1 below.
    ASSERT_GE(eff->_Circles.size(), 2u);
    eff->speed = 30;
    // Hiding and showing restarts the routine, so the whole measured time runs with the speed set
    // just above.
    eff->gameObject()->SetActive(false);
    eff->gameObject()->SetActive(true);
    ASSERT_TRUE(eff->IsRunning(eff->effect));
    // At 30 degrees a second, 2.5 seconds put the rings somewhere between 60 and 90 degrees, which
    // is why the checks are bounds and not exact values.
    h.StepSeconds(2.5);
    const float even = eff->_Circles[0]->localEulerAngles().z;
    const float odd = eff->_Circles[1]->localEulerAngles().z;
    // Two whole turns of 30 degrees one way and the other, half of the third under way.
    auto angle = [](float z) { return std::remainder(z, 360.0f); };
    // Euler angles may be reported from 0 to 360, where a ring turned back by 75 degrees reads
    // 285. The remainder maps that to -75, so the sign tells the direction.
    EXPECT_GT(angle(even), 60.0f);
    EXPECT_LT(angle(odd), -60.0f);

    eff->SetInitRotate();
    EXPECT_EQ(eff->_Circles[0]->localRotation(), engine::Quat::identity());
    EXPECT_EQ(eff->_Circles[1]->localRotation(), engine::Quat::identity());

    // Hidden right after the reset. If the routine were still running, the two seconds would turn
    // the rings away from their starting position.
    eff->gameObject()->SetActive(false);
    h.StepSeconds(2);
    EXPECT_FALSE(eff->IsRunning(eff->effect));
    EXPECT_EQ(eff->_Circles[0]->localRotation(), engine::Quat::identity());

    // isStart decides whether showing the object starts the routine by itself. With it off, the
    // rings stand still until StartAni is called on the visible object.
    eff->isStart = false;
    eff->gameObject()->SetActive(true);
    EXPECT_FALSE(eff->IsRunning(eff->effect)) << "shown without isStart, it waits for StartAni";
    eff->StartAni();
    EXPECT_TRUE(eff->IsRunning(eff->effect));
}

}  // namespace
