#pragma once
// The arithmetic of a battle's settlement and of its result screen, apart from the widgets: what
// is sent to the server, how its answer is folded into the store, the reward groups, the EXP bar,
// the level-up marks, the best unit, the record bars and the next stage.
#include "data/ActionRecords.h"
#include "data/StageTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

#include <cstdint>
#include <string>
#include <vector>

class ServerData;

namespace battle {
class BattleUnit;
}

namespace campaign::result {

using Units = std::vector<battle::BattleUnit*>;
using CharRows = std::vector<engine::Ref<StageClearChar_Info>>;

// Damage taken is counted by the units' own Command; a plain unit has taken none.
int HitAmount(const battle::BattleUnit& unit);

// "[5,12]": integers without spaces, as the server reads its arrays.
std::string JsonIntArray(const std::vector<int>& values);

// The seq of every owned commander that fought, in the order of the commander list (not the
// deployment's).
std::vector<int> CharSeqs(const ServerData& store, const Units& units);

// One star mission against the units at the end of a won battle (dead ones count); 1 met, 0 not.
// `battleTurn` is one more than the turns played.
int MissionResult(const StageMission_Info& mission, const Units& units, int battleTurn);
// The stage's missions in ascending order (equal orders keep table order); on a map numbered 100
// or more always [1,0,0].
std::vector<int> MissionResults(const ServerData& store, const Stage_Info& stage, const Units& units, int battleTurn);
int StarCount(const std::vector<int>& missions);

// One reward cell: an item id and how many of it. Money is "sc5001".
struct RewardGroup {
    std::string id;
    int64_t count = 0;
    bool operator==(const RewardGroup&) const = default;
};
inline constexpr const char* kMoneyId = "sc5001";
// Groups in order of first appearance: money first (none for 0), then the material ids, one
// group per id however the answer spreads its entries. Counted, never expanded, so a reward of a
// million costs one entry.
std::vector<RewardGroup> RewardGroups(int64_t money, const std::vector<std::string>& materials);

// A campaign clear moves the player's current stage: the row flagged until now loses its flag,
// but only when the answer's row flags another stage, so replaying an older stage (whose answer
// does not move the current stage) keeps the flag where it is. Daily and event maps never move it.
void ClearOldCurrentStage(ServerData& store, const Stage_Info& stage, const UserStage_Info* answerRow);

// Copies of the cleared-stage rows (new rows, not shared ones): the merge that follows overwrites
// a row of the same seq in place.
std::vector<engine::Ref<UserStage_Info>> CopyStageRows(const ServerData& store);

// What the selected commander's EXP line shows.
struct ExpShow {
    int levelUps = 0;
    int gain = 0;
    int inLevel = 0;     // EXP gathered in the present level
    float need = -1;     // EXP of the present level to the next; -1 at the maximum level
    float fraction = -1; // inLevel / need; -1 at the maximum level
    // Where the bar ends: full at the maximum level, with or without level-ups.
    float FinalFill() const { return need < 0 ? 1.0f : fraction; }
};
// `after` is the commander row (after the battle on a win). Without a before row (or after a loss
// or draw) the commander gained nothing.
ExpShow PlanExp(const ServerData& store, const StageClearChar_Info* before, const UserCharInven_Info& after, bool won);

// The before row of a commander seq; none when the answer has none.
const StageClearChar_Info* BeforeOf(const CharRows* befores, int cha_seq);

// One mark per before row; rows beyond those get none. `cmds` and `befores` absent: none at all.
std::vector<bool> LevelUpFlags(const CharRows* befores, const Units* cmds);

// The unit with the largest damage dealt plus taken; the earlier one on a tie; -1 for none.
int MvpIndex(const Units& units);

// A record bar's height: 160 for the whole team's total, 0 when the team's total is 0.
inline constexpr float kBarFull = 160;
float BarHeight(float value, float total);

// The stages of the battle stage's map and difficulty ordered by id, the battle stage's place in
// them and the row after it (the last row again when the battle stage is the last).
struct NextStage {
    std::vector<engine::Ref<Stage_Info>> list;
    int index = -1;
    engine::Ref<Stage_Info> next;
    bool IsLast() const { return index < 0 || index + 1 >= static_cast<int>(list.size()); }
};
NextStage FindNext(const ServerData& store, const Stage_Info& stage);

// The special shop may be opened after this clear: "st0009" was cleared before and the shop's
// window is not still closed (its next opening is not later than the server clock).
bool SpecialShopDue(const ServerData& store);

// Japanese labels set upright take the upright long-vowel mark ("ー" becomes "丨"); other
// languages keep the text.
std::string Upright(std::string text, bool japanese);

}  // namespace campaign::result
