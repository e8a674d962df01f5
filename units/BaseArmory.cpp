#include "units/BaseArmory.h"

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

}  // namespace units
