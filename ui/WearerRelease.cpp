/*
 * Takes a commander out of the teams that hold it and removes its armory. CollectPlaces gathers
 * the places from the store, ConfirmAndLeaveTeams asks the player and frees them one request at a
 * time, and UnequipArmory sends the armory request. Both routines report success through a bool
 * set at their very end, so the caller must clear it beforehand and keep it alive until the
 * routine finishes.
 */
#include "ui/WearerRelease.h"

#include "net/Routes.h"
#include "net/Server.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"

#include "data/ServerData.h"
#include "data/TeamLookup.h"

#include <optional>
#include <string>

namespace routes = net::routes;

namespace wearer {

TeamPlaces CollectPlaces(const ServerData& store, int cha_seq) {
    TeamPlaces r;
    for (int n = 1; n <= Define::Teams::kAttackTeams; ++n) {
        const auto team = Define::Teams::FindTeam(store, n);
        if (!team) continue;
        const auto slots = Define::Teams::Slots(*team);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == cha_seq) {
                // The two vectors run in parallel: teams[i] and slots[i] name one place. Slots
                // count from 1, so a match at index 2 is stored as 3.
                r.teams.push_back(team->team_num);
                r.slots.push_back(static_cast<int>(i) + 1);
                break;
            }
        }
    }
    if (store.UserPvpInfo) {
        const auto slots = Define::Teams::Slots(*store.UserPvpInfo);
        // The first match wins; pvpSlot 0 means the commander is not in the PvP team.
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == cha_seq && r.pvpSlot == 0) r.pvpSlot = static_cast<int>(i) + 1;
    }
    return r;
}

// Takes places by value, so the routine has its own copy across the waits.
engine::Routine ConfirmAndLeaveTeams(TeamPlaces places, bool* released) {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert("병기해제_편성해제", "");
    // Named, not a temporary of the co_await: the compiler destroys those twice.
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() != ButtonAlert::Check::Agree) co_return;
    // Looked up after the answer, since the store or the player may have gone while the question
    // was open.
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    const std::string user = store->User->user_id;
    for (size_t i = 0; i < places.teams.size(); ++i) {
        auto reply = Server::Instance->Call(routes::url_user_team_unequip,
                                            {user, std::to_string(places.teams[i]), std::to_string(places.slots[i])});
        std::optional<UserTeamUnequip_Rp> rp = co_await reply;
        if (!rp) co_return;
        // Each answer is stored at once. If a later request fails, the teams already left stay
        // updated while released remains unset.
        store->ModifyUserTeamInfo(rp->data);
    }
    if (places.pvpSlot != 0) {
        auto reply = Server::Instance->Call(routes::url_user_pvp_defence_team_change,
                                            {user, std::to_string(places.pvpSlot), "0"});
        std::optional<PvpDFTeamChange_Rp> rp = co_await reply;
        if (!rp) co_return;
        store->UserPvpInfo = rp->data;
    }
    if (released) *released = true;
}

engine::Routine UnequipArmory(engine::Ref<UserCharInven_Info> commander, bool* done) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance || !commander) co_return;
    auto reply = Server::Instance->Call(routes::url_user_cha_armory_unequip,
                                        {store->User->user_id, std::to_string(commander->seq),
                                         std::to_string(commander->armory_seq)});
    std::optional<ArmoryUnEquip_Rp> rp = co_await reply;
    if (!rp) co_return;
    // One answer carries both lists, and they are replaced together so commanders and armory stay
    // in step.
    store->List_User_Character = rp->cha_data;
    store->List_User_Armory = rp->armory_data;
    if (done) *done = true;
}

}  // namespace wearer
