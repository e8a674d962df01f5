#pragma once
// Bringing the player's inventories up to date after the server granted rewards, by asking the
// server for each inventory the rewards belong to. Goods (money, crystals, fuel, friend points)
// arrive with the account row of the granting answer and need no request.
#include "engine/core/Routine.h"

#include <vector>

struct MailPopupItem;

namespace campaign {

enum class Inventory { Commanders, Armory, Materials, Blueprints, Medals };

// The inventories the rewards land in, each once, in the order above. A box ("bm") may hold
// anything, so it asks for every inventory.
std::vector<Inventory> InventoriesOf(const std::vector<MailPopupItem>& granted);
// Asks for the inventories one after another, each answer replacing its list in the store; an
// answer that went to an error alert leaves its list and the ones after it as they were.
engine::Routine RereadInventories(std::vector<Inventory> which);

}  // namespace campaign
