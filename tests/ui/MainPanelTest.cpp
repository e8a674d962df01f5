// The home screen against the recorded server: entry, top info, badges, the special shop's
// countdown, the entry popups and the back key.
#include "MainPanelTestWorld.h"

#include "engine/core/Application.h"
#include "engine/testing/UiDriver.h"
#include "ui/BaseSide.h"
#include "ui/ButtonAlert.h"
#include "ui/TopGoods.h"

using namespace hometest;
using nettest::Envelope;
using nettest::RequestsTo;

namespace {

class Home : public HomeTest {};

TEST_F(Home, EntryShowsTheLastStageTheTopInfoAndEveryBadge) {
    // The dates are written before EnterHome, because without them the entry chain opens the
    // attendance popups, as the first-start test below shows.
    AttendedToday();
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Shown(home));
    EXPECT_EQ(home->widgets._Text_LastStage->text(), "2-3") << "third stage of map 2 on its difficulty";
    EXPECT_EQ(home->widgets._Text_UserName->text(), "Falcon");
    EXPECT_EQ(home->widgets._Text_Level->text(), "LV.5 (25%)");
    EXPECT_EQ(home->widgets._TopGoods->_Text_Fuel->text(), "30/30");

    EXPECT_TRUE(Shown(home->widgets._Button_Dispatch_On)) << "a production time already passed";
    EXPECT_FALSE(Shown(home->widgets._Button_Dispatch_Off));
    EXPECT_TRUE(Shown(home->widgets._Button_Mail_On));
    EXPECT_FALSE(Shown(home->widgets._Button_Mail_Off));
    // HomeTest loads the store before the scene, but the lists checked here and below hold what
    // the badge answers left in them, so they are read only after EnterHome has waited for those
    // answers.
    ASSERT_EQ(Store().List_User_MailInfo.size(), 1u) << "only the unreceived mail is kept";
    EXPECT_EQ(Store().List_User_MailInfo[0]->seq, 42);
    EXPECT_TRUE(Shown(home->widgets._Button_Friend_On));
    EXPECT_TRUE(Shown(home->widgets._AcheveIssue));
    EXPECT_TRUE(home->isAchieveIssue);
    ASSERT_EQ(Store().List_UserAchievementsList.size(), 2u);
    EXPECT_EQ(Store().List_UserAchievementsList[0]->id, "av0002") << "the next to claim of type 1";
    EXPECT_EQ(Store().List_UserAchievementsList[1]->id, "av0003") << "the last of the finished type 2";
    EXPECT_TRUE(Shown(home->widgets._MissionIssue)) << "the weekly mission, the daily one being claimed";
    EXPECT_TRUE(Shown(home->widgets._RecordIssue));
    EXPECT_TRUE(Shown(home->widgets._ObjFree));
    EXPECT_EQ(Store().Free_Armory_Gacha_State, 1);
}

// Overrides the badge answers one by one so that each badge has a reason to be off. The answers
// must be set before EnterHome, since the requests go out on entry.
TEST_F(Home, NothingToClaimLeavesEveryBadgeOff) {
    AttendedToday();
    // The single mail has is_get 1, so it counts as received and leaves no unreceived mail to
    // light the badge.
    rs.SetAnswer("user/user_mail_list",
                 Envelope(100, R"(,"data":[{"seq":41,"user_seq":7,"m_type":1,"m_id":"sc5001","m_ea":3,"is_get":1}])"));
    rs.SetAnswer("user/user_friend_req_list", Envelope(100, R"(,"friend_req_list":[])"));
    // All three achievements are claimed, so each type falls back to its last one, which is
    // already claimed and must not light the badge.
    rs.SetAnswer("user/user_achiev", Envelope(100, R"(,"data":{"goal_count_array":[{"type":1,"count":12},)"
                                                   R"({"type":2,"count":3}],"is_get_achiev_id_array":[)"
                                                   R"({"av_id":"av0001","is_get":1},{"av_id":"av0002","is_get":1},)"
                                                   R"({"av_id":"av0003","is_get":1}]})"));
    // The daily mission is claimed, while the weekly one is unclaimed with a count of 2. The badge
    // is still expected off, so an unclaimed row alone must not light it.
    rs.SetAnswer("user/user_dw_mission",
                 Envelope(100, R"(,"data":{"daily_goal_count_array":[{"dw_id":"dw0001","count":5}],)"
                               R"("weekly_goal_count_array":[{"dw_id":"dw0002","count":2}],)"
                               R"("is_get_daily_array":[{"dw_id":"dw0001","is_get":1}],)"
                               R"("is_get_weekly_array":[{"dw_id":"dw0002","is_get":0}]})"));
    rs.SetAnswer("user/free_gacha_state", Envelope(100, R"(,"free_cha_gacha_state":0,"free_armory_gacha_state":0)"));
    // One second after the store's clock of 12:00:00, so no production time has passed yet and the
    // dispatch button stays in its off form.
    for (auto& b : Store().List_User_Building) b->production_time = "2024-03-09 12:00:01";
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Shown(home->widgets._Button_Dispatch_Off));
    EXPECT_FALSE(Shown(home->widgets._Button_Dispatch_On));
    EXPECT_TRUE(Shown(home->widgets._Button_Mail_Off));
    EXPECT_FALSE(Shown(home->widgets._Button_Mail_On));
    EXPECT_TRUE(Shown(home->widgets._Button_Friend_Off));
    EXPECT_FALSE(Shown(home->widgets._AcheveIssue)) << "finished types contribute their claimed last achievement";
    EXPECT_FALSE(Shown(home->widgets._MissionIssue));
    EXPECT_FALSE(Shown(home->widgets._RecordIssue));
    EXPECT_FALSE(Shown(home->widgets._ObjFree));
}

TEST_F(Home, TheHighestLevelShowsItsBarFull) {
    AttendedToday();
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    // The store is changed after entry, so the text follows only through the explicit RefreshTop
    // call.
    Store().User->user_level = 6;
    Store().User->user_exp = 650;
    home->RefreshTop(false);
    EXPECT_EQ(home->widgets._Text_Level->text(), "LV.6 (100%)");
}

// The clock is moved by hand between checks. From 12:00:00, a remainder of 65:03 puts the closing
// at 13:05:03. At 12:05:04 that leaves 59:59, and at 13:05:03 nothing is left, so the button hides
// at the closing second itself. Minutes run past 59 instead of turning into hours.
TEST_F(Home, TheSpecialShopCountsDownInTotalMinutesAndHidesAtClosing) {
    AttendedToday();
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Shown(home->widgets._Button_SpecialShop));
    EXPECT_EQ(home->widgets._Text_RemainTime->text(), "65:03") << "1 h 05 min 03 s";
    Store().curTime = {2024, 3, 9, 12, 5, 4};
    h().StepFrames(5);
    EXPECT_EQ(home->widgets._Text_RemainTime->text(), "59:59");
    Store().curTime = {2024, 3, 9, 13, 5, 3};
    h().StepFrames(5);
    EXPECT_FALSE(Shown(home->widgets._Button_SpecialShop));
    // Calls the handler directly, since the button is hidden by now. This covers a click that
    // arrives after closing.
    home->SpecialShopClick(true);
    EXPECT_TRUE(PopupManager::Instance->IsAlertShown()) << "a closed shop answers with the alert";
}

// Stands in for the world map's markers and records each map id in the order it is refreshed. It
// does not own the vector, which must outlive every SetEvenetItem call.
class Markers : public engine::Behaviour, public WorldMapMarkers {
public:
    explicit Markers(std::vector<std::string>* log) : log_(log) {}
    void SetEvenetItem(const std::string& map_id) override { log_->push_back(map_id); }

private:
    std::vector<std::string>* log_;
};

TEST_F(Home, PassingMidnightRefreshesTheEventMarkersOnce) {
    AttendedToday();
    std::vector<std::string> refreshed;
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    // Added only after entry, so the log starts empty and holds nothing but refreshes made from
    // here on.
    home->widgets._Trans_WorldMap->gameObject()->AddComponent<Markers>(&refreshed);
    // The limit is exclusive: 00:00:00 must leave the markers alone, and 00:00:01 is the first
    // second that refreshes them.
    Store().curTime = {2024, 3, 10, 0, 0, 0};
    h().StepFrames(5);
    EXPECT_TRUE(refreshed.empty()) << "midnight itself is not past yet";
    Store().curTime = {2024, 3, 10, 0, 0, 1};
    h().StepFrames(5);
    EXPECT_EQ(refreshed, (std::vector<std::string>{"mp0101", "mp0102", "mp0103", "mp0104", "mp0107", "mp0110"}));
    h().StepSeconds(3);
    EXPECT_EQ(refreshed.size(), 6u) << "the next watch waits for the following midnight";
}

// Leaves out AttendedToday, so both attendances are due. The chain moves on only when the open
// popup closes: event attendance, daily attendance, then the mail refresh.
TEST_F(Home, AFirstStartOpensTheEventAttendanceThenTheDailyOneThenRefreshesMail) {
    // Both probes are registered before entry, because the chain opens these popups without
    // further input from the test.
    uitest::RegisterProbe<uitest::ProbePopup>(Define::Popup::EventAttendance, &journal);
    uitest::RegisterProbe<uitest::ProbePopup>(Define::Popup::Attendance, &journal);
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    PopupManager* popups = PopupManager::Instance;
    ASSERT_TRUE(h().RunUntil([&] { return uitest::Shown(popups, Define::Popup::EventAttendance); }, 30,
                             "the event attendance"));
    // Both requests have been sent by the time the first popup shows. The value of their second
    // field tells them apart, 2 before 3.
    const auto attend = RequestsTo(rs, "user/user_attendance");
    ASSERT_EQ(attend.size(), 2u);
    EXPECT_EQ(attend[0].fields.at(1).second, "2");
    EXPECT_EQ(attend[1].fields.at(1).second, "3");
    EXPECT_FALSE(uitest::Shown(popups, Define::Popup::Attendance)) << "one after the other";
    // Counted while the first popup is open, so the badge's own mail request is already included
    // and the later difference of one belongs to the chain alone.
    const size_t mailBefore = RequestsTo(rs, "user/user_mail_list").size();

    popups->ClosePopup();
    ASSERT_TRUE(h().RunUntil([&] { return uitest::Shown(popups, Define::Popup::Attendance); }, 5, "the attendance"));
    popups->ClosePopup();
    Settle();
    EXPECT_EQ(RequestsTo(rs, "user/user_mail_list").size(), mailBefore + 1);
    EXPECT_TRUE(home->sawAttend);
    EXPECT_TRUE(home->sawNotice);

    // Opening home a second time must not restart the chain: no popup appears and the attendance
    // requests stay at two.
    PanelManager::Instance->OpenMain(0);
    Settle();
    EXPECT_TRUE(popups->Stack_Popup.empty()) << "the chain ran to its end in this run";
    EXPECT_EQ(RequestsTo(rs, "user/user_attendance").size(), 2u);
}

TEST_F(Home, AttendancesDoneTodayOpenNoPopupButRefreshMail) {
    AttendedToday();
    uitest::RegisterProbe<uitest::ProbePopup>(Define::Popup::EventAttendance, &journal);
    uitest::RegisterProbe<uitest::ProbePopup>(Define::Popup::Attendance, &journal);
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    h().StepSeconds(1);
    Settle();
    EXPECT_TRUE(PopupManager::Instance->Stack_Popup.empty());
    // Today's dates hold back the popups, not the requests: both attendance requests are still
    // sent.
    EXPECT_EQ(RequestsTo(rs, "user/user_attendance").size(), 2u);
    EXPECT_EQ(RequestsTo(rs, "user/user_mail_list").size(), 2u) << "the badge and the chain's refresh";
    EXPECT_TRUE(home->sawAttend);
}

// The smallest side that can be opened and dismissed. Open and Dismiss switch the object's active
// flag, which is what Shown reads.
class ProbeSide : public BaseSide {
public:
    void Init() override { BindBackButtons(); }
    void Resume() override {}
    void Pause() override {}
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }
};

TEST_F(Home, TheBackKeyClosesAnOpenSideFirstThenAsksToQuit) {
    AttendedToday();
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    engine::RectTransform* sideRoot = engine::RectTransform::Create("SideFriend", home->transform()->parent());
    // Starts inactive, so that Shown(side) after OpenFriend proves the manager opened it.
    sideRoot->gameObject()->SetActive(false);
    auto* side = sideRoot->gameObject()->AddComponent<ProbeSide>();
    engine::RectTransform* back = engine::RectTransform::Create("_Button_Background", sideRoot);
    back->gameObject()->AddComponent<engine::Image>();
    // Init binds the back buttons, so the field is filled before SideManager receives the side.
    side->_Button_Back._Button_Background = back->gameObject()->AddComponent<engine::Button>();
    SideManager::Instance->SetSide(Define::MainSide::Friend, side);
    SideManager::Instance->OpenFriend();
    ASSERT_TRUE(Shown(side));

    engine::testing::UiDriver driver(h());
    driver.PressBack();
    EXPECT_FALSE(Shown(side));
    EXPECT_FALSE(PopupManager::Instance->IsAlertShown()) << "closing the side does not ask to quit";

    driver.PressBack();
    ButtonAlert* alert = PopupManager::Instance->GetButtonAlert();
    ASSERT_TRUE(alert && Shown(alert));
    alert->NOClick();
    h().StepFrames(3);
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_TRUE(Shown(home));

    driver.PressBack();
    // Checks the pointer taken at the first prompt: the same alert object is shown again after
    // NOClick has closed it.
    ASSERT_TRUE(Shown(alert)) << "the next back key asks again";
    alert->OKClick();
    h().StepFrames(3);
    EXPECT_TRUE(engine::Application::isQuitting());
}

}  // namespace

namespace {

// Holds every fetch until the test answers it.
class HeldTextures : public ui::WebTextures {
public:
    // Both arguments are taken by value, so the coroutine owns them. It ends without calling the
    // callback, so the end of the routine is not the answer; only AnswerAll delivers that.
    engine::Routine GetTexture(std::string url, Callback callback) override {
        asked.push_back(std::move(url));
        pending.push_back(std::move(callback));
        co_return;
    }
    // Answers with a null texture, so the shop must count a fetch without an image as answered. A
    // callback run here must not lead to another GetTexture call, since growing pending would
    // invalidate the loop. The asked list is kept for later checks.
    void AnswerAll() {
        for (auto& cb : pending) cb(nullptr);
        pending.clear();
    }
    std::vector<std::string> asked;
    std::vector<Callback> pending;
};

TEST_F(Home, TheShopOpensOnlyOnceEveryBannerFetchHasAnswered) {
    AttendedToday();
    HeldTextures textures;
    // Declared after textures and therefore destroyed first, so the registration does not outlast
    // the object it points to.
    ui::ScopedService<ui::WebTextures> reg(&textures);
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    // Of the four rows only bm0001 and bm0003 are expected to be fetched. bm0002 has is_use 0, and
    // bm1000 is left out although it is in use. The first row also carries a second image name,
    // and a.png is the one asked for.
    rs.SetAnswer("common/shop_info",
                 Envelope(100, R"(,"data":[{"id":"bm0001","is_use":1,"img_name_kr":"a.png","img_name_jp":"a_jp.png"},)"
                               R"({"id":"bm0002","is_use":0,"img_name_kr":"off.png"},)"
                               R"({"id":"bm1000","is_use":1,"img_name_kr":"big.png"},)"
                               R"({"id":"bm0003","is_use":1,"img_name_kr":"c.png"}])"));
    home->ShopClick();
    // Waits for exactly two requests. If more were sent in the same frame, the condition would be
    // missed and the wait would fail.
    ASSERT_TRUE(h().RunUntil([&] { return textures.asked.size() == 2; }, 5, "the banner fetches"));
    EXPECT_EQ(textures.asked[0], Server::Instance->SHOP_SERVER() + "a.png");
    EXPECT_EQ(textures.asked[1], Server::Instance->SHOP_SERVER() + "c.png");
    // Half a second with both callbacks held shows that the shop waits for the answers and not for
    // a delay.
    h().StepSeconds(0.5);
    EXPECT_FALSE(home->IsGetImage) << "the shop waits for its banners";
    textures.AnswerAll();
    EXPECT_TRUE(h().RunUntil([&] { return home->IsGetImage; }, 2, "the shop opens"));
}

}  // namespace
