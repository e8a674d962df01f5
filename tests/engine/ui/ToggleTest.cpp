/*
 * Checks toggles alone and in a group where one member has to stay on. A fixture builds three tabs
 * that share a group and log each change as index and sign, such as "2+" for the third going on.
 * The tests then tap or set values from code and compare both the final state and the log, which
 * shows the order of events and any that should not have been raised.
 */
#include "UiTestScene.h"

#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::UiDriver;

namespace {

// The listeners append to changes, which is declared first so that it is still there while the
// scene is torn down.
class Toggles : public ::testing::Test {
protected:
    std::vector<std::string> changes;
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    UiDriver ui{h};
    ToggleGroup* group = nullptr;
    Toggle* tabs[3] = {};
    Image* marks[3] = {};

    void SetUp() override {
        RectTransform* bar = uitest::Box("tabs", scene.root, {0, 0}, {600, 100});
        group = bar->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The tabs sit at x = -200, 0 and 200 and are 150 wide, so they do not overlap and a
            // tap reaches just one of them.
            Image* bg = uitest::ImageBox("tab", bar, {-200.0f + 200 * i, 0}, {150, 80});
            tabs[i] = bg->gameObject()->AddComponent<Toggle>();
            marks[i] = uitest::ImageBox("mark", bg->transform(), {0, 0}, {20, 20});
            tabs[i]->SetGraphic(marks[i]);
            tabs[i]->SetGroup(group);
            // The index is captured by value, so each listener keeps its own tab number after the
            // loop ends.
            tabs[i]->onValueChanged.AddListener([this, i](bool on) {
                std::string c(1, static_cast<char>('0' + i));
                c.push_back(on ? '+' : '-');
                changes.push_back(c);
            });
        }
    }
    std::vector<bool> State() const { return {tabs[0]->isOn(), tabs[1]->isOn(), tabs[2]->isOn()}; }
};

TEST_F(Toggles, GroupStartsWithOneOnAndTapsSwitchExclusively) {
    h.Step();  // the group settles at its start: the first member goes on
    EXPECT_EQ(State(), (std::vector<bool>{true, false, false}));
    changes.clear();

    ui.Tap(tabs[2]);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true}));
    // The old tab reports going off before the new one reports going on, so a listener never hears
    // of two tabs being on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    // Exact values right after the tap: the mark is switched at once, not still fading.
    EXPECT_EQ(marks[0]->canvasAlpha(), 0);
    EXPECT_EQ(marks[2]->canvasAlpha(), 1);

    // Tapping the one that is on leaves it on and raises nothing.
    changes.clear();
    ui.Tap(tabs[2]);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes.empty());

    // A member that cannot be used ignores taps.
    tabs[1]->SetInteractable(false);
    ui.Tap(tabs[1]);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true}));
}

TEST_F(Toggles, SettingFromCodeRaisesTheChangeOnlyWhenTheValueChanges) {
    h.Step();
    changes.clear();
    tabs[0]->SetIsOn(true);  // already on
    EXPECT_TRUE(changes.empty());
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    changes.clear();
    tabs[1]->SetIsOn(false);  // the group needs one on, so it stays on
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_TRUE(changes.empty());
    // The quiet setter still applies the group's rule. Tab 1 goes off to make room, and neither of
    // the two raises an event.
    tabs[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(Toggles, AllowSwitchOffLetsTheLastOneGoOff) {
    h.Step();
    group->SetAllowSwitchOff(true);
    changes.clear();
    // The first tab has been on since the group settled, so with switching off allowed this tap
    // leaves none on.
    ui.Tap(tabs[0]);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0-"}));
    group->SetAllowSwitchOff(false);
    tabs[1]->SetIsOn(true);
    // Clearing the whole group works even though switching off is disallowed again, unlike turning
    // off a single member. Tab 1 is set first so that there is something to clear.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Toggles, ALoneToggleFlipsOnEveryTap) {
    // Placed 300 above the tabs and given no group, so nothing holds it on. It starts off, which
    // is why the first tap reports true.
    Toggle* t = uitest::ImageBox("solo", scene.root, {0, 300}, {100, 100})->gameObject()->AddComponent<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    ui.Tap(t);
    ui.Tap(t);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
