#include "units/BaseArmory.h"

#include "battle/B_BattleManager.h"
#include "battle/HexTile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "units/Command.h"

#include <optional>

namespace units {

namespace {
std::optional<BaseArmory::Kind> KindOf(const std::string& property_id) {
    if (property_id == "ab0001") return BaseArmory::Kind::Tank;
    if (property_id == "ab0002") return BaseArmory::Kind::Ship;
    if (property_id == "ab0003") return BaseArmory::Kind::Plane;
    return std::nullopt;
}
}  // namespace

BaseArmory* BaseArmory::AddArmory(Command& command, engine::GameObject* armoryObj) {
    const auto& info = command.command_info;
    const std::string cha = info && info->char_info ? info->char_info->id : std::string("?");
    if (!armoryObj) {
        engine::Log::Warning("unit {} has no armory object", cha);
        return nullptr;
    }
    if (!info || !info->armory_info) {
        engine::Log::Warning("unit {} has no armory and cannot fight", cha);
        return nullptr;
    }
    const auto kind = KindOf(info->armory_info->property_id);
    if (!kind) {
        engine::Log::Warning("unit {}: armory {} has the unknown branch \"{}\"", cha, info->armory_info->id,
                           info->armory_info->property_id);
        return nullptr;
    }
    auto* armory = armoryObj->AddComponent<BaseArmory>();
    armory->kind = *kind;
    armory->command = &command;
    return armory;
}

void BaseArmory::StartAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    if (!command || !order) return;
    battle_info = order;
    battle::B_BattleManager* bm = Command::BattleManager();
    std::vector<Command*> targets;
    const auto weapon = command->GetWeaponInfo(order->Weapon_Idx);
    const std::string type = weapon ? weapon->wp_type_id : std::string();
    // Guns and cannons fire at the unit aimed at; missiles and bombs at every unit of the area.
    if (type == "wt0001" || type == "wt0002") {
        if (auto* t = dynamic_cast<Command*>(order->Target)) targets.push_back(t);
    } else {
        for (battle::HexTile* cell : order->List_Target_Tile)
            if (auto* t = cell ? dynamic_cast<Command*>(cell->_command) : nullptr) targets.push_back(t);
    }
    std::vector<Damage_Info> hits;
    float total = 0;
    for (Command* t : targets) {
        std::optional<Damage_Info> d = bm ? bm->MakeDamage(*order, t) : std::nullopt;
        hits.push_back(d.value_or(Damage_Info()));
        if (!d) continue;
        t->Hit(*d);
        total += d->damage;
    }
    MultiBroadCast(targets, hits);
    command->AttackEnd(total, false);
}

void BaseArmory::MultiBroadCast(const std::vector<Command*>& list_target, const std::vector<Damage_Info>& list_damage) const {
    const auto weapon = battle_info ? command->GetWeaponInfo(battle_info->Weapon_Idx) : nullptr;
    const std::string weapon_id = weapon ? weapon->id : std::string();
    for (size_t i = 0; i < list_target.size() && i < list_damage.size(); ++i) {
        const Command* t = list_target[i];
        if (!t) continue;
        if (command->side == battle::Side::Alians) {
            UnitView::Get().Ticker("no0011", {command->CharId(), t->CharId(), weapon_id, list_damage[i].damage});
        } else {
            UnitView::Get().Ticker("no0010", {t->CharId(), command->CharId(), weapon_id, list_damage[i].damage});
        }
    }
}

}  // namespace units
