// The rules both views of a building site draw by: the state from the rows, the stars and the
// clock (with the one second where the site button and the board differ), the single-precision
// yield and production time, the countdown text and the instant price.
#include "base/BuildingRules.h"

#include "data/ServerData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using base::FinishSecond;
using Define::BUILDINGSTATE;

// The clock handed to DeriveState and the instant At counts from, so the results do not depend on
// when the tests run.
const engine::DateTime kNow = *engine::DateTime::Parse("2026-05-01 12:00:00");

// A row's time as text, `seconds` away from kNow: positive is still to come, negative is already
// past, and 0 is the finish second itself.
std::string At(int seconds) { return kNow.AddSeconds(seconds).ToString(); }

TEST(BuildingRules, StatesOfBothViews) {
    Building_Info site;
    // The star limit in the table belongs to this id: site 3 stays shut at 14 stars and opens at
    // 15.
    site.soket_id = 3;
    struct Case {
        const char* what;
        int stars;
        bool row;
        std::string create;
        int is_build, cha_seq, is_start;
        std::string production;
        // The state expected of the site button and of the detail board. They part in just two
        // rows, the ones whose finish is At(0).
        BUILDINGSTATE item, board;
    };
    const std::string none(engine::DateTime::kNone);
    // An earlier rule hides the later ones: stars, then construction, commander, start and finish.
    // So 14 stars close a site even when its production is over, and cha_seq 0 gives
    // waitingWithout although is_start is 1 and the finish is 50 seconds away.
    const Case cases[] = {
        {"14 stars keep site 3 shut", 14, false, "", 0, 0, 0, "", BUILDINGSTATE::close, BUILDINGSTATE::close},
        {"shut even with a row", 14, true, At(-5), 1, 1, 1, At(-5), BUILDINGSTATE::close, BUILDINGSTATE::close},
        {"15 open it", 15, false, "", 0, 0, 0, "", BUILDINGSTATE::constructAble, BUILDINGSTATE::constructAble},
        {"building", 15, true, At(1), 0, 0, 0, none, BUILDINGSTATE::constructing, BUILDINGSTATE::constructing},
        {"the finish second", 15, true, At(0), 0, 0, 0, none, BUILDINGSTATE::constructing, BUILDINGSTATE::constructed},
        {"a second later", 15, true, At(-1), 0, 0, 0, none, BUILDINGSTATE::constructed, BUILDINGSTATE::constructed},
        {"built, nobody sent", 15, true, At(-1), 1, 0, 0, none, BUILDINGSTATE::waitingWithout,
         BUILDINGSTATE::waitingWithout},
        {"the commander test comes first", 15, true, At(-1), 1, 0, 1, At(50), BUILDINGSTATE::waitingWithout,
         BUILDINGSTATE::waitingWithout},
        {"commander, not started", 15, true, At(-1), 1, 9, 0, none, BUILDINGSTATE::waitingWith,
         BUILDINGSTATE::waitingWith},
        {"producing", 15, true, At(-1), 1, 9, 1, At(1), BUILDINGSTATE::harvesting, BUILDINGSTATE::harvesting},
        {"production's finish second", 15, true, At(-1), 1, 9, 1, At(0), BUILDINGSTATE::harvesting,
         BUILDINGSTATE::harvested},
        {"produced", 15, true, At(-1), 1, 9, 1, At(-1), BUILDINGSTATE::harvested, BUILDINGSTATE::harvested},
        {"no finish counts as reached", 15, true, At(-1), 1, 9, 1, none, BUILDINGSTATE::harvested,
         BUILDINGSTATE::harvested},
        {"an unreadable finish too", 15, true, At(-1), 1, 9, 1, "soon", BUILDINGSTATE::harvested,
         BUILDINGSTATE::harvested},
        {"no construction time", 15, true, none, 0, 0, 0, none, BUILDINGSTATE::constructed, BUILDINGSTATE::constructed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserBuilding_Info row;
        row.create_time = engine::Str(c.create);
        row.is_build = c.is_build;
        row.cha_seq = c.cha_seq;
        row.is_start = c.is_start;
        row.production_time = engine::Str(c.production);
        // A site without a row goes in as a null pointer, so the time and flag columns of those
        // cases play no part.
        const UserBuilding_Info* user = c.row ? &row : nullptr;
        // The same input goes through both modes. With a construction finish of At(0), Running
        // still answers constructing while Passed answers constructed.
        EXPECT_EQ(base::DeriveState(site, user, c.stars, kNow, FinishSecond::Running), c.item);
        EXPECT_EQ(base::DeriveState(site, user, c.stars, kNow, FinishSecond::Passed), c.board);
    }
}

// Each point above 50 adds half a percent, and the fraction is dropped: 200 at 51 is 200 * 1.005 =
// 201, but 100 at 51 is 100.5 and stays 100. At 50 or below the amount is unchanged.
TEST(BuildingRules, SmtRaisesTheYieldInSinglePrecision) {
    struct Case {
        int ea, smt, amount;
    };
    // 1.05f is just under 1.05, so 100 of it floors to 104 while 1000 rounds up to 1050.
    const Case cases[] = {{100, 51, 100}, {200, 51, 201}, {100, 60, 104}, {1000, 60, 1050},
                          {100, 50, 100}, {100, 0, 100},  {0, 80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ea << " at smt " << c.smt);
        EXPECT_EQ(base::SmtAmount(c.ea, c.smt), c.amount);
    }
}

// Each cha_ls point above 50 takes 0.2 percent off `sec`: of 1000 seconds, 51 leaves 998 and 100
// leaves 900. A value of 50 changes nothing, and neither does a missing row.
TEST(BuildingRules, LsShortensTheProduction) {
    Building_Info b;
    b.sec = 1000;
    UserBuilding_Info row;
    EXPECT_EQ(base::ProductionTotal(b, nullptr), 1000.0f);
    row.cha_ls = 50;
    EXPECT_EQ(base::ProductionTotal(b, &row), 1000.0f);
    row.cha_ls = 51;
    // Compared with a tolerance because 0.998 has no exact single-precision form; the unshortened
    // totals above must match exactly.
    EXPECT_FLOAT_EQ(base::ProductionTotal(b, &row), 998.0f);
    EXPECT_LT(base::ProductionTotal(b, &row), 1000.0f);
    row.cha_ls = 100;
    EXPECT_FLOAT_EQ(base::ProductionTotal(b, &row), 900.0f);
}

// Hours are not wrapped into days: 450,189 seconds read 125:03:09. Below 100 hours they are padded
// to two digits.
TEST(BuildingRules, CountdownAndPrice) {
    EXPECT_EQ(base::Countdown(125 * 3600 + 3 * 60 + 9), "125:03:09");
    EXPECT_EQ(base::Countdown(100 * 3600), "100:00:00");
    EXPECT_EQ(base::Countdown(59), "00:00:59");
    EXPECT_EQ(base::Countdown(0), "00:00:00");
    struct Case {
        double remain;
        int price;
    };
    // Halves go to the even neighbour; a finish already past costs nothing rather than a negative
    // price that any balance would pass.
    const Case cases[] = {{90, 2}, {150, 2}, {210, 4}, {30, 0}, {0, 0}, {-90, 0}, {-600, 0}, {3600, 60}};
    // The price is the minutes left, rounded: 3600 seconds cost 60, 90 seconds are 1.5 minutes and
    // cost 2, and 150 seconds are 2.5 minutes and cost 2 as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        EXPECT_EQ(base::InstantPrice(c.remain), c.price);
    }
}

// The arguments are the time left and the total, so 150 of 600 gives 1 - 0.25 = 0.75. A total of
// zero needs its own answer, since 0/0 would be NaN and 30/0 infinite.
TEST(BuildingRules, ProgressOfNoTotalIsDoneNotNaN) {
    EXPECT_EQ(base::Progress(0, 0), 1.0f);
    EXPECT_EQ(base::Progress(30, 0), 1.0f);
    EXPECT_FALSE(std::isnan(base::Progress(30, 0)));
    EXPECT_FLOAT_EQ(base::Progress(150, 600), 0.75f);
    // More time left than the total gives a negative share, here 1 - 1.5 = -0.5. Progress does not
    // clamp it, so whoever draws a gauge from it has to.
    EXPECT_LT(base::Progress(900, 600), 0.0f);
}

}  // namespace
