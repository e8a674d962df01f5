/*
 * Picks the rows a battle runs on out of the client store's tables and answers questions about
 * them afterwards. SetStageInfo fills the stage, map, weather and wave rows, SetPVPInfo the
 * opponent, map and weather; Problem() tells the two modes apart by whether pvp_info is set.
 * Problem(), the wave queries and the thunder getters read what a setter left behind, so one must
 * run first, while FindEnemy and FindArmory search the store at every call.
 */
#include "battle/B_DataManager.h"

#include "data/StageRules.h"

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/prefs/Prefs.h"

#include <charconv>
#include <fmt/format.h>

namespace battle {

namespace {

// Null rows are skipped before pred runs, so a predicate may dereference its row untested. The
// first match in table order wins.
template <class T, class Pred>
engine::Ref<T> First(const engine::List<T>& list, Pred pred) {
    for (const auto& row : list) {
        if (row && pred(*row)) return row;
    }
    return nullptr;
}

ServerData* Store() { return ServerData::Instance; }

}  // namespace

// Without a store it returns before touching a field, so earlier rows stay. A row that is not
// found leaves its field null, which Problem() reports.
void B_DataManager::SetStageInfo(const std::string& stage_id) {
    ServerData* store = Store();
    if (!store) return;
    stage_info = First(store->List_Stage, [&](const Stage_Info& r) { return r.id == stage_id; });
    map_info = First(store->List_StageMap, [&](const StageMap_Info& r) { return r.stage_id == stage_id; });
    // The weather is named by the map row, so without a map there is nothing to look up.
    weather_info = map_info ? First(store->List_Weather, [&](const Weather_Info& r) { return r.id == map_info->wtt_id; })
                            : nullptr;
    // Replaced, not appended to, so a second call never mixes the waves of two stages.
    list_enemy_location_info = engine::List<StageEnemyLocation_Info>::Empty();
    for (const auto& row : store->List_StageEnemyLocation) {
        if (row && row->stage_id == stage_id) list_enemy_location_info.push_back(row);
    }
}

// The opponent is kept even when the store is absent. A null one makes Problem() judge the set-up
// as a stage battle.
void B_DataManager::SetPVPInfo(engine::Ref<PvpCurEnemy_Info> pvpInfo) {
    pvp_info = std::move(pvpInfo);
    ServerData* store = Store();
    if (!store) return;
    const std::string stage_id = engine::Prefs::GetString(Define::PlayerPrefsKey::SelectStage, "st0001");
    map_info = First(store->List_StageMap, [&](const StageMap_Info& r) { return r.stage_id == stage_id; });
    weather_info = map_info ? First(store->List_Weather, [&](const Weather_Info& r) { return r.id == map_info->wtt_id; })
                            : nullptr;
}

// The order matters: each later check dereferences rows that the earlier ones have proved present.
// Only the first problem found is returned.
std::string B_DataManager::Problem() const {
    ServerData* store = Store();
    if (!store) return "no client store";
    const bool arena = pvp_info != nullptr;
    if (!arena && !stage_info) return "the stage is not in the stage table";
    if (!map_info) return "the stage has no map row";
    if (!weather_info) return fmt::format("the map names the weather '{}', which is not in the weather table", map_info->wtt_id);
    const auto& types = map_info->tile_type_data;
    // The empty test is needed because 0 % 9 is 0 and would pass as whole rows. 63 cells make 7
    // rows; 64 leave one over and fail. Equal sizes also make index i valid in both lists below.
    if (types.empty() || types.size() % kMapWidth != 0 || map_info->fd_id_data.size() != types.size()) {
        return fmt::format("the map grid holds {} cells and {} terrain ids, not whole rows of {}", types.size(),
                           map_info->fd_id_data.size(), kMapWidth);
    }
    for (size_t i = 0; i < types.size(); ++i) {
        // Cells of a type outside 1 to 3 need no terrain, so their terrain id is not looked up.
        if (types[i] < 1 || types[i] > 3) continue;
        const std::string& fd = map_info->fd_id_data[i];
        if (!First(store->List_Terrain, [&](const Terrain_Info& r) { return r.id == fd; })) {
            return fmt::format("map cell {} names the terrain '{}', which is not in the terrain table", i, fd);
        }
    }
    // Waves belong to stages; an arena set-up is complete here.
    if (arena) return {};
    const std::vector<engine::Str>* first = GetEnemyData(1);
    const int enemyTiles = EnemyTileCount(*map_info);
    if (!first) return "the stage has no wave for turn 1";
    // Spare entries are accepted: 6 for 5 enemy tiles pass, 4 for 5 do not.
    if (static_cast<int>(first->size()) < enemyTiles) {
        return fmt::format("the first wave has {} entries for {} enemy tiles", first->size(), enemyTiles);
    }
    for (const auto& wave : list_enemy_location_info) {
        for (const auto& id : wave->en_id_data) {
            // "0" marks an entry without an enemy.
            if (id == "0") continue;
            if (!First(store->List_Enemy, [&](const Enemy_Info& r) { return r.id == id; })) {
                return fmt::format("the wave of turn {} names the enemy '{}', which is not in the enemy table",
                                   wave->turn, id);
            }
        }
    }
    return {};
}

// The pointer leads into the stored row, so it is good only while that row lives. Null means no
// row for the turn, which differs from a row with an empty wave.
const std::vector<engine::Str>* B_DataManager::GetEnemyData(int battle_turn) const {
    for (const auto& row : list_enemy_location_info) {
        if (row && row->turn == battle_turn) return &row->en_id_data;
    }
    return nullptr;
}

int B_DataManager::LastWaveTurn() const {
    int last = 0;
    for (const auto& row : list_enemy_location_info) {
        if (row && row->turn > last) last = row->turn;
    }
    return last;
}

// The third slot can hold a weather id that is no thunder, so it counts only when it is in
// list_thunder_id.
std::optional<std::string> B_DataManager::GetThunderID() const {
    if (!weather_info) return std::nullopt;
    for (const std::string& id : list_thunder_id) {
        if (id == weather_info->wt_id_3) return id;
    }
    return std::nullopt;
}

engine::Ref<Enemy_Info> B_DataManager::FindEnemy(std::string_view id) {
    if (!ServerData::Instance) return nullptr;
    for (const auto& r : ServerData::Instance->List_Enemy)
        if (r && r->id == id) return r;
    return nullptr;
}

engine::Ref<Armory_Info> B_DataManager::FindArmory(std::string_view id) {
    if (!ServerData::Instance) return nullptr;
    for (const auto& r : ServerData::Instance->List_Armory)
        if (r && r->id == id) return r;
    return nullptr;
}

int B_DataManager::EnemyTotal() const {
    int total = 0;
    // Waves {"a", "0", "b"} and {"0", "c"} give 3.
    for (const auto& wave : list_enemy_location_info)
        for (const auto& id : wave->en_id_data) total += id != "0" ? 1 : 0;
    return total;
}

// Reads param_3 without asking whether the third slot holds a thunder; GetThunderID() answers
// that.
float B_DataManager::GetThunderRate() const { return weather_info ? static_cast<float>(weather_info->param_3) : 0.0f; }

float B_DataManager::ThunderDamage(std::string_view thunder_id) {
    struct Entry {
        std::string_view id;
        float damage;
    };
    // Holds the same ids as list_thunder_id. An id added only there would strike for 0.
    static constexpr Entry kTable[] = {{"wt0006", 300},  {"wt0012", 500},  {"wt0013", 700}, {"wt0014", 1000},
                                       {"wt0015", 1200}, {"wt0016", 1500}, {"wt0017", 2000}};
    for (const Entry& e : kTable) {
        if (e.id == thunder_id) return e.damage;
    }
    return 0;
}

int B_DataManager::MapNumber(std::string_view map_id) { return Define::StageRules::MapNumber(map_id); }

int B_DataManager::EnemyTileCount(const StageMap_Info& map) {
    int n = 0;
    for (int t : map.tile_type_data) n += t == 3 ? 1 : 0;
    return n;
}

}  // namespace battle
