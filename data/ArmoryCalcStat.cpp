/*
 * Computes the stats of one armory unit in two stages. SetInfo gathers the level, reinforcement,
 * ability and weapon rows from the tables; then SetStat writes the base values and CalculateStat
 * adds the reinforcement and ability bonuses to them. Percentages are taken from the raw table
 * rows and not from the running totals, so bonuses add up and do not compound. The static helpers
 * work only on their arguments, which lets another formula reuse them with its own records.
 */
#include "data/ArmoryCalcStat.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "data/TableRows.h"

namespace Define {
namespace {

// param as a percentage of base when the flag is 1, else param itself.
float Amount(int is_percent, int param, float base) {
    // A flag of 1 with param 20 and base 150 gives 30; with any other flag the same param gives 20
    // and the base is ignored.
    return is_percent == 1 ? static_cast<float>(param) * base * 0.01f : static_cast<float>(param);
}

float F(int v) { return static_cast<float>(v); }

// The number of "sa" + four digits, 0 for anything else.
int SaNumber(std::string_view id) {
    // "sa0014" gives 14. The result 0 matches no case in the ability switches, so a malformed id
    // adds nothing.
    if (id.size() != 6 || id.substr(0, 2) != "sa") return 0;
    int n = 0;
    for (char c : id.substr(2)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A missing row is reported unless the id counts as none, which is how an unused slot stays quiet.
// Both cases return null.
engine::Ref<ArmorySA_Info> FindSA(const ServerData& tables, const std::string& id) {
    auto row = TableRows::FindRef(tables.List_ArmorySA, [&](const ArmorySA_Info& r) { return r.id == id; });
    if (!row && !TableRows::IsNone(id)) TableRows::ReportMissing("ArmorySA_Info", id);
    return row;
}

engine::Ref<Weapon_Info> FindWeapon(const ServerData& tables, const std::string& id) {
    auto row = TableRows::FindRef(tables.List_Weapon, [&](const Weapon_Info& r) { return r.id == id; });
    if (!row && !TableRows::IsNone(id)) TableRows::ReportMissing("Weapon_Info", id);
    return row;
}

// The key is the type id together with the level. Unlike the two lookups above, a miss is not
// reported; CalculateStat just skips the null row.
engine::Ref<ArmoryRF_Info> FindRF(const ServerData& tables, const std::string& rf_id, int level) {
    return TableRows::FindRef(tables.List_ArmoryRF,
                              [&](const ArmoryRF_Info& r) { return r.rf_id == rf_id && r.level == level; });
}

}  // namespace

ArmoryCalcStat::ArmoryCalcStat(const engine::Ref<UserArmoryInven_Info>& armory_inven)
    : ArmoryCalcStat(armory_inven, TableRows::Store()) {}

ArmoryCalcStat::ArmoryCalcStat(const engine::Ref<Armory_Info>& armory_info)
    : ArmoryCalcStat(armory_info, TableRows::Store()) {}

ArmoryCalcStat::ArmoryCalcStat(const engine::Ref<UserArmoryInven_Info>& armory_inven, const ServerData& tables) {
    if (armory_inven) SetInfo(*armory_inven, tables);
}

ArmoryCalcStat::ArmoryCalcStat(const engine::Ref<Armory_Info>& armory_info, const ServerData& tables) {
    if (armory_info) SetInfo(armory_info, tables);
}

// The order matters: the rating leads to the level row, and all rows must be in place before the
// stats are computed.
void ArmoryCalcStat::SetInfo(const UserArmoryInven_Info& item, const ServerData& tables) {
    _ArmoryInfo =
        TableRows::FindRef(tables.List_Armory, [&](const Armory_Info& r) { return r.id == item.armory_id; });
    // SetStat dereferences the armory row without a test, so the method must not go on without it.
    if (!_ArmoryInfo) {
        TableRows::ReportMissing("Armory_Info", item.armory_id);
        return;
    }
    const Armory_Info& armory = *_ArmoryInfo;
    const Rating_Info* rating =
        TableRows::Find(tables.List_Rating, [&](const Rating_Info& r) { return r.id == armory.rating_id; });
    if (rating) {
        // Level rows are stored under the "rt0" ratings, so the id is converted before the search.
        // If the level row is missing, SetStat falls back to the unlevelled hp.
        const std::string level_rating = GetRating(rating->id);
        _ArmoryLevelInfo = TableRows::FindRef(tables.List_ArmoryLevel, [&](const ArmoryLevel_Info& r) {
            return r.level == item.level && r.rating_id == level_rating;
        });
        if (!_ArmoryLevelInfo)
            TableRows::ReportMissing("ArmoryLevel_Info", fmt::format("{} level {}", level_rating, item.level));
    } else {
        TableRows::ReportMissing("Rating_Info", armory.rating_id);
    }
    _RF01Info = FindRF(tables, armory.rf_id_1, item.rf_lv_1);
    _RF02Info = FindRF(tables, armory.rf_id_2, item.rf_lv_2);
    _RF03Info = FindRF(tables, armory.rf_id_3, item.rf_lv_3);
    _SAInfo = FindSA(tables, armory.sa_id_1);
    // This list, which already holds slot 1, is what CalculateStat applies; _SAInfo on its own
    // adds nothing to the stats.
    _ListSAInfo = GetAvailableSAList(item, armory, tables);
    // The position in this array ties a weapon row to its entry in _WeaponStat, so an absent
    // weapon keeps its place as a null.
    _WeaponInfo = {FindWeapon(tables, armory.wp_id_1), FindWeapon(tables, armory.wp_id_2),
                   FindWeapon(tables, armory.wp_id_3)};
    // SetStat overwrites the totals and CalculateStat adds to them, so they must run in this
    // order.
    SetStat();
    CalculateStat(tables);
}

void ArmoryCalcStat::SetInfo(const engine::Ref<Armory_Info>& armory_info, const ServerData& tables) {
    _ArmoryInfo = armory_info;
    if (!_ArmoryInfo) return;
    const Armory_Info& armory = *_ArmoryInfo;
    const Rating_Info* rating =
        TableRows::Find(tables.List_Rating, [&](const Rating_Info& r) { return r.id == armory.rating_id; });
    if (rating) {
        const std::string level_rating = GetRating(rating->id);
        _ArmoryLevelInfo = TableRows::FindRef(tables.List_ArmoryLevel, [&](const ArmoryLevel_Info& r) {
            return r.level == 1 && r.rating_id == level_rating;
        });
        if (!_ArmoryLevelInfo) TableRows::ReportMissing("ArmoryLevel_Info", fmt::format("{} level 1", level_rating));
    } else {
        TableRows::ReportMissing("Rating_Info", armory.rating_id);
    }
    // Level 0 is looked up like any other level, so a level 0 row in the table does contribute its
    // bonuses to the preview.
    _RF01Info = FindRF(tables, armory.rf_id_1, 0);
    _RF02Info = FindRF(tables, armory.rf_id_2, 0);
    _RF03Info = FindRF(tables, armory.rf_id_3, 0);
    _SAInfo = FindSA(tables, armory.sa_id_1);
    // With an empty list the preview shows no ability bonus, though _SAInfo still names the
    // ability of slot 1.
    _ListSAInfo = engine::List<ArmorySA_Info>::Empty();
    _WeaponInfo = {FindWeapon(tables, armory.wp_id_1), FindWeapon(tables, armory.wp_id_2),
                   FindWeapon(tables, armory.wp_id_3)};
    SetStat();
    CalculateStat(tables);
}

// The result points at strings inside both arguments, so they must outlive it. The first slot plus
// the nine flagged ones fill the array of ten exactly; a further slot needs a larger array.
ArmoryCalcStat::OpenSlots ArmoryCalcStat::OpenSAIds(const UserArmoryInven_Info& item, const Armory_Info& armory) {
    OpenSlots open;
    open.ids[open.count++] = &armory.sa_id_1;
    const std::pair<int, const engine::Str*> slots[] = {
        {item.is_get_sa_2, &armory.sa_id_2}, {item.is_get_sa_3, &armory.sa_id_3},
        {item.is_get_sa_4, &armory.sa_id_4}, {item.is_get_sa_5, &armory.sa_id_5},
        {item.is_get_sa_6, &item.sa_id_6},   {item.is_get_sa_7, &item.sa_id_7},
        {item.is_get_sa_8, &item.sa_id_8},   {item.is_get_sa_9, &item.sa_id_9},
        {item.is_get_sa_10, &item.sa_id_10},
    };
    // Closed slots leave no gap: if only slots 3 and 7 are open besides slot 1, the ids are those
    // of slots 1, 3 and 7 and count is 3. An index is therefore not a slot number.
    for (const auto& [flag, id] : slots)
        if (flag == 1) open.ids[open.count++] = id;
    return open;
}

engine::List<ArmorySA_Info> ArmoryCalcStat::GetAvailableSAList(const UserArmoryInven_Info& item,
                                                               const Armory_Info& armory, const ServerData& tables) {
    const OpenSlots open = OpenSAIds(item, armory);
    auto list = engine::List<ArmorySA_Info>::Empty();
    // Null results are kept, so the list stays parallel to the open ids and its readers must test
    // each entry.
    for (std::size_t i = 0; i < open.count; ++i) list.push_back(FindSA(tables, *open.ids[i]));
    return list;
}

std::string ArmoryCalcStat::GetRating(const std::string& rating) {
    // "rt1003" becomes "rt0003": three characters are replaced and the rest is kept.
    if (rating.starts_with("rt1")) return "rt0" + rating.substr(3);
    return rating;
}

// Only the fields an ability touches are filled, and the bases are the table's values, so a
// levelled hp does not enlarge an hp percentage.
Armory_Stat ArmoryCalcStat::CalcArmoryStatBySA(const ArmorySA_Info& sa, const Armory_Info& armory) {
    Armory_Stat part;
    switch (SaNumber(sa.id)) {
        case 1: part.hp = Amount(sa.is_percent_1, sa.param1, F(armory.hp)); break;
        case 2: part.def = Amount(sa.is_percent_1, sa.param1, F(armory.def)); break;
        // Abilities 14 and 15 use their second parameter for the armour and their first for the
        // weapon, in CalcWeaponStatBySA.
        case 14: part.def = Amount(sa.is_percent_2, sa.param2, F(armory.def)); break;
        // A share of the defence, not of the evasion.
        case 15: part.avoid = Amount(sa.is_percent_2, sa.param2, F(armory.def)); break;
        default: break;
    }
    return part;
}

Weapon_Stat ArmoryCalcStat::CalcWeaponStatBySA(const ArmorySA_Info& sa, const Weapon_Info& weapon) {
    const auto p1 = [&](float base) { return Amount(sa.is_percent_1, sa.param1, base); };
    const auto p2 = [&](float base) { return Amount(sa.is_percent_2, sa.param2, base); };
    const std::string& type = weapon.wp_type_id;
    Weapon_Stat part;
    switch (SaNumber(sa.id)) {
        case 3: part.cri = p1(F(weapon.cri)); break;
        // A lower speed value means a faster weapon, hence the minus: 20 percent of 2.5 gives a
        // part of -0.5.
        case 4: part.speed = -p1(weapon.speed); break;
        case 5: {
            // Only a negative param adds turns, and at most the weapon's own number.
            const float turns = -p1(F(weapon.turn));
            // For a weapon with 3 turns and a flat param, -2 adds 2, -5 is capped at 3, and 2
            // gives 0.
            part.turn = turns < 0.0f ? 0.0f : (F(weapon.turn) < turns ? F(weapon.turn) : turns);
            break;
        }
        // Abilities 6 to 9 each serve one weapon type. On another type the record stays empty, so
        // adding it changes nothing.
        case 6:
            if (type != "wt0001") break;
            part.atk = p1(F(weapon.atk));
            part.speed = -p2(weapon.speed);
            break;
        case 7:
            if (type != "wt0002") break;
            part.atk = p1(F(weapon.atk));
            part.hit = p2(F(weapon.hit));
            break;
        case 8:
            if (type != "wt0003") break;
            part.atk = p1(F(weapon.atk));
            part.cri = p2(F(weapon.cri));
            break;
        case 9:
            if (type != "wt0004") break;
            part.atk = p1(F(weapon.atk));
            part.cri = p2(F(weapon.cri));
            break;
        // The ammunition abilities 10 to 13 do not follow the type order of 6 to 9: 10 goes with
        // "wt0002" and 11 with "wt0001".
        case 10:
            if (type == "wt0002") part.ammo = p1(F(weapon.ammo_ea));
            break;
        case 11:
            if (type == "wt0001") part.ammo = p1(F(weapon.ammo_ea));
            break;
        case 12:
            if (type == "wt0003") part.ammo = p1(F(weapon.ammo_ea));
            break;
        case 13:
            if (type == "wt0004") part.ammo = p1(F(weapon.ammo_ea));
            break;
        case 14: part.atk = p1(F(weapon.atk)); break;
        case 15: part.speed = -p1(weapon.speed); break;
        default: break;
    }
    return part;
}

Weapon_Stat ArmoryCalcStat::WeaponBase(const Weapon_Info& weapon) {
    Weapon_Stat stat;
    stat.atk = F(weapon.atk);
    stat.cri = F(weapon.cri);
    stat.hit = F(weapon.hit);
    stat.speed = weapon.speed;
    stat.ammo = F(weapon.ammo_ea);
    stat.turn = F(weapon.turn);
    return stat;
}

// Reads the unmodified row, which makes it the base for percentages; the fields must match those
// WeaponBase copies.
float ArmoryCalcStat::WeaponRowValue(const Weapon_Info& weapon, StatId id) {
    switch (id) {
        case StatId::Atk: return F(weapon.atk);
        case StatId::Cri: return F(weapon.cri);
        case StatId::Hit: return F(weapon.hit);
        case StatId::Speed: return weapon.speed;
        case StatId::Turn: return F(weapon.turn);
        case StatId::Ammo: return F(weapon.ammo_ea);
        default: return 0.0f;
    }
}

// The returned pointer is borrowed from the table and must not be kept beyond it.
const ArmoryRF_Type* ArmoryCalcStat::FindRFType(const ArmoryRF_Info& rf, const ServerData& tables) {
    const ArmoryRF_Type* type =
        TableRows::Find(tables.List_ArmoryRFType, [&](const ArmoryRF_Type& t) { return t.id == rf.rf_id; });
    if (!type) TableRows::ReportMissing("ArmoryRF_Type", rf.rf_id);
    return type;
}

void ArmoryCalcStat::ApplyReinforcementStat(int is_percent, int param, StatId id, float hp_base,
                                            const Armory_Info* armory, const WeaponRows& weapons,
                                            Armory_Stat& armour, WeaponSlots& slots) {
    // The stat id selects a member pointer, armour first and then weapon. An id that belongs to
    // neither leaves everything unchanged.
    if (float Armory_Stat::*field = ArmourField(id)) {
        if (!armory) return;
        const float base = id == StatId::Hp ? hp_base : id == StatId::Def ? F(armory->def) : F(armory->avoid);
        armour.*field += Amount(is_percent, param, base);
        return;
    }
    float Weapon_Stat::*field = WeaponField(id);
    if (!field) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Both the running stats and the row are needed, since one receives the amount and the
        // other supplies the base.
        if (!slots[i] || !weapons[i]) continue;
        const float amount = Amount(is_percent, param, WeaponRowValue(*weapons[i], id));
        // Two bonuses of 10 percent on a row speed of 3.0 subtract 0.3 each and leave 2.4, not the
        // 2.43 of compounding.
        if (id == StatId::Speed) (*slots[i]).*field -= amount;
        else (*slots[i]).*field += amount;
    }
}

// Types other than 1, 2 and 3 have no effect. Each weapon gets its own part, computed from its own
// row.
void ArmoryCalcStat::ApplySpecialAbility(const ArmorySA_Info& sa, const Armory_Info* armory,
                                         const WeaponRows& weapons, Armory_Stat& armour, WeaponSlots& slots) {
    if ((sa.type == 1 || sa.type == 3) && armory) armour = armour + CalcArmoryStatBySA(sa, *armory);
    if (sa.type == 2 || sa.type == 3) {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && weapons[i]) slots[i] = *slots[i] + CalcWeaponStatBySA(sa, *weapons[i]);
    }
}

// Adds to the current totals, so a repeated call counts the bonus again. Without an armory row it
// does nothing.
void ArmoryCalcStat::SetCalcStatByRF(int is_percent, int param, const std::string& st_id) {
    if (!_ArmoryInfo) return;
    ApplyReinforcementStat(is_percent, param, ParseStatId(st_id), F(_ArmoryInfo->hp), _ArmoryInfo.get(), _WeaponInfo,
                           _ArmoryStat, _WeaponStat);
}

// Requires _ArmoryInfo to be set. Every total is replaced, so bonuses from an earlier calculation
// do not carry over.
void ArmoryCalcStat::SetStat() {
    const Armory_Info& armory = *_ArmoryInfo;
    _ArmoryStat = Armory_Stat();
    // Without its level row the unit keeps the table's hp.
    _ArmoryStat.hp = _ArmoryLevelInfo ? F(Amisc::ArmoryLvAbility(_ArmoryLevelInfo->level, armory.hp)) : F(armory.hp);
    _ArmoryStat.def = F(armory.def);
    _ArmoryStat.avoid = F(armory.avoid);
    for (std::size_t i = 0; i < _WeaponInfo.size(); ++i) {
        // A slot without a weapon row stays empty, and the bonus steps pass over it.
        _WeaponStat[i].reset();
        if (_WeaponInfo[i]) _WeaponStat[i] = WeaponBase(*_WeaponInfo[i]);
    }
}

void ArmoryCalcStat::CalculateStat(const ServerData& tables) {
    for (const auto* rf : {&_RF01Info, &_RF02Info, &_RF03Info}) {
        if (!*rf) continue;
        // The level row holds the amounts and the type row says which stats they go to, so without
        // the type both amounts are dropped.
        const ArmoryRF_Type* type = FindRFType(**rf, tables);
        if (!type) continue;
        SetCalcStatByRF((*rf)->is_percent_1, (*rf)->param_1, type->st_id_1);
        SetCalcStatByRF((*rf)->is_percent_2, (*rf)->param_2, type->st_id_2);
    }
    // Entries are null where an open slot's id had no row.
    for (const auto& sa : _ListSAInfo)
        if (sa) ApplySpecialAbility(*sa, _ArmoryInfo.get(), _WeaponInfo, _ArmoryStat, _WeaponStat);
}

}  // namespace Define
