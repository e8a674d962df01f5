// The commander picker of the deployment panel: the six sort keys in both directions with their
// later keys and store order for ties, the tabs of saved teams, and the greying by the tile's
// terrain and by who already stands on the field.
#include "tests/battle/BattleRig.h"

#include "battle/CharDeployScroll.h"
#include "battle/HexTile.h"
#include "engine/core/Transform.h"

#include <map>

namespace {

using battle::CharDeployCellDto;
using battle::CharDeployScrollController;
namespace deploy = battle::deploy;

class CharDeployScrollTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        store->List_CharacterInfo = engine::List<Character_Info>::Empty();
        store->List_User_Character = engine::List<UserCharInven_Info>::Empty();
        // seq, commander id, branch, rating, level, power
        Add(1, "ch_a", "ab0001", "rt02", 5, 100);
        Add(2, "ch_b", "ab0002", "rt01", 3, 100);
        Add(3, "ch_c", "ab0003", "rt01", 7, 50);
        Add(4, "ch_d", "ab0001", "rt01", 3, 100);
        Add(5, "ch_e", "ab0002", "rt01", 3, 100);
        // Without a static row: never listed.
        UserCharInven_Info stray;
        stray.seq = 6;
        stray.cha_id = "ch_zz";
        stray.armory_seq = 60;
        store->List_User_Character.push_back(battle_test::Row(stray));
    }

    void Add(int seq, const char* id, const char* branch, const char* rating, int level, float power) {
        battle_test::AddCommander(*store, seq, id, branch, rating, level, seq * 10);
        powers[seq] = power;
    }

    std::vector<int> Seqs(const deploy::CharRows& rows) const {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r->seq);
        return out;
    }
    std::vector<int> Seqs(const std::vector<CharDeployCellDto>& cells, bool enabled) const {
        std::vector<int> out;
        for (const auto& c : cells)
            if (c.enable == enabled) out.push_back(c.char_inven->seq);
        return out;
    }

    deploy::CharRows All() const { return deploy::SortByToggleGroup(*store, 0); }
    deploy::PowerOf Power() const {
        return [this](const engine::Ref<UserCharInven_Info>& c) { return powers.at(c->seq); };
    }

    static engine::Ref<Terrain_Info> Terrain(int use_a, int use_n, int use_af) {
        Terrain_Info t;
        t.id = "fd_test";
        t.use_a = use_a;
        t.use_n = use_n;
        t.use_af = use_af;
        return battle_test::Row(t);
    }

    std::map<int, float> powers;
};

TEST_F(CharDeployScrollTest, EachSortKeyOrdersByItsFirstKeyInEitherDirectionThenByTheTablesLaterKeys) {
    struct Case {
        int sortType;
        int state;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        // Power, then rating ascending, then level descending; ties keep the store's order.
        {0, 0, {2, 4, 5, 1, 3}},
        {0, 1, {3, 2, 4, 5, 1}},
        // Rating, then power descending.
        {1, 0, {2, 4, 5, 3, 1}},
        {1, 1, {1, 2, 4, 5, 3}},
        // Level, then power, then rating.
        {2, 0, {3, 1, 2, 4, 5}},
        {2, 1, {2, 4, 5, 1, 3}},
        // A wanted branch first (or last), the others in ascending (descending) branch order.
        {3, 0, {4, 1, 2, 5, 3}},
        {3, 1, {3, 2, 5, 4, 1}},
        {4, 0, {2, 5, 4, 1, 3}},
        {4, 1, {3, 4, 1, 2, 5}},
        {5, 0, {3, 4, 1, 2, 5}},
        {5, 1, {2, 5, 4, 1, 3}},
        {6, 0, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sort " << c.sortType << " state " << c.state);
        EXPECT_EQ(Seqs(deploy::SortByDropDown(*store, All(), c.sortType, c.state, Power())), c.order);
    }
    EXPECT_EQ(deploy::GetSameProperty("ab0002", "ab0002"), "0");
    EXPECT_EQ(deploy::GetSameProperty("ab0002", "ab0003"), "ab0003");
}

TEST_F(CharDeployScrollTest, TabsListSavedTeamsInSlotOrderAndSkipMissingCommanders) {
    store->List_User_Team = engine::List<UserTeam_Info>::Empty();
    UserTeam_Info team;
    team.team_num = 3;
    team.slot_2 = 5;
    team.slot_4 = 99;  // no longer owned
    team.slot_5 = 1;
    store->List_User_Team.push_back(battle_test::Row(team));
    EXPECT_EQ(Seqs(deploy::SortByToggleGroup(*store, 3)), (std::vector<int>{5, 1}));
    EXPECT_TRUE(deploy::SortByToggleGroup(*store, 2).empty()) << "a team without a row is an empty tab";
    EXPECT_TRUE(deploy::SortByToggleGroup(*store, 5).empty());
    EXPECT_EQ(Seqs(deploy::SortByToggleGroup(*store, 0)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(CharDeployScrollTest, TheTerrainAndTheFieldGreyOutWhoCannotGoOnTheTile) {
    BuildStage();
    struct Case {
        const char* name;
        engine::Ref<Terrain_Info> terrain;
        std::vector<bool> enabled;  // seqs 1..5
    };
    const std::vector<Case> cases = {
        {"sea", Terrain(0, 1, 0), {false, true, false, false, true}},
        {"land", Terrain(1, 0, 1), {true, false, true, true, false}},
        {"nothing stands", Terrain(0, 0, 0), {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seq = 1; seq <= 5; ++seq)
            EXPECT_EQ(deploy::CheckEnable(*store, *store->List_User_Character[static_cast<size_t>(seq - 1)], *c.terrain, {}),
                      c.enabled[static_cast<size_t>(seq - 1)])
                << "seq " << seq;
    }
    // A commander of another branch passes the terrain rule.
    Character_Info odd;
    odd.id = "ch_odd";
    odd.property_id = "ab0009";
    store->List_CharacterInfo.push_back(battle_test::Row(odd));
    UserCharInven_Info oddOne;
    oddOne.seq = 7;
    oddOne.cha_id = "ch_odd";
    EXPECT_TRUE(deploy::CheckEnable(*store, oddOne, *Terrain(0, 0, 0), {}));

    // On the field: the commander himself, and every other owned commander of his kind.
    UserCharInven_Info twin = *store->List_User_Character[1];
    twin.seq = 22;
    battle::BattleUnit* placed = Tile(1, 2)->Deploy(store->List_User_Character[1], false);
    ASSERT_NE(placed, nullptr);
    const auto sea = Terrain(0, 1, 0);
    EXPECT_FALSE(deploy::CheckEnable(*store, *store->List_User_Character[1], *sea, bm->list_aliance_cmd));
    EXPECT_FALSE(deploy::CheckEnable(*store, twin, *sea, bm->list_aliance_cmd));
    EXPECT_TRUE(deploy::CheckEnable(*store, *store->List_User_Character[4], *sea, bm->list_aliance_cmd));
}

TEST_F(CharDeployScrollTest, ATileListingPutsWhoFitsFirstAndTheTeamListingEnablesEveryone) {
    BuildStage();
    auto* picker = CharDeployScrollController::Build(root->transform());
    std::vector<const CharDeployCellDto*> raised;
    picker->OnSelect.AddListener([&](const CharDeployCellDto* cell) { raised.push_back(cell); });
    // Commander 5 stands on the field; a commander without armory is never listed.
    ASSERT_NE(Tile(1, 2)->Deploy(store->List_User_Character[4], false), nullptr);
    store->List_User_Character[0]->armory_seq = 0;

    picker->SetList(0, Terrain(0, 1, 0));
    // Sort 0 by power from the tables (all 0 here): rating, level, store order.
    EXPECT_EQ(Seqs(picker->list_cell_data, true), (std::vector<int>{2}));
    EXPECT_EQ(Seqs(picker->list_cell_data, false), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(picker->EnabledCount(), 1);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back()->char_inven->seq, 2) << "the listing ends selecting its first item";
    EXPECT_EQ(picker->context.selectedIndex, 0);

    // Another tab while open for the tile keeps the terrain's greying.
    store->List_User_Team = engine::List<UserTeam_Info>::Empty();
    UserTeam_Info team;
    team.team_num = 3;
    team.slot_1 = 4;
    team.slot_2 = 2;
    store->List_User_Team.push_back(battle_test::Row(team));
    picker->OnChangeTab(3, true);
    EXPECT_EQ(picker->_ToggleIndex, 3);
    EXPECT_EQ(Seqs(picker->list_cell_data, true), (std::vector<int>{2}));
    EXPECT_EQ(Seqs(picker->list_cell_data, false), (std::vector<int>{4}));

    // The whole-team listing forgets the terrain and enables everyone, the deployed one too.
    picker->SetList(0);
    EXPECT_EQ(picker->tile_info, nullptr);
    EXPECT_EQ(Seqs(picker->list_cell_data, false), std::vector<int>{});
    EXPECT_EQ(Seqs(picker->list_cell_data, true), (std::vector<int>{3, 2, 4, 5}));

    // A selection of another item raises the event once; the selected item again raises nothing.
    raised.clear();
    picker->context.SetSelectedIndex(2);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->char_inven->seq, 4);
    picker->context.SetSelectedIndex(2);
    EXPECT_EQ(raised.size(), 1u);
    picker->SelectCell(9);
    EXPECT_EQ(raised.size(), 1u) << "an index outside the list is ignored";

    // An empty tab raises the event with no item.
    raised.clear();
    picker->SetList(2);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], nullptr);
}

}  // namespace
