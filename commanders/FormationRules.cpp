/*
 * Answers the team and book questions by reading the ServerData store, which it never changes, and
 * keeps no results between calls. TeamSlots turns a team row, or none, into six commander seqs;
 * BuildTeamSlotList, TeamPower and TeamMembers then look each one up among the owned commanders.
 * The unusable rows that BuildTeamSlotList finds are of the kind SortFormationList takes as
 * ineligible, to place them last. RoundedPower gives whole numbers, which TeamPower adds up and
 * BPChange can compare.
 */
#include "commanders/FormationRules.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "data/TeamLookup.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"

namespace commanders {

using Define::TableRows;

// A 0 in the result marks an empty slot, so callers skip it before looking up a commander.
std::array<int, 6> TeamSlots(const UserTeam_Info* team) {
    if (!team) return {0, 0, 0, 0, 0, 0};
    return Define::Teams::Slots(*team);
}

// Fills unusable in three passes: the members in slot order, then other copies of their ids, then
// commanders without armory. Whatever no pass claimed becomes usable.
BuiltList BuildTeamSlotList(const ServerData& store, const UserTeam_Info* team, int slot, bool replacing) {
    const std::array<int, 6> slots = TeamSlots(team);
    // Keyed by row, not by commander id, because a player can own several copies of one commander
    // and each copy is judged separately.
    std::unordered_set<const UserCharInven_Info*> out;
    BuiltList list;
    // The insert succeeds only once per row, so a commander who fails several tests is still
    // listed once.
    const auto exclude = [&](const CharRef& r) {
        if (r && out.insert(r.get()).second) list.unusable.push_back(r);
    };
    // The members, one name entry per member.
    std::vector<std::string> names;
    for (int seq : slots) {
        if (seq == 0) continue;
        if (CharRef member = FindOwned(store, seq)) {
            names.push_back(member->cha_id);
            exclude(member);
        }
    }
    // Removes a single name entry. If "A" sits in the slot being replaced, another copy of "A"
    // with armory becomes usable, while the occupant himself is already in out and stays unusable.
    // Should a second member also be an "A", his entry remains and the other copies stay barred.
    if (replacing && slot >= 0 && slot < 6 && slots[static_cast<size_t>(slot)] != 0) {
        if (CharRef occupant = FindOwned(store, slots[static_cast<size_t>(slot)])) {
            const auto at = std::find(names.begin(), names.end(), occupant->cha_id.str());
            if (at != names.end()) names.erase(at);
        }
    }
    for (const auto& r : store.List_User_Character)
        if (r && !out.count(r.get()) && std::find(names.begin(), names.end(), r->cha_id.str()) != names.end()) exclude(r);
    for (const auto& r : store.List_User_Character)
        if (r && !out.count(r.get()) && r->armory_seq == 0) exclude(r);
    for (const auto& r : store.List_User_Character)
        if (r && !out.count(r.get())) list.usable.push_back(r);
    return list;
}

// Half to even means 2.5 becomes 2 and 3.5 becomes 4.
int RoundedPower(const CharRef& row) {
    return engine::RoundHalfEvenToInt(Define::Amisc::CalcPower(row));
}

// Rounds each commander before adding, so the total matches the sum of the single rounded figures:
// 10.4 and 10.4 give 20, not 21.
int TeamPower(const ServerData& store, const UserTeam_Info* team) {
    int total = 0;
    for (int seq : TeamSlots(team)) {
        if (seq == 0) continue;
        CharRef c = FindOwned(store, seq);
        if (!c) {
            engine::Log::Warning("team {}: slot names commander {}, who is not owned; counted as 0",
                                 team ? team->team_num : 0, seq);
            continue;
        }
        total += RoundedPower(c);
    }
    return total;
}

namespace {

// The sort keys of one row. grade and branch point into the store's table rows or at a static
// string, so an entry must not outlive the sorting call.
struct FormationEntry {
    CharRef row;
    bool ineligible = false;
    float power = 0;
    int level = 0;
    const engine::Str* grade = nullptr;
    const engine::Str* branch = nullptr;
};

}  // namespace

bool SortFormationList(CharRows& list, int sort_type, int state, const CharRows& ineligible, const ServerData& store) {
    if (sort_type < 0 || sort_type > 5) return false;
    // Stands in for the chosen branch's id as a key; "0" sorts before "ab0001" and the others. It
    // is static because entries keep its address.
    static const engine::Str kChosenBranch = "0";
    static const std::string kBranches[3] = {"ab0001", "ab0002", "ab0003"};
    // The keys are views into the store's own strings, so the map is good only while the store
    // stays unchanged. With duplicate ids the first row wins.
    std::unordered_map<std::string_view, const Character_Info*> byId;
    byId.reserve(store.List_CharacterInfo.size());
    for (const auto& c : store.List_CharacterInfo)
        if (c) byId.try_emplace(c->id.view(), c.get());
    std::unordered_set<const UserCharInven_Info*> greyed;
    for (const auto& r : ineligible) greyed.insert(r.get());

    std::vector<FormationEntry> entries;
    entries.reserve(list.size());
    for (const auto& r : list) {
        if (!r) continue;
        const auto it = byId.find(r->cha_id.view());
        // Without a table row there is no grade or branch to compare, so the commander is reported
        // and left out; the list can come back shorter.
        if (it == byId.end()) {
            TableRows::ReportMissing("Character_Info", r->cha_id);
            continue;
        }
        FormationEntry e;
        e.row = r;
        e.ineligible = greyed.count(r.get()) != 0;
        // Once per commander and rebuild: the comparisons below read the key.
        e.power = Define::Amisc::CalcPower(r);
        e.level = r->level;
        e.grade = &it->second->rating_id;
        // Sort type 4 picks kBranches[1], so "ab0002" commanders get the key "0". The test for 3
        // or more must come first, or types 0 to 2 would index below the array.
        e.branch = sort_type >= 3 && it->second->property_id == kBranches[sort_type - 3] ? &kChosenBranch
                                                                                         : &it->second->property_id;
        entries.push_back(std::move(e));
    }
    const bool first = state == 0;
    // Eligibility is compared before anything else and ignores state, so greyed rows stay last in
    // both directions. State reverses only the main key; the tie-breakers keep their direction,
    // and full ties keep the incoming order.
    std::stable_sort(entries.begin(), entries.end(), [&](const FormationEntry& a, const FormationEntry& b) {
        if (a.ineligible != b.ineligible) return !a.ineligible;
        switch (sort_type) {
            case 0:
                if (a.power != b.power) return first ? a.power > b.power : a.power < b.power;
                if (*a.grade != *b.grade) return *a.grade < *b.grade;
                return a.level > b.level;
            case 1:
                if (*a.grade != *b.grade) return first ? *a.grade < *b.grade : *b.grade < *a.grade;
                if (a.power != b.power) return a.power > b.power;
                return a.level > b.level;
            case 2:
                if (a.level != b.level) return first ? a.level > b.level : a.level < b.level;
                if (a.power != b.power) return a.power > b.power;
                return *a.grade < *b.grade;
            default:
                if (*a.branch != *b.branch) return first ? *a.branch < *b.branch : *b.branch < *a.branch;
                if (a.power != b.power) return a.power > b.power;
                if (*a.grade != *b.grade) return *a.grade < *b.grade;
                return a.level > b.level;
        }
    });
    list.clear();
    for (auto& e : entries) list.push_back(std::move(e.row));
    return true;
}

// The arrow carries the sign, so the difference is taken the way that makes it positive. Total
// 1000 with occupant 300 and candidate 250 gives after = 950 and a red "▼50"; an empty slot counts
// as occupant 0.
PowerChange BPChange(int total, int occupant, int candidate) {
    PowerChange c;
    c.after = total - occupant + candidate;
    if (c.after < total) {
        c.text = engine::Composite("▼{0}", {engine::FormatValue(occupant - candidate, "N0")});
        c.color = {1, 0, 0, 1};
    } else if (c.after == total) {
        // (Built, not assigned from a literal: GCC 12 warns falsely on that assignment at -O2.)
        c.text = std::string(1, '-');
        c.color = {1, 1, 1, 1};
    } else {
        c.text = engine::Composite("▲{0}", {engine::FormatValue(candidate - occupant, "N0")});
        c.color = {0, 1, 0, 1};
    }
    return c;
}

// Skipped slots close up, so an index in the result is not a slot number.
std::vector<CharRef> TeamMembers(const ServerData& store, const UserTeam_Info* team) {
    std::vector<CharRef> out;
    for (int seq : TeamSlots(team))
        if (seq != 0)
            if (CharRef c = FindOwned(store, seq)) out.push_back(std::move(c));
    return out;
}

// Follows armory_seq to the owned armory, its table row and then three weapons. A break before the
// table row skips the commander; a missing weapon loses only its own atk.
TeamStat SumTeamStat(const ServerData& store, const std::vector<CharRef>& members) {
    TeamStat s;
    for (const auto& c : members) {
        if (!c || c->armory_seq == 0) continue;
        const UserArmoryInven_Info* owned =
            TableRows::Find(store.List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == c->armory_seq; });
        if (!owned) continue;
        const Armory_Info* armory =
            TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == owned->armory_id; });
        if (!armory) continue;
        for (const engine::Str* wp : {&armory->wp_id_1, &armory->wp_id_2, &armory->wp_id_3}) {
            const Weapon_Info* w = TableRows::Find(store.List_Weapon, [&](const Weapon_Info& x) { return x.id == *wp; });
            if (w) s.atk += static_cast<float>(w->atk);
        }
        s.def += static_cast<float>(armory->def);
    }
    return s;
}

std::vector<engine::Ref<Character_Info>> BookList(const ServerData& store, const std::string& property,
                                                  const std::string& grade) {
    std::vector<engine::Ref<Character_Info>> out;
    for (const auto& c : store.List_CharacterInfo) {
        if (!c || c->tt_id == "0") continue;
        if (!property.empty() && c->property_id != property) continue;
        // Compares everything from the sixth character on, so grade "3" does not match a tail of
        // "31". The length test comes first because substr throws when it starts past the end.
        if (!grade.empty() && (c->rating_id.size() < 6 || c->rating_id.view().substr(5) != grade)) continue;
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const engine::Ref<Character_Info>& a, const engine::Ref<Character_Info>& b) {
                         return a->rating_id < b->rating_id;
                     });
    return out;
}

bool IsCollected(const ServerData& store, std::string_view cha_id) {
    return TableRows::Find(store.List_User_Book, [&](const UserBook_Info& b) { return b.book_id == cha_id; }) != nullptr;
}

}  // namespace commanders
