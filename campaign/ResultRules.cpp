/*
 * Holds the settlement rules as free functions over the units, the store and the server's answer,
 * with no widgets involved. MissionResults sorts a stage's missions and judges each through
 * MissionResult, and StarCount totals the outcome. LevelUpFlags finds its earlier rows with
 * BeforeOf, and PlanExp takes such a row as input. ClearOldCurrentStage is the one function that
 * changes the store; the others only read what they are given. Null units and null table rows are
 * mostly skipped, so the order and position of the remaining entries matter to callers.
 */
#include "campaign/ResultRules.h"

#include "battle/BattleUnit.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/format/DateTime.h"
#include "units/Command.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace campaign::result {

namespace {

// Mission parameters are decimal texts; one that is not a number meets nothing.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text: "50" gives 50, while "50%" and an empty text give
    // none.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::string_view PropertyOf(const battle::BattleUnit& unit) {
    const auto& info = unit.command_info;
    return info && info->char_info ? info->char_info->property_id.view() : std::string_view{};
}

// 0 stands for a unit without a commander row, and callers must treat it as no match.
int SeqOf(const battle::BattleUnit& unit) {
    const auto& info = unit.command_info;
    return info && info->char_inven ? info->char_inven->seq : 0;
}

}  // namespace

int HitAmount(const battle::BattleUnit& unit) {
    const auto* command = dynamic_cast<const units::Command*>(&unit);
    return command ? command->hit_Amount : 0;
}

std::string JsonIntArray(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    out += ']';
    return out;
}

std::vector<int> CharSeqs(const ServerData& store, const Units& units) {
    std::vector<int> seqs;
    for (const auto& row : store.List_User_Character) {
        if (!row) continue;
        const bool fought = std::any_of(units.begin(), units.end(), [&](const battle::BattleUnit* u) {
            // Without the test against 0, a unit that has no commander row would match a stored
            // row whose seq is 0.
            return u && SeqOf(*u) != 0 && SeqOf(*u) == row->seq;
        });
        if (fought) seqs.push_back(row->seq);
    }
    return seqs;
}

// Each mission id selects its own rule, and an unknown id counts as not met. The order of the
// checks matters, because the first parameter is not a number for each kind of mission.
int MissionResult(const StageMission_Info& mission, const Units& units, int battleTurn) {
    const std::string& id = mission.mission_id.str();
    if (id == "mi0001") return 1;
    const std::optional<double> p1 = Number(mission.param1.view());
    // This stands before the check on p1 because its first parameter is a property id to compare,
    // not a number; the second is how many units must have it.
    if (id == "mi0002") {
        const std::optional<double> p2 = Number(mission.param2.view());
        if (!p2) return 0;
        const auto kind = std::count_if(units.begin(), units.end(), [&](const battle::BattleUnit* u) {
            return u && PropertyOf(*u) == mission.param1.view();
        });
        return static_cast<double>(kind) >= *p2 ? 1 : 0;
    }
    if (!p1) return 0;
    if (id == "mi0003") {
        // The share is taken over the whole team, so a fallen unit still adds its max_hp to the
        // divisor. With 300 of 600 left and a parameter of 50, 0.5 meets 50 * 0.01.
        double hp = 0, max = 0;
        for (const battle::BattleUnit* u : units) {
            if (!u) continue;
            hp += u->command_stat.armory_stat.hp;
            max += u->max_hp;
        }
        const double share = max > 0 ? hp / max : 0;
        return share >= *p1 * 0.01 ? 1 : 0;
    }
    // With battleTurn 6 five turns were played, so a limit of 5 is still met.
    if (id == "mi0004") return battleTurn - 1 <= *p1 ? 1 : 0;
    if (id == "mi0005") {
        const auto dead = std::count_if(units.begin(), units.end(), [](const battle::BattleUnit* u) { return u && u->IsDead(); });
        return static_cast<double>(dead) <= *p1 ? 1 : 0;
    }
    // This counts the entries of the list, null ones included, unlike the rules that look into the
    // units.
    if (id == "mi0006") return static_cast<double>(units.size()) <= *p1 ? 1 : 0;
    if (id == "mi0007") {
        int skills = 0;
        for (const battle::BattleUnit* u : units) skills += u ? u->skill_Count : 0;
        return skills <= *p1 ? 1 : 0;
    }
    return 0;
}

std::vector<int> MissionResults(const ServerData& store, const Stage_Info& stage, const Units& units, int battleTurn) {
    if (Define::StageRules::MapNumber(stage.map_id.view()) >= 100) return {1, 0, 0};
    std::vector<const StageMission_Info*> rows;
    for (const auto& row : store.List_StageMission)
        if (row && row->stage_id == stage.id) rows.push_back(row.get());
    // Only the collected pointers are sorted; the store's table keeps its order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    std::vector<int> results;
    for (const StageMission_Info* row : rows) results.push_back(MissionResult(*row, units, battleTurn));
    return results;
}

// Only entries equal to 1 count, so [1,0,1] gives 2.
int StarCount(const std::vector<int>& missions) {
    return static_cast<int>(std::count(missions.begin(), missions.end(), 1));
}

std::vector<RewardGroup> RewardGroups(int64_t money, const std::vector<std::string>& materials) {
    std::vector<RewardGroup> groups;
    // Adds to an existing group or appends a new one, which keeps the order of first appearance.
    // Money 500 with materials a, b, a gives sc5001 x500, a x2, b x1. A material entry with the
    // money id would join the money group.
    auto add = [&groups](const std::string& id, int64_t count) {
        for (RewardGroup& g : groups) {
            if (g.id == id) {
                g.count += count;
                return;
            }
        }
        groups.push_back({id, count});
    };
    if (money > 0) add(kMoneyId, money);
    for (const std::string& id : materials) add(id, 1);
    return groups;
}

// Call this before the answer's row is merged into the store. The scan ends at the first flagged
// row, and after a merge that could be the new stage, leaving the old flag standing.
void ClearOldCurrentStage(ServerData& store, const Stage_Info& stage, const UserStage_Info* answerRow) {
    if (Define::StageRules::MapNumber(stage.map_id.view()) > 99) return;
    if (!answerRow || answerRow->current_stage != 1) return;
    for (const auto& row : store.List_User_Stage) {
        if (!row || row->current_stage != 1) continue;
        if (row->stage_id != answerRow->stage_id) row->current_stage = 0;
        // Leaves after the first flagged row whether or not it was cleared, relying on there being
        // at most one.
        return;
    }
}

std::vector<engine::Ref<UserStage_Info>> CopyStageRows(const ServerData& store) {
    std::vector<engine::Ref<UserStage_Info>> copy;
    for (const auto& row : store.List_User_Stage)
        if (row) copy.push_back(engine::MakeRef<UserStage_Info>(*row));
    return copy;
}

// Level rows are found by the commander's rating and level together, since each rating has its own
// curve. A missing level row counts as starting from 0 EXP, and a missing next row means the
// maximum level.
ExpShow PlanExp(const ServerData& store, const StageClearChar_Info* before, const UserCharInven_Info& after, bool won) {
    ExpShow show;
    std::string rating;
    for (const auto& info : store.List_CharacterInfo) {
        if (info && info->id == after.cha_id) {
            rating = info->rating_id.str();
            break;
        }
    }
    const CharLevel_Info* level = nullptr;
    const CharLevel_Info* next = nullptr;
    for (const auto& row : store.List_CharLevel) {
        if (!row || row->rating_id != rating) continue;
        if (!level && row->level == after.level) level = row.get();
        if (!next && row->level == after.level + 1) next = row.get();
    }
    // Both values stay 0 unless the battle was won and an earlier row exists.
    if (won && before) {
        show.levelUps = std::max(0, after.level - before->cha_level);
        show.gain = after.exp - before->cha_exp;
    }
    show.need = next ? static_cast<float>(next->next_exp) : -1.0f;
    // The row's exp is a running total, so the level's cumulative_exp is taken off. With exp 1250,
    // cumulative_exp 1000 and next_exp 500, inLevel is 250 and fraction 0.5.
    show.inLevel = after.exp - (level ? level->cumulative_exp : 0);
    show.fraction = show.need > 0 ? static_cast<float>(show.inLevel) / show.need : -1.0f;
    return show;
}

const StageClearChar_Info* BeforeOf(const CharRows* befores, int cha_seq) {
    if (!befores) return nullptr;
    for (const auto& row : *befores)
        if (row && row->cha_seq == cha_seq) return row.get();
    return nullptr;
}

// Mark i belongs to the unit at position i. The earlier rows set the length of the result, but
// each is looked up by seq, so the two lists need not be in the same order. With two earlier rows,
// a third unit gets no mark.
std::vector<bool> LevelUpFlags(const CharRows* befores, const Units* cmds) {
    // Callers still get six false marks here, not an empty list.
    if (!befores || !cmds) return std::vector<bool>(6, false);
    std::vector<bool> flags(befores->size(), false);
    for (size_t i = 0; i < flags.size() && i < cmds->size(); ++i) {
        const battle::BattleUnit* unit = (*cmds)[i];
        if (!unit || !unit->command_info || !unit->command_info->char_inven) continue;
        const UserCharInven_Info& row = *unit->command_info->char_inven;
        // The unit's own row must already carry the level after the battle, or no difference
        // shows.
        if (const StageClearChar_Info* before = BeforeOf(befores, row.seq)) flags[i] = before->cha_level != row.level;
    }
    return flags;
}

int MvpIndex(const Units& units) {
    int best = -1;
    int bestSum = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        if (!units[i]) continue;
        const int sum = units[i]->attack_Amount + HitAmount(*units[i]);
        // The test on best lets the first unit win even with a sum of 0, and the strict comparison
        // keeps the earlier unit on a tie: sums 40, 70, 70 give index 1.
        if (best < 0 || sum > bestSum) {
            best = static_cast<int>(i);
            bestSum = sum;
        }
    }
    return best;
}

// A value of 40 out of 160 gives a height of 40; 25 out of 100 gives 40 as well. The test on total
// avoids dividing by zero.
float BarHeight(float value, float total) { return total > 0 ? value * kBarFull / total : 0; }

NextStage FindNext(const ServerData& store, const Stage_Info& stage) {
    NextStage out;
    out.list = Define::StageRules::MapStages(store, stage.map_id.view(), stage.diff.view());
    for (size_t i = 0; i < out.list.size(); ++i)
        if (out.list[i]->id == stage.id) out.index = static_cast<int>(i);
    // In a list of five, index 4 is clamped back to 4, so the last stage is its own successor. An
    // index of 0 or more proves the list is not empty, so size() - 1 cannot wrap around. A stage
    // not found leaves next unset.
    if (out.index >= 0) out.next = out.list[std::min(out.list.size() - 1, static_cast<size_t>(out.index) + 1)];
    return out;
}

bool SpecialShopDue(const ServerData& store) {
    const bool cleared = std::any_of(store.List_User_Stage.begin(), store.List_User_Stage.end(),
                                     [](const auto& row) { return row && row->stage_id == "st0009"; });
    if (!cleared) return false;
    // With no shop record there is no closing time to wait for, so the shop is due.
    if (!store.UserSSInfo) return true;
    const std::optional<engine::DateTime> next = engine::DateTime::Parse(store.UserSSInfo->next_open_time.view());
    // An opening time that cannot be parsed also counts as due, as does one equal to the server
    // clock.
    return !(next && *next > store.curTime);
}

std::string Upright(std::string text, bool japanese) {
    if (!japanese) return text;
    const std::string from = "ー", to = "丨";
    // The marks take several bytes in UTF-8, so they are replaced as substrings, not as single
    // characters. The search resumes after the inserted mark and does not scan it again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace campaign::result
