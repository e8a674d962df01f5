#include "base/StorageRules.h"

#include "data/ServerData.h"
#include "data/TableRows.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using Define::TableRows;

namespace base {

namespace {

bool StartsWith(std::string_view id, std::string_view prefix) { return id.substr(0, prefix.size()) == prefix; }

template <typename Row>
Item MakeItem(const engine::Str& id, const Row& row) {
    auto item = std::make_shared<ItemContainer>();
    item->_ID = id.str();
    item->_Seq = row.seq;
    return item;
}

const UserMatInven_Info* OwnedMaterial(const ServerData& store, std::string_view id) {
    return TableRows::Find(store.List_User_Material, [&](const UserMatInven_Info& m) { return m.material_id.view() == id; });
}

// Takes `count` off the first row the predicate picks and drops the row once nothing is left.
template <typename T, typename Pred, typename Count>
void TakeOff(engine::List<T>& list, Pred pred, Count count, int sold) {
    auto& rows = list.rows();
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const engine::Ref<T>& r) { return r && pred(*r); });
    if (at == rows.end()) return;
    count(**at) -= sold;
    if (count(**at) <= 0) rows.erase(at);
}

}  // namespace

ItemKind KindOf(std::string_view id) {
    if (StartsWith(id, "sc")) return ItemKind::material;
    if (StartsWith(id, "bp")) return ItemKind::blueprint;
    if (StartsWith(id, "md")) return ItemKind::medal;
    return ItemKind::none;
}

std::vector<Item> GetItems(const ServerData& store) {
    std::vector<Item> items;
    for (const auto& medal : store.List_User_Medal)
        if (medal) items.push_back(MakeItem(medal->medal_id, *medal));

    struct Material {
        const UserMatInven_Info* owned;
        const Material_Info* row;
    };
    std::vector<Material> materials;
    for (const auto& owned : store.List_User_Material) {
        if (!owned) continue;
        const Material_Info* row =
            TableRows::Find(store.List_Material, [&](const Material_Info& m) { return m.id == owned->material_id; });
        if (row) materials.push_back({owned.get(), row});
    }
    std::stable_sort(materials.begin(), materials.end(), [](const Material& a, const Material& b) {
        if (a.row->sc_type != b.row->sc_type) return a.row->sc_type < b.row->sc_type;
        return a.row->sell_money > b.row->sell_money;
    });
    for (const Material& m : materials) items.push_back(MakeItem(m.owned->material_id, *m.owned));

    struct Blueprint {
        const UserBlueprintInven_Info* owned;
        const Armory_Info* armory;
    };
    std::vector<Blueprint> blueprints;
    for (const auto& owned : store.List_User_Blueprint) {
        if (!owned) continue;
        const Blueprint_Info* row =
            TableRows::Find(store.List_Blueprint, [&](const Blueprint_Info& b) { return b.id == owned->bp_id; });
        if (!row) continue;
        const Armory_Info* armory =
            TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == row->armory_id; });
        if (armory) blueprints.push_back({owned.get(), armory});
    }
    std::stable_sort(blueprints.begin(), blueprints.end(), [](const Blueprint& a, const Blueprint& b) {
        return a.armory->rating_id.view() < b.armory->rating_id.view();
    });
    for (const Blueprint& b : blueprints) items.push_back(MakeItem(b.owned->bp_id, *b.owned));
    return items;
}

std::vector<Item> SortByToggleGroup(std::vector<Item> items, ITEMTYPE type) {
    ItemKind kept = ItemKind::none;
    switch (type) {
    case ITEMTYPE::blueprint: kept = ItemKind::blueprint; break;
    case ITEMTYPE::material: kept = ItemKind::material; break;
    case ITEMTYPE::medal: kept = ItemKind::medal; break;
    default: return items;
    }
    std::erase_if(items, [&](const Item& item) { return !item || KindOf(item->_ID) != kept; });
    return items;
}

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
    if (type != ITEMTYPE::all) return false;
    // The third limit row is the depot's; without it the depot has no known ceiling to reach.
    const auto& limits = store.List_InvenLimit;
    if (limits.size() < 3 || !limits[2]) return true;
    return DepotSize(store) != limits[2]->max;
}

int SellStep(int count, int owned, int step) {
    if (step <= 1) return count < owned ? count + 1 : count;
    return count < owned - step ? count + step : owned;
}

int SellLeft(int count) { return count > 1 ? count - 1 : count; }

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
    case ItemKind::medal: return 1;
    default: return 0;
    }
}

int SaleType(const ItemContainer& item) {
    switch (KindOf(item._ID)) {
    case ItemKind::material: return 1;
    case ItemKind::medal: return 2;
    default: return 3;
    }
}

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

std::vector<MixInput> GetMixMaterial(const MaterialMix_Info& r) {
    std::vector<MixInput> inputs;
    const std::pair<const engine::Str*, int> pairs[] = {{&r.m_id_1, r.m_ea_1}, {&r.m_id_2, r.m_ea_2}, {&r.m_id_3, r.m_ea_3}, {&r.m_id_4, r.m_ea_4}};
    for (const auto& [id, ea] : pairs)
        if (ea != 0) inputs.push_back({id->str(), ea});
    return inputs;
}

const MaterialMix_Info* RecipeOf(const ServerData& store, std::string_view mix_m_id) {
    return TableRows::Find(store.List_MaterialMix, [&](const MaterialMix_Info& r) { return r.mix_m_id.view() == mix_m_id; });
}

bool CheckMixAbleMaterial(const ServerData& store, const MaterialMix_Info& recipe, int n) {
    const std::vector<MixInput> inputs = GetMixMaterial(recipe);
    if (inputs.empty()) return false;
    return std::all_of(inputs.begin(), inputs.end(), [&](const MixInput& in) {
        const UserMatInven_Info* owned = OwnedMaterial(store, in.id);
        return owned && static_cast<std::int64_t>(owned->ea) >= static_cast<std::int64_t>(n) * in.ea;
    });
}

bool CheckMixAble(const ServerData& store, const MaterialMix_Info& recipe, int n) {
    const std::int64_t money = store.User ? store.User->money : 0;
    return CheckMixAbleMaterial(store, recipe, n) && money >= static_cast<std::int64_t>(n) * recipe.need_money;
}

int GetMaxCount(const ServerData& store, const MaterialMix_Info& recipe) {
    std::int64_t cap = 99999;
    for (const MixInput& in : GetMixMaterial(recipe)) {
        const UserMatInven_Info* owned = OwnedMaterial(store, in.id);
        // An input the player never had allows no unit at all.
        const std::int64_t allows = owned && in.ea > 0 ? owned->ea / in.ea : 0;
        cap = std::min(cap, std::max<std::int64_t>(allows, 0));
    }
    if (recipe.need_money > 0) {
        const std::int64_t money = store.User ? store.User->money : 0;
        cap = std::min(cap, std::max<std::int64_t>(money / recipe.need_money, 0));
    }
    return static_cast<int>(cap);
}

}  // namespace base
