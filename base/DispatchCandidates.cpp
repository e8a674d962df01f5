/*
 * Splits the player's commanders into those who can be dispatched and those who cannot, and orders
 * such a list for display. BuildDispatchLists makes the split from the store's buildings, owned
 * rows and character table; SortDispatchList then takes a combined list plus the impossible one
 * and sorts by keys worked out beforehand. The two text helpers turn an ability value into a
 * percentage. Nothing is kept between calls, and the store is only read.
 */
#include "base/DispatchCandidates.h"

#include "commanders/CharRules.h"

#include "data/AmiscStats.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace base {

namespace {

// The sort keys of one commander, with index pointing back into the unsorted list. The grade is a
// view into the lookup map or the table row, so both must outlive the entries.
struct Entry {
    uint32_t index = 0;
    bool impossible = false;
    std::string_view grade;
    int level = 0;
    int smt = 0;
    int ls = 0;
};

// A table row with its grade as the grade and level keys compare it.
struct Keyed {
    const Character_Info* info = nullptr;
    std::string folded;
};

// Only points above 50 count: 70 at 0.5 a point gives 20 * 0.5, shown as 10.0%.
std::string Bonus(int value, double perPoint, const char* key) {
    if (value <= 50) return "-";
    return engine::Composite("{0}% {1}", {engine::FormatValue(static_cast<double>(value - 50) * perPoint, "N1"),
                                          Define::Localizing::GetText(key)});
}

}  // namespace

DispatchRows DispatchLists::All() const {
    DispatchRows all;
    all.reserve(possible.size() + impossible.size());
    all.insert(all.end(), possible.begin(), possible.end());
    all.insert(all.end(), impossible.begin(), impossible.end());
    return all;
}

DispatchLists BuildDispatchLists(const ServerData& store) {
    DispatchLists out;
    const auto& owned = store.List_User_Character.rows();
    // One flag per owned row keeps the two lists disjoint: whoever is put in impossible is skipped
    // when possible is filled.
    std::vector<char> taken(owned.size(), 0);
    // A building names its commander by inventory seq; the first owned row of that seq staffs it.
    std::unordered_map<int, size_t> staffing;
    // The value owned.size() is no valid index and stands for "no owned row found yet"; a cha_seq
    // of 0 means the building has no commander.
    for (const auto& building : store.List_User_Building)
        if (building && building->cha_seq != 0) staffing.try_emplace(building->cha_seq, owned.size());
    for (size_t i = 0; i < owned.size(); ++i) {
        if (!owned[i]) continue;
        const auto it = staffing.find(owned[i]->seq);
        // Only the placeholder is overwritten, so a later row with the same seq cannot replace the
        // first.
        if (it != staffing.end() && it->second == owned.size()) it->second = i;
    }
    for (const auto& building : store.List_User_Building) {
        if (!building || building->cha_seq == 0) continue;
        const size_t at = staffing[building->cha_seq];
        // Skips a building whose commander is not owned, and a second building naming a commander
        // already listed.
        if (at == owned.size() || taken[at]) continue;
        taken[at] = 1;
        out.impossible.push_back(owned[at]);
    }
    std::unordered_map<std::string_view, const Character_Info*> byId;
    for (const auto& c : store.List_CharacterInfo)
        if (c) byId.try_emplace(c->id.view(), c.get());
    for (size_t i = 0; i < owned.size(); ++i) {
        if (!owned[i] || taken[i]) continue;
        // A commander without a table row has no grade to test and stays possible here;
        // SortDispatchList is what drops him.
        const auto it = byId.find(owned[i]->cha_id.view());
        // Material grades only feed growth; 1000 itself would still be an ordinary grade.
        if (it != byId.end() && commanders::IdNumber(it->second->rating_id) > 1000) {
            taken[i] = 1;
            out.impossible.push_back(owned[i]);
        }
    }
    out.possible.reserve(owned.size() - out.impossible.size());
    for (size_t i = 0; i < owned.size(); ++i)
        if (owned[i] && !taken[i]) out.possible.push_back(owned[i]);
    return out;
}

bool SortDispatchList(DispatchRows& list, int sort_type, int state, const DispatchRows& impossible, const ServerData& store) {
    if (sort_type < 0 || sort_type > 3) return false;
    const bool fold = sort_type <= 1;
    std::unordered_map<std::string_view, Keyed> byId;
    byId.reserve(store.List_CharacterInfo.size());
    for (const auto& c : store.List_CharacterInfo)
        if (c) byId.try_emplace(c->id.view(), Keyed{c.get(), fold ? commanders::GetRatingWithMaterial(c->rating_id.str()) : std::string()});
    // Greyed rows are recognised by address, so impossible must refer to the same row objects as
    // list, not to copies.
    std::unordered_set<const UserCharInven_Info*> greyed;
    greyed.reserve(impossible.size());
    for (const auto& r : impossible) greyed.insert(r.get());

    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& r = list[i];
        if (!r) continue;
        const auto it = byId.find(r->cha_id.view());
        if (it == byId.end()) {
            Define::TableRows::ReportMissing("Character_Info", r->cha_id);
            continue;
        }
        const Character_Info& info = *it->second.info;
        Entry e;
        e.index = static_cast<uint32_t>(i);
        e.impossible = !greyed.empty() && greyed.count(r.get()) != 0;
        e.grade = fold ? std::string_view(it->second.folded) : info.rating_id.view();
        e.level = r->level;
        // Once per commander: the comparisons below only read the keys.
        e.smt = Define::Amisc::CharLvAbility(r->level, info.smt);
        e.ls = Define::Amisc::CharLvAbility(r->level, info.ls);
        entries.push_back(e);
    }
    const bool first = state == 0;
    // The impossible stay last in both directions, since state reverses only the chosen key and
    // never the tie-breakers. For key 1 and state 0, levels 30, 45, 45 put the two 45s first, and
    // between them the grade that is smaller as text. Full ties return false, as a strict ordering
    // requires, and keep their list order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.impossible != b.impossible) return !a.impossible;
        switch (sort_type) {
            case 0:
                if (a.grade != b.grade) return first ? a.grade < b.grade : b.grade < a.grade;
                if (a.level != b.level) return a.level > b.level;
                if (a.smt != b.smt) return a.smt > b.smt;
                return a.ls > b.ls;
            case 1:
                if (a.level != b.level) return first ? a.level > b.level : a.level < b.level;
                if (a.grade != b.grade) return a.grade < b.grade;
                if (a.smt != b.smt) return a.smt > b.smt;
                return a.ls > b.ls;
            case 2:
                if (a.smt != b.smt) return first ? a.smt > b.smt : a.smt < b.smt;
                if (a.grade != b.grade) return a.grade < b.grade;
                if (a.level != b.level) return a.level > b.level;
                return a.ls > b.ls;
            default:
                if (a.ls != b.ls) return first ? a.ls > b.ls : a.ls < b.ls;
                if (a.grade != b.grade) return a.grade < b.grade;
                if (a.level != b.level) return a.level > b.level;
                return a.smt > b.smt;
        }
    });
    DispatchRows sorted;
    sorted.reserve(entries.size());
    // Each index occurs once, so a row can be moved out; the emptied list is replaced right after.
    for (const Entry& e : entries) sorted.push_back(std::move(list[e.index]));
    list = std::move(sorted);
    return true;
}

std::string TimeCutText(int ls) { return Bonus(ls, 0.2, "감소"); }
std::string OutputRiseText(int smt) { return Bonus(smt, 0.5, "증가"); }

}  // namespace base
