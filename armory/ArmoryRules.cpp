/*
 * Answers the armory screen's questions from the store's tables and user records, without touching
 * a widget or changing a record. Most answers start at RowOf, which joins an owned armory to its
 * table row, and then branch on the number RatingNumber reads from the grade id. A mode's list is
 * made in two steps: BuildCandidates filters and splits the owned armories, then SortCandidates
 * orders them, relying on the order in which the first step filled its lists. The remaining
 * functions turn values into cells, texts and colours for display.
 */
#include "armory/ArmoryRules.h"

#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"

#include <algorithm>
#include <cstdlib>

using Define::TableRows;

namespace armory {

int RatingNumber(const std::string& rating_id) {
    // An id that is too short or lacks the "rt" prefix gives 0, which callers comparing with 1000
    // treat as an ordinary grade, not a material one.
    if (rating_id.size() < 3 || rating_id.compare(0, 2, "rt") != 0) return 0;
    return std::atoi(rating_id.c_str() + 2);
}

std::string FoldedRating(const std::string& rating_id) { return Define::ArmoryCalcStat::GetRating(rating_id); }

const Armory_Info* RowOf(const ServerData& store, const UserArmoryInven_Info& owned) {
    const Armory_Info* row = TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == owned.armory_id; });
    if (!row) TableRows::ReportMissing("Armory_Info", owned.armory_id);
    return row;
}

int MaxLevel(const ServerData& store, const Armory_Info& row) {
    const Rating_Info* r = TableRows::Find(store.List_Rating, [&](const Rating_Info& x) { return x.id == row.rating_id; });
    return r ? r->armory_max_lv : 0;
}

int SAUpgradeCount(const UserArmoryInven_Info& o) {
    int n = 0;
    // The text "0" marks a slot without an ability.
    for (const engine::Str* id : {&o.sa_id_6, &o.sa_id_7, &o.sa_id_8, &o.sa_id_9, &o.sa_id_10})
        if (*id != "0") ++n;
    return n;
}

int SALimit(const std::string& rating_id) {
    if (rating_id == "rt0001") return 5;
    if (rating_id == "rt0002") return 4;
    if (rating_id == "rt0003") return 3;
    if (rating_id == "rt0004") return 2;
    return -1;
}

engine::Ref<UserCharInven_Info> WearerOf(const ServerData& store, int armory_seq) {
    return TableRows::FindRef(store.List_User_Character,
                              [&](const UserCharInven_Info& c) { return c.armory_seq == armory_seq; });
}

Actions ActionsFor(const ServerData& store, const UserArmoryInven_Info* owned) {
    Actions a;
    const Armory_Info* row = owned ? RowOf(store, *owned) : nullptr;
    // No selection, a missing table row and a material grade all return with every action off.
    if (!row || RatingNumber(row->rating_id) >= 1001) return a;
    a.enhance = true;
    a.lockable = true;
    // The equip flag alone is not enough: a commander must also carry this armory's seq, otherwise
    // it counts as free to equip, compose or decompose.
    const bool worn = owned->equip_state == 1 && WearerOf(store, owned->seq) != nullptr;
    a.locked = owned->lock_state != 0;
    const int max = MaxLevel(store, *row);
    a.wearerIcon = worn;
    a.equip = !worn;
    const int limit = SALimit(row->rating_id);
    // Growth stays open at the maximum level while random abilities can still be gained: an rt0003
    // armory at its maximum with 2 of them may grow, with 3 it may not. A negative limit keeps
    // growth open.
    a.growUp = owned->level < max || limit < 0 || SAUpgradeCount(*owned) < limit;
    a.compose = owned->level >= max && !worn && !a.locked;
    a.decompose = !worn && !a.locked;
    return a;
}

Candidates BuildCandidates(const ServerData& store, ARMORY_STATE state, const std::string& property,
                           const Owned& mainArmory) {
    Candidates c;
    // In these two modes the main armory is the one being worked on, so it must not appear among
    // its own materials.
    const bool dropMain = state == ARMORY_STATE::Compose || state == ARMORY_STATE::GrowUp;
    // Growth of an armory at its own maximum level takes only copies of it.
    bool onlyCopies = false;
    if (state == ARMORY_STATE::GrowUp && mainArmory) {
        const Armory_Info* mainRow = RowOf(store, *mainArmory);
        onlyCopies = mainRow && mainArmory->level == MaxLevel(store, *mainRow);
    }
    for (const Owned& o : store.List_User_Armory) {
        if (!o || (dropMain && o == mainArmory)) continue;
        const Armory_Info* row = RowOf(store, *o);
        if (!row) continue;
        if (!property.empty() && row->property_id != property) continue;
        const bool material = RatingNumber(row->rating_id) > 1000;
        bool impossible = false;
        switch (state) {
            case ARMORY_STATE::Main: break;
            case ARMORY_STATE::Compose:
                // Partners are taken at level 30 whatever the grade's maximum.
                impossible = o->level != 30 || o->lock_state == 1 || o->equip_state == 1 || material;
                break;
            case ARMORY_STATE::GrowUp:
                // Unlike the other work modes, growth also takes material grades. onlyCopies is
                // true only when mainArmory is set, so reading its armory_id needs no further
                // check.
                impossible = o->lock_state == 1 || o->equip_state == 1 ||
                             (onlyCopies && o->armory_id != mainArmory->armory_id);
                break;
            case ARMORY_STATE::Decompose:
                impossible = o->lock_state == 1 || o->equip_state == 1 || material;
                break;
            case ARMORY_STATE::Equip: impossible = o->equip_state == 1 || material; break;
            default: break;
        }
        // Each kept armory goes into the full list and exactly one of the two halves, in the same
        // pass; SortCandidates needs this shared order to tell the halves apart.
        c.use.push_back(o);
        (impossible ? c.impossible : c.possible).push_back(o);
    }
    return c;
}

void SortCandidates(const ServerData& store, Candidates& c, int sortType, int state) {
    if (sortType != 0 && sortType != 1) return;
    // Each armory's keys once, packed into one number, then one sort of the whole list: the
    // offered and the greyed lists are its two halves, in the order sorting each would give.
    std::vector<std::string> ratings(c.use.size());
    std::vector<std::string> distinct;
    for (size_t i = 0; i < c.use.size(); ++i) {
        const Armory_Info* row = RowOf(store, *c.use[i]);
        ratings[i] = row ? FoldedRating(row->rating_id.str()) : std::string();
        if (std::find(distinct.begin(), distinct.end(), ratings[i]) == distinct.end()) distinct.push_back(ratings[i]);
    }
    // A grade's position in this sorted list is its rank, so the key can hold a small number
    // instead of a string.
    std::sort(distinct.begin(), distinct.end());
    // The key has two 20-bit fields with the greyed flag above them. By grade with state 0, rank 2
    // and level 30 give 2 * 1048576 + (1048575 - 30) = 3145697. A greyed armory adds 2^40, more
    // than both fields can reach together, so it sorts after the offered ones.
    constexpr int64_t kField = 1 << 20;
    // Clamping keeps an out-of-range value from spilling into the neighbouring field or the greyed
    // flag.
    auto field = [](int64_t v) { return std::clamp<int64_t>(v, 0, kField - 1); };
    struct Keyed {
        int64_t key;
        Owned row;
        bool greyed;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(c.use.size());
    size_t nextGreyed = 0;  // the greyed list keeps the full list's order
    for (size_t i = 0; i < c.use.size(); ++i) {
        const Owned& o = c.use[i];
        // With use {A, B, C} and impossible {B}, A does not match, B matches and moves the cursor
        // on, and C finds it at the end. If the two lists differed in order, the cursor would
        // stick and the rest would count as offered.
        const bool greyed = nextGreyed < c.impossible.size() && c.impossible[nextGreyed] == o;
        if (greyed) ++nextGreyed;
        const int64_t rank = std::find(distinct.begin(), distinct.end(), ratings[i]) - distinct.begin();
        const int64_t level = field(o->level);
        int64_t primary, secondary;
        if (sortType == 0) {
            // state flips only the primary key: within one grade the higher level comes first in
            // both directions, and within one level the lower rank does.
            primary = state == 0 ? rank : kField - 1 - rank;
            secondary = kField - 1 - level;  // higher level first
        } else {
            primary = state == 0 ? kField - 1 - level : level;
            secondary = rank;
        }
        keyed.push_back({(greyed ? kField * kField : 0) + field(primary) * kField + field(secondary), o, greyed});
    }
    // Equal keys keep their earlier order, so armories of the same grade and level do not swap
    // places between refreshes.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    c.use.clear();
    c.possible.clear();
    c.impossible.clear();
    for (Keyed& k : keyed) {
        (k.greyed ? c.impossible : c.possible).push_back(k.row);
        c.use.push_back(std::move(k.row));
    }
}

int FilledCount(int n, int countNum) {
    if (n < 12) return 12;
    // Also keeps the rounding below from dividing by zero. With 4 per row, 13 armories give 16
    // cells.
    if (countNum <= 0) return n;
    return (n + countNum - 1) / countNum * countNum;
}

std::array<SACell, 10> SACellsFor(const ServerData& store, const UserArmoryInven_Info& owned) {
    std::array<SACell, 10> cells{};
    const Armory_Info* row = RowOf(store, owned);
    if (!row) return cells;
    const int g = RatingNumber(row->rating_id);
    // Material grades have no abilities, so all ten cells stay Missing.
    if (g > 999) return cells;
    // Slots per half: cells 0 to 4 are the table's fixed abilities, 5 to 9 the armory's random
    // ones. Grade 3 fills 0 to 2 and 5 to 7 and leaves the other four Missing. For rt0001 to
    // rt0004 the numbers equal those in SALimit, so change both together.
    int slots = 5;
    if (g == 2) slots = 4;
    if (g == 3) slots = 3;
    if (g == 4) slots = 2;
    const engine::Str* fixedIds[5] = {&row->sa_id_1, &row->sa_id_2, &row->sa_id_3, &row->sa_id_4, &row->sa_id_5};
    // The first fixed ability has no flag of its own and is open from the start.
    const int fixedOpen[5] = {1, owned.is_get_sa_2, owned.is_get_sa_3, owned.is_get_sa_4, owned.is_get_sa_5};
    const engine::Str* randomIds[5] = {&owned.sa_id_6, &owned.sa_id_7, &owned.sa_id_8, &owned.sa_id_9, &owned.sa_id_10};
    const int randomOpen[5] = {owned.is_get_sa_6, owned.is_get_sa_7, owned.is_get_sa_8, owned.is_get_sa_9,
                               owned.is_get_sa_10};
    auto fill = [&](SACell& cell, const std::string& id, int open) {
        cell.open = open == 1;
        // An id the table lacks shows the empty grey cell rather than whatever the cell last named.
        const bool known = id != "0" &&
                           TableRows::Find(store.List_ArmorySA, [&](const ArmorySA_Info& s) { return s.id == id; });
        if (!known && id != "0") TableRows::ReportMissing("ArmorySA_Info", id);
        cell.look = known ? SACell::Look::Named : SACell::Look::Empty;
        cell.saId = known ? id : std::string();
        // An empty cell must not look open, even when the record's flag is set.
        if (!known) cell.open = false;
    };
    for (int k = 0; k < slots; ++k) {
        fill(cells[static_cast<size_t>(k)], *fixedIds[k], fixedOpen[k]);
        fill(cells[static_cast<size_t>(k + 5)], *randomIds[k], randomOpen[k]);
    }
    return cells;
}

namespace {
std::string Value(float v) { return engine::FormatValue(v, "###,###.##"); }
std::string Speed(float speed) { return engine::FormatValue(speed * 10.0f, "###,###"); }
}  // namespace

std::array<std::string, 6> WeaponValues(const Weapon_Stat& s) {
    return {Value(s.atk), Value(s.cri), Value(s.hit), Speed(s.speed), Value(s.ammo), Value(s.turn)};
}

std::array<std::string, 6> WeaponValues(const Weapon_Info& w) {
    return {engine::FormatValue(w.atk, "###,###.##"), engine::FormatValue(w.cri, "###,###.##"),
            engine::FormatValue(w.hit, "###,###.##"), Speed(w.speed),
            engine::FormatValue(w.ammo_ea, "###,###.##"), engine::FormatValue(w.turn, "###,###.##")};
}

Gap GapOf(int before, int after) {
    const int distance = std::abs(after - before);
    if (before == after) return {engine::FormatValue(distance, "N0"), {50 / 255.0f, 248 / 255.0f, 232 / 255.0f, 1}};
    // The arrow carries the direction, so the number is the absolute distance: 1200 to 2450 gives
    // a green "▲1,250", the reverse a red "▼1,250".
    if (before < after) return {"▲" + engine::FormatValue(distance, "N0"), {0, 1, 0, 1}};
    return {"▼" + engine::FormatValue(distance, "N0"), {1, 0, 0, 1}};
}

int ReadShown(const std::string& text) {
    std::string digits;
    for (char ch : text)
        if (ch != ',') digits += ch;
    // atoi stops at the first character that is not a digit, so with its comma left in, "1,250"
    // would read as 1.
    return std::atoi(digits.c_str());
}

const char* BranchKey(const std::string& property_id) {
    if (property_id == "ab0001") return "육군";
    if (property_id == "ab0002") return "해군";
    // Any id other than the two above ends here, so the result is never null.
    return "공군";
}

}  // namespace armory
