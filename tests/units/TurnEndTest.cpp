// The effects of a turn's end: the damaging weather, the healing and resupplying terrain with the
// armory ability that strengthens the heal, and the abilities that heal or resupply neighbours on
// their turns.
#include "tests/units/UnitRig.h"

namespace {

using units_test::Command;
using units_test::RigWeapon;

// Each test puts one unit in a known half-spent state, then calls a single turn-end method of the
// controller directly, without running the playback. The helpers only write rows and must run
// before that call.
class TurnEndTest : public units_test::UnitRig {
protected:
    void SetUp() override {
        UnitRig::SetUp();
        BuildStage();
        unit = Unit(Side::Alians, "ch0001", Tile(2, 2));
        Stats(*unit, 1000, {RigWeapon{}});
        // Set after Stats, which fills the hp to its full 1000. Starting at half leaves room for a
        // heal to show without reaching the cap.
        unit->command_stat.armory_stat.hp = 500;
        unit->GetWeaponStat(0)->ammo = 1;
        // One round of ten is loaded, so a percent of the full load can be told from a percent of
        // what is left.
        unit->max_ammo[0] = 10;
    }
    // The unit's tile gets a terrain acting every `every` turns with the parameter as a percent.
    void Terrain(const char* st_id, int every, int param, int add_type = 1) {
        // Works on a copy of the row, so the change stays on this tile and does not reach others
        // that may share the terrain.
        Terrain_Info t = *unit->tile->info;
        t.param = param;
        t.is_percent = 1;
        t.is_ef_a = 1;
        unit->tile->info = battle_test::Row(t);
        TerrainEffect_Info e;
        e.id = "fde_turn";
        e.st_id = st_id;
        e.is_turn = 1;
        e.turn = every;
        e.is_add_type = add_type;
        unit->tile->effect_info = battle_test::Row(e);
    }
    static void Ability(Command& u, const char* id, int param, int percent = 1) {
        ArmorySA_Info sa;
        sa.id = id;
        sa.param1 = param;
        sa.is_percent_1 = percent;
        u.command_info->list_sa_info.push_back(battle_test::Row(sa));
    }
    // The turn-end methods take tiles and reach units through them, so a unit has to stand on a
    // tile to be affected.
    std::vector<battle::HexTile*> All() { return map().GetAllHexTiles(); }
    float Hp() const { return unit->command_stat.armory_stat.hp; }

    Command* unit = nullptr;
};

TEST_F(TurnEndTest, TheDamagingWeatherTakesItsPercentOfTheHpLeft) {
    // Refills the unit to 2000, so 10 percent takes 200 and leaves 1800. The second weather has
    // the same parameter and must leave that figure alone.
    Stats(*unit, 2000, {RigWeapon{}});
    controller->ApplyWeaterTurnEffect(All(), "wt0008", 10);
    EXPECT_FLOAT_EQ(Hp(), 1800);
    controller->ApplyWeaterTurnEffect(All(), "wt0007", 10);
    EXPECT_FLOAT_EQ(Hp(), 1800) << "only the one weather damages";
}

// One row sets the terrain's period, the turn counter and the ability bonus. The expected value is
// the hp gained above the starting 500, not the final hp.
struct TerrainHeal {
    const char* name;
    int every;
    int turn;
    int abilityPercent;  // the sa0017 bonus on the parameter, 0 for none
    float healed;
};

class TerrainHealing : public TurnEndTest, public ::testing::WithParamInterface<TerrainHeal> {};

// The heal is a percent of the full 1000 hp, not of the 500 left: 10 percent gives 100. The
// ability scales the percent first, so a bonus of 50 makes 10 into 15 and heals 150.
TEST_P(TerrainHealing, HealsOnItsTurnsByTheStrengthenedPercent) {
    const TerrainHeal& p = GetParam();
    Terrain("st0004", p.every, 10);
    if (p.abilityPercent) Ability(*unit, "sa0017", p.abilityPercent);
    bm->battle_turn = p.turn;
    controller->ApplyTerrainTurnEffect(All());
    EXPECT_FLOAT_EQ(Hp() - 500, p.healed);
}

// The terrain acts when the period divides the counter: 4 with period 2 heals, 3 does not, and
// period 0 must heal nothing. With a bonus of 25 the percent becomes 12.5, is cut to 12 and heals
// 120 rather than 125.
INSTANTIATE_TEST_SUITE_P(Turns, TerrainHealing,
                         ::testing::Values(TerrainHeal{"EveryTurn", 1, 3, 0, 100}, TerrainHeal{"OnAnEvenCounter", 2, 4, 0, 100},
                                           TerrainHeal{"NotOnAnOddCounter", 2, 3, 0, 0}, TerrainHeal{"NeverEveryZeroTurns", 0, 4, 0, 0},
                                           TerrainHeal{"HalfAgainWithTheAbility", 1, 1, 50, 150},
                                           TerrainHeal{"AQuarterMoreIsCutToAWholePercent", 1, 1, 25, 120}),
                         [](const ::testing::TestParamInfo<TerrainHeal>& info) { return std::string(info.param.name); });

// Half of a full load of 10 is 5 rounds, so 1 becomes 6. A second call would make 11 and stops at
// 10.
TEST_F(TurnEndTest, ASupplyTerrainRefillsItsPercentOfEachWeaponsRounds) {
    Terrain("st0012", 1, 50);
    controller->ApplyTerrainTurnEffect(All());
    EXPECT_FLOAT_EQ(unit->GetWeaponStat(0)->ammo, 6);
    controller->ApplyTerrainTurnEffect(All());
    EXPECT_FLOAT_EQ(unit->GetWeaponStat(0)->ammo, 10) << "never past the full load";
}

struct NeighbourAbility {
    const char* name;
    const char* id;
    int turn;
    bool acts;
};

class NeighbourAbilities : public TurnEndTest, public ::testing::WithParamInterface<NeighbourAbility> {};

// The carrier stands between a land unit and a flyer, both next to it, so one cast of the ability
// shows who receives it and who is passed over. Ten percent gives 100 hp to the fitting kind, or
// one round to both kinds for the supply ability.
TEST_P(NeighbourAbilities, ActOnTheirTurnsOnTheNeighboursOfTheirKind) {
    const NeighbourAbility& p = GetParam();
    const bool air = std::string_view(p.id) == "sa0021";
    // A dead carrier still acts: it stands on its tile at the turn's end.
    Command* carrier = Unit(Side::Alians, Info("ch0009", {RigWeapon{}}), Tile(3, 2));
    carrier->state = units_test::State::Dead;
    Ability(*carrier, p.id, 10);
    Command* flyer = Unit(Side::Alians, Info("ch0008", {RigWeapon{}}, "ab0003"), Tile(3, 3));
    // Mirrors the fixture unit's hp and ammo, so the same expected numbers hold whichever of the
    // two is the fitting one.
    flyer->command_stat.armory_stat.hp = 500;
    flyer->GetWeaponStat(0)->ammo = 1;
    flyer->max_ammo[0] = 10;
    bm->battle_turn = p.turn;
    controller->ApplySATurnEffect(All());
    const bool ammo = std::string_view(p.id) == "sa0022";
    Command* fitting = air ? flyer : unit;
    Command* other = air ? unit : flyer;
    if (ammo) {
        EXPECT_FLOAT_EQ(unit->GetWeaponStat(0)->ammo, p.acts ? 2 : 1);
        EXPECT_FLOAT_EQ(flyer->GetWeaponStat(0)->ammo, p.acts ? 2 : 1);
    } else {
        EXPECT_FLOAT_EQ(fitting->command_stat.armory_stat.hp, p.acts ? 600 : 500);
        EXPECT_FLOAT_EQ(other->command_stat.armory_stat.hp, 500) << "another kind";
    }
}

// The heals follow even turns and the supply follows multiples of five. Turn 4 is even but not a
// multiple of five, so it shows that the supply does not share the heals' rhythm.
INSTANTIATE_TEST_SUITE_P(Turns, NeighbourAbilities,
                         ::testing::Values(NeighbourAbility{"LandHealOnEven", "sa0020", 4, true},
                                           NeighbourAbility{"LandHealNotOnOdd", "sa0020", 5, false},
                                           NeighbourAbility{"AirHealOnEven", "sa0021", 2, true},
                                           NeighbourAbility{"SupplyOnAMultipleOfFive", "sa0022", 10, true},
                                           NeighbourAbility{"NoSupplyOnOtherTurns", "sa0022", 4, false}),
                         [](const ::testing::TestParamInfo<NeighbourAbility>& info) { return std::string(info.param.name); });

}  // namespace
