#pragma once
// Everything of the armory screen that has no widget: the rows an owned armory reads, which
// actions it offers, which armories each mode offers and in what order, the filler cells, the
// special-ability cells, the weapon values and the equip comparison.
#include "data/ArmoryTables.h"
#include "data/StatRecords.h"
#include "data/UserRecords.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"
#include "ui/PanelFeeds.h"

#include <array>
#include <string>
#include <vector>

class ServerData;

namespace armory {

using Owned = engine::Ref<UserArmoryInven_Info>;

// "rt0003" gives 3, "rt1002" 1002; above 1000 a material grade, which offers no action.
int RatingNumber(const std::string& rating_id);
inline bool IsMaterialGrade(const std::string& rating_id) { return RatingNumber(rating_id) > 1000; }
// "rt1..." read as "rt0...", so a material grade sorts beside its ordinary grade.
std::string FoldedRating(const std::string& rating_id);

// The Armory_Info of an owned armory; a missing row is reported once and reads as null.
const Armory_Info* RowOf(const ServerData& store, const UserArmoryInven_Info& owned);
// armory_max_lv of the armory's rating; 0 when the tables lack it.
int MaxLevel(const ServerData& store, const Armory_Info& row);
// How many of the random ability slots 6 to 10 hold an ability.
int SAUpgradeCount(const UserArmoryInven_Info& owned);
// Random abilities a grade may gain at its maximum level; -1: no limit.
int SALimit(const std::string& rating_id);
// The first commander whose armory_seq is the armory's seq.
engine::Ref<UserCharInven_Info> WearerOf(const ServerData& store, int armory_seq);

// The action buttons of the shown armory.
struct Actions {
    bool wearerIcon = false;
    bool equip = false;
    bool growUp = false;
    bool compose = false;
    bool enhance = false;
    bool decompose = false;
    bool locked = false;    // lock-on shown, lock-off hidden
    bool lockable = false;  // the lock buttons take presses
};
Actions ActionsFor(const ServerData& store, const UserArmoryInven_Info* owned);

// The list of one mode, before the filler cells: `use` in display order, split into the armories
// the mode offers and the greyed ones.
struct Candidates {
    std::vector<Owned> use;
    std::vector<Owned> possible;
    std::vector<Owned> impossible;
};
Candidates BuildCandidates(const ServerData& store, ARMORY_STATE state, const std::string& property,
                           const Owned& mainArmory);
// The order of the drop-down: sortType 0 grade, 1 level; state is the key's order (0 or 1).
// Offered armories come first; the sort is stable.
void SortCandidates(const ServerData& store, Candidates& c, int sortType, int state);
// Cells shown for n armories: at least 12, else filled up to whole rows of countNum.
int FilledCount(int n, int countNum);

// One of the ten special-ability cells of the summary.
struct SACell {
    enum class Look { Missing, Named, Empty } look = Look::Missing;
    std::string saId;
    bool open = false;  // cyan when open, grey otherwise
};
std::array<SACell, 10> SACellsFor(const ServerData& store, const UserArmoryInven_Info& owned);

// The six values of a weapon row: attack, critical, hit, speed (× 10, whole), ammunition, turn;
// nothing for a value that rounds to 0.
std::array<std::string, 6> WeaponValues(const Weapon_Stat& stat);
std::array<std::string, 6> WeaponValues(const Weapon_Info& weapon);

// The equip board's gap between two shown numbers: "▲"/"▼" and the distance, or "0".
struct Gap {
    std::string text;
    engine::Color color;
};
Gap GapOf(int before, int after);
// A number written "N0", read back with its separators removed.
int ReadShown(const std::string& text);

// The localization key of a branch's name.
const char* BranchKey(const std::string& property_id);

}  // namespace armory
