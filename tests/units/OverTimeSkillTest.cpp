// Damage and heals over several turns, the ammunition refill and the shared damage: the first
// portion at once and one in each later turn, rows whose turns come to less than one, the
// lengthened good buffs and who shares a protected unit's hits.
#include "tests/units/SkillRig.h"

#include <cmath>

namespace units_test {
namespace {

// Casts skills through the rig and then plays turns, comparing HP after the cast with HP after the
// turns that follow. An order is given as a skill id and pairs of a value and a percent flag:
// first the turns, then the strength, then for sk0017 the turns it adds to good buffs. The
// strength is divided by the turns to get one portion, and since a portion also falls at the cast,
// one more is paid out than there are turns. The amounts on the ticker serve as a second witness
// beside HP.
class OverTimeSkillTest : public SkillRig {
protected:
    float Hp(const Command* u) const { return u->command_stat.armory_stat.hp; }
    // Collects the second parameter of the lines with this id, in the order they were written.
    // std::get throws if that parameter is not a float, so ask only for ids whose lines carry an
    // amount there.
    std::vector<float> Amounts(const std::string& id) const {
        std::vector<float> out;
        for (const auto& l : view.ticker)
            if (l.id == id) out.push_back(std::get<float>(l.params[1]));
        return out;
    }
};

// 30 percent over 3 turns makes portions of 10 percent, 100 HP. One falls at the cast and one in
// each of 3 turns, so HP runs 200, 300, 400, 500.
TEST_F(OverTimeSkillTest, AHealOverTimeHealsNowAndOnceInEachOfTheNextTurns) {
    for (const char* id : {"sk0021", "sk0025"}) {
        SCOPED_TRACE(id);
        view.ticker.clear();
        // Low enough that four heals end at 500, well under the maximum; a heal cut short there
        // would hide a wrong portion.
        companion->command_stat.armory_stat.hp = 100;
        ASSERT_GE(Cast(Order({id, 3, 0, 30, 1})), 0);
        EXPECT_FLOAT_EQ(Hp(companion), 200);
        std::vector<float> seen{Hp(companion)};
        // Plays one turn more than the skill lasts, to catch a fifth heal.
        for (int t = 0; t < 4; ++t) {
            EndTurn();
            seen.push_back(Hp(companion));
        }
        EXPECT_EQ(seen, (std::vector<float>{200, 300, 400, 500, 500}));
        const auto heals = Amounts("no0012");
        EXPECT_EQ(heals.size(), 4u) << "four heals in all";
        // Compared with a tolerance, because the portion comes from a float division.
        for (float heal : heals) EXPECT_NEAR(heal, 100, 1e-3);
        EXPECT_FALSE(companion->HasBuffId(id));
    }
}

TEST_F(OverTimeSkillTest, TheRefillFillsEveryArmedSlotAndOnlyTheOwnSideIsToldOfIt) {
    // A unit of the enemy side refills one of its own, whose middle slot is empty.
    const std::vector<RigWeapon> gapped{RigWeapon{}, RigWeapon{""}, RigWeapon{}};
    // The empty weapon id leaves slot 1 without a weapon. A refill that ran over the slots without
    // checking would trip here.
    Command* healed = Unit(Side::Enemy, Info("ch0016", gapped), Tile(3, 1), gapped);
    healed->command_stat.weapon_stat[0]->ammo = 0;
    healed->command_stat.weapon_stat[2]->ammo = 1;
    // Built straight from the manager, with target as the caster, as the order has to come from
    // the enemy side.
    auto order = bm->MakeBattleSkillInfo(target->tile, Row({"sk0021", 2, 0, 50, 1}), healed->tile, false);
    ASSERT_EQ(order->Target, healed);
    ASSERT_GE(Cast(order), 0);
    EXPECT_FLOAT_EQ(healed->command_stat.weapon_stat[0]->ammo, 5);
    EXPECT_FLOAT_EQ(healed->command_stat.weapon_stat[2]->ammo, 5);
    EXPECT_FALSE(healed->command_stat.weapon_stat[1].has_value());
    const auto ids = view.TickerIds();
    // The refill line is missing for the enemy side, although the slots above were filled.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "no0014"), 0);
    // 50 percent over 2 turns is 25 percent, 250 of 1000. The unit was at full HP, so the line
    // reports the portion and not the HP gained.
    EXPECT_EQ(Amounts("no0016"), std::vector<float>{250}) << "the line shows the portion, full HP or not";

    view.ticker.clear();
    ASSERT_GE(Cast(Order({"sk0021", 2, 0, 50, 1})), 0);
    EXPECT_EQ(view.TickerIds().front(), "no0014");
}

// At 60 percent over 3 turns a portion is a fifth of the caster's power. One at the cast and three
// later make 0.8 of the power, more than the 0.6 in the row.
TEST_F(OverTimeSkillTest, DamageOverTimeDealsThePowerSpreadOverItsTurnsOnceMoreThanItsTurns) {
    struct Case {
        const char* id;
        std::vector<Command*> hit;
        std::vector<Command*> spared;
        int shakes;
    };
    const Case cases[] = {
        // One impact shake per unit of the area, all in the same step.
        {"sk0013", {target, beside, behind}, {aircraft, caster, companion}, 3},
        // Only the army units of the other side.
        {"sk0016", {target, beside, behind}, {aircraft, caster, companion}, 0},
    };
    const float power = Power(*caster);
    ASSERT_GT(power, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Enough HP that no unit dies or stops at 0, which would cut the measured loss short. It
        // is reset for each row, since both skills hit the same units.
        for (Command* u : All()) u->command_stat.armory_stat.hp = u->max_hp = 20000;
        view.shakes = 0;
        ASSERT_GE(Cast(Order({c.id, 3, 0, 60, 1})), 0);
        EXPECT_EQ(view.shakes, c.shakes);
        const float portion = power * 0.6f / 3;
        for (Command* u : c.hit) EXPECT_NEAR(20000 - Hp(u), portion, 0.01) << u->CharId().view();
        EndTurns(c.id);
        for (Command* u : c.hit) EXPECT_NEAR(20000 - Hp(u), portion * 4, 0.05) << u->CharId().view();
        for (Command* u : c.spared) EXPECT_FLOAT_EQ(Hp(u), 20000) << u->CharId().view();
    }
}

// The portion is a division by the turns, so 0 would give an infinite amount and -1 would turn
// damage into healing. Such rows must leave HP and buffs alone but still finish their cast, or the
// turn would hang. One turn is the smallest row that works: 40 percent now and 40 percent again.
TEST_F(OverTimeSkillTest, ARowOfFewerThanOneTurnHasNoEffectOverTimeAndOneTurnDealsTheWholeTwice) {
    for (const char* id : {"sk0013", "sk0016", "sk0017", "sk0021", "sk0025"}) {
        for (int turns : {0, -1, 1}) {
            SCOPED_TRACE(std::string(id) + " over " + std::to_string(turns));
            // Room for a heal of the whole share, twice.
            for (Command* u : All()) {
                u->command_stat.armory_stat.hp = 2000;
                u->max_hp = 10000;
            }
            view.ticker.clear();
            ASSERT_GE(Cast(Order({id, turns, 0, 40, 1})), 0) << "the skill never handed the playback back";
            bool touched = false, buffed = false;
            for (Command* u : All()) {
                // Catches a division by 0 that reached HP, which a plain comparison with 2000
                // would not name.
                EXPECT_TRUE(std::isfinite(Hp(u))) << u->CharId().view();
                touched = touched || Hp(u) != 2000;
                buffed = buffed || u->HasBuffId(id);
            }
            EXPECT_EQ(touched, turns == 1);
            EXPECT_EQ(buffed, turns == 1);
            if (turns != 1) continue;
            // The damage skills change the target and the heals the companion, so the unit to
            // follow is picked by whose HP moved.
            Command* changed = Hp(target) != 2000 ? target : companion;
            const float after = Hp(changed);
            EndTurns(id);
            // Works for both signs: whatever the cast did to 2000, gain or loss, has to be doubled
            // at the end.
            EXPECT_NEAR(Hp(changed) - 2000, 2 * (after - 2000), 0.05) << "the portion once more in the next turn";
        }
    }
}

// Lengthening comes before the new heal is added; the other way round the fresh heal would get the
// 3 extra turns itself and stand at 5. Two casts bring the good buff from 2 to 8 turns and leave
// the bad one at 2.
TEST_F(OverTimeSkillTest, TheHealOnTheWholeSideLengthensGoodBuffsFirst) {
    auto good = Buff(BuffType1::Atk_Up, 0, "sk0001", 2);
    good->type02 = Define::BuffType2::Good;
    auto bad = Buff(BuffType1::Def_Down, 0, "sk0014", 2);
    bad->type02 = Define::BuffType2::Bad;
    companion->AddBuff(good);
    companion->AddBuff(bad);
    companion->command_stat.armory_stat.hp = 100;
    ASSERT_GE(Cast(Order({"sk0017", 2, 0, 40, 1, 3, 0})), 0);
    auto first = companion->FindBuff(BuffType1::Hp_Up);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->turn, 2);
    // A second use lengthens the first heal too, then replaces it.
    ASSERT_GE(Cast(Order({"sk0017", 2, 0, 40, 1, 3, 0})), 0);
    EXPECT_EQ(good->turn, 8);
    EXPECT_EQ(bad->turn, 2);
    // The first heal was lengthened to 5 and then replaced by a new one, so the count is 2 again
    // and there is a single heal buff.
    EXPECT_EQ(companion->FindBuff(BuffType1::Hp_Up)->turn, 2);
    EXPECT_EQ(std::count_if(companion->list_buff.begin(), companion->list_buff.end(),
                            [](const auto& b) { return b->type01 == BuffType1::Hp_Up; }),
              1);
    // 40 percent over 2 turns is 200 at each cast: 100 + 200 + 200.
    EXPECT_FLOAT_EQ(Hp(companion), 500);
    // Every living unit of the caster's side is healed, none of the other side.
    EXPECT_TRUE(caster->HasBuffId("sk0017"));
    EXPECT_FALSE(target->HasBuffId("sk0017"));
}

// The skill picks its unit by HP, not by an aimed tile. With 30 percent shared, a hit of 100 costs
// the companion 70, from 400 to 330, and the caster 30.
TEST_F(OverTimeSkillTest, TheWeakestUnitOfTheSidePassesAShareOfItsHitsToItsCompanions) {
    companion->command_stat.armory_stat.hp = 400;
    ASSERT_GE(Cast(Order({"sk0026", 2, 0, 30, 1})), 0);
    ASSERT_TRUE(companion->HasBuff(BuffType1::Damage_Share));
    EXPECT_FALSE(caster->HasBuff(BuffType1::Damage_Share));
    companion->Hit(HitOf(100, target));
    EXPECT_FLOAT_EQ(Hp(companion), 330);
    EXPECT_FLOAT_EQ(Hp(caster), 970) << "the only companion takes the whole share";

    // The caster protects itself when it is the weakest.
    caster->command_stat.armory_stat.hp = 100;
    ASSERT_GE(Cast(Order({"sk0026", 2, 0, 30, 1})), 0);
    EXPECT_TRUE(caster->HasBuff(BuffType1::Damage_Share));
}

}  // namespace
}  // namespace units_test
