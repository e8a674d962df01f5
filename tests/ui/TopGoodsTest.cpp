// The currency bar's fuel refill against a stepped server clock.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"

#include <climits>
#include <vector>
#include "ui/TopGoods.h"

namespace {

// Checks how the currency bar turns server time into fuel, timer text and changes to the account
// row, and how its counters fit. The refill tests write a fuel count and a stamp into that row,
// create the bar, move the store's clock while frames run, then read back both the bar's texts and
// the row. A unit falls due every five minutes after the stamp, and passed marks are credited when
// the next one is crossed, not when the bar is created. Times are offsets from this fixed start.
const engine::DateTime kT0{2024, 3, 9, 10, 0, 0};

class TopGoodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Create takes no store, so this global has to point at the fixture's one before a test
        // makes its bar.
        ServerData::Instance = &store;
        auto level = engine::MakeRef<UserLevel_Info>();
        level->level = 5;
        level->max_fuel = 30;
        store.List_UserLevelInfo = engine::List<UserLevel_Info>::Empty();
        // The only level row matches the account's level 5, and its max_fuel of 30 is the cap
        // shown after the slash.
        store.List_UserLevelInfo.push_back(level);
        user = engine::MakeRef<User_Info>();
        user->user_level = 5;
        user->money = 1234567;
        user->crystal = 1000;
        // The crystal counter shows both balances added: 1000 + 234 reads as 1,234.
        user->pay_crystal = 234;
        user->last_use_fuel_time = std::string(engine::DateTime::kNone);
        // The store shares this row with the fixture, so a credit made by the bar can be read
        // through user.
        store.User = user;
        store.curTime = kT0;
    }
    void TearDown() override { ServerData::Instance = nullptr; }

    void Fuel(int fuel, engine::DateTime stamp) {
        user->current_fuel = fuel;
        user->last_use_fuel_time = stamp.ToString();
    }

    // The server clock moves a second at a time while the frames run.
    void Advance(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            store.curTime = store.curTime.AddSeconds(1);
            // Four frames make only 0.1 s of frame time per clock second, so the expected
            // countdown has to follow curTime, not the frame time.
            for (int i = 0; i < 4; ++i) h.Step(0.025);
        }
    }

    std::string FuelText() const { return bar->_Text_Fuel->text(); }
    std::string TimerText() const { return bar->_Text_Timer->text(); }
    bool TimerShown() const { return bar->_Text_Timer->gameObject()->activeSelf(); }

    // Members are destroyed in reverse order, so the harness goes first, while the store and the
    // fake services still exist.
    ServerData store;
    engine::Ref<User_Info> user;
    paneltest::FakeServices services;
    engine::testing::Harness h;
    TopGoods* bar = nullptr;
};

TEST_F(TopGoodsTest, CountsDownToTheNextMarkAndCreditsThePassedMarksThere) {
    Fuel(10, kT0);
    // Twelve minutes is past the marks at 5 and 10, yet the count stays 10; the timer shows the 3
    // minutes left until 15.
    store.curTime = kT0.AddSeconds(12 * 60);
    bar = TopGoods::Create(nullptr);
    h.Step(0.025);
    EXPECT_EQ(FuelText(), "10/30");
    EXPECT_EQ(TimerText(), "3:00");
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(bar->_Text_Money->text(), "1,234,567");
    EXPECT_EQ(bar->_Text_Crystal->text(), "1,234");

    Advance(179);
    EXPECT_EQ(FuelText(), "10/30");
    EXPECT_EQ(TimerText(), "0:01");
    // Crossing 15:00 credits all three marks at once, 10 + 3 = 13, and the timer starts over at
    // 5:00.
    Advance(1);
    h.StepFrames(8);
    EXPECT_EQ(FuelText(), "13/30");
    EXPECT_EQ(user->current_fuel, 13);
    EXPECT_EQ(TimerText(), "5:00");
    EXPECT_EQ(user->last_use_fuel_time, kT0.AddSeconds(15 * 60).ToString()) << "the stamp moves with the credit";
}

TEST_F(TopGoodsTest, ABarShownAgainDoesNotCountTheCreditedUnitsTwice) {
    Fuel(10, kT0);
    bar = TopGoods::Create(nullptr);
    Advance(15 * 60);
    h.StepFrames(8);
    ASSERT_EQ(FuelText(), "13/30");

    Advance(2 * 60);
    // The bar is shown again 17 minutes after kT0. Its stamp now stands at 15 minutes, so 3
    // remain.
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(TimerText(), "3:00");
    Advance(3 * 60);
    h.StepFrames(8);
    // Had the stamp stayed at kT0, the 20 elapsed minutes would add four units to 13 and give 17.
    EXPECT_EQ(FuelText(), "14/30");
    EXPECT_EQ(user->current_fuel, 14);
}

TEST_F(TopGoodsTest, ReachingTheMaximumHidesTheTimerAndClearsTheStamp) {
    Fuel(29, kT0);
    // Two seconds before the first mark and one unit below the cap, so the next credit fills the
    // bar.
    store.curTime = kT0.AddSeconds(4 * 60 + 58);
    bar = TopGoods::Create(nullptr);
    h.Step(0.025);
    EXPECT_TRUE(TimerShown());
    Advance(2);
    h.StepFrames(8);
    EXPECT_EQ(FuelText(), "30/30");
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(engine::DateTime::IsNone(user->last_use_fuel_time));
    EXPECT_FALSE(bar->IsRunning(bar->timer));
}

TEST_F(TopGoodsTest, FuelAboveTheCapStaysAndShowsNoTimer) {
    Fuel(35, kT0);
    store.curTime = kT0.AddSeconds(20 * 60);
    bar = TopGoods::Create(nullptr);
    // The clock runs from 20 to 26 minutes and crosses the mark at 25: a credit would raise the
    // 35, and a clamp would drop it to 30.
    Advance(6 * 60);
    EXPECT_EQ(FuelText(), "35/30");
    EXPECT_EQ(user->current_fuel, 35);
    EXPECT_FALSE(TimerShown());
}

TEST_F(TopGoodsTest, AClockBehindTheStampCreditsNothing) {
    // The stamp lies ten minutes ahead. After 5:01 the clock is still 4:59 short of it, although a
    // whole refill span has gone by.
    Fuel(10, kT0.AddSeconds(10 * 60));
    bar = TopGoods::Create(nullptr);
    Advance(5 * 60 + 1);
    h.StepFrames(8);
    EXPECT_EQ(user->current_fuel, 10);
    EXPECT_TRUE(TimerShown());
}

TEST_F(TopGoodsTest, ADisplayOnlyBarIgnoresTaps) {
    Fuel(30, kT0);
    bar = TopGoods::Create(nullptr);
    // This press proves that the button sounds before SetButtonAction, so a count still at 1
    // afterwards means the later taps did nothing.
    bar->_Button_Setting->Press();
    ASSERT_EQ(services.sound.played.size(), 1u);
    bar->SetButtonAction();
    for (engine::Button* b : {bar->_Button_Fuel, bar->_Button_Money, bar->_Button_Crystal, bar->_Button_Setting}) {
        b->Press();
    }
    EXPECT_EQ(services.sound.played.size(), 1u);
}

// The widest amounts the records hold, in both languages' fonts: every counter keeps its whole
// text inside its own button, and the four buttons stand apart inside the bar.
TEST_F(TopGoodsTest, TheWidestAmountsFitBesideTheSettingsButton) {
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", nullptr);
    canvas->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    store.List_UserLevelInfo[0]->max_fuel = INT32_MAX;
    user->current_fuel = INT32_MAX;
    user->money = INT64_MIN;
    // Two INT64_MAX balances would overflow a signed 64-bit sum; the counter is expected to stop
    // at INT64_MAX.
    user->crystal = INT64_MAX;
    user->pay_crystal = INT64_MAX;
    bar = TopGoods::Create(canvas);
    h.Step(0.025);

    // Listed from left to right for the neighbour check, and the first three share their index
    // with amounts.
    const std::vector<engine::Button*> buttons = {bar->_Button_Fuel, bar->_Button_Money, bar->_Button_Crystal,
                                                  bar->_Button_Setting};
    const std::vector<std::pair<engine::Text*, std::string>> amounts = {
        {bar->_Text_Fuel, "2147483647/2147483647"},
        {bar->_Text_Money, "-9,223,372,036,854,775,808"},
        {bar->_Text_Crystal, "9,223,372,036,854,775,807"},
    };
    auto rectOf = [](const engine::Component* c) { return engine::RectTransform::Of(c->gameObject())->worldRect(); };
    const engine::Rect whole = rectOf(bar);
    for (const auto& font : {engine::Font::Korean(), engine::Font::Japanese()}) {
        SCOPED_TRACE(font->name());
        for (const auto& [text, expected] : amounts) text->SetFont(font);
        bar->RefreshGoods(false);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const engine::Rect r = rectOf(buttons[i]);
            EXPECT_GE(r.x, whole.x) << buttons[i]->gameObject()->name();
            EXPECT_LE(r.x + r.width, whole.x + whole.width) << buttons[i]->gameObject()->name();
            if (i + 1 < buttons.size()) {
                EXPECT_LT(r.x + r.width, rectOf(buttons[i + 1]).x)
                    << buttons[i]->gameObject()->name() << " runs into " << buttons[i + 1]->gameObject()->name();
            }
        }
        for (size_t i = 0; i < amounts.size(); ++i) {
            const auto& [text, expected] = amounts[i];
            EXPECT_EQ(text->text(), expected);
            const engine::Rect box = rectOf(text);
            const engine::Rect button = rectOf(buttons[i]);
            EXPECT_LE(text->preferredWidth(), box.width) << expected << " at size " << text->fontSize();
            EXPECT_GE(box.x, button.x);
            EXPECT_LE(box.x + box.width, button.x + button.width);
            EXPECT_GE(text->fontSize(), TopGoods::kMinFontSize);
        }
    }

    // An ordinary amount keeps the full size: only what does not fit shrinks.
    user->money = 2000000000;
    // The same text held the widest amount before, so a size reduced for it has to be restored by
    // this refresh.
    bar->RefreshGoods(false);
    EXPECT_EQ(bar->_Text_Money->text(), "2,000,000,000");
    EXPECT_EQ(bar->_Text_Money->fontSize(), PopupLook::kBodySize);
}

}  // namespace
