/*
 * Holds the storage's rules as plain functions over the server data: what the depot lists and in
 * what order, how its slots are counted, and what selling and mixing allow. An item's kind is read
 * from the first two letters of its id by KindOf, and listing, pricing, owned counts and sales all
 * branch on that. GetItems builds the whole list, which SortByToggleGroup then narrows to one tab.
 * Most functions only read the store; ApplySale changes it, taking sold items out and adding the
 * money. The mix functions read a recipe's inputs through GetMixMaterial, so an unused input slot
 * is skipped in the same way everywhere.
 */
#include "base/StorageRules.h"

#include "data/ServerData.h"
#include "data/TableRows.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

using Define::TableRows;

namespace base {

namespace {

// An id shorter than the prefix is no problem: substr cuts at the end, so "s" is compared with
// "sc" and differs.
bool StartsWith(std::string_view id, std::string_view prefix) { return id.substr(0, prefix.size()) == prefix; }

// Takes `count` off the first row the predicate picks and drops the row once nothing is left.
template <typename T, typename Pred, typename Count>
void TakeOff(engine::List<T>& list, Pred pred, Count count, int sold) {
    auto& rows = list.rows();
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const engine::Ref<T>& r) { return r && pred(*r); });
    if (at == rows.end()) return;
    // The accessor returns a reference, so this writes to the player's row itself. Of 5 owned,
    // selling 3 leaves a row with 2, and selling 5 removes the row.
    count(**at) -= sold;
    if (count(**at) <= 0) rows.erase(at);
}

// A table's rows by id, built once per rebuild: a depot of thousands of rows must not search the
// tables once per row. Open addressing in one allocation; the first row of an id wins, as a
// search from the top would find it.
template <typename Row>
class IdIndex {
public:
    // Keeps pointers into the list, so the index must not outlive it and the list must not change
    // meanwhile. GetItems therefore builds its indexes in short inner blocks.
    explicit IdIndex(const engine::List<Row>& list) {
        // A power of two of at least twice the rows: 100 rows give 256 slots. At least half stay
        // empty, which is what ends the probing for an id that isn't there.
        std::size_t capacity = 16;
        while (capacity < 2 * list.size()) capacity <<= 1;
        slots_.assign(capacity, nullptr);
        mask_ = capacity - 1;
        // Keeps as many high bits as a slot number needs: 256 slots take 8 bits, so the shift is
        // 56 and the result lies between 0 and 255.
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
        for (const auto& row : list) {
            if (!row) continue;
            // A reference to the slot, so the assignment below fills the table. A slot already
            // taken means the same id came earlier, and that row stays.
            const Row*& slot = Slot(row->id.view());
            if (!slot) slot = row.get();
        }
    }
    // Slot hands out a writable reference, hence the cast, but only the pointer's value is
    // returned and the table isn't changed. An unknown id ends on an empty slot and gives null.
    const Row* Find(std::string_view id) const { return const_cast<IdIndex*>(this)->Slot(id); }

private:
    // Ids are a few bytes long: a short inline hash and compare beat the library's calls. The
    // high bits of a Fibonacci product pick the slot.
    std::size_t Hash(std::string_view id) const {
        // Starts from the length and adds byte by byte: "sc1" goes from 3 to 208, 6547 and 203006
        // before the product. The unsigned cast makes bytes above 127 count the same whether or
        // not char is signed.
        std::uint64_t h = id.size();
        for (const char c : id) h = h * 31 + static_cast<unsigned char>(c);
        return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    static bool Same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    const Row*& Slot(std::string_view id) {
        // Walks on from the hashed slot until it meets the id or an empty slot. The mask wraps the
        // walk, so in a table of 16 slot 15 is followed by slot 0.
        std::size_t at = Hash(id);
        while (slots_[at] && !Same(slots_[at]->id.view(), id)) at = (at + 1) & mask_;
        return slots_[at];
    }
    std::vector<const Row*> slots_;
    std::size_t mask_ = 0;
    // 64 less 4 bits, the shift for the smallest table of 16 slots; the constructor sets the real
    // one.
    unsigned shift_ = 60;
};

}  // namespace

// Null when the player has no row for the material. Don't hold the pointer across ApplySale, which
// may remove the row.
const UserMatInven_Info* OwnedMaterial(const ServerData& store, std::string_view id) {
    return TableRows::Find(store.List_User_Material, [&](const UserMatInven_Info& m) { return m.material_id.view() == id; });
}

// Case matters, and anything else, an empty id included, is none.
ItemKind KindOf(std::string_view id) {
    if (StartsWith(id, "sc")) return ItemKind::material;
    if (StartsWith(id, "bp")) return ItemKind::blueprint;
    if (StartsWith(id, "md")) return ItemKind::medal;
    return ItemKind::none;
}

// Medals come first in the store's order, then materials, then blueprints. A material or blueprint
// whose table rows can't be found is left out, while medals are listed without a table check.
ItemList GetItems(const ServerData& store) {
    // The cells' items share one allocation; each still has its own address, so the grid's
    // selection by identity keeps two medals of one id apart.
    auto block = std::make_shared<std::vector<ItemContainer>>();
    // An upper bound, since rows can be skipped but never added, so the block is allocated once.
    block->reserve(store.List_User_Medal.size() + store.List_User_Material.size() + store.List_User_Blueprint.size());
    const auto add = [&](const engine::Str& id, int seq) {
        ItemContainer& item = block->emplace_back();
        item._ID.assign(id.view());
        item._Seq = seq;
    };
    for (const auto& medal : store.List_User_Medal)
        if (medal) add(medal->medal_id, medal->seq);

    struct Material {
        int sc_type;
        int sell_money;
        const UserMatInven_Info* owned;
    };
    // The sort keys are fetched once per row and kept beside it, so that comparing needs no table
    // search.
    std::vector<Material> materials;
    materials.reserve(store.List_User_Material.size());
    {
        const IdIndex<Material_Info> byId(store.List_Material);
        for (const auto& owned : store.List_User_Material)
            if (owned)
                if (const Material_Info* row = byId.Find(owned->material_id.view()))
                    materials.push_back({row->sc_type, row->sell_money, owned.get()});
    }
    // By sc_type upwards, then by price downwards: type 1 at 100, type 2 at 500 and type 1 at 300
    // come out as 300, 100, 500. Being stable, it keeps equal rows in the store's order, so the
    // grid doesn't reshuffle them between rebuilds.
    std::stable_sort(materials.begin(), materials.end(), [](const Material& a, const Material& b) {
        if (a.sc_type != b.sc_type) return a.sc_type < b.sc_type;
        return a.sell_money > b.sell_money;
    });
    for (const Material& m : materials) add(m.owned->material_id, m.owned->seq);

    struct Blueprint {
        std::string_view rating;
        const UserBlueprintInven_Info* owned;
    };
    std::vector<Blueprint> blueprints;
    blueprints.reserve(store.List_User_Blueprint.size());
    {
        // The rating isn't on the blueprint itself: it is reached through the blueprint's table
        // row and the armory that row names. If either is missing, the blueprint isn't listed.
        const IdIndex<Blueprint_Info> blueprintById(store.List_Blueprint);
        const IdIndex<Armory_Info> armoryById(store.List_Armory);
        for (const auto& owned : store.List_User_Blueprint) {
            if (!owned) continue;
            const Blueprint_Info* row = blueprintById.Find(owned->bp_id.view());
            const Armory_Info* armory = row ? armoryById.Find(row->armory_id.view()) : nullptr;
            if (armory) blueprints.push_back({armory->rating_id.view(), owned.get()});
        }
    }
    // Rating ids are compared as text, not as numbers, and equal ones keep the store's order.
    std::stable_sort(blueprints.begin(), blueprints.end(),
                     [](const Blueprint& a, const Blueprint& b) { return a.rating < b.rating; });
    for (const Blueprint& b : blueprints) add(b.owned->bp_id, b.owned->seq);

    ItemList list;
    list.items.reserve(block->size());
    // The addresses are taken only now that the block is complete, because a growing vector could
    // move its items.
    for (const ItemContainer& item : *block) list.items.push_back(&item);
    // Moving the shared pointer doesn't move the items, so the addresses stay good for as long as
    // something holds the block. Anyone keeping an item pointer needs the list or its block as
    // well.
    list.block = std::move(block);
    return list;
}

// Filters rather than sorts: the order from GetItems is kept. Types other than the three kinds
// return the list whole. The list is taken by value, so the caller's own copy keeps all its
// entries unless it is moved in.
ItemList SortByToggleGroup(ItemList list, ITEMTYPE type) {
    ItemKind kept = ItemKind::none;
    switch (type) {
    case ITEMTYPE::blueprint: kept = ItemKind::blueprint; break;
    case ITEMTYPE::material: kept = ItemKind::material; break;
    case ITEMTYPE::medal: kept = ItemKind::medal; break;
    default: return list;
    }
    std::erase_if(list.items, [&](Item item) { return !item || KindOf(item->_ID) != kept; });
    return list;
}

// Counts occupied slots, not units: a material with 500 pieces takes one. Rows with a count of 0
// take none, and every medal takes its own.
DepotCounts CountDepot(const ServerData& store) {
    DepotCounts c;
    for (const auto& m : store.List_User_Material)
        if (m && m->ea != 0) ++c.materials;
    for (const auto& b : store.List_User_Blueprint)
        if (b && b->bp_ea != 0) ++c.blueprints;
    for (const auto& d : store.List_User_Medal)
        if (d) ++c.medals;
    return c;
}

// Types outside these four have no counter, which is kept apart from a count of 0.
std::optional<int> CounterCount(const DepotCounts& c, ITEMTYPE type) {
    switch (type) {
    case ITEMTYPE::all: return c.materials + c.blueprints + c.medals;
    case ITEMTYPE::blueprint: return c.blueprints;
    case ITEMTYPE::material: return c.materials;
    case ITEMTYPE::medal: return c.medals;
    default: return std::nullopt;
    }
}

int DepotSize(const ServerData& store) { return store.UserInvenLimit ? store.UserInvenLimit->depot : 0; }

bool SlotAddShown(const ServerData& store, ITEMTYPE type) {
    // The size covers all kinds together, so the button appears just in the tab that lists them
    // all.
    if (type != ITEMTYPE::all) return false;
    // The third limit row is the depot's; without it the depot has no known ceiling to reach.
    const auto& limits = store.List_InvenLimit;
    if (limits.size() < 3 || !limits[2]) return true;
    return DepotSize(store) != limits[2]->max;
}

// Never goes past owned. With 30 owned and a step of 10, 5 becomes 15 and 25 becomes 30; with 7
// owned, 1 becomes 7. Subtracting the step from owned keeps the comparison from overflowing near
// the top of int.
int SellStep(int count, int owned, int step) {
    if (step <= 1) return count < owned ? count + 1 : count;
    return count < owned - step ? count + step : owned;
}

// Stops at 1, as selling less than one makes no sense; a count of 0 is left as it is.
int SellLeft(int count) { return count > 1 ? count - 1 : count; }

// The price of a single unit. Gives 0 for an id of no known kind or one its table lacks.
int SellMoney(const ServerData& store, const ItemContainer& item) {
    switch (KindOf(item._ID)) {
    case ItemKind::material: {
        const Material_Info* row = TableRows::Find(store.List_Material, [&](const Material_Info& m) { return m.id.view() == item._ID; });
        return row ? row->sell_money : 0;
    }
    case ItemKind::blueprint: {
        const Blueprint_Info* row =
            TableRows::Find(store.List_Blueprint, [&](const Blueprint_Info& b) { return b.id.view() == item._ID; });
        return row ? row->sell_money : 0;
    }
    case ItemKind::medal: {
        const Medal_Info* row = TableRows::Find(store.List_Medal, [&](const Medal_Info& m) { return m.id.view() == item._ID; });
        return row ? row->sell_money : 0;
    }
    default: return 0;
    }
}

int OwnedCount(const ServerData& store, const ItemContainer& item) {
    switch (KindOf(item._ID)) {
    case ItemKind::material: {
        const UserMatInven_Info* row = OwnedMaterial(store, item._ID);
        return row ? row->ea : 0;
    }
    case ItemKind::blueprint: {
        const UserBlueprintInven_Info* row = TableRows::Find(
            store.List_User_Blueprint, [&](const UserBlueprintInven_Info& b) { return b.bp_id.view() == item._ID; });
        return row ? row->bp_ea : 0;
    }
    // A medal is a row of its own with no count, so this is 1 without a look in the store.
    case ItemKind::medal: return 1;
    default: return 0;
    }
}

// ApplySale branches on these same numbers, so a change here has to be made there too. Ids of no
// known kind fall under 3 with the blueprints.
int SaleType(const ItemContainer& item) {
    switch (KindOf(item._ID)) {
    case ItemKind::material: return 1;
    case ItemKind::medal: return 2;
    default: return 3;
    }
}

// The money is taken as given and not worked out from the price here. Call it once per completed
// sale, since each call adds the money and takes the items again.
void ApplySale(ServerData& store, const ItemContainer& item, int count, std::int64_t get_money) {
    if (store.User) store.User->money += get_money;
    switch (SaleType(item)) {
    case 1:
        TakeOff(
            store.List_User_Material, [&](const UserMatInven_Info& m) { return m.material_id.view() == item._ID; },
            [](UserMatInven_Info& m) -> int& { return m.ea; }, count);
        break;
    case 2: {
        auto& rows = store.List_User_Medal.rows();
        // Goes by the row's number and not by id, because the player can own several medals of one
        // id and only the chosen one may go. The count plays no part.
        std::erase_if(rows, [&](const engine::Ref<UserMedal_Info>& m) { return m && m->seq == item._Seq; });
        break;
    }
    default:
        TakeOff(
            store.List_User_Blueprint, [&](const UserBlueprintInven_Info& b) { return b.bp_id.view() == item._ID; },
            [](UserBlueprintInven_Info& b) -> int& { return b.bp_ea; }, count);
        break;
    }
}

// A recipe has four fixed input slots, and one with a count of 0 is unused wherever it stands.
// Slots 1 and 3 filled give two inputs, in that order.
std::vector<MixInput> GetMixMaterial(const MaterialMix_Info& r) {
    std::vector<MixInput> inputs;
    const std::pair<const engine::Str*, int> pairs[] = {{&r.m_id_1, r.m_ea_1}, {&r.m_id_2, r.m_ea_2}, {&r.m_id_3, r.m_ea_3}, {&r.m_id_4, r.m_ea_4}};
    for (const auto& [id, ea] : pairs)
        if (ea != 0) inputs.push_back({id->str(), ea});
    return inputs;
}

// Searches by the material the mix produces; null means it can't be mixed.
const MaterialMix_Info* RecipeOf(const ServerData& store, std::string_view mix_m_id) {
    return TableRows::Find(store.List_MaterialMix, [&](const MaterialMix_Info& r) { return r.mix_m_id.view() == mix_m_id; });
}

bool CheckMixAbleMaterial(const ServerData& store, const MaterialMix_Info& recipe, int n) {
    const std::vector<MixInput> inputs = GetMixMaterial(recipe);
    // Needed because all_of is true for an empty range, which would let a recipe without inputs
    // pass for any n.
    if (inputs.empty()) return false;
    return std::all_of(inputs.begin(), inputs.end(), [&](const MixInput& in) {
        const UserMatInven_Info* owned = OwnedMaterial(store, in.id);
        // Multiplied in 64 bits: 99999 units at 50000 each is 4999950000, more than an int holds.
        return owned && static_cast<std::int64_t>(owned->ea) >= static_cast<std::int64_t>(n) * in.ea;
    });
}

bool CheckMixAble(const ServerData& store, const MaterialMix_Info& recipe, int n) {
    // Without a user record the money is 0, so only a mix that costs nothing can pass the money
    // test.
    const std::int64_t money = store.User ? store.User->money : 0;
    return CheckMixAbleMaterial(store, recipe, n) && money >= static_cast<std::int64_t>(n) * recipe.need_money;
}

// The scarcest resource decides. With 17 owned at 5 each, 40 owned at 4 each, and 2500 money at
// 1000 per unit, the limits are 3, 10 and 2, so the result is 2. The start value of 99999 is the
// ceiling when nothing lowers it.
int GetMaxCount(const ServerData& store, const MaterialMix_Info& recipe) {
    std::int64_t cap = 99999;
    for (const MixInput& in : GetMixMaterial(recipe)) {
        const UserMatInven_Info* owned = OwnedMaterial(store, in.id);
        // An input the player never had allows no unit at all.
        const std::int64_t allows = owned && in.ea > 0 ? owned->ea / in.ea : 0;
        // A negative stock counts as 0, so the result never falls below zero.
        cap = std::min(cap, std::max<std::int64_t>(allows, 0));
    }
    // A free recipe skips this step, which also avoids dividing by zero.
    if (recipe.need_money > 0) {
        const std::int64_t money = store.User ? store.User->money : 0;
        cap = std::min(cap, std::max<std::int64_t>(money / recipe.need_money, 0));
    }
    // The cast can't lose anything, as cap lies between 0 and 99999.
    return static_cast<int>(cap);
}

}  // namespace base
