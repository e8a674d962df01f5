/*
 * Holds the rules of the commander screen as functions over ServerData, without any widgets. The
 * Build functions split commanders into usable and unusable rows for one board, and SortByDropDown
 * orders such a list while keeping the unusable rows last. CalculateGrowth, ReachesMaxLevel and
 * PreviewExp work out what chosen materials cost and give, and the automatic picks use the same
 * sums to decide when to stop. Lookups return null for a missing table row, and the callers turn
 * that into a neutral result such as false, 0 or a skipped row.
 */
#include "commanders/CharRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "data/ServerData.h"
#include "data/TableRows.h"
#include "data/TeamLookup.h"
#include "engine/format/Format.h"

namespace commanders {

using Define::TableRows;

// An id that should exist but has no row is reported, while an id that stands for none is passed
// over quietly. Both give null. The pointer refers to the store's own row and must not outlive it.
const Character_Info* CharacterOf(const ServerData& store, std::string_view cha_id) {
    const Character_Info* row =
        TableRows::Find(store.List_CharacterInfo, [&](const Character_Info& c) { return c.id == cha_id; });
    if (!row && !TableRows::IsNone(cha_id)) TableRows::ReportMissing("Character_Info", cha_id);
    return row;
}

const Rating_Info* RatingOf(const ServerData& store, std::string_view rating_id) {
    const Rating_Info* row = TableRows::Find(store.List_Rating, [&](const Rating_Info& r) { return r.id == rating_id; });
    if (!row && !TableRows::IsNone(rating_id)) TableRows::ReportMissing("Rating_Info", rating_id);
    return row;
}

// Reports nothing when the row is missing; MaxLevelRow does that for its own lookup.
const CharLevel_Info* LevelRowOf(const ServerData& store, std::string_view rating_id, int level) {
    return TableRows::Find(store.List_CharLevel,
                           [&](const CharLevel_Info& l) { return l.rating_id == rating_id && l.level == level; });
}

CharRef FindOwned(const ServerData& store, int seq) {
    return TableRows::FindRef(store.List_User_Character, [&](const UserCharInven_Info& c) { return c.seq == seq; });
}

// Reads the number behind a two-letter prefix: "rt1004" gives 1004 and "ab0002" gives 2. The whole
// rest must be a number that fits an int, so "rt12x", an overflow or an id of two characters or
// fewer gives 0.
int IdNumber(std::string_view id) {
    if (id.size() <= 2) return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(id.data() + 2, id.data() + id.size(), n);
    return ec == std::errc() && end == id.data() + id.size() ? n : 0;
}

// Material grades are numbered from 1000 up: "rt1001" passes and "rt0003" does not. An unreadable
// id counts as 0 and so as ordinary.
bool IsMaterialRating(std::string_view rating_id) { return IdNumber(rating_id) > 999; }

// The letter is the rating text of Rating_Info, not its id; for any other letter the caller's own
// fallback is returned.
int TTPointCap(std::string_view letter, int other) {
    if (letter == "S") return 9;
    if (letter == "A") return 8;
    if (letter == "B") return 7;
    if (letter == "C") return 6;
    return other;
}

// Tests for equality, and a commander whose character or rating row is missing counts as not at
// the maximum.
bool IsAtMaxLevel(const ServerData& store, const UserCharInven_Info& c) {
    const Character_Info* info = CharacterOf(store, c.cha_id);
    const Rating_Info* rating = info ? RatingOf(store, info->rating_id) : nullptr;
    return rating && c.level == rating->cha_max_lv;
}

// Only cells holding exactly 1 are counted.
int CountLearnt(const engine::Grid<int>& is_tta) {
    return static_cast<int>(std::count(is_tta.cells().begin(), is_tta.cells().end(), 1));
}

// Folds a material grade onto the ordinary one with the same last digits, so "rt1003" becomes
// "rt0003" and both share a place in the grade sort. Other ids come back unchanged.
std::string GetRatingWithMaterial(std::string ratingID) {
    for (auto at = ratingID.find("rt1"); at != std::string::npos; at = ratingID.find("rt1", at + 3))
        ratingID.replace(at, 3, "rt0");
    return ratingID;
}

// The wanted id turns into "0", which as text sorts before ids such as "ab0001", so the wanted
// branch leads an ascending order.
std::string GetSameProperty(const std::string& wantId, const std::string& id) { return wantId == id ? "0" : id; }

CharRows BuiltList::All() const {
    CharRows all = usable;
    all.insert(all.end(), unusable.begin(), unusable.end());
    return all;
}

namespace {

// Moves rows into the unusable part in the order the rules name them, each once.
class Split {
public:
    explicit Split(CharRows rows) : rows_(std::move(rows)) {}
    // The set remembers rows by address, so a row hit by several rules is listed once, at the
    // place of the first rule that named it. The order of the Exclude calls is therefore the order
    // of the greyed part.
    void Exclude(const CharRef& row) {
        if (row && out_.insert(row.get()).second) list_.unusable.push_back(row);
    }
    template <class Pred>
    void ExcludeIf(Pred pred) {
        for (const auto& r : rows_)
            if (r && pred(*r)) Exclude(r);
    }
    // A seq that no row carries excludes nothing, so callers need not check first that the
    // commander is in the list.
    void ExcludeSeq(int seq) {
        for (const auto& r : rows_)
            if (r && r->seq == seq) Exclude(r);
    }
    bool Excluded(const UserCharInven_Info& r) const { return out_.count(&r) != 0; }
    // The rows left over keep their original order. The result is moved out, so this may be called
    // only once per Split.
    BuiltList Finish() {
        for (const auto& r : rows_)
            if (r && !out_.count(r.get())) list_.usable.push_back(r);
        return std::move(list_);
    }
    const CharRows& rows() const { return rows_; }

private:
    // Keeps the rows alive while out_ refers to them by bare address.
    CharRows rows_;
    std::unordered_set<const UserCharInven_Info*> out_;
    BuiltList list_;
};

// The row to leave out is compared by address, so it must be the store's own object and not a
// copy. With null nothing is left out, apart from empty entries.
CharRows StoreRows(const ServerData& store, const UserCharInven_Info* without = nullptr) {
    CharRows rows;
    rows.reserve(store.List_User_Character.size());
    for (const auto& r : store.List_User_Character)
        if (r && r.get() != without) rows.push_back(r);
    return rows;
}

bool WearsMedal(const UserCharInven_Info& c) { return c.md_seq_1 != 0 || c.md_seq_2 != 0; }

bool Dispatched(const ServerData& store, int seq) {
    for (const auto& b : store.List_User_Building)
        if (b && b->cha_seq == seq) return true;
    return false;
}

// Without a user the result is 0.
int Representative(const ServerData& store) { return store.User ? store.User->show_cha_seq : 0; }

}  // namespace

BuiltList BuildBrowseList(const ServerData& store) {
    BuiltList list;
    list.usable = StoreRows(store);
    return list;
}

BuiltList BuildComposeList(const ServerData& store, const CharRef& target) {
    // The target is removed altogether and so appears in neither part.
    Split split(StoreRows(store, target.get()));
    // Greyed rows come out in rule order: team members first, then locked, below maximum level or
    // armed ones, then medal wearers, dispatched ones, the representative and material commanders.
    for (int seq : Define::Teams::TeamMemberSeqs(store)) split.ExcludeSeq(seq);
    split.ExcludeIf([&](const UserCharInven_Info& c) {
        return c.lock_state == 1 || !IsAtMaxLevel(store, c) || c.armory_seq != 0;
    });
    split.ExcludeIf(WearsMedal);
    for (const auto& b : store.List_User_Building)
        if (b && b->cha_seq != 0) split.ExcludeSeq(b->cha_seq);
    split.ExcludeSeq(Representative(store));
    // The compose list tells material commanders by their commander number.
    split.ExcludeIf([](const UserCharInven_Info& c) { return IdNumber(c.cha_id) > 999; });
    return split.Finish();
}

// Commanders that do not fit are left out instead of greyed, so the unusable part stays empty. A
// fit needs the armory's property and a grade that is not a material one.
BuiltList BuildEquipList(const ServerData& store, const UserArmoryInven_Info& armory) {
    BuiltList list;
    const Armory_Info* row =
        TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == armory.armory_id; });
    // An unknown armory gives an empty list.
    if (!row) {
        TableRows::ReportMissing("Armory_Info", armory.armory_id);
        return list;
    }
    for (const auto& c : store.List_User_Character) {
        const Character_Info* info = c ? CharacterOf(store, c->cha_id) : nullptr;
        if (info && info->property_id == row->property_id && IdNumber(info->rating_id) <= 999) list.usable.push_back(c);
    }
    return list;
}

BuiltList BuildFormationList(const ServerData& store) {
    Split split(StoreRows(store));
    // Members of the selected team are greyed first, then commanders without an armory. If no team
    // is found only the second rule applies. A slot holding 0 is empty.
    if (const auto team = Define::Teams::FindTeam(store, Define::Teams::SelectedTeam()))
        for (int seq : Define::Teams::Slots(*team))
            if (seq != 0) split.ExcludeSeq(seq);
    split.ExcludeIf([](const UserCharInven_Info& c) { return c.armory_seq == 0; });
    return split.Finish();
}

// Makes new row objects with just seq, character id, level and armory filled in; the other fields
// keep their defaults. Each call makes new objects, so rows from two calls must be matched by seq,
// not by address.
CharRows ConvertCharInfo(const ServerData& store) {
    CharRows rows;
    for (const auto& u : store.List_UB_User_Char_Info) {
        if (!u) continue;
        auto c = engine::MakeRef<UserCharInven_Info>();
        c->seq = u->cha_seq;
        c->cha_id = u->cha_id;
        c->level = u->cha_level;
        c->armory_seq = u->armory_seq;
        rows.push_back(std::move(c));
    }
    return rows;
}

BuiltList BuildUnionList(const ServerData& store, const UBTile_Info* tile) {
    Split split(ConvertCharInfo(store));
    // The converted rows do not carry the dead flag, so it is read from the source list and
    // matched by seq.
    for (const auto& u : store.List_UB_User_Char_Info)
        if (u && u->is_battle_dead != 0) split.ExcludeSeq(u->cha_seq);
    // A tile without a property rule shuts nobody out, and neither does a missing tile.
    if (tile && tile->use_property) {
        const auto& p = *tile->use_property;
        split.ExcludeIf([&](const UserCharInven_Info& c) {
            const Character_Info* info = CharacterOf(store, c.cha_id);
            if (!info) return false;
            const std::string& b = info->property_id;
            // A 0 closes the tile to that branch: with p.N == 0 every "ab0002" commander is
            // greyed. Any other property id stays usable under this rule.
            return (b == "ab0001" && p.A == 0) || (b == "ab0002" && p.N == 0) || (b == "ab0003" && p.AF == 0);
        });
    }
    // Works like the property rule but goes by the rating letter, so it needs both the character
    // and the rating row; without them the commander is not shut out here.
    if (tile && tile->use_rating) {
        const auto& g = *tile->use_rating;
        split.ExcludeIf([&](const UserCharInven_Info& c) {
            const Character_Info* info = CharacterOf(store, c.cha_id);
            const Rating_Info* rating = info ? RatingOf(store, info->rating_id) : nullptr;
            if (!rating) return false;
            const std::string& l = rating->rating;
            return (l == "S" && g.S == 0) || (l == "A" && g.A == 0) || (l == "B" && g.B == 0) || (l == "C" && g.C == 0);
        });
    }
    split.ExcludeIf([](const UserCharInven_Info& c) { return c.armory_seq == 0; });
    return split.Finish();
}

BuiltList BuildGrowthList(const ServerData& store, const CharRef& target) {
    // As in the compose list the target is left out completely, but neither the maximum level nor
    // a material grade plays a part here.
    Split split(StoreRows(store, target.get()));
    for (int seq : Define::Teams::TeamMemberSeqs(store)) split.ExcludeSeq(seq);
    split.ExcludeIf([](const UserCharInven_Info& c) { return c.armory_seq != 0; });
    split.ExcludeIf(WearsMedal);
    split.ExcludeIf([](const UserCharInven_Info& c) { return c.lock_state == 1; });
    split.ExcludeIf([&](const UserCharInven_Info& c) { return Dispatched(store, c.seq); });
    split.ExcludeSeq(Representative(store));
    return split.Finish();
}

// Here the target stays in the list, greyed, since a commander cannot be his own copy. Usable are
// only spare commanders with the same character id; everyone else is greyed, and both parts keep
// the store's order.
BuiltList BuildGrowthTTList(const ServerData& store, const CharRef& target) {
    BuiltList list;
    const CharRows all = StoreRows(store);
    const std::vector<int> teams = Define::Teams::TeamMemberSeqs(store);
    const int representative = Representative(store);
    for (const auto& c : all) {
        const bool copy = target && c->cha_id == target->cha_id && c != target;
        const bool spendable = c->armory_seq == 0 && !WearsMedal(*c) && c->lock_state == 0 && c->seq != representative &&
                               std::find(teams.begin(), teams.end(), c->seq) == teams.end() &&
                               !Dispatched(store, c->seq);
        (copy && spendable ? list.usable : list.unusable).push_back(c);
    }
    return list;
}

namespace {

// Keys of one entry, computed once per sort so the comparisons touch no table.
struct SortEntry {
    // The three pointers refer to strings in the store, in the sort's lookup map or in its
    // statics, so an entry is valid only during one sort.
    CharRef row;
    bool unusable = false;
    int level = 0;
    const std::string* grade = nullptr;   // the rating id with material grades folded onto ordinary ones
    const engine::Str* rating = nullptr;  // the raw rating id
    const engine::Str* branch = nullptr;  // the branch key of the branch sorts
};

}  // namespace

// Type 0 sorts by grade, 1 by level, and 2 to 4 bring one branch to the front. Any other type
// returns false and leaves the list as it was.
bool SortByDropDown(CharRows& list, int sort_type, int state, const CharRows& unusable, const ServerData& store) {
    if (sort_type < 0 || sort_type > 4) return false;
    // As text "0" comes before every id in kBranches, so the chosen branch leads when state is 0
    // and otherwise comes after the other two. It is static because the entries keep its address.
    static const engine::Str kChosenBranch = "0";
    static const std::string kBranches[3] = {"ab0001", "ab0002", "ab0003"};

    struct Keys {
        std::string grade;
        const Character_Info* info = nullptr;
    };
    // The keys are views of ids held by the store, so nothing is copied. When an id occurs twice
    // the first row wins.
    std::unordered_map<std::string_view, Keys> byId;
    byId.reserve(store.List_CharacterInfo.size());
    for (const auto& c : store.List_CharacterInfo)
        if (c) byId.try_emplace(c->id, Keys{GetRatingWithMaterial(c->rating_id), c.get()});
    std::unordered_set<const UserCharInven_Info*> greyed;
    greyed.reserve(unusable.size());
    for (const auto& r : unusable) greyed.insert(r.get());

    std::vector<SortEntry> entries;
    entries.reserve(list.size());
    for (const auto& r : list) {
        if (!r) continue;
        auto it = byId.find(r->cha_id);
        if (it == byId.end()) {
            // A commander without a character row has no sort keys; he is reported and drops out
            // of the list, which can come back shorter.
            TableRows::ReportMissing("Character_Info", r->cha_id);
            continue;
        }
        const Character_Info& info = *it->second.info;
        SortEntry e;
        e.row = r;
        e.unusable = greyed.count(r.get()) != 0;
        e.level = r->level;
        e.grade = &it->second.grade;
        e.rating = &info.rating_id;
        // Types 2, 3 and 4 pick entries 0, 1 and 2 of kBranches; type 3 therefore favours
        // "ab0002".
        e.branch = sort_type >= 2 && info.property_id == kBranches[sort_type - 2] ? &kChosenBranch : &info.property_id;
        entries.push_back(std::move(e));
    }
    const bool up = state == 0;
    // The sort is stable, so commanders equal in all keys keep the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        // Checked before the direction, so greyed rows stay at the end in both orders.
        if (a.unusable != b.unusable) return !a.unusable;
        switch (sort_type) {
            case 0:
                if (*a.grade != *b.grade) return up ? *a.grade < *b.grade : *b.grade < *a.grade;
                // Ties go to the higher level whichever way the grades run; only the main key
                // follows the direction.
                return a.level > b.level;
            case 1:
                // For levels state 0 means highest first, while for grades and branches it means
                // ascending ids.
                if (a.level != b.level) return up ? a.level > b.level : a.level < b.level;
                return *a.grade < *b.grade;
            default:
                if (*a.branch != *b.branch) return up ? *a.branch < *b.branch : *b.branch < *a.branch;
                // Uses the raw rating id, not the folded grade, so within a branch "rt1001" comes
                // after "rt0003".
                if (*a.rating != *b.rating) return *a.rating < *b.rating;
                return a.level > b.level;
        }
    });
    list.clear();
    for (auto& e : entries) list.push_back(std::move(e.row));
    return true;
}

// Adds up money and experience over all materials. A material without a character or growth row
// adds neither, and the missing row is reported.
GrowthCost CalculateGrowth(const ServerData& store, const UserCharInven_Info& target, const CharRows& materials) {
    GrowthCost cost;
    const Character_Info* own = CharacterOf(store, target.cha_id);
    for (const auto& m : materials) {
        const Character_Info* info = m ? CharacterOf(store, m->cha_id) : nullptr;
        if (!info) continue;
        const CharGrowth_Info* row = TableRows::Find(
            store.List_CharGrowth, [&](const CharGrowth_Info& g) { return g.rating_id == info->rating_id; });
        if (!row) {
            TableRows::ReportMissing("CharGrowth_Info", info->rating_id);
            continue;
        }
        cost.money += row->money;
        if (own && info->property_id == own->property_id) {
            // A material of the target's own property gives half as much again, with the fraction
            // cut off for each material: 25 becomes 37, so two of them give 74 and not 75.
            cost.plusExp += static_cast<int>(static_cast<float>(row->exp) * 1.5f);
        } else {
            cost.plusExp += row->exp;
        }
    }
    return cost;
}

namespace {

// Finds the level row at which the target's grade ends; null if any table on the way lacks its
// row.
const CharLevel_Info* MaxLevelRow(const ServerData& store, const UserCharInven_Info& target) {
    const Character_Info* info = CharacterOf(store, target.cha_id);
    const Rating_Info* rating = info ? RatingOf(store, info->rating_id) : nullptr;
    if (!rating) return nullptr;
    const CharLevel_Info* row = LevelRowOf(store, info->rating_id, rating->cha_max_lv);
    if (!row) TableRows::ReportMissing("CharLevel_Info", info->rating_id + " level " + std::to_string(rating->cha_max_lv));
    return row;
}

}  // namespace

bool ReachesMaxLevel(const ServerData& store, const UserCharInven_Info& target, int plusExp) {
    const CharLevel_Info* row = MaxLevelRow(store, target);
    // Experience is a running total, so it is compared with the cumulative value of the last
    // level. If that row is missing the answer is false, and callers go on as if the maximum were
    // still ahead.
    return row && target.exp + plusExp >= row->cumulative_exp;
}

ExpPreview PreviewExp(const ServerData& store, const UserCharInven_Info& target, int plusExp) {
    ExpPreview out;
    const Character_Info* info = CharacterOf(store, target.cha_id);
    const int total = target.exp + plusExp;
    const CharLevel_Info* next = nullptr;
    if (info && !ReachesMaxLevel(store, target, plusExp)) {
        // Several rows can pass this test, and the level shown is right only if the lowest of them
        // is returned, so the order of List_CharLevel matters.
        next = TableRows::Find(store.List_CharLevel, [&](const CharLevel_Info& l) {
            return l.rating_id == info->rating_id && l.cumulative_exp > total;
        });
    }
    if (!next) {
        // Beyond the last level row there is nothing left to fill.
        out.fill = 1;
        out.text = "Lv.Max";
        return out;
    }
    // With a cumulative value of 300, a next_exp of 100 and a total of 250, 50 remain and the bar
    // is half full. The row found is the level to be reached, so the text shows one less.
    const int remain = next->cumulative_exp - total;
    // All of the step remaining means the level has just begun, as with a total of 200 in that
    // example. The second test also keeps the division below from dividing by zero.
    if (remain == next->next_exp || next->next_exp <= 0) {
        out.fill = 0;
        out.text = engine::Composite("Lv.{0}({1})", {next->level - 1, 0});
        return out;
    }
    out.fill = 1.0f - static_cast<float>(remain) / static_cast<float>(next->next_exp);
    out.text = engine::Composite("Lv.{0}({1})", {next->level - 1, engine::FormatValue(out.fill, "P0")});
    return out;
}

// The cap is 0 when the character or rating is unknown, which keeps AutoTTPicks from adding
// anything to a target with no negative points.
int GrowthTTCap(const ServerData& store, const UserCharInven_Info& target) {
    const Character_Info* info = CharacterOf(store, target.cha_id);
    const Rating_Info* rating = info ? RatingOf(store, info->rating_id) : nullptr;
    return rating ? TTPointCap(rating->rating, 0) : 0;
}

// Gives the rank for automatic choice, lowest first: material grades of the target's property take
// 0 to 3 and those of another property 4 to 7, in both cases from rt1004 down to rt1001. The
// ordinary grades rt0003 to rt0001 follow with 9 to 11. Unknown characters and other grades get 8,
// between the two groups.
int ACSort(const ServerData& store, const UserCharInven_Info& target, std::string_view cha_id) {
    const Character_Info* info = CharacterOf(store, cha_id);
    const Character_Info* own = CharacterOf(store, target.cha_id);
    if (!info) return 8;
    const bool same = own && own->property_id == info->property_id;
    const std::string& r = info->rating_id;
    if (r == "rt1004") return same ? 0 : 4;
    if (r == "rt1003") return same ? 1 : 5;
    if (r == "rt1002") return same ? 2 : 6;
    if (r == "rt1001") return same ? 3 : 7;
    if (r == "rt0003") return 9;
    if (r == "rt0002") return 10;
    if (r == "rt0001") return 11;
    return 8;
}

CharRows SortAutoChoice(const ServerData& store, const UserCharInven_Info& target, const CharRows& possible,
                        const CharRows& chosen) {
    CharRows list = possible;
    // Sorting by level first and by rank afterwards works because the second sort is stable:
    // within one rank the higher level stays in front. The rows must not be null, as their level
    // is read unchecked.
    std::stable_sort(list.begin(), list.end(), [](const CharRef& a, const CharRef& b) { return a->level > b->level; });
    std::vector<std::pair<int, CharRef>> ranked;
    ranked.reserve(list.size());
    for (auto& r : list) ranked.emplace_back(ACSort(store, target, r->cha_id), r);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CharRows out;
    for (auto& [rank, r] : ranked)
        if (std::find(chosen.begin(), chosen.end(), r) == chosen.end()) out.push_back(r);
    return out;
}

CharRows AutoGrowthPicks(const ServerData& store, const UserCharInven_Info& target, const CharRows& possible,
                         const CharRows& chosen) {
    const CharRows candidates = SortAutoChoice(store, target, possible, chosen);
    // The free places and the candidates both limit the count. If chosen already fills or exceeds
    // kMaxMaterials, n is 0 or less and the loop never runs.
    const int n = std::min(kMaxMaterials - static_cast<int>(chosen.size()), static_cast<int>(candidates.size()));
    // The experience test has to include what the player already chose, so picked starts with it;
    // only the new rows are returned.
    CharRows picked = chosen;
    CharRows added;
    for (int i = 0; i < n; ++i) {
        // The test runs before each addition: the material that reaches the maximum is the last.
        if (ReachesMaxLevel(store, target, CalculateGrowth(store, target, picked).plusExp)) break;
        picked.push_back(candidates[static_cast<size_t>(i)]);
        added.push_back(candidates[static_cast<size_t>(i)]);
    }
    return added;
}

CharRows AutoTTPicks(const ServerData& store, const UserCharInven_Info& target, const CharRows& possible,
                     const CharRows& chosen) {
    const CharRows candidates = SortAutoChoice(store, target, possible, chosen);
    const int n = std::min(kMaxMaterials - static_cast<int>(chosen.size()), static_cast<int>(candidates.size()));
    const int cap = GrowthTTCap(store, target);
    const int before = static_cast<int>(chosen.size());
    CharRows added;
    // Each material counts as one point, those already chosen included. With a cap of 7, 3 points
    // and 2 chosen, the first two additions reach 6 and 7, and a third would make 8 and is
    // refused.
    for (int i = 0; i < n && target.tta_point + before + i + 1 <= cap; ++i) added.push_back(candidates[static_cast<size_t>(i)]);
    return added;
}

}  // namespace commanders
