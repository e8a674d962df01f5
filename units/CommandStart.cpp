// The one-time adjustments of a unit at the start of a battle: its passive skills, the weather,
// the terrain of its tile, its special abilities and its medals.
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "units/Command.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <cmath>

namespace units {

namespace {

using Define::Amisc::CalcValue;
using Define::Amisc::GetLocalizedString;
using Define::Localized;

// The passives put on at set-up; sk1009 and sk1012 are triggered later.
bool AddedAtSetUp(const std::string& id) {
    static const char* const ids[] = {"sk1000", "sk1001", "sk1002", "sk1003", "sk1004", "sk1005",
                                      "sk1006", "sk1007", "sk1008", "sk1010", "sk1011", "sk1013"};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

// Passives run in the order of list_tta_info, with null entries skipped. An id listed twice runs
// twice, and without command_info nothing runs.
void Command::AddPassiveBuff() {
    if (!command_info) return;
    for (const auto& tta : command_info->list_tta_info)
        if (tta && AddedAtSetUp(tta->skill_id)) RunPassive(tta->skill_id);
}

// The three slots apply in turn, each to the stats the one before it left, so the same id in two
// slots takes effect twice.
void Command::ApplyWeaterEffect(const Weather_Info& weather) {
    ApplyWE(weather.wt_id_1, weather.param_1);
    ApplyWE(weather.wt_id_2, weather.param_2);
    ApplyWE(weather.wt_id_3, weather.param_3);
}

// An id other than the four tested here changes no stat and posts no line. The ticker line is
// posted even when a weapon slot is empty or the stat did not move.
void Command::ApplyWE(const std::string& wt_id, int param) {
    UnitView& view = UnitView::Get();
    auto weatherLine = [&](const char* stat, int kind) {
        view.Ticker(SideId("no0015", "no0018"),
                    {CharId(), std::string(stat), kind, GetLocalizedString(Localized::WEATHER_EFF, wt_id, false)});
    };
    auto lower = [&](float Weapon_Stat::*field) {
        for (int i = 0; i < 3; ++i) {
            Weapon_Stat* w = GetWeaponStat(i);
            if (!w) continue;
            // A negative parameter changes nothing; the stat never falls below 0.
            const float drop = std::min(-CalcValue(2, 0, param, w->*field), w->*field);
            // The cut is capped at the stat itself: on a stat of 20, a CalcValue result of -30
            // gives min(30, 20) = 20 and leaves 0, while -5 leaves 15.
            if (drop > 0) w->*field -= drop;
        }
    };
    if (wt_id == "wt0004") {
        lower(&Weapon_Stat::cri);
        weatherLine("st0008", 2);
    } else if (wt_id == "wt0005") {
        lower(&Weapon_Stat::hit);
        weatherLine("st0009", 2);
    } else if (wt_id == "wt0010") {
        for (int i = 0; i < 3; ++i)
            if (Weapon_Stat* w = GetWeaponStat(i)) w->turn *= 2;
        weatherLine("st0011", 1);
    } else if (wt_id == "wt0011") {
        // This leaves the whole branch, so the special abilities below are not applied either.
        if (!command_info) return;
        for (const auto& slot : MedalEffects(*command_info, "me5001")) {
            // CalcValue is given the current hit, so a second matching slot works on the value the
            // first one left.
            for (int i = 0; i < 3; ++i)
                if (Weapon_Stat* w = GetWeaponStat(i)) w->hit += CalcValue(slot.is_add_type, slot.is_percent, slot.param, w->hit);
            // One line goes out per matching slot, so a medal with the effect in both slots is
            // announced twice.
            BroadCast_Night(slot.medal_id, slot.is_add_type);
        }
        for (const ArmorySA_Info* sa : SpecialAbilities(nullptr)) {
            if (sa->type != 5) continue;
            for (int i = 0; i < 3; ++i) {
                if (Weapon_Stat* w = GetWeaponStat(i)) {
                    // The ability's first parameter pair belongs to attack and its second to hit,
                    // both as kind 1.
                    w->atk += CalcValue(1, sa->is_percent_1, sa->param1, w->atk);
                    w->hit += CalcValue(1, sa->is_percent_2, sa->param2, w->hit);
                }
            }
            const std::string name = GetLocalizedString(Localized::AR_SA, sa->id, false);
            view.Ticker(SideId("no0015", "no0018"), {CharId(), std::string("st0009"), 1, name});
            view.Ticker(SideId("no0015", "no0018"), {CharId(), std::string("st0007"), 1, name});
        }
    }
}

void Command::BroadCast_Night(const std::string& medal_id, int kind) {
    // The medal's own kind says whether night sight rose or fell.
    UnitView::Get().Ticker(SideId("no0015", "no0018"), {CharId(), std::string("st0009"), kind,
                                                        GetLocalizedString(Localized::MEDAL, medal_id, false)});
}

void Command::ApplyTerrainEffect(const Terrain_Info* terrain, const TerrainEffect_Info* te) {
    // A stat id of "0" or a nonzero is_turn ends the call before any stat or ticker is touched.
    if (!terrain || !te || te->st_id == "0" || te->is_turn != 0) return;
    // With no character row the property stays empty, none of the three flag tests can match, and
    // the terrain effect applies.
    const std::string property = command_info && command_info->char_info ? command_info->char_info->property_id : "";
    if ((property == "ab0001" && terrain->is_ef_a == 0) || (property == "ab0002" && terrain->is_ef_n == 0) ||
        (property == "ab0003" && terrain->is_ef_af == 0))
        return;
    const int kind = te->is_add_type;
    const int pct = terrain->is_percent;
    const int p = terrain->param;
    Armory_Stat& armour = command_stat.armory_stat;
    auto weapons = [&](float Weapon_Stat::*field, float sign) {
        for (int i = 0; i < 3; ++i)
            if (Weapon_Stat* w = GetWeaponStat(i)) w->*field += sign * CalcValue(kind, pct, p, w->*field);
    };
    const std::string& st = te->st_id;
    if (st == "st0005") {
        armour.def += CalcValue(kind, pct, p, armour.def);
    } else if (st == "st0006") {
        // Each sa0016 ability raises the terrain's parameter itself before avoid is computed, and
        // the next one builds on the raised figure. The result is cut toward zero to an integer
        // for CalcValue: 19.5 is passed as 19 and -19.5 as -19.
        float widened = static_cast<float>(p);
        for (const ArmorySA_Info* sa : SpecialAbilities("sa0016"))
            widened += CalcValue(1, sa->is_percent_1, sa->param1, widened);
        armour.avoid += CalcValue(kind, pct, static_cast<int>(std::trunc(widened)), armour.avoid);
    } else if (st == "st0007") {
        weapons(&Weapon_Stat::atk, 1);
    } else if (st == "st0008") {
        weapons(&Weapon_Stat::cri, 1);
    } else if (st == "st0009") {
        weapons(&Weapon_Stat::hit, 1);
    } else if (st == "st0010") {
        // A raise of speed makes the weapon fire earlier.
        weapons(&Weapon_Stat::speed, -1);
    } else if (st == "st0011") {
        weapons(&Weapon_Stat::turn, 1);
    }
    UnitView::Get().Ticker(SideId("no0015", "no0018"),
                           {CharId(), st, kind, GetLocalizedString(Localized::TERRAIN_NAME, terrain->id, false)});
}

// The base handed to CalcValue is the constant 1, not the current rate, so several abilities add
// up without compounding. The rate is only added to here, so a second call would raise it again.
void Command::ApplaySAInitEffect() {
    for (const ArmorySA_Info* sa : SpecialAbilities(nullptr))
        if (sa->id == "sa0030" || sa->id == "sa0031") counter_attack_rate += CalcValue(1, sa->is_percent_1, sa->param1, 1);
}

}  // namespace units
