#pragma once
// The rules of the team screens and of the commander book that need no widget: who may take a
// team slot, the formation list's orders, battle power of a team and the change a candidate
// makes, the team board's static ATK and DEF sums, and the book's filters. The screens call these;
// tests and benchmarks call them on a store alone.
#include <string>
#include <vector>

#include "commanders/CharRules.h"
#include "data/CharacterTables.h"
#include "data/UserRecords.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

class ServerData;

namespace commanders {

// ---- team slots ----

// The six slots of a team row; all empty for no row.
std::array<int, 6> TeamSlots(const UserTeam_Info* team);

// The commanders who may take slot `slot` (0..5) of that team (eligible) and the others
// (ineligible), both in store order: the members, the other copies of a member's commander id,
// and everyone without armory are ineligible. When `replacing`, the occupant of the slot gives
// up his id (he himself stays ineligible). A missing row is an empty team.
BuiltList BuildTeamSlotList(const ServerData& store, const UserTeam_Info* team, int slot, bool replacing);

// Battle power of an owned commander rounded half to even; 0 without armory.
int RoundedPower(const CharRef& row);
// The sum of the rounded powers of the team's commanders; a seq naming no owned commander, or one
// without armory, adds 0 (and is logged).
int TeamPower(const ServerData& store, const UserTeam_Info* team);

// The formation list's drop-down order: ineligible after eligible, then the keys of sort_type
// 0 (power), 1 (grade), 2 (level), 3..5 (branch "ab0001".."ab0003" first); state 0 is the key's
// first direction. Each commander's power is computed once per call. Rows without a table row
// drop out. False (list untouched) for a sort_type outside 0..5.
bool SortFormationList(CharRows& list, int sort_type, int state, const CharRows& ineligible, const ServerData& store);

// The text and colour of the power change from total T when the occupant's power O gives way to N.
struct PowerChange {
    std::string text;
    engine::Color color;
    int after = 0;
};
PowerChange BPChange(int total, int occupant, int candidate);

// ---- the team board's sums ----

// ATK: the three weapons' atk of each commander's armory; DEF: the armory's def. Static table
// values: levels and bonuses play no part. A commander without armory row adds nothing.
struct TeamStat {
    float atk = 0;
    float def = 0;
};
TeamStat SumTeamStat(const ServerData& store, const std::vector<CharRef>& members);
// The team's commanders in slot order (empty slots and unknown seqs left out).
std::vector<CharRef> TeamMembers(const ServerData& store, const UserTeam_Info* team);

// ---- the book ----

// Commanders the book lists: tt_id not "0", of the branch (empty: any) and of the grade digit
// ("1".."4" as in rating_id's sixth character on; empty: any), ordered by rating_id, stable.
std::vector<engine::Ref<Character_Info>> BookList(const ServerData& store, const std::string& property,
                                                  const std::string& grade);
bool IsCollected(const ServerData& store, std::string_view cha_id);

}  // namespace commanders
