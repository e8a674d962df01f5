// What single skills do on the small battle, number by number: raises and lowerings with their
// lines and exact undo, stuns by chance, the barrage split, the hit with its recoil debuff, damage
// over turns (and a row too short to spread it), splash behind the target, spying with the queued
// attack turned round, and the fog reveal.
#include "tests/units/SkillRig.h"

#include "units/skills/DamageSkills.h"

namespace units_test {
namespace {

using Type = battle::Battle_Info::Type;

// Casts one skill at a time on the rig's small battle and compares the units' stats, states and
// health with numbers worked out from the skill's parameters. The recording view supplies the
// other half: ticker lines, effects, sounds, shakes and damage texts. Most tests go through
// CastAndClose and then EndTurns, which shows that what a buff changed is given back exactly when
// it ends.
class SkillGoldenTest : public SkillRig {
protected:
    static float Cri(const Command& u) { return u.command_stat.weapon_stat[0]->cri; }
    static float Speed(const Command& u) { return u.command_stat.weapon_stat[0]->speed; }
    static float Hit(const Command& u) { return u.command_stat.weapon_stat[0]->hit; }
    static float Hp(const Command& u) { return u.command_stat.armory_stat.hp; }
    // The stat lines posted, as "stat direction".
    std::vector<std::string> StatLines() const {
        std::vector<std::string> out;
        // Only stat lines are kept. Their second parameter is the stat's id and the third its
        // direction, 1 for a raise and 2 for a lowering, so a critical raise reads "st0008 1".
        for (const auto& line : view.ticker)
            if (line.id == "no0015" || line.id == "no0018")
                out.push_back(std::get<std::string>(line.params[1]) + " " + std::to_string(std::get<int>(line.params[2])));
        return out;
    }
    // Returns the seconds the skill held the playback, which some tests compare to tell one path
    // through a skill from another. A negative value means that it never handed the turn back.
    float CastAndClose(const SkillParams& p) {
        const float held = Cast(Order(p));
        EXPECT_GE(held, 0) << p.id << " never closed";
        return held;
    }
};

// ---------------------------------------------------------------- raises, lowerings, stuns

TEST_F(SkillGoldenTest, Sk0001RaisesCriticalAndSpeedOfTheCasterAndItsEndGivesThemBack) {
    // Critical goes from 50 to 50 * 1.2 = 60. The speed raise shortens the weapon's time, from 3
    // to 3 * 0.9 = 2.7.
    CastAndClose({"sk0001", 2, 0, 20, 1, 10, 1});
    EXPECT_FLOAT_EQ(Cri(*caster), 60);
    EXPECT_FLOAT_EQ(Speed(*caster), 2.7f) << "a faster weapon fires earlier";
    EXPECT_EQ(StatLines(), (std::vector<std::string>{"st0008 1", "st0010 1"}));
    EXPECT_EQ(view.buffTexts, (std::vector<BuffType1>{BuffType1::Cri_Up, BuffType1::Spd_Up}));
    EXPECT_EQ(view.effects, std::vector<std::string>{"Skill0001"});
    EXPECT_EQ(view.sounds, std::vector<std::string>{"sfx_sk0001"});
    EXPECT_FLOAT_EQ(Cri(*companion), 50);
    EndTurns("sk0001");
    EXPECT_FLOAT_EQ(Cri(*caster), 50);
    EXPECT_FLOAT_EQ(Speed(*caster), 3);
}

TEST_F(SkillGoldenTest, Sk0001CastTwiceKeepsOneBuffOfEachKindAndStillEndsWhereItBegan) {
    CastAndClose({"sk0001", 2, 0, 20, 1, 10, 1});
    CastAndClose({"sk0001", 2, 0, 20, 1, 10, 1});
    EXPECT_EQ(std::count_if(caster->list_buff.begin(), caster->list_buff.end(),
                            [](const auto& b) { return b->type01 == BuffType1::Cri_Up; }),
              1);
    // The second raise is taken from the already raised 60, which adds 12 and gives 72; then the
    // replaced buff takes back its own 10, leaving 62. When the remaining buff ends it takes back
    // its 12, and 50 is reached again. Each buff must therefore remember the amount it added, not
    // just its percentage.
    EXPECT_FLOAT_EQ(Cri(*caster), 60 * 1.2f - 10) << "the replaced buff gave its own raise back";
    EndTurns("sk0001");
    EXPECT_FLOAT_EQ(Cri(*caster), 50);
}

TEST_F(SkillGoldenTest, Sk0007GivesTheCasterSpeedAndEveryUnitOfItsRingAvoidAndHit) {
    CastAndClose({"sk0007", 2, 0, 10, 1, 20, 1, 30, 1});
    EXPECT_FLOAT_EQ(Speed(*caster), 2.7f);
    // Avoid goes from 10 to 10 * 1.2 = 12 and hit from 50 to 50 * 1.3 = 65, for the caster as well
    // as its neighbour, while the speed raise stays with the caster.
    for (Command* u : {caster, companion}) {
        EXPECT_FLOAT_EQ(u->command_stat.armory_stat.avoid, 12) << u->CharId().view();
        EXPECT_FLOAT_EQ(Hit(*u), 65) << u->CharId().view();
    }
    EXPECT_FLOAT_EQ(Speed(*companion), 3);
    EXPECT_FLOAT_EQ(Hit(*target), 50);
    // The caster stands in its own ring: its speed line, then avoid and hit for each unit.
    EXPECT_EQ(StatLines(), (std::vector<std::string>{"st0010 1", "st0006 1", "st0009 1", "st0006 1", "st0009 1"}));
    EXPECT_EQ(std::count(view.effects.begin(), view.effects.end(), "Skill0007"), 3);
}

TEST_F(SkillGoldenTest, EachStatSkillPostsItsLinesUnitByUnitInItsOwnOrder) {
    struct Case {
        SkillParams params;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> lowered = {"st0006 2", "st0009 2"};
    // Repeats the whole group of lines, because a unit's avoid and hit lines come together before
    // the next unit's: three units give six lines in alternating order, not three of one and then
    // three of the other.
    auto times = [](std::vector<std::string> lines, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
        return out;
    };
    const Case cases[] = {
        {{"sk0006", 2, 0, 20, 1, 30, 1}, {"st0005 2", "st0008 1"}},
        // The target's ring holds the unit beside it, the one behind it and the target itself.
        {{"sk0014", 2, 0, 20, 1, 20, 1}, times(lowered, 3)},
        {{"sk0003", 2, 0, 10, 1, 20, 1}, {"st0010 1", "st0009 2", "st0009 2", "st0009 2"}},
        {{"sk0018", 2, 0, 20, 1}, {"st0009 1"}},
        // Aimed at the companion, whose ring holds the caster.
        {{"sk0019", 2, 0, 20, 1}, {"st0006 1", "st0006 1"}},
    };
    for (const Case& c : cases) {
        view.ticker.clear();
        CastAndClose(c.params);
        EXPECT_EQ(StatLines(), c.lines) << c.params.id;
        // Ends the buffs before the next case, so no case casts onto stats or buffs left by the
        // one before.
        EndTurns(c.params.id);
    }
}

TEST_F(SkillGoldenTest, Sk0003SlowsNothingButTheCasterAndLowersHitAroundTheTargetWhateverTheSide) {
    // The target's ring reaches the own tiles in front of it: a unit standing there is hit too.
    Command* front = Unit(Side::Alians, Info("ch0003", {RigWeapon{}}), Tile(2, 2));
    Stats(*front, 1000, {RigWeapon{}});
    CastAndClose({"sk0003", 2, 0, 10, 1, 20, 1});
    EXPECT_FLOAT_EQ(Speed(*caster), 2.7f);
    // Hit falls from 50 to 50 * 0.8 = 40 for own and enemy units alike; what counts is standing in
    // the target's ring.
    for (Command* u : {target, beside, behind, front}) EXPECT_FLOAT_EQ(Hit(*u), 40) << u->CharId().view();
    EXPECT_FLOAT_EQ(Hit(*aircraft), 50);
    EXPECT_FLOAT_EQ(Hit(*companion), 50);
}

TEST_F(SkillGoldenTest, Sk0005StunsByItsRateAndTheStunEndsWithItsBuff) {
    struct Case {
        int rate;
        bool stunned;
    };
    // Rates of -1 and 99 make the outcome certain, whatever the draw gives, so the test does not
    // depend on the seed.
    for (const Case& c : {Case{-1, false}, Case{99, true}}) {
        view.ticker.clear();
        CastAndClose({"sk0005", c.rate, 0, 2, 0});
        for (Command* u : {target, beside, behind}) EXPECT_EQ(u->state == State::Stun, c.stunned) << c.rate;
        EXPECT_EQ(aircraft->state, State::None);
        const auto ids = view.TickerIds();
        // One line is posted for each stunned unit, three here, and none after a failed draw. The
        // closing line, no0030, follows the same count.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "no0029"), c.stunned ? 3 : 0);
        EndTurns("sk0005");
        for (Command* u : {target, beside, behind}) EXPECT_EQ(u->state, State::None);
        const auto after = view.TickerIds();
        EXPECT_EQ(std::count(after.begin(), after.end(), "no0030"), c.stunned ? 3 : 0);
    }
}

TEST_F(SkillGoldenTest, Sk0005LeavesAUnitThatFellThisTurnDeadAndASpiedUnitASpyAfterItsStun) {
    // The fall comes before the cast, with a hit of 5000 against 1000 health. A stun laid on the
    // fallen unit would overwrite Dead, and its end could then bring the unit back to None.
    beside->Hit(HitOf(5000));
    ASSERT_TRUE(beside->IsDead());
    auto spy = Buff(BuffType1::Spy, 0, "sk0015", 5);
    target->AddBuff(spy);
    ASSERT_EQ(target->state, State::Spy);
    CastAndClose({"sk0005", 99, 0, 1, 0});
    EXPECT_EQ(beside->state, State::Dead);
    EXPECT_FALSE(beside->HasBuffId("sk0005"));
    // Stun covers the spy state without removing the spy buff. When the stun ends, the state has
    // to be worked out from the buffs that are still on, not simply set to None.
    EXPECT_EQ(target->state, State::Stun);
    EndTurns("sk0005");
    EXPECT_EQ(target->state, State::Spy) << "the spy buff is still on";
}

// ---------------------------------------------------------------- damage

TEST_F(SkillGoldenTest, Sk0002SplitsTheRingsPowerIntoTwentyHitsOnTheTargetOnly) {
    const float whole = 0.1f * (Power(*caster) + Power(*companion));
    // With no power, the health and damage checks below would hold even if the skill did nothing.
    ASSERT_GT(whole, 0);
    CastAndClose({"sk0002", 10, 1});
    // The tolerance leaves room for the rounding of twenty separate subtractions.
    EXPECT_NEAR(Hp(*target), 1000 - whole, 0.01);
    ASSERT_EQ(view.damageTexts.size(), 20u);
    for (float part : view.damageTexts) EXPECT_FLOAT_EQ(part, whole / 20);
    for (Command* u : {beside, behind, caster, companion}) EXPECT_FLOAT_EQ(Hp(*u), 1000);
    const auto ids = view.TickerIds();
    ASSERT_EQ(std::count(ids.begin(), ids.end(), "no0017"), 1) << "one line for the whole barrage";
    EXPECT_EQ(view.shakes, 20);
    EXPECT_EQ(view.zoomIns, 0);
}

TEST_F(SkillGoldenTest, Sk0004HitsByTheCastersPowerAndItsDebuffMakesEachAttackCostItsCarrier) {
    const float hit = Power(*caster) * 0.5f;
    // The parameters are read as three pairs: 50 % of the caster's power as the hit, two turns for
    // the debuff, and 10 % recoil.
    CastAndClose({"sk0004", 50, 1, 2, 0, 10, 1});
    EXPECT_NEAR(Hp(*target), 1000 - hit, 0.01);
    auto jof = target->FindBuff(BuffType1::JOF);
    ASSERT_NE(jof, nullptr);
    EXPECT_FLOAT_EQ(jof->value, 0.1f);
    EXPECT_EQ(jof->attacker, caster);
    const float before = Hp(*target);
    // The carrier pays a tenth of the damage it deals: an attack of 200 costs it 20.
    target->AttackEnd(200, false);
    EXPECT_NEAR(Hp(*target), before - 20, 0.01);
}

TEST_F(SkillGoldenTest, Sk0008DealsEachUnitItsOwnShareNowAndInEachLaterTurn) {
    // Only the maximum is changed and the current health stays at 1000, so the check shows which
    // of the two the share is taken from.
    target->max_hp = 900;
    beside->max_hp = 600;
    CastAndClose({"sk0008", 4, 0, 30, 1});
    // Four portions in all, the first at once: each is a third of 30 % of the unit's own maximum.
    EXPECT_NEAR(Hp(*target), 1000 - 90, 0.01);
    EXPECT_NEAR(Hp(*beside), 1000 - 60, 0.01);
    EXPECT_NEAR(Hp(*behind), 1000 - 100, 0.01);
    // Plays the three later turns by hand, readying every unit before any unit finishes its buffs.
    // The target pays 90 now and 90 in each turn, 360 in all, which is more than 30 % of its 900,
    // because the divisor is one less than the number of portions.
    for (int turn = 0; turn < 3; ++turn) {
        for (Command* u : All()) u->BattleReady();
        for (Command* u : All()) u->BuffFinish();
    }
    EXPECT_NEAR(Hp(*target), 1000 - 360, 0.01);
    EXPECT_NEAR(Hp(*beside), 1000 - 240, 0.01);
    EXPECT_FALSE(target->HasBuffId("sk0008"));
}

TEST_F(SkillGoldenTest, Sk0008WithTooFewTurnsToSpreadDealsNothingAndStillHandsThePlaybackBack) {
    // The share is divided by the turns less one, so 1 would divide by zero and 0 or -3 by a
    // negative number. None of them may deal damage or leave a buff, and the turn still comes back
    // after about 2 s.
    for (int turns : {1, 0, -3}) {
        EXPECT_NEAR(CastAndClose({"sk0008", turns, 0, 30, 1}), 2, 0.1) << turns;
        for (Command* u : {target, beside, behind}) {
            EXPECT_FLOAT_EQ(Hp(*u), 1000) << turns;
            EXPECT_FALSE(u->HasBuffId("sk0008")) << turns;
        }
        EXPECT_TRUE(std::isfinite(Hp(*target)));
    }
}

TEST_F(SkillGoldenTest, Sk0009SplashesTheTilesBehindTheTargetCountingTheEmptyOne) {
    const float hit = Power(*caster) * 0.5f;
    CastAndClose({"sk0009", 50, 1, 40, 1});
    EXPECT_NEAR(Hp(*target), 1000 - hit, 0.01);
    // Two tiles behind, one of them empty: the unit behind takes half of the splash.
    EXPECT_NEAR(Hp(*behind), 1000 - hit * 0.4f / 2, 0.01);
    EXPECT_FLOAT_EQ(Hp(*beside), 1000);
    EXPECT_EQ(view.shakes, 1);
}

TEST_F(SkillGoldenTest, APowerSkillOfACasterWithoutOwnedRowsDealsNothing) {
    Command* enemyCaster = beside;  // a stage enemy's rows carry no owned commander or armory
    auto order = bm->MakeBattleSkillInfo(enemyCaster->tile, Row({"sk0004", 50, 1, 2, 0, 10, 1}), caster->tile, false);
    // The skill still runs to its close and still posts its damage line, with an amount of 0.
    ASSERT_GE(Cast(order), 0);
    EXPECT_FLOAT_EQ(Hp(*caster), 1000);
    ASSERT_FALSE(view.ticker.empty());
    EXPECT_FLOAT_EQ(std::get<float>(view.ticker.front().params[1]), 0);
}

// ---------------------------------------------------------------- status

TEST_F(SkillGoldenTest, Sk0015TurnsTheSpiedUnitsQueuedAttackOnItsOwnSide) {
    auto attack = bm->MakeBattleAttackInfo(*target, 0, caster->tile, true);
    // The firing second is kept from before the cast, since turning the attack round may change
    // whom it hits but not when.
    const float second = attack->time;
    bm->list_battle.push_back(bm->MakeBattleAttackInfo(*caster, 0, target->tile, false));
    bm->list_battle.push_back(attack);
    CastAndClose({"sk0015", 99, 0, 2, 0});
    EXPECT_EQ(target->state, State::Spy);
    // The order is changed in place: the same object stays second in the list, behind the caster's
    // own attack, and nothing is added or removed.
    ASSERT_EQ(bm->list_battle.size(), 2u);
    EXPECT_EQ(bm->list_battle[1], attack) << "the order keeps its place";
    EXPECT_FLOAT_EQ(attack->time, second);
    ASSERT_NE(attack->Target, nullptr);
    EXPECT_EQ(attack->Target->side, Side::Enemy) << "turned on its own side";
    EXPECT_FALSE(attack->Target->IsDead());
    // Unit and tile have to change together, or the order would name one unit and aim at where
    // another stands.
    EXPECT_EQ(attack->Target_Tile, attack->Target->tile);
    EXPECT_EQ(view.TickerIds().front(), "no0033");
    EndTurns("sk0015");
    EXPECT_EQ(target->state, State::None);
    EXPECT_EQ(view.TickerIds().back(), "no0034");
}

TEST_F(SkillGoldenTest, Sk0015NeverMakesASpyOfAFallenUnitNorActsOnAFailedDraw) {
    target->Hit(HitOf(5000));
    ASSERT_TRUE(target->IsDead());
    // The draw succeeds here, so the skill holds its full 3 s even though the fallen target gets
    // no buff. The failed draw further down takes the shorter path of 2 s.
    EXPECT_NEAR(CastAndClose({"sk0015", 99, 0, 2, 0}), 3, 0.1);
    EXPECT_EQ(target->state, State::Dead);
    EXPECT_FALSE(target->HasBuffId("sk0015"));
    EXPECT_NEAR(CastAndClose({"sk0015", -1, 0, 2, 0}), 2, 0.1) << "a failed draw holds 2 s";
    EXPECT_FALSE(beside->HasBuffId("sk0015"));
}

TEST_F(SkillGoldenTest, Sk0018RevealsEveryLivingOpposingUnitUnderTheFogAndRaisesTheCastersHit) {
    for (bool fog : {false, true}) {
        view.fog = fog;
        // Own units start at 1 and enemies at 2, set again on each pass. Under the fog the reveal
        // turns an enemy's 2 into 3; without fog the 2 stays.
        for (Command* u : All()) u->fog_player = u->side == Side::Alians ? 1 : 2;
        CastAndClose({"sk0018", 2, 0, 20, 1});
        for (Command* u : {target, beside, behind, aircraft}) EXPECT_EQ(u->fog_player, fog ? 3 : 2) << fog;
        EXPECT_EQ(companion->fog_player, 1) << "only the other side is revealed";
        EndTurns("sk0018");
    }
    // Cast once more after the earlier buffs have ended: 50 * 1.2 = 60. A raise left over from the
    // loop would give more.
    CastAndClose({"sk0018", 2, 0, 20, 1});
    EXPECT_FLOAT_EQ(Hit(*caster), 60);
}

TEST_F(SkillGoldenTest, Sk0019RaisesAvoidAroundTheOwnTileWithTheEffectOfTheCastersSide) {
    CastAndClose({"sk0019", 2, 0, 20, 1});
    for (Command* u : {caster, companion}) EXPECT_FLOAT_EQ(u->command_stat.armory_stat.avoid, 12);
    EXPECT_FLOAT_EQ(target->command_stat.armory_stat.avoid, 10);
    EXPECT_EQ(view.effects, std::vector<std::string>{"Skill0019_a"});
    // Cleared so that the next check sees only the enemy's cast, which must use the effect ending
    // in _e where the own side's ends in _a.
    view.effects.clear();
    auto order = bm->MakeBattleSkillInfo(target->tile, Row({"sk0019", 2, 0, 20, 1}), beside->tile, false);
    ASSERT_GE(Cast(order), 0);
    EXPECT_EQ(view.effects, std::vector<std::string>{"Skill0019_e"});
}

// The skill changes no stat, so no stat line is posted. It leaves a mark holding the fraction 0.2,
// which is what an attack has to look up on its attacker.
TEST_F(SkillGoldenTest, Sk0010MarksTheCasterSoItsAttacksOnAircraftHitHarder) {
    CastAndClose({"sk0010", 2, 0, 20, 1});
    auto mark = caster->FindBuff(BuffType1::Add_Damage_AF);
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->value, 0.2f);
    EXPECT_TRUE(StatLines().empty());
    EXPECT_EQ(view.buffTexts, std::vector<BuffType1>{BuffType1::Add_Damage_AF});
}

}  // namespace
}  // namespace units_test
