/*
 * Reads team rows from the store and flattens their slots into lists of commander seqs. Both lists
 * are built through AddOnce, which drops empty slots and duplicates while keeping first-seen
 * order.
 */
#include "data/TeamLookup.h"

#include <algorithm>

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/prefs/Prefs.h"

namespace Define::Teams {

int SelectedTeam() {
    const int team = engine::Prefs::GetInt(PlayerPrefsKey::SelectTeam, PlayerPrefsKey::SelectTeamDefault);
    return team >= 1 && team <= kAttackTeams ? team : PlayerPrefsKey::SelectTeamDefault;
}

engine::Ref<UserTeam_Info> FindTeam(const ServerData& store, int team_num) {
    for (const auto& row : store.List_User_Team)
        if (row && row->team_num == team_num) return row;
    return nullptr;
}

std::array<int, 6> Slots(const UserTeam_Info& t) { return {t.slot_1, t.slot_2, t.slot_3, t.slot_4, t.slot_5, t.slot_6}; }
std::array<int, 6> Slots(const UserPvp_Info& d) { return {d.slot_1, d.slot_2, d.slot_3, d.slot_4, d.slot_5, d.slot_6}; }

namespace {
void AddOnce(std::vector<int>& out, int seq) {
    // Slots 5, 0, 7 in team 1 and 7, 9 in team 2 give 5, 7, 9.
    if (seq != 0 && std::find(out.begin(), out.end(), seq) == out.end()) out.push_back(seq);
}
}  // namespace

std::vector<int> AttackTeamSeqs(const ServerData& store) {
    std::vector<int> out;
    // A team number without a row adds nothing, and the later teams are still read.
    for (int n = 1; n <= kAttackTeams; ++n)
        if (const auto team = FindTeam(store, n))
            for (int seq : Slots(*team)) AddOnce(out, seq);
    return out;
}

std::vector<int> TeamMemberSeqs(const ServerData& store) {
    // Starting from the attack list keeps a commander who also defends at his attack position,
    // listed once.
    std::vector<int> out = AttackTeamSeqs(store);
    if (store.UserPvpInfo)
        for (int seq : Slots(*store.UserPvpInfo)) AddOnce(out, seq);
    return out;
}

}  // namespace Define::Teams
