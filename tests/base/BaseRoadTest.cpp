// The returning player's base of his first country on the sample game: reached from the home
// screen's world map, its sites in the states the recorded rows give at the sample clock, the
// opener's requested site, and the way back home by the button and by the handler's name.
#include "tests/base/BaseScreenFixture.h"

#include "base/BuildingRules.h"
#include "campaign/CountryInfoBoard.h"
#include "ui/TopGoods.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using basetest::BaseScreenTest;
using basetest::kClick;
using Define::BUILDINGSTATE;

TEST_F(BaseScreenTest, TheWorldMapsBaseButtonOpensTheCountrysSitesWithTheFirstPickSilent) {
    HarvestPanel* base = OpenBase("mp0001");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->_CountryInfo(), nullptr);
    EXPECT_EQ(base->_CountryInfo()->id, "mp0001");
    EXPECT_TRUE(sounds->played.empty()) << "the first selection after the screen was made is silent";
    const auto routes = Routes();
    EXPECT_NE(std::find(routes.begin(), routes.end(), "common/server_now_time"), routes.end()) << "the opener re-reads the clock";

    // At 09:00 the first site produces until 09:06:40, the second finished at 08:30, the third is
    // open to build, and 19 normal stars leave the last three locked.
    const BUILDINGSTATE expected[] = {BUILDINGSTATE::harvesting, BUILDINGSTATE::harvested, BUILDINGSTATE::constructAble,
                                      BUILDINGSTATE::close,      BUILDINGSTATE::close,     BUILDINGSTATE::close};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Site(i)->_State, expected[i]) << i;
    const auto finish = engine::DateTime::Parse("2024-03-09 09:06:40");
    const auto left = [&] { return finish->ToSeconds() - Store().curTime.ToSeconds(); };
    ASSERT_GT(left(), 0);
    EXPECT_EQ(Site(0)->widgets._TextTime->text(), base::Countdown(left()));
    EXPECT_EQ(Site(1)->widgets._textCount->text(), "22") << "20 and the level-2 headquarters' 2";
    EXPECT_EQ(base->CountFactories().busy, 2);
    EXPECT_EQ(base->CountFactories().total, 6);
    EXPECT_EQ(base->widgets._HarvestBoard->_SelectIndex(), 0);
    EXPECT_EQ(base->widgets._SectorBoard->widgets._TextSector->text(), "Sector01");
    EXPECT_EQ(base->widgets._CountryInfoBoard->_LocalPhrase, "생산중 문구");
    EXPECT_EQ(base->widgets._TopGoods->_Text_Money->text(), "254,300");

    // The countdowns of the site and of the detail board follow the clock.
    const int64_t before = left();
    w->h.StepSeconds(2.05);
    ASSERT_LT(left(), before);
    EXPECT_EQ(Site(0)->widgets._TextTime->text(), base::Countdown(left()));
    EXPECT_EQ(base->widgets._SectorBoard->widgets._TextRemainTime->text(), base::Countdown(left()));
}

TEST_F(BaseScreenTest, AnOpenerWithASiteMovesThereWithAClickAndBackReturnsHome) {
    engine::Ref<Country_Info> country;
    for (const auto& c : Store().List_Country)
        if (c->id == "mp0001") country = c;
    ASSERT_NE(country, nullptr);
    PanelManager::Instance->OpenHarvest(country, 2);
    Settle();
    ASSERT_TRUE(BaseShown());
    HarvestPanel* base = Base();
    EXPECT_EQ(sounds->played, std::vector<std::string>{kClick}) << "only the move to the requested site is heard";
    EXPECT_EQ(base->widgets._HarvestBoard->_SelectIndex(), 2);
    EXPECT_TRUE(Site(2)->widgets._Image_Select->gameObject()->activeSelf());
    EXPECT_FALSE(Site(0)->widgets._Image_Select->gameObject()->activeSelf());
    EXPECT_EQ(base->widgets._SectorBoard->widgets._TextSector->text(), "Sector03");
    EXPECT_EQ(base->widgets._CountryInfoBoard->_LocalPhrase, "건설가능 문구");

    sounds->played.clear();
    ASSERT_TRUE(d->Tap(base->widgets._ButtonBack));
    Settle();
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    EXPECT_EQ(sounds->played, std::vector<std::string>{kClick});

    // The tutorial's way: the handler by its name on the screen.
    base = OpenBase("mp0001");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(sounds->played.empty()) << "hidden and shown again: the first pick is silent again";
    ASSERT_TRUE(base->CallHandler("OnBackClick"));
    Settle();
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
}

}  // namespace
