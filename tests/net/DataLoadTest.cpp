/*
 * Drives the start-up data load against the recorded server and watches its counters frame by
 * frame. A load asks for 53 static answers first, one of them chained to the achievement types,
 * then for 17 player answers, and finally for the server time. The tests delay or fail single
 * routes to show that the player requests wait for the static ones, that failed answers are sent
 * again after their alert, and that a second load starts clean. Each test builds its NetWorld
 * before calling DataLoad, because the load works on the shared ServerData and the signed-in user.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/format/DateTime.h"
#include "net/DataLoad.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

// The recorded server is a fixture member while each NetWorld is local to a test, so the server
// outlives the client that talks to it.
class DataLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        ServeFixtureAnswers(rs);
        ConfigureServer(rs);
    }

    static ServerData& Store() { return *ServerData::Instance; }

    size_t UserRequests() const {
        // One copy of the log, so that begin and end belong to the same list.
        const auto log = rs.requests();
        return std::count_if(log.begin(), log.end(), [](const auto& r) { return r.route.starts_with("user/"); });
    }

    // Steps until the load has stored all 70 answers, checking every frame that no player-data
    // request went out before the 53 static answers were stored.
    bool RunLoad(NetWorld& w, bool& userBeforeStatic) {
        // Only ever sets userBeforeStatic to true, so the caller has to start it at false. The
        // check sits in the condition because that runs while the load is under way; afterwards
        // the order would no longer show in the counters.
        return w.h.RunUntil(
            [&] {
                if (UserRequests() > 0 && Store().commonProgressNum < 53) userBeforeStatic = true;
                return Store().progressNum >= 70;
            },
            30, "the 70 load answers");
    }

    tools::RecordedServer rs;
};

TEST_F(DataLoadTest, CountsEachAnswerAsItArrivesAndAsksForThePlayerOnlyAfterTheStaticTables) {
    // The first request answers last of its group. The delay is long enough that the other 52
    // are stored first even on a loaded machine running the sanitizer build, and the frames wait
    // long enough in real time that the delay stays well inside the requests' game-time limits.
    tools::Fault late;
    late.delayMs = 1000;
    rs.SetFault("common/info_character", late);
    NetWorld w;
    // Replaces the 2 ms per frame that NetWorld sets.
    w.h.SetWallTimePerFrame(std::chrono::milliseconds(10));
    net::DataLoad(Store());
    // The totals are known as soon as DataLoad returns, before an answer has been stored: 53 + 17
    // = 70.
    EXPECT_EQ(Store().dataListNum, 70);
    EXPECT_EQ(Store().commonDataListNum, 53);
    EXPECT_EQ(Store().userDataListNum, 17);

    std::vector<float> seen{Store().progressNum};
    // A count is never negative, so -1 means not seen yet.
    float countWhenFirstArrived = -1;
    bool userBeforeStatic = false;
    ASSERT_TRUE(w.h.RunUntil(
        [&] {
            if (UserRequests() > 0 && Store().commonProgressNum < 53) userBeforeStatic = true;
            if (countWhenFirstArrived < 0 && Store().List_CharacterInfo.present()) {
                // Taken in the first frame that shows the table, when its own answer is already
                // counted: 52 others + 1 = 53.
                countWhenFirstArrived = Store().commonProgressNum;
            }
            // Several answers can land in one frame, so the list may skip values; it is checked
            // for rising order, not for steps of one.
            if (Store().progressNum != seen.back()) seen.push_back(Store().progressNum);
            return Store().progressNum >= 70;
        },
        30, "the 70 load answers"));

    EXPECT_FALSE(userBeforeStatic);
    EXPECT_EQ(countWhenFirstArrived, 53) << "the late first answer is the 53rd counted";
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 70);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(Store().commonProgressNum, 53);
    EXPECT_EQ(Store().userProgressNum, 17);

    // 52 static requests, the chained one, 17 for the player and the time, each once.
    ASSERT_TRUE(w.h.RunUntil([&] { return rs.requests().size() == 71; }, 30, "the time request"));
    // The time request goes out after the 70 counted answers, so finishing the load is not enough
    // and the log is awaited separately: 52 + 1 + 17 + 1 = 71.
    const auto log = rs.requests();
    std::set<std::string> routes;
    for (const auto& r : log) routes.insert(r.route);
    // As many distinct routes as requests means that no route was asked twice.
    EXPECT_EQ(routes.size(), 71u);
    EXPECT_EQ(log.back().route, "common/server_now_time");
    const auto asset = RequestsTo(rs, "common/os_asset_download");
    ASSERT_EQ(asset.size(), 1u);
    EXPECT_EQ(asset[0].fields, (tools::FormFields{{"is_os", "1"}}));
    const auto stage = RequestsTo(rs, "user/user_stage_info");
    ASSERT_EQ(stage.size(), 1u);
    // These are the ids NetWorld signs in with.
    EXPECT_EQ(stage[0].fields, (tools::FormFields{{"user_id", "u7"}, {"session_id", "s-first"}}));
    const auto typesAt = std::find_if(log.begin(), log.end(),
                                      [](const auto& r) { return r.route == "common/info_achievements_type"; });
    const auto rowsAt =
        std::find_if(log.begin(), log.end(), [](const auto& r) { return r.route == "common/info_achievements"; });
    EXPECT_LT(typesAt, rowsAt) << "the achievements are asked for once their types are in";

    // A few of the stores, one of each shape.
    EXPECT_TRUE(Store().List_Weapon.present());
    EXPECT_NE(Store()._DownloadInfo, nullptr);
    EXPECT_TRUE(Store().List_DailyMission.present());
    // The achievements are grouped by type, one group for each type.
    EXPECT_EQ(Store().Dic_Achievements.size(), Store().List_AchievementType.size());
    EXPECT_TRUE(Store().List_User_Stage.present());
    EXPECT_NE(Store().UserPvpInfo, nullptr);
    EXPECT_TRUE(w.fakes.menu.opened.empty());
}

TEST_F(DataLoadTest, TheAchievementTypesArrivingLastStillLetTheLoadFinish) {
    tools::Fault late;
    late.delayMs = 300;
    // Holding back the types also holds back the achievements request that depends on them.
    rs.SetFault("common/info_achievements_type", late);
    NetWorld w;
    net::DataLoad(Store());
    float countWhenTypesArrived = -1;
    ASSERT_TRUE(w.h.RunUntil(
        [&] {
            if (countWhenTypesArrived < 0 && Store().List_AchievementType.present()) {
                countWhenTypesArrived = Store().commonProgressNum;
            }
            return Store().progressNum >= 70;
        },
        30, "the 70 load answers"));
    // 51 other static answers and the types make 52. The achievements, asked for only now, bring
    // the 53rd.
    EXPECT_EQ(countWhenTypesArrived, 52) << "the types came after every other static answer";
    EXPECT_EQ(Store().commonProgressNum, 53);
    EXPECT_FALSE(Store().Dic_Achievements.empty());
}

TEST_F(DataLoadTest, AFailingStaticAnswerIsSentAgainAfterItsAlertAndTheLoadCompletes) {
    rs.SetAnswer("common/info_weapon", Envelope(10040));
    NetWorld w;
    net::DataLoad(Store());
    // All static answers but the weapons are in, 53 - 1 = 52, and the failure has opened its
    // alert.
    ASSERT_TRUE(w.h.RunUntil([&] { return Store().commonProgressNum == 52 && !w.fakes.menu.opened.empty(); }, 30,
                             "the other static answers and the alert"));
    ASSERT_EQ(w.fakes.menu.opened.size(), 1u);
    EXPECT_EQ(w.fakes.menu.opened[0].msg, "E10040");
    // Half a second without an OK: nothing may be counted, sent again or asked for the player.
    w.h.StepSeconds(0.5);
    EXPECT_EQ(Store().commonProgressNum, 52) << "the load waits";
    EXPECT_EQ(RequestsTo(rs, "common/info_weapon").size(), 1u) << "nothing goes again before the OK";
    EXPECT_EQ(UserRequests(), 0u);

    // The good answer has to be back before the OK, or the repeated request would fail again.
    ServeFixtureAnswers(rs);
    w.fakes.menu.PressOk();
    bool userBeforeStatic = false;
    ASSERT_TRUE(RunLoad(w, userBeforeStatic));
    EXPECT_FALSE(userBeforeStatic);
    EXPECT_EQ(RequestsTo(rs, "common/info_weapon").size(), 2u);
    EXPECT_TRUE(Store().List_Weapon.present());
    EXPECT_EQ(w.fakes.menu.opened.size(), 1u);
    EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(DataLoadTest, AFailingPlayerAnswerIsSentAgainToo) {
    rs.SetAnswer("user/user_book", Envelope(10040));
    NetWorld w;
    net::DataLoad(Store());
    // 17 - 1 = 16 player answers are stored while the failed one waits for its OK.
    ASSERT_TRUE(w.h.RunUntil([&] { return Store().userProgressNum == 16 && !w.fakes.menu.opened.empty(); }, 30,
                             "the other player answers and the alert"));
    ServeFixtureAnswers(rs);
    w.fakes.menu.PressOk();
    bool userBeforeStatic = false;
    ASSERT_TRUE(RunLoad(w, userBeforeStatic));
    EXPECT_EQ(RequestsTo(rs, "user/user_book").size(), 2u);
    EXPECT_TRUE(Store().List_User_Book.present());
}

TEST_F(DataLoadTest, AnAnswerThatKeepsFailingUsesTheRetriesOfAFailedTransferThenQuits) {
    rs.SetAnswer("common/info_weapon", Envelope(10040));
    NetWorld w;
    net::DataLoad(Store());
    // Each OK sends the request once more, so six of them lead to a seventh attempt. Its failure
    // opens a seventh alert and the application quits without waiting for another OK.
    for (int alert = 1; alert <= 6; ++alert) {
        SCOPED_TRACE(alert);
        ASSERT_TRUE(w.h.RunUntil([&] { return w.fakes.menu.opened.size() == static_cast<size_t>(alert); }, 30,
                                 "the alert of the error answer"));
        EXPECT_FALSE(engine::Application::isQuitting());
        w.fakes.menu.PressOk();
    }
    ASSERT_TRUE(w.h.RunUntil([] { return engine::Application::isQuitting(); }, 30, "the quit"));
    EXPECT_EQ(RequestsTo(rs, "common/info_weapon").size(), 7u) << "the first attempt and six more";
    EXPECT_EQ(w.fakes.menu.opened.size(), 7u);
    EXPECT_EQ(w.fakes.menu.Count(Server::kRetryPhrase), 0) << "each error answer shows its own text";
}

TEST_F(DataLoadTest, TheTimeAnswerSetsTheClockAndTheOverlayGetsItsBackgroundBack) {
    NetWorld w;
    ServerLoading* overlay = ServerLoading::Instance;
    ASSERT_NE(overlay, nullptr);
    net::DataLoad(Store());
    // The load hides the overlay's background and effect, and the time answer shows them again.
    EXPECT_FALSE(overlay->_Image_Back->activeSelf());
    EXPECT_FALSE(overlay->_Effect->activeSelf());
    const auto expected = engine::DateTime::Parse("2024-03-09 07:05:03");
    // Guards the dereferences of the parsed value below.
    ASSERT_TRUE(expected);
    ASSERT_TRUE(w.h.RunUntil([&] { return Store().curTime == *expected; }, 30, "the time answer"));
    EXPECT_EQ(Store().lastInputTime, *expected);
    EXPECT_TRUE(overlay->_Image_Back->activeSelf());
    EXPECT_TRUE(overlay->_Effect->activeSelf());
}

TEST_F(DataLoadTest, ASecondLoadStartsItsCountersAndAchievementGroupsAfresh) {
    NetWorld w;
    net::DataLoad(Store());
    bool userBeforeStatic = false;
    ASSERT_TRUE(RunLoad(w, userBeforeStatic));
    ASSERT_TRUE(w.h.RunUntil([&] { return rs.requests().size() == 71; }, 30, "the time request"));
    const size_t types = Store().List_AchievementType.size();
    ASSERT_GT(types, 0u);

    // Plants a group under a key the fixture types do not fill; with 3 types it would be key 8. It
    // would survive if the load merely overwrote the existing groups.
    Store().Dic_Achievements[types + 5] = engine::List<Achievement_Info>::Empty();
    // The first load's player requests would otherwise still be in the log and set
    // userBeforeStatic in the first frame.
    rs.ClearRequests();
    tools::Fault late;
    late.delayMs = 300;
    // The delay keeps the static group open long enough for a premature player request to be
    // noticed.
    rs.SetFault("common/info_character", late);
    net::DataLoad(Store());
    // Read before a frame is stepped, so the reset must happen inside DataLoad itself. Counters
    // left at 70 would also end RunLoad at once.
    EXPECT_EQ(Store().progressNum, 0);
    EXPECT_EQ(Store().commonProgressNum, 0);
    EXPECT_EQ(Store().userProgressNum, 0);
    EXPECT_TRUE(Store().Dic_Achievements.empty());

    ASSERT_TRUE(RunLoad(w, userBeforeStatic));
    EXPECT_FALSE(userBeforeStatic) << "the second load waits for its own static answers";
    EXPECT_EQ(Store().progressNum, 70);
    EXPECT_EQ(Store().Dic_Achievements.size(), types);
    EXPECT_EQ(Store().Dic_Achievements.count(static_cast<int>(types + 5)), 0u);
}

}  // namespace
