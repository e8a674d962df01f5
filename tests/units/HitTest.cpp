// Hits, shares, counterattacks, lightning, heals, death and revival.
#include "tests/units/UnitRig.h"

#include "battle/HexTile.h"
#include "battle/SideEnemyInfo.h"
#include "engine/ui/Text.h"

namespace units_test {
namespace {

// Each test puts units into the rig's battle, strikes or heals them by calling their own methods,
// and reads back the HP, counters, buffs and queued orders. The view records speech, ticker lines
// and floating texts, so a rule about what the player sees is tested as a count or an id. Units
// start at 1000 HP, which is why a damage of 5000 stands for a lethal hit. Part of the effects
// come after a delay and show up once the harness clock is stepped; the rest are there when the
// call returns. Skills have to be learnt on the info before the unit is built from it.
class HitTest : public UnitRig {};

TEST_F(HitTest, AKilledEnemyCountsOnTheEnemyCounterAndAFallenOwnUnitDoesNot) {
    auto* counter = engine::GameObject::Create("SideEnemyInfo", root->transform())->AddComponent<battle::SideEnemyInfo>();
    // The counter writes into this text as soon as a death is counted, so it is wired up by hand
    // before the first hit.
    counter->widgets._TextTotalCount = engine::GameObject::Create("Total", root->transform())->AddComponent<engine::Text>();
    counter->widgets._TextTotalCount->SetFontSize(20);
    ui->_SideEnemyInfo = counter;
    counter->_TotalCount = 2;
    Command* own = Unit(Side::Alians, "ch0001");
    Command* enemy = Unit(Side::Enemy, "ch0002");
    own->Hit(HitOf(5000));
    EXPECT_EQ(counter->_DeathCount, 0);
    enemy->Hit(HitOf(10));
    EXPECT_EQ(counter->_DeathCount, 0) << "still alive";
    // The unit is down to 990 HP after the hit of 10, so this one kills. The text then joins the
    // deaths and the total, 1 of 2.
    enemy->Hit(HitOf(5000));
    EXPECT_EQ(counter->_DeathCount, 1);
    EXPECT_EQ(counter->widgets._TextTotalCount->text(), "<size=22><i>1</i></size>/2");
}

// Runs one hit per row and compares both sides of it. HP keeps the fraction while the integer
// counters cut it off: 9.9 damage leaves 990.1 HP but counts as 9. An overkill stops HP at 0, yet
// both counters take the full 5000 and not the 1000 that was left.
TEST_F(HitTest, HitsAsATable) {
    struct Case {
        const char* name;
        Damage_Info::Type type;
        float damage;
        BuffType1 buff;
        float hp_after;
        bool is_hit;
        int hit_amount;
    };
    const Case cases[] = {
        {"miss", Damage_Info::Type::Miss, 40, BuffType1::None, 1000, false, 0},
        {"invincible", Damage_Info::Type::Hit, 40, BuffType1::Invincible, 1000, false, 0},
        {"hit", Damage_Info::Type::Hit, 9.9f, BuffType1::None, 990.1f, true, 9},
        {"critical", Damage_Info::Type::Cri, 30, BuffType1::None, 970, true, 30},
        {"overkill", Damage_Info::Type::Hit, 5000, BuffType1::None, 0, true, 5000},
    };
    for (const auto& c : cases) {
        // A fresh pair for each row keeps the amounts and the kill count of earlier rows out of
        // the comparison.
        Command* attacker = Unit(Side::Alians, "ch0001");
        Command* unit = Unit(Side::Enemy, "ch0002");
        if (c.buff != BuffType1::None) unit->AddBuff(Buff(c.buff, 0));
        // Cleared just before the hit, so that any speech found afterwards belongs to this hit.
        view.talks.clear();
        unit->Hit(HitOf(c.damage, attacker, c.type));
        EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, c.hp_after) << c.name;
        EXPECT_EQ(unit->is_hit, c.is_hit) << c.name;
        EXPECT_EQ(unit->hit_Amount, c.hit_amount) << c.name;
        // The attacker's total mirrors the victim's, including the 0 for a miss and for an
        // invincible target.
        EXPECT_EQ(attacker->attack_Amount, c.hit_amount) << c.name;
        EXPECT_EQ(unit->IsDead(), c.hp_after == 0) << c.name;
        EXPECT_EQ(attacker->kill_count, c.hp_after == 0 ? 1 : 0) << c.name;
        // A miss or a hit on an invincible unit plays no speech.
        EXPECT_EQ(view.talks.empty(), !c.is_hit) << c.name;
    }
}

// A miss still gives the position away: the fog value goes from 2 to 3, the value at which the
// heal test below sees numbers again. The miss text is shown and no HP is lost.
TEST_F(HitTest, AMissRevealsAUnitHiddenByFog) {
    view.fog = true;
    Command* unit = Unit(Side::Enemy);
    unit->fog_player = 2;
    unit->Hit(HitOf(10, nullptr, Damage_Info::Type::Miss));
    EXPECT_EQ(unit->fog_player, 3);
    EXPECT_EQ(view.missTexts, 1);
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 1000);
}

// Each share buff takes its part from what the previous one left, and that part is divided equally
// among the living companions. With 10 damage and a share of 0.3, 3 is passed on, 1.5 to each of
// two companions, and the unit loses 7. The unit's own loss is the same when nobody can take the
// share.
TEST_F(HitTest, DamageShareSpreadsOverTheLivingCompanions) {
    struct Case {
        std::vector<float> shares;
        int companions, dead_companions;
        float own_loss, each_portion;
    };
    const Case cases[] = {
        {{0.3f}, 2, 0, 7, 1.5f},
        {{0.3f}, 0, 1, 7, 0},  // nobody to take the 3: it is lost
        {{0.5f, 0.5f}, 1, 0, 2, 3},  // 8: 4 shared, then 2 of the 4 left
    };
    for (const auto& c : cases) {
        // Companions are found through these lists, so units of the previous row would otherwise
        // take portions too and change the division.
        for (auto* list : {&bm->list_aliance_cmd, &bm->list_enemy_cmd, &bm->list_all_cmd}) list->clear();
        view.ticker.clear();
        Command* unit = Unit(Side::Alians, "ch0001");
        std::vector<Command*> others;
        for (int i = 0; i < c.companions; ++i) others.push_back(Unit(Side::Alians, "ch001" + std::to_string(i)));
        Command* fallen = nullptr;
        if (c.dead_companions) {
            fallen = Unit(Side::Alians, "ch0099");
            // The fallen unit stays in the lists and is marked by its state alone, so the sharing
            // has to skip it by that state.
            fallen->state = State::Dead;
        }
        // The shares get different skill ids, sk0020 and sk0021, so the unit holds two distinct
        // buffs.
        for (size_t i = 0; i < c.shares.size(); ++i)
            unit->AddBuff(Buff(BuffType1::Damage_Share, c.shares[i], "sk002" + std::to_string(i)));
        unit->Hit(HitOf(c.shares.size() == 2 ? 8.0f : 10.0f));
        EXPECT_FLOAT_EQ(1000 - unit->command_stat.armory_stat.hp, c.own_loss);
        float taken = 0;
        for (Command* o : others) taken += 1000 - o->command_stat.armory_stat.hp;
        if (!others.empty()) {
            // Averages over companions and shares. In the last row the one companion takes 4 and
            // then 2, and 6 / 1 / 2 gives the 3 of the table.
            EXPECT_FLOAT_EQ(taken / others.size() / c.shares.size(), c.each_portion);
        }
        if (fallen) {
            EXPECT_FLOAT_EQ(fallen->command_stat.armory_stat.hp, 1000);
        }
        // One ticker line per receiver and share: 2, 0 and 2 lines for the three rows. A lost
        // share is not reported.
        EXPECT_EQ(view.ticker.size(), others.size() * c.shares.size());
        for (const auto& line : view.ticker) EXPECT_EQ(line.id, "no0013");
    }
}

TEST_F(HitTest, SharedPortionsAreNotSharedAgain) {
    // Two units sharing with each other: the portion passed over stays with the receiver.
    Command* a = Unit(Side::Enemy, "ch0001");
    Command* b = Unit(Side::Enemy, "ch0002");
    a->AddBuff(Buff(BuffType1::Damage_Share, 0.5f));
    b->AddBuff(Buff(BuffType1::Damage_Share, 0.5f));
    // Half of 100 goes to b, which keeps all 50. If b shared again, a would get 25 back and there
    // would be a second ticker line.
    a->Hit(HitOf(100));
    EXPECT_FLOAT_EQ(a->command_stat.armory_stat.hp, 950);
    EXPECT_FLOAT_EQ(b->command_stat.armory_stat.hp, 950);
    EXPECT_EQ(view.ticker.size(), 1u);
    // The damage line depends on the receiver's side: no0017 here for the enemy, no0013 in the
    // test above for the own side.
    EXPECT_EQ(view.ticker[0].id, "no0017");
}

TEST_F(HitTest, KillsAreCountedUpToTheCap) {
    Command* attacker = Unit(Side::Alians);
    // Starts the attacker at the cap, so a kill that was still added would show as one above it.
    attacker->kill_count = Command::s1004_param2;
    Command* victim = Unit(Side::Enemy, "ch0002");
    victim->Hit(HitOf(2000, attacker));
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(attacker->kill_count, Command::s1004_param2);
    // The death is the one line written here; the direct hit itself adds none to the ticker.
    EXPECT_EQ(view.TickerIds(), std::vector<std::string>{"no0020"});
    // Further hits on the dead are ignored.
    victim->Hit(HitOf(5, attacker));
    // Stays at the 2000 of the killing hit. Had the later one counted, it would be 2005.
    EXPECT_EQ(victim->hit_Amount, 2000);
}

TEST_F(HitTest, AWeaponHitIsRememberedByItsType) {
    Command* unit = Unit(Side::Alians);
    Weapon_Info w;
    w.wp_type_id = "wt0003";
    // The weapon row travels inside the damage info, so the type is remembered even though this
    // hit has no attacker.
    unit->Hit(Damage_Info(Damage_Info::Type::Hit, nullptr, battle_test::Row(w), 10));
    EXPECT_EQ(unit->hit_wp_type_id, "wt0003");
    // The memory is limited: the hit also starts a turn count, taken from the shared s1005_param1.
    EXPECT_EQ(unit->hit_wp_type_turn, Command::s1005_param1);
}

// A hit queues an answer if its attacker is known, it is not itself a counterattack, the unit's
// rate allows it and no answer is waiting yet. The steps below fail one condition at a time before
// meeting all of them, so the order of the hits matters.
TEST_F(HitTest, CounterattacksAreQueuedOnceAndNeverForACounterattack) {
    BuildStage();
    Command* attacker = Unit(Side::Alians, "ch0001", Tile(1, 2));
    Command* unit = Unit(Side::Enemy, "ch0002", Tile(1, 0));
    unit->Hit(HitOf(1, attacker));
    EXPECT_TRUE(bm->list_battle.empty());  // rate 0 never answers

    // A rate above 1 takes chance out of the test: from here on, a missing answer must come from
    // another condition.
    unit->counter_attack_rate = 1.01f;
    Damage_Info counter = HitOf(1, attacker);
    // Marks the hit as a counterattack. Without this stop, two units with high rates could answer
    // each other endlessly.
    counter.isCA = true;
    unit->Hit(counter);
    EXPECT_TRUE(bm->list_battle.empty());
    unit->Hit(HitOf(1));  // no attacker to answer
    EXPECT_TRUE(bm->list_battle.empty());

    unit->Hit(HitOf(1, attacker));
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(bm->list_battle.size(), 1u);
    const auto& order = *bm->list_battle[0];
    EXPECT_EQ(order.type, battle::Battle_Info::Type::CounterAttack);
    // The roles are swapped: the unit that was hit attacks, aiming at the tile its attacker stands
    // on.
    EXPECT_EQ(order.Attacker, unit);
    EXPECT_EQ(order.Target, attacker);
    EXPECT_EQ(order.Target_Tile, attacker->tile);
    EXPECT_EQ(order.Weapon_Idx, 0);
    EXPECT_TRUE(order.is_auto);
    EXPECT_FALSE(order.List_Target_Tile.empty());
    // This flag is what tells a later hit that an answer is already queued; the second hit below
    // leaves the queue at 1.
    EXPECT_TRUE(unit->WillCA);
    unit->Hit(HitOf(1, attacker));
    EXPECT_EQ(bm->list_battle.size(), 1u);
}

// When a lethal hit meets both skills, the last stand goes first. It uses up its own buff, leaves
// 1 HP and counts no kill, so the revival buff is untouched. That buff even survives the real
// death here, because it is spent in Dead02, which this test does not call.
TEST_F(HitTest, LastStandSavesOnceAndRevivalOutlastsIt) {
    SkillRow("sk1006", 2, 0, 10, 1);
    // The numbers come in pairs of a value and a percent flag: 30 percent HP, 2 turns, 20 percent
    // attack. The revival test below shows each of them at work.
    SkillRow("sk1000", 30, 1, 2, 0, 20, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1000");
    Learn(*info, "sk1006");
    Command* unit = Unit(Side::Alians, info);
    Command* attacker = Unit(Side::Enemy, "ch0002");
    unit->Hit(HitOf(5000, attacker));
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 1);
    EXPECT_FALSE(unit->IsDead());
    EXPECT_FALSE(unit->HasBuff(BuffType1::sk1006));
    EXPECT_TRUE(unit->HasBuff(BuffType1::sk1000));
    EXPECT_EQ(attacker->kill_count, 0);
    // The last stand made it invincible; once that ends, the next lethal hit kills.
    ASSERT_TRUE(unit->HasBuff(BuffType1::Invincible));
    unit->Hit(HitOf(5000, attacker));
    EXPECT_FALSE(unit->IsDead());
    // Ended by hand to avoid playing turns. EndBuff wants the buff object, hence the lookup.
    unit->EndBuff(unit->FindBuff(BuffType1::Invincible));
    unit->Hit(HitOf(5000, attacker));
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(attacker->kill_count, 1);
    EXPECT_TRUE(unit->HasBuff(BuffType1::sk1000));
}

// Lightning passes the unit's armour ability and then its medal before it reaches HP. A flat
// reduction of 150 on a strike of 100 stops at 0 and does not heal. With both, 100 is halved to 50
// and raised by 10 percent to 55; adding the percentages up would give 60.
TEST_F(HitTest, LightningAsATable) {
    ArmorySA_Info lightningRod;
    lightningRod.id = "sa0024";
    MedalEffect_Info conductor;
    conductor.id = "me4001";
    conductor.is_add_type = 1;
    // The medal refers to its effect by id, so the effect row has to be in the store.
    store->List_MedalEffect = engine::List<MedalEffect_Info>({battle_test::Row(conductor)});
    struct Case {
        const char* name;
        int sa_percent, sa_param;
        bool medal;
        float expected;
    };
    const Case cases[] = {
        {"plain", -1, 0, false, 100},
        {"rod percent", 1, 30, false, 70},
        {"rod flat over the strike", 0, 150, false, 0},
        {"medal +10 %", -1, 0, true, 110},
        {"rod then medal", 1, 50, true, 55},
    };
    for (const auto& c : cases) {
        auto info = Info("ch0001", {RigWeapon{}});
        // A percent flag of -1 stands for a unit without the ability; 0 is a flat amount and 1 a
        // percentage.
        if (c.sa_percent >= 0) {
            lightningRod.is_percent_1 = c.sa_percent;
            lightningRod.param1 = c.sa_param;
            info->list_sa_info.push_back(battle_test::Row(lightningRod));
        }
        if (c.medal) {
            Medal_Info m;
            m.id = "md01";
            m.me_id_1 = "me4001";
            m.is_percent_1 = 1;
            m.param1 = 10;
            info->medal02_info = battle_test::Row(m);
        }
        Command* unit = Unit(Side::Enemy, info);
        view.ticker.clear();
        unit->Hit_Lightning(100);
        EXPECT_FLOAT_EQ(1000 - unit->command_stat.armory_stat.hp, c.expected) << c.name;
        // A line is written even for the strike reduced to 0, and its number is the reduced
        // damage, not the 100 passed in.
        ASSERT_EQ(view.ticker.size(), 1u) << c.name;
        EXPECT_EQ(view.ticker[0].id, "no0017");
        EXPECT_FLOAT_EQ(std::get<float>(view.ticker[0].params[1]), c.expected) << c.name;
        // Lightning takes HP without marking the unit as hit.
        EXPECT_FALSE(unit->is_hit) << c.name;
    }
}

// Sets up the three things that would change a normal hit, and the strike of exactly the full HP
// goes past them: it kills through the shield and the last stand, and queues no answer despite a
// rate of 2.
TEST_F(HitTest, LightningIgnoresInvincibilityAndLastStandAndGivesNoKill) {
    SkillRow("sk1006", 2, 0, 10, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1006");
    Command* unit = Unit(Side::Alians, info);
    unit->AddBuff(Buff(BuffType1::Invincible, 0));
    unit->counter_attack_rate = 2;
    unit->Hit_Lightning(1000);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_TRUE(bm->list_battle.empty());
    // The damage line comes before the death line, here with the ids for the own side.
    EXPECT_EQ(view.TickerIds(), (std::vector<std::string>{"no0013", "no0019"}));
}

// The modifiers multiply: 100 x 0.5 x 1.2 gives 60, so 500 becomes 560, while adding them up would
// give 70. The 10000 is still 6000 after them and is cut at the maximum of 1000.
TEST_F(HitTest, HealsPassTheirModifiersInOrderAndStopAtTheCeiling) {
    Command* unit = Unit(Side::Alians);
    unit->command_stat.armory_stat.hp = 500;
    unit->AddBuff(Buff(BuffType1::RecEff_Down, 0.5f));
    unit->AddBuff(Buff(BuffType1::sk1003, 0.2f, "sk1003"));
    unit->RecorveryHP(100);
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 560);
    unit->RecorveryHP(10000);
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 1000);
    unit->RecorveryHP(-5000);  // lowers, never kills
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 0);
    // Death is a state set by a hit, not something read from HP, so a unit at 0 HP can still be
    // alive.
    EXPECT_FALSE(unit->IsDead());
}

// Fog hides the number and nothing else: HP rises from 100 to 150 unseen, and the second heal,
// with the fog value at 3, shows one text.
TEST_F(HitTest, AHealOfAnEnemyHiddenByFogShowsNoNumber) {
    view.fog = true;
    Command* unit = Unit(Side::Enemy);
    unit->fog_player = 2;
    unit->command_stat.armory_stat.hp = 100;
    unit->RecorveryHP(50);
    EXPECT_TRUE(view.recTexts.empty());
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 150);
    unit->fog_player = 3;
    unit->RecorveryHP(50);
    EXPECT_EQ(view.recTexts.size(), 1u);
}

// The load starts at 5. 1 + 3 gives 4, and 30 more is cut at 5. The slot index may name an empty
// slot, which must not gain a weapon by being refilled.
TEST_F(HitTest, AmmunitionRefillStopsAtTheStartingLoad) {
    Command* unit = Unit(Side::Alians);
    unit->command_stat.weapon_stat[0]->ammo = 1;
    unit->RecorveryAmmo(0, 3);
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[0]->ammo, 4);
    unit->RecorveryAmmo(0, 30);
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[0]->ammo, 5);
    unit->RecorveryAmmo(1, 3);  // an empty slot stays empty
    EXPECT_FALSE(unit->command_stat.weapon_stat[1].has_value());
}

// Dead02 starts the removal but does not finish it at once: the tile still holds the unit after
// 0.5 s and is free by 0.7 s.
TEST_F(HitTest, TheDeadWithoutRevivalLeaveTheirTileAfterAPause) {
    BuildStage();
    Command* unit = Unit(Side::Enemy, "ch0001", Tile(1, 0));
    unit->Hit(HitOf(5000));
    unit->Dead02();
    h.StepSeconds(0.5);
    EXPECT_EQ(Tile(1, 0)->_command, unit);
    h.StepSeconds(0.2);
    EXPECT_EQ(Tile(1, 0)->_command, nullptr);
    EXPECT_FALSE(Tile(1, 0)->isSet);
    EXPECT_TRUE(unit->IsDead());
    // The body leaves the tile but not the battle list, so code that walks the list has to check
    // the state.
    EXPECT_EQ(std::count(bm->list_all_cmd.begin(), bm->list_all_cmd.end(), unit), 1);
}

// Dead02 finds the revival buff, spends it and brings the unit back at once with HP, while the
// attack bonus follows on the clock. The bonus is 20 percent of 100, so attack is 120 until the
// buff ends and 100 again afterwards.
TEST_F(HitTest, RevivalHealsAndRaisesAttackThatItsEndGivesBackExactly) {
    BuildStage();
    SkillRow("sk1000", 30, 1, 2, 0, 20, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1000");
    Command* unit = Unit(Side::Alians, info, Tile(1, 2));
    unit->AddBuff(Buff(BuffType1::RecEff_Down, 0.5f));
    unit->Hit(HitOf(5000));
    ASSERT_TRUE(unit->IsDead());
    // Drops the lines of the death itself so that the heal is the first one left.
    view.ticker.clear();
    unit->Dead02();
    EXPECT_FALSE(unit->IsDead());
    EXPECT_FALSE(unit->HasBuff(BuffType1::sk1000));
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 150);  // 300 halved by the heal modifier
    ASSERT_FALSE(view.ticker.empty());
    EXPECT_EQ(view.ticker[0].id, "no0012");
    EXPECT_FLOAT_EQ(std::get<float>(view.ticker[0].params[1]), 300);  // before the modifiers
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[0]->atk, 100);
    // Long enough for the delayed attack bonus, which was still missing in the check just above.
    h.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[0]->atk, 120);
    auto raise = unit->FindBuff(BuffType1::Atk_Up);
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->turn, 2);
    EXPECT_EQ(view.TickerIds().back(), "no0015");
    unit->EndBuff(raise);
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[0]->atk, 100);
    // Still on its tile: the revived unit fights on.
    h.StepSeconds(1);
    EXPECT_EQ(Tile(1, 2)->_command, unit);
}

// The shield lasts longer the more of its side is alive, and the living companions pay for it with
// 10 percent of their defence: 33 falls to 29.7 and 10 to 9. The dead companion adds no turns and
// gets no buff.
TEST_F(HitTest, LastStandShieldsForEveryLivingCompanionAndTheirDefenceComesBackExactly) {
    SkillRow("sk1006", 2, 0, 10, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1006");
    Command* unit = Unit(Side::Alians, info);
    std::vector<Command*> others;
    for (int i = 0; i < 3; ++i) others.push_back(Unit(Side::Alians, "ch001" + std::to_string(i)));
    Command* fallen = Unit(Side::Alians, "ch0099");
    fallen->state = State::Dead;
    others[0]->command_stat.armory_stat.def = 33;
    unit->Hit(HitOf(5000));
    auto shield = unit->FindBuff(BuffType1::Invincible);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->turn, 8);  // four living units, 2 turns each
    // The shield is there at once, the weakening a moment later, so the companions are still free
    // of buffs before the clock is stepped.
    EXPECT_TRUE(others[0]->list_buff.empty());
    h.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(others[0]->command_stat.armory_stat.def, 29.7f);
    EXPECT_FLOAT_EQ(others[1]->command_stat.armory_stat.def, 9);
    EXPECT_TRUE(fallen->list_buff.empty());
    others[0]->command_stat.armory_stat.def += 5;  // moved meanwhile by something else
    auto weaken = others[0]->FindBuff(BuffType1::Def_Down);
    ASSERT_NE(weaken, nullptr);
    EXPECT_EQ(weaken->turn, 2);
    others[0]->EndBuff(weaken);
    // The buff gives back the 3.3 it took, so 29.7 + 5 + 3.3 is 38. Dividing 34.7 by 0.9 would
    // give about 38.6, and restoring a saved 33 would lose the 5.
    EXPECT_FLOAT_EQ(others[0]->command_stat.armory_stat.def, 38);
    unit->EndBuff(shield);
    // Ending the shield is also what hands its visual effect back and writes the closing line.
    EXPECT_EQ(view.released, std::vector<std::string>{"Skill1006"});
    EXPECT_EQ(view.TickerIds().back(), "no0024");
}

// With nobody else alive the unit counts itself: 3 turns times one unit. The other side, though
// alive, is neither counted nor weakened.
TEST_F(HitTest, LastStandAloneOnItsSide) {
    SkillRow("sk1006", 3, 0, 10, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1006");
    Command* unit = Unit(Side::Enemy, info);
    Command* foe = Unit(Side::Alians, "ch0002");
    unit->Hit(HitOf(5000));
    h.StepSeconds(1.1);
    EXPECT_EQ(unit->FindBuff(BuffType1::Invincible)->turn, 3);
    EXPECT_TRUE(foe->list_buff.empty());
    EXPECT_EQ(view.TickerIds().front(), "no0025");
}

}  // namespace
}  // namespace units_test
