// The chained load of a union battle against the recorded server: each answer stored, the next
// request sent from it, the panel opened at the end; and where the chain stops.
#include "PanelTestSupport.h"
#include "UiTestSupport.h"

#include "tests/net/NetTestSupport.h"
#include "ui/BaseSide.h"
#include "ui/PanelManager.h"
#include "ui/SideManager.h"
#include "ui/UnionBattleLoad.h"

using namespace uitest;
using nettest::Envelope;

namespace {

// Drives the union-battle load against a recorded server and checks which requests go out, what
// the store keeps and whether the panel opens. Four requests run in a chain: battle, map tiles,
// tile occupants, commanders; the occupants request carries the id of the battle stored by the
// first. A test sets the answers, calls UnionBattleLoad::Start and steps frames until the panel or
// an alert shows. This side does nothing but show and hide its object, which lets the tests see
// whether the union side was closed.
class StillSide : public BaseSide {
public:
    void Init() override {}
    void Resume() override {}
    void Pause() override {}
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }

protected:
    void RefreshHome() override {}
};

// These bodies begin with a comma because Envelope joins them to the fields it writes itself. The
// battle_id 41 returns later as a field of the occupants request.
constexpr const char* kBattle = R"(,"data":{"battle_id":41,"vs_union_name":"Rivals"})";
constexpr const char* kTiles = R"(,"data":[{"seq":1,"map_name":"a"},{"seq":2,"map_name":"b"}])";
// One answer fills two lists: data goes to List_UB_Tile_User_Info and change_data to
// List_UB_Tile_Change_Info.
constexpr const char* kOccupants =
    R"(,"data":[{"tile_id":2,"user_nick":"Kim"}],"change_data":[{"tile_id":2,"rec_user_id":"u7","send_user_id":"u9"}])";
// attack_count sits beside data, not inside it, and is stored apart as UB_Attack_Count.
constexpr const char* kCommanders = R"(,"attack_count":3,"data":[{"cha_seq":11,"cha_id":"ch0001"}])";

class UnionBattleChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        // The server has to be started and configured before NetWorld is built, and NetWorld's
        // harness has to be up before the scene objects below are created.
        nettest::ConfigureServer(rs);
        w = std::make_unique<nettest::NetWorld>(nettest::Leave{.menu = true});
        popups = MakeMenuScreen().popups;
        panels = engine::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
        battlePanel = paneltest::MakePanel(&calls, "UnionBattle");
        panels->SetPanel(Define::Panel::UnionBattle, battlePanel);
        sides = engine::GameObject::Create("SideManager")->AddComponent<SideManager>();
        engine::GameObject* side = engine::GameObject::Create("UnionSide");
        side->SetActive(false);
        sides->SetSide(Define::MainSide::Union, side->AddComponent<StillSide>());
        // Every test starts with the union side open, so Cur_Side tells afterwards whether the
        // load closed it (-1) or left it alone.
        sides->OpenUnion();
    }

    // Only the first and last answers vary between tests. A test that needs another middle answer
    // sets it after this call, which would otherwise overwrite it.
    void ServeChain(const std::string& battle, const std::string& commanders) {
        rs.SetAnswer("union/union_battle_info", battle);
        rs.SetAnswer("common/union_battle_map_info", Envelope(100, kTiles));
        rs.SetAnswer("union/union_battle_all_tile_info", Envelope(100, kOccupants));
        rs.SetAnswer("union/union_battle_user_cha_info", commanders);
    }

    bool PanelOpen() const { return panels->Cur_Panel == static_cast<int>(Define::Panel::UnionBattle); }
    // Keeps the order in which the server recorded the requests, so comparing the whole list also
    // catches a repeated or extra one.
    std::vector<std::string> Routes() const {
        std::vector<std::string> out;
        for (const auto& r : rs.requests()) out.push_back(r.route);
        return out;
    }

    // The server, call log and fake services are declared before w and so outlive the world that
    // uses them. The raw pointers below are not owned here and are valid only while that world
    // lives.
    tools::RecordedServer rs;
    paneltest::Calls calls;
    paneltest::FakeServices services;
    std::unique_ptr<nettest::NetWorld> w;
    PopupManager* popups = nullptr;
    PanelManager* panels = nullptr;
    BasePanel* battlePanel = nullptr;
    SideManager* sides = nullptr;
};

TEST_F(UnionBattleChain, EachAnswerIsStoredAndSendsTheNextRequestThenThePanelOpens) {
    ServeChain(Envelope(100, kBattle), Envelope(100, kCommanders));
    UnionBattleLoad::Start();
    ASSERT_TRUE(w->h.RunUntil([&] { return PanelOpen(); }, 30, "the union-battle panel"));

    EXPECT_EQ(Routes(), (std::vector<std::string>{"union/union_battle_info", "common/union_battle_map_info",
                                                  "union/union_battle_all_tile_info",
                                                  "union/union_battle_user_cha_info"}));
    const auto sent = rs.requests();
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"user_id", "u7"}, {"session_id", "s-first"}}));
    // The 41 comes from kBattle, so this request could not have been built before the first answer
    // was stored.
    EXPECT_EQ(sent[2].fields, (tools::FormFields{{"battle_id", "41"}})) << "the stored battle's id";
    EXPECT_EQ(sent[3].fields, (tools::FormFields{{"user_id", "u7"}, {"session_id", "s-first"}}));

    ServerData* store = ServerData::Instance;
    ASSERT_TRUE(store->UB_Info);
    EXPECT_EQ(store->UB_Info->vs_union_name, "Rivals");
    EXPECT_EQ(store->List_UB_Tile_Info.size(), 2u);
    ASSERT_EQ(store->List_UB_Tile_User_Info.size(), 1u);
    EXPECT_EQ(store->List_UB_Tile_User_Info[0]->user_nick, "Kim");
    ASSERT_EQ(store->List_UB_Tile_Change_Info.size(), 1u);
    EXPECT_EQ(store->List_UB_Tile_Change_Info[0]->send_user_id, "u9");
    ASSERT_EQ(store->List_UB_User_Char_Info.size(), 1u);
    EXPECT_EQ(store->List_UB_User_Char_Info[0]->cha_id, "ch0001");
    EXPECT_EQ(store->UB_Attack_Count, 3);
    EXPECT_EQ(sides->Cur_Side, -1) << "the union side closes behind the panel";
}

// The code alone does not decide: with a battle in the body, 10014 goes on to the map request just
// as 100 does.
TEST_F(UnionBattleChain, ABattleAnsweredWith10014StillLoadsWhenItCarriesTheBattle) {
    ServeChain(Envelope(10014, kBattle), Envelope(100, kCommanders));
    UnionBattleLoad::Start();
    ASSERT_TRUE(w->h.RunUntil([&] { return PanelOpen(); }, 30, "the union-battle panel"));
    EXPECT_EQ(ServerData::Instance->UB_Info->battle_id, 41);
    EXPECT_EQ(nettest::RequestsTo(rs, "common/union_battle_map_info").size(), 1u);
}

TEST_F(UnionBattleChain, An10014WithoutABattleStopsTheChainAndSaysThereIsNoBattle) {
    ServeChain(Envelope(10014), Envelope(100, kCommanders));
    // Plants a battle beforehand, so the empty UB_Info checked below shows that the answer
    // replaced it and not that it was never set.
    ServerData::Instance->UB_Info = engine::MakeRef<UB_Info>();
    UnionBattleLoad::Start();
    ASSERT_TRUE(w->h.RunUntil([&] { return popups->IsAlertShown(); }, 30, "the no-battle alert"));
    // Half a second more gives a wrongly sent follow-up request time to reach the server before
    // the routes are compared.
    w->h.StepSeconds(0.5);

    EXPECT_EQ(Routes(), std::vector<std::string>{"union/union_battle_info"}) << "no map request without a battle";
    EXPECT_FALSE(ServerData::Instance->UB_Info) << "the answer's battle, none, is what the store holds";
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(sides->Cur_Side, static_cast<int>(Define::MainSide::Union)) << "the side stays open";
    EXPECT_EQ(popups->OneButtonAlertAnswer(), 0) << "the alert waits for its OK";
}

TEST_F(UnionBattleChain, CommandersAnswered10016KeepTheStoredListsAndStillOpenThePanel) {
    // The answer carries values unlike the stored ones: had it been written, the list would be
    // empty and the count 9 instead of 2.
    ServeChain(Envelope(100, kBattle), Envelope(10016, R"(,"attack_count":9,"data":[])"));
    auto kept = engine::MakeRef<UBUserChar_Info>();
    kept->cha_id = "ch0042";
    ServerData::Instance->List_UB_User_Char_Info = engine::List<UBUserChar_Info>(engine::List<UBUserChar_Info>::Rows{kept});
    ServerData::Instance->UB_Attack_Count = 2;
    UnionBattleLoad::Start();
    ASSERT_TRUE(w->h.RunUntil([&] { return PanelOpen(); }, 30, "the union-battle panel"));
    ASSERT_EQ(ServerData::Instance->List_UB_User_Char_Info.size(), 1u);
    // Compares with the very row put in above, so a list rebuilt from the answer would not pass.
    EXPECT_EQ(ServerData::Instance->List_UB_User_Char_Info[0], kept);
    EXPECT_EQ(ServerData::Instance->UB_Attack_Count, 2);
    EXPECT_FALSE(popups->IsAlertShown());
}

TEST_F(UnionBattleChain, AnErrorAnswerMidwayStopsWithWhatTheEarlierStepsStored) {
    ServeChain(Envelope(100, kBattle), Envelope(100, kCommanders));
    // Replaces the third answer only, so the battle and both tiles are stored before the chain
    // meets the error.
    rs.SetAnswer("union/union_battle_all_tile_info", Envelope(10001));
    UnionBattleLoad::Start();
    ASSERT_TRUE(w->h.RunUntil([&] { return popups->IsAlertShown(); }, 30, "the error alert"));
    w->h.StepSeconds(0.5);
    EXPECT_EQ(ServerData::Instance->List_UB_Tile_Info.size(), 2u);
    // The commanders answer is ready on the server, so an empty list here means that the request
    // was never sent.
    EXPECT_TRUE(nettest::RequestsTo(rs, "union/union_battle_user_cha_info").empty());
    EXPECT_FALSE(PanelOpen());
}

}  // namespace
