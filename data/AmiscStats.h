#pragma once
// The shared stat arithmetic: one effect's change to a stat, combat power, the arena grade and
// the level scaling of commander and armory stats. Single-precision floats throughout.
#include <string>

#include "data/ActionRecords.h"
#include "data/ProgressTables.h"
#include "data/StageTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

class Command_Info;
class Command_Stat;

namespace Define::Amisc {

// The signed change of one effect: selector 1 or 3 adds, 2 or 4 subtracts, anything else changes
// nothing; with is_percent 1 the param is a percentage of stat.
float CalcValue(int is_add_state, int is_percent, int param, float stat);

// Combat power, a whole number. A commander counts only with its armory unit: 0 for an absent row,
// for armory_seq 0 and for an armory seq the player's list does not hold.
float CalcPower(const engine::Ref<UserCharInven_Info>& char_inven);
// 0 when absent or without its owned commander or armory row (so never for a stage enemy).
float CalcPower(const Command_Info* info);
float CalcPower(const engine::Ref<Enemy_Info>& enemy_info);
// 0 when absent.
float CalcPower(const Command_Stat* stat);
float CalcPower(const Command_Stat& stat);

// Arena grade "rk0001" to "rk0011" of the store's grade table and ranking list.
std::string CalPvpGrade(int point);
// Thresholds are the rank_point of grade rows 1 to 10. The three top grades also need a rank: that
// of the first ranker with exactly these points; a player not in the list is unranked and reaches
// "rk0008" at most. A grade whose row is missing cannot be passed: points beyond it stay there.
std::string CalPvpGrade(int point, const engine::List<Pvp_Info>& grades,
                        const engine::List<PvpRanker_Info>& rankers);

// Stat at a level, rounded half to even: 1 % of the stat per commander level, 5 % per armory level.
int CharLvAbility(int level, int stat);
int ArmoryLvAbility(int level, int stat);

}  // namespace Define::Amisc
