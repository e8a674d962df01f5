// The step machine's rules on the battle's objects: the guarded Next, the end tests, the stage
// start's deduction, the waves after turn 1 and what pause may do once a battle is decided.
#include "tests/battle/BattleRig.h"

#include <optional>

namespace {

using battle::HexTile;
using battle_test::BattleRig;
using battle_test::Row;

TEST_F(BattleRig, NextEndsOnlyTheStepItsCallerEnds) {
    controller->cur_step = Step::SetMap;  // SetMap ends into SetEnemy, which waits a second
    controller->Next(Step::SetCharacter);
    EXPECT_EQ(controller->cur_step, Step::SetMap) << "a Next for another step is ignored";
    data->SetStageInfo("st0001");
    ui->SetTileMap(data->map_info);
    controller->cur_step = Step::SetEnemy;
    controller->Next(Step::SetEnemy);
    controller->Next(Step::SetEnemy);  // a second press of the same button
    EXPECT_EQ(controller->cur_step, Step::SetCharacter);
}

TEST_F(BattleRig, ADelayedNextIsIgnoredOnceTheStepWasEndedByHand) {
    BuildStage();
    controller->cur_step = Step::Targeting;
    controller->Next(1.0f, Step::Targeting);  // the automatic path
    controller->Next(Step::Targeting);        // the ready popup, in the same turn
    EXPECT_EQ(controller->cur_step, Step::StartBattle);
    h.StepSeconds(1.5);  // the delayed Next falls due, then the playback ends
    EXPECT_EQ(controller->cur_step, Step::EndBattle);
    EXPECT_EQ(bm->battle_turn, 2) << "one turn played, not two";
}

// One row of the end tests: the battle's kind and state at the end of a turn.
struct EndCase {
    const char* name;
    bool arena;
    int turn;  // the counter after the playback: the turn about to begin
    bool ownDead;
    bool enemyDead;
    bool queued;  // an enemy waits in the reinforcement queue
    std::optional<battle::IBattleResultPanel::STATE> outcome;
};

class EndTestTable : public BattleRig, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTestTable, FirstMatchWins) {
    const EndCase& c = GetParam();
    data->SetStageInfo("st0001");  // last wave at turn 3
    controller->cur_type = c.arena ? Type::PVP : Type::Stage;
    bm->battle_turn = c.turn;
    AddUnit(Side::Alians, c.ownDead);
    AddUnit(Side::Enemy, c.enemyDead);
    if (c.queued) data->_QueRefugee.emplace().push_back(Enemy_Refugee{"en01", 3, 0});
    const bool over = controller->ApplyEndTests();
    EXPECT_EQ(over, c.outcome.has_value());
    EXPECT_EQ(controller->outcome(), c.outcome);
    h.StepSeconds(1.1);
    if (c.outcome) {
        EXPECT_EQ(panel.opened, std::vector<battle::IBattleResultPanel::STATE>{*c.outcome});
    } else {
        EXPECT_TRUE(panel.opened.empty());
    }
}

using S = battle::IBattleResultPanel::STATE;
INSTANTIATE_TEST_SUITE_P(
    Table, EndTestTable,
    ::testing::Values(
        EndCase{"DrawAfterTurn50EvenWithEveryEnemyDead", false, 51, false, true, false, S::draw},
        EndCase{"DrawAfterTurn50BeforeTheLoss", false, 51, true, false, false, S::draw},
        EndCase{"Turn50GoesOn", false, 50, false, false, false, std::nullopt},
        EndCase{"LossWhenBothSidesDied", false, 5, true, true, false, S::lose},
        EndCase{"WinAfterTheLastWave", false, 4, false, true, false, S::win},
        EndCase{"NoWinBeforeTheLastWaveCame", false, 3, false, true, false, std::nullopt},
        EndCase{"NoWinWhileAnEnemyIsQueued", false, 6, false, true, true, std::nullopt},
        EndCase{"ArenaLoss", true, 4, true, true, false, S::lose},
        EndCase{"ArenaWin", true, 2, false, true, false, S::win},
        EndCase{"ArenaHasNoDrawAtTurn51", true, 51, false, false, false, std::nullopt}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The stage start's success spends by the map's number.
struct SpendCase {
    const char* name;
    const char* map;
    int fuel;
    int fuelAfter;
    std::array<int, 4> ticketsAfter;
};

class StageStartSpend : public BattleRig, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(StageStartSpend, SpendsFuelOrOneTicketOfTheMapsGroup) {
    const SpendCase& c = GetParam();
    auto user = Row(User_Info{});
    user->current_fuel = c.fuel;
    user->e_ticket_1 = user->e_ticket_2 = user->e_ticket_3 = user->e_ticket_4 = 5;
    store->User = user;
    store->List_Stage[0]->map_id = c.map;
    data->SetStageInfo("st0001");
    controller->ApplyStageStart(100);
    EXPECT_EQ(user->current_fuel, c.fuelAfter);
    EXPECT_EQ((std::array<int, 4>{user->e_ticket_1, user->e_ticket_2, user->e_ticket_3, user->e_ticket_4}), c.ticketsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StageStartSpend,
    ::testing::Values(SpendCase{"Campaign", "mp0005", 10, 6, {5, 5, 5, 5}},
                      SpendCase{"FuelNeverBelowZero", "mp0099", 3, 0, {5, 5, 5, 5}},
                      SpendCase{"Daily101", "mp0101", 10, 10, {4, 5, 5, 5}},
                      SpendCase{"Daily103", "mp0103", 10, 10, {4, 5, 5, 5}},
                      SpendCase{"Event104", "mp0104", 10, 10, {5, 4, 5, 5}},
                      SpendCase{"Event109", "mp0109", 10, 10, {5, 5, 4, 5}},
                      SpendCase{"Event112", "mp0112", 10, 10, {5, 5, 5, 4}},
                      SpendCase{"Map100SpendsNothing", "mp0100", 10, 10, {5, 5, 5, 5}},
                      SpendCase{"Map113SpendsNothing", "mp0113", 10, 10, {5, 5, 5, 5}}),
    [](const ::testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

TEST_F(BattleRig, AnotherAnswerThanStartedSpendsNothing) {
    auto user = Row(User_Info{});
    user->current_fuel = 10;
    store->User = user;
    data->SetStageInfo("st0001");
    controller->ApplyStageStart(10001);
    EXPECT_EQ(user->current_fuel, 10);
}

TEST_F(BattleRig, AWaveEnemyOnATakenTileMovesToAFreeEnemyNeighbour) {
    BuildStage();
    // The turn-3 wave sends en03 to enemy tile 2, (3, 0); someone stands there already.
    HexTile* taken = map().GetHexTiles(Side::Enemy)[2];
    ASSERT_EQ(std::make_pair(taken->X, taken->Y), std::make_pair(3, 0));
    taken->DeployEnemy(store->List_Enemy[3]);
    bm->battle_turn = 3;
    controller->TurnEnemyDeploy();
    int placed = 0;
    for (HexTile* t : taken->GetRoundTile(false)) {
        if (t->isSet) {
            ++placed;
            EXPECT_EQ(t->_Side, Side::Enemy);
        }
    }
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(data->_QueRefugee && data->_QueRefugee->empty());
}

TEST_F(BattleRig, AReinforcementNeverLandsOnAnOwnTileAtTheZoneBorder) {
    BuildStage();
    // en03 comes for enemy tile (3, 0)... make it the border: every enemy cell round (2, 1) is
    // taken, only its own-side neighbours (2, 2) and (3, 2) are free.
    store->List_StageEnemyLocation[1]->en_id_data = battle_test::Wave({"0", "0", "0", "0", "0", "0", "en03"});
    HexTile* target = map().GetHexTiles(Side::Enemy)[6];
    ASSERT_EQ(std::make_pair(target->X, target->Y), std::make_pair(2, 1));
    target->DeployEnemy(store->List_Enemy[3]);
    for (HexTile* t : target->GetRoundTile(false)) {
        if (t->_Side == Side::Enemy) t->DeployEnemy(store->List_Enemy[3]);
    }
    bm->battle_turn = 3;
    controller->TurnEnemyDeploy();
    for (HexTile* t : map().GetHexTiles(Side::Alians)) EXPECT_FALSE(t->isSet) << t->X << "," << t->Y;
    ASSERT_TRUE(data->_QueRefugee);
    ASSERT_EQ(data->_QueRefugee->size(), 1u) << "it waits for a later turn";
    EXPECT_EQ(data->_QueRefugee->front().id, "en03");
}

TEST_F(BattleRig, AWaveEnemyThatMayNotStandOnItsTerrainNeverComes) {
    BuildStage();
    store->List_Enemy[2]->armory_id = "ar_ship";  // en03 sails; the map is all land
    bm->battle_turn = 3;
    controller->TurnEnemyDeploy();
    for (HexTile* t : map().GetHexTiles(Side::Enemy)) EXPECT_FALSE(t->isSet);
    EXPECT_TRUE(data->_QueRefugee->empty());
}

TEST_F(BattleRig, PauseAndGiveUpAreOffOnceAnArenaBattleIsWon) {
    controller->cur_type = Type::PVP;
    AddUnit(Side::Alians, false);
    AddUnit(Side::Enemy, true);
    EXPECT_TRUE(controller->PauseAllowed());
    ASSERT_TRUE(controller->ApplyEndTests());
    EXPECT_FALSE(controller->PauseAllowed());
    controller->GiveUp();  // the pause popup while the result is on its way
    h.StepSeconds(1.5);
    EXPECT_EQ(controller->outcome(), S::win);
    EXPECT_EQ(panel.opened, std::vector<S>{S::win});
}

TEST_F(BattleRig, GivingUpAnArenaBattleEndsItAsLostAndTheTurnEndStops) {
    controller->cur_type = Type::PVP;
    AddUnit(Side::Alians, false);
    AddUnit(Side::Enemy, false);
    controller->GiveUp();
    EXPECT_EQ(panel.opened, std::vector<S>{S::lose});
    EXPECT_TRUE(controller->ApplyEndTests()) << "the end routine stops; no next turn";
    h.StepSeconds(1.5);
    EXPECT_EQ(panel.opened.size(), 1u);
}

TEST(RandomGeneratorTest, ABattleSourceReplaysFromItsSeedWhateverElseDraws) {
    engine::RandomGenerator a(99), b(99);
    std::vector<int> first, second;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.Range(0, 1000));
        engine::Random::Range(0, 1000);  // presentation draws in between
        second.push_back(b.Range(0, 1000));
    }
    EXPECT_EQ(first, second);
    a.Seed(99);
    EXPECT_EQ(a.Range(0, 1000), first[0]);
    engine::RandomGenerator c(100);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(c.Range(0, 1000));
    EXPECT_NE(other, first);
}

}  // namespace
