#include "base/DispatchCandidates.h"

#include "commanders/CharRules.h"

#include "data/AmiscStats.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace base {

namespace {

struct Entry {
    DispatchRef row;
    bool impossible = false;
    std::string grade;
    int level = 0;
    int smt = 0;
    int ls = 0;
};

bool Contains(const DispatchRows& rows, const UserCharInven_Info* row) {
    return std::any_of(rows.begin(), rows.end(), [&](const DispatchRef& r) { return r.get() == row; });
}

std::string Bonus(int value, double perPoint, const char* key) {
    if (value <= 50) return "-";
    return engine::Composite("{0}% {1}", {engine::FormatValue(static_cast<double>(value - 50) * perPoint, "N1"),
                                          Define::Localizing::GetText(key)});
}

}  // namespace

DispatchRows DispatchLists::All() const {
    DispatchRows all = possible;
    all.insert(all.end(), impossible.begin(), impossible.end());
    return all;
}

DispatchLists BuildDispatchLists(const ServerData& store) {
    DispatchLists out;
    for (const auto& building : store.List_User_Building) {
        if (!building || building->cha_seq == 0) continue;
        for (const auto& owned : store.List_User_Character) {
            if (owned && owned->seq == building->cha_seq && !Contains(out.impossible, owned.get())) {
                out.impossible.push_back(owned);
                break;
            }
        }
    }
    std::unordered_map<std::string_view, const Character_Info*> byId;
    for (const auto& c : store.List_CharacterInfo)
        if (c) byId.try_emplace(c->id.view(), c.get());
    for (const auto& owned : store.List_User_Character) {
        if (!owned || Contains(out.impossible, owned.get())) continue;
        const auto it = byId.find(owned->cha_id.view());
        // Material grades only feed growth; 1000 itself would still be an ordinary grade.
        if (it != byId.end() && commanders::IdNumber(it->second->rating_id) > 1000) out.impossible.push_back(owned);
    }
    for (const auto& owned : store.List_User_Character)
        if (owned && !Contains(out.impossible, owned.get())) out.possible.push_back(owned);
    return out;
}

bool SortDispatchList(DispatchRows& list, int sort_type, int state, const DispatchRows& impossible, const ServerData& store) {
    if (sort_type < 0 || sort_type > 3) return false;
    std::unordered_map<std::string_view, const Character_Info*> byId;
    byId.reserve(store.List_CharacterInfo.size());
    for (const auto& c : store.List_CharacterInfo)
        if (c) byId.try_emplace(c->id.view(), c.get());
    std::unordered_set<const UserCharInven_Info*> greyed;
    for (const auto& r : impossible) greyed.insert(r.get());

    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (const auto& r : list) {
        if (!r) continue;
        const auto it = byId.find(r->cha_id.view());
        if (it == byId.end()) {
            Define::TableRows::ReportMissing("Character_Info", r->cha_id);
            continue;
        }
        const Character_Info& info = *it->second;
        Entry e;
        e.row = r;
        e.impossible = greyed.count(r.get()) != 0;
        e.grade = sort_type <= 1 ? commanders::GetRatingWithMaterial(info.rating_id.str()) : info.rating_id.str();
        e.level = r->level;
        // Once per commander: the comparisons below only read the keys.
        e.smt = Define::Amisc::CharLvAbility(r->level, info.smt);
        e.ls = Define::Amisc::CharLvAbility(r->level, info.ls);
        entries.push_back(std::move(e));
    }
    const bool first = state == 0;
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
    list.clear();
    for (auto& e : entries) list.push_back(std::move(e.row));
    return true;
}

std::string TimeCutText(int ls) { return Bonus(ls, 0.2, "감소"); }
std::string OutputRiseText(int smt) { return Bonus(smt, 0.5, "증가"); }

}  // namespace base
