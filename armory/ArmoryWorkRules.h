#pragma once
// The rules of the armory screen's work boards without a widget: what feeding materials into a
// target gives and costs and which materials it takes, the automatic choice and its order, the
// price of a compose by the two grade letters, and what a decomposition can yield.
#include "armory/ArmoryRules.h"

#include <optional>
#include <string>
#include <vector>

class ServerData;

namespace armory {

using OwnedList = std::vector<Owned>;

inline constexpr int kMaxMaterials = 6;

// ---- growth ----

// Experience and money of one material fed into the target: a material of the target's branch
// gives half again (truncated). A material the growth table does not know gives nothing (logged).
struct Feed {
    int exp = 0;
    int money = 0;
};
Feed FeedOf(const ServerData& store, const UserArmoryInven_Info& target, const UserArmoryInven_Info& material);

// What the chosen materials give together.
Feed FeedOf(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& materials);

// cumulative_exp of the level row the grade's armory_max_lv names; none when the tables lack it.
std::optional<int> MaxLevelThreshold(const ServerData& store, const UserArmoryInven_Info& armory);
// The armory's experience plus `gain` reaches the threshold of its grade.
bool ReachesMaxLevel(const ServerData& store, const UserArmoryInven_Info& armory, int gain);
// The armory stands at its grade's armory_max_lv.
bool AtMaxLevel(const ServerData& store, const UserArmoryInven_Info& armory);

// The gauge and its caption after feeding `gain`: "Lv.Max" full at or past the threshold,
// else "Lv.{0}({1:N0}%)" of the level reached; level rows that do not cover the total give an
// empty gauge and "-" (logged; the server decides).
struct Projection {
    float fill = 0;
    std::string caption = "-";
};
Projection ProjectLevel(const ServerData& store, const UserArmoryInven_Info& target, int gain);

// Random-ability limit by the target's grade letter: S 5, A 4, B 3, C 2, else 0.
int MaxSAPointByLetter(const ServerData& store, const UserArmoryInven_Info& target);
// Copies of the target among the chosen plus the target's opened random slots.
int SAPoints(const UserArmoryInven_Info& target, const OwnedList& chosen);

// Whether a tapped armory may join the chosen, and the alert when it may not.
struct Admission {
    bool accept = false;
    const char* alert = nullptr;  // a text key, or none for a silent refusal
};
Admission CheckSelectable(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& chosen,
                          const UserArmoryInven_Info& row);

// The automatic choice's sort key of a candidate against the target.
int ACSort(const ServerData& store, const UserArmoryInven_Info& target, const std::string& armory_id);
// The offered materials by key (lowest first), equal keys higher level first, else in the list's
// order; the chosen left out.
OwnedList SortAutoChoice(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& possible,
                         const OwnedList& chosen);

// What the automatic choice does, first matching case.
enum class AutoCase { Full, NoneLeft, Growth, SAGrowth, SAMax, MaxLv };
AutoCase AutoCaseFor(const ServerData& store, const UserArmoryInven_Info& target, const OwnedList& possible,
                     const OwnedList& chosen);
// The alert of the cases that add nothing; none for the others.
const char* AutoAlert(AutoCase c);
// The materials the automatic choice adds in that case (nothing for the alert cases). For ability
// points only copies of the target count, so no other armory is fed for nothing.
OwnedList AutoPicks(const ServerData& store, AutoCase c, const UserArmoryInven_Info& target, const OwnedList& possible,
                    const OwnedList& chosen);

// The growth request's list: the materials' seqs as the text of a JSON array, "[812,815]".
std::string SeqArray(const OwnedList& materials);

// ---- compose ----

// The price of merging the two (either may be missing): the row first-then-second, else the pair
// in the other order, else 0.
int ComposeCost(const ServerData& store, const UserArmoryInven_Info* first, const UserArmoryInven_Info* second);

// ---- decompose ----

struct DecomposeResourceInfo {
    std::string id;
    float percent = 0;
    int min = 0;
    int max = 0;
};
struct DecomposeOffer {
    int money = 0;
    std::vector<DecomposeResourceInfo> outputs;  // the four of the row, in order; empty without one
};
DecomposeOffer DecomposeOfferFor(const ServerData& store, const UserArmoryInven_Info* armory);
// An output slot shows nothing for an id of "0" or none.
inline bool ShowsOutput(const DecomposeResourceInfo& r) { return !r.id.empty() && r.id != "0"; }

}  // namespace armory
