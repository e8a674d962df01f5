// The start-up conversation of both sample players against the recorded server serving the sample
// game: sign-in, the 70-answer load and the home screen's first requests.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "net/DataLoad.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

tools::RecordedServer::Config SampleGame() {
    tools::RecordedServer::Config config;
    config.answersRoot = Testdata() / "sample-game";
    return config;
}

// Each test calls LogIn, then LoadAll, then checks what the callbacks left in ServerData::Instance
// and what the server recorded in rs.
class SampleGameLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        ConfigureServer(rs);
    }

    static ServerData& Store() { return *ServerData::Instance; }

    // Logs in as the server answers; a login the server does not know signs a guest up first.
    void LogIn(NetWorld& w, const std::string& userId) {
        // The wait below ends as soon as User is set, so a player left from an earlier login would
        // end it before this one is answered.
        Store().User = nullptr;
        auto stored = [](const Login_Rp& rp) { ServerData::Instance->User = rp.data; };
        // The last argument is the fallback for a refused login: it signs up, then logs in with
        // the user_id from that answer. The second login has an empty fallback, so if it is
        // refused too, User stays null and the wait fails.
        w.server->RequestLogin(0, "", userId, stored, [&w, stored] {
            w.server->RequestSignUp(0, "0", "KR", "android", [&w, stored](const SignUp_Rp& rp) {
                w.server->RequestLogin(0, "0", rp.data->user_id, stored, {});
            });
        });
        ASSERT_TRUE(w.h.RunUntil([] { return ServerData::Instance->User != nullptr; }, 30, "the login"));
    }

    void LoadAll(NetWorld& w) {
        net::DataLoad(Store());
        // Waiting for at least 70 lets the tests check for exactly 70 afterwards, which would show
        // an answer counted twice.
        ASSERT_TRUE(w.h.RunUntil([] { return ServerData::Instance->progressNum >= 70; }, 60, "the 70 load answers"));
        ASSERT_TRUE(w.h.RunUntil([&] { return !RequestsTo(rs, "common/server_now_time").empty(); }, 30, "the time"));
        // The wait above ends once the server has recorded the time request, which doesn't show
        // that the client has handled the reply, so the world runs on a little.
        w.h.StepSeconds(0.2);
    }

    void ExpectEveryRequestAnswered(const NetWorld& w) {
        for (const auto& r : rs.requests()) EXPECT_EQ(r.status, 200) << r.route;
        // The message is built only when the check fails, so front() is read only when the list
        // has an entry.
        EXPECT_TRUE(w.fakes.menu.opened.empty()) << w.fakes.menu.opened.front().msg;
    }

    // GoogleTest builds a new fixture for each test, so the request list starts empty and the
    // exact counts hold. As a member, rs also outlives the NetWorld local to the test body.
    tools::RecordedServer rs{SampleGame()};
};

TEST_F(SampleGameLoadTest, AGuestSignsUpAsTheNewPlayerAndTheLoadStoresAll70Answers) {
    NetWorld w;
    LogIn(w, "0");
    // A failed ASSERT inside LogIn returns only from LogIn, so User is checked again before it is
    // dereferenced.
    ASSERT_NE(Store().User, nullptr);
    EXPECT_EQ(Store().User->user_id, "u20001");
    EXPECT_EQ(Store().User->tuto_num, 1);
    EXPECT_EQ(RequestsTo(rs, "user/sign_up").size(), 1u);

    LoadAll(w);
    EXPECT_EQ(Store().progressNum, 70);
    // The two partial counters add up to the total: 53 + 17 = 70.
    EXPECT_EQ(Store().commonProgressNum, 53);
    EXPECT_EQ(Store().userProgressNum, 17);
    // A set counts each route once, so the refused login and the one after sign-up add a single
    // entry: 70 + 1 for the load and the time, 2 for sign-up and login, 73 in all.
    std::set<std::string> routes;
    for (const auto& r : rs.requests()) routes.insert(r.route);
    EXPECT_EQ(routes.size(), 71u + 2u) << "sign-up, login, 70 load routes and the time";
    ExpectEveryRequestAnswered(w);

    EXPECT_EQ(Store().List_CharacterInfo.size(), 28u);
    EXPECT_EQ(Store().List_Skill.size(), 43u);
    EXPECT_FALSE(Store().List_DailyMission.empty());
    EXPECT_FALSE(Store().List_WeeklyMission.empty());
    EXPECT_EQ(Store().Dic_Achievements.size(), Store().List_AchievementType.size());
    ASSERT_NE(Store()._DownloadInfo, nullptr);
    EXPECT_FALSE(Store()._DownloadInfo->file.empty());
    EXPECT_EQ(Store().List_User_Character.size(), 10u);
    // Checked apart from empty(), so that a list with no stages is told from one that was not
    // filled in.
    EXPECT_TRUE(Store().List_User_Stage.present());
    EXPECT_TRUE(Store().List_User_Stage.empty()) << "nothing cleared yet";
    EXPECT_EQ(Store().User_Union, nullptr) << "no union, and the step still counts";
    ASSERT_NE(Store().UserPvpInfo, nullptr);
    EXPECT_NE(Store().UserSSInfo, nullptr);
}

TEST_F(SampleGameLoadTest, TheReturningPlayerLoadsItsOwnInventoriesAndTheHomeScreenListsAnswer) {
    NetWorld w;
    LogIn(w, "u20002");
    ASSERT_NE(Store().User, nullptr);
    EXPECT_EQ(Store().User->user_nick, "강철사령관");
    EXPECT_TRUE(RequestsTo(rs, "user/sign_up").empty());

    LoadAll(w);
    EXPECT_EQ(Store().progressNum, 70);
    for (const auto& r : RequestsTo(rs, "user/user_cha_inven_info")) {
        // The whole field list is compared, so a wrong player, a wrong session or an extra field
        // fails.
        EXPECT_EQ(r.fields, (tools::FormFields{{"user_id", "u20002"}, {"session_id", "sess-u20002"}}));
    }
    EXPECT_EQ(Store().List_User_Character.size(), 11u);
    EXPECT_EQ(Store().List_User_Team.size(), 4u);
    EXPECT_FALSE(Store().List_User_Stage.empty());
    EXPECT_FALSE(Store().List_User_Building.empty());

    // Starts at -1 because 0 is a possible fuel value; the wait below takes anything from 0 up as
    // answered.
    int fuel = -1;
    size_t mails = 0, friends = 0;
    bool gacha = false, dw = false, achiev = false, attend = false, book = false;
    const std::string id = Store().User->user_id;
    w.server->RequestUserFuelInfo(id, [&](const UserFuelInfo_Rp& rp) { fuel = rp.data->current_fuel; }, false);
    w.server->RequestUserMailList(id, [&](const UserMailList_Rp& rp) { mails = rp.data.size(); });
    w.server->RequestFriendList(id, [&](const FriendList_Rp& rp) { friends = rp.friend_list.size(); });
    w.server->RequestUserFreeGachaState(id, [&](const UserFreeGachaState_Rp&) { gacha = true; });
    w.server->RequestUserDWMission(id, [&](const UserDWMission_Rp& rp) { dw = rp.data != nullptr; });
    w.server->RequestUserAchievementInfo(id, [&](const UserAchievementInfo_Rp& rp) { achiev = rp.data != nullptr; });
    w.server->RequestAttendance(id, 1, [&](const Attendance_Rp& rp) { attend = rp.data != nullptr; });
    w.server->RequestUserBookInfo(id, [&](const UserBookInfo_Rp& rp) { book = !rp.data.empty(); });
    // One wait covers all eight answers in whatever order they come. Mails and friends must be
    // non-zero, so an empty list would time out.
    ASSERT_TRUE(w.h.RunUntil([&] { return fuel >= 0 && mails && friends && gacha && dw && achiev && attend && book; },
                             30, "the home screen's answers"));
    EXPECT_EQ(fuel, Store().User->current_fuel);
    ExpectEveryRequestAnswered(w);
}

}  // namespace
