// The returning player's base of his first country on the sample game: reached from the home
// screen's world map, its sites in the states the recorded rows give at the sample clock, the
// opener's requested site, and the way back home by the button and by the handler's name.
#include "tests/base/BaseScreenFixture.h"

#include "base/BuildingRules.h"
#include "base/CenterBoard.h"
#include "base/HarvestPopup.h"
#include "campaign/CountryInfoBoard.h"
#include "ui/TopGoods.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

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

namespace {

using basetest::BaseScreenTest;
using Define::BUILDINGSTATE;
using menutest::Field;

constexpr const char* kCreate = "user/user_building_create";
constexpr const char* kClaim = "user/user_building_create_complete";
constexpr const char* kStart = "user/user_building_production";
constexpr const char* kCollect = "user/user_building_production_complete";
constexpr const char* kUpgrade = "user/user_country_upgrade";
constexpr const char* kClock = "common/server_now_time";

std::string Recorded(const char* file) {
    std::ifstream in(nettest::Testdata() / "sample-game" / "user" / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BaseScreenTest, TheReturningPlayerBuildsProducesCollectsAndUpgradesOnTheRecordedServer) {
    HarvestPanel* base = OpenBase("mp0001");
    ASSERT_NE(base, nullptr);
    SectorBoard* board = base->widgets._SectorBoard;
    CenterBoard* center = base->widgets._CenterBoard;
    ASSERT_NE(center, nullptr);
    const auto word = [&] { return base->widgets._CountryInfoBoard->_LocalPhrase; };

    // The open third site; the move there is heard.
    ASSERT_TRUE(d->Tap(Site(2)->widgets._ButtonSector));
    EXPECT_EQ(sounds->played, std::vector<std::string>{basetest::kClick});
    ASSERT_EQ(board->State(), BUILDINGSTATE::constructAble);

    // Build: one short of the 15,000 it costs is refused without a request; the cost itself passes.
    Store().User->money = 14999;
    ExpectRefused(board->widgets._ButtonTryBuildNCompl, "군자금 부족", kCreate);
    Store().User->money = 15000;
    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryBuildNCompl));
    Answered();
    ASSERT_EQ(Sent(kCreate).size(), 1u);
    EXPECT_EQ(FieldNames(Sent(kCreate)[0]), (std::vector<std::string>{"user_id", "b_id", "session_id"}));
    EXPECT_EQ(Field(Sent(kCreate)[0], "b_id"), "bd0003");
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::constructing);
    EXPECT_EQ(Store().User->money, 239300) << "the balance of the answer";
    EXPECT_EQ(base->widgets._TopGoods->_Text_Money->text(), "239,300");
    EXPECT_EQ(word(), "건설중 문구");

    // The countdown to 09:15: at the finish second the site still builds while the board is done.
    SetClock("2024-03-09 09:14:00");
    w->h.StepFrames(2);
    EXPECT_EQ(Site(2)->widgets._TextTime->text(), "00:01:00");
    SetClock("2024-03-09 09:15:00");
    w->h.StepFrames(2);
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::constructing);
    EXPECT_EQ(Site(2)->widgets._TextTime->text(), "00:00:00");
    SetClock("2024-03-09 09:15:01");
    w->h.StepFrames(2);
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::constructed);

    // The claim reads the clock from the server again instead of taking the construction's finish.
    rs.SetAnswer(kClock, "\"2024-03-09 09:15:30\"");
    const size_t reads = Sent(kClock).size();
    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryBuildNCompl));
    Answered();
    ASSERT_EQ(Sent(kClaim).size(), 1u);
    EXPECT_EQ(Field(Sent(kClaim)[0], "is_instantly_complete"), "0");
    EXPECT_EQ(Sent(kClock).size(), reads + 1);
    EXPECT_GE(Store().curTime.ToSeconds(), engine::DateTime::Parse("2024-03-09 09:15:30")->ToSeconds());
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWithout);
    EXPECT_EQ(word(), "파견가능 문구");

    // A commander sent (the dispatch screen's request), then the production started.
    const int64_t fuel = Store().User->current_fuel;
    board->StartDispatch(2000203);
    Answered();
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWith);
    EXPECT_EQ(Store().User->current_fuel, fuel - 2);
    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryHarvest));
    Answered();
    ASSERT_EQ(Sent(kStart).size(), 1u);
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::harvesting);

    // Finished at once: without the crystals nothing is sent; with them the material comes in.
    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryInsCompl));
    w->h.StepFrames(2);
    HarvestPopup* popup = Top<HarvestPopup>();
    ASSERT_NE(popup, nullptr);
    const int price = popup->m_Cost;
    EXPECT_GE(price, 29);
    EXPECT_LE(price, 30);
    Store().User->crystal = price - 1;
    Store().User->pay_crystal = 0;
    ExpectRefused(popup->widgets._ButtonOK, "크리스탈 부족", kCollect);
    Store().User->crystal = 1820;
    Store().User->pay_crystal = 330;
    const int sc1003 = Owned("sc1003");
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
    Answered();
    ASSERT_EQ(Sent(kCollect).size(), 1u);
    EXPECT_EQ(Field(Sent(kCollect)[0], "is_instantly_complete"), "1");
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWith);
    EXPECT_EQ(Owned("sc1003"), sc1003 + 32);
    EXPECT_EQ(Store().User->crystal, 1790);

    // The first site finished at 09:06:40: collected, with the clock read again.
    ASSERT_TRUE(d->Tap(Site(0)->widgets._ButtonSector));
    ASSERT_EQ(board->State(), BUILDINGSTATE::harvested);
    const size_t before = Sent(kClock).size();
    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryBuildNCompl));
    Answered();
    ASSERT_EQ(Sent(kCollect).size(), 2u);
    EXPECT_EQ(Field(Sent(kCollect)[1], "b_id"), "bd0001");
    EXPECT_EQ(Field(Sent(kCollect)[1], "is_instantly_complete"), "0");
    EXPECT_EQ(Sent(kClock).size(), before + 1);
    EXPECT_EQ(Site(0)->_State, BUILDINGSTATE::waitingWith);
    EXPECT_EQ(base->widgets._HarvestBoard->_SelectIndex(), 0) << "the selection survives the refresh";

    // The second site's finished production keeps the headquarters from upgrading.
    ASSERT_EQ(Site(1)->_State, BUILDINGSTATE::harvested);
    ExpectRefused(center->widgets._ButtonTryUpgrade, "생산중 업그레이드 불가 경고", kUpgrade);
    EXPECT_EQ(Top<HarvestPopup>(), nullptr);
    ASSERT_TRUE(d->Tap(Site(1)->widgets._ButtonSector));
    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryBuildNCompl));
    Answered();
    EXPECT_EQ(base->CountFactories().busy, 0);

    // Level 3 needs 30 hard stars of the country: every hard stage with its three.
    for (int i = 1; i <= 10; ++i) {
        const std::string id = "st" + std::to_string(1000 + i);
        engine::Ref<UserStage_Info> mine;
        for (const auto& r : Store().List_User_Stage)
            if (r->stage_id == id) mine = r;
        if (!mine) {
            mine = engine::MakeRef<UserStage_Info>();
            mine->stage_id = engine::Str(id);
            Store().List_User_Stage.push_back(mine);
        }
        mine->is_mission_1 = mine->is_mission_2 = mine->is_mission_3 = 1;
    }
    // The server's two refusals, each shown by its alert, then the recorded start.
    const std::pair<int, const char*> refusals[] = {{10111, "생산중 업그레이드 불가 경고"}, {10096, "요구 별 개수 경고"}};
    for (const auto& [code, alert] : refusals) {
        SCOPED_TRACE(code);
        rs.SetAnswer(kUpgrade, "{\"ErrorCode\":" + std::to_string(code) + ",\"msg\":\"refused\"}");
        ASSERT_TRUE(d->Tap(center->widgets._ButtonTryUpgrade));
        w->h.StepFrames(2);
        popup = Top<HarvestPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
        Answered();
        EXPECT_EQ(AlertText(), Key(alert));
        EXPECT_EQ(center->State(), CenterBoard::STATE::standard);
        PopupManager::Instance->CloseAlert();
        ASSERT_TRUE(d->Tap(popup->widgets._ButtonNO));
        w->h.StepFrames(2);
    }
    rs.SetAnswer(kUpgrade, Recorded("user_country_upgrade@map_id=mp0001@user_id=u20002.json"));
    ASSERT_TRUE(d->Tap(center->widgets._ButtonTryUpgrade));
    w->h.StepFrames(2);
    popup = Top<HarvestPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
    Answered();
    const auto upgrades = Sent(kUpgrade);
    ASSERT_EQ(upgrades.size(), 3u);
    EXPECT_EQ(FieldNames(upgrades[2]), (std::vector<std::string>{"user_id", "map_id", "req_level", "session_id"}));
    EXPECT_EQ(Field(upgrades[2], "req_level"), "3");
    EXPECT_EQ(center->State(), CenterBoard::STATE::upgrading);
    EXPECT_EQ(Store().User->money, 209300);

    // Cancelled: the money back and the offer again.
    ASSERT_TRUE(d->Tap(center->widgets._ButtonTryCancel));
    Answered();
    EXPECT_EQ(Sent("user/user_country_upgrade_cancel").size(), 1u);
    EXPECT_EQ(center->State(), CenterBoard::STATE::standard);
    EXPECT_EQ(Store().User->money, 239300);
    EXPECT_EQ(base->widgets._TopGoods->_Text_Money->text(), "239,300");
}

TEST_F(BaseScreenTest, TheTutorialsNamedHandlersDriveTheSameRoad) {
    HarvestPanel* base = OpenBase("mp0001");
    ASSERT_NE(base, nullptr);
    SectorBoard* board = base->widgets._SectorBoard;
    base->widgets._HarvestBoard->_SelectIndex(2);
    ASSERT_EQ(board->State(), BUILDINGSTATE::constructAble);
    ASSERT_TRUE(board->CallHandler("ClickTryBuildNCompl"));
    Answered();
    ASSERT_EQ(Sent(kCreate).size(), 1u);
    ASSERT_EQ(Site(2)->_State, BUILDINGSTATE::constructing);
    ASSERT_TRUE(board->CallHandler("ClickTryInsCompl"));
    w->h.StepFrames(2);
    HarvestPopup* popup = Top<HarvestPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CallHandler("OnClickOK"));
    Answered();
    ASSERT_EQ(Sent(kClaim).size(), 1u);
    EXPECT_EQ(Field(Sent(kClaim)[0], "is_instantly_complete"), "1");
    // The construction now ends at the moment it was paid for: a second later both the detail
    // board and the site count it as over.
    w->h.StepSeconds(1.1);
    EXPECT_EQ(board->State(), BUILDINGSTATE::waitingWithout);
    EXPECT_EQ(Site(2)->_State, BUILDINGSTATE::waitingWithout);
    EXPECT_EQ(Store().User->crystal, 1805);
    ASSERT_TRUE(base->CallHandler("OnBackClick"));
    Settle();
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
}

}  // namespace
