#pragma once
// What the depot holds and what its counters, sales and mixes compute, kept apart from the
// widgets so every view of the depot (the grid, the detail strip, the sale and mix popup, the mix
// board) reads the same rules.
#include "engine/json/Types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

class ServerData;
struct MaterialMix_Info;
struct UserMatInven_Info;

// One cell's item of the depot grid. A fresh one is made at every rebuild, and a cell is selected
// when it holds the very object the grid selected, so two medals of one id stay apart.
struct ItemContainer {
    std::string _ID;
    int _Seq = 0;
};

namespace base {

// A cell's item; the list of a rebuild holds them.
using Item = const ItemContainer*;
// The items of one rebuild in display order and the one block that holds them all: a handle
// stays valid while a copy of its list's block lives.
struct ItemList {
    std::shared_ptr<const std::vector<ItemContainer>> block;
    std::vector<Item> items;
};

enum class ITEMTYPE : int { none = -1, all = 0, blueprint = 1, material = 2, medal = 3 };

// The kind of an item id by its prefix.
enum class ItemKind { none, material, blueprint, medal };
ItemKind KindOf(std::string_view id);

// Medals in store order, then materials with a table row by sc_type ascending and sell_money
// descending, then blueprints whose armory exists by rating_id; ties in store order. Rows whose
// count is 0 are listed too.
ItemList GetItems(const ServerData& store);
// The items of one kind, in the same order; all (or any other value) keeps them all.
ItemList SortByToggleGroup(ItemList list, ITEMTYPE type);

// The non-zero counts of the store, without the grid's table lookups.
struct DepotCounts {
    int materials = 0;   // material rows with ea not 0
    int blueprints = 0;  // blueprint rows with bp_ea not 0
    int medals = 0;      // every medal row
};
DepotCounts CountDepot(const ServerData& store);
// The counter's numerator for a filter (none: nothing to write).
std::optional<int> CounterCount(const DepotCounts& counts, ITEMTYPE type);
// The depot size, 0 without a limit row.
int DepotSize(const ServerData& store);
// The all filter offers more slots while the depot differs from the third limit row's max.
bool SlotAddShown(const ServerData& store, ITEMTYPE type);

// The sale popup's count steps: bounded by what is owned.
int SellStep(int count, int owned, int step);  // step 1, 5 or 10
int SellLeft(int count);
// What one item of a kind sells for, 0 without its table row.
int SellMoney(const ServerData& store, const ItemContainer& item);
// The player's material row of that id, or null.
const UserMatInven_Info* OwnedMaterial(const ServerData& store, std::string_view id);
// How many units of the item are owned (1 for a medal, 0 without a row).
int OwnedCount(const ServerData& store, const ItemContainer& item);

// The kind number the sale route takes: 1 material, 2 medal, 3 blueprint.
int SaleType(const ItemContainer& item);
// A granted sale applied to the store: the money added, the count taken off and a row left at 0
// or below removed (a stale list may hold less than was sold), a medal's row removed by seq.
void ApplySale(ServerData& store, const ItemContainer& item, int count, std::int64_t get_money);

// A recipe's inputs, pairs with a count of 0 left out.
struct MixInput {
    std::string id;
    int ea = 0;
};
std::vector<MixInput> GetMixMaterial(const MaterialMix_Info& recipe);
const MaterialMix_Info* RecipeOf(const ServerData& store, std::string_view mix_m_id);
// Whether n units can be mixed: at least one input, money for n, every input owned n times over.
bool CheckMixAble(const ServerData& store, const MaterialMix_Info& recipe, int n);
// The same without the money test.
bool CheckMixAbleMaterial(const ServerData& store, const MaterialMix_Info& recipe, int n);
// The most units that can be mixed, at most 99999. An input never owned allows none; a recipe
// without a money price has no money bound.
int GetMaxCount(const ServerData& store, const MaterialMix_Info& recipe);

}  // namespace base
