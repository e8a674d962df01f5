/*
 * Answers questions about blueprints, materials and the armory book from ServerData, without
 * changing it. RowsOf follows an owned blueprint to its table rows, and CraftCells and
 * ShowableBlueprints both rely on it, so the grid and its total leave out the same rows. The list
 * CraftMaterials returns is in the form EnoughMaterials takes.
 */
#include "armory/CraftRules.h"

#include "data/ServerData.h"
#include "data/TableRows.h"

#include <algorithm>

using Define::TableRows;

namespace armory {

// Two lookups in a row: the blueprint by id, then the armory it names. A failed one is reported
// and left null, so callers must test the pointers.
BlueprintRows RowsOf(const ServerData& store, const std::string& bp_id) {
    BlueprintRows r;
    r.blueprint = TableRows::Find(store.List_Blueprint, [&](const Blueprint_Info& b) { return b.id == bp_id; });
    if (!r.blueprint) {
        TableRows::ReportMissing("Blueprint_Info", bp_id);
        return r;
    }
    r.armory = TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == r.blueprint->armory_id; });
    if (!r.armory) TableRows::ReportMissing("Armory_Info", r.blueprint->armory_id.str());
    return r;
}

std::vector<engine::Ref<UserBlueprintInven_Info>> CraftCells(const ServerData& store, const std::string& property) {
    // Any other value, such as "", means no filter.
    const bool branch = property == "ab0001" || property == "ab0002" || property == "ab0003";
    std::vector<engine::Ref<UserBlueprintInven_Info>> cells;
    for (const auto& row : store.List_User_Blueprint) {
        if (!row) continue;
        const BlueprintRows r = RowsOf(store, row->bp_id.str());
        if (!r.armory) continue;
        if (branch && r.armory->property_id != property) continue;
        cells.push_back(row);
    }
    // Pads a short list with null rows at the end; a longer one keeps its full length.
    if (cells.size() < static_cast<size_t>(kCraftCells)) cells.resize(kCraftCells);
    return cells;
}

int ShowableBlueprints(const ServerData& store) {
    int n = 0;
    for (const auto& row : store.List_User_Blueprint)
        if (row && RowsOf(store, row->bp_id.str()).armory) ++n;
    return n;
}

std::vector<MatNeed> CraftMaterials(const Blueprint_Info& bp) {
    std::vector<MatNeed> out;
    for (const MatNeed& m : PairsOf(bp))
        if (m.ea != 0) out.push_back(m);
    return out;
}

bool EnoughMaterials(const ServerData& store, const std::vector<MatNeed>& mats) {
    // Without this test the loop would pass an empty list as enough.
    if (mats.empty()) return false;
    for (const MatNeed& m : mats) {
        const UserMatInven_Info* stack =
            TableRows::Find(store.List_User_Material, [&](const UserMatInven_Info& s) { return s.material_id == m.id; });
        // Holding exactly the needed amount is enough: 5 of 5 passes, 4 of 5 fails.
        if (!stack || stack->ea < m.ea) return false;
    }
    return true;
}

std::vector<engine::Ref<Armory_Info>> BookList(const ServerData& store, int property, int rating) {
    static const char* kBranches[3] = {"ab0001", "ab0002", "ab0003"};
    const std::string kind = property >= 0 && property < 3 ? kBranches[property] : "";
    // Ratings outside 1 to 4 become "0", which stands for every grade.
    const std::string digit = rating >= 1 && rating <= 4 ? std::to_string(rating) : "0";
    std::vector<engine::Ref<Armory_Info>> out;
    for (const auto& a : store.List_Armory) {
        if (!a) continue;
        if (!kind.empty() && a->property_id != kind) continue;
        if (digit != "0") {
            // Past the end of a short id there is no grade: it matches only every grade.
            const std::string& id = a->rating_id.str();
            // Everything from the sixth character on must equal the digit, so a seven-character id
            // never matches.
            if (id.size() < 6 || id.substr(5) != digit) continue;
        }
        out.push_back(a);
    }
    // Compares ids as text; the stable sort keeps table order within one rating.
    std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x->rating_id.str() < y->rating_id.str(); });
    return out;
}

bool Collected(const ServerData& store, const std::string& armory_id) {
    return TableRows::Find(store.List_User_Book, [&](const UserBook_Info& b) { return b.book_id == armory_id; }) != nullptr;
}

}  // namespace armory
