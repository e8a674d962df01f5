// The skills that start at the caster or change many units at once, number by number: the stun
// whose end shortens the waiting time around the caster, the stun with a defence rise, defence
// traded for attack, defence and heals lowered around an enemy tile, and both whole sides changed.
#include "tests/units/SkillRig.h"

namespace units_test {
namespace {

// Casts skills through the rig and reads their results in three places: the units' stats, the
// lines on the ticker, and the texts, sounds and effects the view recorded. A test casts, checks
// the changed values, ends turns until the buff runs out, then checks that the old values are
// back. The ticker keeps growing during a test, so counts taken from it cover the casts made so
// far.
class FieldSkillTest : public SkillRig {
protected:
    // Reads the first weapon only and without a null check, so the unit must have been built with
    // one.
    static const Weapon_Stat& W(const Command& u) { return *u.command_stat.weapon_stat[0]; }
    static float Def(const Command& u) { return u.command_stat.armory_stat.def; }
    // Whether a stat line names the unit with a stat and a direction.
    bool Told(const Command& u, const char* stat, int direction) const {
        // The id is tested first, so parameters are read only from the two stat lines; std::get
        // would throw on a parameter of another type. Direction 1 is told as a rise and 2 as a
        // fall.
        return std::any_of(view.ticker.begin(), view.ticker.end(), [&](const TickerLine& l) {
            return (l.id == "no0015" || l.id == "no0018") && std::get<std::string>(l.params[0]) == u.CharId().view() &&
                   std::get<std::string>(l.params[1]) == stat && std::get<int>(l.params[2]) == direction;
        });
    }
    int Count(const std::string& id) const {
        const auto ids = view.TickerIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(FieldSkillTest, TheBattleWideSkillOfTheEnemySideSpeedsItUpAndSpoilsTheOwnSidesAim) {
    companion->command_stat.weapon_stat[0]->hit = 80;
    companion->command_stat.weapon_stat[0]->cri = 30;
    caster->command_stat.weapon_stat[0]->cri = 0;
    // Built from the target's tile, so the enemy is the casting side and gains the rise while the
    // rig's own units lose aim.
    auto order = bm->MakeBattleSkillInfo(target->tile, Row({"sk0029", 2, 0, 20, 1, 10, 1, 50, 1}), nullptr, false);
    const float held = Cast(order);
    EXPECT_NEAR(held, 3.5, 0.05);
    for (Command* u : {target, beside, behind, aircraft}) {
        EXPECT_FLOAT_EQ(W(*u).atk, 120) << u->CharId().view();
        EXPECT_FLOAT_EQ(W(*u).speed, 2.7f) << u->CharId().view();
        EXPECT_FLOAT_EQ(W(*u).hit, 50) << u->CharId().view();
        // The speed value falls by 10 percent, from 3 to 2.7, yet it is told with direction 1: a
        // smaller value means a quicker weapon.
        EXPECT_TRUE(Told(*u, "st0007", 1) && Told(*u, "st0010", 1)) << u->CharId().view();
    }
    // Half of the critical value 30 is 15, and 80 - 15 = 65.
    EXPECT_FLOAT_EQ(W(*companion).hit, 65) << "lowered by a share of the critical value";
    EXPECT_FLOAT_EQ(W(*caster).hit, 50) << "no critical value, no fall";
    EXPECT_FLOAT_EQ(W(*companion).atk, 100);
    EXPECT_TRUE(Told(*companion, "st0009", 2));
    EXPECT_EQ(std::count(view.buffTexts.begin(), view.buffTexts.end(), BuffType1::Hit_Down), 2);
    EXPECT_EQ(std::count(view.buffTexts.begin(), view.buffTexts.end(), BuffType1::Atk_Up), 4);
    EXPECT_EQ(std::count(view.sounds.begin(), view.sounds.end(), "sfx_sk0029"), 10);
    EXPECT_EQ(view.zoomIns + view.zoomOuts, 0) << "the camera stays on the whole field";
    EndTurns("sk0029");
    EXPECT_FLOAT_EQ(W(*companion).hit, 80);
    EXPECT_FLOAT_EQ(W(*target).atk, 100);
    EXPECT_FLOAT_EQ(W(*target).speed, 3);
}

TEST_F(FieldSkillTest, TheAreaDebuffsReachEveryUnitAroundTheTargetWhateverItsSide) {
    // An own unit placed beside the target shows that the area ignores sides; the companion,
    // outside it, keeps its defence of 10.
    Command* own = Unit(Side::Alians, Info("ch0003", {RigWeapon{}}), target->tile->fwd_left_tile);
    target->command_stat.armory_stat.def = 50;
    // A negative result from Cast stops the test here, before any values are compared.
    ASSERT_GE(Cast(Order({"sk0023", 2, 0, 20, 1})), 0);
    // The fall is a share of the unit's own defence: 20 percent takes 50 to 40, and 10 to 8 for
    // the own unit.
    EXPECT_FLOAT_EQ(Def(*target), 40);
    EXPECT_FLOAT_EQ(Def(*own), 8);
    EXPECT_TRUE(Told(*own, "st0005", 2));
    EXPECT_FLOAT_EQ(Def(*companion), 10);
    for (int t = 0; t < 3; ++t) EndTurn({own});
    EXPECT_FLOAT_EQ(Def(*target), 50);
    EXPECT_FLOAT_EQ(Def(*own), 10);

    // Lowered heals: a second use replaces the first, another skill's lowering counts on its own.
    ASSERT_GE(Cast(Order({"sk0027", 2, 0, 50, 1})), 0);
    ASSERT_GE(Cast(Order({"sk0027", 2, 0, 50, 1})), 0);
    EXPECT_EQ(Count("no0036"), 6) << "each enemy of the ring is told, twice";
    EXPECT_EQ(Count("no0035"), 2);
    target->command_stat.armory_stat.hp = 100;
    target->RecorveryHP(100);
    // Two casts of 50 percent still halve the heal just once: 100 + 50 = 150. Added up or
    // multiplied, they would leave less.
    EXPECT_FLOAT_EQ(target->command_stat.armory_stat.hp, 150);
    target->AddBuff(Buff(BuffType1::RecEff_Down, 0.5f, "sk0014"));
    target->RecorveryHP(100);
    // Lowerings from different skills multiply: 100 * 0.5 * 0.5 = 25, so 150 becomes 175. Added
    // together they would cancel the heal.
    EXPECT_FLOAT_EQ(target->command_stat.armory_stat.hp, 175);
}

TEST_F(FieldSkillTest, TheStunnedCastersRingShootsSoonerFromTheTurnItsStunEnds) {
    ASSERT_GE(Cast(Order({"sk0020", 2, 0, 2, 0, 2, 0})), 0);
    EXPECT_EQ(caster->state, State::Stun);
    EXPECT_EQ(Count("no0027"), 1);
    // Read when the stun ends: a unit of the other side that has come into the ring counts too.
    battle::HexTile* free = caster->tile->left_tile;
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(free->_command, nullptr);
    // Placed after the cast, so this unit can only be affected if the ring is looked up again when
    // the stun ends.
    Command* stranger = Unit(Side::Enemy, Info("ch0017", {RigWeapon{}}), free);
    EndTurn({stranger});
    EXPECT_EQ(caster->state, State::Stun);
    // The companion was in the ring from the start, so its unchanged value shows that the effect
    // waits for the stun's end and not just for the newcomer.
    EXPECT_FLOAT_EQ(W(*companion).turn, 1) << "nothing before the stun is over";
    EndTurn({stranger});
    EXPECT_EQ(caster->state, State::None);
    EXPECT_EQ(Count("no0028"), 1);
    for (Command* u : {caster, companion, stranger}) {
        // The order takes 2 turns off a waiting time of 1, giving -1. A floor at 0 would fail
        // here.
        EXPECT_FLOAT_EQ(W(*u).turn, -1) << u->CharId().view() << ": whole turns off, below 0 too";
        EXPECT_TRUE(Told(*u, "st0011", 2)) << u->CharId().view();
    }
    EXPECT_FLOAT_EQ(W(*target).turn, 1);
    for (int t = 0; t < 3; ++t) EndTurn({stranger});
    EXPECT_FALSE(stranger->HasBuffId("sk0020") || companion->HasBuffId("sk0020"));
    // Adding the 2 turns back to -1 gives exactly the 1 they started with.
    for (Command* u : {caster, companion, stranger}) EXPECT_FLOAT_EQ(W(*u).turn, 1) << u->CharId().view();
}

TEST_F(FieldSkillTest, TheStunWithADefenceRiseRaisesTheCastersDefenceOnceLikeItsCompanions) {
    caster->command_stat.armory_stat.def = 100;
    EXPECT_NEAR(Cast(Order({"sk0022", 2, 0, 20, 1})), 4, 0.05);
    // 20 percent of 100 is added once. The caster is both the skill's source and part of its own
    // area, so a double rise would show as 140 or more.
    EXPECT_FLOAT_EQ(Def(*caster), 120);
    EXPECT_FLOAT_EQ(Def(*companion), 12);
    EXPECT_EQ(caster->state, State::Stun);
    EXPECT_EQ(std::count_if(caster->list_buff.begin(), caster->list_buff.end(),
                            [](const auto& b) { return b->type01 == BuffType1::Def_Up; }),
              1);
    EXPECT_TRUE(caster->HasBuff(BuffType1::Stun));
    // The stun line has to come first on the ticker, ahead of the defence lines.
    EXPECT_EQ(view.TickerIds().front(), "no0027");
    EXPECT_TRUE(Told(*caster, "st0005", 1));
    EndTurns("sk0022");
    EXPECT_FLOAT_EQ(Def(*caster), 100);
    EXPECT_FLOAT_EQ(Def(*companion), 10);
    EXPECT_EQ(caster->state, State::None);
    EXPECT_EQ(Count("no0028"), 1);
}

TEST_F(FieldSkillTest, TheTradeGivesUpDefenceForAttackOnEveryWeaponAndTakesBothBack) {
    caster->command_stat.armory_stat.def = 80;
    ASSERT_GE(Cast(Order({"sk0024", 2, 0, 50, 1, 100, 1})), 0);
    EXPECT_FLOAT_EQ(Def(*caster), 40);
    // The attack gained is 100 percent of the defence given up, not of the attack: 80 loses 40,
    // and 100 + 40 = 140.
    EXPECT_FLOAT_EQ(W(*caster).atk, 140);
    EXPECT_TRUE(Told(*caster, "st0005", 2) && Told(*caster, "st0007", 1));
    EXPECT_EQ(view.effects, std::vector<std::string>{"Skill0024_a"});
    EndTurns("sk0024");
    EXPECT_FLOAT_EQ(Def(*caster), 80);
    EXPECT_FLOAT_EQ(W(*caster).atk, 100);

    // Cast by the enemy side, its effect is the enemy's.
    view.effects.clear();
    // The whole effect list is compared below, so it had to be emptied after the first cast.
    ASSERT_GE(Cast(bm->MakeBattleSkillInfo(target->tile, Row({"sk0024", 2, 0, 50, 1, 100, 1}), nullptr, false)), 0);
    EXPECT_EQ(view.effects, std::vector<std::string>{"Skill0024_e"});
}

}  // namespace
}  // namespace units_test
