#pragma once
// The enhancement screen's and its confirmation's rules without a widget: which step of a
// reinforce row is reached, next or out of reach, when a step may be tried, the effect lines of
// the next step, where the special-ability slots take their ids, the materials of a cost row and
// their owned/needed counts.
#include "data/ArmoryTables.h"
#include "data/UserRecords.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class ServerData;

namespace armory {

inline constexpr int kReinforceSteps = 6;
inline constexpr engine::Color kStepGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color kStepGreen{0, 1, 0, 1};
inline constexpr engine::Color kStepYellow{1, 0.9215686f, 0.0156863f, 1};
inline constexpr engine::Color kCountEnough{0, 1, 0, 1};
inline constexpr engine::Color kCountShort{1, 0, 0, 1};

// The reinforce kinds; the number is also the request's rf_slot_num.
enum class RFType : int { None = 0, Firearm = 1, Armour = 2, Specialization = 3 };

// The reinforce id (of the kind's table row) and the level the armory reached in it.
struct RFPick {
    std::string rfId;
    int level = 0;
};
std::optional<RFPick> RFOf(const Armory_Info& row, const UserArmoryInven_Info& owned, RFType type);

// Step i (0-based) of a row: out of reach while the armory is below level 5·(i + 1), whatever
// it reached; else reached below rfLevel, the next one at rfLevel, gray beyond.
enum class StepLook { Unable, Able, Current };
StepLook StepLookOf(int armoryLevel, int step, int rfLevel);
engine::Color ColourOf(StepLook look);

// Why the next step may not be tried, or null: "Max Lv 경고" at the last level, "레벨 부족"
// while the armory's level is below the next step's requirement.
const char* ReinforceRefusal(int rfLevel, int armoryLevel);

// The rows of one reinforce id: the reached level's (none at 0 unless the table has one) and the
// next one's.
const ArmoryRF_Info* RFLevelRow(const ServerData& store, const std::string& rfId, int level);

// An effect line of the next step: "{stat} {increase}{%} {증가}", the increase next − current or
// the next alone without a current row; empty for the stat "0". `which` is 1 or 2.
std::string EffectLine(const ArmoryRF_Type& type, const ArmoryRF_Info* current, const ArmoryRF_Info& next, int which);

// The ability id of slot `index` (0 to 9) and whether it is open: slots 1 to 5 from the kind,
// 6 to 10 from the owned row; slot 1 always open.
struct SASlot {
    std::string saId;
    bool open = false;
};
std::optional<SASlot> SASlotOf(const Armory_Info& row, const UserArmoryInven_Info& owned, int index);

// The cost row of opening slot `index` of an armory of this branch and grade.
const ArmorySA_Open* SAOpenRow(const ServerData& store, const Armory_Info& row, int index);

// One needed material.
struct MatNeed {
    std::string id;
    int ea = 0;
};
// The four pairs of a cost row as they stand (the confirmation lists them in place).
template <class Row>
std::array<MatNeed, 4> PairsOf(const Row& r) {
    return {{{r.m_id_1.str(), r.m_ea_1}, {r.m_id_2.str(), r.m_ea_2}, {r.m_id_3.str(), r.m_ea_3}, {r.m_id_4.str(), r.m_ea_4}}};
}
inline bool IsEmptyPair(const MatNeed& m) { return m.id == "0" || m.ea == 0; }
int FilledPairs(const std::array<MatNeed, 4>& pairs);

// "{owned}/{needed}", green when the owned stack covers it, red otherwise ("0/{needed}" red
// without a stack).
struct CountText {
    std::string text;
    engine::Color colour;
};
CountText CountOf(const ServerData& store, const MatNeed& need);

// Holder i of n centred in a width c, cells w wide with `space` between them.
float HolderX(int i, int n, float w, float c, float space);

}  // namespace armory
