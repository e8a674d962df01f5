#pragma once
// The craft screen's and the book's rules without a widget: the armory an owned blueprint makes,
// the grid's cells by branch, a blueprint's materials and whether they are owned, and the book's
// filter by branch and grade.
#include "armory/EnhanceRules.h"

#include "data/ArmoryTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

class ServerData;

namespace armory {

inline constexpr int kCraftCells = 16;

// The Blueprint_Info of an owned blueprint and the Armory_Info it makes (first match each);
// either missing is reported once and reads as null.
struct BlueprintRows {
    const Blueprint_Info* blueprint = nullptr;
    const Armory_Info* armory = nullptr;
};
BlueprintRows RowsOf(const ServerData& store, const std::string& bp_id);

// The grid's cells in the store's order (no sort, whatever the drop-down says): the blueprints of
// the branch ("ab0001", "ab0002", "ab0003"; anything else all of them), filled with empty cells
// up to 16. A blueprint whose rows are missing is left out.
std::vector<engine::Ref<UserBlueprintInven_Info>> CraftCells(const ServerData& store, const std::string& property);
// The owned blueprints the grid can show at all (their rows present).
int ShowableBlueprints(const ServerData& store);

// The materials in slot order: the pairs whose amount is not 0, a gap closing up.
std::vector<MatNeed> CraftMaterials(const Blueprint_Info& bp);
// Every material owned in at least the amount; false for none.
bool EnoughMaterials(const ServerData& store, const std::vector<MatNeed>& mats);

// The book's filter: the branch of a property index (0 ground, 1 navy, 2 air; else every
// branch) and the grade digit of a rating index (1 s … 4 c; else every grade), compared with the
// rating id from its sixth character on. A rating id shorter than that matches only every grade.
// The kept armories ordered by rating id, stably.
std::vector<engine::Ref<Armory_Info>> BookList(const ServerData& store, int property, int rating);
bool Collected(const ServerData& store, const std::string& armory_id);

}  // namespace armory
