// The stage screen's boards on the sample game: the campaign board's difficulty switch, details,
// drops, missions and star-reward box with its claim against the recorded server, the event board,
// and the entry line with its recharge.
#include "tests/campaign/StageScreenFixture.h"

#include "campaign/EventChargePopup.h"
#include "campaign/EventInfoBoard.h"
#include "campaign/StageDetails.h"
#include "campaign/StageMap.h"
#include "data/StageRules.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/BasePopup.h"
#include "ui/MailPopupItem.h"
#include "ui/PopupFeeds.h"
#include "ui/ScreenLook.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using stagetest::Key;

// The received-items popup stands in here: it keeps the list it was opened with.
class ListedRewards : public BasePopup, public ui::feed::MailPopup {
public:
    // Each entry is the list from one SetInfo call. The outer size thus counts how often the popup
    // was filled, and an entry that is empty differs from no entry at all. The list is static, so
    // SetUp clears it between tests.
    static inline std::vector<std::vector<MailPopupItem>> opened;
    void SetInfo(const std::vector<MailPopupItem>& items) override { opened.push_back(items); }
    void Init() override {}
    void Resume() override {}
    void Pause() override {}
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }
};

// Adds to the stage screen fixture the means to put a player at a chosen star count, with chosen
// rewards already claimed, and to script the server's reply to a claim. A test usually prepares
// the store first, opens the board, presses its buttons and then compares widgets, store and
// recorded requests.
class StageBoards : public stagetest::StageScreenTest {
protected:
    // The base registers its own screens first; the MailPopup template is then bound to the
    // listing popup above, so a claim's result can be read as data.
    void RegisterScreens() override {
        StageScreenTest::RegisterScreens();
        engine::Templates::Register("MailPopup", [](engine::Transform* parent) {
            engine::RectTransform* rt = engine::RectTransform::Create("MailPopup", parent);
            rt->gameObject()->AddComponent<ListedRewards>();
            return rt->gameObject();
        });
    }
    void SetUp() override {
        StageScreenTest::SetUp();
        ListedRewards::opened.clear();
    }

    static std::vector<engine::Ref<Stage_Info>> Stages(const char* map, const char* diff) {
        return Define::StageRules::MapStages(Store(), map, diff);
    }
    // The first `stars.size()` stages of the map cleared with that many stars each.
    static void ClearWithStars(const char* map, const char* diff, const std::vector<int>& stars) {
        const auto stages = Stages(map, diff);
        // Stars must not hold more entries than the map has stages, since stages is indexed by the
        // same i.
        for (size_t i = 0; i < stars.size(); ++i) {
            auto row = engine::MakeRef<UserStage_Info>();
            // The seq grows with the list, so rows added one after another get different numbers.
            row->seq = 9000 + static_cast<int>(Store().List_User_Stage.size());
            row->stage_id = stages[i]->id;
            // Stars fill the missions from the first on: 2 sets missions 1 and 2 and leaves 3
            // open. With 0 the stage still gets its row and counts as cleared.
            row->is_mission_1 = stars[i] >= 1;
            row->is_mission_2 = stars[i] >= 2;
            row->is_mission_3 = stars[i] >= 3;
            Store().List_User_Stage.push_back(row);
        }
    }
    // Works on the normal difficulty: 10 stages with 3 stars each give the full 30.
    static void ClearMap(const char* map, int stages, int starsEach) {
        ClearWithStars(map, "df0001", std::vector<int>(static_cast<size_t>(stages), starsEach));
    }
    static engine::Ref<UserStageMissRwd_Info> ClaimRow(const char* map, const char* diff, std::array<int, 3> got, int seq) {
        // An older row for this map and difficulty is removed first, so that exactly one remains.
        // The flags in got stand for the 10, 20 and 30 star rewards in that order.
        std::erase_if(Store().List_UserStageMissRwd_Info.rows(), [&](const auto& r) { return r->map_id == map && r->diff == diff; });
        auto row = engine::MakeRef<UserStageMissRwd_Info>();
        row->seq = seq;
        row->map_id = engine::Str(std::string(map));
        row->diff = engine::Str(std::string(diff));
        row->star_10_get = got[0];
        row->star_20_get = got[1];
        row->star_30_get = got[2];
        Store().List_UserStageMissRwd_Info.push_back(row);
        return row;
    }
    // Drops the claim rows of every map, so the next accepted claim has to add a row instead of
    // updating one.
    static void NoClaimRows() { Store().List_UserStageMissRwd_Info.rows().clear(); }
    // Returns a reference into the store, so tests can change a reward in place. A missing row
    // throws and ends the test there.
    static StageMissRwd_Info& RewardRow(const char* map, const char* diff) {
        for (const auto& row : Store().List_StageMissRwd)
            if (row->map_id == map && row->diff == diff) return *row;
        throw std::runtime_error("no reward row");
    }
    // The claim's answer for this player, with the flags it reports and the claim row's seq.
    void AnswerClaim(int code, std::array<int, 3> flags, int seq) {
        // Doubled braces are fmt's escape for literal ones. get_reward stays empty, so the items a
        // test sees listed must come from the reward row in the store and the flags reported here.
        // The crystal value 777 marks the account row as the answer's.
        const std::string body = fmt::format(
            R"({{"ErrorCode":{},"msg":"","get_reward":[],"user_mission_reward_data":{{"seq":{},"user_seq":20001,)"
            R"("map_id":"mp0001","diff":"df0001","star_10_get":{},"star_20_get":{},"star_30_get":{}}},)"
            R"("user_data":{{"user_id":"u20001","crystal":777}}}})",
            code, seq, flags[0], flags[1], flags[2]);
        rs.SetAnswer("user/user_stage_mission_reward_get", body);
    }
    // Opens the map without naming a stage, and gives null when the screen does not open. The same
    // board serves one map after another, so an earlier pointer stays usable after another call.
    StageBoard* OpenBoard(const char* map) {
        StagePanel* panel = OpenStage(map, nullptr);
        return panel ? panel->widgets._StageBoard : nullptr;
    }
    static std::string Label(engine::Button* b) { return screenui::LabelOf(b)->text(); }
    // A null widget counts as off. Just the object's own switch is read, so a widget can be on
    // while a parent hides it.
    static bool On(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool On(engine::GameObject* g) { return g && g->activeSelf(); }
    // Presses the get button, steps until the board reports the claim finished, then settles the
    // screen. The answer must be set beforehand. It returns void because ASSERT_TRUE needs that.
    void Claim(StageBoard* board) {
        board->GetClick();
        ASSERT_TRUE(w->h.RunUntil([&] { return !board->IsClaiming(); }, 10, "the claim"));
        Settle();
    }
    int Sent(const std::string& route) const {
        int n = 0;
        for (const auto& r : rs.requests()) n += r.route == route;
        return n;
    }
    // Keeps the routes in the order they were sent, so a comparison checks the sequence as well as
    // the set.
    std::vector<std::string> InventoryRoutes() const {
        std::vector<std::string> out;
        for (const std::string& r : Routes())
            if (r.find("inven_info") != std::string::npos) out.push_back(r);
        return out;
    }
};

TEST_F(StageBoards, TheClaimFrameSpansTheClaimableIconsFromTheFirstOn) {
    using F = StageBoard::Frame;
    struct Case {
        int stars;
        std::array<bool, 3> got;
        std::optional<F> frame;
    };
    // An icon's frame is 80 wide and the icons stand 90 apart, so two take 90 + 80 = 170 and three
    // take 180 + 80 = 260. The start is 90 times the index of the first unclaimed icon: 30 stars
    // with the first claimed give 90 and 170. Claims out of order and a count above 30 are
    // expected to give no frame.
    const std::vector<Case> cases = {
        {9, {false, false, false}, std::nullopt},  {10, {false, false, false}, F{0, 80}},
        {19, {true, false, false}, std::nullopt},  {20, {false, false, false}, F{0, 170}},
        {25, {true, false, false}, F{90, 80}},     {29, {true, true, false}, std::nullopt},
        {20, {false, true, false}, std::nullopt},  {30, {false, false, false}, F{0, 260}},
        {30, {true, false, false}, F{90, 170}},    {30, {true, true, false}, F{180, 80}},
        {30, {true, true, true}, std::nullopt},    {30, {false, true, false}, std::nullopt},
        {30, {false, false, true}, std::nullopt},  {31, {false, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} stars, claims {} {} {}", c.stars, c.got[0], c.got[1], c.got[2]));
        EXPECT_EQ(StageBoard::ClaimFrame(c.stars, c.got[0], c.got[1], c.got[2]), c.frame);
    }
}

TEST_F(StageBoards, NineClearedStagesKeepHardAndTheNextMapsNormalShutUntilTheTenth) {
    // One stage short of the ten, with a star on each.
    ClearMap("mp0001", 9, 1);
    StageBoard* board = OpenBoard("mp0001");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->widgets._ToggleNormal->interactable()) << "the first map is always open";
    EXPECT_FALSE(board->widgets._ToggleHard->interactable());
    OpenBoard("mp0002");
    EXPECT_FALSE(board->widgets._ToggleNormal->interactable());
    // Clearing the tenth stage is what opens both the next map and the hard toggle. The boards are
    // opened again afterwards, and the toggles are read from that fresh opening.
    Clear("st0010", 0);
    OpenBoard("mp0002");
    EXPECT_TRUE(board->widgets._ToggleNormal->interactable());
    OpenBoard("mp0001");
    EXPECT_TRUE(board->widgets._ToggleHard->interactable());
    // The hard toggle switches the map to its hard stages.
    board->widgets._ToggleHard->SetIsOn(true);
    EXPECT_EQ(board->_StageInfo()->diff, "df0002");
    EXPECT_EQ(engine::Prefs::GetString(Key::SelectDiff), "df0002");
    EXPECT_FALSE(board->widgets._ToggleNormal->isOn());
}

TEST_F(StageBoards, ThirtyStarsClaimAllThreeRewardsInOrderAndTheButtonEndsDone) {
    ClearMap("mp0001", 10, 3);
    NoClaimRows();
    StageBoard* board = OpenBoard("mp0001");
    EXPECT_EQ(board->widgets._TextStarCount->text(), "30");
    EXPECT_EQ(board->widgets._TextPercent->text(), "100%");
    EXPECT_TRUE(On(board->widgets._RewardAbleEffect)) << "a reward is due";
    board->RewardClick();
    // The label follows the state of the box: it offers to close while the box is open, offers the
    // reward when it is shut, and reads done once the three rewards are claimed.
    EXPECT_EQ(Label(board->widgets._Button_Reward), Shown("닫기"));
    EXPECT_TRUE(On(board->widgets._RewardBox));
    EXPECT_FALSE(On(board->widgets._RewardAbleEffect));
    EXPECT_TRUE(On(board->widgets._Button_Get));
    EXPECT_EQ(board->widgets._GetAbleEffect->anchoredPosition().x, 0);
    // Three icons are due, hence the full frame from 0 with a width of 260.
    EXPECT_EQ(board->widgets._GetAbleEffect->sizeDelta().x, 260);

    // Three flags go from unset to set, which makes three listed rewards. The seq 4242 is looked
    // for later in the added claim row.
    AnswerClaim(100, {1, 1, 1}, 4242);
    Claim(board);
    const auto requests = rs.requests();
    ASSERT_EQ(Sent("user/user_stage_mission_reward_get"), 1);
    // Other requests were sent while the screen opened, so the fields are checked on the claim's
    // route alone.
    for (const auto& r : requests) {
        if (r.route != "user/user_stage_mission_reward_get") continue;
        EXPECT_EQ(menutest::Field(r, "map_id"), "mp0001");
        EXPECT_EQ(menutest::Field(r, "diff"), "df0001");
        EXPECT_EQ(menutest::Field(r, "user_id"), "u20001");
    }
    const StageMissRwd_Info& rewards = RewardRow("mp0001", "df0001");
    ASSERT_EQ(ListedRewards::opened.size(), 1u);
    const std::vector<MailPopupItem>& listed = ListedRewards::opened[0];
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].m_id, rewards.m_id_1.str());
    EXPECT_EQ(listed[0].m_ea, rewards.m_ea_1);
    EXPECT_EQ(listed[1].m_id, rewards.m_id_2.str());
    EXPECT_EQ(listed[2].m_id, rewards.m_id_3.str());
    EXPECT_EQ(listed[2].m_ea, rewards.m_ea_3);
    // The type is not in the reward row; it is worked out from the id, and the popup must receive
    // the same result.
    EXPECT_EQ(listed[0].m_type, campaign::RewardTypeCheck(rewards.m_id_1.str()));
    EXPECT_EQ(Label(board->widgets._Button_Reward), Shown("완료"));
    EXPECT_FALSE(board->widgets._Button_Reward->interactable());
    EXPECT_FALSE(On(board->widgets._RewardBox)) << "the claim closes the box";
    EXPECT_EQ(Store().User->crystal, 777) << "the answer's account row replaces the player's";
    ASSERT_EQ(Store().List_UserStageMissRwd_Info.size(), 1u) << "the new claim row is added";
    EXPECT_EQ(Store().List_UserStageMissRwd_Info[0]->seq, 4242);
    for (const auto& icon : board->widgets._MissionIcons) EXPECT_TRUE(On(icon._RectClear));
}

TEST_F(StageBoards, TwentyFiveStarsWithTheTenClaimedGlowAndFrameTheTwenty) {
    // Eight stages with 3 stars and one with 1 make 25, enough for the 20 star reward but not for
    // the 30.
    ClearWithStars("mp0001", "df0001", {3, 3, 3, 3, 3, 3, 3, 3, 1});
    ClaimRow("mp0001", "df0001", {1, 0, 0}, 77);
    StageBoard* board = OpenBoard("mp0001");
    EXPECT_EQ(board->widgets._TextStarCount->text(), "25");
    EXPECT_TRUE(On(board->widgets._RewardAbleEffect));
    EXPECT_TRUE(On(board->widgets._MissionIcons[0]._RectClear));
    EXPECT_FALSE(On(board->widgets._MissionIcons[1]._ImageNotGet));
    EXPECT_TRUE(On(board->widgets._MissionIcons[2]._ImageNotGet)) << "30 stars not reached";
    board->RewardClick();
    // The first icon is claimed and skipped, so the frame starts at the second, 90 along, and
    // covers just that one.
    EXPECT_EQ(board->widgets._GetAbleEffect->anchoredPosition().x, 90);
    EXPECT_EQ(board->widgets._GetAbleEffect->sizeDelta().x, 80);
    // Pressed again, the box closes.
    board->RewardClick();
    EXPECT_FALSE(On(board->widgets._RewardBox));
    EXPECT_EQ(Label(board->widgets._Button_Reward), Shown("보상"));

    // An answer reporting the flags already stored grants nothing: the popup opens empty.
    AnswerClaim(100, {1, 0, 0}, 77);
    board->RewardClick();
    Claim(board);
    ASSERT_EQ(ListedRewards::opened.size(), 1u);
    EXPECT_TRUE(ListedRewards::opened[0].empty());
    EXPECT_TRUE(InventoryRoutes().empty());
}

TEST_F(StageBoards, RefusedClaimsShowTheirAlertAndChangeNothing) {
    ClearMap("mp0001", 10, 2);
    // The row is kept in a variable, so the loop can check the very object the store held before
    // the claims.
    auto claim = ClaimRow("mp0001", "df0001", {0, 0, 0}, 55);
    StageBoard* board = OpenBoard("mp0001");
    for (const auto& [code, alert] : {std::pair{10093, "스테이지 미션 받기 경고"}, std::pair{10094, "스테이지 미션 완료 경고"}}) {
        SCOPED_TRACE(code);
        const engine::Ref<User_Info> user = Store().User;
        board->RewardClick();
        // The refused answer still carries raised flags and an account row. The checks below show
        // that neither reaches the store once the code is not a success.
        AnswerClaim(code, {1, 1, 0}, 55);
        Claim(board);
        EXPECT_EQ(AlertText(), Shown(alert));
        EXPECT_EQ(Store().User, user);
        EXPECT_EQ(claim->star_10_get + claim->star_20_get + claim->star_30_get, 0);
        EXPECT_TRUE(ListedRewards::opened.empty());
        EXPECT_TRUE(On(board->widgets._RewardBox)) << "the board keeps its state";
        EXPECT_TRUE(InventoryRoutes().empty());
        CloseAlert();
        // The box was left open by the refusal, and this press shuts it. Without it the
        // RewardClick that starts the next pass would close the box rather than open it.
        board->RewardClick();
    }
}

TEST_F(StageBoards, OneDifficultyForTheListsTheIconsTheBoxAndTheClaim) {
    // A hard stage handed to the screen (a shortcut to the player's latest stage) writes hard to
    // the preference, but the map's normal stages are not all cleared: every part of the board
    // shows and claims the normal difficulty.
    ClearMap("mp0001", 5, 3);
    // The two difficulties get different amounts, so the number on the icon and in the popup tells
    // which reward row was used.
    RewardRow("mp0001", "df0002").m_ea_1 = 999;
    RewardRow("mp0001", "df0001").m_ea_1 = 50;
    // On hard the 10 star reward is already taken. If the board read this row, nothing would glow
    // and there would be nothing to claim.
    ClaimRow("mp0001", "df0002", {1, 0, 0}, 61);
    OpenBoard("mp0001");
    StageBoard* board = OpenStage("mp0001", StageRow("st1001"))->widgets._StageBoard;
    ASSERT_EQ(engine::Prefs::GetString(Key::SelectDiff), "df0002") << "the case where the preference and the board differ";
    EXPECT_EQ(board->CheckDiff(), "df0001");
    EXPECT_EQ(board->_StageInfo()->diff, "df0001");
    EXPECT_TRUE(board->widgets._ToggleNormal->isOn());
    EXPECT_FALSE(board->widgets._ToggleHard->isOn());
    EXPECT_EQ(board->widgets._MissionIcons[0]._Text_Amount->text(), "50");
    EXPECT_TRUE(On(board->widgets._RewardAbleEffect)) << "15 normal stars, the 10 not claimed on normal";
    board->RewardClick();
    EXPECT_TRUE(On(board->widgets._Button_Get));
    // Five stages with 3 stars make 15, so one reward is due and the frame is one icon wide.
    EXPECT_EQ(board->widgets._GetAbleEffect->sizeDelta().x, 80);
    AnswerClaim(100, {1, 0, 0}, 62);
    Claim(board);
    for (const auto& r : rs.requests())
        if (r.route == "user/user_stage_mission_reward_get") {
            EXPECT_EQ(menutest::Field(r, "diff"), "df0001");
        }
    ASSERT_EQ(ListedRewards::opened.size(), 1u);
    ASSERT_EQ(ListedRewards::opened[0].size(), 1u);
    EXPECT_EQ(ListedRewards::opened[0][0].m_ea, 50) << "the normal reward, not the hard one";
}

TEST_F(StageBoards, ClaimedRewardsReachTheStoreThroughTheInventoriesTheyBelongTo) {
    // Each inventory answer holds a single row. Since the lists are emptied before a claim, a size
    // of 1 later means that this inventory was fetched, and 0 that it was not.
    rs.SetAnswer("user/user_material_inven_info",
                 R"({"ErrorCode":100,"msg":"","data":[{"seq":71,"user_seq":20001,"material_id":"sc1006","ea":99}]})");
    rs.SetAnswer("user/user_cha_inven_info",
                 R"({"ErrorCode":100,"msg":"","data":[{"seq":72,"user_seq":20001,"cha_id":"ch0001","level":1}]})");
    rs.SetAnswer("user/user_armory_inven_info",
                 R"({"ErrorCode":100,"msg":"","data":[{"seq":73,"user_seq":20001,"armory_id":"ar0101","level":1}]})");
    rs.SetAnswer("user/user_blueprint_inven_info",
                 R"({"ErrorCode":100,"msg":"","data":[{"seq":74,"user_seq":20001,"bp_id":"bp0001","bp_ea":4}]})");
    rs.SetAnswer("user/users_medal_inven_info",
                 R"({"ErrorCode":100,"msg":"","data":[{"seq":75,"user_seq":20001,"medal_id":"md0002"}]})");
    struct Case {
        std::array<const char*, 3> rewards;
        std::vector<std::string> asked;
    };
    // The expected routes follow a fixed order and not the order of the rewards: sc1001 stands
    // before ch0001, yet the characters are asked for first. The first case grants three ids that
    // need no inventory.
    const std::vector<Case> cases = {
        {{"sc5002", "sc5001", "sc5003"}, {}},
        {{"sc1001", "ch0001", "md0001"},
         {"user/user_cha_inven_info", "user/user_material_inven_info", "user/users_medal_inven_info"}},
        {{"bp0001", "ar0101", "sc2002"},
         {"user/user_armory_inven_info", "user/user_material_inven_info", "user/user_blueprint_inven_info"}},
    };
    ClearMap("mp0001", 10, 3);
    int seq = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards[0]);
        // Forgetting the earlier claim makes the three rewards due again in each pass.
        NoClaimRows();
        StageMissRwd_Info& row = RewardRow("mp0001", "df0001");
        row.m_id_1 = engine::Str(c.rewards[0]);
        row.m_id_2 = engine::Str(c.rewards[1]);
        row.m_id_3 = engine::Str(c.rewards[2]);
        Store().List_User_Material.rows().clear();
        Store().List_User_Character.rows().clear();
        Store().List_User_Armory.rows().clear();
        Store().List_User_Blueprint.rows().clear();
        Store().List_User_Medal.rows().clear();
        StageBoard* board = OpenBoard("mp0001");
        // Cleared after the board has opened, so just the requests made by the claim are compared.
        rs.ClearRequests();
        AnswerClaim(100, {1, 1, 1}, ++seq);
        board->RewardClick();
        Claim(board);
        EXPECT_EQ(InventoryRoutes(), c.asked) << "only the kinds granted, one after another";
        const auto asked = [&](const char* route) { return std::find(c.asked.begin(), c.asked.end(), route) != c.asked.end(); };
        EXPECT_EQ(Store().List_User_Material.size(), asked("user/user_material_inven_info") ? 1u : 0u);
        EXPECT_EQ(Store().List_User_Character.size(), asked("user/user_cha_inven_info") ? 1u : 0u);
        EXPECT_EQ(Store().List_User_Armory.size(), asked("user/user_armory_inven_info") ? 1u : 0u);
        EXPECT_EQ(Store().List_User_Blueprint.size(), asked("user/user_blueprint_inven_info") ? 1u : 0u);
        EXPECT_EQ(Store().List_User_Medal.size(), asked("user/users_medal_inven_info") ? 1u : 0u);
        // The guard keeps the index off an empty list. The 99 comes from the inventory answer,
        // which shows that the store took the server's row and did not count the reward up by
        // itself.
        if (asked("user/user_material_inven_info")) {
            EXPECT_EQ(Store().List_User_Material[0]->ea, 99);
        }
    }
}

TEST_F(StageBoards, TheReturningPlayerClaimsHisTenStarRewardFromTheRecordedServer) {
    // The returning player's own rows, as the sample game records them.
    const auto load = [](const char* file, auto& rp) {
        // The assertion returns from the lambda alone, and the file name in its message says which
        // of the three could not be read.
        std::ifstream in(nettest::Testdata() / "sample-game" / "user" / file);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(engine::json::Decode(text.str(), rp).ok()) << file;
    };
    UserStageInfo_Rp stages;
    UserMissRwdInfo_Rp claims;
    Login_Rp login;
    load("user_stage_info@user_id=u20002.json", stages);
    load("users_stage_mission_reward@user_id=u20002.json", claims);
    load("login@user_id=u20002.json", login);
    // The decoded rows replace the signed-in player's stages, claims and account together, so the
    // board sees one consistent player.
    Store().List_User_Stage = stages.data;
    Store().List_UserStageMissRwd_Info = claims.data;
    Store().User = login.data;
    // Read before the claim, because the answer brings a new account row.
    const int64_t crystals = Store().User->crystal;
    StageBoard* board = OpenBoard("mp0001");
    EXPECT_EQ(board->widgets._TextStarCount->text(), "19");
    EXPECT_TRUE(On(board->widgets._RewardAbleEffect));
    board->RewardClick();
    // At 19 stars just the 10 star reward is in reach. No answer is scripted here, so the claim is
    // settled by the recorded server.
    EXPECT_EQ(board->widgets._GetAbleEffect->sizeDelta().x, 80);
    Claim(board);
    ASSERT_EQ(ListedRewards::opened.size(), 1u);
    ASSERT_EQ(ListedRewards::opened[0].size(), 1u);
    const StageMissRwd_Info& rewards = RewardRow("mp0001", "df0001");
    EXPECT_EQ(ListedRewards::opened[0][0].m_id, rewards.m_id_1.str());
    EXPECT_EQ(Store().User->crystal, crystals + rewards.m_ea_1) << "the free crystals come with the account row";
    EXPECT_TRUE(InventoryRoutes().empty()) << "goods need no inventory";
    EXPECT_FALSE(On(board->widgets._RewardAbleEffect)) << "nothing more is due at 19 stars";
    EXPECT_EQ(Label(board->widgets._Button_Reward), Shown("보상"));
}

TEST_F(StageBoards, TheStageDetailsShowWeatherDropsAndMissionsOfTheChosenStage) {
    StageBoard* board = OpenBoard("mp0001");
    // A handle to the row in the store: the edits below change what the board reads when SetInfo
    // runs.
    auto stage = Store().List_Stage[0];
    ASSERT_EQ(stage->id, "st0001");
    // Drops A, "0", B, A, then nothing: each id once in order of first appearance, "0" hiding its cell.
    stage->m_id_1 = "sc1001";
    stage->m_id_2 = "0";
    stage->m_id_3 = "ch0008";
    stage->m_id_4 = "sc1001";
    // Iterating over addresses lets the loop write the remaining four drop fields themselves.
    for (engine::Str* id : {&stage->m_id_5, &stage->m_id_6, &stage->m_id_7, &stage->m_id_8}) *id = "0";
    // Fewer mission rows than texts: the texts past them keep what they showed.
    board->widgets._MissionContent[1]->SetText("earlier");
    board->widgets._MissionContent[2]->SetText("earlier");
    std::erase_if(Store().List_StageMission.rows(), [](const auto& m) { return m->stage_id == "st0001" && m->order > 1; });
    // Called after the edits, since it is this call that fills the cells and texts from the stage.
    board->SetInfo(0);
    const auto& cells = board->widgets._StageReward;
    ASSERT_EQ(cells.size(), 8u);
    // A cell keeps the position of its drop: the "0" leaves a hidden cell between the two shown
    // ones, and the repeated sc1001 in fourth place gets no cell of its own.
    EXPECT_TRUE(On(cells[0]->widgets._Parent));
    EXPECT_EQ(cells[0]->m_id, "sc1001");
    EXPECT_FALSE(On(cells[1]->widgets._Parent));
    EXPECT_TRUE(On(cells[2]->widgets._Parent));
    EXPECT_EQ(cells[2]->m_id, "ch0008");
    for (size_t i = 3; i < cells.size(); ++i) EXPECT_FALSE(On(cells[i]->widgets._Parent)) << i;
    EXPECT_NE(board->widgets._MissionContent[0]->text(), "earlier");
    EXPECT_EQ(board->widgets._MissionContent[1]->text(), "earlier");
    EXPECT_EQ(board->widgets._MissionContent[2]->text(), "earlier");
    EXPECT_EQ(board->widgets._Text_Stage->text(), "STAGE 1");
    // The three weather icons of the stage's set, centred on 40.
    int shown = 0;
    for (engine::RawImage* icon : board->widgets._ImageWeather) shown += On(icon);
    EXPECT_EQ(shown, 3);
    // Icons stand 60 apart, so with three of them the outer two lie at 40 - 60 = -20 and 40 + 60 =
    // 100.
    EXPECT_EQ(engine::RectTransform::Of(board->widgets._ImageWeather[0]->gameObject())->anchoredPosition().x, -20);
    EXPECT_EQ(engine::RectTransform::Of(board->widgets._ImageWeather[2]->gameObject())->anchoredPosition().x, 100);
}

TEST_F(StageBoards, WeatherIconsAreCentredByHowManyShow) {
    StageBoard* board = OpenBoard("mp0001");
    struct Case {
        std::array<const char*, 3> ids;
        std::vector<float> x;
    };
    // The spacing is 60 around the centre 40: one icon sits on it, two sit 30 to either side at 10
    // and 70, and three reach from -20 to 100.
    for (const Case& c : {Case{{"wt0005", "0", "0"}, {40}}, Case{{"wt0005", "wt0006", "0"}, {10, 70}},
                          Case{{"wt0005", "wt0006", "wt0007"}, {-20, 40, 100}}}) {
        Weather_Info weather;
        weather.wt_id_1 = c.ids[0];
        weather.wt_id_2 = c.ids[1];
        weather.wt_id_3 = c.ids[2];
        campaign::SetWeatherInfo(board->widgets._ImageWeather, &weather);
        for (size_t i = 0; i < 3; ++i) {
            engine::RawImage* icon = board->widgets._ImageWeather[i];
            // Asserted for each slot, so unused slots must be hidden as well, even if the previous
            // case had shown them.
            ASSERT_EQ(On(icon), i < c.x.size()) << i;
            if (i < c.x.size()) {
                EXPECT_EQ(engine::RectTransform::Of(icon->gameObject())->anchoredPosition().x, c.x[i]);
            }
        }
    }
}

TEST_F(StageBoards, ShowingTheBoardAgainReselectsItsStageAndTellsTheScreenOnceMore) {
    StagePanel* panel = OpenStage("mp0001", nullptr);
    StageBoard* board = panel->widgets._StageBoard;
    int changes = 0;
    // The listener is added after the first opening, so the count covers the return alone. It must
    // be exactly 1: a second notice would make listeners handle the same stage twice.
    board->_OnChangeStage.AddListener([&](const engine::Ref<Stage_Info>&) { ++changes; });
    PanelManager::Instance->OpenMain(0);
    PanelManager::Instance->OpenPanel(Define::Panel::Stage);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(board->_StageInfo()->id, "st0001");
}

TEST_F(StageBoards, TheEventBoardShowsMedalsLastAndTheGroupsFlag) {
    StagePanel* panel = OpenStage("mp0104", nullptr);
    EventBoard* board = panel->widgets._EventBoard;
    // Checked first because the next line dereferences it.
    ASSERT_TRUE(board->_StageInfo());
    const Stage_Info& stage = *board->_StageInfo();
    EXPECT_EQ(stage.map_id, "mp0104");
    ASSERT_TRUE(stage.m_id_1.view().starts_with("md")) << "the sample's event stage drops a medal first";
    // Collects the visible cells in display order. The sample stage lists its medal first, so
    // finding it last proves that the board reorders the drops.
    std::vector<std::string> shown;
    for (StageRewardItem* cell : board->widgets._StageReward)
        if (On(cell->widgets._Parent)) shown.push_back(cell->m_id);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), stage.m_id_1.str()) << "the medal comes after the others";
    EXPECT_EQ(board->widgets._Text_StageNum->text(), "1-1");
    struct Case {
        const char* map;
        const char* flag;
    };
    // A map inside a group takes the flag of the group's first map: mp0105 gives mp0104 and mp0112
    // gives mp0110. A first map gives itself.
    for (const Case& c : {Case{"mp0105", "mp0104"}, Case{"mp0102", "mp0102"}, Case{"mp0112", "mp0110"}, Case{"mp0107", "mp0107"}})
        EXPECT_EQ(EventBoard::FlagOf(c.map), c.flag) << c.map;
}

// Uses the same store and helpers as the board tests, but looks at the entry line of the event
// maps, where tickets, recharges left and crystals decide the text and the button.
class EntryTickets : public StageBoards {
protected:
    EventInfoBoard* OpenEvent(const char* map) {
        StagePanel* panel = OpenStage(map, nullptr);
        return panel ? panel->widgets._EventInfoBoard : nullptr;
    }
};

TEST_F(EntryTickets, ThePriceComesFromTheRechargesLeft) {
    struct Case {
        int left;
        std::optional<int> price;
    };
    // The price doubles as recharges run out: 50 with three left, 100 with two, 200 with the last.
    // Counts outside 1 to 3 have no price, which covers none left as well as values out of range.
    for (const Case& c : {Case{3, 50}, Case{2, 100}, Case{1, 200}, Case{0, std::nullopt}, Case{4, std::nullopt},
                          Case{-1, std::nullopt}})
        EXPECT_EQ(EventInfoBoard::ChargePrice(c.left), c.price) << c.left;
}

TEST_F(EntryTickets, ARechargeRefillsTheGroupTakesTheCrystalsAndRaisesTheNextPrice) {
    // The reference is held for the whole test. The later checks read through it, so the recharge
    // has to be written into this account object.
    User_Info& user = *Store().User;
    user.e_ticket_2 = 3;
    EventInfoBoard* box = OpenEvent("mp0104");
    EXPECT_EQ(box->widgets._Text_Ticket->text(), Shown("남은 횟수") + " <color=#00ffff>3/5</color>");
    // With entries left there is nothing to recharge, so the button stays hidden. Setting the
    // tickets to 0 below switches the line over to the recharges.
    EXPECT_FALSE(On(box->widgets._Button_Charge));

    user.e_ticket_2 = 0;
    user.charge_count_2 = 3;
    // 100 free and 30 bought crystals make 130. The price of 50 uses up the 30 first and takes 20
    // from the rest, which leaves 80.
    user.crystal = 100;
    user.pay_crystal = 30;
    // Changing the account does not redraw the line by itself; SetTicket reads the values again
    // for the given map.
    box->SetTicket("mp0104");
    EXPECT_EQ(box->widgets._Text_Ticket->text(), Shown("입장 횟수 초기화") + " <color=#00ffff>3/3</color>");
    ASSERT_TRUE(On(box->widgets._Button_Charge));
    EXPECT_EQ(box->widgets._Text_Amount->text(), "50");
    // Whatever the button reads, the price is that of the recharges left.
    box->widgets._Text_Amount->SetText("5");
    box->ChargeClick();
    w->h.StepSeconds(1);
    auto* popup = Top<EventChargePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nCost, 50);
    EXPECT_EQ(popup->nType, 2);
    EXPECT_EQ(popup->widgets._Text_Cost->text(), "50");
    // Emptied just before the tap, so that the count of one charge request belongs to this press.
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(popup->widgets._Button_OK));
    Settle();
    ASSERT_EQ(Sent("user/users_e_ticket_charge"), 1);
    for (const auto& r : rs.requests())
        if (r.route == "user/users_e_ticket_charge") {
            EXPECT_EQ(menutest::Field(r, "event_id"), "2");
        }
    EXPECT_EQ(user.e_ticket_2, 5);
    EXPECT_EQ(user.charge_count_2, 2);
    EXPECT_EQ(user.Crystal(), 80);
    EXPECT_EQ(user.pay_crystal, 0) << "bought crystals go first";
    EXPECT_EQ(Top<EventChargePopup>(), nullptr) << "the popup closes";
    EXPECT_EQ(box->widgets._Text_Ticket->text(), Shown("남은 횟수") + " <color=#00ffff>5/5</color>");
    // The refilled entries are used up again to bring the price back into view. Two recharges are
    // left now, so it has risen from 50 to 100.
    user.e_ticket_2 = 0;
    box->SetTicket("mp0104");
    EXPECT_EQ(box->widgets._Text_Amount->text(), "100");
}

TEST_F(EntryTickets, WithoutRechargesTheLineIsTheDaysLimitAndShortCrystalsSendNothing) {
    User_Info& user = *Store().User;
    user.e_ticket_2 = 0;
    // 0 and 4 both lie outside the counts that have a price, so they must lead to the same red
    // line and no button.
    for (int charges : {0, 4}) {
        SCOPED_TRACE(charges);
        user.charge_count_2 = charges;
        EventInfoBoard* box = OpenEvent("mp0105");
        EXPECT_EQ(box->widgets._Text_Ticket->text(), "<color=#ff0000>" + Shown("일일 입장 횟수 초과") + "</color>");
        EXPECT_FALSE(On(box->widgets._Button_Charge));
        // Leaves the screen and lets a frame pass, so the next pass opens the map anew with the
        // changed count.
        Stage()->OnBackClick();
        w->h.StepFrames(1);
    }
    user.charge_count_2 = 1;
    // The last recharge costs 200 and the player has 120, so the popup opens but its OK must end
    // in the alert, before a request goes out.
    user.crystal = 120;
    user.pay_crystal = 0;
    EventInfoBoard* box = OpenEvent("mp0105");
    EXPECT_EQ(box->widgets._Text_Amount->text(), "200");
    box->ChargeClick();
    auto* popup = Top<EventChargePopup>();
    ASSERT_NE(popup, nullptr);
    rs.ClearRequests();
    popup->OKClick();
    Settle();
    EXPECT_EQ(AlertText(), Shown("크리스탈 부족"));
    EXPECT_EQ(Top<EventChargePopup>(), nullptr);
    EXPECT_EQ(Sent("user/users_e_ticket_charge"), 0);
    // Neither crystals nor recharges may move, since the purchase was turned down on the client.
    EXPECT_EQ(user.crystal, 120);
    EXPECT_EQ(user.charge_count_2, 1);
}

TEST_F(EntryTickets, TheLastGroupTakesItsOwnMapsAndEveryOtherOne) {
    // mp0110 to mp0112 are the last group's maps. mp0150 belongs to none of the groups tested here
    // and stands for the fallback, which is also type 4.
    for (const char* map : {"mp0110", "mp0111", "mp0112", "mp0150"}) {
        SCOPED_TRACE(map);
        PopupManager::Instance->OpenEventCharge(map, 50);
        auto* popup = Top<EventChargePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->nType, 4);
        // The popup is closed before the next map, so Top finds the one opened in that pass and
        // not a leftover.
        popup->CancelClick();
        EXPECT_EQ(Top<EventChargePopup>(), nullptr);
    }
    // The counterpart to the loop: a map of the first group must get type 1 and not fall through
    // to the last group.
    PopupManager::Instance->OpenEventCharge("mp0102", 50);
    ASSERT_NE(Top<EventChargePopup>(), nullptr);
    EXPECT_EQ(Top<EventChargePopup>()->nType, 1);
}

}  // namespace
