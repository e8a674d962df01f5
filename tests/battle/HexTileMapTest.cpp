// The battle map: cells from the map record, the neighbour table of both sides and both row
// parities, the area queries, and units deployed and released.
#include "tests/battle/BattleRig.h"

#include "battle/HexLoc.h"

#include <optional>
#include <set>

namespace {

using battle::HexDir;
using battle::HexLoc;
using battle::HexTile;
using battle_test::BattleRig;

// Builds small maps from flat lists of cell types, nine to a row, and checks which tiles come out,
// how they link to each other and what the area queries gather through those links. BuildMap and
// BuildStage leave the links ready to use, while a map set directly on the UI gets them only after
// some time. The parameterized suite covers the neighbour table for both sides and both row
// parities; the remaining tests cover zones, queries, deployed units, tints and clicks.
std::vector<int> Filled(int type, int rows) { return std::vector<int>(static_cast<size_t>(9 * rows), type); }

// A set forgets order and duplicates, so tests that care about either check size() or back() on
// the list itself.
std::set<std::pair<int, int>> Locs(const std::vector<HexTile*>& tiles) {
    std::set<std::pair<int, int>> out;
    for (const HexTile* t : tiles) out.insert({t->X, t->Y});
    return out;
}

// The neighbour of a tile in the middle of a 9 x 6 map of one side, by side, row parity and
// direction.
struct NeighbourCase {
    int type;  // 2 own, 3 enemy
    int x, y;
    HexDir dir;
    // An empty value means that the link has to be null.
    std::optional<std::pair<int, int>> expected;
};

class NeighbourTableTest : public BattleRig, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourTableTest, LinksTheNeighbourOfItsSide) {
    const NeighbourCase& c = GetParam();
    // The whole map belongs to one side, so every cell inside the grid is a tile and a null link
    // can only come from the grid's edge.
    BuildMap(Filled(c.type, 6));
    HexTile* tile = Tile(c.x, c.y);
    ASSERT_NE(tile, nullptr);
    HexTile* n = tile->Neighbour(c.dir);
    // Leaves before the coordinates are read, since there is no neighbour to read them from.
    if (!c.expected) {
        EXPECT_EQ(n, nullptr);
        return;
    }
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(std::make_pair(n->X, n->Y), *c.expected);
}

constexpr int kOwn = 2, kEnemy = 3;

// Builds test names such as Own4_2FwdLeft. GoogleTest wants them unique and free of punctuation,
// so a case repeated with the same side, cell and direction would clash.
std::string NeighbourName(const ::testing::TestParamInfo<NeighbourCase>& info) {
    // Indexed by the numeric value of HexDir, so the names must stay in the order of the enum and
    // a new direction needs its entry here.
    static constexpr const char* kDirs[] = {"Left", "Right", "FwdLeft", "FwdRight", "BackLeft", "BackRight", "BackBack"};
    const NeighbourCase& c = info.param;
    return std::string(c.type == kOwn ? "Own" : "Enemy") + std::to_string(c.x) + "_" + std::to_string(c.y) +
           kDirs[static_cast<int>(c.dir)];
}
// Odd rows sit half a cell further right. From an even row the diagonals lead to columns x - 1 and
// x, from an odd row to x and x + 1: own (4, 2) looks forward to (3, 1) and (4, 1), own (4, 3) to
// (4, 2) and (5, 2). Forward means y - 1 for the own side and y + 1 for the enemy. BackBack keeps
// the column and goes two rows back, so own (4, 2) reaches (4, 4) and enemy (4, 2) reaches (4, 0).
INSTANTIATE_TEST_SUITE_P(
    Table, NeighbourTableTest,
    ::testing::Values(
        // own tile, even row (4, 2)
        NeighbourCase{kOwn, 4, 2, HexDir::Left, {{3, 2}}}, NeighbourCase{kOwn, 4, 2, HexDir::Right, {{5, 2}}},
        NeighbourCase{kOwn, 4, 2, HexDir::FwdLeft, {{3, 1}}}, NeighbourCase{kOwn, 4, 2, HexDir::FwdRight, {{4, 1}}},
        NeighbourCase{kOwn, 4, 2, HexDir::BackLeft, {{3, 3}}}, NeighbourCase{kOwn, 4, 2, HexDir::BackRight, {{4, 3}}},
        NeighbourCase{kOwn, 4, 2, HexDir::BackBack, {{4, 4}}},
        // own tile, odd row (4, 3)
        NeighbourCase{kOwn, 4, 3, HexDir::Left, {{3, 3}}}, NeighbourCase{kOwn, 4, 3, HexDir::Right, {{5, 3}}},
        NeighbourCase{kOwn, 4, 3, HexDir::FwdLeft, {{4, 2}}}, NeighbourCase{kOwn, 4, 3, HexDir::FwdRight, {{5, 2}}},
        NeighbourCase{kOwn, 4, 3, HexDir::BackLeft, {{4, 4}}}, NeighbourCase{kOwn, 4, 3, HexDir::BackRight, {{5, 4}}},
        NeighbourCase{kOwn, 4, 3, HexDir::BackBack, {{4, 5}}},
        // enemy tile, even row (4, 2): left and right turn round
        NeighbourCase{kEnemy, 4, 2, HexDir::Left, {{5, 2}}}, NeighbourCase{kEnemy, 4, 2, HexDir::Right, {{3, 2}}},
        NeighbourCase{kEnemy, 4, 2, HexDir::FwdLeft, {{4, 3}}}, NeighbourCase{kEnemy, 4, 2, HexDir::FwdRight, {{3, 3}}},
        NeighbourCase{kEnemy, 4, 2, HexDir::BackLeft, {{4, 1}}}, NeighbourCase{kEnemy, 4, 2, HexDir::BackRight, {{3, 1}}},
        NeighbourCase{kEnemy, 4, 2, HexDir::BackBack, {{4, 0}}},
        // enemy tile, odd row (4, 3): left and right as the own side's
        NeighbourCase{kEnemy, 4, 3, HexDir::Left, {{3, 3}}}, NeighbourCase{kEnemy, 4, 3, HexDir::Right, {{5, 3}}},
        NeighbourCase{kEnemy, 4, 3, HexDir::FwdLeft, {{4, 4}}}, NeighbourCase{kEnemy, 4, 3, HexDir::FwdRight, {{5, 4}}},
        NeighbourCase{kEnemy, 4, 3, HexDir::BackLeft, {{4, 2}}}, NeighbourCase{kEnemy, 4, 3, HexDir::BackRight, {{5, 2}}},
        NeighbourCase{kEnemy, 4, 3, HexDir::BackBack, {{4, 1}}},
        // grid edges: outside the rows, left of column 0, and the short odd rows
        NeighbourCase{kOwn, 0, 0, HexDir::FwdLeft, std::nullopt}, NeighbourCase{kOwn, 0, 2, HexDir::Left, std::nullopt},
        NeighbourCase{kOwn, 8, 2, HexDir::FwdRight, std::nullopt}, NeighbourCase{kOwn, 7, 3, HexDir::Right, std::nullopt},
        NeighbourCase{kEnemy, 4, 5, HexDir::FwdLeft, std::nullopt},
        NeighbourCase{kEnemy, 4, 0, HexDir::BackBack, std::nullopt}),
    NeighbourName);

// Row 0 is even, so the own side's forward left lowers both coordinates and (0, 0) gives (-1, -1).
// The result is computed without a bounds check; InGrid answers that question separately.
TEST(HexLocTest, TheTableIsTheSameForTheValueAndOutsideTheGrid) {
    // The value type answers outside the grid too, so a query at the edge can tell why it is empty.
    EXPECT_EQ(HexLoc({0, 0}).Neighbour(HexDir::FwdLeft, battle::Side::Alians), (HexLoc{-1, -1}));
    EXPECT_FALSE((HexLoc{8, 3}).InGrid(9, 6)) << "odd rows are one column short";
    // With nine columns an even row runs from 0 to 8 and an odd one from 0 to 7, so column 8
    // exists in row 2 but not in row 3.
    EXPECT_TRUE((HexLoc{8, 2}).InGrid(9, 6));
    EXPECT_FALSE((HexLoc{0, 6}).InGrid(9, 6));
}

TEST_F(BattleRig, CellsAreMadeByTypeAndOnlyZonesArePlayable) {
    BuildStage();
    // 9 enemy, 9 own and 2 decoration cells.
    EXPECT_EQ(map().GetAllTileObjects().size(), 20u);
    // Row 0 holds five of them and row 1 the other four, which is why index 5 below is the first
    // tile of row 1.
    EXPECT_EQ(map().GetHexTiles(Side::Enemy).size(), 9u);
    EXPECT_EQ(map().GetHexTiles(Side::Alians).size(), 9u);
    EXPECT_EQ(Tile(0, 3), nullptr) << "a decoration cell is never a tile";
    // Unlike the decoration at (0, 3), this cell has no object at all: the first one made is
    // Tile_1_0.
    EXPECT_EQ(Tile(0, 0), nullptr);
    ASSERT_NE(Tile(1, 0), nullptr);
    EXPECT_EQ(Tile(1, 0)->_Side, Side::Enemy);
    EXPECT_EQ(Tile(1, 2)->_Side, Side::Alians);
    EXPECT_EQ(Tile(1, 2)->info->id, "fd_land");
    // The name carries the column first, then the row.
    EXPECT_EQ(map().GetAllTileObjects()[0]->name(), "Tile_1_0");
    // In map order: row by row, left to right.
    EXPECT_EQ(map().GetHexTiles(Side::Enemy)[5], Tile(1, 1));
    EXPECT_EQ(map().GetAllHexTiles().size(), 18u);
}

TEST_F(BattleRig, AMapOfDecorationOnlyHasNoTiles) {
    std::vector<int> cells = Filled(1, 2);
    // Type 0 makes no object while type 1 makes a decoration, so 18 cells give 17 objects.
    cells[3] = 0;
    BuildMap(cells);
    EXPECT_TRUE(map().GetHexTiles(Side::Enemy).empty());
    EXPECT_TRUE(map().GetHexTiles(Side::Alians).empty());
    EXPECT_EQ(map().GetAllTileObjects().size(), 17u);
    EXPECT_EQ(Tile(2, 0), nullptr);
}

TEST_F(BattleRig, NeighboursComeOneSecondAfterTheMapIsBuilt) {
    data->map_info = battle_test::Row(battle_test::MapRow("st_map", Filled(2, 4)));
    // Sets the map directly so that the time before the links exist can be observed.
    ui->SetTileMap(data->map_info);
    h.StepSeconds(0.5);
    HexTile* tile = Tile(4, 2);
    // Until the links are made a query finds nothing but the tile itself, and that only because
    // true asks for it to be included.
    EXPECT_EQ(Locs(tile->GetRoundTile(true)), (std::set<std::pair<int, int>>{{4, 2}}));
    EXPECT_TRUE(tile->GetRowTile().empty());
    // 0.5 + 0.6 = 1.1 seconds, just past the delay. Tile (4, 2) then has two neighbours in each of
    // rows 1, 2 and 3, and with itself that makes 7.
    h.StepSeconds(0.6);
    EXPECT_EQ(tile->GetRoundTile(true).size(), 7u);
}

TEST_F(BattleRig, ZoneBordersSeeTheOtherSidesTiles) {
    // The zones meet between rows 1 and 2. Own (2, 2) is in an even row and looks up to columns 1
    // and 2; enemy (2, 1) is in an odd row and looks down to columns 2 and 3.
    BuildStage();
    // Own (2, 2) looks forward into the enemy's row 1.
    EXPECT_EQ(Locs(Tile(2, 2)->GetFwdTile(false)), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}}));
    // Enemy (2, 1) looks forward (down) into the own row 2.
    EXPECT_EQ(Locs(Tile(2, 1)->GetFwdTile(false)), (std::set<std::pair<int, int>>{{2, 2}, {3, 2}}));
    // Decoration (0, 3) and (5, 3) are no neighbours of own (1, 3) and (4, 3).
    EXPECT_EQ(Tile(1, 3)->left_tile, nullptr);
    EXPECT_EQ(Tile(4, 3)->right_tile, nullptr);
}

TEST_F(BattleRig, AreaQueriesAddTheTileLastAndSkipMissingCells) {
    BuildStage();
    HexTile* target = Tile(2, 0);  // enemy row 0: its back lies outside the map
    // Type 1 is the tile alone, type 2 adds the cells behind it and type 3 the cells around it.
    const std::vector<HexTile*> single = target->GetTileByAttackType(1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], target);
    const std::vector<HexTile*> back = target->GetTileByAttackType(2);
    ASSERT_EQ(back.size(), 1u) << "no back cells exist from row 0 of the enemy zone";
    EXPECT_EQ(back.back(), target);
    // An enemy tile in an odd row: its back cells are in row 0 at columns 2 and 3.
    HexTile* inner = Tile(2, 1);
    EXPECT_EQ(Locs(inner->GetTileByAttackType(2)), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}, {2, 1}}));
    const std::vector<HexTile*> round = inner->GetTileByAttackType(3);
    // Sides (1, 1) and (3, 1), two cells in row 0 and two in row 2, plus the tile itself. Row 2
    // belongs to the own side, so the area reaches across the zone border.
    EXPECT_EQ(Locs(round), (std::set<std::pair<int, int>>{{1, 1}, {3, 1}, {2, 0}, {3, 0}, {2, 2}, {3, 2}, {2, 1}}));
    EXPECT_EQ(round.back(), inner);
    // Type 5 gives an empty list, without even the tile itself, so a caller must not count on
    // back() here.
    EXPECT_TRUE(inner->GetTileByAttackType(5).empty());
    EXPECT_EQ(inner->GetSideTile(true).back(), inner);
    EXPECT_EQ(Locs(inner->GetBackTile(false)), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}}));
    // The row query takes the tile's whole row and not just its direct neighbours, and includes
    // the tile itself.
    EXPECT_EQ(Locs(inner->GetRowTile()), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(BattleRig, APlayableCellInTheLastColumnOfAnOddRowIsNobodysNeighbour) {
    std::vector<int> cells = Filled(2, 2);
    BuildMap(cells);  // (8, 1) is made although odd rows end at column 7
    HexTile* outside = Tile(8, 1);
    ASSERT_NE(outside, nullptr);
    EXPECT_NE(outside->Deploy(store->List_User_Character[0], false), nullptr) << "it can hold a unit";
    // By the table the right of (7, 1) and the own back right of (8, 0) would both be (8, 1), so
    // these two links show that the column limit wins over the tile's existence.
    EXPECT_EQ(Tile(7, 1)->right_tile, nullptr);
    EXPECT_EQ(Tile(8, 0)->back_right_tile, nullptr);
    for (HexTile* t : Tile(3, 1)->GetRowTile()) EXPECT_NE(t, outside);
}

TEST_F(BattleRig, DeployAndReleaseKeepTileAndListsInStep) {
    BuildStage();
    HexTile* own = Tile(2, 2);
    // Deploying links both ways, tile to unit and unit to tile, and enters the unit in the list of
    // its side and in the common list.
    battle::BattleUnit* unit = own->Deploy(store->List_User_Character[0], true);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(own->isSet);
    EXPECT_EQ(own->_command, unit);
    EXPECT_EQ(unit->tile, own);
    EXPECT_EQ(unit->side, Side::Alians);
    ASSERT_TRUE(unit->command_info && unit->command_info->char_inven);
    EXPECT_EQ(unit->command_info->char_inven->seq, 101);
    EXPECT_EQ(bm->list_aliance_cmd, std::vector<battle::BattleUnit*>{unit});
    EXPECT_EQ(bm->list_all_cmd.size(), 1u);

    HexTile* enemy = Tile(2, 1);
    // An enemy is refused on an occupied tile and null comes back, whereas an own commander takes
    // the place of the one before him.
    battle::BattleUnit* foe = enemy->DeployEnemy(store->List_Enemy[0]);
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(foe->side, Side::Enemy);
    EXPECT_EQ(enemy->DeployEnemy(store->List_Enemy[1]), nullptr) << "an occupied tile takes no second enemy";
    EXPECT_EQ(enemy->_command, foe);
    EXPECT_EQ(bm->list_enemy_cmd.size(), 1u);

    // Deploying over an own unit replaces it whole.
    battle::BattleUnit* second = own->Deploy(store->List_User_Character[1], false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(bm->list_aliance_cmd, std::vector<battle::BattleUnit*>{second});
    // The old unit is only marked for destruction at this point; no frame has passed, so its
    // object can still be asked.
    EXPECT_TRUE(unit->gameObject()->isDestroyPending());

    own->Release();
    EXPECT_FALSE(own->isSet);
    EXPECT_EQ(own->_command, nullptr);
    EXPECT_TRUE(second->gameObject()->isDestroyPending());
}

TEST_F(BattleRig, TintsFollowTheTargetingStepAndTheSelection) {
    BuildStage();
    HexTile* a = Tile(2, 2);
    HexTile* b = Tile(3, 2);
    // The first tint on a plain tile is taken as given: yellow has no blue.
    a->AddColor({1, 1, 0, 1});
    EXPECT_FLOAT_EQ(a->tintFactor, battle::BaseHexTile::kTintFactor);
    EXPECT_FLOAT_EQ(a->tintColor.b, 0);
    // Red is passed in but green comes out, so the second call does not use its own colour.
    a->AddColor({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(a->tintColor.g, 1) << "a second tint shows green";
    EXPECT_FLOAT_EQ(a->tintColor.r, 0);

    // The tile still carries its two tints from above, and the selection has to clear them.
    ui->SelectTile(a);
    EXPECT_FLOAT_EQ(a->tintFactor, 0) << "outside the targeting step no tile is tinted";
    ui->DeselectTile();
    // From here on a selection may tint. Tile a has no unit and has to stay plain while b is
    // selected.
    controller->cur_step = Step::Targeting;
    // In the targeting step only a tile with a unit to command is selected.
    ASSERT_NE(b->Deploy(store->List_User_Character[0], false), nullptr);
    ui->SelectTile(b);
    EXPECT_FLOAT_EQ(b->tintFactor, battle::BaseHexTile::kTintFactor);
    EXPECT_FLOAT_EQ(a->tintFactor, 0);
    ui->DeselectTile();
    EXPECT_FLOAT_EQ(b->tintFactor, 0);
}

TEST_F(BattleRig, AClickSelectsATileUnlessALongPressRuns) {
    BuildStage();
    engine::PointerEventData e;
    HexTile* t = Tile(2, 2);
    // The flag is set by hand in place of the long-press handler. The same click is sent again
    // with the flag off, so nothing but the flag can explain the different outcome.
    ui->isLong = true;
    t->OnPointerClick(e);
    EXPECT_EQ(ui->select_tile, nullptr);
    ui->isLong = false;
    t->OnPointerClick(e);
    EXPECT_EQ(ui->select_tile, t);
    // A decoration cell clears the selection.
    auto* decoration = map().GetAllTileObjects().back()->GetComponent<battle::BaseHexTile>();
    // The last object in map order is the decoration at (5, 3). It carries the base cell
    // component, so it takes clicks although it is not a tile.
    ASSERT_NE(decoration, nullptr);
    decoration->OnPointerClick(e);
    EXPECT_EQ(ui->select_tile, nullptr);
}

}  // namespace
