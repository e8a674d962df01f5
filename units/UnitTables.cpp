/*
 * Finds rows by id in the lists of ServerData::Instance and reads a unit's medals through them;
 * while no instance exists, a row search gives null and a medal search gives an empty list.
 */
#include "units/UnitTables.h"

#include "data/AmiscTexts.h"
#include "data/Command_Info.h"
#include "data/ServerData.h"

namespace units {

namespace {
// The scan stops at the first match, so a later row with the same id is never reached.
template <typename T, typename Pred>
engine::Ref<T> FindFirst(const engine::List<T>& list, Pred pred) {
    for (const auto& row : list)
        if (row && pred(*row)) return row;
    return nullptr;
}
}  // namespace

// Null means either that the data is not there or that no row has this id.
engine::Ref<Skill_Info> FindSkill(const std::string& id) {
    if (!ServerData::Instance) return nullptr;
    return FindFirst(ServerData::Instance->List_Skill, [&](const Skill_Info& s) { return s.id == id; });
}

std::string SkillName(const std::string& id) {
    return Define::Amisc::GetLocalizedString(Define::Localized::CHA_SKILL, id, false);
}

std::vector<MedalEffectSlot> MedalEffects(const Command_Info& info, const std::string& effect_id) {
    std::vector<MedalEffectSlot> out;
    if (!ServerData::Instance) return out;
    const auto& effects = ServerData::Instance->List_MedalEffect;
    for (const auto& medal : {info.medal01_info, info.medal02_info}) {
        if (!medal) continue;
        const MedalEffectSlot slots[] = {{medal->id, 0, medal->is_percent_1, medal->param1},
                                         {medal->id, 0, medal->is_percent_2, medal->param2}};
        const engine::Str* ids[] = {&medal->me_id_1, &medal->me_id_2};
        for (int i = 0; i < 2; ++i) {
            auto row = FindFirst(effects, [&](const MedalEffect_Info& e) { return e.id == *ids[i]; });
            if (!row || row->id != effect_id) continue;
            MedalEffectSlot slot = slots[i];
            // The direction comes from the effect row, while the percent flag and amount come from
            // the medal, so it can be filled in only after the row is found.
            slot.is_add_type = row->is_add_type;
            out.push_back(slot);
        }
    }
    return out;
}

}  // namespace units
