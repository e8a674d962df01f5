/*
 * Computes a commander's battle numbers by running a chain of steps over one Pipeline, which
 * borrows the gathered rows and writes into the caller's Command_Stat. Levels fixes the bases,
 * which stay unchanged afterwards; Weapons fills the slots that the later weapon steps look for.
 * Training measures its changes from fixed bases, while medals work mostly on the running values,
 * so the order of the calls matters. CommanderInfluence comes last because it scales the weapon
 * and armour numbers by the finished commander stats. UnequipChar_Stat runs a shorter chain
 * without armory or weapons and keeps just the three commander stats.
 */
#include "data/Command_Stat.h"

#include <fmt/format.h>

#include "data/AmiscStats.h"
#include "data/ArmoryCalcStat.h"
#include "data/Command_Info.h"
#include "data/ServerData.h"
#include "data/TableRows.h"

using Define::ArmoryCalcStat;
using Define::TableRows;
using Define::Amisc::CalcValue;

namespace {

float F(int v) { return static_cast<float>(v); }

// Training for every type ("0") or for the one given.
bool ForTypeOf(std::string_view id, std::string_view own) { return id == "0" || id == own; }

// A medal effect for every branch, or for the one given.
bool ForBranch(std::string_view property_id, const engine::Str* own) {
    // The null check keeps a commander without a table row from being compared; such a commander
    // still passes for effects meant for every branch.
    return property_id == "ab0000" || (own && property_id == *own);
}

// The rows and the values of the early steps that later steps take as bases.
struct Pipeline {
    // Without the armory, only the commander's own steps can add anything.
    Pipeline(const Command_Info& info, const ServerData& tables, Command_Stat& out, bool withArmory = true)
        : info(info),
          tables(tables),
          out(out),
          commander(info.char_info.get()),
          armory(withArmory ? info.armory_info.get() : nullptr),
          withArmory(withArmory) {}

    const Command_Info& info;
    const ServerData& tables;
    Command_Stat& out;
    const Character_Info* commander;
    // The initializer reads the constructor's parameter, not the member of the same name, which is
    // declared later and would not be set yet.
    const Armory_Info* armory;
    const bool withArmory;
    Char_Stat levelled;
    float levelled_hp = 0.0f;

    int CommanderLevel() const {
        if (info.char_inven) return info.char_inven->level;
        return info.enemy_info ? info.enemy_info->cha_level : 0;
    }

    void Levels() {
        if (commander) {
            int steps = 0;
            if (info.char_level_info) {
                // Level 1 is the unscaled base. A level 11 row gives 10 steps, so an ap of 50
                // becomes 50 + 500 * 0.01 = 55. Without a row the steps stay 0.
                steps = info.char_level_info->level - 1;
            } else {
                TableRows::ReportMissing("CharLevel_Info",
                                         fmt::format("{} level {}", commander->rating_id, CommanderLevel()));
            }
            // The products with the level are whole numbers.
            levelled.ap = F(commander->ap) + F(commander->ap * steps) * 0.01f;
            levelled.ls = F(commander->ls) + F(commander->ls * steps) * 0.01f;
            levelled.smt = F(commander->smt) + F(commander->smt * steps) * 0.01f;
        } else {
            const std::string& id = info.char_inven ? info.char_inven->cha_id
                                    : info.enemy_info ? info.enemy_info->cha_id
                                                      : std::string();
            TableRows::ReportMissing("Character_Info", id);
        }
        // The running value starts as a copy; levelled itself must not change later, as training
        // takes its bases from it.
        out.char_stat = levelled;

        if (!armory) {
            // An item whose table row is absent earns a warning; a commander without an item, or a
            // run that leaves the armory out, does not.
            if (withArmory && info.armory_inven) TableRows::ReportMissing("Armory_Info", info.armory_inven->armory_id);
            return;
        }
        int steps = 0;
        if (info.armory_level_info) {
            steps = info.armory_level_info->level - 1;
        } else {
            const int level = info.armory_inven ? info.armory_inven->level : 1;
            TableRows::ReportMissing("ArmoryLevel_Info", fmt::format("{} level {}", armory->rating_id, level));
        }
        // Each step adds a twentieth of the table hp: 200 at level 5 gives 200 + 800 * 0.05 = 240.
        // Defence and evasion do not grow with the level.
        levelled_hp = F(armory->hp) + F(armory->hp * steps) * 0.05f;
        out.armory_stat.hp = levelled_hp;
        out.armory_stat.def = F(armory->def);
        out.armory_stat.avoid = F(armory->avoid);
    }

    void Weapons() {
        // Slots without a weapon row stay empty, and the later steps skip them, so this has to run
        // before any step that changes weapons.
        for (std::size_t i = 0; i < out.weapon_stat.size(); ++i)
            if (info.weapon_info[i]) out.weapon_stat[i] = ArmoryCalcStat::WeaponBase(*info.weapon_info[i]);
    }

    void Training() {
        for (const auto& tta : info.list_tta_info) {
            if (!tta) {
                TableRows::ReportMissing("CharacterTacticalTrainingAbility_Info",
                                         fmt::format("a learnt cell of {}", commander ? commander->tt_id : ""));
                continue;
            }
            const StatId id = ParseStatId(tta->st_id);
            const auto change = [&](float base) {
                return CalcValue(tta->is_add_state, tta->is_percent, tta->param, base);
            };
            switch (tta->tta_type) {
                case 1:
                    // A stat outside the commander's group gives a null member pointer and the
                    // ability adds nothing. The base is the levelled value, so two abilities on
                    // one stat add up instead of compounding.
                    if (float Char_Stat::*field = CharField(id)) {
                        Char_Stat part;
                        part.*field = change(levelled.*field);
                        out.char_stat = out.char_stat + part;
                    }
                    break;
                case 2:
                    if (!armory || !ForTypeOf(tta->at_id, armory->at_id)) break;
                    if (float Armory_Stat::*field = ArmourField(id)) {
                        Armory_Stat part;
                        part.*field = change(ArmourBase(id));
                        out.armory_stat = out.armory_stat + part;
                    }
                    break;
                case 3:
                    if (float Weapon_Stat::*field = WeaponField(id)) {
                        for (std::size_t i = 0; i < out.weapon_stat.size(); ++i) {
                            const auto& row = info.weapon_info[i];
                            if (!out.weapon_stat[i] || !row || !ForTypeOf(tta->wt_id, row->wp_type_id)) continue;
                            Weapon_Stat part;
                            // Taken from the table row, not from the slot, so earlier abilities do
                            // not enlarge this one.
                            const float amount = change(ArmoryCalcStat::WeaponRowValue(*row, id));
                            // Adding speed makes the weapon faster, which is a lower number.
                            part.*field = id == StatId::Speed ? -amount : amount;
                            out.weapon_stat[i] = *out.weapon_stat[i] + part;
                        }
                    }
                    break;
                default: break;
            }
        }
    }

    // The base of an armour percentage in training: levelled hp, table defence and evasion.
    float ArmourBase(StatId id) const {
        // Needs a non-null armory and an id that ArmourField accepts: whatever is neither hp nor
        // defence is answered with evasion.
        if (id == StatId::Hp) return levelled_hp;
        return id == StatId::Def ? F(armory->def) : F(armory->avoid);
    }

    void Reinforcements() {
        for (const auto* rf : {&info.rf01_info, &info.rf02_info, &info.rf03_info}) {
            if (!*rf) continue;
            const ArmoryRF_Type* type = ArmoryCalcStat::FindRFType(**rf, tables);
            if (!type) continue;
            // A reinforcement row carries two effects. Both are handed levelled_hp as the hp base
            // rather than the hp already raised by training.
            ArmoryCalcStat::ApplyReinforcementStat((*rf)->is_percent_1, (*rf)->param_1, ParseStatId(type->st_id_1),
                                                   levelled_hp, armory, info.weapon_info, out.armory_stat,
                                                   out.weapon_stat);
            ArmoryCalcStat::ApplyReinforcementStat((*rf)->is_percent_2, (*rf)->param_2, ParseStatId(type->st_id_2),
                                                   levelled_hp, armory, info.weapon_info, out.armory_stat,
                                                   out.weapon_stat);
        }
    }

    void SpecialAbilities() {
        for (std::size_t i = 0; i < info.list_sa_info.size(); ++i) {
            if (const auto& sa = info.list_sa_info[i]) {
                ArmoryCalcStat::ApplySpecialAbility(*sa, armory, info.weapon_info, out.armory_stat, out.weapon_stat);
            } else {
                ReportMissingAbility(i);
            }
        }
    }

    // The list holds no id, but it follows the open slots of the unit.
    void ReportMissingAbility(std::size_t index) const {
        if (!armory || !info.armory_inven) return;
        const auto open = ArmoryCalcStat::OpenSAIds(*info.armory_inven, *armory);
        // The index is checked against the open slots before it is used, and an id that stands for
        // no ability is no gap.
        if (index < open.count && !TableRows::IsNone(*open.ids[index]))
            TableRows::ReportMissing("ArmorySA_Info", *open.ids[index]);
    }

    void Medals() {
        for (const auto* medal : {&info.medal01_info, &info.medal02_info}) {
            if (!*medal) continue;
            // The first medal is applied in full before the second, which matters where an effect
            // takes the running value as its base.
            MedalEffect((*medal)->me_id_1, (*medal)->is_percent_1, (*medal)->param1);
            MedalEffect((*medal)->me_id_2, (*medal)->is_percent_2, (*medal)->param2);
        }
    }

    void MedalEffect(const std::string& me_id, int is_percent, int param) {
        const MedalEffect_Info* effect =
            TableRows::Find(tables.List_MedalEffect, [&](const MedalEffect_Info& e) { return e.id == me_id; });
        if (!effect) {
            if (!TableRows::IsNone(me_id)) TableRows::ReportMissing("MedalEffect_Info", me_id);
            return;
        }
        const StatId id = ParseStatId(effect->st_id);
        const auto change = [&](float base) { return CalcValue(effect->is_add_type, is_percent, param, base); };
        const engine::Str* commander_branch = commander ? &commander->property_id : nullptr;
        switch (effect->me_type) {
            case 1:
                if (!ForBranch(effect->property_id, commander_branch)) break;
                if (float Char_Stat::*field = CharField(id)) {
                    Char_Stat part;
                    // The base is the running stat, training and earlier medals included, unlike
                    // in Training.
                    part.*field = change(out.char_stat.*field);
                    out.char_stat = out.char_stat + part;
                }
                break;
            case 2:
                if (!armory || !ForBranch(effect->property_id, &armory->property_id)) break;
                if (float Armory_Stat::*field = ArmourField(id)) {
                    Armory_Stat part;
                    // Hp builds on the running value, but defence and evasion go back to the table
                    // values, so two medals on defence do not compound.
                    part.*field = change(id == StatId::Hp ? out.armory_stat.hp : ArmourBase(id));
                    out.armory_stat = out.armory_stat + part;
                }
                break;
            case 3:
                // The commander's branch decides, whatever unit it commands.
                if (!ForBranch(effect->property_id, commander_branch)) break;
                if (float Weapon_Stat::*field = WeaponField(id)) {
                    for (auto& slot : out.weapon_stat) {
                        if (!slot) continue;
                        Weapon_Stat part;
                        const float amount = change((*slot).*field);
                        part.*field = id == StatId::Speed ? -amount : amount;
                        slot = *slot + part;
                    }
                }
                break;
            default: break;
        }
    }

    void CommanderInfluence() {
        const Char_Stat& c = out.char_stat;
        for (auto& slot : out.weapon_stat) {
            if (!slot) continue;
            Weapon_Stat& w = *slot;
            // With atk 100 and ap 60 this adds 100 * 60 * 0.005 = 30.
            w.atk += w.atk * c.ap * 0.005f;
            // At most nine tenths of the speed comes off, then 1 is added back.
            const float cut = w.speed * c.ap * 0.005f;
            const float most = w.speed * 0.9f;
            // Lower is faster. Speed 10 with ap 60 loses 3 and ends at 8 after the added 1; ap 200
            // asks for 10, is held to 9 and ends at 2. A negative cut counts as 0.
            w.speed -= cut < 0.0f ? 0.0f : (most < cut ? most : cut);
            w.speed += 1.0f;
            w.cri += w.cri * c.smt * 0.003f;
            w.hit += w.hit * c.smt * 0.003f;
        }
        Armory_Stat& a = out.armory_stat;
        // With ls 20, hp 500 gains 100, while evasion 50 gains 50 * 20 * 0.002 = 2.
        a.hp += a.hp * c.ls * 0.01f;
        a.avoid += a.avoid * c.ls * 0.002f;
    }
};

}  // namespace

Command_Stat::Command_Stat(const Command_Info& info) : Command_Stat(info, TableRows::Store()) {}

Command_Stat::Command_Stat(const Command_Info& info, const ServerData& tables) {
    Pipeline run(info, tables, *this);
    run.Levels();
    run.Weapons();
    run.Training();
    run.Reinforcements();
    run.SpecialAbilities();
    run.Medals();
    run.CommanderInfluence();
}

UnequipChar_Stat::UnequipChar_Stat(const Command_Info& info) : UnequipChar_Stat(info, TableRows::Store()) {}

UnequipChar_Stat::UnequipChar_Stat(const Command_Info& info, const ServerData& tables) {
    Command_Stat scratch;
    // With the armory left out and the weapon slots never filled, the armour and weapon cases of
    // Training and Medals have nothing to change.
    Pipeline run(info, tables, scratch, false);
    run.Levels();
    run.Training();
    run.Medals();
    char_stat = scratch.char_stat;
}
