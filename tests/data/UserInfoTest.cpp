#include <gtest/gtest.h>

#include <string>

#include "data/ServerData.h"
#include "engine/format/DateTime.h"
#include "tests/data/StoreFixture.h"

namespace {

TEST(UserInfoTest, CrystalSpendsBoughtCrystalsFirstAndGainsLandInBought) {
    struct Case {
        int64_t freeBefore, boughtBefore, total, freeAfter, boughtAfter;
    };
    const Case cases[] = {
        {10, 5, 12, 10, 2},   // a small spend comes out of the bought ones
        {10, 5, 3, 3, 0},     // more than bought: the rest from free
        {10, 5, 20, 10, 10},  // a gain goes to bought
        {10, 5, 10, 10, 0},   // exactly the bought ones
        {10, 5, 15, 10, 5},   // no change
        {60, 40, 0, 0, 0},    // a price of 100 paid from 60 free and 40 bought
        {0, 0, 7, 0, 7},
    };
    for (const auto& c : cases) {
        User_Info user;
        user.crystal = c.freeBefore;
        user.pay_crystal = c.boughtBefore;
        EXPECT_EQ(user.Crystal(), c.freeBefore + c.boughtBefore);
        user.Crystal(c.total);
        EXPECT_EQ(user.crystal, c.freeAfter) << c.freeBefore << "+" << c.boughtBefore << " -> " << c.total;
        EXPECT_EQ(user.pay_crystal, c.boughtAfter) << c.freeBefore << "+" << c.boughtBefore << " -> " << c.total;
        EXPECT_EQ(user.Crystal(), c.total);
    }
}

TEST(UserInfoTest, CrystalHoldsTotalsBeyondThirtyTwoBits) {
    User_Info user;
    user.crystal = 3'000'000'000LL;
    user.pay_crystal = 2'000'000'000LL;
    user.Crystal(4'500'000'000LL);
    EXPECT_EQ(user.crystal, 3'000'000'000LL);
    EXPECT_EQ(user.pay_crystal, 1'500'000'000LL);
}

class FuelTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        UserLevel_Info one;
        one.level = 1;
        one.max_fuel = 30;
        UserLevel_Info two;
        two.level = 2;
        two.max_fuel = 50;
        store.List_UserLevelInfo = engine::List<UserLevel_Info>({Row(two), Row(one)});
        store.curTime = engine::DateTime{2024, 3, 9, 7, 5, 3};
    }
    static constexpr const char* kNow = "2024-03-09 07:05:03";
    static constexpr const char* kEarlier = "2024-03-08 22:00:00";
};

TEST_F(FuelTest, SetterStampsBelowTheMaximumAndClearsAtIt) {
    struct Case {
        int level, before;
        std::string stampBefore;
        int value;
        std::string stampAfter;
    };
    const std::string none(engine::DateTime::kNone);
    const Case cases[] = {
        {1, 30, none, 25, kNow},          // drops below a full tank: stamped now
        {1, 25, kEarlier, 30, none},      // back at the maximum: cleared
        {1, 25, kEarlier, 20, kEarlier},  // drops again while stamped: stamp kept
        {1, 20, kEarlier, 25, kEarlier},  // rises but stays below: stamp kept
        {1, 20, kEarlier, 40, none},      // rises above the maximum: cleared
        {1, 20, none, 40, none},
        {1, 40, none, 35, none},          // drops but stays above the maximum
        {1, 40, none, 30, none},          // drops onto the maximum
        {1, 40, none, 29, kNow},
        {1, 30, none, 30, none},          // unchanged: nothing happens
        {1, 25, none, 25, none},
        {2, 45, none, 40, kNow},          // the account level picks the maximum (50 here)
        {2, 45, kEarlier, 48, kEarlier},
    };
    for (const auto& c : cases) {
        User_Info user;
        user.user_level = c.level;
        user.current_fuel = c.before;
        user.last_use_fuel_time = c.stampBefore;
        user.Fuel(c.value);
        EXPECT_EQ(user.Fuel(), c.value);
        EXPECT_EQ(user.last_use_fuel_time, c.stampAfter)
            << "level " << c.level << ", " << c.before << " -> " << c.value << " from " << c.stampBefore;
    }
}

TEST_F(FuelTest, SpendingAndRefillingAFullTankRunsTheStampRoundTrip) {
    User_Info user;
    user.user_level = 1;
    user.current_fuel = 30;
    user.last_use_fuel_time = engine::DateTime::kNone;
    user.Fuel(25);
    EXPECT_EQ(user.last_use_fuel_time, kNow);
    store.curTime = store.curTime.AddSeconds(300);
    user.Fuel(20);
    EXPECT_EQ(user.last_use_fuel_time, kNow);
    user.Fuel(30);
    EXPECT_EQ(user.last_use_fuel_time, engine::DateTime::kNone);
    user.Fuel(29);
    EXPECT_EQ(user.last_use_fuel_time, "2024-03-09 07:10:03");
}

TEST_F(FuelTest, WithoutALevelRowFuelIsStoredAndTheStampKept) {
    User_Info user;
    user.user_level = 9;
    user.current_fuel = 30;
    user.last_use_fuel_time = engine::DateTime::kNone;
    user.Fuel(3);
    EXPECT_EQ(user.current_fuel, 3);
    EXPECT_EQ(user.last_use_fuel_time, engine::DateTime::kNone);
}

}  // namespace
