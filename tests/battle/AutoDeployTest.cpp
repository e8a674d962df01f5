// The automatic deployment: which commanders come, in which order and how far apart, on which
// tiles, and how a run that is cut short leaves the deployment buttons.
#include "tests/battle/BattleRig.h"

#include "battle/BattleScreen.h"
#include "battle/DeployPop.h"
#include "battle/HexTile.h"
#include "data/AmiscStats.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using battle::AutoSetter;
using battle::HexTile;

// Runs the automatic deployment on the rig's stage with an inventory that each test fills for
// itself. A test adds commanders and armories to the store, may give the own tiles other terrains,
// starts the setter on those tiles and steps the harness until Deploying() is false. The outcome
// is read from bm->list_aliance_cmd, which holds the units in the order they were placed. The
// first commander is placed within the call and the others follow over time, so tests with a
// single commander need no stepping.
class AutoDeployTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        setter = controller->_AutoSetter;
        // Both lists start empty, so only the commanders a test adds compete for the places.
        store->List_User_Character = engine::List<UserCharInven_Info>::Empty();
        store->List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
    }

    // An owned commander of its own kind (a character row of the branch and rating), armed
    // unless `armed` is false.
    engine::Ref<UserCharInven_Info> Commander(int seq, const std::string& kind, const std::string& rating, int level,
                                              bool armed = true, const std::string& branch = "ab0001") {
        // Commander 4 gets armory number 504, and 0 means unarmed. The number alone makes a
        // commander count as armed: those without an owned armory row are placed as well.
        return battle_test::AddCommander(*store, seq, kind, branch, rating, level, armed ? seq + 500 : 0);
    }
    // The owned armory behind a commander, so that it has a combat power.
    engine::Ref<UserArmoryInven_Info> Armory(const UserCharInven_Info& c) {
        // The row is tied to the commander by armory_seq. The returned reference is the row in the
        // store, so a test can still unlock abilities on it afterwards.
        UserArmoryInven_Info a;
        a.seq = c.armory_seq;
        a.armory_id = "ar_tank";
        a.level = 1;
        auto row = battle_test::Row(a);
        store->List_User_Armory.push_back(row);
        return row;
    }
    std::vector<int> PlacedSeqs() const {
        std::vector<int> out;
        for (const battle::BattleUnit* u : bm->list_aliance_cmd) out.push_back(u->command_info->char_inven->seq);
        return out;
    }
    // Terrain rows with an effect row of the given add type.
    void TerrainWithEffect(const std::string& terrain, const std::string& effect, int add_type, bool air = true) {
        // Only the first call creates the list; a later call has to keep the effects already
        // added.
        if (!store->List_TerrainEffect.present()) store->List_TerrainEffect = engine::List<TerrainEffect_Info>::Empty();
        TerrainEffect_Info e;
        e.id = effect;
        e.st_id = "st0001";
        e.is_add_type = add_type;
        store->List_TerrainEffect.push_back(battle_test::Row(e));
        // Starts from a copy of the first terrain, so the fields not set here keep the values of a
        // working row.
        Terrain_Info t = *store->List_Terrain[0];
        t.id = terrain;
        t.fde_id = effect;
        // With 0 an aircraft may not stand on this terrain.
        t.use_af = air ? 1 : 0;
        store->List_Terrain.push_back(battle_test::Row(t));
    }
    // The standard map with the own tiles (in map order) given terrains; the rest keep theirs.
    void OwnTerrains(const std::vector<std::string>& terrains) {
        auto cells = battle_test::StandardCells();
        StageMap_Info m = battle_test::MapRow("st_map", cells);
        size_t own = 0;
        // A cell of value 2 is an own tile, and fd_id_data runs parallel to the cells. With two
        // names given, the first two such cells take them in order and the others are left alone.
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == 2 && own < terrains.size()) m.fd_id_data[i] = terrains[own++];
        }
        data->map_info = battle_test::Row(m);
        // The tiles are set from the new row and linked again, so fetch them with OwnTiles only
        // after this call.
        ui->SetTileMap(data->map_info);
        LinkNeighbours();
    }
    std::vector<HexTile*> OwnTiles() { return map().GetHexTiles(Side::Alians); }
    int IndexOf(const battle::BattleUnit* u) {
        // Counts in the same order in which OwnTerrains hands out its names. A unit on no own tile
        // gives the number of own tiles, which matches no expected index.
        const auto tiles = OwnTiles();
        return static_cast<int>(std::find(tiles.begin(), tiles.end(), u->tile) - tiles.begin());
    }

    AutoSetter* setter = nullptr;
};

// Power decides first, so seq 4 leads in spite of its rating cr0003. Then cr0001 comes before
// cr0002 and the higher level first: 3 at level 9, 2 and 7 at level 1, then 1 and 8. That makes
// six, so seq 9 and 10 stay behind.
TEST_F(AutoDeployTest, TheSixBestByPowerRatingAndLevelComeOneEveryPlacementWait) {
    Commander(1, "ch_a", "cr0002", 5);
    Commander(2, "ch_b", "cr0001", 1);
    Commander(3, "ch_c", "cr0001", 9);
    Armory(*Commander(4, "ch_d", "cr0003", 1));
    Commander(5, "ch_e", "cr0001", 99, false);  // unarmed: never
    Commander(6, "ch_c", "cr0001", 9);          // a second copy of ch_c: never
    Commander(7, "ch_f", "cr0001", 1);          // equal to seq 2: after it, by the inventory
    Commander(8, "ch_g", "cr0002", 5);          // equal to seq 1: after it
    Commander(9, "ch_h", "cr0003", 1);
    Commander(10, "ch_i", "cr0004", 1);
    // Index 3 is seq 4. Without a positive power the expected order would not test the power rule
    // at all.
    ASSERT_GT(Define::Amisc::CalcPower(store->List_User_Character[3]), 0.0f);
    // Nine free tiles for six commanders: the limit seen below is the setter's, not the map's.
    ASSERT_EQ(OwnTiles().size(), 9u);

    setter->SetAutoToTiles(OwnTiles());
    EXPECT_EQ(bm->list_aliance_cmd.size(), 1u) << "the first at once";
    h.StepSeconds(AutoSetter::kPlaceWait * 0.5);
    EXPECT_EQ(bm->list_aliance_cmd.size(), 1u);
    // One and a half waits have passed in all: the second commander was due after one, the third
    // is due after two.
    h.StepSeconds(AutoSetter::kPlaceWait);
    EXPECT_EQ(bm->list_aliance_cmd.size(), 2u);
    ASSERT_TRUE(h.RunUntil([&] { return !setter->Deploying(); }, 5, "the deployment's end"));
    EXPECT_EQ(PlacedSeqs(), (std::vector<int>{4, 3, 2, 7, 1, 8}));
    EXPECT_EQ(bm->list_aliance_power.size(), 6u);
    EXPECT_FALSE(setter->isAuto) << "the whole-inventory deployment leaves the buttons alone";
}

TEST_F(AutoDeployTest, TheWholeInventoryClearsTheFieldAndAGivenListAddsToIt) {
    auto first = Commander(1, "ch_a", "cr0001", 1);
    Commander(2, "ch_b", "cr0001", 1);
    for (int i = 3; i <= 7; ++i) Commander(i, "ch_" + std::to_string(i), "cr0002", 1);
    // Placed by hand before the run, so seq 1 is both on the field and in the list given below.
    controller->DeployChar(Tile(1, 2), first);
    // Given: the one standing counts, so five more at most; the standing one is not placed twice.
    std::vector<engine::Ref<UserCharInven_Info>> given(store->List_User_Character.begin(), store->List_User_Character.end());
    // One stands already, so five of the other six fit: 2 to 6 come and 7 is left out.
    setter->SetAutoToTiles(OwnTiles(), given);
    // A given list sets isAuto for as long as it is being placed; a deployment of the whole
    // inventory does not set it.
    EXPECT_TRUE(setter->isAuto);
    ASSERT_TRUE(h.RunUntil([&] { return !setter->Deploying(); }, 5, "the deployment's end"));
    EXPECT_FALSE(setter->isAuto);
    EXPECT_EQ(PlacedSeqs(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Tile(1, 2)->_command->command_info->char_inven->seq, 1) << "nothing was taken off";

    // The whole inventory takes everyone off first and places again from the best.
    store->List_User_Character[0]->armory_seq = 0;
    // Seq 1 has just lost its armory. Once taken off it cannot come back, which opens the sixth
    // place for seq 7; had the field not been cleared, seq 1 would still be first.
    setter->SetAutoToTiles(OwnTiles());
    ASSERT_TRUE(h.RunUntil([&] { return !setter->Deploying(); }, 5, "the deployment's end"));
    EXPECT_EQ(PlacedSeqs(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // The power entry is kept by the commander's seq and has to go together with the unit.
    EXPECT_EQ(bm->list_aliance_power.count(1), 0u);
}

TEST_F(AutoDeployTest, AGivenListDeploymentCutShortLeavesTheDeploymentButtonsWorking) {
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root->transform());
    canvas->SetSizeDelta({720, 1280});
    // Builds the screen that the deployment popup is part of, so it comes before _DeployPop is
    // read.
    battle::BuildBattleScreen(*ui, canvas);
    for (int i = 1; i <= 4; ++i) Commander(i, "ch_" + std::to_string(i), "cr0001", 1);
    std::vector<engine::Ref<UserCharInven_Info>> given(store->List_User_Character.begin(), store->List_User_Character.end());
    battle::DeployPop* pop = ui->_DeployPop;
    pop->gameObject()->SetActive(true);

    // Cut short by a newer whole-inventory deployment.
    setter->SetAutoToTiles(OwnTiles(), given);
    ASSERT_TRUE(setter->isAuto);
    // isAuto blocks this click; a flag left set after an aborted run would block the button for
    // good.
    pop->CompleteClick();
    EXPECT_EQ(controller->cur_step, Step::SetCharacter) << "held while the list is placed";
    // The list's run never reaches its own end, so the flag has to be cleared when the new run
    // replaces it.
    setter->SetAutoToTiles(OwnTiles());
    EXPECT_FALSE(setter->isAuto);
    ASSERT_TRUE(h.RunUntil([&] { return !setter->Deploying(); }, 5, "the deployment's end"));
    // Each commander stands once: the replaced run added nothing more after the field was cleared.
    EXPECT_EQ(bm->list_aliance_cmd.size(), 4u);

    // Cut short by its object going inactive mid-way (an object of its own, so that only it goes).
    controller->ReleaseCharAll();
    auto* own = engine::GameObject::Create("AutoSetter", root->transform())->AddComponent<AutoSetter>();
    // Adding the component makes it the current _Instance; otherwise code that goes through
    // _Instance would look at another setter than the one stopped below.
    ASSERT_EQ(AutoSetter::_Instance, own);
    own->SetAutoToTiles(OwnTiles(), given);
    ASSERT_TRUE(own->isAuto);
    // The flag is cleared by the deactivation itself, without a step in between.
    own->gameObject()->SetActive(false);
    EXPECT_FALSE(own->isAuto);
    // Switching the object on again must not resume the run.
    own->gameObject()->SetActive(true);
    EXPECT_FALSE(own->Deploying());
    EXPECT_LT(bm->list_aliance_cmd.size(), 4u) << "it stopped before its end";
    pop->CompleteClick();
    EXPECT_EQ(controller->cur_step, Step::CalcStat) << "the deployment can be completed";
}

// The effect fde0002 goes with the ability sa0017. Own tiles 2 and 4 have it, and the expected
// tile is 2 for each seed, so the choice is the first match and not a draw.
TEST_F(AutoDeployTest, AnArmoryWithTheTileFavouredAbilityTakesTheFirstSuchTile) {
    TerrainWithEffect("fd_good", "fde0002", 1);
    TerrainWithEffect("fd_plus", "fde_plus", 3);
    OwnTerrains({"fd_plus", "fd_plus", "fd_good", "fd_plus", "fd_good"});
    auto c = Commander(1, "ch_a", "cr0001", 1);
    // The ability's id stands in the shared armory table while its unlock flag stands on the owned
    // armory; slot 3 needs both.
    Armory_Info& tank = *store->List_Armory[0];
    tank.sa_id_3 = "sa0017";
    auto armory = Armory(*c);
    armory->is_get_sa_3 = 1;
    // A whole-inventory run clears the field first, so each pass places the commander anew.
    for (uint32_t seed : {1u, 2u, 3u}) {
        controller->random().Seed(seed);
        setter->SetAutoToTiles(OwnTiles());
        ASSERT_EQ(bm->list_aliance_cmd.size(), 1u);
        EXPECT_EQ(IndexOf(bm->list_aliance_cmd[0]), 2) << "seed " << seed;
    }
}

// One ability in one slot: slots 1 to 5 are fields of the armory table's row, 6 to 10 of the owned
// armory. The result is whether that ability counts as favouring the given terrain effect.
struct AbilitySlot {
    const char* name;
    int slot;  // 1 to 10
    int unlocked;
    const char* effect;
    bool favoured;
};

class DeployAbility : public AutoDeployTest, public ::testing::WithParamInterface<AbilitySlot> {};

TEST_P(DeployAbility, IsFoundInTheSlotsThatCount) {
    const AbilitySlot& p = GetParam();
    auto c = Commander(1, "ch_a", "cr0001", 1);
    Armory_Info& row = *store->List_Armory[0];
    auto owned = Armory(*c);
    // The pointer arrays turn a slot number into its field: slot 9 is ownSlots[3], sa_id_9, with
    // flags[8], is_get_sa_9.
    engine::Str* rowSlots[] = {&row.sa_id_1, &row.sa_id_2, &row.sa_id_3, &row.sa_id_4, &row.sa_id_5};
    engine::Str* ownSlots[] = {&owned->sa_id_6, &owned->sa_id_7, &owned->sa_id_8, &owned->sa_id_9, &owned->sa_id_10};
    // Slot 1 has no unlock flag, hence the null entry and the test before writing.
    int* flags[] = {nullptr,
                    &owned->is_get_sa_2,
                    &owned->is_get_sa_3,
                    &owned->is_get_sa_4,
                    &owned->is_get_sa_5,
                    &owned->is_get_sa_6,
                    &owned->is_get_sa_7,
                    &owned->is_get_sa_8,
                    &owned->is_get_sa_9,
                    &owned->is_get_sa_10};
    // fde0006 is paired with sa0016; the other effects get sa0017. For fde0001 that ability is
    // present but does not belong to the effect, so the answer is false.
    const std::string sa = std::string_view(p.effect) == "fde0006" ? "sa0016" : "sa0017";
    *(p.slot <= 5 ? rowSlots[p.slot - 1] : ownSlots[p.slot - 6]) = engine::Str(sa);
    if (flags[p.slot - 1]) *flags[p.slot - 1] = p.unlocked;
    EXPECT_EQ(AutoSetter::CheckHadDeploySAByTE(c->armory_seq, p.effect), p.favoured);
}

// The tenth slot is filled and unlocked and still gives false, unlike slots 2 and 9, which fail
// for want of the unlock.
INSTANTIATE_TEST_SUITE_P(
    Slots, DeployAbility,
    ::testing::Values(AbilitySlot{"FirstSlotNeedsNoUnlock", 1, 0, "fde0002", true},
                      AbilitySlot{"LockedSecondSlot", 2, 0, "fde0002", false},
                      AbilitySlot{"UnlockedFifthSlot", 5, 1, "fde0002", true},
                      AbilitySlot{"UnlockedOwnSixthSlot", 6, 1, "fde0006", true},
                      AbilitySlot{"LockedOwnNinthSlot", 9, 0, "fde0002", false},
                      AbilitySlot{"TenthSlotNeverCounts", 10, 1, "fde0002", false},
                      AbilitySlot{"AnEffectWithoutItsAbility", 1, 1, "fde0001", false}),
    [](const ::testing::TestParamInfo<AbilitySlot>& info) { return std::string(info.param.name); });

// A map, a commander's branch and the tiles it may end on. Where several tiles are equally good
// the pick is random, so allowed lists them all.
struct TileClasses {
    const char* name;
    std::vector<std::string> terrains;  // the own tiles in map order
    std::string branch;
    std::vector<int> allowed;  // own-tile indices the commander may end on; empty: not placed
};

class TileClassOrder : public AutoDeployTest, public ::testing::WithParamInterface<TileClasses> {};

// The add types stand for the classes: 1 is positive, 4 negative, 0 neutral.
TEST_P(TileClassOrder, PositiveThenNeutralThenNegative) {
    const TileClasses& p = GetParam();
    TerrainWithEffect("fd_pos", "fde_pos", 1);
    TerrainWithEffect("fd_neg", "fde_neg", 4);
    TerrainWithEffect("fd_nofly", "fde_zero", 0, false);
    // The own tiles not named are taken: only the named ones are free.
    OwnTerrains(p.terrains);
    // These tiles are marked as taken without a unit on them, so clearing the field between the
    // seeds does not free them.
    for (size_t i = p.terrains.size(); i < OwnTiles().size(); ++i) OwnTiles()[i]->isSet = true;
    Commander(1, "ch_a", "cr0001", 1, true, p.branch);
    // Several seeds give the random pick a chance to land on a wrong tile.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        controller->random().Seed(seed);
        setter->SetAutoToTiles(OwnTiles());
        // With nowhere to stand the commander is left out, and there is no unit whose tile could
        // be looked up.
        if (p.allowed.empty()) {
            EXPECT_TRUE(bm->list_aliance_cmd.empty());
            continue;
        }
        ASSERT_EQ(bm->list_aliance_cmd.size(), 1u);
        const int at = IndexOf(bm->list_aliance_cmd[0]);
        EXPECT_NE(std::find(p.allowed.begin(), p.allowed.end(), at), p.allowed.end()) << "seed " << seed << " tile " << at;
    }
}

// In the first map tiles 2 and 4 are positive, so either will do, but never the neutral 1 or 3. In
// the fourth, tiles 0 and 2 are neutral and would come before the negative tile 1, but they are
// closed to aircraft.
INSTANTIATE_TEST_SUITE_P(
    Maps, TileClassOrder,
    ::testing::Values(TileClasses{"PositiveFirst", {"fd_neg", "fd_land", "fd_pos", "fd_land", "fd_pos"}, "ab0001", {2, 4}},
                      TileClasses{"NeutralWithoutPositive", {"fd_neg", "fd_land", "fd_neg"}, "ab0001", {1}},
                      TileClasses{"NegativeLast", {"fd_neg", "fd_neg"}, "ab0001", {0, 1}},
                      TileClasses{"AnAircraftOnlyWhereItMayFly", {"fd_nofly", "fd_neg", "fd_nofly"}, "ab0003", {1}},
                      TileClasses{"AnAircraftWithNowhereToFly", {"fd_nofly", "fd_nofly"}, "ab0003", {}}),
    [](const ::testing::TestParamInfo<TileClasses>& info) { return std::string(info.param.name); });

TEST_F(AutoDeployTest, TheOneTileChoiceTakesTheBestCommanderTheTerrainAdmits) {
    auto sailor = Commander(1, "ch_s", "cr0001", 9, true, "ab0002");
    auto weak = Commander(2, "ch_w", "cr0002", 1);
    auto strong = Commander(3, "ch_x", "cr0001", 2);
    auto unarmed = Commander(4, "ch_u", "cr0001", 5, false);
    const std::vector<engine::Ref<UserCharInven_Info>> list{sailor, weak, strong, unarmed};
    // The sailor's level 9 would win but it may not stand on land. Of the rest, unarmed and strong
    // share cr0001, and level 5 beats level 2.
    EXPECT_EQ(setter->GetCharInvenAutoToTile(Tile(1, 2), list), unarmed) << "no armory filter here";
    // The weaker one comes first in the list, so the order of the list does not decide.
    EXPECT_EQ(setter->GetCharInvenAutoToTile(Tile(1, 2), {weak, strong}), strong);
    EXPECT_EQ(setter->GetCharInvenAutoToTile(Tile(1, 2), {sailor}), nullptr) << "a ship on land";
}

}  // namespace
