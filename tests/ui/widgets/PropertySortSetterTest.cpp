/*
 * Drives a filter bar whose property buttons open a strip of rating buttons, and checks what its
 * owner is told. The fixture builds the widget by hand and connects its change callback to a small
 * list of units; each callback appends the names that pass the filter to a history. Tests call the
 * click handlers directly, then advance the harness clock, because the logical state changes at
 * once while the strip takes time to grow or shrink. Most checks therefore come in two rounds, one
 * right after the press and one after the animation.
 */
#include "ui/widgets/PropertySortSetter.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using P = PropertySortSetter::PROPERTYTYPE;
using R = PropertySortSetter::RATINGTYPE;

namespace {

// A row of the owner's data. A unit passes the filter when its property matches and its rating
// either matches or is not being filtered.
struct Unit {
    std::string name;
    P property;
    R rating;
};

// Two distinct colours, so that an icon's colour alone tells whether the bar painted it as
// selected.
const Color kOn{1, 0.55f, 0.16f, 1};
const Color kOff{0.4f, 0.45f, 0.5f, 1};

// The owner filters its units by the bar's property and rating (`all` lets every rating through).
class FilterBar : public ::testing::Test {
protected:
    std::vector<Unit> units{{"Tank", P::ground, R::s}, {"Jeep", P::ground, R::b}, {"Ship", P::navy, R::a},
                            {"Sub", P::navy, R::s},    {"Jet", P::air, R::c}};
    std::vector<std::vector<std::string>> shown;  // one entry per notification
    engine::testing::Harness h;
    PropertySortSetter* bar = nullptr;

    Button* MakeButton(const std::string& name, Transform* parent) {
        RectTransform* r = RectTransform::Create(name, parent);
        r->SetSizeDelta({120, 120});
        r->gameObject()->AddComponent<Image>();
        return r->gameObject()->AddComponent<Button>();
    }
    Image* MakeImage(const std::string& name, Transform* parent) {
        return RectTransform::Create(name, parent)->gameObject()->AddComponent<Image>();
    }

    // Every button, image and colour is assigned before the closing Step, so the first frame runs
    // on a complete widget. The select marks, the strip and the back button start inactive, which
    // is the closed state.
    void SetUp() override {
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        RectTransform* root = RectTransform::Create("bar", canvas);
        bar = root->gameObject()->AddComponent<PropertySortSetter>();
        bar->_ColorSelected = kOn;
        bar->_ColorUnselected = kOff;
        bar->_ButtonBack = MakeButton("back", root);
        bar->_RectRatingGroup = RectTransform::Create("ratings", root);
        // This is the closed size. The strip is expected to widen from 150 to 650, keep its height
        // of 90 and return to 150 when it closes.
        bar->_RectRatingGroup->SetSizeDelta({150, 90});
        bar->_ButtonALL = MakeButton("all", bar->_RectRatingGroup);
        bar->_ButtonS = MakeButton("s", bar->_RectRatingGroup);
        bar->_ButtonA = MakeButton("a", bar->_RectRatingGroup);
        bar->_ButtonB = MakeButton("b", bar->_RectRatingGroup);
        bar->_ButtonC = MakeButton("c", bar->_RectRatingGroup);
        bar->_ButtonGround = MakeButton("ground", root);
        bar->_ImageGroundSelect = MakeImage("select", bar->_ButtonGround->transform());
        bar->_ImageGround = MakeImage("icon", bar->_ButtonGround->transform());
        bar->_ButtonNavy = MakeButton("navy", root);
        bar->_ImageNavySelect = MakeImage("select", bar->_ButtonNavy->transform());
        bar->_ImageNavy = MakeImage("icon", bar->_ButtonNavy->transform());
        bar->_ButtonAir = MakeButton("air", root);
        bar->_ImageAirSelect = MakeImage("select", bar->_ButtonAir->transform());
        bar->_ImageAir = MakeImage("icon", bar->_ButtonAir->transform());
        for (Image* mark : {bar->_ImageGroundSelect, bar->_ImageNavySelect, bar->_ImageAirSelect}) {
            mark->gameObject()->SetActive(false);
        }
        bar->_RectRatingGroup->gameObject()->SetActive(false);
        bar->_ButtonBack->gameObject()->SetActive(false);
        // Property and rating are read from the bar when the callback runs, so an entry reflects
        // the state the owner would see at that moment. An entry is added even when no unit
        // passes: air with rating a matches nothing and gives an empty list, which still counts as
        // a notification.
        bar->_OnChageAction = [this] {
            std::vector<std::string> names;
            for (const Unit& u : units) {
                if (u.property != bar->_PropertyType()) continue;
                if (bar->_RatingType() != R::all && u.rating != bar->_RatingType()) continue;
                names.push_back(u.name);
            }
            shown.push_back(names);
        };
        h.Step();
    }

    // The property whose icon shows selected; none when no icon does, and a failure when several do.
    P Selected() const {
        struct Icon {
            P p;
            Image* icon;
            Image* mark;
        };
        // Ties each property to its two visual signs, the icon's colour and the select mark, so
        // the loop can check them as a pair.
        const Icon icons[] = {{P::ground, bar->_ImageGround, bar->_ImageGroundSelect},
                              {P::navy, bar->_ImageNavy, bar->_ImageNavySelect},
                              {P::air, bar->_ImageAir, bar->_ImageAirSelect}};
        P found = P::none;
        for (const Icon& i : icons) {
            const bool on = i.mark->gameObject()->activeSelf();
            // Colour and mark must agree for each icon, selected or not. The non-fatal EXPECT is
            // needed here, since ASSERT can't be used in a function that returns a value.
            EXPECT_EQ(i.icon->color() == kOn, on);
            if (on) {
                EXPECT_EQ(found, P::none) << "two icons selected";
                found = i.p;
            }
        }
        return found;
    }
    Transform* StripParent() const { return bar->_RectRatingGroup->transform()->parent(); }
};

TEST_F(FilterBar, PressesOpenMoveAndCloseTheStripAndNotifyTheFilter) {
    // One press and the full state expected after it. The shown field holds the whole history up
    // to that point, not just the newest entry, so an extra notification fails as surely as a lost
    // one.
    struct Step {
        const char* press;  // "ground", "navy", "air", a rating "all" … "c", or "back"
        P property;
        R rating;
        bool open;
        std::vector<std::vector<std::string>> shown;
    };
    // The rows run on one bar, so each starts where the one before it ended and their order
    // matters. Opening on a different property resets the rating to all, as ground with s becomes
    // navy with all. Pressing the property whose strip is already open closes it and notifies,
    // which is why the second navy adds Ship and Sub. A rating or back also closes and notifies,
    // while a press that opens or moves the strip adds nothing.
    const Step steps[] = {
        {"ground", P::ground, R::all, true, {}},
        {"s", P::ground, R::s, false, {{"Tank"}}},
        {"ground", P::ground, R::s, true, {{"Tank"}}},  // same property again: the rating stays
        {"navy", P::navy, R::all, true, {{"Tank"}}},    // moved while open, no notification
        {"navy", P::navy, R::all, false, {{"Tank"}, {"Ship", "Sub"}}},
        {"air", P::air, R::all, true, {{"Tank"}, {"Ship", "Sub"}}},
        {"c", P::air, R::c, false, {{"Tank"}, {"Ship", "Sub"}, {"Jet"}}},
        {"air", P::air, R::c, true, {{"Tank"}, {"Ship", "Sub"}, {"Jet"}}},
        {"back", P::air, R::c, false, {{"Tank"}, {"Ship", "Sub"}, {"Jet"}, {"Jet"}}},
        {"ground", P::ground, R::all, true, {{"Tank"}, {"Ship", "Sub"}, {"Jet"}, {"Jet"}}},
        {"b", P::ground, R::b, false, {{"Tank"}, {"Ship", "Sub"}, {"Jet"}, {"Jet"}, {"Jeep"}}},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << ++n << " " << s.press);
        // A std::string makes the comparisons below compare text instead of pointers.
        const std::string press = s.press;
        // Stays null for ratings and back, which don't move the strip, so the placement checks run
        // only for property presses.
        Button* host = nullptr;
        if (press == "ground") { bar->OnClickProperty(P::ground); host = bar->_ButtonGround; }
        if (press == "navy") { bar->OnClickProperty(P::navy); host = bar->_ButtonNavy; }
        if (press == "air") { bar->OnClickProperty(P::air); host = bar->_ButtonAir; }
        if (press == "all") bar->OnClickRating(R::all);
        if (press == "s") bar->OnClickRating(R::s);
        if (press == "b") bar->OnClickRating(R::b);
        if (press == "c") bar->OnClickRating(R::c);
        if (press == "back") bar->OnClickBack();
        // These are checked before any time passes: property, rating, open flag, history, icons
        // and back button must not wait for the animation.
        EXPECT_EQ(bar->_PropertyType(), s.property);
        EXPECT_EQ(bar->_RatingType(), s.rating);
        EXPECT_EQ(bar->m_IsOpened, s.open);
        EXPECT_EQ(shown, s.shown);
        EXPECT_EQ(Selected(), s.property);
        EXPECT_EQ(bar->_ButtonBack->gameObject()->activeSelf(), s.open);
        if (host) {
            EXPECT_EQ(StripParent(), host->transform());
            // The strip goes before the icon and the mark among the button's children, and its
            // zero position shows that no offset is carried over from the previous parent.
            EXPECT_EQ(bar->_RectRatingGroup->transform()->GetSiblingIndex(), 0);
            EXPECT_EQ(bar->_RectRatingGroup->anchoredPosition(), (Vec2{0, 0}));
        }
        // A quarter of a second outlasts the animation. Only then can the active flag be compared
        // with the open state, because a closing strip stays active while it shrinks.
        h.StepSeconds(0.25);
        EXPECT_EQ(bar->_RectRatingGroup->gameObject()->activeSelf(), s.open);
        if (s.open) {
            EXPECT_FLOAT_EQ(bar->_RectRatingGroup->size().x, 650);
            EXPECT_FLOAT_EQ(bar->_RectRatingGroup->size().y, 90);
        }
    }
}

TEST_F(FilterBar, TheStripGrowsAndShrinksOverAFifthOfASecond) {
    bar->OnClickProperty(P::navy);
    // No frame has run since the press, so the width is still the closed one.
    EXPECT_FLOAT_EQ(bar->_RectRatingGroup->size().x, 150);
    h.StepSeconds(0.1);
    const float half = bar->_RectRatingGroup->size().x;
    // Halfway through only a range is checked, so the test doesn't depend on the shape of the
    // easing.
    EXPECT_GT(half, 150);
    EXPECT_LT(half, 650);
    // Brings the total to 0.225 seconds, just past the end of the animation.
    h.StepSeconds(0.125);
    EXPECT_FLOAT_EQ(bar->_RectRatingGroup->size().x, 650);

    // Closed halfway through opening: the close starts from the full width.
    bar->OnClickProperty(P::air);
    h.StepSeconds(0.1);
    bar->OnClickBack();
    // Checked without a frame in between: the press itself sets the full width, and shrinking
    // begins from there.
    EXPECT_FLOAT_EQ(bar->_RectRatingGroup->size().x, 650);
    h.StepSeconds(0.1);
    // Midway through the close the strip must still be active, or the shrinking would not be seen.
    EXPECT_TRUE(bar->_RectRatingGroup->gameObject()->activeSelf());
    h.StepSeconds(0.125);
    EXPECT_FALSE(bar->_RectRatingGroup->gameObject()->activeSelf());
    // The width has to be back at 150, since the next opening grows from it.
    EXPECT_FLOAT_EQ(bar->_RectRatingGroup->size().x, 150);
}

TEST_F(FilterBar, SetPropertyPresetsWithoutNotifying) {
    struct Case {
        const char* id;
        P property;
    };
    // The cases share one bar, so each starts from the previous result. The row for ab0004 clears
    // the selection, and the last row shows that a property can be selected again from none.
    const Case cases[] = {{"ab0002", P::navy}, {"ab0003", P::air}, {"ab0001", P::ground},
                          {"", P::ground},  // no id: nothing changes
                          {"ab0004", P::none}, {"ab0003", P::air}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        bar->SetProperty(c.id);
        EXPECT_EQ(bar->_PropertyType(), c.property);
        EXPECT_EQ(Selected(), c.property);
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(bar->m_IsOpened);
}

TEST_F(FilterBar, DisablingClosesTheStripAndKeepsTheFilter) {
    bar->OnClickProperty(P::air);
    bar->OnClickRating(R::a);
    // Pressing air again reopens the strip with rating a kept, so the bar is disabled while the
    // strip is fully open.
    bar->OnClickProperty(P::air);
    h.StepSeconds(0.25);
    bar->gameObject()->SetActive(false);
    // No frame runs after disabling, so the close is immediate and doesn't go through the
    // shrinking animation.
    EXPECT_FALSE(bar->m_IsOpened);
    EXPECT_FALSE(bar->_RectRatingGroup->gameObject()->activeSelf());
    // Spoils the colour while the bar is off. Finding kOn afterwards proves that enabling repaints
    // the icons from the kept property.
    bar->_ImageAir->SetColor(kOff);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(bar->_PropertyType(), P::air);
    EXPECT_EQ(bar->_RatingType(), R::a);
    EXPECT_EQ(bar->_ImageAir->color(), kOn);
    EXPECT_FALSE(bar->_RectRatingGroup->gameObject()->activeSelf());
}

}  // namespace
