// Buffs on a unit: adding, replacing, exact undo, states, the count-down, attack-end effects and
// the end-of-turn counters.
#include "tests/units/UnitRig.h"

namespace units_test {
namespace {

class BuffTest : public UnitRig {
protected:
    // A stat buff the way skills make them: the change recorded on the buff.
    std::shared_ptr<units::BaseBuff> AtkRaise(Command& unit, float fraction, const std::string& id = "sk0001") {
        auto b = Buff(BuffType1::Atk_Up, fraction, id);
        unit.ChangeWeaponStats(*b, StatId::Atk, fraction);
        unit.AddBuff(b);
        return b;
    }
    static float Atk(const Command& u) { return u.command_stat.weapon_stat[0]->atk; }
};

TEST_F(BuffTest, ReplacingABuffOfTheSameIdAndKindUndoesTheOldOneWithoutItsEnd) {
    Command* unit = Unit(Side::Alians);
    int ended = 0;
    auto first = AtkRaise(*unit, 0.2f);
    first->OnEnd = [&](Command&) { ++ended; };
    EXPECT_FLOAT_EQ(Atk(*unit), 120);
    auto other = Buff(BuffType1::Hit_Up, 0, "sk0001");  // same id, other kind: both stay
    unit->AddBuff(other);
    auto second = AtkRaise(*unit, 0.2f);
    EXPECT_FLOAT_EQ(Atk(*unit), 124);  // 144 on the raised value, less the old 20
    ASSERT_EQ(unit->list_buff.size(), 2u);
    EXPECT_EQ(unit->list_buff[0], other);
    EXPECT_EQ(unit->list_buff[1], second);
    EXPECT_EQ(ended, 0);
    unit->EndBuff(second);
    EXPECT_FLOAT_EQ(Atk(*unit), 100);
}

TEST_F(BuffTest, UndoGivesBackExactlyWhatEachBuffChanged) {
    Command* unit = Unit(Side::Alians, Info("ch0001", {RigWeapon{}, RigWeapon{}}), nullptr,
                         {RigWeapon{}, RigWeapon{"wt0002", 50}});
    auto raise = AtkRaise(*unit, 0.2f);
    auto cut = Buff(BuffType1::Atk_Down, 0.5f, "sk0003");
    unit->ChangeWeaponStats(*cut, StatId::Atk, -0.5f);
    auto armour = Buff(BuffType1::Def_Down, 0, "sk0003");
    unit->ChangeStat(*armour, StatId::Def, -1, -4);
    unit->AddBuff(cut);
    unit->AddBuff(armour);
    EXPECT_FLOAT_EQ(Atk(*unit), 60);
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[1]->atk, 30);
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.def, 6);
    unit->EndBuff(raise);  // out of order
    unit->EndBuff(cut);
    unit->EndBuff(armour);
    EXPECT_FLOAT_EQ(Atk(*unit), 100);
    EXPECT_FLOAT_EQ(unit->command_stat.weapon_stat[1]->atk, 50);
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.def, 10);
    EXPECT_TRUE(unit->list_buff.empty());
}

TEST_F(BuffTest, StateFollowsTheStatusBuffsThatRemain) {
    Command* unit = Unit(Side::Enemy);
    auto stunA = Buff(BuffType1::Stun, 0, "sk0020");
    auto stunB = Buff(BuffType1::Stun, 0, "sk0022");
    auto spy = Buff(BuffType1::Spy, 0, "sk0019");
    // An end handler that sets the state back by itself, as status skills do.
    for (auto& b : {stunA, stunB, spy}) b->OnEnd = [](Command& u) { u.state = State::None; };
    unit->AddBuff(spy);
    EXPECT_EQ(unit->state, State::Spy);
    unit->AddBuff(stunA);
    unit->AddBuff(stunB);
    EXPECT_EQ(unit->state, State::Stun);
    unit->EndBuff(stunA);
    EXPECT_EQ(unit->state, State::Stun);  // the other stun is still on
    unit->EndBuff(stunB);
    EXPECT_EQ(unit->state, State::Spy);
    unit->EndBuff(spy);
    EXPECT_EQ(unit->state, State::None);

    // A status ending on a dead unit does not bring it back to acting.
    unit->AddBuff(stunA);
    unit->Hit(HitOf(5000));
    ASSERT_TRUE(unit->IsDead());
    unit->EndBuff(stunA);
    EXPECT_EQ(unit->state, State::Dead);
    unit->AddBuff(spy);
    unit->RemoveBuff(spy);
    EXPECT_EQ(unit->state, State::Dead);
}

TEST_F(BuffTest, CountDownActsOnceATurnAndEndsEveryBuffWhoseTurnsRunOut) {
    Command* unit = Unit(Side::Alians);
    Command* giver = Unit(Side::Enemy, "ch0002");
    std::vector<std::string> ended;
    std::vector<std::shared_ptr<units::BaseBuff>> buffs;
    for (int i = 0; i < 3; ++i) {
        auto b = Buff(BuffType1::Damage0013, 10, "sk001" + std::to_string(i), 1);
        b->attacker = giver;
        b->time = 2.0f * i;
        b->OnEnd = [&ended, id = b->id](Command&) { ended.push_back(id); };
        unit->AddBuff(b);
        buffs.push_back(b);
    }
    auto heal = Buff(BuffType1::Hp_Up, 5, "sk0017", 2);
    unit->AddBuff(heal);
    unit->TickBuffs(1.0f, false);  // only the buffs whose time has come: sk0010 and the heal
    EXPECT_EQ(ended, std::vector<std::string>{"sk0010"});
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 995);
    unit->TickBuffs(1.5f, false);  // counted once per turn
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 995);
    unit->BuffFinish();  // the rest at the end of the playback, none skipped as the list shrinks
    EXPECT_EQ(ended, (std::vector<std::string>{"sk0010", "sk0011", "sk0012"}));
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 975);
    EXPECT_EQ(giver->attack_Amount, 30);
    ASSERT_EQ(unit->list_buff.size(), 1u);
    EXPECT_EQ(heal->turn, 1);
    EXPECT_EQ(view.TickerIds(), (std::vector<std::string>{"no0013", "no0012", "no0013", "no0013"}));

    unit->BattleReady();
    EXPECT_FALSE(heal->isCalled);
    unit->BuffFinish();
    EXPECT_TRUE(unit->list_buff.empty());
}

TEST_F(BuffTest, AttackEndEffects) {
    Command* unit = Unit(Side::Enemy);
    Command* giver = Unit(Side::Alians, "ch0002");
    auto jof = Buff(BuffType1::JOF, 0.2f, "sk0023");
    jof->attacker = giver;
    unit->AddBuff(jof);
    unit->AddBuff(Buff(BuffType1::sk1010, 0.1f, "sk1010"));
    unit->command_stat.armory_stat.hp = 500;
    unit->NowAttack = true;
    unit->AttackEnd(50, true);
    EXPECT_TRUE(unit->NowAttack);  // aircraft clear it when back home
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.hp, 495);  // -10 +5
    EXPECT_EQ(giver->attack_Amount, 10);
    EXPECT_EQ(view.TickerIds(), (std::vector<std::string>{"no0017", "no0016"}));
    unit->is_hit = false;
    unit->AttackEnd(0, false);  // a miss: the recoil of 0 still counts as a hit
    EXPECT_FALSE(unit->NowAttack);
    EXPECT_TRUE(unit->is_hit);
}

TEST_F(BuffTest, ARecoilThatKillsStopsAtTheDeadUnit) {
    Command* unit = Unit(Side::Alians);
    unit->command_stat.armory_stat.hp = 5;
    unit->AddBuff(Buff(BuffType1::JOF, 1, "sk0023"));
    unit->AddBuff(Buff(BuffType1::JOF, 1, "sk0027"));
    unit->AttackEnd(10, false);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(unit->hit_Amount, 10);  // the second recoil meets a dead unit
}

TEST_F(BuffTest, EndOfTurnCounters) {
    Command* unit = Unit(Side::Alians);
    struct Case {
        int pileup_turn, pileup_count, wp_turn;
        int want_pileup_turn, want_pileup_count, want_wp_turn;
        const char* want_wp;
    };
    const Case cases[] = {{1, 3, 1, 0, 0, 0, "0"}, {0, 2, 0, 0, 0, 0, "0"}, {3, 2, 2, 2, 2, 1, "wt0002"}};
    for (const auto& c : cases) {
        unit->attack_pileup_turn = c.pileup_turn;
        unit->attack_pileup_count = c.pileup_count;
        unit->hit_wp_type_turn = c.wp_turn;
        unit->hit_wp_type_id = "wt0002";
        unit->BattleEnd();
        EXPECT_EQ(unit->attack_pileup_turn, c.want_pileup_turn);
        EXPECT_EQ(unit->attack_pileup_count, c.want_pileup_count);
        EXPECT_EQ(unit->hit_wp_type_turn, c.want_wp_turn);
        EXPECT_EQ(unit->hit_wp_type_id, c.want_wp);
    }
    unit->state = State::Dead;
    unit->attack_pileup_turn = 1;
    unit->no_hit_turn = 1;
    unit->BattleEnd();
    EXPECT_EQ(unit->attack_pileup_turn, 1);
    EXPECT_EQ(unit->no_hit_turn, 1);
}

TEST_F(BuffTest, UnhitTurnsTriggerTheirPassiveOnceTheCountIsReached) {
    SkillRow("sk1009", 3, 0, 15, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1009");
    Command* unit = Unit(Side::Alians, info);
    EXPECT_FALSE(unit->HasBuffId("sk1009"));  // not put on at set-up
    unit->BattleEnd();
    unit->is_hit = true;
    unit->BattleEnd();  // hit in turn 2: counting starts again
    unit->is_hit = false;
    unit->BattleEnd();
    unit->BattleEnd();
    EXPECT_FALSE(unit->HasBuffId("sk1009"));
    unit->BattleEnd();
    auto marker = unit->FindBuff(BuffType1::sk1009);
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->value, 0.15f);
    unit->BattleEnd();
    EXPECT_EQ(unit->list_buff.size(), 1u);
}

TEST_F(BuffTest, TurnEndOfTheBattleManagerCountsDownBuffsBeforeTheCounters) {
    Command* unit = Unit(Side::Alians);
    auto b = Buff(BuffType1::Hp_Up, 1, "sk0017", 1);
    unit->AddBuff(b);
    unit->attack_pileup_turn = 1;
    bm->list_battle.push_back(std::make_shared<battle::Battle_Info>());
    bm->list_battle.back()->Attacker = unit;
    unit->WillCA = true;
    const int turn = bm->battle_turn;
    bm->StartBattle();
    // The order is due at 0, so the clock has already run out when the preparation wait ends.
    h.StepSeconds(battle::B_BattleManager::kReadyWait + 0.1);
    EXPECT_EQ(bm->battle_turn, turn + 1);
    EXPECT_TRUE(unit->list_buff.empty());
    EXPECT_EQ(unit->attack_pileup_turn, 0);
    EXPECT_FALSE(unit->WillCA);
    EXPECT_TRUE(bm->list_battle.empty());
}

}  // namespace
}  // namespace units_test
