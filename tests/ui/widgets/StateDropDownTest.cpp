/*
 * Taps through a drop-down that offers sort keys on a board and gives each an order label. The
 * fixture builds the buttons by hand and plays the list's owner: on each change event it reads the
 * chosen key and order from the widget and sorts its units again. Taps go through the UI driver,
 * so opening and closing are tested with real presses and releases, except where one test calls
 * the board's handler directly.
 */
#include "ui/widgets/StateDropDown.h"

#include "ui/UiServices.h"
#include "../UiTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Unit {
    std::string name;
    int grade;
    int level;
};

// Builds one key with an image, a button and two text children, one for the key's name and one for
// its order. The returned struct only points at these components, which belong to the created
// objects.
StateButton MakeKey(const std::string& name, Transform* parent, Vec2 at, const std::string& phrase) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {240, 80});
    r->gameObject()->AddComponent<Image>();
    StateButton b;
    b._Button = r->gameObject()->AddComponent<Button>();
    b._TextType = RectTransform::Create("type", r)->gameObject()->AddComponent<Text>();
    b._TextState = RectTransform::Create("state", r)->gameObject()->AddComponent<Text>();
    b.phrase = phrase;
    return b;
}

// The owner of a list: sorts by the chosen key, highest first in order state 0, lowest first in 1.
class DropDown : public ::testing::Test {
protected:
    // The phrase keys given to the buttons are looked up in this sheet, which SetUp fills before
    // the first frame.
    uitest::FakeTexts texts;
    std::vector<Unit> units{{"Kite", 3, 12}, {"Argo", 5, 3}, {"Moth", 1, 40}};
    int changes = 0;
    engine::testing::Harness h;
    // The driver is built on the harness, so it has to be declared after it.
    engine::testing::UiDriver ui{h};
    StateDropDown* drop = nullptr;

    void SetUp() override {
        texts.sheet = {{"sort_grade", "Grade"}, {"sort_level", "Level"}, {"sort_name", "Name"}};
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        RectTransform* root = RectTransform::Create("drop", canvas);
        root->StretchToParent();
        drop = root->gameObject()->AddComponent<StateDropDown>();
        drop->_CurrType = MakeKey("curr", root, {0, 500}, "");
        drop->_StateBoard = RectTransform::Create("board", root);
        drop->_StateBoard->StretchToParent();
        const char* phrases[] = {"sort_grade", "sort_level", "sort_name"};
        // The keys sit at y 200, 80 and -40 and are 80 high, which leaves gaps of 40. The current
        // key's button is at 500, so a tap hits just one button.
        for (int i = 0; i < 3; ++i) {
            drop->_TypeArr.push_back(MakeKey("key" + std::to_string(i), drop->_StateBoard,
                                             {0, 200 - 120 * static_cast<float>(i)}, phrases[i]));
        }
        drop->_StateArr = {"Down", "Up"};
        drop->OnStateChage.AddListener([this] {
            ++changes;
            Sort();
        });
        h.Step();
    }

    void Sort() {
        const int key = drop->sortType;
        const bool lowestFirst = drop->_CurrType._State == 1;
        // The sort is stable, so units with equal keys keep the order of the previous sort.
        std::stable_sort(units.begin(), units.end(), [&](const Unit& a, const Unit& b) {
            auto less = [&](const Unit& x, const Unit& y) {
                if (key == 0) return x.grade < y.grade;
                if (key == 1) return x.level < y.level;
                return x.name < y.name;
            };
            // Highest first is made by swapping the arguments, not by negating the result, which
            // would call equal units less than each other and break the strict ordering the sort
            // requires.
            return lowestFirst ? less(a, b) : less(b, a);
        });
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const Unit& u : units) out.push_back(u.name);
        return out;
    }
    std::vector<std::string> BoardLabels() const {
        std::vector<std::string> out;
        for (const StateButton& k : drop->_TypeArr) out.push_back(k._TextState->text());
        return out;
    }
    bool BoardShown() const { return drop->_StateBoard->gameObject()->activeSelf(); }
};

TEST_F(DropDown, EachChoiceSetsKeyAndOrderAndTheOwnerSortsByThem) {
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(drop->sortType, 0);
    EXPECT_EQ(drop->_CurrType._TextType->text(), "Grade");
    EXPECT_EQ(drop->_CurrType._TextState->text(), "Down");
    // The highest state is the last index of the order labels: two labels give 1.
    EXPECT_EQ(drop->m_StateMax, 1);

    struct Step {
        int key;
        std::vector<std::string> board;  // labels once the board is open
        int sortType;
        int state;
        const char* name;
        const char* order;
        std::vector<std::string> sorted;
    };
    // Choosing the current key moves on to its next order, and choosing another key starts at
    // state 0. The board shows beforehand what each choice would give: with Grade on Down, its own
    // entry reads Up and the others Down. The last row returns to Grade at state 0, although Grade
    // was last left on Up, so a key's order is not remembered.
    const Step steps[] = {
        {0, {"Up", "Down", "Down"}, 0, 1, "Grade", "Up", {"Moth", "Kite", "Argo"}},
        {1, {"Down", "Down", "Down"}, 1, 0, "Level", "Down", {"Moth", "Kite", "Argo"}},
        {1, {"Down", "Up", "Down"}, 1, 1, "Level", "Up", {"Argo", "Kite", "Moth"}},
        {2, {"Down", "Down", "Down"}, 2, 0, "Name", "Down", {"Moth", "Kite", "Argo"}},
        {2, {"Down", "Down", "Up"}, 2, 1, "Name", "Up", {"Argo", "Kite", "Moth"}},
        {2, {"Down", "Down", "Down"}, 2, 0, "Name", "Down", {"Moth", "Kite", "Argo"}},
        {0, {"Down", "Down", "Up"}, 0, 0, "Grade", "Down", {"Argo", "Kite", "Moth"}},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        ASSERT_TRUE(ui.Tap(drop->_CurrType._Button));
        ASSERT_TRUE(BoardShown());
        EXPECT_EQ(BoardLabels(), s.board);
        ASSERT_TRUE(ui.Tap(drop->_TypeArr[static_cast<size_t>(s.key)]._Button));
        EXPECT_FALSE(BoardShown());
        // Exactly one event per choice; opening the board must not add one.
        EXPECT_EQ(changes, n);
        EXPECT_EQ(drop->sortType, s.sortType);
        EXPECT_EQ(drop->_CurrType._State, s.state);
        EXPECT_EQ(drop->_CurrType._TextType->text(), s.name);
        EXPECT_EQ(drop->_CurrType._TextState->text(), s.order);
        EXPECT_EQ(Order(), s.sorted);
    }
}

TEST_F(DropDown, ThreeOrderLabelsCycleTheCurrentKey) {
    // The labels are replaced after the first frame, so the highest state is set by hand along
    // with them.
    drop->_StateArr = {"A", "B", "C"};
    drop->m_StateMax = 2;
    std::vector<int> states;
    for (int i = 0; i < 4; ++i) {
        drop->OnClickBoardButton(0);
        states.push_back(drop->_CurrType._State);
    }
    // From state 0 the choices give 1 and 2, wrap to 0 and go on to 1, whose label is B.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(drop->_CurrType._TextState->text(), "B");
}

TEST_F(DropDown, TheOpeningTapKeepsTheBoardAndOtherReleasesCloseIt) {
    ASSERT_TRUE(ui.Tap(drop->_CurrType._Button));
    EXPECT_TRUE(BoardShown());
    // Extra frames show that the release which ended the opening tap doesn't close the board late.
    h.StepFrames(2);
    EXPECT_TRUE(BoardShown());
    // A release on nothing closes the board without a choice.
    ui.TapAt({10, 10});
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(ui.Tap(drop->_CurrType._Button));
    // With the board open, a second tap on the same button closes it and must not open it again.
    ASSERT_TRUE(ui.Tap(drop->_CurrType._Button));
    EXPECT_FALSE(BoardShown());

    ASSERT_TRUE(ui.Tap(drop->_CurrType._Button));
    // Disabling the widget closes an open board at once and clears its flag, without counting as a
    // choice.
    drop->SetEnabled(false);
    EXPECT_FALSE(BoardShown());
    EXPECT_FALSE(drop->m_IsOpen);
    EXPECT_EQ(changes, 0);
}

}  // namespace
