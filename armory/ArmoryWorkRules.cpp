/*
 * Works out the numbers and decisions of the growth, compose and decompose boards from the tables
 * in ServerData, changing none of them. Growth turns on one test, whether the target's experience
 * plus the feed of the chosen materials reaches its grade's threshold; manual admission, the
 * automatic choice and the level preview all branch on it. The automatic choice takes two steps:
 * AutoCaseFor names the case, then AutoPicks takes candidates for it in SortAutoChoice's order. A
 * missing table row gives a neutral result, such as zero, no threshold or an empty offer.
 */
#include "armory/ArmoryWorkRules.h"

#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <unordered_set>

using Define::TableRows;

namespace armory {

namespace {

const Rating_Info* RatingOf(const ServerData& store, const std::string& rating_id) {
    return TableRows::Find(store.List_Rating, [&](const Rating_Info& r) { return r.id == rating_id; });
}

// Matches by seq and not by armory_id, because several copies of one armory can be owned and
// choosing one must not hide the others.
bool Chosen(const OwnedList& chosen, const UserArmoryInven_Info& row) {
    return std::any_of(chosen.begin(), chosen.end(), [&](const Owned& o) { return o && o->seq == row.seq; });
}

}  // namespace

// The growth row follows the material's grade; the target matters only for the branch bonus.
Feed FeedOf(const ServerData& store, const UserArmoryInven_Info& target, const UserArmoryInven_Info& material) {
    const Armory_Info* row = RowOf(store, material);
    if (!row) return {};
    const ArmoryGrowth_Info* growth =
        TableRows::Find(store.List_ArmoryGrowth, [&](const ArmoryGrowth_Info& g) { return g.rating_id == row->rating_id; });
    if (!growth) {
        TableRows::ReportMissing("ArmoryGrowth_Info", row->rating_id.view());
        return {};
    }
    const Armory_Info* targetRow = RowOf(store, target);
    // A target without a table row counts as another branch, so the material gives its plain
    // experience. Multiplying before dividing keeps the half: 25 gives 75 / 2 = 37, whereas 3 / 2
    // on its own would be 1.
    const bool sameBranch = targetRow && targetRow->property_id == row->property_id;
    // Half again, truncated towards zero as the server counts it.
    return {sameBranch ? growth->exp * 3 / 2 : growth->exp, growth->money};
}

// Each material is truncated before it is added, so two same-branch materials of 25 give 37 + 37 =
// 74, not 75.
Feed FeedOf(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& materials) {
    Feed sum;
    for (const Owned& m : materials) {
        if (!m) continue;
        const Feed f = FeedOf(store, target, *m);
        sum.exp += f.exp;
        sum.money += f.money;
    }
    return sum;
}

// Goes from the armory to its grade, then to the level row of that grade whose level is
// armory_max_lv. A missing row gives no value instead of 0, since a threshold of 0 would count as
// already reached.
std::optional<int> MaxLevelThreshold(const ServerData& store, const UserArmoryInven_Info& armory) {
    const Armory_Info* row = RowOf(store, armory);
    if (!row) return std::nullopt;
    const Rating_Info* rating = RatingOf(store, row->rating_id.str());
    if (!rating) return std::nullopt;
    const ArmoryLevel_Info* top = TableRows::Find(store.List_ArmoryLevel, [&](const ArmoryLevel_Info& l) {
        return l.rating_id == row->rating_id && l.level == rating->armory_max_lv;
    });
    if (!top) return std::nullopt;
    return top->cumulative_exp;
}

// Without a threshold the answer is no, so gaps in the tables leave growth open.
bool ReachesMaxLevel(const ServerData& store, const UserArmoryInven_Info& armory, int gain) {
    const std::optional<int> threshold = MaxLevelThreshold(store, armory);
    return threshold && armory.exp + gain >= *threshold;
}

// Looks at the stored level alone, so experience still to be fed does not count, unlike in
// ReachesMaxLevel.
bool AtMaxLevel(const ServerData& store, const UserArmoryInven_Info& armory) {
    const Armory_Info* row = RowOf(store, armory);
    return row && armory.level == MaxLevel(store, *row);
}

Projection ProjectLevel(const ServerData& store, const UserArmoryInven_Info& target, int gain) {
    // Comes before the row search because a total at or past the threshold may have no higher row
    // to find.
    if (ReachesMaxLevel(store, target, gain)) return {1, "Lv.Max"};
    const Armory_Info* row = RowOf(store, target);
    if (!row) return {};
    const int total = target.exp + gain;
    // Every row above the total passes this test, so the result is the next level only if the
    // grade's rows are listed by rising experience.
    const ArmoryLevel_Info* next = TableRows::Find(store.List_ArmoryLevel, [&](const ArmoryLevel_Info& l) {
        return l.rating_id == row->rating_id && total < l.cumulative_exp;
    });
    const ArmoryLevel_Info* prev = next ? TableRows::Find(store.List_ArmoryLevel, [&](const ArmoryLevel_Info& l) {
        return l.rating_id == row->rating_id && l.level == next->level - 1;
    }) : nullptr;
    // next_exp is the divisor below, so zero must stop here. There is no prev when the total lies
    // under the grade's lowest row.
    if (!next || !prev || next->next_exp == 0) {
        engine::Log::Warning("ArmoryLevel_Info of {} does not reach {} experience; the server decides", row->rating_id.view(),
                             total);
        return {};
    }
    // The next row's next_exp is the span from the level before it. With level 2 at 100, level 3
    // at 300 and a span of 200, a total of 150 gives 50 / 200 = 0.25 and the caption "Lv.2(25%)".
    const float fill = std::clamp(static_cast<float>(total - prev->cumulative_exp) / static_cast<float>(next->next_exp), 0.0f, 1.0f);
    return {fill, engine::Composite("Lv.{0}({1:N0}%)", {prev->level, fill * 100.0f})};
}

// A missing row and an unlisted letter both give 0, which leaves no room for ability points in the
// automatic choice.
int MaxSAPointByLetter(const ServerData& store, const UserArmoryInven_Info& target) {
    const Armory_Info* row = RowOf(store, target);
    const Rating_Info* rating = row ? RatingOf(store, row->rating_id.str()) : nullptr;
    if (!rating) return 0;
    if (rating->rating == "S") return 5;
    if (rating->rating == "A") return 4;
    if (rating->rating == "B") return 3;
    if (rating->rating == "C") return 2;
    return 0;
}

int SAPoints(const UserArmoryInven_Info& target, const OwnedList& chosen) {
    int n = SAUpgradeCount(target);
    for (const Owned& m : chosen)
        if (m && m->armory_id == target.armory_id) ++n;
    return n;
}

// Only the materials already chosen are measured, so the one that crosses the threshold is still
// accepted. Past the threshold only copies of the target may join, and only while ability points
// are left.
Admission CheckSelectable(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& chosen,
                          const UserArmoryInven_Info& row) {
    if (static_cast<int>(chosen.size()) >= kMaxMaterials) return {false, nullptr};
    if (!ReachesMaxLevel(store, target, FeedOf(store, target, chosen).exp)) return {true, nullptr};
    if (row.armory_id != target.armory_id) return {false, "Max Lv 경고"};
    const Armory_Info* targetRow = RowOf(store, target);
    // A negative limit, as for a target without a table row, means no cap on copies; kMaxMaterials
    // still bounds them.
    const int limit = targetRow ? SALimit(targetRow->rating_id.str()) : -1;
    if (limit < 0 || SAPoints(target, chosen) < limit) return {true, nullptr};
    return {false, "특수능력 Max 경고"};
}

// The four rt100x grades give 0 to 3 in the target's branch and 4 to 7 outside it, so rt1003 is 1
// or 5. The rt000x grades give 9 to 11 whatever the branch, and anything unknown falls between the
// two groups at 8.
int ACSort(const ServerData& store, const UserArmoryInven_Info& target, const std::string& armory_id) {
    const Armory_Info* row = TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == armory_id; });
    if (!row) return 8;
    const Armory_Info* targetRow = RowOf(store, target);
    const bool same = targetRow && targetRow->property_id == row->property_id;
    const std::string& g = row->rating_id.str();
    if (g == "rt1004") return same ? 0 : 4;
    if (g == "rt1003") return same ? 1 : 5;
    if (g == "rt1002") return same ? 2 : 6;
    if (g == "rt1001") return same ? 3 : 7;
    if (g == "rt0003") return 9;
    if (g == "rt0002") return 10;
    if (g == "rt0001") return 11;
    return 8;
}

OwnedList SortAutoChoice(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& possible,
                         const OwnedList& chosen) {
    OwnedList out;
    for (const Owned& o : possible)
        if (o && !Chosen(chosen, *o)) out.push_back(o);
    // Keys once per candidate, then one stable sort on (key, level descending): the same order
    // as sorting by level and then stably by key.
    struct Keyed {
        int key;
        int level;
        Owned row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(out.size());
    for (const Owned& o : out) keyed.push_back({ACSort(store, target, o->armory_id.str()), o->level, o});
    // Candidates of (key 4, level 20), (key 0, level 3) and (key 0, level 9) come out as levels 9,
    // 3, 20: the level only decides between equal keys.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.level > b.level;
    });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].row;
    return out;
}

// The order of the tests matters: room and supply come first, so the level cases are reached only
// when something could still be added.
AutoCase AutoCaseFor(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& possible,
                     const OwnedList& chosen) {
    const int c = static_cast<int>(chosen.size());
    if (c >= kMaxMaterials) return AutoCase::Full;
    // Compares counts only, which relies on the chosen having been taken from the possible list.
    if (c >= static_cast<int>(possible.size())) return AutoCase::NoneLeft;
    if (!ReachesMaxLevel(store, target, FeedOf(store, target, chosen).exp)) return AutoCase::Growth;
    // A target that would reach the threshold only through the chosen materials is not yet at its
    // top level and ends as MaxLv.
    if (AtMaxLevel(store, target)) {
        // Each chosen material counts as a point here, so 1 opened slot and 3 chosen against a
        // limit of 5 still leave room.
        if (SAUpgradeCount(target) + c < MaxSAPointByLetter(store, target)) return AutoCase::SAGrowth;
        return AutoCase::SAMax;
    }
    return AutoCase::MaxLv;
}

const char* AutoAlert(AutoCase c) {
    switch (c) {
        case AutoCase::Full: return "병기는 최대 6";
        case AutoCase::NoneLeft: return "등록가능한 병기가 없음";
        case AutoCase::SAMax: return "특수능력 최대치";
        case AutoCase::MaxLv: return "Max Lv 경고";
        default: return nullptr;
    }
}

OwnedList AutoPicks(const ServerData& store, AutoCase kind, const UserArmoryInven_Info& target, const OwnedList& possible,
                    const OwnedList& chosen) {
    OwnedList picks;
    if (kind != AutoCase::Growth && kind != AutoCase::SAGrowth) return picks;
    const OwnedList candidates = SortAutoChoice(store, target, possible, chosen);
    const int c = static_cast<int>(chosen.size());
    const int room = kMaxMaterials - c;
    if (kind == AutoCase::Growth) {
        // A trial list, so that every pick raises the feed measured before the next one.
        OwnedList all = chosen;
        for (const Owned& cand : candidates) {
            if (static_cast<int>(picks.size()) >= room) break;
            // Tested before adding, so the last pick may overshoot: with 80 experience missing and
            // 30 from each candidate, three are taken for 90.
            if (ReachesMaxLevel(store, target, FeedOf(store, target, all).exp)) break;
            all.push_back(cand);
            picks.push_back(cand);
        }
        return picks;
    }
    const int opened = SAUpgradeCount(target);
    const int limit = MaxSAPointByLetter(store, target);
    for (const Owned& cand : candidates) {
        if (static_cast<int>(picks.size()) >= room) break;
        // Only a copy of the target is an ability point; anything else would be consumed for nothing.
        if (cand->armory_id != target.armory_id) continue;
        // With 2 slots opened, 1 material chosen and a limit of 5, two copies are added; a third
        // would make 6.
        if (opened + c + static_cast<int>(picks.size()) + 1 > limit) break;
        picks.push_back(cand);
    }
    return picks;
}

// The comma depends on a flag and not on the position, so a skipped empty entry leaves no stray
// comma. No materials give "[]".
std::string SeqArray(const OwnedList& materials) {
    std::string out = "[";
    bool first = true;
    for (const Owned& m : materials) {
        if (!m) continue;
        if (!first) out += ",";
        first = false;
        out += std::to_string(m->seq);
    }
    return out + "]";
}

// Prices go by grade letter, not by armory. For an A and a B the row (A, B) is tried first and (B,
// A) only if that is absent; when either armory is missing, the first lookup is skipped.
int ComposeCost(const ServerData& store, const UserArmoryInven_Info* first, const UserArmoryInven_Info* second) {
    auto letter = [&](const UserArmoryInven_Info* o) -> std::string {
        const Armory_Info* row = o ? RowOf(store, *o) : nullptr;
        const Rating_Info* rating = row ? RatingOf(store, row->rating_id.str()) : nullptr;
        return rating ? rating->rating.str() : std::string();
    };
    const std::string main = letter(first), sub = letter(second);
    auto pair = [&](const std::string& a, const std::string& b) {
        return TableRows::Find(store.List_ArmoryCompose, [&](const ArmoryCompose_Info& r) { return r.rating1 == a && r.rating2 == b; });
    };
    const ArmoryCompose_Info* row = first && second ? pair(main, sub) : nullptr;
    if (!row) row = pair(sub, main);
    return row ? row->money : 0;
}

// Each lookup needs the one before it, and any miss returns the offer with no money and no
// outputs. The row is found by grade and branch together.
DecomposeOffer DecomposeOfferFor(const ServerData& store, const UserArmoryInven_Info* armory) {
    DecomposeOffer offer;
    const Armory_Info* row = armory ? RowOf(store, *armory) : nullptr;
    const Rating_Info* rating = row ? RatingOf(store, row->rating_id.str()) : nullptr;
    const ArmoryDecompose_Info* d = rating ? TableRows::Find(store.List_ArmoryDecompose_Info, [&](const ArmoryDecompose_Info& x) {
        return x.rating_id == rating->id && x.property_id == row->property_id;
    }) : nullptr;
    if (!d) return offer;
    offer.money = d->need_money;
    // All four are kept, even those ShowsOutput hides, so an entry's position still matches its
    // place in the row.
    offer.outputs = {{d->m_id_1.str(), d->percent_1, d->get_min_1, d->get_max_1},
                     {d->m_id_2.str(), d->percent_2, d->get_min_2, d->get_max_2},
                     {d->m_id_3.str(), d->percent_3, d->get_min_3, d->get_max_3},
                     {d->m_id_4.str(), d->percent_4, d->get_min_4, d->get_max_4}};
    return offer;
}

}  // namespace armory
