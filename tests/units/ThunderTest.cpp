// Thunder weather on the stepped clock: by the weather's chance each unit, dead ones included, gets
// a strike at a second within the turn's orders, and the playback strikes it when the clock gets
// there; a chance of 0 never strikes and a turn without orders plans nothing.
#include "tests/units/UnitRig.h"

namespace {

using units_test::Command;

class ThunderTest : public units_test::UnitRig {
protected:
    void SetUp() override {
        UnitRig::SetUp();
        BuildStage();
        own = Unit(Side::Alians, "ch0001", Tile(2, 2));
        gunner = Unit(Side::Alians, "ch0002", Tile(3, 2));
        // Unarmed: it never answers, so only lightning changes the own units.
        enemy = Unit(Side::Enemy, Info("ch0011", {}), Tile(2, 1), {});
        dead = Unit(Side::Enemy, "ch0012", Tile(3, 1));
        dead->state = units_test::State::Dead;
    }
    void Weather(const char* thunder, int chance) {
        Weather_Info w;
        w.id = "wtt_storm";
        w.wt_id_3 = thunder;
        w.param_3 = chance;
        data->weather_info = battle_test::Row(w);
    }
    // Attacks of the own units on the enemy, due at 2 seconds and at `last`: the turn's clock
    // runs from 0 to `last`.
    void QueueOrders(float last) {
        gunner->GetWeaponStat(0)->speed = 2;
        own->GetWeaponStat(0)->speed = last;
        bm->list_battle.push_back(bm->MakeBattleAttackInfo(*gunner, 0, enemy->tile, true));
        bm->list_battle.push_back(bm->MakeBattleAttackInfo(*own, 0, enemy->tile, true));
    }

    Command* own = nullptr;
    Command* gunner = nullptr;
    Command* enemy = nullptr;
    Command* dead = nullptr;
};

TEST_F(ThunderTest, ACertainStrikeFallsOnEveryUnitWithinTheTurnsOrdersAndHitsWhenItsSecondComes) {
    Weather("wt0006", 100);
    QueueOrders(6);
    controller->SetThunderAttack();
    ASSERT_EQ(bm->list_tv.size(), 4u) << "dead units are drawn too";
    for (const auto& v : bm->list_tv) {
        EXPECT_GE(v.time, 1.0f);
        EXPECT_LE(v.time, 6.0f);
        EXPECT_EQ(v.damage, 300.0f);
    }
    const float strike =
        std::find_if(bm->list_tv.begin(), bm->list_tv.end(), [&](const auto& v) { return v.command == own; })->time;
    const float hp = own->command_stat.armory_stat.hp;
    bm->StartBattle();
    ASSERT_TRUE(h.RunUntil([&] { return battle::B_BattleManager::battle_time >= strike - 0.05f; }, 20, "just before"));
    EXPECT_EQ(own->command_stat.armory_stat.hp, hp);
    ASSERT_TRUE(h.RunUntil([&] { return battle::B_BattleManager::battle_time >= strike + 0.05f; }, 5, "just after"));
    EXPECT_LT(own->command_stat.armory_stat.hp, hp);
}

struct NoStrike {
    const char* name;
    const char* thunder;
    int chance;
    bool orders;
};

class ThunderNone : public ThunderTest, public ::testing::WithParamInterface<NoStrike> {};

TEST_P(ThunderNone, PlansNoStrike) {
    Weather(GetParam().thunder, GetParam().chance);
    if (GetParam().orders) QueueOrders(5);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        controller->random().Seed(seed);
        controller->SetThunderAttack();
    }
    EXPECT_TRUE(bm->list_tv.empty());
}

INSTANTIATE_TEST_SUITE_P(Weathers, ThunderNone,
                         ::testing::Values(NoStrike{"ChanceZero", "wt0006", 0, true},
                                           NoStrike{"NoThunderInTheThirdSlot", "wt0001", 100, true},
                                           NoStrike{"NoOrdersThisTurn", "wt0012", 100, false}),
                         [](const ::testing::TestParamInfo<NoStrike>& info) { return std::string(info.param.name); });

}  // namespace
