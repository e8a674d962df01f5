#pragma once
// What a battle is built from: the stage row (or the arena opponent), the map, the weather and the
// stage's waves by turn; also the queue of wave enemies still waiting for a free tile. The rows are
// the store's own; they are looked up once, at the battle's first step, and checked there so a bad
// table stops the battle before anything of it is built.
#include "data/ActionRecords.h"
#include "data/ArmoryTables.h"
#include "data/StageTables.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ServerData;

namespace battle {

class B_DataManager : public engine::Behaviour {
public:
    // Columns of every battle map row.
    static constexpr int kMapWidth = 9;

    engine::Ref<Stage_Info> stage_info;
    engine::Ref<StageMap_Info> map_info;
    engine::Ref<Weather_Info> weather_info;
    engine::List<StageEnemyLocation_Info> list_enemy_location_info;
    // Absent until the first turn that queues an enemy.
    std::optional<std::deque<Enemy_Refugee>> _QueRefugee;
    engine::Ref<PvpCurEnemy_Info> pvp_info;
    const std::vector<std::string> list_thunder_id{"wt0006", "wt0012", "wt0013", "wt0014",
                                                   "wt0015", "wt0016", "wt0017"};

    // Stage set-up from the store's tables, first matching row of each.
    void SetStageInfo(const std::string& stage_id);
    // Arena set-up: the opponent, and the map of the stage id the arena screen stored.
    void SetPVPInfo(engine::Ref<PvpCurEnemy_Info> pvpInfo);

    // What keeps the set-up from being a battle, as a log line; empty when it can be built. Checks
    // the rows the steps rely on: stage (not in the arena), map and weather rows, a map of whole
    // rows whose cells name existing terrain, a first wave with an entry per enemy tile, and enemy
    // ids that exist.
    std::string Problem() const;

    // The wave of a turn: the first row of that turn, none when the stage has no row for it.
    const std::vector<engine::Str>* GetEnemyData(int battle_turn) const;
    // The largest wave turn of the stage (0 without waves).
    int LastWaveTurn() const;
    // The thunder of the weather's third slot, none when it carries none.
    std::optional<std::string> GetThunderID() const;
    float GetThunderRate() const;
    static float ThunderDamage(std::string_view thunder_id);

    // The store's enemy and armory rows of an id, none without one.
    static engine::Ref<Enemy_Info> FindEnemy(std::string_view id);
    static engine::Ref<Armory_Info> FindArmory(std::string_view id);
    // Enemy entries of all the stage's waves (ids other than "0").
    int EnemyTotal() const;

    // The number in the map id ("mp0101" -> 101), -1 when it has none.
    static int MapNumber(std::string_view map_id);
    // Enemy-side cells of a map record.
    static int EnemyTileCount(const StageMap_Info& map);
};

}  // namespace battle
