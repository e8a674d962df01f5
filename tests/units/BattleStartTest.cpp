// The one-time adjustments at the start of a battle and the passive skills put on at set-up.
#include "tests/units/UnitRig.h"

namespace units_test {
namespace {

// Most tests build a unit through UnitRig, call one start-of-battle step on it directly, then
// check both the live stats it left and the ticker lines it reported. No battle runs, so nothing
// but that call moves a stat. Rows a step looks up, such as medal effects and skills, go into the
// store before the unit is made.
class BattleStartTest : public UnitRig {
protected:
    // Fills only the first of the three effect slots; a test that wants more sets the others on
    // the returned row.
    static Weather_Info Weather(const std::string& wt, int param) {
        Weather_Info w;
        w.wt_id_1 = wt;
        w.param_1 = param;
        return w;
    }
    // Two amount pairs: a percent flag of 1 makes the amount a percentage, 0 makes it flat. The
    // second pair defaults to zero for abilities that need only one.
    static ArmorySA_Info SA(const std::string& id, int type, int pc1, int p1, int pc2 = 0, int p2 = 0) {
        ArmorySA_Info sa;
        sa.id = id;
        sa.type = type;
        sa.is_percent_1 = pc1;
        sa.param1 = p1;
        sa.is_percent_2 = pc2;
        sa.param2 = p2;
        return sa;
    }
    // Dereferences the optional slot, so it may be used only for a slot that holds a weapon.
    Weapon_Stat& W(Command& u, int i) { return *u.command_stat.weapon_stat[i]; }
};

TEST_F(BattleStartTest, WeatherLowersCriticalAndHitNeverBelowZeroAndDoublesCooldowns) {
    // The empty type makes slot 2 a slot without a weapon, which the effects must step over.
    const std::vector<RigWeapon> weapons{RigWeapon{}, RigWeapon{"wt0002"}, RigWeapon{""}};
    Command* unit = Unit(Side::Alians, Info("ch0001", weapons), nullptr, weapons);
    // With a cut of 10, 25 falls to 15, while 6 would go to -4 and stops at 0.
    W(*unit, 0).cri = 25;
    W(*unit, 1).cri = 6;
    W(*unit, 0).turn = 1;
    W(*unit, 1).turn = 2;
    Weather_Info w = Weather("wt0004", 10);
    w.wt_id_2 = "wt0010";
    w.wt_id_3 = "wt0008";  // acts during the turns, not here
    w.param_3 = 50;
    unit->ApplyWeaterEffect(w);
    EXPECT_FLOAT_EQ(W(*unit, 0).cri, 15);
    EXPECT_FLOAT_EQ(W(*unit, 1).cri, 0);
    EXPECT_FLOAT_EQ(W(*unit, 0).turn, 2);
    EXPECT_FLOAT_EQ(W(*unit, 1).turn, 4);
    EXPECT_FALSE(unit->command_stat.weapon_stat[2].has_value());
    // One line per effect, not per weapon: two weapons changed twice still give two lines. The
    // last parameter is the kind, 2 for a fall and 1 for a raise, so a longer cooldown is reported
    // as a raise.
    ASSERT_EQ(view.ticker.size(), 2u);
    EXPECT_EQ(view.ticker[0].id, "no0015");
    EXPECT_EQ(std::get<std::string>(view.ticker[0].params[1]), "st0008");
    EXPECT_EQ(std::get<int>(view.ticker[0].params[2]), 2);
    EXPECT_EQ(std::get<std::string>(view.ticker[1].params[1]), "st0011");
    EXPECT_EQ(std::get<int>(view.ticker[1].params[2]), 1);

    // Taking away -5 would lift hit to 55, so the unchanged 50 shows that the amount is checked
    // before it is used.
    W(*unit, 0).hit = 50;
    unit->ApplyWE("wt0005", -5);  // a negative parameter changes nothing
    EXPECT_FLOAT_EQ(W(*unit, 0).hit, 50);
}

TEST_F(BattleStartTest, NightRaisesHitByMedalAndSpecialAbilitiesOfTypeFive) {
    MedalEffect_Info nightSight;
    nightSight.id = "me5001";
    nightSight.is_add_type = 1;
    MedalEffect_Info other;
    other.id = "me4001";
    other.is_add_type = 1;
    // The medal carries only effect ids and amounts; whether an effect raises or lowers comes from
    // these rows. The second effect has a row too, so it is passed over for its id and not because
    // its lookup fails.
    store->List_MedalEffect = engine::List<MedalEffect_Info>({battle_test::Row(nightSight), battle_test::Row(other)});
    auto info = Info("ch0001", {RigWeapon{}});
    Medal_Info m;
    m.id = "md0007";
    m.me_id_1 = "me5001";
    m.is_percent_1 = 1;
    m.param1 = 20;
    m.me_id_2 = "me4001";  // not a night effect
    m.param2 = 99;
    info->medal01_info = battle_test::Row(m);
    // For a night ability the first pair goes to attack and the second to hit: here 10 % attack
    // and a flat 5 hit.
    info->list_sa_info.push_back(battle_test::Row(SA("sa0011", 5, 1, 10, 0, 5)));
    info->list_sa_info.push_back(battle_test::Row(SA("sa0012", 3, 0, 50)));  // not a night ability
    info->list_sa_info.push_back(battle_test::Row(SA("sa0013", 5, 0, 7, 0, 1)));
    Command* unit = Unit(Side::Enemy, info);
    unit->ApplyWeaterEffect(Weather("wt0011", 0));
    // Each step works on the value the last one left, with the medal first. Abilities before the
    // medal would give (50 + 5 + 1) + 20 % = 67.2 for hit.
    EXPECT_FLOAT_EQ(W(*unit, 0).hit, 66);   // 50 +20 % = 60, +5, +1
    EXPECT_FLOAT_EQ(W(*unit, 0).atk, 117);  // 100 +10 %, +7
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& l : view.ticker) lines.emplace_back(l.id, std::get<std::string>(l.params[1]));
    // The medal's hit line comes first, then each night ability reports hit (st0009) before attack
    // (st0007), although attack is its first pair. The skipped effect and ability add no line.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"no0018", "st0009"}, {"no0018", "st0009"}, {"no0018", "st0007"}, {"no0018", "st0009"}, {"no0018", "st0007"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(BattleStartTest, ANightMedalThatLowersHitIsAnnouncedAsAFall) {
    MedalEffect_Info blind;
    blind.id = "me5001";
    blind.is_add_type = 2;
    store->List_MedalEffect = engine::List<MedalEffect_Info>({battle_test::Row(blind)});
    auto info = Info("ch0001", {RigWeapon{}});
    Medal_Info m;
    m.id = "md0008";
    m.me_id_1 = "me5001";
    // The percent flag is left unset, so 10 is a flat amount: 50 - 10 = 40, where 10 % would leave
    // 45.
    m.param1 = 10;
    info->medal01_info = battle_test::Row(m);
    Command* unit = Unit(Side::Alians, info);
    unit->ApplyWeaterEffect(Weather("wt0011", 0));
    EXPECT_FLOAT_EQ(W(*unit, 0).hit, 40);
    ASSERT_EQ(view.ticker.size(), 1u);
    EXPECT_EQ(view.ticker[0].id, "no0015");
    EXPECT_EQ(std::get<int>(view.ticker[0].params[2]), 2) << "the medal's own kind: a fall";
}

TEST_F(BattleStartTest, TerrainEffectsByStatAndKind) {
    struct Case {
        const char* st;
        int kind, pct, param;
        // Each row sets one of these two member pointers and leaves the other null; the one that
        // is set says where the stat lives and is used both to prepare and to read it.
        float Armory_Stat::*armour;
        float Weapon_Stat::*weapon;
        float before, after;
    };
    // In these rows kinds 1 and 3 raise and kinds 2 and 4 lower. Speed runs the other way, since a
    // smaller value is the better one: a raise of 1 takes 3 to 2. Cooldown is not turned round, so
    // its raise takes 1 to 2.
    const Case cases[] = {
        {"st0010", 1, 0, 1, nullptr, &Weapon_Stat::speed, 3, 2},  // a raise fires earlier
        {"st0010", 2, 0, 1, nullptr, &Weapon_Stat::speed, 3, 4},
        {"st0005", 1, 1, 50, &Armory_Stat::def, nullptr, 10, 15},
        {"st0007", 2, 1, 10, nullptr, &Weapon_Stat::atk, 100, 90},
        {"st0008", 3, 0, 5, nullptr, &Weapon_Stat::cri, 0, 5},
        {"st0009", 4, 0, 5, nullptr, &Weapon_Stat::hit, 50, 45},
        {"st0011", 1, 0, 1, nullptr, &Weapon_Stat::turn, 1, 2},
        {"st0004", 1, 0, 100, &Armory_Stat::hp, nullptr, 1000, 1000},  // no change, still a line
    };
    for (const auto& c : cases) {
        // A new unit for each row keeps one row's change out of the next; the ticker is shared by
        // the units and has to be cleared as well.
        Command* unit = Unit(Side::Alians);
        if (c.armour) unit->command_stat.armory_stat.*c.armour = c.before;
        if (c.weapon) W(*unit, 0).*c.weapon = c.before;
        Terrain_Info t;
        t.id = "fd_test";
        t.is_percent = c.pct;
        t.param = c.param;
        // Terrain acts only on the branches flagged in its row; without this flag the call would
        // change nothing.
        t.is_ef_a = 1;
        TerrainEffect_Info te;
        te.st_id = c.st;
        te.is_add_type = c.kind;
        view.ticker.clear();
        unit->ApplyTerrainEffect(&t, &te);
        const float now = c.armour ? unit->command_stat.armory_stat.*c.armour : W(*unit, 0).*c.weapon;
        EXPECT_FLOAT_EQ(now, c.after) << c.st << " kind " << c.kind;
        ASSERT_EQ(view.ticker.size(), 1u) << c.st;
        // The kind is passed on as it stands: 3 and 4 are not folded into 1 and 2.
        EXPECT_EQ(std::get<int>(view.ticker[0].params[2]), c.kind);
    }
}

TEST_F(BattleStartTest, TerrainEvasionWidenedBySpecialAbility) {
    auto info = Info("ch0001", {RigWeapon{}});
    // The ability widens the terrain's amount, not the unit's own evasion: 10 becomes 15 and is
    // added to 10. Widening the total instead would give 20 + 50 % = 30.
    info->list_sa_info.push_back(battle_test::Row(SA("sa0016", 1, 1, 50)));
    Command* unit = Unit(Side::Alians, info);
    Terrain_Info t;
    t.param = 10;
    t.is_ef_a = 1;
    TerrainEffect_Info te;
    te.st_id = "st0006";
    te.is_add_type = 1;
    unit->ApplyTerrainEffect(&t, &te);
    EXPECT_FLOAT_EQ(unit->command_stat.armory_stat.avoid, 25);  // 10 + (10 + 50 %)
}

TEST_F(BattleStartTest, TerrainSkipsBranchesItDoesNotTouchAndTurnEffects) {
    Terrain_Info t;
    t.param = 5;
    t.is_ef_a = 1;
    t.is_ef_n = 0;
    TerrainEffect_Info te;
    te.st_id = "st0005";
    te.is_add_type = 1;
    // The same effect meets two branches, of which the row flags only the second: one def stays at
    // 10, the other goes to 15. The single ticker line shows that a skipped unit is passed over
    // silently.
    Command* navy = Unit(Side::Alians, Info("ch0001", {RigWeapon{}}, "ab0002"));
    Command* army = Unit(Side::Alians, Info("ch0002", {RigWeapon{}}, "ab0001"));
    navy->ApplyTerrainEffect(&t, &te);
    army->ApplyTerrainEffect(&t, &te);
    EXPECT_FLOAT_EQ(navy->command_stat.armory_stat.def, 10);
    EXPECT_FLOAT_EQ(army->command_stat.armory_stat.def, 15);
    EXPECT_EQ(view.ticker.size(), 1u);
    // An effect marked as a turn effect is left out here, and so is the stat id "0". The mark is
    // taken off again before the second call, so that call is refused for the id alone. Either one
    // getting through would make def 20 and add a line.
    te.is_turn = 1;
    army->ApplyTerrainEffect(&t, &te);
    te.is_turn = 0;
    te.st_id = "0";
    army->ApplyTerrainEffect(&t, &te);
    EXPECT_FLOAT_EQ(army->command_stat.armory_stat.def, 15);
    EXPECT_EQ(view.ticker.size(), 1u);
}

TEST_F(BattleStartTest, CounterattackChanceFromSpecialAbilities) {
    auto info = Info("ch0001", {RigWeapon{}});
    info->list_sa_info.push_back(battle_test::Row(SA("sa0030", 1, 1, 10)));
    info->list_sa_info.push_back(battle_test::Row(SA("sa0031", 1, 1, 5)));
    // This id does not count towards the chance: the other two add up to 10 % + 5 % = 0.15, and
    // with it the result would be 0.55.
    info->list_sa_info.push_back(battle_test::Row(SA("sa0029", 1, 1, 40)));
    Command* unit = Unit(Side::Alians, info);
    unit->ApplaySAInitEffect();
    EXPECT_FLOAT_EQ(unit->counter_attack_rate, 0.15f);
}

TEST_F(BattleStartTest, PassivesAtSetUpLeaveOutTheTriggeredOnes) {
    // The rows must exist before the unit, because set-up turns the learnt ids into markers.
    // sk1009 is left out there, as it waits for a number of turns without a hit.
    SkillRow("sk1004", 10, 1, 5);
    SkillRow("sk1009", 3, 0, 15, 1);
    SkillRow("sk1001", 20, 1);
    SkillRow("sk1005", 2, 0, 30, 1);
    auto info = Info("ch0001", {RigWeapon{}});
    Learn(*info, "sk1009");
    Learn(*info, "sk1004");
    Learn(*info, "sk1001");
    Learn(*info, "sk1001");  // learnt twice: one marker
    Learn(*info, "sk1005");
    // "0" stands for no skill and yields no marker.
    Learn(*info, "0");
    Command* unit = Unit(Side::Alians, info);
    std::vector<std::pair<BuffType1, float>> markers;
    for (const auto& b : unit->list_buff) {
        markers.emplace_back(b->type01, b->value);
        EXPECT_EQ(b->turn, Command::kPassiveTurns);
        EXPECT_EQ(b->type02, Define::BuffType2::None);
    }
    // Markers keep the order of learning. Percentages are stored as fractions, and sk1005 takes
    // its value from the second parameter: 30 becomes 0.3, while its first, 2, is not a
    // percentage.
    const std::vector<std::pair<BuffType1, float>> expected{
        {BuffType1::sk1004, 0.1f}, {BuffType1::sk1001, 0.2f}, {BuffType1::sk1005, 0.3f}};
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(markers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(markers[i].first, expected[i].first) << i;
        EXPECT_FLOAT_EQ(markers[i].second, expected[i].second) << i;
    }
    EXPECT_EQ(unit->list_buff[0]->id, "sk1004");
}

TEST_F(BattleStartTest, TheEverySoManyAttacksBonusNeedsAPeriod) {
    // The period is a static shared by all units, so no unit is needed. A period of 0 must answer
    // false before any division by it; with 3, the count 6 is a multiple and 7 is not.
    Command::s1007_param1 = 0;
    EXPECT_FALSE(Command::S1007BonusApplies(0));
    EXPECT_FALSE(Command::S1007BonusApplies(3));
    Command::s1007_param1 = 3;
    EXPECT_TRUE(Command::S1007BonusApplies(6));
    EXPECT_FALSE(Command::S1007BonusApplies(7));
}

}  // namespace
}  // namespace units_test
