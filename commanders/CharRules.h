#pragma once
// The rules of the commander screens that need no widget: the table lookups every board makes, the
// lists the shared commander list shows for each board (usable entries, then greyed ones), the
// drop-down's orders, and the growth board's EXP, cost and auto-choice. The boards and the list
// control call these; tests and benchmarks call them on a store alone.
#include <string>
#include <string_view>
#include <vector>

#include "data/CharacterTables.h"
#include "data/UnionRecords.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

class ServerData;

namespace commanders {

using CharRef = engine::Ref<UserCharInven_Info>;
using CharRows = std::vector<CharRef>;

// ---- lookups (the first matching row; a miss is reported once per id) ----
const Character_Info* CharacterOf(const ServerData& store, std::string_view cha_id);
const Rating_Info* RatingOf(const ServerData& store, std::string_view rating_id);
// The level row of that rating and level, or null (not reported: a miss is an answer here).
const CharLevel_Info* LevelRowOf(const ServerData& store, std::string_view rating_id, int level);
CharRef FindOwned(const ServerData& store, int seq);

// The number after the two-letter prefix ("rt1002" 1002, "ch0017" 17); 0 when there is none.
int IdNumber(std::string_view id);
// Material commanders have the ratings "rt1001".."rt1004".
bool IsMaterialRating(std::string_view rating_id);
// Training-point cap of a grade letter: S 9, A 8, B 7, C 6, any other `other`.
int TTPointCap(std::string_view letter, int other);
// The level equals the rating's maximum level (false without the rows).
bool IsAtMaxLevel(const ServerData& store, const UserCharInven_Info& c);
// Cells of the learnt grid holding 1, over the whole grid.
int CountLearnt(const engine::Grid<int>& is_tta);

std::string GetRatingWithMaterial(std::string ratingID);
std::string GetSameProperty(const std::string& wantId, const std::string& id);

// ---- the lists ----
struct BuiltList {
    CharRows usable;
    CharRows unusable;
    CharRows All() const;
};

BuiltList BuildBrowseList(const ServerData& store);
BuiltList BuildComposeList(const ServerData& store, const CharRef& target);
BuiltList BuildEquipList(const ServerData& store, const UserArmoryInven_Info& armory);
BuiltList BuildFormationList(const ServerData& store);
BuiltList BuildUnionList(const ServerData& store, const UBTile_Info* tile);
BuiltList BuildGrowthList(const ServerData& store, const CharRef& target);
BuiltList BuildGrowthTTList(const ServerData& store, const CharRef& target);
// The union battle's commanders as commander records (seq, cha_id, level, armory_seq).
CharRows ConvertCharInfo(const ServerData& store);

// The drop-down's order: usable before unusable, then the keys of sort_type 0 (grade), 1 (level)
// or 2..4 (branch "ab0001".."ab0003" first or last), stable. Entries whose commander has no
// table row drop out. False (list untouched) for a sort_type outside 0..4.
bool SortByDropDown(CharRows& list, int sort_type, int state, const CharRows& unusable, const ServerData& store);

// ---- growth ----
struct GrowthCost {
    int plusExp = 0;
    int money = 0;
};
// EXP and money of the materials for that target; a same-branch material gives its EXP × 1.5,
// computed in single precision and truncated (101 gives 151).
GrowthCost CalculateGrowth(const ServerData& store, const UserCharInven_Info& target, const CharRows& materials);
// The target's EXP plus `plusExp` reaches the EXP of its rating's maximum level.
bool ReachesMaxLevel(const ServerData& store, const UserCharInven_Info& target, int plusExp);
struct ExpPreview {
    float fill = 0;
    std::string text;
};
// "Lv.Max" at the maximum level, or the level with its progress ("Lv.4(37%)"; "Lv.4(0)" at the
// start of a level). No level row above the total also reads "Lv.Max"; a next_exp of 0 an empty bar.
ExpPreview PreviewExp(const ServerData& store, const UserCharInven_Info& target, int plusExp);
// The training-point cap of the target's grade; 0 for an unknown grade.
int GrowthTTCap(const ServerData& store, const UserCharInven_Info& target);
// Auto-choice rank of a candidate for that target (material grades of the same branch first).
int ACSort(const ServerData& store, const UserCharInven_Info& target, std::string_view cha_id);
// The usable entries in auto-choice order, the chosen materials left out.
CharRows SortAutoChoice(const ServerData& store, const UserCharInven_Info& target, const CharRows& possible,
                        const CharRows& chosen);
// The materials the auto button adds in growth mode: up to 7 in all, stopping after the one that
// reaches the maximum level.
CharRows AutoGrowthPicks(const ServerData& store, const UserCharInven_Info& target, const CharRows& possible,
                         const CharRows& chosen);
// In training mode: copies until the training points reach the cap.
CharRows AutoTTPicks(const ServerData& store, const UserCharInven_Info& target, const CharRows& possible,
                     const CharRows& chosen);

inline constexpr int kMaxMaterials = 7;

}  // namespace commanders
