// The attacks of the armory played on the stepped clock: when each shot leaves, when each hit
// lands with its share, and when the attack reports its end, for tanks, ships and aircraft; and
// that every order ends, with the damage actually applied, after its last impact.
#include "tests/units/UnitRig.h"

#include "battle/B_BattleManager.h"
#include "battle/HexTile.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "units/BaseArmory.h"
#include "units/armory/Plane.h"
#include "units/effects/BattleStage.h"
#include "units/effects/EffectPool.h"

#include <gtest/gtest.h>

#include <numeric>

namespace units_test {
namespace {

using Order = battle::Battle_Info;

// One moment of an attack. The name is filled for shots, and amount carries the damage of a hit or
// the total reported at the end; both stay empty or zero otherwise. The unit is the one the view
// was called with, so for a hit it is the unit that was struck.
struct Event {
    enum Kind { Shot, Hit, Miss, End } kind;
    double at;
    std::string name;
    float amount = 0;
    const Command* unit = nullptr;
};

// Writes the view calls of an attack into one list, in the order they arrive, each stamped with
// the stepped clock. Damage and miss texts also go to the base class, so its own recording keeps
// working beside the timeline.
class TimelineView : public RecordingView {
public:
    std::vector<Event> events;
    double t0 = 0;
    // Seconds since t0, which Fire sets just before StartAttack. Without Fire t0 stays 0 and the
    // times count from the clock's own zero.
    double Now() const { return engine::Time::timeAsDouble() - t0; }
    void Shot(Command& u, std::string_view p) override { events.push_back({Event::Shot, Now(), std::string(p), 0, &u}); }
    void DamageText(Command& u, const Damage_Info& d) override {
        RecordingView::DamageText(u, d);
        events.push_back({Event::Hit, Now(), {}, d.damage, &u});
    }
    void MissText(Command& u) override {
        RecordingView::MissText(u);
        events.push_back({Event::Miss, Now(), {}, 0, &u});
    }
    void AttackEnded(Command& u, float damage) override { events.push_back({Event::End, Now(), {}, damage, &u}); }

    // The pointers lead into events, so they hold until the list next grows or is cleared. Use
    // them after Fire has returned and before it is called again.
    std::vector<const Event*> Of(Event::Kind k) const {
        std::vector<const Event*> out;
        for (const auto& e : events)
            if (e.kind == k) out.push_back(&e);
        return out;
    }
    std::vector<double> Times(Event::Kind k) const {
        std::vector<double> out;
        for (const Event* e : Of(k)) out.push_back(e->at);
        return out;
    }
    // A null unit sums over all units; otherwise the events of that one unit are counted.
    float Sum(Event::Kind k, const Command* on = nullptr) const {
        float s = 0;
        for (const Event* e : Of(k))
            if (!on || e->unit == on) s += e->amount;
        return s;
    }
};

// The weapon values a test varies. Tests fill it by position, so a changed member order would
// silently change their meaning: {"wt0002", 1, 3} is size 1 with three muzzles, and detail keeps
// its default.
struct WeaponRow {
    std::string type = "wt0001";
    int size = 1;
    int muzzle_ea = 1;
    std::string detail = "dt_20001";
};

class ArmoryTest : public UnitRig {
protected:
    // Builds on the rig's own set-up, then puts the timeline in as the view and replaces the
    // damage factors. The timeline is a member of the fixture, so TearDown takes it out of
    // UnitView before the fixture goes.
    void SetUp() override {
        UnitRig::SetUp();
        units::UnitView::Set(&timeline);
        // Shots that always hit for their attack, without spread.
        store->List_DamageFactor = engine::List<DamageFactor_Info>::Empty();
        for (auto [name, value] : {std::pair{"n1", 1.0f}, {"n2", 100.0f}, {"n3", 0.0f}, {"n4", 1.0f}}) {
            DamageFactor_Info f;
            f.name = name;
            f.value = value;
            store->List_DamageFactor.push_back(battle_test::Row(f));
        }
        // The lower and upper factor of a weapon type are both 1, for example wt0001_min and
        // wt0001_max, so a roll between them has one outcome and the tests can compare shares
        // exactly.
        for (const char* t : {"wt0001", "wt0002", "wt0003", "wt0004"}) {
            for (auto [suffix, v] : {std::pair{"_min", 1.0f}, {"_max", 1.0f}}) {
                DamageFactor_Info f;
                f.name = std::string(t) + suffix;
                f.value = v;
                store->List_DamageFactor.push_back(battle_test::Row(f));
            }
        }
        BuildStage();
        units::BattleStage::Create(root->transform(), root->transform());
        controller->cur_step = battle::B_Controller::Step::StartBattle;
    }
    void TearDown() override {
        units::UnitView::Set(nullptr);
        UnitRig::TearDown();
    }

    // A unit of a branch with one weapon of the given row, never missing, on a tile.
    Command* Armed(Side side, const std::string& id, const std::string& property, WeaponRow row, battle::HexTile* at,
                   const std::string& armory = {}) {
        auto info = Info(id, {RigWeapon{row.type}}, property);
        // Info is given the weapon type alone, so a full row with size, muzzles and detail takes
        // the place of its first weapon here, before the unit is made from it.
        Weapon_Info w;
        w.id = "wp_" + id;
        w.wp_type_id = row.type;
        w.size = row.size;
        w.muzzle_ea = row.muzzle_ea;
        w.detail = row.detail;
        info->weapon_info[0] = battle_test::Row(w);
        if (!armory.empty()) {
            // The armory row is copied and wrapped anew instead of being changed in place, so
            // other holders of the old row keep their id.
            Armory_Info ar = *info->armory_info;
            ar.id = armory;
            info->armory_info = battle_test::Row(ar);
        }
        const std::vector<RigWeapon> weapons{RigWeapon{row.type, 300, 100, 3, 5, 1}};
        Command* u = Unit(side, info, at, weapons);
        // These two values belong to the unit as a target. Shots at it do not miss because its own
        // avoid is 0, which is why Target also builds its units through Armed.
        u->command_stat.armory_stat.avoid = 0;
        u->command_stat.armory_stat.def = 0;
        return u;
    }
    // An enemy that outlasts the attacks here: with 90000 hp it is still there for the last hit,
    // and a test can check its hp against 90000 minus the reported damage.
    Command* Target(const std::string& id, battle::HexTile* at) {
        Command* t = Armed(Side::Enemy, id, "ab0001", {}, at);
        t->command_stat.armory_stat.hp = t->max_hp = 90000;
        return t;
    }

    // Fires an order of the unit at a tile (the area when given) and plays it to its end.
    std::shared_ptr<Order> Fire(Command* by, battle::HexTile* at, std::vector<battle::HexTile*> area = {},
                                double seconds = 12) {
        auto order = bm->MakeBattleAttackInfo(*by, 0, at, false);
        // Without an area the order keeps the target tiles that MakeBattleAttackInfo gave it.
        if (!area.empty()) order->List_Target_Tile = area;
        // Cleared for each order, so a test that fires several times counts the events of the
        // latest one. Pointers taken earlier from Of are invalid from here on.
        timeline.events.clear();
        timeline.ticker.clear();
        by->NowAttack = true;
        by->ReadyAttack(order);
        // Taken after ReadyAttack, so the preparation is not part of the measured times and a shot
        // fired at once stands at 0.
        timeline.t0 = engine::Time::timeAsDouble();
        by->StartAttack(order);
        // Waits for the unit's release. A timeout marks the test as failed but does not stop it,
        // so the checks in the caller still run on what was recorded.
        EXPECT_TRUE(h.RunUntil([&] { return !by->NowAttack; }, seconds, "the end of the attack"));
        // Half a second more after the release, so that a late hit or a second end would still be
        // recorded and upset the counts.
        h.StepSeconds(0.5);
        return order;
    }

    // Expects evenly spaced times: with first 0.3 and step 0.1 the fifteenth, i = 14, is due at
    // 1.7. An empty list passes, so callers assert the count beforehand.
    static void ExpectEvery(const std::vector<double>& times, double first, double step, const char* what) {
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], first + step * static_cast<double>(i), 0.03) << what << " " << i;
    }
    // With no times it gives -1, which any end time exceeds, so a check against it means something
    // only together with a check of the hit count.
    static double Last(const std::vector<double>& v) { return v.empty() ? -1 : v.back(); }

    TimelineView timeline;
};

// Shots leave from 0 to 1.4 and land from 0.3 to 1.7; the end comes at 2.5, which is 0.8 s after
// the last impact.
TEST_F(ArmoryTest, ATankGunFiresFifteenShotsAndReportsTheWholeDamageAfterTheLast) {
    Command* tank = Armed(Side::Alians, "ch0001", "ab0001", {"wt0001", 1}, Tile(1, 2));
    Command* enemy = Target("ch0002", Tile(1, 0));
    Fire(tank, enemy->tile);
    const auto shots = timeline.Times(Event::Shot);
    const auto hits = timeline.Times(Event::Hit);
    ASSERT_EQ(shots.size(), 15u);
    ASSERT_EQ(hits.size(), 15u);
    ExpectEvery(shots, 0, 0.1, "shot");
    ExpectEvery(hits, 0.3, 0.1, "hit");
    for (const Event* e : timeline.Of(Event::Shot)) EXPECT_EQ(e->name, "GunBullet01");
    const auto ends = timeline.Of(Event::End);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0]->at, 2.5, 0.04);
    const float each = timeline.Of(Event::Hit)[0]->amount;
    EXPECT_GT(each, 0);
    for (const Event* e : timeline.Of(Event::Hit)) EXPECT_FLOAT_EQ(e->amount, each) << "equal shares";
    EXPECT_NEAR(ends[0]->amount, each * 15, 0.01f);
    EXPECT_NEAR(enemy->command_stat.armory_stat.hp, 90000 - ends[0]->amount, 0.05f);
    // Fifteen hits make a single ticker line. The check is an ASSERT because the next line reads
    // ticker[0].
    ASSERT_EQ(timeline.TickerIds(), std::vector<std::string>{"no0011"});
    EXPECT_NEAR(std::get<float>(timeline.ticker[0].params[3]), ends[0]->amount, 0.01f);
}

TEST_F(ArmoryTest, TankCannonShootTypesFireTheirShellsAtTheirTimes) {
    struct Case {
        const char* detail;
        size_t shells;
        double spacing;
        double end;
    };
    // For dt_20004 the five shells leave at 0, 0.5, 1.0, 1.5 and 2.0, the last lands at 2.3, and
    // the end is reported at 3.5. A single shell lands at 0.3 and ends at 1.0.
    const Case cases[] = {{"dt_20001", 1, 0, 1.0}, {"dt_20004", 5, 0.5, 3.5}, {"dt_20007", 1, 0, 1.0}};
    int n = 0;
    for (const Case& c : cases) {
        // Units of earlier cases stay on the field, so each case takes new ids and its own column:
        // the first fights in column 1, the third in column 3.
        Command* tank = Armed(Side::Alians, "ch01" + std::to_string(n), "ab0001", {"wt0002", 2, 1, c.detail}, Tile(n + 1, 2));
        Command* enemy = Target("ch02" + std::to_string(n), Tile(n + 1, 0));
        ++n;
        Fire(tank, enemy->tile);
        const auto shots = timeline.Times(Event::Shot);
        const auto hits = timeline.Of(Event::Hit);
        ASSERT_EQ(shots.size(), c.shells) << c.detail;
        ASSERT_EQ(hits.size(), c.shells) << c.detail;
        ExpectEvery(shots, 0, c.spacing, c.detail);
        ExpectEvery(timeline.Times(Event::Hit), 0.3, c.spacing, c.detail);
        const auto ends = timeline.Of(Event::End);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0]->at, c.end, 0.04) << c.detail;
        // The shells share the damage equally, so one hit times the number of shells gives the
        // reported total.
        EXPECT_NEAR(ends[0]->amount, hits[0]->amount * static_cast<float>(c.shells), 0.01f) << c.detail;
    }
}

TEST_F(ArmoryTest, ABallisticShellLandsOnTheTileAndTheAttackEndsOnlyOnceItHasLanded) {
    Command* tank = Armed(Side::Alians, "ch0001", "ab0001", {"wt0002", 3, 1, "dt_20011"}, Tile(1, 2));
    Command* enemy = Target("ch0002", Tile(1, 0));
    Fire(tank, enemy->tile);
    ASSERT_EQ(timeline.Of(Event::Shot).size(), 1u);
    const auto hits = timeline.Of(Event::Hit);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GT(hits[0]->at, 0.1) << "the shell flew its arc";
    const auto ends = timeline.Of(Event::End);
    ASSERT_EQ(ends.size(), 1u);
    // The flight time is left open. The end may not come before 1.0 nor before the impact,
    // whichever is later; the 0.001 allows for rounding.
    EXPECT_GE(ends[0]->at, std::max(1.0, hits[0]->at) - 0.001);
    EXPECT_FLOAT_EQ(ends[0]->amount, hits[0]->amount) << "the whole damage in one hit";
}

TEST_F(ArmoryTest, TankMissilesHitEveryUnitOfTheAreaAndEndAfterTheirLastImpact) {
    Command* tank = Armed(Side::Alians, "ch0001", "ab0001", {"wt0003"}, Tile(1, 2));
    std::vector<Command*> enemies{Target("ch0002", Tile(1, 0)), Target("ch0003", Tile(2, 0)), Target("ch0004", Tile(3, 0))};
    ASSERT_NE(Tile(4, 0), nullptr);
    // Tile (4, 0) holds no unit and stands third in the area, before the tile of the last enemy.
    // It must add no hit and no ticker line, and must not stop the tile after it from being
    // served.
    Fire(tank, Tile(2, 0), {Tile(1, 0), Tile(2, 0), Tile(4, 0), Tile(3, 0)});
    const auto shots = timeline.Times(Event::Shot);
    ASSERT_EQ(shots.size(), 5u);
    ExpectEvery(shots, 0, 0.3, "missile");
    for (const Event* e : timeline.Of(Event::Shot)) EXPECT_EQ(e->name, "MissileBullet02");
    ASSERT_EQ(timeline.Of(Event::Hit).size(), 15u) << "five missiles on each of three units";
    const auto ends = timeline.Of(Event::End);
    ASSERT_EQ(ends.size(), 1u);
    // The fifth missile leaves at 4 × 0.3 = 1.2 and lands 2.5 s later, at 3.7.
    EXPECT_NEAR(Last(timeline.Times(Event::Hit)), 1.2 + 2.5, 0.04);
    EXPECT_GE(ends[0]->at, Last(timeline.Times(Event::Hit))) << "no hit after the end";
    float total = 0;
    for (Command* e : enemies) {
        const float taken = timeline.Sum(Event::Hit, e);
        EXPECT_GT(taken, 0);
        total += taken;
    }
    // The end reports the damage of all three units together, while each ticker line below carries
    // that of one unit.
    EXPECT_NEAR(ends[0]->amount, total, 0.05f);
    // One line per unit with its own damage, in the order of the tiles, and no line of an earlier
    // record.
    ASSERT_EQ(timeline.TickerIds(), (std::vector<std::string>{"no0011", "no0011", "no0011"}));
    // The order of the area list with its empty tile left out.
    const std::vector<Command*> inTileOrder{enemies[0], enemies[1], enemies[2]};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::get<std::string>(timeline.ticker[i].params[1]), inTileOrder[i]->CharId().str());
        EXPECT_NEAR(std::get<float>(timeline.ticker[i].params[3]), timeline.Sum(Event::Hit, inTileOrder[i]), 0.05f);
    }
}

TEST_F(ArmoryTest, MissilesOfALayoutWithTwoMuzzlesLeaveFromTheMuzzlesItHas) {
    // ar0001 has two muzzles on its turret; the odd missiles ask for the third now and then.
    Command* tank = Armed(Side::Alians, "ch0001", "ab0001", {"wt0003"}, Tile(1, 2), "ar0001");
    // Guards the premise: with three muzzles in this layout the test would no longer reach the
    // case it is about.
    ASSERT_EQ(tank->_Armory_Class->muzzle.size(), 2u);
    Command* enemy = Target("ch0002", Tile(1, 0));
    // Several rounds, since the missing muzzle is not asked for each time. Fire clears the events,
    // so the counts are those of one round.
    for (int round = 0; round < 4; ++round) {
        Fire(tank, enemy->tile, {enemy->tile});
        EXPECT_EQ(timeline.Of(Event::Shot).size(), 5u);
        EXPECT_EQ(timeline.Of(Event::Hit).size(), 5u);
        ASSERT_EQ(timeline.Of(Event::End).size(), 1u);
    }
}

TEST_F(ArmoryTest, AMissileSalvoAfterAGunAttackPostsOnlyItsOwnLines) {
    Command* tank = Armed(Side::Alians, "ch0001", "ab0001", {"wt0001"}, Tile(1, 2));
    Command* enemy = Target("ch0002", Tile(1, 0));
    Fire(tank, enemy->tile);
    timeline.ticker.clear();
    // The same unit gets a missile row in place of its gun row, so whatever the gun attack left on
    // the unit or in the battle is still there when the salvo starts.
    Weapon_Info missile = *tank->command_info->weapon_info[0];
    missile.wp_type_id = "wt0003";
    tank->command_info->weapon_info[0] = battle_test::Row(missile);
    // Tile (2, 0) is empty, so an area of two tiles still gives one line.
    Fire(tank, enemy->tile, {Tile(1, 0), Tile(2, 0)});
    ASSERT_EQ(timeline.TickerIds(), std::vector<std::string>{"no0011"}) << "the unit of the area, not the gun's record";
    EXPECT_NEAR(std::get<float>(timeline.ticker[0].params[3]), timeline.Sum(Event::Hit, enemy), 0.05f);
}

TEST_F(ArmoryTest, AShipSalvoAndVolleySplitTheDamageOverTheirShells) {
    struct Case {
        const char* detail;
        std::vector<double> shots;
        double end;
    };
    // Three muzzles make the groups {0} and {0, 1}: a salvo fires them one by one 0.2 s apart,
    // a volley fires each group at once 0.3 s apart, three passes.
    const Case cases[] = {{"dt_20001", {0, 0.2, 0.4}, 1.6},
                          {"dt_20004", {0, 0.3, 0.3, 0.6, 0.9, 0.9, 1.2, 1.5, 1.5}, 2.8}};
    int n = 0;
    for (const Case& c : cases) {
        // The ship is on the enemy side and in the enemy row, which the ticker check at the end of
        // the loop depends on.
        Command* ship = Armed(Side::Enemy, "ch01" + std::to_string(n), "ab0002", {"wt0002", 1, 3, c.detail}, Tile(n + 1, 0));
        Command* own = Armed(Side::Alians, "ch02" + std::to_string(n), "ab0001", {}, Tile(n + 1, 2));
        // Target makes enemies, so the own unit gets its large hp by hand.
        own->command_stat.armory_stat.hp = own->max_hp = 90000;
        ++n;
        Fire(ship, own->tile);
        const auto shots = timeline.Times(Event::Shot);
        ASSERT_EQ(shots.size(), c.shots.size()) << c.detail;
        for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], c.shots[i], 0.03) << c.detail << " " << i;
        const auto hits = timeline.Of(Event::Hit);
        ASSERT_EQ(hits.size(), c.shots.size());
        const auto ends = timeline.Of(Event::End);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0]->at, c.end, 0.04) << c.detail;
        for (const Event* e : hits) EXPECT_NEAR(e->amount * static_cast<float>(hits.size()), ends[0]->amount, 0.05f);
        ASSERT_EQ(timeline.TickerIds(), std::vector<std::string>{"no0010"}) << "an enemy's attack names the own unit first";
        EXPECT_EQ(std::get<std::string>(timeline.ticker[0].params[0]), own->CharId().str());
    }
}

TEST_F(ArmoryTest, OrdersWithoutARoutineStillEndHavingDealtNothing) {
    struct Case {
        const char* what;
        const char* property;
        WeaponRow row;
    };
    // Each row pairs a branch with a weapon that fires nothing there. The order must still release
    // the unit and report one end, or the battle would wait for it.
    const Case cases[] = {
        {"tank gun of size 3", "ab0001", {"wt0001", 3}},
        {"tank cannon of no shoot type", "ab0001", {"wt0002", 1, 1, "dt_20012"}},
        {"ship ballistic cannon", "ab0002", {"wt0002", 1, 1, "dt_20011"}},
        {"ship missile", "ab0002", {"wt0003"}},
        {"ship cannon without salvo groups", "ab0002", {"wt0002", 1, 7, "dt_20001"}},
        {"aircraft gun of size 4", "ab0003", {"wt0001", 4}},
        {"aircraft bomb of size 6", "ab0003", {"wt0004", 6}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Runs over a copy, because RemoveUnit changes list_all_cmd. The tile's link is cleared
        // first, so the same two tiles are free for the next case.
        for (battle::BattleUnit* u : std::vector<battle::BattleUnit*>(bm->list_all_cmd)) {
            if (u->tile) u->tile->_command = nullptr;
            bm->RemoveUnit(u);
        }
        Command* unit = Armed(Side::Alians, "ch01" + std::to_string(n), c.property, c.row, Tile(2, 2));
        Command* enemy = Target("ch02" + std::to_string(n), Tile(2, 0));
        ++n;
        Fire(unit, enemy->tile);
        EXPECT_FALSE(unit->NowAttack) << c.what;
        EXPECT_TRUE(timeline.Of(Event::Shot).empty()) << c.what;
        EXPECT_TRUE(timeline.Of(Event::Hit).empty()) << c.what;
        const auto ends = timeline.Of(Event::End);
        ASSERT_NE(enemy->tile, nullptr);
        // A single end is required even with no shot, since ends[0] is read next.
        ASSERT_EQ(ends.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(ends[0]->amount, 0) << c.what << ": the damage applied, not the roll";
        EXPECT_FLOAT_EQ(enemy->command_stat.armory_stat.hp, 90000) << c.what;
    }
}

TEST_F(ArmoryTest, AnAircraftSortieFiresEachWeaponAndReleasesTheUnitAfterItsLastImpact) {
    struct Case {
        const char* what;
        WeaponRow row;
        size_t shots;
        size_t hitsPerUnit;
        const char* projectile;
    };
    // Here hits equal shots, as one enemy stands in the target area. A null projectile leaves the
    // names of the shots unchecked.
    const Case cases[] = {
        {"gun", {"wt0001", 2}, 5, 5, "GunBullet02"},
        {"cannon salvo", {"wt0002", 1, 3, "dt_20001"}, 3, 3, nullptr},
        {"cannon volley", {"wt0002", 1, 1, "dt_20004"}, 5, 5, nullptr},
        {"missiles", {"wt0003", 2}, 2, 2, "MissileBullet02"},
        {"small bombs", {"wt0004", 1}, 7, 7, "BombBullet01"},
        {"large bomb", {"wt0004", 5}, 1, 1, "BombBullet05"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh field for each sortie.
        for (battle::BattleUnit* u : std::vector<battle::BattleUnit*>(bm->list_all_cmd)) {
            if (u->tile) u->tile->_command = nullptr;
            bm->RemoveUnit(u);
        }
        Command* plane = Armed(Side::Alians, "ch01" + std::to_string(n), "ab0003", c.row, Tile(2, 2));
        Command* enemy = Target("ch02" + std::to_string(n), Tile(2, 0));
        ++n;
        h.StepFrames(2);  // the aircraft takes its home position
        auto* armory = dynamic_cast<units::Plane*>(plane->_Armory_Class);
        ASSERT_NE(armory, nullptr);
        // Read before the attack, once the aircraft has settled, as the point the return is
        // measured against.
        const engine::Vec3 home = armory->m_InitPos;
        Fire(plane, enemy->tile, {}, 10);
        const auto shots = timeline.Of(Event::Shot);
        ASSERT_EQ(shots.size(), c.shots) << c.what;
        if (c.projectile) {
            for (const Event* e : shots) EXPECT_EQ(e->name, c.projectile) << c.what;
        }
        // The first shot is more than a second after StartAttack, unlike the tank's, whose first
        // shot stands at 0.
        EXPECT_GT(shots[0]->at, 1.0) << c.what << ": fired after the climb-out";
        EXPECT_EQ(timeline.Of(Event::Hit).size(), c.hitsPerUnit) << c.what;
        const auto ends = timeline.Of(Event::End);
        ASSERT_EQ(ends.size(), 1u) << c.what;
        EXPECT_GE(ends[0]->at, Last(timeline.Times(Event::Hit))) << c.what;
        // Summed over all units struck, so the reported damage has to match what was shown as
        // hits.
        EXPECT_NEAR(ends[0]->amount, timeline.Sum(Event::Hit), 0.05f) << c.what;
        EXPECT_FALSE(plane->NowAttack);
        // Home again after the return.
        const engine::Vec3 at = plane->_Armory_Obj->transform()->localPosition();
        // Fire has run half a second past the release by now, and the position still gets a
        // tolerance of 0.5.
        EXPECT_NEAR(at.x, home.x, 0.5f) << c.what;
        EXPECT_NEAR(at.y, home.y, 0.5f) << c.what;
    }
}

TEST_F(ArmoryTest, ASortieWhoseFlightEndsBeforeItsWeaponKeepsTheUnitBusyUntilTheWeaponEnds) {
    Command* plane = Armed(Side::Alians, "ch0001", "ab0003", {"wt0001", 1}, Tile(1, 2));
    Command* enemy = Target("ch0002", Tile(1, 0));
    h.StepFrames(2);
    auto* armory = dynamic_cast<units::Plane*>(plane->_Armory_Class);
    // Ordered by hand instead of through Fire, because the test has to step in while the attack is
    // running. The timeline is not reset, so only counts are checked, not times.
    auto order = bm->MakeBattleAttackInfo(*plane, 0, enemy->tile, false);
    plane->NowAttack = true;
    plane->ReadyAttack(order);
    plane->StartAttack(order);
    // Waits until the weapon routine has started; ending the flight earlier would not be the
    // overlap meant here.
    ASSERT_TRUE(h.RunUntil([&] { return armory->isAttack; }, 5, "the weapon routine"));
    // The flight's budget runs out while the gun is still firing.
    armory->EndAttack();
    // Checked with no frame stepped in between, so EndAttack itself must not have released the
    // unit.
    EXPECT_TRUE(plane->NowAttack) << "shots are still on their way";
    ASSERT_TRUE(h.RunUntil([&] { return !plane->NowAttack; }, 5, "the end of the weapon"));
    // The flight and the weapon both come to an end, yet the attack is reported once.
    ASSERT_EQ(timeline.Of(Event::End).size(), 1u);
    EXPECT_EQ(timeline.Of(Event::Hit).size(), 5u) << "every shot landed before the release";
}

}  // namespace
}  // namespace units_test
