#pragma once
// What every base answer does to the player's balances and the base screen's currency bar, and
// the one-step input pulse that ends each base action. The sector board, the confirmation popup
// and the headquarters board all apply their answers through these, so none keeps its own copy.
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <memory>
#include <string>

class Server;
class ServerData;
struct BuildingProductionComplete_Rp;
struct UserBuilding_Info;
struct UserCountry_Info;
struct UserResourceData_Rp;

namespace base {

// Copies the answer's balances into the player record: money, both crystal counts and the points
// as they are, the fuel through the fuel setter (which also keeps the refill stamp). Nothing
// without an answer record or a player.
void RefreshUserGoods(const UserResourceData_Rp* userResource);
// An answer that carries new balances, the bar and the whole building list (or headquarters
// list) replacing the store's.
void ApplyBuildings(const UserResourceData_Rp* userResource, const engine::List<UserBuilding_Info>& rows);
void ApplyCountries(const UserResourceData_Rp* userResource, const engine::List<UserCountry_Info>& rows);
// A collected production: balances, bar, buildings and the material inventory.
void ApplyCollection(const BuildingProductionComplete_Rp& rp);
// Adds `amount` (negative to take) to the player's fuel on the client, for the answers that carry
// no balances.
void AddFuel(int amount);
// Redraws the base screen's currency bar when the base screen is the current panel.
void RefreshBaseTopGoods();
// Switches the menus' input off and at once on again, in one step.
engine::Routine InputPulse();
// A reply flag a routine waits on once per frame; the request's handler sets it.
using ReplyFlag = std::shared_ptr<bool>;
inline ReplyFlag NewReplyFlag() { return std::make_shared<bool>(false); }
// The signed-in player, the store and the server, or nothing to send with.
struct Sender {
    ServerData* store = nullptr;
    Server* server = nullptr;
    std::string user_id;
    explicit operator bool() const { return store && server && !user_id.empty(); }
};
Sender Ready();
// Shows the alert of `key` with an empty message, when the popup layer exists.
void Alert(const char* key);

}  // namespace base
