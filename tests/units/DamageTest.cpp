// The damage model on a seeded source: golden shots with their kind and damage for every ability
// and buff that takes part, the order of the random draws, the sure shots, the hit-chance labels
// and the critical cut-in.
#include "tests/units/UnitRig.h"

#include "battle/HexTile.h"
#include "battle/PlaybackView.h"
#include "engine/core/Random.h"

#include <functional>

namespace units_test {
namespace {

using Order = battle::Battle_Info;
using Kind = Damage_Info::Type;

// A free function rather than a fixture member, so that the setup lambdas below, which stand
// outside the class, can build buffs too.
std::shared_ptr<units::BaseBuff> MakeBuff(BuffType1 kind, float value, const std::string& id = "sk1000") {
    auto b = std::make_shared<units::BaseBuff>();
    b->id = id;
    b->type01 = kind;
    b->value = value;
    b->turn = 3;
    return b;
}

// The percent argument is a flag that says how param is read, not an amount. With sa0026, 30 and
// flag 0 take 30 points off 100, while 50 and flag 1 take off half.
ArmorySA_Info Ability(const std::string& id, int param, int percent = 0) {
    ArmorySA_Info sa;
    sa.id = id;
    sa.param1 = param;
    sa.is_percent_1 = percent;
    return sa;
}

// The members are public because the setup lambdas of the golden table get the fixture by
// reference and call Factor on it from outside.
class DamageTest : public UnitRig {
public:
    static constexpr uint32_t kSeed = 7;

    void SetUp() override {
        UnitRig::SetUp();
        // Starting from an empty list leaves the ten rows below as the whole factor table, so a
        // weapon type without rows here has no dice at all.
        store->List_DamageFactor = engine::List<DamageFactor_Info>::Empty();
        // Equal min and max take the chance out of the dice: wt0001 multiplies by 1 and wt0002 by
        // 2. wt0003 alone has a real range, for the test of the draws.
        for (auto [name, value] : {std::pair{"n1", 1.0f}, {"n2", 4.0f}, {"n3", 2.0f}, {"n4", 1.0f},
                                   {"wt0001_min", 1.0f}, {"wt0001_max", 1.0f}, {"wt0002_min", 2.0f}, {"wt0002_max", 2.0f},
                                   {"wt0003_min", 0.5f}, {"wt0003_max", 1.5f}}) {
            DamageFactor_Info f;
            f.name = name;
            f.value = value;
            store->List_DamageFactor.push_back(battle_test::Row(f));
        }
        // Eight rows: the enemy zone 0 to 3, the own zone 4 to 7.
        std::vector<int> cells;
        // Columns 1 to 4 get a zone value and the other five get 0. Shooter places units in those
        // same four columns.
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 9; ++col) cells.push_back(col >= 1 && col <= 4 ? (row < 4 ? 3 : 2) : 0);
        BuildMap(cells);
    }

public:
    // A name that is not in the table changes nothing and reports nothing, so a misspelt factor
    // leaves the test running on the old value.
    void Factor(const std::string& name, float value) {
        for (auto& row : store->List_DamageFactor)
            if (row->name == name) row->value = value;
    }
    // Builds a unit with a single weapon and puts it in the next column, counted from the units
    // already listed: the first stands in column 1, the fourth in column 4, the fifth in column 1
    // again.
    Command* Shooter(Side side, const std::string& type = "wt0001", int y = 4, const std::string& property = "ab0001") {
        const std::vector<RigWeapon> w{RigWeapon{type, 100, 50, 3, 5, 1}};
        Command* u = Unit(side, Info(side == Side::Alians ? "ch0001" : "ch0009", w, property),
                          Tile(1 + static_cast<int>(bm->list_all_cmd.size() % 4), y), w);
        // Zero does not rule a critical out: a critical roll of 0 still gives one, as the test of
        // the draws shows. The fixed seed keeps the plain rows at Hit.
        u->GetWeaponStat(0)->cri = 0;
        return u;
    }
    // With evasion 0 the share hit / (hit + evasion) is 50 / 50 = 1. The spread then runs from 1
    // to 1, and the golden damages come out as exact numbers.
    Command* Target(const std::string& property = "ab0001", int y = 1) {
        Command* t = Shooter(Side::Enemy, "wt0001", y, property);
        t->command_stat.armory_stat.def = 0;
        t->command_stat.armory_stat.avoid = 0;
        return t;
    }
    // Seeds again before the shot, so two calls in one test get the same rolls and can differ only
    // through what changed on the units in between.
    Damage_Info Shot(Command& a, Command& t, Order::Type type = Order::Type::Attack) {
        controller->random().Seed(kSeed);
        Order order;
        order.type = type;
        order.Attacker = &a;
        order.Weapon_Idx = 0;
        auto d = bm->MakeDamage(order, &t);
        EXPECT_TRUE(d.has_value());
        // The failed expectation above does not leave the function, so an empty result turns into
        // a default one instead of being read.
        return d.value_or(Damage_Info());
    }
};

// One row of the table. The setup runs after both units are built and before the shot, so it can
// overwrite the zeros that Shooter and Target wrote.
struct Golden {
    const char* name;
    std::function<void(DamageTest&, Command& a, Command& t)> setup;
    Kind kind;
    float damage;
    // The attacker's branch and the target's; the rows of the two.
    std::string targetProperty = "ab0001";
    // Rows 4 and 1 put the two units three rows apart, which the distance ability sa0023 depends
    // on. Rows 7 and 0 are the widest gap the map allows.
    int attackerRow = 4;
    int targetRow = 1;
    std::string weapon = "wt0001";
};

class GoldenShots : public DamageTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(GoldenShots, GiveTheirKindAndDamage) {
    const Golden& g = GetParam();
    Command* a = Shooter(Side::Alians, g.weapon, g.attackerRow);
    Command* t = Target(g.targetProperty, g.targetRow);
    g.setup(*this, *a, *t);
    const Damage_Info d = Shot(*a, *t);
    EXPECT_EQ(d.type, g.kind);
    // The tolerance is there for expected values such as 100 - 100 * 80 / 180, which have no exact
    // float form.
    EXPECT_NEAR(d.damage, g.damage, 1e-3);
    EXPECT_EQ(d.attacker, a);
    EXPECT_FALSE(d.isCA);
    ASSERT_NE(d.weapon_info, nullptr);
    EXPECT_EQ(d.weapon_info->wp_type_id, g.weapon);
}

auto None = [](DamageTest&, Command&, Command&) {};
auto Def = [](float def) { return [def](DamageTest&, Command&, Command& t) { t.command_stat.armory_stat.def = def; }; };
// The buff goes straight into list_buff, past AddBuff, so the row checks how the shot reads the
// buff and not how it is added.
auto AttackerBuff = [](BuffType1 kind, float value) {
    return [kind, value](DamageTest&, Command& a, Command&) { a.list_buff.push_back(MakeBuff(kind, value, "sk1000")); };
};
// The defence is written even when it is left out, as 0, which is what Target had set already.
auto AttackerAbility = [](ArmorySA_Info sa, float def = 0) {
    return [sa, def](DamageTest&, Command& a, Command& t) {
        a.command_info->list_sa_info.push_back(battle_test::Row(sa));
        t.command_stat.armory_stat.def = def;
    };
};
auto TargetAbility = [](ArmorySA_Info sa) {
    return [sa](DamageTest&, Command&, Command& t) { t.command_info->list_sa_info.push_back(battle_test::Row(sa)); };
};

// The attack is 100 throughout. Defence takes off 100 * def / (100 + def): 50 at 100, and 44.4 at
// the 80 that sa0025 leaves. sa0023 fits 10 points for each row short of seven, so 40 at three
// rows and 0 at seven. sa0027 comes off after the dice: 100 * 2 - 30 = 170, where the other order
// would give 140.
INSTANTIATE_TEST_SUITE_P(
    Table, GoldenShots,
    ::testing::Values(
        Golden{"Plain", None, Kind::Hit, 100}, Golden{"HalfThroughDefence100", Def(100), Kind::Hit, 50},
        Golden{"DefenceBrokenToMinus100TakesNothingOff", Def(-100), Kind::Hit, 100},
        Golden{"NeitherHitNorEvasionDealsNothing",
               [](DamageTest&, Command& a, Command&) { a.GetWeaponStat(0)->hit = 0; }, Kind::Hit, 0},
        Golden{"SecondWeaponTypeDice", None, Kind::Hit, 200, "ab0001", 4, 1, "wt0002"},
        Golden{"UnknownWeaponTypeDealsNothing", None, Kind::Hit, 0, "ab0001", 4, 1, "wt0009"},
        Golden{"Critical",
               [](DamageTest&, Command& a, Command&) { a.GetWeaponStat(0)->cri = 50; }, Kind::Cri, 200},
        Golden{"CriticalNeverBelowANormalHit",
               [](DamageTest& f, Command& a, Command&) {
                   // A tiny critical value against two large factors would push the critical below
                   // a normal hit. The kind is still Cri, but the damage stays at the 100 of the
                   // plain shot.
                   a.GetWeaponStat(0)->cri = 1;
                   f.Factor("n2", 100);
                   f.Factor("n3", 100);
               },
               Kind::Cri, 100},
        Golden{"Invincible", [](DamageTest&, Command&, Command& t) { t.AddBuff(MakeBuff(BuffType1::Invincible, 0)); },
               Kind::Invincible, 0},
        Golden{"SureLookingShotAgainstHugeEvasionMisses",
               [](DamageTest&, Command& a, Command& t) {
                   a.GetWeaponStat(0)->hit = 1;
                   t.command_stat.armory_stat.avoid = 10000;
               },
               Kind::Miss, 0},
        Golden{"sa0023ThreeRowsApart", AttackerAbility(Ability("sa0023", 10)), Kind::Hit, 140},
        Golden{"sa0023SevenRowsApart", AttackerAbility(Ability("sa0023", 10)), Kind::Hit, 100, "ab0001", 7, 0},
        Golden{"sa0023Percent", AttackerAbility(Ability("sa0023", 5, 1)), Kind::Hit, 120},
        Golden{"sa0025PiercesDefence", AttackerAbility(Ability("sa0025", 20), 100), Kind::Hit, 100 - 100 * 80.0f / 180},
        Golden{"sa0025NegativeChangesNothing", AttackerAbility(Ability("sa0025", -20), 100), Kind::Hit, 50},
        Golden{"sa0025NeverBelowZero", AttackerAbility(Ability("sa0025", 500), 100), Kind::Hit, 100},
        Golden{"sa0026BluntsGuns", TargetAbility(Ability("sa0026", 30)), Kind::Hit, 70},
        Golden{"sa0026Percent", TargetAbility(Ability("sa0026", 50, 1)), Kind::Hit, 50},
        Golden{"sa0027LeavesGunsAlone", TargetAbility(Ability("sa0027", 30)), Kind::Hit, 100},
        Golden{"sa0027BluntsCannons", TargetAbility(Ability("sa0027", 30)), Kind::Hit, 170, "ab0001", 4, 1, "wt0002"},
        Golden{"sk1009", AttackerBuff(BuffType1::sk1009, 0.2f), Kind::Hit, 120},
        Golden{"AntiAirOnAir", AttackerBuff(BuffType1::Add_Damage_AF, 0.5f), Kind::Hit, 150, "ab0003"},
        Golden{"AntiAirOnGround", AttackerBuff(BuffType1::Add_Damage_AF, 0.5f), Kind::Hit, 100},
        Golden{"sk1001OnStunned",
               [](DamageTest& f, Command& a, Command& t) {
                   // Calls the lambda that the shared helper returns, then adds the state this row
                   // needs on top of the buff.
                   AttackerBuff(BuffType1::sk1001, 0.3f)(f, a, t);
                   t.state = State::Stun;
               },
               Kind::Hit, 130},
        Golden{"sk1001OnTheUnstunned", AttackerBuff(BuffType1::sk1001, 0.3f), Kind::Hit, 100},
        Golden{"sk1002PileUp",
               [](DamageTest& f, Command& a, Command& t) {
                   AttackerBuff(BuffType1::sk1002, 0.1f)(f, a, t);
                   // Five piled-up attacks at 0.1 take half of the defence of 100 away. The 50
                   // left take off 100 * 50 / 150 = 33.3, so 66.7 remain.
                   a.attack_pileup_count = 5;
                   t.command_stat.armory_stat.def = 100;
               },
               Kind::Hit, 100 - 100 * 50.0f / 150},
        Golden{"sk1004Kills",
               [](DamageTest& f, Command& a, Command& t) {
                   AttackerBuff(BuffType1::sk1004, 0.1f)(f, a, t);
                   // Two kills at 0.1 add 20 percent, so 100 becomes 120.
                   a.kill_count = 2;
               },
               Kind::Hit, 120},
        Golden{"sk1007OnItsCount",
               [](DamageTest& f, Command& a, Command& t) {
                   AttackerBuff(BuffType1::sk1007, 0.5f)(f, a, t);
                   // This is a static member and keeps its value after the test, so both sk1007
                   // rows set it themselves instead of relying on their order.
                   Command::s1007_param1 = 3;
                   a.attack_count = 3;
               },
               Kind::Hit, 150},
        Golden{"sk1007OffItsCount",
               [](DamageTest& f, Command& a, Command& t) {
                   AttackerBuff(BuffType1::sk1007, 0.5f)(f, a, t);
                   Command::s1007_param1 = 3;
                   // One attack past the count of 3, and the bonus is gone.
                   a.attack_count = 4;
               },
               Kind::Hit, 100},
        Golden{"sk1008OnNavy", AttackerBuff(BuffType1::sk1008, 0.5f), Kind::Hit, 150, "ab0002"},
        Golden{"sk1011OnNavy", AttackerBuff(BuffType1::sk1011, 0.5f), Kind::Hit, 100, "ab0002"},
        Golden{"sk1011OnAir", AttackerBuff(BuffType1::sk1011, 0.5f), Kind::Hit, 150, "ab0003"},
        Golden{"sk1013StunnedTargetHardens",
               [](DamageTest&, Command&, Command& t) {
                   // The stunned target's defence grows by half, from 100 to 150, which takes off
                   // 100 * 150 / 250 = 60 and leaves 40.
                   t.list_buff.push_back(MakeBuff(BuffType1::sk1013, 0.5f, "sk1013"));
                   t.state = State::Stun;
                   t.command_stat.armory_stat.def = 100;
               },
               Kind::Hit, 40},
        Golden{"sk1005AgainstTheTypeLastHit",
               [](DamageTest&, Command&, Command& t) {
                   t.list_buff.push_back(MakeBuff(BuffType1::sk1005, 0.25f, "sk1005"));
                   // The buff compares this with the type of the incoming weapon, wt0001 by
                   // default. On a match a quarter comes off, and the next row shows that wt0002
                   // changes nothing.
                   t.hit_wp_type_id = "wt0001";
               },
               Kind::Hit, 75},
        Golden{"sk1005AgainstAnotherType",
               [](DamageTest&, Command&, Command& t) {
                   t.list_buff.push_back(MakeBuff(BuffType1::sk1005, 0.25f, "sk1005"));
                   t.hit_wp_type_id = "wt0002";
               },
               Kind::Hit, 100}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

// A second generator with the same seed repeats the draws beside the real one. One draw too many,
// too few or out of order puts the two out of step, and the following shots stop matching.
TEST_F(DamageTest, TheDrawsComeInTheirOrderHitSpreadDiceCritical) {
    Command* a = Shooter(Side::Alians, "wt0003");
    Command* t = Target();
    t->command_stat.armory_stat.avoid = 50;  // a = 0.5: a miss below 26 of 100
    controller->random().Seed(kSeed);
    engine::RandomGenerator replica(kSeed);
    Order order;
    order.Attacker = a;
    int misses = 0;
    for (int shot = 0; shot < 400; ++shot) {
        const auto d = bm->MakeDamage(order, t);
        ASSERT_TRUE(d.has_value());
        const int roll = replica.Range(0, 100);
        // A miss uses up one draw. The replica must skip the other three here as well, or it would
        // run ahead of the model.
        if (roll <= 25) {
            ++misses;
            EXPECT_EQ(d->type, Kind::Miss) << shot;
            continue;
        }
        // The lower bound is the share a = 50 / (50 + 50), so a more evasive target also widens
        // the spread downwards.
        const float spread = replica.Range(0.5f, 1.0f);
        const float dice = replica.Range(0.5f, 1.5f);
        // This draw is made even though the weapon's critical value is 0, and a 0 still counts as
        // a critical.
        const int critical = replica.Range(0, 100);
        EXPECT_EQ(d->type, critical == 0 ? Kind::Cri : Kind::Hit) << shot;
        // The share a also scales the damage itself: with a spread of 0.8 and dice of 1.2 the
        // result is 0.8 * 50 * 1.2 = 48. Both kinds share this check, as a critical with value 0
        // falls back to the normal hit.
        EXPECT_FLOAT_EQ(d->damage, spread * (0.5f * 100) * dice) << shot;
    }
    // 26 rolls of 100 miss, about 104 of 400 shots. The bounds of 72 and 136 leave room for
    // chance.
    EXPECT_GT(misses, 400 * 18 / 100);
    EXPECT_LT(misses, 400 * 34 / 100);
}

TEST_F(DamageTest, ACounterattackAlwaysHitsAndSaysSo) {
    Command* a = Shooter(Side::Enemy);
    Command* t = Target();
    a->GetWeaponStat(0)->hit = 1;
    t->command_stat.armory_stat.avoid = 10000;
    // Several seeds, because with a single one a hit could be luck of the roll.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        controller->random().Seed(seed);
        Order order;
        order.type = Order::Type::CounterAttack;
        order.Attacker = a;
        const auto d = bm->MakeDamage(order, t);
        ASSERT_TRUE(d.has_value());
        EXPECT_NE(d->type, Kind::Miss);
        EXPECT_TRUE(d->isCA);
    }
}

TEST_F(DamageTest, ASureShotBuffIsSpentAndStacksWithTheOthers) {
    Command* a = Shooter(Side::Alians);
    Command* t = Target();
    a->GetWeaponStat(0)->hit = 1;
    t->command_stat.armory_stat.avoid = 10000;
    // sk1012 is what makes the shot sure. sk1009 is there to show that spending one buff leaves
    // the other in place.
    a->AddBuff(Buff(BuffType1::sk1012, 0.1f, "sk1012"));
    a->AddBuff(Buff(BuffType1::sk1009, 0.2f, "sk1009"));
    const Damage_Info d = Shot(*a, *t);
    EXPECT_NE(d.type, Kind::Miss) << "sure despite the evasion";
    EXPECT_FALSE(a->HasBuff(BuffType1::sk1012));
    EXPECT_TRUE(a->HasBuff(BuffType1::sk1009));
    // The roll is the same as in the first shot, so the miss can come only from the missing
    // sk1012.
    EXPECT_EQ(Shot(*a, *t).type, Kind::Miss) << "spent";
}

TEST_F(DamageTest, AMissByATrainedCommanderGivesOneSureShotBuff) {
    // The skill row exists from the start, so the first miss without a buff is due to the
    // commander not having learnt it.
    SkillRow("sk1012", 30, 1);
    Command* a = Shooter(Side::Alians);
    Command* t = Target();
    a->GetWeaponStat(0)->hit = 1;
    t->command_stat.armory_stat.avoid = 10000;
    EXPECT_EQ(Shot(*a, *t).type, Kind::Miss);
    EXPECT_FALSE(a->HasBuffId("sk1012")) << "not learnt";
    Learn(*a->command_info, "sk1012");
    EXPECT_EQ(Shot(*a, *t).type, Kind::Miss);
    EXPECT_TRUE(a->HasBuffId("sk1012"));
    a->GetWeaponStat(0)->hit = 0;  // keeps missing without using the buff up? a sure shot hits: clear it first
    // Counted while the sk1012 buff is still held. The next two lines swap one buff for another,
    // so the same count after the miss means that none was added.
    const size_t buffs = a->list_buff.size();
    a->RemoveBuff(a->FindBuff(BuffType1::sk1012));
    // The id blocks a second grant, while the kind sk1009 does not make the shot sure, so the unit
    // can go on missing.
    a->AddBuff(Buff(BuffType1::sk1009, 0.1f, "sk1012"));  // a buff of that id, another kind
    EXPECT_EQ(Shot(*a, *t).type, Kind::Miss);
    EXPECT_EQ(a->list_buff.size(), buffs) << "no second buff while one of that id is held";
}

TEST_F(DamageTest, OnlyAnOwnCriticalShowsTheCutIn) {
    struct Cuts : battle::PlaybackView {
        std::vector<const battle::BattleUnit*> cut;
        void AttackCut(const battle::BattleUnit& u) override { cut.push_back(&u); }
    } cuts;
    battle::PlaybackView::Set(&cuts);
    Command* own = Shooter(Side::Alians);
    Command* enemy = Shooter(Side::Enemy);
    own->GetWeaponStat(0)->cri = enemy->GetWeaponStat(0)->cri = 50;
    // Neither unit came from Target, so the evasion has to be cleared here for the same seeded hit
    // to work in both directions.
    enemy->command_stat.armory_stat.avoid = own->command_stat.armory_stat.avoid = 0;
    EXPECT_EQ(Shot(*own, *enemy).type, Kind::Cri);
    EXPECT_EQ(Shot(*enemy, *own).type, Kind::Cri);
    // The view is a local object behind a global pointer, so it is taken out before the function
    // ends.
    battle::PlaybackView::Set(nullptr);
    EXPECT_EQ(cuts.cut, std::vector<const battle::BattleUnit*>{own});
}

TEST_F(DamageTest, HitChanceLabelsShowOverLivingEnemiesOnly) {
    struct Labels : RecordingView {
        std::vector<std::pair<Command*, float>> shown;
        int hidden = 0;
        void ShowAccuracy(Command& u, float p) override { shown.push_back({&u, p}); }
        void HideAccuracy(Command&) override { ++hidden; }
    } labels;
    units::UnitView::Set(&labels);
    Command* own = Shooter(Side::Alians);
    Command* evasive = Target();
    Command* still = Target();
    Command* dead = Target();
    evasive->command_stat.armory_stat.avoid = 50;
    dead->state = State::Dead;
    Weapon_Stat w;
    w.hit = 50;
    bm->ShowEnemyAccuracy(w);
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(labels.shown.size(), 2u);
    EXPECT_EQ(labels.shown[0].first, evasive);
    // Equal hit and evasion show 75, not 50. This agrees with the draws, where 26 of the 100 rolls
    // miss at the same values.
    EXPECT_FLOAT_EQ(labels.shown[0].second, 75);
    EXPECT_FLOAT_EQ(labels.shown[1].second, 100);
    w.hit = 0;
    labels.shown.clear();
    still->command_stat.armory_stat.avoid = 0;
    bm->ShowEnemyAccuracy(w);
    EXPECT_FLOAT_EQ(labels.shown[1].second, 100) << "neither hit nor evasion: not a division by 0";
    bm->HideAccuracy();
    // Two, not four: the dead enemy and the own unit got no label and are not asked to hide one.
    EXPECT_EQ(labels.hidden, 2);
    (void)own;
    units::UnitView::Set(&view);
}

TEST_F(DamageTest, NoTargetNoResultAndNoDraw) {
    Command* a = Shooter(Side::Alians);
    Order order;
    order.Attacker = a;
    controller->random().Seed(kSeed);
    EXPECT_FALSE(bm->MakeDamage(order, nullptr).has_value());
    engine::RandomGenerator replica(kSeed);
    // The next raw number equals the first one of a fresh generator, so the refused call has not
    // moved the random sequence on.
    EXPECT_EQ(controller->random().NextRaw(), replica.NextRaw());
}

}  // namespace
}  // namespace units_test
