#pragma once
// The rules every road into a battle shares: map numbers, which unit kinds a terrain takes, the
// entry-ticket groups of the daily and event maps, the inventory room a battle's rewards need,
// and whether any armed commander could stand on a stage's deployment tiles. The stage screen and
// the result screen's replay and next buttons run their start checks on these, so both refuse the
// same stages.
#include "engine/json/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ServerData;
struct Stage_Info;
struct Terrain_Info;
struct User_Info;
struct UserStage_Info;

namespace Define::StageRules {

// "mp0003" is 3, "mp0104" 104 (the "mp" may be missing); -1 when the rest is not a decimal number.
int MapNumber(std::string_view map_id);

// "ab0001" army needs use_a, "ab0002" navy use_n, "ab0003" air use_af; any other kind, or no
// terrain row, stands nowhere.
bool TerrainAllows(const Terrain_Info* terrain, std::string_view property_id);

// Entry group of a daily or event map: 101-103 is 1, 104-106 2, 107-109 3, 110-112 4; 0 for every
// other map, which no ticket gates.
int TicketGroup(std::string_view map_id);
// The entries left in a group (e_ticket_1 .. e_ticket_4); 0 for group 0.
int TicketsLeft(const User_Info& user, int group);

// Depot cells in use: materials and blueprints held at a count other than 0, and every medal.
int DepotUsed(const ServerData& store);

// The first full inventory, in the order commander, armory, depot, as its alert key
// ("지휘관 슬롯 개수 초과 경고", "병기 슬롯 개수 초과 경고", "창고 슬롯 개수 초과 경고");
// empty when each has room. Reaching the limit is full. Without a limit record nothing is full.
std::string_view InventoryRefusal(const ServerData& store);

// The stars of a cleared stage: each of its three mission flags that is 1.
int Stars(const UserStage_Info& row);

// Some owned commander with an armory on (every one, not only the chosen team) has a unit kind
// that one of the stage's ally deployment tiles (tile type 2) takes. A stage without a map row
// has no tiles and so no deployable commander.
bool CheckHaveProperty(const ServerData& store, const Stage_Info& stage);

// The stages of a map by id ascending (rows of one id in table order), which is the one order
// every screen numbers them by: the world map, the stage maps and boards, the labels and the next
// stage after a clear. An empty diff takes every difficulty (the daily and event maps mix them).
std::vector<engine::Ref<Stage_Info>> MapStages(const ServerData& store, std::string_view map_id, std::string_view diff);
// The player's rows of the cleared stages among MapStages, in that order (the first row of each
// stage); its length is the number cleared.
std::vector<engine::Ref<UserStage_Info>> ClearedStages(const ServerData& store, std::string_view map_id,
                                                       std::string_view diff);
// The stars won on a map at one difficulty (an empty diff: every difficulty), at most 3 a stage.
int StarCount(const ServerData& store, std::string_view map_id, std::string_view diff);
// Position of the stage (by id) in `stages`, from 0; -1 when not there.
int PlaceIn(const std::vector<engine::Ref<Stage_Info>>& stages, const Stage_Info& stage);
// Position of the stage among MapStages of its own map and difficulty, from 0; -1 when not there.
int StageIndex(const ServerData& store, const Stage_Info& stage);
// The stage of the player's row flagged current_stage, or null when no row is flagged or the
// flagged stage has no table row.
engine::Ref<Stage_Info> CurrentStage(const ServerData& store);
// "{map}-{n}" of the player's latest stage, counted among the stages of its map and difficulty;
// "1-1" before any stage is cleared; nothing when no stage is flagged as the current one (the
// label then keeps what it shows).
std::optional<std::string> LatestStageText(const ServerData& store);

}  // namespace Define::StageRules
