/*
 * Answers questions about stages, entry tickets and inventory room by reading the store or a row
 * afresh on each call; nothing is cached or changed here. Stage numbering rests on MapStages,
 * whose filtered and sorted list feeds ClearedStages, StarCount and StageIndex. LatestStageText
 * joins CurrentStage, MapNumber and StageIndex into a label. Rows are found by linear search, and
 * the first one with a matching id decides.
 */
#include "data/StageRules.h"

#include "data/ServerData.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Define::StageRules {

int MapNumber(std::string_view map_id) {
    if (map_id.rfind("mp", 0) == 0) map_id.remove_prefix(2);
    int n = -1;
    const auto [end, ec] = std::from_chars(map_id.data(), map_id.data() + map_id.size(), n);
    // The parse must use up the whole text, so "mp12a" gives -1, as do an empty rest and a number
    // too large for int.
    if (map_id.empty() || ec != std::errc() || end != map_id.data() + map_id.size()) return -1;
    return n;
}

bool TerrainAllows(const Terrain_Info* terrain, std::string_view property_id) {
    if (!terrain) return false;
    if (property_id == "ab0001") return terrain->use_a == 1;
    if (property_id == "ab0002") return terrain->use_n == 1;
    if (property_id == "ab0003") return terrain->use_af == 1;
    return false;
}

int TicketGroup(std::string_view map_id) {
    const int n = MapNumber(map_id);
    // The range test has to come before the division, which truncates toward zero: 100 would
    // otherwise land in group 1. Inside the range, 105 gives 1 + 4 / 3 = 2 and 112 gives 1 + 11 /
    // 3 = 4.
    if (n < 101 || n > 112) return 0;
    return 1 + (n - 101) / 3;
}

int TicketsLeft(const User_Info& user, int group) {
    switch (group) {
        case 1: return user.e_ticket_1;
        case 2: return user.e_ticket_2;
        case 3: return user.e_ticket_3;
        case 4: return user.e_ticket_4;
        default: return 0;
    }
}

int DepotUsed(const ServerData& store) {
    int used = 0;
    for (const auto& m : store.List_User_Material) used += m && m->ea != 0 ? 1 : 0;
    for (const auto& b : store.List_User_Blueprint) used += b && b->bp_ea != 0 ? 1 : 0;
    // Medals count by list length, with no look at the rows, unlike the two loops above.
    used += static_cast<int>(store.List_User_Medal.size());
    return used;
}

std::string_view InventoryRefusal(const ServerData& store) {
    if (!store.UserInvenLimit) return {};
    const UserInvenLimit_Info& limit = *store.UserInvenLimit;
    if (static_cast<int>(store.List_User_Character.size()) >= limit.cha) return "지휘관 슬롯 개수 초과 경고";
    if (static_cast<int>(store.List_User_Armory.size()) >= limit.armory) return "병기 슬롯 개수 초과 경고";
    if (DepotUsed(store) >= limit.depot) return "창고 슬롯 개수 초과 경고";
    return {};
}

int Stars(const UserStage_Info& row) {
    // Each comparison adds 0 or 1, so flags 1, 0, 1 give 2.
    return (row.is_mission_1 == 1) + (row.is_mission_2 == 1) + (row.is_mission_3 == 1);
}

bool CheckHaveProperty(const ServerData& store, const Stage_Info& stage) {
    const StageMap_Info* map = nullptr;
    for (const auto& row : store.List_StageMap) {
        if (row && row->stage_id == stage.id) {
            map = row.get();
            break;
        }
    }
    if (!map) return false;

    // Terrain ids of the ally tiles, each once, in tile order.
    std::vector<std::string_view> terrains;
    // The tile types and terrain ids are parallel lists; stopping at the shorter keeps each index
    // valid in both.
    const size_t cells = std::min(map->tile_type_data.size(), map->fd_id_data.size());
    for (size_t i = 0; i < cells; ++i) {
        if (map->tile_type_data[i] != 2) continue;
        // These views point into the map row's own strings, so the row must stay unchanged while
        // they are in use.
        const std::string_view id = map->fd_id_data[i].view();
        if (std::find(terrains.begin(), terrains.end(), id) == terrains.end()) terrains.push_back(id);
    }

    bool army = false, navy = false, air = false;
    for (std::string_view id : terrains) {
        for (const auto& row : store.List_Terrain) {
            if (!row || row->id != id) continue;
            // The flags only ever turn on, gathering what any ally tile accepts. Once all three
            // are set, further terrains cannot change the answer and the loop ends.
            army = army || TerrainAllows(row.get(), "ab0001");
            navy = navy || TerrainAllows(row.get(), "ab0002");
            air = air || TerrainAllows(row.get(), "ab0003");
            break;
        }
        if (army && navy && air) break;
    }
    if (!army && !navy && !air) return false;

    for (const auto& mine : store.List_User_Character) {
        // An armory_seq of 0 means no armory is equipped, which rules the commander out.
        if (!mine || mine->armory_seq == 0) continue;
        for (const auto& info : store.List_CharacterInfo) {
            if (!info || info->id != mine->cha_id) continue;
            const std::string_view kind = info->property_id.view();
            if ((kind == "ab0001" && army) || (kind == "ab0002" && navy) || (kind == "ab0003" && air)) return true;
            // The id's first table row settles this commander; the search moves on to the next
            // one.
            break;
        }
    }
    return false;
}

std::vector<engine::Ref<Stage_Info>> MapStages(const ServerData& store, std::string_view map_id, std::string_view diff) {
    std::vector<engine::Ref<Stage_Info>> out;
    for (const auto& row : store.List_Stage) {
        if (row && row->map_id == map_id && (diff.empty() || row->diff == diff)) out.push_back(row);
    }
    // Ids compare as text, not as numbers, so "10" would sort before "9"; the order follows the
    // numbering only while ids have equal width. Null rows were filtered out above, so the
    // comparison can dereference freely.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id.view() < b->id.view(); });
    return out;
}

std::vector<engine::Ref<UserStage_Info>> ClearedStages(const ServerData& store, std::string_view map_id,
                                                       std::string_view diff) {
    std::vector<engine::Ref<UserStage_Info>> out;
    for (const auto& stage : MapStages(store, map_id, diff)) {
        for (const auto& mine : store.List_User_Stage) {
            // A stored row is enough to count as cleared, even with no stars.
            if (mine && mine->stage_id == stage->id) {
                out.push_back(mine);
                break;
            }
        }
    }
    return out;
}

int StarCount(const ServerData& store, std::string_view map_id, std::string_view diff) {
    int total = 0;
    for (const auto& mine : ClearedStages(store, map_id, diff)) total += Stars(*mine);
    return total;
}

int PlaceIn(const std::vector<engine::Ref<Stage_Info>>& stages, const Stage_Info& stage) {
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i] && stages[i]->id == stage.id) return static_cast<int>(i);
    return -1;
}

int StageIndex(const ServerData& store, const Stage_Info& stage) {
    return PlaceIn(MapStages(store, stage.map_id.view(), stage.diff.view()), stage);
}

engine::Ref<Stage_Info> CurrentStage(const ServerData& store) {
    for (const auto& mine : store.List_User_Stage) {
        if (!mine || mine->current_stage != 1) continue;
        for (const auto& row : store.List_Stage) {
            if (row && row->id == mine->stage_id) return row;
        }
        // The first flagged row decides; a later flagged one is not tried when its stage is
        // missing from the table.
        return nullptr;
    }
    return nullptr;
}

std::optional<std::string> LatestStageText(const ServerData& store) {
    if (store.List_User_Stage.size() == 0) return std::string("1-1");
    const engine::Ref<Stage_Info> stage = CurrentStage(store);
    if (!stage) return std::nullopt;
    // The stage comes from List_Stage itself, so StageIndex finds it and the number starts at 1:
    // the fifth stage of "mp0003" has index 4 and reads "3-5".
    return std::to_string(MapNumber(stage->map_id.view())) + "-" + std::to_string(StageIndex(store, *stage) + 1);
}

}  // namespace Define::StageRules
