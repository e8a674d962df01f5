// Orders and their target shapes, the skill-point gauges, and the playback of a turn on the
// stepped clock: when orders fire, in which order, what a fired order changes, what is dropped,
// and the end of the turn.
#include "tests/units/UnitRig.h"

#include "battle/HexTile.h"
#include "units/BaseArmory.h"

#include <algorithm>

namespace units_test {
namespace {

using Order = battle::Battle_Info;
using Play = battle::B_BattleManager::Step;

// Builds orders for units on a stage, queues them in bm->list_battle and starts the turn with
// StartBattle, after which the manager moves on as the harness steps the clock. A turn goes from
// Ready, while the battle clock stands still, through the firing of due orders to End, where
// leftovers are dropped. The clock starts two seconds before the earliest order, or at 0, and an
// order's due second is its weapon's or skill's speed. Accuracy and dice are fixed in SetUp, so a
// shot's result depends on the order alone.
class PlaybackTest : public UnitRig {
protected:
    void SetUp() override {
        // Goes first: the rest of this method writes to the store, the stage and the controller
        // that the rig provides.
        UnitRig::SetUp();
        // Shots that hit for their attack: no evasion scale, no spread of the dice.
        store->List_DamageFactor = engine::List<DamageFactor_Info>::Empty();
        for (auto [name, value] : {std::pair{"n1", 1.0f}, {"n2", 100.0f}, {"n3", 0.0f}, {"n4", 1.0f},
                                   {"wt0001_min", 1.0f}, {"wt0001_max", 1.0f}}) {
            DamageFactor_Info f;
            f.name = name;
            f.value = value;
            store->List_DamageFactor.push_back(battle_test::Row(f));
        }
        BuildStage();
        // The turn's end moves the controller on from this step, so it has to stand there as in a
        // real battle.
        controller->cur_step = Step_StartBattle;
    }
    static constexpr auto Step_StartBattle = battle::B_Controller::Step::StartBattle;

    // A unit with one gun firing at `speed` seconds.
    Command* Gunner(Side side, const std::string& id, int x, int y, float speed) {
        // The same weapon list goes to the info and to the unit, so both agree on what slot 0
        // holds. The gun has 100 attack and 5 rounds.
        const std::vector<RigWeapon> gun{RigWeapon{"wt0001", 100, 50, speed, 5, 1}};
        Command* u = Unit(side, Info(id, gun), Tile(x, y), gun);
        // Together with the factors above, this keeps a shot from missing.
        u->command_stat.armory_stat.avoid = 0;
        return u;
    }
    // Aims weapon 0 at the tile; the order finds its target from the unit standing there. Queueing
    // is left to this helper, so the order of the calls is the order of the queue. The returned
    // pointer lets a test recognise its order later.
    std::shared_ptr<Order> Attack(Command* by, Command* at) {
        auto order = bm->MakeBattleAttackInfo(*by, 0, at->tile, true);
        bm->list_battle.push_back(order);
        return order;
    }
    float Hp(const Command* u) const { return u->command_stat.armory_stat.hp; }
    bool TurnOver() const { return bm->cur_step == Play::End; }
};

// ---------------------------------------------------------------- orders

TEST_F(PlaybackTest, OrdersCountOnAcrossBattlesAndACounterattackIsAnAutomaticAttack) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 3);
    Command* e = Gunner(Side::Enemy, "ch0002", 1, 0, 3);
    auto first = bm->MakeBattleAttackInfo(*a, 0, e->tile, false);
    // Another battle's manager takes the next number: the counter belongs to the run.
    auto* other = root->AddComponent<battle::B_BattleManager>();
    auto second = other->MakeBattleCounterAttackInfo(*a, 0, e->tile);
    EXPECT_EQ(second->idx, first->idx + 1);
    EXPECT_EQ(first->type, Order::Type::Attack);
    EXPECT_FALSE(first->is_auto);
    EXPECT_EQ(second->type, Order::Type::CounterAttack);
    EXPECT_TRUE(second->is_auto);
    for (const auto& o : {first, second}) {
        EXPECT_EQ(o->Attacker, a);
        EXPECT_EQ(o->Target, e);
        EXPECT_EQ(o->Target_Tile, e->tile);
        EXPECT_FLOAT_EQ(o->time, 3);
        EXPECT_EQ(o->List_Target_Tile, std::vector<battle::HexTile*>{e->tile});
    }
}

// The shape adds the cells behind the aimed one as far as the map goes. Row 0 has nothing behind
// it, so the aimed cell stands alone; from row 1 two cells of row 0 are reached, but not the one
// two rows back.
TEST_F(PlaybackTest, AnAttackOfTheBackShapeCoversTheBackCellsThatExist) {
    WeaponType_Info shape;
    shape.id = "wt0004";
    shape.atk_type = 2;
    store->List_WeaponType = engine::List<WeaponType_Info>({battle_test::Row(shape)});
    const std::vector<RigWeapon> bomb{RigWeapon{"wt0004", 100, 50, 4, 5, 1}};
    Command* a = Unit(Side::Alians, Info("ch0001", bomb), Tile(1, 2), bomb);
    auto front = bm->MakeBattleAttackInfo(*a, 0, Tile(2, 0), true);
    EXPECT_EQ(front->List_Target_Tile, std::vector<battle::HexTile*>{Tile(2, 0)});
    // An order on an empty tile is valid and simply has no target.
    EXPECT_EQ(front->Target, nullptr);
    auto second = bm->MakeBattleAttackInfo(*a, 0, Tile(2, 1), true);
    ASSERT_EQ(second->List_Target_Tile.size(), 3u) << "back-left, back-right, no back-back in row 1";
    // The aimed cell comes last, after the cells behind it.
    EXPECT_EQ(second->List_Target_Tile.back(), Tile(2, 1));
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(second->List_Target_Tile[i]->Y, 0);
}

// A skill has two cell lists, the one it acts on and the one shown to the player, and they may
// differ: sk0002 acts around the caster but shows the aimed cell, and sk0009 acts on 2 cells and
// shows 3. The comparisons are between vectors, so the order of the cells is part of the rule.
TEST_F(PlaybackTest, SkillShapesActOnAndShowTheirOwnCells) {
    Command* caster = Gunner(Side::Alians, "ch0001", 2, 2, 3);
    Command* ally = Gunner(Side::Alians, "ch0002", 3, 2, 3);
    Command* enemy = Gunner(Side::Enemy, "ch0003", 2, 1, 3);
    Command* air = Gunner(Side::Enemy, "ch0004", 4, 0, 3);
    // This property makes the unit an aircraft, which is what tells sk0010's targets from those of
    // sk0016.
    air->command_info->char_info->property_id = "ab0003";
    battle::HexTile* me = caster->tile;
    battle::HexTile* target = enemy->tile;
    using Tiles = std::vector<battle::HexTile*>;

    EXPECT_EQ(Order::GetSkillTarget(me, "sk0002", target), me->GetRoundTile(true));
    EXPECT_EQ(Order::GetSkillTargetDisplay(me, "sk0002", target), Tiles{target});
    EXPECT_EQ(Order::GetSkillTarget(me, "sk0009", target).size(), 2u);
    EXPECT_EQ(Order::GetSkillTargetDisplay(me, "sk0009", target).size(), 3u);
    Tiles shown3 = target->GetRoundTile(true);
    shown3.push_back(me);
    EXPECT_EQ(Order::GetSkillTargetDisplay(me, "sk0003", target), shown3);
    // Skills that choose by side or kind take no aimed tile, so null is a valid argument here.
    EXPECT_EQ(Order::GetSkillTarget(me, "sk0010", nullptr), Tiles{air->tile});
    EXPECT_EQ(Order::GetSkillTarget(me, "sk0016", nullptr), Tiles{enemy->tile});
    EXPECT_EQ(Order::GetSkillTarget(me, "sk0017", nullptr), (Tiles{me, ally->tile}));
    EXPECT_EQ(Order::GetSkillTargetDisplay(me, "sk0018", nullptr), (Tiles{enemy->tile, air->tile, me}));
    // Everyone: the own side first, whoever casts.
    EXPECT_EQ(Order::GetSkillTarget(target, "sk0029", nullptr), (Tiles{me, ally->tile, enemy->tile, air->tile}));
    // The lowest HP share; a tie goes to the earlier unit, a dead unit counts for nothing.
    caster->command_stat.armory_stat.hp = ally->command_stat.armory_stat.hp = 500;
    EXPECT_EQ(Order::GetSkillTarget(ally->tile, "sk0026", nullptr), Tiles{me});
    ally->command_stat.armory_stat.hp = 400;
    EXPECT_EQ(Order::GetSkillTarget(me, "sk0026", nullptr), Tiles{ally->tile});
    ally->state = State::Dead;
    EXPECT_EQ(Order::GetSkillTarget(me, "sk0026", nullptr), Tiles{me});
    // An unknown or empty id gives an empty list, not an error.
    EXPECT_TRUE(Order::GetSkillTarget(me, "sk0099", target).empty());
    EXPECT_TRUE(Order::GetSkillTargetDisplay(me, "", target).empty());

    struct Aim {
        const char* id;
        battle::SkillTargetType type;
        bool wholeSide;
    };
    using T = battle::SkillTargetType;
    // The type alone does not tell a skill for a whole side: sk0026 and unknown ids have no aimed
    // target either, yet are not counted as such. Code that needs the difference has to ask both
    // functions.
    for (const Aim& c : {Aim{"sk0018", T::NoTarget, true}, Aim{"sk0019", T::Aliance, false},
                         Aim{"sk0027", T::Enemy, false}, Aim{"sk0010", T::NoTarget, true},
                         Aim{"sk0026", T::NoTarget, false}, Aim{"sk0999", T::NoTarget, false}, Aim{"", T::NoTarget, false}}) {
        EXPECT_EQ(Order::GetSkillTargetType(c.id), c.type) << c.id;
        EXPECT_EQ(Order::CheckNotTargetingSkill(c.id), c.wholeSide) << c.id;
    }
}

// Each change is cut to the range 0 to 100: 20 - 30 stops at 0 and 95 + 20 at 100. The other
// side's gauge stays as it is.
TEST_F(PlaybackTest, GaugesStayWithinTheirBoundsWhateverChangesThem) {
    bm->SkillPoint_Enemy = 20;
    bm->SkillPoint_Aliance = 40;
    bm->DownSkillPoint(Side::Enemy, 30);
    EXPECT_EQ(bm->SkillPoint_Enemy, 0);
    EXPECT_EQ(bm->SkillPoint_Aliance, 40);
    // A refund is clamped like every other change.
    bm->SkillPoint_Aliance = 95;
    bm->ChangeSkillPoint(Side::Alians, 20);
    EXPECT_EQ(bm->SkillPoint_Aliance, 100);
}

// ---------------------------------------------------------------- the clock

TEST_F(PlaybackTest, OrdersFireWhenTheClockReachesThemAndTheTurnEndsWhenTheQueueIsEmpty) {
    Command* early = Gunner(Side::Alians, "ch0001", 1, 2, 5);
    Command* late = Gunner(Side::Alians, "ch0002", 2, 2, 9);
    Command* target = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    // Enough HP to outlive both attacks; the second order would be dropped if its target died.
    target->command_stat.armory_stat.hp = target->max_hp = 90000;
    Attack(early, target);
    Attack(late, target);
    bm->StartBattle();
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, 3);
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_max_time, 9);
    EXPECT_EQ(bm->cur_step, Play::Ready);
    h.StepSeconds(0.45);
    EXPECT_EQ(bm->cur_step, Play::Ready);
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, 3) << "the clock waits for the preparation";
    ASSERT_TRUE(h.RunUntil([&] { return early->attack_count == 1; }, 10, "the first attack"));
    EXPECT_GE(battle::B_BattleManager::battle_time, 5);
    // The clock moves in frames, so an order fires in the first frame at or after its second, not
    // exactly on it.
    EXPECT_LT(battle::B_BattleManager::battle_time, 5 + 2 * h.frameSeconds());
    EXPECT_EQ(late->attack_count, 0);
    // The first bullet lands a flight time after the shot.
    ASSERT_TRUE(h.RunUntil([&] { return Hp(target) < 90000; }, 1, "the first hit"));
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 10, "the end of the turn"));
    EXPECT_EQ(late->attack_count, 1);
    EXPECT_EQ(bm->battle_turn, 2);
    EXPECT_TRUE(bm->list_battle.empty());
    EXPECT_EQ(controller->cur_step, battle::B_Controller::Step::StartBattle) << "the step machine waits a second";
    // Just past the wait, so that the controller has had a frame in which to change its step.
    h.StepSeconds(battle::B_BattleManager::kTurnEndWait + 0.05);
    EXPECT_EQ(controller->cur_step, battle::B_Controller::Step::EndBattle);
}

// With nothing queued there is no due time to start from: the clock is set to 0 with a limit of
// 99, but the empty queue ends the turn long before that.
TEST_F(PlaybackTest, ATurnWithoutOrdersEndsAfterThePreparation) {
    bm->StartBattle();
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, 0);
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_max_time, 99);
    h.StepSeconds(battle::B_BattleManager::kReadyWait + 2 * h.frameSeconds());
    EXPECT_EQ(bm->cur_step, Play::End);
    EXPECT_EQ(bm->battle_turn, 2);
}

// 1.5 - 2 would start the clock at -0.5, so it is held at 0.
TEST_F(PlaybackTest, OrdersDueWithinTwoSecondsStartTheClockAtZero) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 1.5f);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    Attack(a, e);
    bm->StartBattle();
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_time, 0);
    EXPECT_FLOAT_EQ(battle::B_BattleManager::battle_max_time, 1.5f);
}

// Both are due at 4 s, so the queue decides. The unit created second is queued first, to tell
// queue order from unit order.
TEST_F(PlaybackTest, OrdersDueTogetherFireInQueueOrder) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 4);
    Command* b = Gunner(Side::Alians, "ch0002", 2, 2, 4);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    e->command_stat.armory_stat.hp = 90000;
    Attack(b, e);
    Attack(a, e);
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 10, "the end of the turn"));
    std::vector<std::string> attackers;
    // The attack line names its attacker first, which makes the ticker a record of the firing
    // order.
    for (const auto& line : view.ticker)
        if (line.id == "no0011") attackers.push_back(std::get<std::string>(line.params[0]));
    EXPECT_EQ(attackers, (std::vector<std::string>{"ch0002", "ch0001"}));
}

// One unit has two orders in the same turn, the queued attack and a counterattack that cuts in
// before it. The unit keeps a reference to the order it is playing, and that must be replaced when
// the later attack fires, or the shots would go to the counterattack's target again.
TEST_F(PlaybackTest, AnAttackAfterItsUnitsCounterattackFiresItsOwnOrder) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 3);
    Command* c = Gunner(Side::Alians, "ch0002", 3, 2, 3);
    Command* b = Gunner(Side::Enemy, "ch0003", 1, 0, 8);
    b->counter_attack_rate = 1.01f;
    Attack(a, b);
    auto own = Attack(b, c);
    bm->StartBattle();
    // B is hit from 3 s on and answers A once; its own attack on C is due at 8 s.
    ASSERT_TRUE(h.RunUntil([&] { return b->WillCA; }, 10, "the counterattack queued"));
    // Set back to 0 once the answer is queued, so that further hits cannot queue another after the
    // first has fired.
    b->counter_attack_rate = 0;
    ASSERT_TRUE(h.RunUntil([&] { return Hp(a) < 1000; }, 10, "the counterattack"));
    EXPECT_LT(battle::B_BattleManager::battle_time, 8);
    EXPECT_FALSE(b->WillCA) << "fired, it left the queue";
    EXPECT_FLOAT_EQ(Hp(c), 1000);
    ASSERT_TRUE(h.RunUntil([&] { return !b->NowAttack; }, 10, "the end of the counterattack"));
    // Taken after the counterattack has fully played, so any later loss must come from the attack
    // meant for C.
    const float afterCounter = Hp(a);
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 15, "the end of the turn"));
    EXPECT_LT(Hp(c), 1000) << "the attack hit its own target";
    EXPECT_FLOAT_EQ(Hp(a), afterCounter) << "not the counterattack's target again";
    EXPECT_EQ(b->attack_count, 1) << "only the attack counts";
    ASSERT_NE(b->_Armory_Class, nullptr);
    EXPECT_EQ(b->_Armory_Class->battle_info, own);
}

// An order that is due but whose unit is busy is put off, not dropped. The clock runs on
// meanwhile, from 1 to past 4, and the order fires within two frames of the unit becoming free.
TEST_F(PlaybackTest, AnAttackWaitsWhileItsUnitIsStillAttacking) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 3);
    Command* other = Gunner(Side::Alians, "ch0002", 2, 2, 10);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    Attack(a, e);
    // Due at 10, this order keeps the turn open. Without it the clock would run out during the
    // wait, as in the next test.
    Attack(other, e);
    bm->StartBattle();
    h.StepSeconds(battle::B_BattleManager::kReadyWait + h.frameSeconds());
    // Set after the preparation, once the turn is running, to stand in for a real attack.
    a->NowAttack = true;  // an earlier attack still playing
    h.StepSeconds(3);
    EXPECT_GT(battle::B_BattleManager::battle_time, 4);
    EXPECT_EQ(a->attack_count, 0);
    EXPECT_EQ(bm->list_battle.size(), 2u) << "the order stays queued";
    a->NowAttack = false;
    h.StepFrames(2);
    EXPECT_EQ(a->attack_count, 1) << "fired once the running attack ended";
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 10, "the end of the turn"));
    EXPECT_EQ(other->attack_count, 1);
}

// The counterpart to the test above: here no later order holds the clock open, so the waiting
// order is lost when the turn ends.
TEST_F(PlaybackTest, TheTurnEndWaitsForAnAttackStillPlaying) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 3);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    Attack(a, e);
    bm->StartBattle();
    h.StepSeconds(battle::B_BattleManager::kReadyWait + h.frameSeconds());
    a->NowAttack = true;
    h.StepSeconds(4);
    EXPECT_NE(bm->cur_step, Play::End) << "the clock ran out, but the turn waits for the attack";
    a->NowAttack = false;
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 5, "the end of the turn"));
    EXPECT_EQ(a->attack_count, 0) << "the order is dropped with the turn";
    EXPECT_TRUE(bm->list_battle.empty());
}

// Calls the firing step directly, without queue or clock. Each attack gives the other side 5
// points, cut at 100: 98 goes to 100 and 10 to 15. Ammunition stops at 0, and the call itself does
// not refuse an empty weapon.
TEST_F(PlaybackTest, AFiredAttackSpendsAmmunitionStartsItsCooldownAndFillsTheOtherGauge) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 3);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    // These are static and shared by all units, so they are set here instead of relying on what
    // another test left.
    battle::BattleUnit::s1002_param2 = 2;
    battle::BattleUnit::s1002_param3 = 1;
    struct Case {
        float ammo;
        int gauge;
        float ammoAfter;
        int gaugeAfter;
    };
    for (const Case& c : {Case{1, 98, 0, 100}, Case{0, 10, 0, 15}, Case{5, 0, 4, 5}}) {
        a->GetWeaponStat(0)->ammo = c.ammo;
        bm->SkillPoint_Enemy = c.gauge;
        bm->SkillPoint_Aliance = 7;
        const int count = a->attack_count;
        bm->AttackProccess(bm->MakeBattleAttackInfo(*a, 0, e->tile, true));
        EXPECT_FLOAT_EQ(a->GetWeaponStat(0)->ammo, c.ammoAfter);
        EXPECT_EQ(bm->SkillPoint_Enemy, c.gaugeAfter);
        EXPECT_EQ(bm->SkillPoint_Aliance, 7) << "the attacker's own gauge does not change";
        EXPECT_EQ(a->attack_count, count + 1);
        // The cooldown is kept as the turn in which the weapon is ready again, not as a number of
        // turns left.
        EXPECT_FLOAT_EQ(a->GetWeaponStat(0)->cur_turn, bm->battle_turn + 1);
        EXPECT_EQ(a->attack_pileup_turn, 2);
        // Still 1 after the second and third attack, because s1002_param3 is the cap.
        EXPECT_EQ(a->attack_pileup_count, 1) << "capped by the table";
    }
}

// Orders that can no longer be carried out are cleared on each look at the queue, not when they
// fall due: all three are due at 6, the clock starts at 4 and two frames are enough. A dead target
// costs its attacker that one order; the other one stays.
TEST_F(PlaybackTest, OrdersOfStunnedUnitsAndOnDeadTargetsAreDroppedBeforeTheirTime) {
    Command* stunned = Gunner(Side::Alians, "ch0001", 1, 2, 6);
    Command* onDead = Gunner(Side::Alians, "ch0002", 2, 2, 6);
    Command* alive = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    Command* dead = Gunner(Side::Enemy, "ch0004", 2, 0, 30);
    Attack(stunned, alive);
    Attack(onDead, dead);
    auto kept = Attack(onDead, alive);
    stunned->state = State::Stun;
    dead->state = State::Dead;
    bm->StartBattle();
    h.StepSeconds(battle::B_BattleManager::kReadyWait + 2 * h.frameSeconds());
    EXPECT_LT(battle::B_BattleManager::battle_time, 6);
    EXPECT_EQ(bm->list_battle, std::vector<std::shared_ptr<Order>>{kept});
}

// The cost was paid when the skill was chosen, so dropping the order has to pay it back: 95 + 20
// is cut at 100. The marker on the map is handed back as well, and the skill does not count as
// used.
TEST_F(PlaybackTest, ASkillWhoseTargetsDiedBeforeItsTimeGivesItsCostBackWithinTheGauge) {
    SkillRow("sk0004", 0, 0);
    // The store holds just the row added above, so index 0 is this skill.
    store->List_Skill[0]->speed = 8;
    store->List_Skill[0]->need_gage = 20;
    Command* caster = Gunner(Side::Alians, "ch0001", 1, 2, 3);
    Command* dead = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    dead->state = State::Dead;
    auto marker = engine::GameObject::Create("SkillLoad", root->transform());
    auto order = bm->MakeBattleSkillInfo(caster->tile, store->List_Skill[0], dead->tile, false);
    order->SkillSelectEff = marker;
    bm->list_battle.push_back(order);
    bm->SkillPoint_Aliance = 95;
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 10, "the end of the turn"));
    EXPECT_EQ(bm->SkillPoint_Aliance, 100);
    EXPECT_FALSE(marker->activeSelf()) << "the marker went back";
    EXPECT_EQ(caster->skill_Count, 0);
}

// A strike is a unit, a second and a damage. The clock runs from 2 to 4 here, so the strikes at
// 2.5 fall due and the one at 20 does not.
TEST_F(PlaybackTest, LightningFallsOnTheLivingWhenDueAndIsClearedWithTheTurn) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 4);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    Command* dead = Gunner(Side::Enemy, "ch0004", 2, 0, 30);
    Command* later = Gunner(Side::Enemy, "ch0005", 3, 0, 30);
    dead->state = State::Dead;
    Attack(a, e);
    bm->list_tv.emplace_back(e, 2.5f, 100.0f);
    bm->list_tv.emplace_back(dead, 2.5f, 100.0f);
    bm->list_tv.emplace_back(later, 20.0f, 100.0f);
    bm->StartBattle();
    // Of the three strikes one has fallen, leaving two. It comes before the shot due at 4, so the
    // 900 HP below is lightning alone.
    ASSERT_TRUE(h.RunUntil([&] { return bm->list_tv.size() == 2; }, 5, "the strike"));
    EXPECT_FLOAT_EQ(Hp(e), 900);
    EXPECT_EQ(bm->list_tv[0].command, dead) << "a dead unit's strike waits";
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 10, "the end of the turn"));
    EXPECT_TRUE(bm->list_tv.empty()) << "no strike falls in a later turn";
    EXPECT_FLOAT_EQ(Hp(later), 1000);
}

// A buff acts when the clock reaches its second, and the turn's end acts on those not yet reached.
// The clock runs from 2 to 4, so the damage at 3 falls during the turn and the heal at 50 at its
// end. After that each loses a turn: 1 becomes 0 and the buff goes, 2 becomes 1 and it stays.
TEST_F(PlaybackTest, BuffsTickOnTheClockAndEndAfterTheirLastTurn) {
    Command* a = Gunner(Side::Alians, "ch0001", 1, 2, 4);
    Command* e = Gunner(Side::Enemy, "ch0003", 1, 0, 30);
    Attack(a, e);
    auto dot = Buff(BuffType1::Damage0013, 30, "sk0013", 1);
    dot->time = 3;
    auto heal = Buff(BuffType1::Hp_Up, 10, "sk0017", 2);
    heal->time = 50;
    e->AddBuff(dot);
    e->AddBuff(heal);
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return dot->isCalled; }, 5, "the damage over time"));
    EXPECT_GE(battle::B_BattleManager::battle_time, 3);
    EXPECT_FALSE(heal->isCalled) << "not before its second";
    ASSERT_TRUE(h.RunUntil([&] { return TurnOver(); }, 10, "the end of the turn"));
    EXPECT_TRUE(heal->isCalled) << "the turn's end acts on the rest";
    EXPECT_EQ(e->list_buff, std::vector<std::shared_ptr<units::BaseBuff>>{heal}) << "the one-turn buff ended";
    EXPECT_EQ(heal->turn, 1);
    const auto ids = view.TickerIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "no0017"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "no0016"), ids.end());
}

}  // namespace
}  // namespace units_test
