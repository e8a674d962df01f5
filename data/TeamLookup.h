#pragma once
// The four attack teams and the arena defence team as every team screen reads them: the chosen
// team from the preferences, a team row by its number, and the commanders the teams hold.
#include <array>
#include <vector>

#include "data/UserRecords.h"
#include "data/UserStateRecords.h"
#include "engine/json/Types.h"

class ServerData;

namespace Define::Teams {

inline constexpr int kAttackTeams = 4;

// The attack team chosen on the team screens ("PP_SELECTTEAM"); absent, or a stored value outside
// 1..4, reads as team 1, so no screen ever addresses a team that does not exist.
int SelectedTeam();

// The first row of the player's teams with that team number, or null.
engine::Ref<UserTeam_Info> FindTeam(const ServerData& store, int team_num);

// slot_1 .. slot_6, in order.
std::array<int, 6> Slots(const UserTeam_Info& team);
std::array<int, 6> Slots(const UserPvp_Info& defence);

// The non-zero commander seqs of attack teams 1 to 4, each once, in team then slot order.
std::vector<int> AttackTeamSeqs(const ServerData& store);
// The same followed by the arena defence team's: everyone a team names. A commander in either
// may not be spent (compose, growth material), since his slot would then name nobody.
std::vector<int> TeamMemberSeqs(const ServerData& store);

}  // namespace Define::Teams
