/*
 * Gathers the table rows that describe one commander with an armory, starting from an owned
 * commander, a PvP opponent or an enemy. The first two constructors set char_inven before
 * SetCommander and armory_inven before SetArmory, as those methods read these fields; a row they
 * do not find leaves its field null. The enemy constructor does its own joins, because its levels
 * and stat factors come from the enemy row. Rows are looked up in the ServerData singleton through
 * Store.
 */
#include "data/Command_Info.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"

namespace {

// Scans from the front and skips null rows, so with duplicate keys the earliest row wins.
template <typename T, typename Pred>
engine::Ref<T> FindFirst(const engine::List<T>& list, Pred pred) {
    for (const auto& row : list)
        if (row && pred(*row)) return row;
    return nullptr;
}

// Before a ServerData exists the lookups run on an empty one and find nothing, instead of
// dereferencing null.
const ServerData& Store() {
    static const ServerData empty;
    return ServerData::Instance ? *ServerData::Instance : empty;
}

engine::Ref<Rating_Info> FindRating(const std::string& id) {
    return FindFirst(Store().List_Rating, [&](const Rating_Info& r) { return r.id == id; });
}

// FindRating matches by id, so IdOf over it gives back the same id when the grade exists and an
// empty string otherwise, which the level lookups then compare with rating_id.
std::string IdOf(const engine::Ref<Rating_Info>& rating) { return rating ? rating->id : std::string(); }

engine::Ref<ArmorySA_Info> FindSA(const std::string& id) {
    return FindFirst(Store().List_ArmorySA, [&](const ArmorySA_Info& r) { return r.id == id; });
}

engine::Ref<Medal_Info> FindMedal(const std::string& id) {
    return FindFirst(Store().List_Medal, [&](const Medal_Info& r) { return r.id == id; });
}

engine::Ref<Weapon_Info> FindWeapon(const std::string& id) {
    return FindFirst(Store().List_Weapon, [&](const Weapon_Info& r) { return r.id == id; });
}

engine::Ref<ArmoryRF_Info> FindRF(const std::string& rf_id, int level) {
    return FindFirst(Store().List_ArmoryRF,
                     [&](const ArmoryRF_Info& r) { return r.rf_id == rf_id && r.level == level; });
}

// An enemy factor is tenth-based: stat + trunc(stat * factor * 0.1), all in single precision.
int Scaled(int stat, float factor) {
    // Truncation goes toward zero: stat 55 with factor 3 gives 55 + 16 = 71, and with factor -3
    // gives 55 - 16 = 39.
    return stat + static_cast<int>(std::trunc(static_cast<float>(stat) * factor * 0.1f));
}

}  // namespace

Command_Info::Command_Info(const engine::Ref<UserCharInven_Info>& own) {
    char_inven = own;
    if (!char_inven) return;
    SetCommander();
    medal01_info = GetMedalInfo(char_inven->md_seq_1);
    medal02_info = GetMedalInfo(char_inven->md_seq_2);
    const int armory_seq = char_inven->armory_seq;
    // The commander names its armory by seq, so the owned record is found first; without a match
    // SetArmory returns at once and the armory fields stay unset.
    armory_inven = FindFirst(Store().List_User_Armory,
                             [&](const UserArmoryInven_Info& r) { return r.seq == armory_seq; });
    SetArmory();
}

Command_Info::Command_Info(const engine::Ref<PvpEnemy_Info>& opponent) {
    if (!opponent) return;
    char_inven = opponent->cha_inven_info;
    if (!char_inven) return;
    SetCommander();
    // The opponent's record brings its own medals, so medal_id goes straight to the medal table;
    // GetMedalInfo would search List_User_Medal by seq.
    if (opponent->medal_inven_info1) medal01_info = FindMedal(opponent->medal_inven_info1->medal_id);
    if (opponent->medal_inven_info2) medal02_info = FindMedal(opponent->medal_inven_info2->medal_id);
    armory_inven = opponent->armory_inven_info;
    SetArmory();
}

Command_Info::Command_Info(const engine::Ref<Enemy_Info>& enemy) {
    enemy_info = enemy;
    if (!enemy_info) return;
    const ServerData& store = Store();
    char_info = FindFirst(store.List_CharacterInfo, [&](const Character_Info& r) { return r.id == enemy->cha_id; });
    const std::string grade = IdOf(FindRating(char_info ? char_info->rating_id : std::string()));
    char_level_info = FindFirst(store.List_CharLevel, [&](const CharLevel_Info& r) {
        return r.level == enemy->cha_level && r.rating_id == grade;
    });
    if (!char_level_info) {
        // Enemies may stand at levels the table does not list.
        char_level_info = engine::MakeRef<CharLevel_Info>();
        // Only level and grade are filled in; the experience fields of this row stay 0.
        char_level_info->level = enemy->cha_level;
        char_level_info->rating_id = grade;
    }
    list_tta_info = engine::List<CharacterTacticalTrainingAbility_Info>::Empty();

    // A new object is made from the row, as with the weapons below, because the scaling writes to
    // it; writing to the table's row would scale it again for the next enemy using it.
    armory_info = engine::MakeRef<Armory_Info>(
        FindFirst(store.List_Armory, [&](const Armory_Info& r) { return r.id == enemy->armory_id; }));
    const std::string armory_grade = IdOf(FindRating(armory_info->rating_id));
    armory_level_info = FindFirst(store.List_ArmoryLevel, [&](const ArmoryLevel_Info& r) {
        return r.level == 1 && r.rating_id == armory_grade;
    });
    sa_info = FindSA(armory_info->sa_id_1);
    list_sa_info = engine::List<ArmorySA_Info>::Empty();

    const engine::Str* ids[3] = {&armory_info->wp_id_1, &armory_info->wp_id_2, &armory_info->wp_id_3};
    for (int i = 0; i < 3; ++i) {
        // A slot without a weapon stays null and keeps its place, so index 0 still belongs to
        // wp_id_1 and index 2 to wp_id_3.
        if (auto row = FindWeapon(*ids[i])) weapon_info[i] = engine::MakeRef<Weapon_Info>(row);
    }

    armory_info->hp = Scaled(armory_info->hp, enemy->hp);
    armory_info->def = Scaled(armory_info->def, enemy->def);
    armory_info->avoid = Scaled(armory_info->avoid, enemy->avoid);
    for (auto& weapon : weapon_info) {
        if (!weapon) continue;
        weapon->atk = Scaled(weapon->atk, enemy->atk);
        weapon->cri = Scaled(weapon->cri, enemy->cri);
        weapon->hit = Scaled(weapon->hit, enemy->hit);
        // Lower is faster, so the factor takes whole seconds off.
        weapon->speed = weapon->speed - std::trunc(weapon->speed * enemy->speed * 0.1f);
    }
}

// Needs a non-null char_inven. Without a character row it stops, leaving the level row, board and
// ability list unset.
void Command_Info::SetCommander() {
    const ServerData& store = Store();
    const std::string& cha_id = char_inven->cha_id;
    char_info = FindFirst(store.List_CharacterInfo, [&](const Character_Info& r) { return r.id == cha_id; });
    if (!char_info) return;
    const std::string grade = IdOf(FindRating(char_info->rating_id));
    const int level = char_inven->level;
    char_level_info = FindFirst(store.List_CharLevel, [&](const CharLevel_Info& r) {
        return r.level == level && r.rating_id == grade;
    });
    tt_info = FindFirst(store.List_CharacterTTInfo,
                        [&](const CharacterTacticalTraining_Info& r) { return r.id == char_info->tt_id; });
    list_tta_info = GetAvailableTTAList(*char_inven, tt_info);
}

void Command_Info::SetArmory() {
    if (!armory_inven) return;
    const ServerData& store = Store();
    armory_info = FindFirst(store.List_Armory,
                            [&](const Armory_Info& r) { return r.id == armory_inven->armory_id; });
    if (!armory_info) return;
    const std::string grade = IdOf(FindRating(armory_info->rating_id));
    armory_level_info = FindFirst(store.List_ArmoryLevel, [&](const ArmoryLevel_Info& r) {
        return r.level == armory_inven->level && r.rating_id == grade;
    });
    rf01_info = FindRF(armory_info->rf_id_1, armory_inven->rf_lv_1);
    rf02_info = FindRF(armory_info->rf_id_2, armory_inven->rf_lv_2);
    rf03_info = FindRF(armory_info->rf_id_3, armory_inven->rf_lv_3);
    // sa_info takes the row of sa_id_1 without asking whether it is open, while list_sa_info holds
    // what OpenSAIds reports.
    sa_info = FindSA(armory_info->sa_id_1);
    list_sa_info = GetAvailableSAList(*armory_inven, *armory_info);
    weapon_info[0] = FindWeapon(armory_info->wp_id_1);
    weapon_info[1] = FindWeapon(armory_info->wp_id_2);
    weapon_info[2] = FindWeapon(armory_info->wp_id_3);
}

// Walks the learnt grid column by column, so row 1 of column 0 comes before row 0 of column 1.
// Each cell holding 1 adds one entry, null when the board or the ability table has no match, so
// the list is as long as the number of learnt cells and readers must check for null.
engine::List<CharacterTacticalTrainingAbility_Info> Command_Info::GetAvailableTTAList(
    const UserCharInven_Info& char_inven, const engine::Ref<CharacterTacticalTraining_Info>& tt_info) {
    auto learnt = engine::List<CharacterTacticalTrainingAbility_Info>::Empty();
    const auto& grid = char_inven.is_tta;
    for (std::size_t c = 0; c < grid.cols(); ++c) {
        for (std::size_t r = 0; r < grid.rows(); ++r) {
            if (grid(r, c) != 1) continue;
            // A board smaller than the learnt grid names nothing at that cell.
            const bool named = tt_info && r < tt_info->tta_id.rows() && c < tt_info->tta_id.cols();
            const std::string id = named ? tt_info->tta_id(r, c) : std::string();
            learnt.push_back(named ? FindFirst(Store().List_CharacterTTAInfo,
                                               [&](const CharacterTacticalTrainingAbility_Info& a) {
                                                   return a.id == id;
                                               })
                                   : nullptr);
        }
    }
    return learnt;
}

engine::Ref<Medal_Info> Command_Info::GetMedalInfo(int md_seq) {
    // Seq 0 gives no medal without a search; another seq leads to the owned medal, and its
    // medal_id to the table row.
    if (md_seq == 0) return nullptr;
    auto owned = FindFirst(Store().List_User_Medal, [&](const UserMedal_Info& r) { return r.seq == md_seq; });
    return owned ? FindMedal(owned->medal_id) : nullptr;
}

engine::List<ArmorySA_Info> Command_Info::GetAvailableSAList(const UserArmoryInven_Info& item,
                                                             const Armory_Info& armory) {
    auto open = engine::List<ArmorySA_Info>::Empty();
    const auto slots = Define::ArmoryCalcStat::OpenSAIds(item, armory);
    // An id without a row adds null, so positions match those of slots.ids.
    for (size_t i = 0; i < slots.count; ++i) open.push_back(FindSA(*slots.ids[i]));
    return open;
}
