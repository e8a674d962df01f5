/*
 * Checks the stage rules, which read the player rows and table rows of a ServerData store passed
 * in. The first test needs no store and covers map numbers, ticket groups and ticket counts. The
 * others add small tables through the fixture's helpers, then ask about inventory room, deployable
 * commanders, and the numbering and stars of stages.
 */
#include "data/StageRules.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace {

using namespace Define::StageRules;

TEST(StageRules, MapNumbersAndTicketGroups) {
    struct Case {
        const char* map_id;
        int number;
        int group;
    };
    // The rows sit around the group edges: 101 and 103 give group 1, 104 and 106 give group 2, and
    // 113 is past group 4 and falls back to 0. An id without a readable number gives -1 and group
    // 0.
    const Case cases[] = {
        {"mp0003", 3, 0},   {"mp0099", 99, 0},  {"mp0100", 100, 0}, {"mp0101", 101, 1}, {"mp0103", 103, 1},
        {"mp0104", 104, 2}, {"mp0106", 106, 2}, {"mp0107", 107, 3}, {"mp0112", 112, 4}, {"mp0113", 113, 0},
        {"mp", -1, 0},      {"mpx1", -1, 0},    {"", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapNumber(c.map_id), c.number) << c.map_id;
        EXPECT_EQ(TicketGroup(c.map_id), c.group) << c.map_id;
    }
    User_Info user;
    user.e_ticket_1 = 1;
    user.e_ticket_2 = 2;
    user.e_ticket_3 = 3;
    user.e_ticket_4 = 4;
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(TicketsLeft(user, g), g);
    EXPECT_EQ(TicketsLeft(user, 0), 0);
}

class StageRulesStore : public StoreFixture {
protected:
    void SetUp() override {
        // The base SetUp must run too, or ServerData::Instance would not point to this store.
        StoreFixture::SetUp();
        store.UserInvenLimit = Row(UserInvenLimit_Info{.cha = 3, .armory = 3, .depot = 3});
    }
    void AddCommander(int seq, const char* cha_id, int armory_seq) {
        UserCharInven_Info c;
        c.seq = seq;
        c.cha_id = cha_id;
        c.armory_seq = armory_seq;
        store.List_User_Character.push_back(Row(c));
    }
    void AddKind(const char* cha_id, const char* property_id) {
        Character_Info info;
        info.id = cha_id;
        info.property_id = property_id;
        store.List_CharacterInfo.push_back(Row(info));
    }
    void AddTerrain(const char* id, int a, int n, int af) {
        Terrain_Info t;
        t.id = id;
        t.use_a = a;
        t.use_n = n;
        t.use_af = af;
        store.List_Terrain.push_back(Row(t));
    }
    // Tile types and terrain ids side by side.
    void AddMap(const char* stage_id, std::vector<int> types, std::vector<const char*> terrains) {
        StageMap_Info map;
        map.stage_id = stage_id;
        map.tile_type_data = std::move(types);
        for (const char* t : terrains) map.fd_id_data.push_back(engine::Str(t));
        store.List_StageMap.push_back(Row(map));
    }
    Stage_Info Stage(const char* id) {
        Stage_Info s;
        s.id = id;
        return s;
    }
};

TEST_F(StageRulesStore, InventoryRefusalsComeInOrderAndTheLimitItselfRefuses) {
    EXPECT_EQ(InventoryRefusal(store), "");
    // Three rows against a limit of 3 already refuse, so one slot must be left free.
    for (int i = 0; i < 3; ++i) store.List_User_Armory.push_back(Row(UserArmoryInven_Info{}));
    EXPECT_EQ(InventoryRefusal(store), "병기 슬롯 개수 초과 경고");
    for (int i = 0; i < 3; ++i) AddCommander(i + 1, "ch0001", 0);
    EXPECT_EQ(InventoryRefusal(store), "지휘관 슬롯 개수 초과 경고") << "commanders are checked first";
    store.List_User_Character.rows().pop_back();
    store.List_User_Armory.rows().pop_back();
    EXPECT_EQ(InventoryRefusal(store), "");

    // Empty material and blueprint rows take no depot cell; every medal does.
    UserMatInven_Info none;
    none.ea = 0;
    UserBlueprintInven_Info noPrint;
    noPrint.bp_ea = 0;
    store.List_User_Material.push_back(Row(none));
    store.List_User_Blueprint.push_back(Row(noPrint));
    store.List_User_Medal.push_back(Row(UserMedal_Info{}));
    store.List_User_Medal.push_back(Row(UserMedal_Info{}));
    // The two medals make 2, and the rows with ea 0 and bp_ea 0 add nothing. One material with ea
    // 1 then brings it to 3, the depot limit.
    EXPECT_EQ(DepotUsed(store), 2);
    EXPECT_EQ(InventoryRefusal(store), "");
    UserMatInven_Info one;
    one.ea = 1;
    store.List_User_Material.push_back(Row(one));
    EXPECT_EQ(InventoryRefusal(store), "창고 슬롯 개수 초과 경고");
}

TEST_F(StageRulesStore, DeployableNeedsAnArmedCommanderOfAKindAnAllyTileTakes) {
    AddTerrain("fd_sea", 0, 1, 0);
    AddTerrain("fd_land", 1, 0, 0);
    // The land tile is an enemy tile (3): only the sea counts.
    AddMap("st0001", {2, 2, 3, 0}, {"fd_sea", "fd_sea", "fd_land", "fd_land"});
    AddKind("ch_army", "ab0001");
    AddKind("ch_navy", "ab0002");
    AddCommander(1, "ch_army", 10);
    // This commander is armed, but the land it could use lies under tiles of types 3 and 0, and
    // neither counts.
    EXPECT_FALSE(CheckHaveProperty(store, Stage("st0001")));
    AddCommander(2, "ch_navy", 0);
    EXPECT_FALSE(CheckHaveProperty(store, Stage("st0001"))) << "a navy commander without armory stands nowhere";
    // A unit and a fitting kind have to meet in one commander: the first has a unit, the second
    // the right kind, and this one both.
    AddCommander(3, "ch_navy", 11);
    EXPECT_TRUE(CheckHaveProperty(store, Stage("st0001")));
    EXPECT_FALSE(CheckHaveProperty(store, Stage("st0002"))) << "no map row, no tiles";
}

// The table lists the map's stages out of id order: every reader numbers them by id, so the label,
// the index and the cleared list agree whichever screen asks.
TEST_F(StageRulesStore, StagesAreNumberedByIdWhateverTheTableOrder) {
    for (const char* id : {"st0003", "st0001", "st0002"}) {
        Stage_Info s = Stage(id);
        s.map_id = "mp0001";
        s.diff = "df0001";
        store.List_Stage.push_back(Row(s));
    }
    // Its id sorts before the others, so ignoring the difficulty would shift the df0001 stages by
    // one.
    Stage_Info hard = Stage("st0000");
    hard.map_id = "mp0001";
    hard.diff = "df0002";
    store.List_Stage.push_back(Row(hard));

    std::vector<std::string> ids;
    for (const auto& s : MapStages(store, "mp0001", "df0001")) ids.push_back(s->id.str());
    EXPECT_EQ(ids, (std::vector<std::string>{"st0001", "st0002", "st0003"}));
    EXPECT_EQ(MapStages(store, "mp0001", "").front()->id.str(), "st0000") << "every difficulty, still by id";
    // The index counts from 0 in id order, so the first table row, st0003, gets 2.
    EXPECT_EQ(StageIndex(store, *store.List_Stage[0]), 2) << "st0003 is third";

    auto cleared = [&](const char* stage_id, int m1, int m2, int m3, int current) {
        UserStage_Info mine;
        mine.stage_id = stage_id;
        mine.is_mission_1 = m1;
        mine.is_mission_2 = m2;
        mine.is_mission_3 = m3;
        mine.current_stage = current;
        store.List_User_Stage.push_back(Row(mine));
    };
    // These rows are out of id order too, and st0002 gets none, so the cleared list is st0001,
    // then st0003.
    cleared("st0003", 1, 1, 1, 1);
    cleared("st0001", 1, 0, 1, 0);
    cleared("st0000", 1, 1, 0, 0);
    std::vector<std::string> rows;
    for (const auto& r : ClearedStages(store, "mp0001", "df0001")) rows.push_back(r->stage_id.str());
    EXPECT_EQ(rows, (std::vector<std::string>{"st0001", "st0003"}));
    // Stars are the mission flags added up: st0001 has 1 + 0 + 1 and st0003 has 3, making 5. With
    // the 2 of st0000, both difficulties together give 7.
    EXPECT_EQ(StarCount(store, "mp0001", "df0001"), 5);
    EXPECT_EQ(StarCount(store, "mp0001", "df0002"), 2);
    EXPECT_EQ(StarCount(store, "mp0001", ""), 7);
    // Built from the row with current_stage 1: mp0001 gives the 1, and st0003 at index 2 is shown
    // as 3.
    EXPECT_EQ(LatestStageText(store), std::optional<std::string>("1-3"));
}

}  // namespace
