#pragma once
// Taking an armory off its wearer. No team slot may name a commander without armory, so a wearer
// who stands in attack teams or in the arena defence team is first taken out of each, one request
// after the other, each sent only once the last one is answered; the commander and the armory
// screens share this chain.
#include "data/UserRecords.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <vector>

class ServerData;

namespace wearer {

// The attack teams (with the slot, 1 to 6) and the arena defence slot (0: none) holding a commander.
struct TeamPlaces {
    std::vector<int> teams;
    std::vector<int> slots;
    int pvpSlot = 0;
    bool empty() const { return teams.empty() && pvpSlot == 0; }
};
TeamPlaces CollectPlaces(const ServerData& store, int cha_seq);

// Asks "병기해제_편성해제"; on yes empties each team slot, then the defence slot, applying each
// answer before the next request. *released is set only when every request succeeded: a refused
// step stops the chain (the routine then waits no further) and the commander keeps his armory.
engine::Routine ConfirmAndLeaveTeams(TeamPlaces places, bool* released);

// Sends the armory take-off for the commander; on success the store's commander and armory lists
// are replaced by the answer's and *done is set.
engine::Routine UnequipArmory(engine::Ref<UserCharInven_Info> commander, bool* done);

}  // namespace wearer
