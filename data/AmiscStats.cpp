/*
 * Computes stat changes, combat power, arena grades and level scaling. The CalcPower overloads
 * form a chain: a row becomes a Command_Info, then a Command_Stat, and the overload taking a
 * Command_Stat by reference does the sum. The short CalPvpGrade passes the store's lists to the
 * long one.
 */
#include "data/AmiscStats.h"

#include <array>
#include <string>

#include "data/Command_Info.h"
#include "data/Command_Stat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"

#include <fmt/format.h>

namespace Define::Amisc {
namespace {

// Grade table positions 1..10; position 0 is never read.
constexpr int kRankedGrades = 7;
constexpr int kUnranked = -1;

const Pvp_Info* GradeRow(const engine::List<Pvp_Info>& grades, int position) {
    // The cast turns a negative position into a huge one, so one comparison covers both ends.
    const Pvp_Info* row = static_cast<std::size_t>(position) < grades.size() ? grades[position].get() : nullptr;
    if (!row) TableRows::ReportMissing("Pvp_Info", fmt::format("position {}", position));
    return row;
}

std::string GradeId(int n) { return fmt::format("rk{:04}", n); }

}  // namespace

// Selector 2 with 15 percent of a stat of 200 gives -15 * 200 * 0.01 = -30.
float CalcValue(int is_add_state, int is_percent, int param, float stat) {
    int sign = 0;
    if (is_add_state == 1 || is_add_state == 3) sign = 1;
    else if (is_add_state == 2 || is_add_state == 4) sign = -1;
    else return 0.0f;
    const float amount = static_cast<float>(sign * param);
    return is_percent == 1 ? amount * stat * 0.01f : amount;
}

float CalcPower(const engine::Ref<UserCharInven_Info>& char_inven) {
    if (!char_inven || char_inven->armory_seq == 0) return 0.0f;
    const Command_Info info(char_inven);
    return CalcPower(&info);
}

float CalcPower(const Command_Info* info) {
    if (!info || !info->char_inven || !info->armory_inven) return 0.0f;
    return CalcPower(Command_Stat(*info));
}

float CalcPower(const engine::Ref<Enemy_Info>& enemy_info) {
    if (!enemy_info) return 0.0f;
    // Skips the pointer overload, which gives 0 without owned rows.
    return CalcPower(Command_Stat(Command_Info(enemy_info)));
}

float CalcPower(const Command_Stat* stat) { return stat ? CalcPower(*stat) : 0.0f; }

float CalcPower(const Command_Stat& stat) {
    float sum = 0.0f;
    for (const auto& slot : stat.weapon_stat) {
        if (!slot) {
            // An empty slot adds a flat 200, not zero.
            sum += 200.0f;
            continue;
        }
        const Weapon_Stat& w = *slot;
        // With atk 100, hit 80, cri 20 and turn 4: 300 * (20 + 10) / 2 * 0.008 = 36. The added 1
        // keeps the divisor from being zero at turn 0.
        sum += w.atk * 3.0f * (w.hit * 0.25f + w.cri * 0.5f) / (w.turn * 0.25f + 1.0f) * 0.008f;
    }
    const Armory_Stat& a = stat.armory_stat;
    sum += a.hp * 0.5f + a.def * 4.0f + a.avoid * 3.0f;
    return static_cast<float>(engine::RoundHalfEven(sum));
}

std::string CalPvpGrade(int point) {
    const ServerData& store = TableRows::Store();
    return CalPvpGrade(point, store.List_PvpInfo, store.List_PvpRankerInfo);
}

std::string CalPvpGrade(int point, const engine::List<Pvp_Info>& grades,
                        const engine::List<PvpRanker_Info>& rankers) {
    for (int i = 1; i <= kRankedGrades; ++i) {
        const Pvp_Info* row = GradeRow(grades, i);
        // Row i holds the points that end grade i: if row 1 says 100, 99 points stay at "rk0001"
        // and 100 move on.
        if (!row || point < row->rank_point) return GradeId(i);
    }
    const PvpRanker_Info* ranker =
        TableRows::Find(rankers, [&](const PvpRanker_Info& r) { return r.pvp_point == point; });
    const int rank = ranker ? ranker->rank : kUnranked;
    // Highest grade first; a player who misses one grade's rank condition falls to the next.
    struct Top {
        int grade;
        int best_rank;
    };
    constexpr std::array<Top, 3> tops{{{11, 3}, {10, 10}, {9, 50}}};
    for (const Top& top : tops) {
        if (rank == kUnranked || rank > top.best_rank) continue;
        // The row sits one below the grade: grade 11 is reached with the points of row 10.
        const Pvp_Info* row = GradeRow(grades, top.grade - 1);
        if (row && point >= row->rank_point) return GradeId(top.grade);
    }
    return GradeId(8);
}

// Level 1 leaves the stat unchanged; 200 at level 11 gives 200 + 10 * 2 = 220.
int CharLvAbility(int level, int stat) {
    const float s = static_cast<float>(stat);
    return engine::RoundHalfEvenToInt(s + static_cast<float>(level - 1) * (s * 0.01f));
}

int ArmoryLvAbility(int level, int stat) {
    const float s = static_cast<float>(stat);
    return engine::RoundHalfEvenToInt(s + static_cast<float>(level - 1) * (s * 0.05f));
}

}  // namespace Define::Amisc
