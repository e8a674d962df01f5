#pragma once
// Who of the player's commanders may staff a building, in which order the dispatch carousel lists
// them, and what a cell says a commander would do for a production. No widget: the carousel, the
// tests and the benchmark call these on a store alone.
#include "data/UserRecords.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

class ServerData;

namespace base {

using DispatchRef = engine::Ref<UserCharInven_Info>;
using DispatchRows = std::vector<DispatchRef>;

struct DispatchLists {
    // Free commanders of ordinary grades, in store order.
    DispatchRows possible;
    // Those staffing a building (in building order), then the material grades above "rt1000" (in
    // store order).
    DispatchRows impossible;
    // possible followed by impossible.
    DispatchRows All() const;
};
DispatchLists BuildDispatchLists(const ServerData& store);

// The sort drop-down's order: the dispatchable first, then by key 0 grade, 1 level, 2 smt or 3 ls
// (smt and ls at the commander's level), state 0 the key's first direction. Keys 0 and 1 fold the
// material grades onto the ordinary ones ("rt1003" with "rt0003"), keys 2 and 3 compare grades as
// stored. Stable; a commander without a table row drops out. False (list untouched) for another key.
bool SortDispatchList(DispatchRows& list, int sort_type, int state, const DispatchRows& impossible, const ServerData& store);

// A cell's production-time cut ("0.2% " and the text of "감소" at ls 51) and output rise (0.5 % a
// point of smt, "증가"); "-" at 50 or less.
std::string TimeCutText(int ls);
std::string OutputRiseText(int smt);

}  // namespace base
