#pragma once
// What every base answer does to the player's balances and the base screen's currency bar, and
// the one-step input pulse that ends each base action. The sector board, the confirmation popup
// and the headquarters board all apply their answers through these, so none keeps its own copy.
#include "engine/core/Routine.h"

#include <memory>

struct UserResourceData_Rp;

namespace base {

// Copies the answer's balances into the player record: money, both crystal counts and the points
// as they are, the fuel through the fuel setter (which also keeps the refill stamp). Nothing
// without an answer record or a player.
void RefreshUserGoods(const UserResourceData_Rp* userResource);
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
// Shows the alert of `key` with an empty message, when the popup layer exists.
void Alert(const char* key);

}  // namespace base
